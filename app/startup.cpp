#include "startup.h"

#include "aboutwindow.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "filetypes.h"
#include "menubar.h"
#include "pictures.h"
#include "quorvane.h"
#include "scenariodocument.h"
#include "singleinstance.h"
#include "translations.h"
#include "version.h"
#include "windowcommands.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

void InitFileTypes() { FileTypes::Initialize(); }

// Without a display Qt's platform plugin prints several lines about plugins
// and aborts with a core dump. While the application object is made, its
// messages are held back: if it cannot be made, one sentence in the desktop's
// language says why and the program ends with status 1; if it can, they are
// passed on.
struct HeldMessage {
    QtMsgType type;
    const char *category;
    QString text;
};
QList<HeldMessage> &HeldMessages()
{
    static QList<HeldMessage> held;
    return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        HeldMessages().append({type, context.category, text});
        return;
    }
    static const char *const noDisplay = QT_TRANSLATE_NOOP(
        "Startup", "quorvane: there is no display to open the windows on (DISPLAY or WAYLAND_DISPLAY is not set, or "
                   "cannot be reached).");
    std::fputs((TranslationNow("Startup", noDisplay) + u'\n').toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

std::unique_ptr<Quorvane> NewAppInstance(char *programName)
{
    // QApplication keeps references to these for its whole life.
    static int argumentCount = 1;
    static char *arguments[] = {programName, nullptr};

    const QtMessageHandler passOn = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<Quorvane>(argumentCount, arguments);
    qInstallMessageHandler(passOn);
    for (const HeldMessage &message : std::exchange(HeldMessages(), {}))
        passOn(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    QCoreApplication::setApplicationName(QString::fromUtf8(Version::PackageInfo));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version::ShortVersion));
    QGuiApplication::setDesktopFileName(u"org.quorvane.Quorvane"_s);
    InstallTranslations(app.get());
    app->setMenuBar(Menu());
    return app;
}

// A File command of the scenario document, handled whatever came of it (a
// cancelled dialog, a file that failed).
template <typename Result> std::function<bool()> DocumentCommand(Result (ScenarioDocument::*command)())
{
    return [command] {
        (void)(Document()->*command)();
        return true;
    };
}

void ApplicationAddMenuHandlers(Quorvane *app)
{
    // How the windows after the calculator and the Description window bring
    // those two forward (the two answer their own items themselves).
    SetWindowCommand(u"ControlMenuItem"_s, [] { BringToFront(ControlWnd()); });
    SetWindowCommand(u"DescriptionMenuItem"_s, [] { BringToFront(DescriptionWnd()); });
    app->AddMenuHandler(u"AboutOrlix"_s, [app] { return app->AboutOrlix_Action(); });
    app->AddMenuHandler(u"AboutMenuItem"_s, [app] { return app->AboutMenuItem_Action(); });
    app->AddMenuHandler(u"DetailsMenuItem"_s, [app] { return app->DetailsMenuItem_Action(); });
    app->AddMenuHandler(u"LevelsMenuItem"_s, [app] { return app->LevelsMenuItem_Action(); });
    app->AddMenuHandler(u"CompareMenuItem"_s, [app] { return app->CompareMenuItem_Action(); });
    app->AddMenuHandler(u"PracticeMenuItem"_s, [app] { return app->PracticeMenuItem_Action(); });
    app->AddMenuHandler(u"FileNew"_s, DocumentCommand(&ScenarioDocument::newScenario));
    app->AddMenuHandler(u"FileOpen"_s, DocumentCommand(&ScenarioDocument::open));
    app->AddMenuHandler(u"FileSave"_s, DocumentCommand(&ScenarioDocument::save));
    app->AddMenuHandler(u"FileSaveAs"_s, DocumentCommand(&ScenarioDocument::saveAs));
}

void MakeDefaultView() { AboutWnd(); }

// The window icon, set once the splash is up: decoding it would delay the
// splash. (The menu tree is built when the first document window needs it.)
void SetWindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(ReadPng(u":/icons/quorvane-%1.png"_s.arg(size)));
    QApplication::setWindowIcon(icon);
}

} // namespace

std::unique_ptr<Quorvane> EarlyStartup(char *programName)
{
    // Qt 6 is always high-DPI aware: there is nothing to switch on.
    InitFileTypes();
    auto app = NewAppInstance(programName);
    ApplicationAddMenuHandlers(app.get());
    return app;
}

void LateStartup()
{
    MakeDefaultView();
    QTimer::singleShot(0, qApp, SetWindowIcon);
}

int Main(int, char *argv[])
{
    const auto app = EarlyStartup(argv[0]);
    LateStartup();
    return QApplication::exec();
}
