/*
 * Brings a window forward, but gives activation to an open modal dialog if there is one.
 */
#include "singleinstance.h"

#include <QApplication>

void BringToFront(QWidget *window)
{
    // Clears just this flag, so a maximised window stays maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window) {
        modal->raise();
        modal->activateWindow();
    } else {
        window->activateWindow();
    }
}
