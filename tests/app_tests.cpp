// The application as a whole: the menus, built once; the file types; the
// enabling pass and the routing of a command to the window, then to the
// application; the Window menu; and the Edit commands, driven with real
// events.

#include "aboutwindow.h"
#include "comparewindow.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "detailswindow.h"
#include "filetypes.h"
#include "guitest.h"
#include "levelswindow.h"
#include "menubar.h"
#include "practicewindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A window with a handler of its own for one command, which records that it
// ran and whether the About box was visible at that moment.
class RecordingWindow : public QWidget, public MenuClient {
public:
    // The item names the command to handle, and claims is the handler's answer: true ends the
    // routing at this window, false lets the application's own handler run as well.
    RecordingWindow(const QString &item, bool claims)
    {
        AddMenuHandler(item, [this, claims] {
            // The box is looked at before the handler returns. If the application had run first,
            // the box would already be showing, so the recorded text proves the order of the two.
            calls << (AboutWnd()->isVisible() ? u"window, box shown"_s : u"window, box hidden"_s);
            return claims;
        });
    }
    // The window enables the command itself, so that it can be chosen while this window is in
    // front. This is fixed to AboutMenuItem, whatever item the constructor was given.
    void Event_EnableMenuItems() override { AboutMenuItem()->setEnabled(true); }

    // One entry for each run of the handler, so comparing with a list of one text also proves that
    // it ran exactly once.
    QStringList calls;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row and reads its values with QFETCH.
class AppTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void menuTreeIsBuiltOnce();
    void fileTypesAreBuiltAtStartUp();
    void enablingFollowsTheActiveWindow_data();
    void enablingFollowsTheActiveWindow();
    void commandsGoToTheWindowThenTheApplication_data();
    void commandsGoToTheWindowThenTheApplication();
    void windowMenuBringsEachWindowForward_data();
    void windowMenuBringsEachWindowForward();
    void editCommandsActOnFocusedField();
    void editItemsFollowTheFieldAfterAMenuClosesWithEscape();
};

