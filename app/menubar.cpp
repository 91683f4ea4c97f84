/*
 * Builds one tree of menus and actions from tables of specs and lends its menus to the windows'
 * menu bars. Object names tie it together: lookup, the Edit commands and the clients' handlers go
 * by them, so a renamed item must be renamed there too. Enabling and triggering follow matching
 * rules: EditTarget and EditState decide both whether an Edit item is on for a text field and
 * whether that field gets the command. Commands the field does not take go to the active window
 * and then to the application.
 */
#include "menubar.h"

#include "menuclient.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

using namespace Qt::StringLiterals;

enum class ItemKind { Plain, Quit, ApplicationMenu, Separator, Submenu };

// One row of a menu table. Trailing fields have defaults, so a plain row gives a name, a caption
// and perhaps a shortcut.
struct ItemSpec {
    const char *name;
    const char *caption; // empty: kept in the tree, not presented
    const char *shortcut = "";
    ItemKind kind = ItemKind::Plain;
    // Keeps the item on through the enabling pass without a client asking for it, as for FileQuit.
    bool autoEnable = false;
    // The desktop's own keys for the command, besides the shortcut.
    QKeySequence::StandardKey desktopKeys = QKeySequence::UnknownKey;
};

namespace {

// What the Edit commands can do on a text field.
struct EditState {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;

    // False for names other than these four, which is how ItemTriggered passes other commands on
    // to the clients.
    [[nodiscard]] bool allows(const QString &item) const
    {
        return (item == u"EditUndo" && undo) || (item == u"EditCut" && cut) || (item == u"EditCopy" && copy) ||
               (item == u"EditPaste" && paste);
    }
};

template <typename Editor> EditState EditStateOf(const Editor *editor, bool selection, bool undo)
{
    // A read-only field with a selection still allows Copy, but not Undo, Cut or Paste. Paste does
    // not depend on what the clipboard holds.
    const bool editable = !editor->isReadOnly();
    return {.undo = editable && undo, .cut = editable && selection, .copy = selection, .paste = editable};
}

EditState EditStateOf(const QWidget *field)
{
    // A selection counts only in Normal echo mode, so hidden text such as a password is neither
    // cut nor copied.
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return EditStateOf(line, line->hasSelectedText() && line->echoMode() == QLineEdit::Normal,
                           line->isUndoAvailable());
    if (const auto *text = qobject_cast<const QTextEdit *>(field))
        return EditStateOf(text, text->textCursor().hasSelection(), text->document()->isUndoAvailable());
    // Reached for null and for other widgets: nothing is allowed.
    return {};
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

// Handles the same two field types as EditStateOf; a type added to one must be added to the other,
// or its commands would be allowed and do nothing.
void RunEditCommand(QWidget *field, const QString &item)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        RunEditCommand(line, item);
    else if (auto *text = qobject_cast<QTextEdit *>(field))
        RunEditCommand(text, item);
}

} // namespace

MenuBar::MenuBar() { setObjectName(u"Menu"_s); }

// The tree is built on first use, so that start-up shows the splash first.
void MenuBar::Build()
{
    if (m_built)
        return;
    // Set before the menus are added, so that a nested call, as through Item, returns instead of
    // building a second tree.
    m_built = true;
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();

    // Focus moving to a menu bar or to nothing leaves the remembered field alone, which EditTarget
    // relies on. Connected before the enabling pass, so that pass already sees the new field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (qobject_cast<QLineEdit *>(now) || qobject_cast<QTextEdit *>(now))
            m_lastTextField = now;
    });
    // Shortcuts see the same states as the menus.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar::EnableMenuItems);
    // A disabled action does not answer its shortcut, so the pass also runs when another window
    // gets the focus, without waiting for a menu to open.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBar::EnableMenuItems);
}

// With an empty caption the menu stays in the tree but hidden: Item finds it, InstallInto skips
// it.
void MenuBar::Untitled0() { AddMenu("UntitledMenu3", "", {}); }

// QT_TRANSLATE_NOOP only marks the captions for translation; AddMenu looks them up with tr(),
// whose context is MenuBar as well.
void MenuBar::Untitled1()
{
    AddMenu(
        "UntitledMenu2", QT_TRANSLATE_NOOP("MenuBar", "&File"),
        {{"FileNew", QT_TRANSLATE_NOOP("MenuBar", "&New"), "Ctrl+N", ItemKind::Plain, false, QKeySequence::New},
         {"FileOpen", QT_TRANSLATE_NOOP("MenuBar", "&Open\u2026"), "Ctrl+O", ItemKind::Plain, false,
          QKeySequence::Open},
         {"FileOpenRecent", QT_TRANSLATE_NOOP("MenuBar", "Open &Recent"), "", ItemKind::Submenu},
         {"FileExamples", QT_TRANSLATE_NOOP("MenuBar", "&Examples"), "", ItemKind::Submenu},
         {"", "", "", ItemKind::Separator},
         {"FileSave", QT_TRANSLATE_NOOP("MenuBar", "&Save"), "Ctrl+S", ItemKind::Plain, false, QKeySequence::Save},
         {"FileSaveAs", QT_TRANSLATE_NOOP("MenuBar", "Save &As\u2026"), "Ctrl+Shift+S", ItemKind::Plain, false,
          QKeySequence::SaveAs},
         {"", "", "", ItemKind::Separator},
         {"Print", QT_TRANSLATE_NOOP("MenuBar", "Print\u2026"), "Ctrl+P"},
         {"Export", QT_TRANSLATE_NOOP("MenuBar", "Export\u2026")},
         {"FileClose", QT_TRANSLATE_NOOP("MenuBar", "Close"), "Ctrl+W", ItemKind::Plain, false, QKeySequence::Close},
         {"", "", "", ItemKind::Separator},
         {"FileQuit", QT_TRANSLATE_NOOP("MenuBar", "Quit"), "Ctrl+Q", ItemKind::Quit, true},
         {"UntitledMenu8", ""}});
}

