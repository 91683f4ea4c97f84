// The About box and the splash, driven with real events: one box whatever
// the About command, dismissed by any key or press, hidden when the
// calculator comes forward and made again when it was closed; the splash
// closed or timed out opens the calculator.

#include "aboutwindow.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "guitest.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

// The tests start from the calculator window in m_calculator and work through ChooseMenuItem and
// Activate, reading the result from the box that AboutWnd() gives. The last two call
// DeleteAllWindows first, so that the box comes up as the splash, with no calculator yet; they
// then reach the calculator through ControlWnd().
class AboutWindowTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void aboutCommandsLeaveOneAboutBox_data();
    void aboutCommandsLeaveOneAboutBox();
    void aboutBoxIsDismissedByAnyKeyOrPress_data();
    void aboutBoxIsDismissedByAnyKeyOrPress();
    void activatingCalculatorHidesAboutBox();
    void closedAboutBoxIsRecreatedOnActivation();
    void closingTheSplashOpensTheCalculator();
    void splashTimerBringsCalculatorForwardAfter4s();
};

void AboutWindowTest::aboutCommandsLeaveOneAboutBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("AboutOrlix: window and application handlers") << u"AboutOrlix"_s;
    QTest::newRow("AboutMenuItem: application handler") << u"AboutMenuItem"_s;
}

void AboutWindowTest::aboutCommandsLeaveOneAboutBox()
{
    QFETCH(QString, item);
    QVERIFY(ChooseMenuItem(item));
    QVERIFY(AboutWnd()->isVisible());
    // Activating the calculator hides the box, so the next choice has to show a hidden box and the
    // one after it meets a visible one; neither may add a second.
    QVERIFY(Activate(m_calculator));
    QVERIFY(ChooseMenuItem(item));
    QVERIFY(ChooseMenuItem(item));
    QCOMPARE(CountWindows<AboutWindow>(), 1);
    QVERIFY(AboutWnd()->isVisible());
}

void AboutWindowTest::aboutBoxIsDismissedByAnyKeyOrPress_data()
{
    // With 0 the target names the child widget to press; with a key the target stays unused.
    QTest::addColumn<int>("key"); // 0: a mouse press
    QTest::addColumn<QString>("target");
    QTest::newRow("letter") << int(Qt::Key_A) << u""_s;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << u""_s;
    QTest::newRow("Return") << int(Qt::Key_Return) << u""_s;
    QTest::newRow("press on the title") << 0 << u"StaticText1"_s;
    QTest::newRow("press on the picture") << 0 << u"Canvas1"_s;
}

void AboutWindowTest::aboutBoxIsDismissedByAnyKeyOrPress()
{
    QFETCH(int, key);
    QFETCH(QString, target);
    // With Description active beforehand, a box that merely gave activation back to the previous
    // window would fail the last check.
    QVERIFY(Activate(DescriptionWnd()));
    QVERIFY(ChooseMenuItem(u"AboutMenuItem"_s));
    AboutWindow *box = AboutWnd();
    QVERIFY(QTest::qWaitForWindowActive(box));

    if (key)
        QTest::keyClick(box, Qt::Key(key));
    else
        QTest::mouseClick(box->findChild<QWidget *>(target), Qt::LeftButton);

    // Hiding must happen while the event is handled, so it is checked at once; activation goes
    // through the window system and is waited for.
    QVERIFY(!box->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_calculator); // not the Description window
}

void AboutWindowTest::activatingCalculatorHidesAboutBox()
{
    QVERIFY(ChooseMenuItem(u"AboutOrlix"_s));
    QVERIFY(AboutWnd()->isVisible());
    // Losing activation to another window must not hide the box; only the calculator coming
    // forward does.
    QVERIFY(Activate(DescriptionWnd()));
    QVERIFY(AboutWnd()->isVisible());

    QVERIFY(Activate(m_calculator));
    QVERIFY(!AboutWnd()->isVisible());
}

void AboutWindowTest::closedAboutBoxIsRecreatedOnActivation()
{
    QVERIFY(ChooseMenuItem(u"AboutOrlix"_s));
    QPointer<AboutWindow> closed = AboutWnd();
    closed->close();
    // The closed box is deleted a little later; waiting for that keeps it out of the count below.
    QTRY_VERIFY(closed.isNull());
    QVERIFY(Activate(DescriptionWnd()));

    m_calculator->activateWindow();

    QTRY_COMPARE(CountWindows<AboutWindow>(), 1);
    AboutWindow *box = AboutWnd();
    QVERIFY(!box->isVisible());
    // The new box comes with its timer running although it is hidden; stopping it keeps a late
    // timeout out of the tests that follow.
    QVERIFY(box->Timer1()->isActive());
    box->Timer1()->stop();
}

void AboutWindowTest::closingTheSplashOpensTheCalculator()
{
    DeleteAllWindows();
    QPointer<AboutWindow> splash = AboutWnd();
    // With the timer stopped, only the close can open the calculator.
    splash->Timer1()->stop();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    splash->close();

    QVERIFY(ControlWndExists());
    QVERIFY(ControlWnd()->isVisible());
    // Qt emits lastWindowClosed when no visible primary window remains, and by default the
    // application then quits, so the calculator must be showing before the splash is gone.
    QCOMPARE(lastWindowClosed.count(), 0);
    QTRY_VERIFY(splash.isNull());
}

void AboutWindowTest::splashTimerBringsCalculatorForwardAfter4s()
{
    DeleteAllWindows();
    AboutWindow *splash = AboutWnd();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QVERIFY(!ControlWndExists());
    QVERIFY(splash->Timer1()->isSingleShot());
    QCOMPARE(splash->Timer1()->interval(), 4000);

    QTest::keyClick(splash, Qt::Key_Space); // dismissed early
    QVERIFY(ControlWndExists());
    // The key press has already opened the calculator; moving activation to Description means that
    // only the timer, still running after the dismissal, can bring the calculator forward. The
    // 6000 ms limit leaves 2 s beyond the 4000 ms interval.
    QVERIFY(Activate(DescriptionWnd()));

    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), ControlWnd(), 6000);
    QVERIFY(!splash->isVisible());
}

QUORVANE_TEST_MAIN(AboutWindowTest)
#include "aboutwindow_tests.moc"
