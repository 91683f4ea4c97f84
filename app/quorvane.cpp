#include "quorvane.h"

#include "aboutwindow.h"
#include "comparewindow.h"
#include "detailswindow.h"
#include "levelswindow.h"
#include "menubar.h"
#include "practicewindow.h"
#include "scenariodocument.h"
#include "singleinstance.h"

#include <QPointer>

using namespace Qt::StringLiterals;

Quorvane::Quorvane(int &argc, char **argv) : QApplication(argc, argv) {}

Quorvane::~Quorvane()
{
    // Windows still open go before the application does; the menus first,
    // as they are shared by the windows' menu bars.
    m_menuBar.reset();
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : topLevelWidgets()) {
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

void Quorvane::setMenuBar(MenuBar *menu)
{
    m_menuBar.reset(menu);
    menu->setApplicationClient(this);
}

void Quorvane::Event_EnableMenuItems()
{
    AboutOrlix()->setEnabled(true);
    for (const QString &item : {u"FileNew"_s, u"FileOpen"_s, u"FileSave"_s, u"FileSaveAs"_s})
        Menu()->Item(item)->setEnabled(true);
    Menu()->Item(u"FileOpenRecent"_s)->setEnabled(!Document()->recentFiles().isEmpty());
    Menu()->Item(u"FileExamples"_s)->setEnabled(!ScenarioDocument::examples().isEmpty());
}

bool Quorvane::AboutOrlix_Action() { return ShowAboutBox(); }

bool Quorvane::AboutMenuItem_Action() { return ShowAboutBox(); }

bool Quorvane::DetailsMenuItem_Action()
{
    BringToFront(DetailsWnd());
    return false;
}

bool Quorvane::LevelsMenuItem_Action()
{
    BringToFront(LevelsWnd());
    return false;
}

bool Quorvane::CompareMenuItem_Action()
{
    BringToFront(CompareWnd());
    return false;
}

bool Quorvane::PracticeMenuItem_Action()
{
    BringToFront(PracticeWnd());
    return false;
}

// Quit (the menu's, or the session's end) closes every window: unsaved work
// is asked about first, before any of them has closed.
bool Quorvane::event(QEvent *event)
{
    if (event->type() == QEvent::Quit && !Document()->mayEnd()) {
        event->ignore();
        return true;
    }
    return QApplication::event(event);
}

Quorvane *App() { return qobject_cast<Quorvane *>(QCoreApplication::instance()); }
