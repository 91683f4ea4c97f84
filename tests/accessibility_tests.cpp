// Every control a person can reach has a name a screen reader can say, and
// everything works from the keyboard alone.

#include "aboutwindow.h"
#include "canvas.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "guitest.h"
#include "menubar.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Invisible items never count. Of the visible ones, the role list catches buttons and menu items
// that refuse the keyboard focus, and the focusable flag catches controls of other roles.
bool IsInteractive(QAccessibleInterface *item)
{
    static const QList<QAccessible::Role> roles = {QAccessible::EditableText, QAccessible::PushButton,
                                                   QAccessible::Button, QAccessible::MenuItem};
    const QAccessible::State state = item->state();
    return !state.invisible && (state.focusable || roles.contains(item->role()));
}

// The interactive controls below item (itself included) that have no name.
void CollectUnnamed(QAccessibleInterface *item, QStringList &unnamed, int &interactive)
{
    // The item is judged before its children, and they are visited whatever the verdict, so a
    // plain container with no name is no failure but a nameless button inside it is.
    if (IsInteractive(item)) {
        ++interactive;
        // A name of only spaces counts as missing. An interface may have no QObject behind it,
        // hence the "?". An object with an empty objectName still adds an entry, so the list is
        // non-empty and the test fails.
        if (item->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (item->object() ? item->object()->objectName() : u"?"_s);
    }
    for (int i = 0; i < item->childCount(); ++i) {
        // child() may return null for an index, and such a slot is skipped.
        if (QAccessibleInterface *child = item->child(i))
            CollectUnnamed(child, unnamed, interactive);
    }
}

} // namespace

class AccessibilityTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void everyInteractiveControlHasAName_data();
    void everyInteractiveControlHasAName();
    void namesSayWhatTheControlsAre();
    void resultFieldExposesItsValue();
    void informationIconIsAButtonForScreenReaders();
    void spacePressesTheFocusedButton();
    void altOpensTheMenusAndArrowsReachEveryCommand();
};

// The counts are lower bounds that keep the check from passing on an empty tree: a calculator with
// no controls found would have no unnamed ones either. With 0, the about box is held only to the
// naming rule.
void AccessibilityTest::everyInteractiveControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("controls"); // at least this many interactive controls
    QTest::newRow("calculator") << u"calculator"_s << 10;
    QTest::newRow("description") << u"description"_s << 2;
    QTest::newRow("about box") << u"about"_s << 0;
}

void AccessibilityTest::everyInteractiveControlHasAName()
{
    QFETCH(QString, window);
    QFETCH(int, controls);
    // The casts give the branches one common type, QWidget *. A window text other than the first
    // two selects the About box.
    QWidget *widget = window == u"calculator"    ? static_cast<QWidget *>(m_calculator)
                      : window == u"description" ? static_cast<QWidget *>(DescriptionWnd())
                                                 : static_cast<QWidget *>(AboutWnd());
    // This must come before the walk, since IsInteractive skips whatever is invisible.
    QVERIFY(Activate(widget));

    QStringList unnamed;
    int interactive = 0;
    CollectUnnamed(QAccessible::queryAccessibleInterface(widget), unnamed, interactive);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    QVERIFY(interactive >= controls);
}

void AccessibilityTest::namesSayWhatTheControlsAre()
{
    // Asks the accessibility interface, not the widget's own text, so the comparison is with what
    // a screen reader receives.
    const auto nameOf = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(m_calculator->tpFld()), u"Disorder present, test positive"_s);
    QCOMPARE(nameOf(m_calculator->tnFld()), u"Disorder absent, test negative"_s);
    QCOMPARE(nameOf(m_calculator->preFld()), u"Percent prevalence in population"_s);
    QCOMPARE(nameOf(m_calculator->pppFld()), u"Percent with positive test who have the disorder"_s);
    QCOMPARE(nameOf(m_calculator->CalculateBtn()), u"Calculate"_s);
    QCOMPARE(nameOf(m_calculator->ClearBtn()), u"Clear"_s);
    QVERIFY(nameOf(m_calculator->Canvas2()).startsWith(u"Information"_s));
    QCOMPARE(nameOf(AboutWnd()), u"About Quorvane"_s);
    // With an empty window title, the name checked above has to come from somewhere else.
    QVERIFY(AboutWnd()->windowTitle().isEmpty());
}

