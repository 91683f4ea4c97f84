/*
 * Sets up the Qt application and its translations, then lets ReportCommand::Run do the work and
 * makes its status the exit status of the process.
 */
#include "reportcommand.h"
#include "translations.h"
#include "version.h"

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // QtCore only: no display, no window system.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"quorvane-report"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version::ShortVersion));
    const QString language = InstallTranslations(&app);
    return ReportCommand::Run(QCoreApplication::arguments(), language);
}