void MenuBar::Untitled2()
{
    // EditState, RunEditCommand and EnableEditItems spell out EditUndo, EditCut, EditCopy and
    // EditPaste; EnableEditItems uses the actions found without a null check.
    AddMenu("UntitledMenu0", QT_TRANSLATE_NOOP("MenuBar", "&Edit"),
            {{"EditUndo", QT_TRANSLATE_NOOP("MenuBar", "Undo"), "Ctrl+Z"},
             {"UntitledMenu1", "-", "", ItemKind::Separator},
             {"EditCut", QT_TRANSLATE_NOOP("MenuBar", "Cut"), "Ctrl+X"},
             {"EditCopy", QT_TRANSLATE_NOOP("MenuBar", "Copy"), "Ctrl+C"},
             {"EditPaste", QT_TRANSLATE_NOOP("MenuBar", "Paste"), "Ctrl+V"},
             {"EditClear", ""},
             {"UntitledMenu7", ""}});
}

void MenuBar::Untitled3()
{
    // AboutMenuItem and AboutOrlix share a caption but are separate actions. The second gets
    // AboutRole, which macOS moves to the application menu.
    AddMenu("WindowMenu", QT_TRANSLATE_NOOP("MenuBar", "&Window"),
            {{"ControlMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Control")},
             {"DescriptionMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Description")},
             {"DetailsMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Details"), "Ctrl+D"},
             {"LevelsMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Results at Several Levels"), "Ctrl+L"},
             {"CompareMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Compare Two Tests"), "Ctrl+K"},
             {"PracticeMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Practice"), "Ctrl+R"},
             {"AboutMenuItem", QT_TRANSLATE_NOOP("MenuBar", "About Quorvane")},
             {"UntitledMenu6", ""},
             {"AboutOrlix", QT_TRANSLATE_NOOP("MenuBar", "About Quorvane"), "", ItemKind::ApplicationMenu},
             {"UntitledMenu5", "", "", ItemKind::ApplicationMenu}});
}

void MenuBar::Untitled4() { AddMenu("UntitledMenu4", "", {}); }

void MenuBar::AddMenu(const char *name, const char *caption, std::initializer_list<ItemSpec> items)
{
    QMenu *menu = addMenu(*caption != '\0' ? tr(caption) : QString());
    menu->setObjectName(QString::fromLatin1(name));
    // Item searches for a QAction, so the menu's action needs the name as well as the menu.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setVisible(*caption != '\0');
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::EnableMenuItems);

    for (const ItemSpec &spec : items) {
        const bool separator = spec.kind == ItemKind::Separator;
        QAction *item = nullptr;
        if (separator) {
            item = menu->addSeparator();
        } else if (spec.kind == ItemKind::Submenu) {
            // Filled by its owner when it is about to show.
            QMenu *submenu = menu->addMenu(tr(spec.caption));
            submenu->setObjectName(QString::fromLatin1(spec.name));
            // The submenu's action stands for it, so the naming, visibility and role steps below
            // apply to it too.
            item = submenu->menuAction();
        } else {
            item = menu->addAction(*spec.caption ? tr(spec.caption) : QString());
        }
        item->setObjectName(QString::fromLatin1(spec.name));
        // The table's shortcut comes first and is the one a menu shows. For FileNew the list
        // starts as Ctrl+N; where the desktop also binds New to Ctrl+N, it stays at one entry.
        // UnknownKey adds none.
        QList<QKeySequence> keys = {QKeySequence(QString::fromLatin1(spec.shortcut))};
        for (const QKeySequence &key : QKeySequence::keyBindings(spec.desktopKeys)) {
            if (!keys.contains(key))
                keys.append(key);
        }
        item->setShortcuts(keys);
        // Separators are exempt, since their empty caption would otherwise hide them.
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
            // Qt's default role lets macOS move an item by the wording of its caption, such as
            // "About"; NoRole keeps it in its menu.
            item->setMenuRole(QAction::NoRole);
            break;
        }
        if (spec.autoEnable)
            m_autoEnabled.append(item);
        // Separators and submenus carry no command of their own. Entries an owner puts into a
        // submenu are not connected here.
        if (!separator && spec.kind != ItemKind::Submenu)
            connect(item, &QAction::triggered, this, [this, item] { ItemTriggered(item); });
    }
}