void AccessibilityTest::informationIconIsAButtonForScreenReaders()
{
    // Tests visibility as well as type, so a description window that exists but is hidden counts
    // as closed.
    const auto descriptionOpen = [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<DescriptionWindow *>(window) && window->isVisible())
                return true;
        }
        return false;
    };
    QAccessibleInterface *icon = QAccessible::queryAccessibleInterface(m_calculator->Canvas2());
    QCOMPARE(icon->role(), QAccessible::Button);
    QCOMPARE(icon->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Without this precondition, a window already open would satisfy the wait below even if the
    // press did nothing.
    QVERIFY(!descriptionOpen());
    // The press goes through the accessibility interface, with no mouse or key event. The check
    // after it retries, so the window may appear after the call returns.
    icon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(descriptionOpen());

    // The About box's picture reacts to nothing of its own: a plain picture.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(AboutWnd()->Canvas1());
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(picture->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::resultFieldExposesItsValue()
{
    // Worked through: 0.3% × 50% = 0.15% true positives and 99.7% × 3% = 2.991% false positives,
    // so 0.15 / 3.141 = 4.78%, shown as 4.8.
    QTest::keyClicks(m_calculator->preFld(), u"0.3"_s);
    QTest::keyClicks(m_calculator->dtFld(), u"50"_s);
    QTest::keyClicks(m_calculator->tFld(), u"3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);

    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(m_calculator->pppFld());
    QCOMPARE(result->text(QAccessible::Value), u"4.8"_s);
    // textInterface() is null for an item without text support. QVERIFY leaves the test here,
    // before the next line would use the pointer.
    QVERIFY(result->textInterface());
    QCOMPARE(result->textInterface()->text(0, result->textInterface()->characterCount()), u"4.8"_s);
}

void AccessibilityTest::spacePressesTheFocusedButton()
{
    // Expected result: 10% × 90% = 9% and 90% × 9% = 8.1%, so 9 / 17.1 = 52.6%.
    QTest::keyClicks(m_calculator->preFld(), u"10"_s);
    QTest::keyClicks(m_calculator->dtFld(), u"90"_s);
    QTest::keyClicks(m_calculator->tFld(), u"9"_s);
    m_calculator->tFld()->setFocus();
    QTest::keyClick(m_calculator->tFld(), Qt::Key_Tab);
    // One stop lies between the last entry field and Calculate, so the second Tab goes to
    // whichever widget the first one reached.
    QTest::keyClick(m_calculator->focusWidget(), Qt::Key_Tab);
    QCOMPARE(m_calculator->focusWidget(), m_calculator->CalculateBtn());

    QTest::keyClick(m_calculator->CalculateBtn(), Qt::Key_Space);
    QCOMPARE(m_calculator->pppFld()->text(), u"52.6"_s);

    // The result field holds 52.6 at this point, so finding it empty afterwards shows that Space
    // on Clear took effect.
    m_calculator->ClearBtn()->setFocus();
    QTest::keyClick(m_calculator->ClearBtn(), Qt::Key_Space);
    QVERIFY(m_calculator->pppFld()->text().isEmpty());
}

void AccessibilityTest::altOpensTheMenusAndArrowsReachEveryCommand()
{
    // The keys below are sent to focusWidget(), so some widget in the calculator must hold the
    // focus first.
    m_calculator->preFld()->setFocus();
    for (const auto &[key, menu] : {std::pair{Qt::Key_F, "UntitledMenu2"}, {Qt::Key_E, "UntitledMenu0"}}) {
        QTest::keyClick(m_calculator->focusWidget(), key, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), Menu()->findChild<QMenu *>(QString::fromLatin1(menu)));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // The popup has to be gone before the next round, or the next Alt key would be sent while
        // a menu is still open.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Window > Description, by keyboard alone: the first enabled item is
    // Description, since Control is disabled with the calculator in front.
    QTest::keyClick(m_calculator->focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *windowMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Down is sent only when nothing is highlighted yet; with the first enabled item already
    // active, it would move past it.
    if (!windowMenu->activeAction())
        QTest::keyClick(windowMenu, Qt::Key_Down);
    QCOMPARE(windowMenu->activeAction(), DescriptionMenuItem());
    QTest::keyClick(windowMenu, Qt::Key_Return);
    QTRY_VERIFY(DescriptionWnd()->isVisible());

    // Every presented command either has a shortcut or sits in a menu that
    // Alt and a letter open.
    for (QAction *menu : Menu()->actions()) {
        // Hidden menus are exempt, as no key can open them from the menu bar.
        if (!menu->isVisible())
            continue;
        // In a menu title, "&" marks the letter that opens it together with Alt.
        QVERIFY2(menu->text().contains(u'&'), qPrintable(menu->text()));
        // Separators and hidden items may lack a text; other items need one to be announced.
        for (QAction *item : menu->menu()->actions())
            QVERIFY(!item->isVisible() || item->isSeparator() || !item->text().isEmpty());
    }
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file, not
// in a header.
QUORVANE_TEST_MAIN(AccessibilityTest)
#include "accessibility_tests.moc"
