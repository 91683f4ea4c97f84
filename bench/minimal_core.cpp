// The yardstick for quorvane-report's start-up: the smallest QtCore program,
// which makes its application object and ends.

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    return 0;
}
