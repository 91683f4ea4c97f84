#include "quorvane.h"

#include "aboutwindow.h"
#include "detailswindow.h"
#include "menubar.h"
#include "singleinstance.h"

#include <QPointer>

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

void Quorvane::Event_EnableMenuItems() { AboutOrlix()->setEnabled(true); }

bool Quorvane::AboutOrlix_Action() { return ShowAboutBox(); }

bool Quorvane::AboutMenuItem_Action() { return ShowAboutBox(); }

bool Quorvane::DetailsMenuItem_Action()
{
    BringToFront(DetailsWnd());
    return false;
}

Quorvane *App() { return qobject_cast<Quorvane *>(QCoreApplication::instance()); }
