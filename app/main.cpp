/*
 * Makes the QApplication, calls ControlWnd() and returns the event loop's exit status.
 */
#include "controlwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ControlWnd();
    return QApplication::exec();
}