void AppTest::menuTreeIsBuiltOnce()
{
    // These compare pointers: the menu bar must be the same object at each call, not an equal
    // copy.
    QCOMPARE(Menu(), App()->menuBar());
    QCOMPARE(Menu(), Menu());
    QStringList presented;
    for (QAction *menu : m_calculator->menuBar()->actions())
        presented << menu->text();
    QCOMPARE(presented, (QStringList{u"&File"_s, u"&Edit"_s, u"&Window"_s}));
    // The lists hold QAction pointers, so the two windows must share the very same menus. Menus
    // that only had the same titles would fail here.
    QCOMPARE(DescriptionWnd()->menuBar()->actions(), m_calculator->menuBar()->actions());
    // The items must exist and yet be hidden. Checking the pointer first keeps a missing item from
    // being dereferenced, and the name is printed on failure.
    for (const char *name : {"UntitledMenu3", "UntitledMenu4", "UntitledMenu8", "EditClear", "UntitledMenu5"})
        QVERIFY2(Menu()->Item(QString::fromLatin1(name)) && !Menu()->Item(QString::fromLatin1(name))->isVisible(),
                 name);
    QCOMPARE(Menu()->Item(u"FileQuit"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS, Qt uses the role, not the text, to place an item in the application menu.
    QCOMPARE(Menu()->Item(u"FileQuit"_s)->menuRole(), QAction::QuitRole);
    QCOMPARE(AboutOrlix()->menuRole(), QAction::AboutRole);
    QCOMPARE(AboutOrlix()->text(), u"About Quorvane"_s);
    QCOMPARE(AboutMenuItem()->text(), u"About Quorvane"_s);
}

void AppTest::fileTypesAreBuiltAtStartUp()
{
    QCOMPARE(FileTypes::all().size(), 2U);
    QCOMPARE(FileTypes::Text().name, u"text"_s);
    QCOMPARE(FileTypes::Text().macType, u"TEXT"_s);
    QCOMPARE(FileTypes::Text().macCreator, u"R*ch"_s);
    QVERIFY(FileTypes::Text().imported);
    QVERIFY(FileTypes::UntitledType().name.isEmpty());
    QVERIFY(FileTypes::UntitledType().imported);
    // Initializing again must not add the types a second time: the count stays at 2.
    FileTypes::Initialize();
    QCOMPARE(FileTypes::all().size(), 2U);
}

void AppTest::enablingFollowsTheActiveWindow_data()
{
    QTest::addColumn<bool>("description");
    QTest::addColumn<QStringList>("enabled");

    // These are enabled whichever of the two windows is in front. Each row below adds the items
    // that depend on the window.
    const QStringList always = {u"FileQuit"_s,       u"AboutMenuItem"_s,   u"AboutOrlix"_s,      u"DetailsMenuItem"_s,
                                u"LevelsMenuItem"_s, u"CompareMenuItem"_s, u"PracticeMenuItem"_s};
    QTest::newRow("calculator in front") << false << (always + QStringList{u"DescriptionMenuItem"_s});
    // The window in front has no item enabled for itself: here ControlMenuItem is on and
    // DescriptionMenuItem off, the reverse of the row above.
    QTest::newRow("description in front")
        << true << (always + QStringList{u"ControlMenuItem"_s, u"Print"_s, u"FileClose"_s});
}

void AppTest::enablingFollowsTheActiveWindow()
{
    QFETCH(bool, description);
    QFETCH(QStringList, enabled);
    // The other row activates nothing and relies on the calculator already being in front when the
    // test starts.
    if (description)
        QVERIFY(Activate(DescriptionWnd()));
    QApplication::focusWidget()->clearFocus(); // no text field: Edit items stay off

    Menu()->EnableMenuItems();

    // The list also holds items that neither row expects, such as EditCut, so that items wrongly
    // left enabled are caught too.
    const char *const items[] = {"FileQuit",        "ControlMenuItem", "DescriptionMenuItem",
                                 "AboutMenuItem",   "AboutOrlix",      "Print",
                                 "EditUndo",        "EditCut",         "EditCopy",
                                 "EditPaste",       "EditClear",       "UntitledMenu8",
                                 "FileClose",       "DetailsMenuItem", "LevelsMenuItem",
                                 "CompareMenuItem", "PracticeMenuItem"};
    for (const char *name : items) {
        const QString item = QString::fromLatin1(name);
        // Comparing the two booleans fails both ways: for an expected item that is off and for an
        // unexpected one that is on.
        QVERIFY2(Menu()->Item(item)->isEnabled() == enabled.contains(item), name);
    }
}

void AppTest::commandsGoToTheWindowThenTheApplication_data()
{
    QTest::addColumn<bool>("windowClaims");
    QTest::addColumn<bool>("aboutBoxShown");

    QTest::newRow("window declines: application runs too") << false << true;
    QTest::newRow("window claims: application does not run") << true << false;
}

void AppTest::commandsGoToTheWindowThenTheApplication()
{
    QFETCH(bool, windowClaims);
    QFETCH(bool, aboutBoxShown);
    RecordingWindow window(u"AboutMenuItem"_s, windowClaims);
    QVERIFY(Activate(&window));

    QVERIFY(ChooseMenuItem(u"AboutMenuItem"_s));

    // The expected record is the same in both rows, because the window is asked first whatever it
    // answers.
    QCOMPARE(window.calls, QStringList{u"window, box hidden"_s});
    // The window's handler never shows the box, so a visible box means that the application's
    // handler ran.
    QCOMPARE(AboutWnd()->isVisible(), aboutBoxShown);
}

// From Details, the levels window, the comparison and Practice, the Window
// menu brings each other window forward.
void AppTest::windowMenuBringsEachWindowForward_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("to");

    // Each of these four is a starting window. With six targets less the window itself, that makes
    // 4 x 5 = 20 rows.
    const QStringList later = {u"Details"_s, u"Levels"_s, u"Compare"_s, u"Practice"_s};
    for (const QString &from : later) {
        for (const QString &to : QStringList{u"Control"_s, u"Description"_s} + later) {
            // The item's name is built from the window's: "Levels" gives "LevelsMenuItem", in a
            // row called "Details: Levels" when it starts from Details.
            if (to != from)
                QTest::addRow("%s: %s", qPrintable(from), qPrintable(to)) << from << to + u"MenuItem"_s << to;
        }
    }
}

void AppTest::windowMenuBringsEachWindowForward()
{
    QFETCH(QString, from);
    QFETCH(QString, item);
    QFETCH(QString, to);
    // Turns a name from the table into its window. A name not tested for falls through to the
    // levels window, so a window added to the table needs a branch of its own here.
    const auto window = [this](const QString &name) -> QWidget * {
        if (name == u"Control"_s)
            return m_calculator;
        if (name == u"Description"_s)
            return DescriptionWnd();
        if (name == u"Details"_s)
            return DetailsWnd();
        if (name == u"Practice"_s)
            return PracticeWnd();
        if (name == u"Compare"_s)
            return CompareWnd();
        return LevelsWnd();
    };
    QVERIFY(Activate(window(from)));
    QVERIFY(ChooseMenuItem(item));
    // The window system may activate a window only after the command has returned, so the
    // comparison is retried while events are processed.
    QTRY_COMPARE(QApplication::activeWindow(), window(to));
}

void AppTest::editCommandsActOnFocusedField()
{
    QLineEdit *prevalence = m_calculator->preFld();
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"12"_s);
    QVERIFY(!ChooseMenuItem(u"EditCut"_s)); // nothing selected
    prevalence->selectAll();

    // Besides emptying the field, this puts "12" on the clipboard for the paste below.
    QVERIFY(ChooseMenuItem(u"EditCut"_s));
    QVERIFY(prevalence->text().isEmpty());

    // With the focus moved, Paste and Undo must act on this field and no longer on the one that
    // was cut from.
    m_calculator->dtFld()->setFocus();
    QVERIFY(ChooseMenuItem(u"EditPaste"_s));
    QCOMPARE(m_calculator->dtFld()->text(), u"12"_s);
    QVERIFY(ChooseMenuItem(u"EditUndo"_s));
    QVERIFY(m_calculator->dtFld()->text().isEmpty());

    // A button takes no text, so all four commands must be refused, Paste included, although the
    // clipboard still holds "12".
    m_calculator->ClearBtn()->setFocus();
    for (const char *item : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
        QVERIFY2(!ChooseMenuItem(QString::fromLatin1(item)), item);
}

// Escape closes a menu but leaves the focus in the menu bar; the Edit items
// still act on the field the user was in.
void AppTest::editItemsFollowTheFieldAfterAMenuClosesWithEscape()
{
    QLineEdit *prevalence = m_calculator->preFld();
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"12"_s);
    QApplication::clipboard()->setText(u"3"_s);

    // Alt+E is the mnemonic of "&Edit" and opens that menu from the keyboard, as a user would.
    QTest::keyClick(prevalence, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Makes sure of the situation under test: the focus is in the menu bar, not in the field. The
    // cast gives null for any other widget, and for none.
    QVERIFY(qobject_cast<QMenuBar *>(QApplication::focusWidget()));

    // The cursor is still behind the typed "12", so pasting "3" gives "123".
    QVERIFY(ChooseMenuItem(u"EditPaste"_s));
    QCOMPARE(prevalence->text(), u"123"_s);
    // Undo takes back the paste alone and leaves the typing before it.
    QVERIFY(ChooseMenuItem(u"EditUndo"_s));
    QCOMPARE(prevalence->text(), u"12"_s);
}

// The class is declared in a .cpp file, so its moc output has to be included after it, as on the
// line below.
QUORVANE_TEST_MAIN(AppTest)
#include "app_tests.moc"