// Not owned, and may be null: both uses test it first.
void MenuBar::setApplicationClient(MenuClient *application) { m_application = application; }

void MenuBar::InstallInto(QMenuBar *windowMenuBar)
{
    Build();
    // The windows get the very same actions, not copies, so one enabling pass serves them all.
    // Ownership stays with this tree.
    for (QAction *menu : actions()) {
        if (menu->isVisible())
            windowMenuBar->addAction(menu);
    }
}

// Null when the tree has no such name.
QAction *MenuBar::Item(const QString &name)
{
    Build();
    return findChild<QAction *>(name);
}

void MenuBar::ItemTriggered(QAction *item)
{
    const QString name = item->objectName();
    if (item->menuRole() == QAction::QuitRole) {
        // Sends a Quit event, which Quorvane::event refuses while the document's mayEnd() is
        // false.
        QCoreApplication::quit();
        return;
    }
    // A text field takes an Edit command it can carry out; otherwise the
    // command goes to the window, which may offer its own (a Copy of all it
    // shows).
    if (QWidget *field = EditTarget(); EditStateOf(field).allows(name)) {
        RunEditCommand(field, name);
        return;
    }
    // MenuClient is no QObject, hence dynamic_cast. With no active window, or one that is not a
    // client, this is null and the application is asked directly.
    const auto *window = dynamic_cast<const MenuClient *>(QApplication::activeWindow());
    if (window && window->HandleMenuCommand(name))
        return;
    if (m_application)
        (void)m_application->HandleMenuCommand(name);
}

void MenuBar::EnableMenuItems()
{
    Build();
    // Actions that open a menu are left out, so FileOpenRecent and FileExamples keep their state
    // until a client sets it. The search goes to any depth, so actions parented inside submenus
    // are reset too.
    for (QAction *item : findChildren<QAction *>()) {
        if (!item->menu() && !item->isSeparator())
            item->setEnabled(m_autoEnabled.contains(item));
    }
    // Comes before the clients, so a window can switch Copy back on when the focused field has
    // nothing selected.
    EnableEditItems();
    if (m_application)
        m_application->Event_EnableMenuItems();
    // The active window comes last, so its setting stands where both clients touch an item.
    if (auto *window = dynamic_cast<MenuClient *>(QApplication::activeWindow()))
        window->Event_EnableMenuItems();
}

// The text field the Edit commands act on: the focused one; while the menu
// bar holds the focus (as after a menu was closed with Escape), the one that
// last had the focus in the active window.
QWidget *MenuBar::EditTarget() const
{
    QWidget *focus = QApplication::focusWidget();
    // Whatever else has the focus is returned as it is, even null or a button; EditStateOf then
    // allows nothing.
    if (!qobject_cast<QMenuBar *>(focus))
        return focus;
    // Without these tests a command could change a field in another window, or one that is
    // disabled or hidden.
    if (m_lastTextField && m_lastTextField->window() == QApplication::activeWindow() && m_lastTextField->isEnabled() &&
        m_lastTextField->isVisible())
        return m_lastTextField;
    return nullptr;
}

// Undo, Cut, Copy and Paste follow the edit target, where they apply.
void MenuBar::EnableEditItems()
{
    const EditState state = EditStateOf(EditTarget());
    Item(u"EditUndo"_s)->setEnabled(state.undo);
    Item(u"EditCut"_s)->setEnabled(state.cut);
    Item(u"EditCopy"_s)->setEnabled(state.copy);
    Item(u"EditPaste"_s)->setEnabled(state.paste);
}

MenuBar *Menu()
{
    // Goes null when the tree is deleted, as ~Quorvane does, so a later call makes a new one
    // instead of returning a dangling pointer. Deleting is left to whoever takes the tree over, as
    // setMenuBar does.
    static QPointer<MenuBar> menu;
    if (!menu)
        menu = new MenuBar;
    return menu;
}

// These accessors look the name up at each call, so they hold on to no action of a deleted tree.
// Their strings must match the tables above, or the result is null.
QAction *ControlMenuItem() { return Menu()->Item(u"ControlMenuItem"_s); }
QAction *DescriptionMenuItem() { return Menu()->Item(u"DescriptionMenuItem"_s); }
QAction *AboutMenuItem() { return Menu()->Item(u"AboutMenuItem"_s); }
QAction *AboutOrlix() { return Menu()->Item(u"AboutOrlix"_s); }
QAction *PrintMenuItem() { return Menu()->Item(u"Print"_s); }
QAction *ExportMenuItem() { return Menu()->Item(u"Export"_s); }
QAction *DetailsMenuItem() { return Menu()->Item(u"DetailsMenuItem"_s); }
QAction *LevelsMenuItem() { return Menu()->Item(u"LevelsMenuItem"_s); }
QAction *CompareMenuItem() { return Menu()->Item(u"CompareMenuItem"_s); }
QAction *PracticeMenuItem() { return Menu()->Item(u"PracticeMenuItem"_s); }
QAction *EditCopyMenuItem() { return Menu()->Item(u"EditCopy"_s); }
QAction *FileCloseMenuItem() { return Menu()->Item(u"FileClose"_s); }
