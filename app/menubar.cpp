#include "menubar.h"

#include "menuclient.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

using namespace Qt::StringLiterals;

enum class ItemKind { Plain, Quit, ApplicationMenu, Separator };

struct ItemSpec {
    const char *name;
    const char *caption; // empty: kept in the tree, not presented
    const char *shortcut = "";
    ItemKind kind = ItemKind::Plain;
    bool autoEnable = false;
};

namespace {

bool IsEditCommand(const QString &item)
{
    return item == u"EditUndo" || item == u"EditCut" || item == u"EditCopy" || item == u"EditPaste";
}

// The standard behaviour of the Edit commands on a text field.
template <typename Editor> void RunEditCommand(Editor *editor, const QString &item)
{
    if (item == u"EditUndo")
        editor->undo();
    else if (item == u"EditCut")
        editor->cut();
    else if (item == u"EditCopy")
        editor->copy();
    else if (item == u"EditPaste")
        editor->paste();
}

} // namespace

MenuBar::MenuBar() { setObjectName(u"Menu"_s); }

// The tree is built on first use, so that start-up shows the splash first.
void MenuBar::Build()
{
    if (m_built)
        return;
    m_built = true;
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (qobject_cast<QLineEdit *>(now) || qobject_cast<QTextEdit *>(now))
            m_lastTextField = now;
    });
    // Shortcuts see the same states as the menus.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar::EnableMenuItems);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBar::EnableMenuItems);
}

void MenuBar::Untitled0() { AddMenu("UntitledMenu3", "", {}); }

void MenuBar::Untitled1()
{
    AddMenu("UntitledMenu2", "&File",
            {{"Print", "Print...", "Ctrl+P"},
             {"", "", "", ItemKind::Separator},
             {"FileQuit", "Quit", "Ctrl+Q", ItemKind::Quit, true},
             {"UntitledMenu8", ""}});
}

void MenuBar::Untitled2()
{
    AddMenu("UntitledMenu0", "&Edit",
            {{"EditUndo", "Undo", "Ctrl+Z"},
             {"UntitledMenu1", "-", "", ItemKind::Separator},
             {"EditCut", "Cut", "Ctrl+X"},
             {"EditCopy", "Copy", "Ctrl+C"},
             {"EditPaste", "Paste", "Ctrl+V"},
             {"EditClear", ""},
             {"UntitledMenu7", ""}});
}

void MenuBar::Untitled3()
{
    AddMenu("WindowMenu", "&Window",
            {{"ControlMenuItem", "Control"},
             {"DescriptionMenuItem", "Description"},
             {"AboutMenuItem", "About Quorvane"},
             {"UntitledMenu6", ""},
             {"AboutOrlix", "About Quorvane", "", ItemKind::ApplicationMenu},
             {"UntitledMenu5", "", "", ItemKind::ApplicationMenu}});
}

void MenuBar::Untitled4() { AddMenu("UntitledMenu4", "", {}); }

void MenuBar::AddMenu(const char *name, const char *caption, std::initializer_list<ItemSpec> items)
{
    QMenu *menu = addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setVisible(*caption != '\0');
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::EnableMenuItems);

    for (const ItemSpec &spec : items) {
        const bool separator = spec.kind == ItemKind::Separator;
        QAction *item = separator ? menu->addSeparator() : menu->addAction(QString::fromUtf8(spec.caption));
        item->setObjectName(QString::fromLatin1(spec.name));
        item->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        item->setVisible(separator || *spec.caption != '\0');
        switch (spec.kind) {
        case ItemKind::Quit:
            item->setMenuRole(QAction::QuitRole);
            break;
        case ItemKind::ApplicationMenu:
            item->setMenuRole(item->objectName() == u"AboutOrlix" ? QAction::AboutRole
                                                                  : QAction::ApplicationSpecificRole);
            break;
        default:
            item->setMenuRole(QAction::NoRole);
            break;
        }
        if (spec.autoEnable)
            m_autoEnabled.append(item);
        if (!separator)
            connect(item, &QAction::triggered, this, [this, item] { ItemTriggered(item); });
    }
}

void MenuBar::setApplicationClient(MenuClient *application) { m_application = application; }

void MenuBar::InstallInto(QMenuBar *windowMenuBar)
{
    Build();
    for (QAction *menu : actions()) {
        if (menu->isVisible())
            windowMenuBar->addAction(menu);
    }
}

QAction *MenuBar::Item(const QString &name)
{
    Build();
    return findChild<QAction *>(name);
}

void MenuBar::ItemTriggered(QAction *item)
{
    const QString name = item->objectName();
    if (item->menuRole() == QAction::QuitRole) {
        QCoreApplication::quit();
        return;
    }
    if (IsEditCommand(name)) {
        QWidget *focus = EditTarget();
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            RunEditCommand(line, name);
        else if (auto *text = qobject_cast<QTextEdit *>(focus))
            RunEditCommand(text, name);
        return;
    }
    const auto *window = dynamic_cast<const MenuClient *>(QApplication::activeWindow());
    if (window && window->HandleMenuCommand(name))
        return;
    if (m_application)
        (void)m_application->HandleMenuCommand(name);
}

void MenuBar::EnableMenuItems()
{
    Build();
    for (QAction *item : findChildren<QAction *>()) {
        if (!item->menu() && !item->isSeparator())
            item->setEnabled(m_autoEnabled.contains(item));
    }
    if (m_application)
        m_application->Event_EnableMenuItems();
    if (auto *window = dynamic_cast<MenuClient *>(QApplication::activeWindow()))
        window->Event_EnableMenuItems();
    EnableEditItems();
}

// The text field the Edit commands act on: the focused one; while the menu
// bar holds the focus (as after a menu was closed with Escape), the one that
// last had the focus in the active window.
QWidget *MenuBar::EditTarget() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!qobject_cast<QMenuBar *>(focus))
        return focus;
    if (m_lastTextField && m_lastTextField->window() == QApplication::activeWindow() && m_lastTextField->isEnabled() &&
        m_lastTextField->isVisible())
        return m_lastTextField;
    return nullptr;
}

// Undo, Cut, Copy and Paste follow the edit target, where they apply.
void MenuBar::EnableEditItems()
{
    bool editable = false;
    bool selection = false;
    bool undo = false;
    QWidget *focus = EditTarget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        editable = !line->isReadOnly();
        selection = line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
        undo = line->isUndoAvailable();
    } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        editable = !text->isReadOnly();
        selection = text->textCursor().hasSelection();
        undo = text->document()->isUndoAvailable();
    }
    Item(u"EditUndo"_s)->setEnabled(editable && undo);
    Item(u"EditCut"_s)->setEnabled(editable && selection);
    Item(u"EditCopy"_s)->setEnabled(selection);
    Item(u"EditPaste"_s)->setEnabled(editable);
}

MenuBar *Menu()
{
    static QPointer<MenuBar> menu;
    if (!menu)
        menu = new MenuBar;
    return menu;
}

QAction *ControlMenuItem() { return Menu()->Item(u"ControlMenuItem"_s); }
QAction *DescriptionMenuItem() { return Menu()->Item(u"DescriptionMenuItem"_s); }
QAction *AboutMenuItem() { return Menu()->Item(u"AboutMenuItem"_s); }
QAction *AboutOrlix() { return Menu()->Item(u"AboutOrlix"_s); }
QAction *PrintMenuItem() { return Menu()->Item(u"Print"_s); }
