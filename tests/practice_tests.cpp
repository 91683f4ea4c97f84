// Window > Practice driven with real keys: a problem solved box by box, a
// wrong box's hint and then the worked step, what no box takes, the progress
// kept across runs and reset, the end of a set, names for a screen reader,
// and (in German, French and Spanish too) that everything fits its width.

#include "controlwindow.h"
#include "menubar.h"
#include "practice.h"
#include "practicefixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

using namespace Qt::StringLiterals;
using calc::practice::Box;

namespace {

// The third problem of every set is the mammography example, asked for the
// positive predictive value in probabilities.
void StartAtTheMammographyProblem()
{
    // The index counts from 0, so 2 opens as "Problem 3 of 6". The values have to be in the
    // settings before OpenPractice, since the window starts from them.
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 1234);
    settings.setValue(u"Practice/index"_s, 2);
    // Two problems of this set are done, one of them at the first try. The overall totals, done
    // and firstTry, are not written here, which is why solving this problem reads "1 problem done"
    // and not three.
    settings.setValue(u"Practice/setDone"_s, 2);
    settings.setValue(u"Practice/setFirstTry"_s, 1);
}

// Its boxes as a person types them, in the order Tab visits them.
const std::pair<Box, QString> kMammography[] = {{Box::Population, u"100,000"_s},     {Box::WithDisorder, u"1000"_s},
                                                {Box::WithoutDisorder, u"99 000"_s}, {Box::TruePositive, u"800"_s},
                                                {Box::FalseNegative, u"200"_s},      {Box::FalsePositive, u"9504"_s},
                                                {Box::TrueNegative, u"89496"_s},     {Box::AnswerOf, u"800"_s},
                                                {Box::AnswerOutOf, u"10304"_s},      {Box::AnswerPercent, u"7.8"_s}};

} // namespace

// Slots that need a certain problem write its seed and index to the settings first and open the
// window afterwards. A slot with a _data partner runs once for each of its rows.
class PracticeTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void openedFromTheWindowMenuWithItsShortcut();
    void problemIsSolvedBoxByBox();
    void wrongBoxNamesTheStepThenShowsIt();
    void whatNoBoxTakesIsSaidAndNotCounted_data();
    void whatNoBoxTakesIsSaidAndNotCounted();
    void progressIsKeptAcrossRuns();
    void resetForgetsTheProgress();
    void setEndsWithASummary();
    void everyControlHasAnAccessibleName();
    void germanTextsArePresent();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();
};

void PracticeTest::openedFromTheWindowMenuWithItsShortcut()
{
    QCOMPARE(PracticeMenuItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(PracticeMenuItem()->text(), u"Practice"_s);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Practice"_s);
    // One window, the same one the second time.
    QVERIFY(ChooseMenuItem(u"ControlMenuItem"_s));
    // Activation arrives through the event loop, so the check retries until the calculator is in
    // front. Only then does choosing the item again show that a window behind is brought forward.
    QTRY_COMPARE(QApplication::activeWindow(), m_calculator);
    QCOMPARE(OpenPractice(), window);
}

void PracticeTest::problemIsSolvedBoxByBox()
{
    StartAtTheMammographyProblem();
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 3 of 6"_s);
    QCOMPARE(Text(window, "problemText"),
             u"In a screening programme, 1\u00a0% of the women have breast cancer. If a woman has it, the mammogram is "
             u"positive with probability 80\u00a0%; if not, with probability 9.6\u00a0%. A woman’s mammogram is "
             u"positive. What is the probability that she has breast cancer?"_s);
    QVERIFY(Text(window, "sourceText").contains(u"Gigerenzer & Hoffrage"_s));
    QVERIFY(Text(window, "instructionText").contains(u"100,000 people"_s));

    // Three Tabs from the problem text reach the first box. The loop after them checks the focus
    // before each number, because TypeAndLeave types into whatever widget has it.
    window->findChild<QWidget *>(u"problemText"_s)->setFocus();
    for (int tab = 0; tab < 3; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const auto &[box, typed] : kMammography) {
        QLineEdit *field = window->field(box);
        QCOMPARE(QApplication::focusWidget(), field);
        TypeAndLeave(typed);
        // A right box locks and turns bold. The numbers follow from the text: 1 % of 100,000 is
        // 1,000, 80 % of that is 800, 9.6 % of 99,000 is 9,504, and 800 of 10,304 is 7.76 %, for
        // which 7.8 is taken too.
        QVERIFY2(field->isReadOnly(), qPrintable(typed));
        QVERIFY(field->font().bold());
        QCOMPARE(field->accessibleDescription(), u"Right."_s);
    }
    QCOMPARE(Text(window, "withLabel"), u"With the disorder \u2713"_s);
    QCOMPARE(Text(window, "feedbackText"),
             u"Solved: of the 10,304 people who test positive, 800 have the disorder, 7.76\u00a0%."_s);
    // The third of a set then asks what a second positive result does.
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(u"predictQuestion"_s));
    QVERIFY2(Text(window, "progressText").startsWith(u"1 problem done, 1 of them right at the first try, in 0 min"_s),
             qPrintable(Text(window, "progressText")));

    // Space on Next Problem: the fourth, blank.
    auto *next = window->findChild<QPushButton *>(u"nextBtn"_s);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 4 of 6"_s);
    // The same fields serve the next problem, so the text has to go and the lock of a solved box
    // has to be undone.
    QVERIFY(window->field(Box::Population)->text().isEmpty());
    QVERIFY(!window->field(Box::Population)->isReadOnly());
    // With the negative result asked for, the answer counts those without the disorder among the
    // negative tests, so the question above the answer boxes changes as well.
    QCOMPARE(window->problem().asked, calc::practice::Asked::Negative);
    QCOMPARE(Text(window, "answerQuestion"), u"Of those who test negative, how many do not have the disorder?"_s);
}

void PracticeTest::wrongBoxNamesTheStepThenShowsIt()
{
    StartAtTheMammographyProblem();
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QLineEdit *with = window->field(Box::WithDisorder);
    with->setFocus();

    // A tenth of the right 1,000, so the box is wrong and gets its hint.
    TypeAndLeave(u"100"_s, Qt::Key_Return);
    const QString hint = Text(window, "feedbackText");
    QCOMPARE(hint, u"With the disorder: Take 1\u00a0% of the 100,000 people: those who have the disorder."_s);
    QVERIFY(!hint.contains(u"1,000"_s)); // the step, not the count
    // The description is the feedback without the box's label. The first ": " ends the label, and
    // adding 2 skips it; the later one, after "people", stays in the text.
    QCOMPARE(with->accessibleDescription(), hint.mid(hint.indexOf(u": "_s) + 2));
    QCOMPARE(QApplication::focusWidget(), with); // Return keeps a wrong box
    QVERIFY(!with->isReadOnly());
    QCOMPARE(Text(window, "withLabel"), u"With the disorder \u2717"_s);

    TypeAndLeave(u"10000"_s, Qt::Key_Return); // typed over the selected text
    // The second wrong number in the same box brings the calculation with its result instead of
    // the hint.
    QCOMPARE(Text(window, "feedbackText"), u"With the disorder: 1\u00a0% of 100,000 is 100,000 × 1 ÷ 100 = 1,000."_s);

    TypeAndLeave(u"1000"_s, Qt::Key_Return);
    QVERIFY(with->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), window->field(Box::WithoutDisorder)); // a right box passes it on

    // Going to the calculator half-way through a box is no try.
    QLineEdit *without = window->field(Box::WithoutDisorder);
    // Typed without Tab or Return, so only the change of window takes the focus away. If that
    // counted as leaving the box, 99 would be checked and a description would appear.
    QTest::keyClicks(without, u"99"_s);
    QVERIFY(Activate(m_calculator));
    QVERIFY(without->accessibleDescription().isEmpty());
    QVERIFY(Activate(window));
    QCOMPARE(QApplication::focusWidget(), without);
    // Removes the unfinished 99, so that the number typed next stands alone.
    without->clear();

    // Leaving a wrong box with Tab checks it too, and moves on.
    TypeAndLeave(u"98000"_s);
    // The hint again, not the worked step: tries are counted for each box, and the two wrong ones
    // before belong to another.
    QCOMPARE(Text(window, "feedbackText"),
             u"Without the disorder: Everyone else: the 100,000 people less those with the disorder."_s);
    QCOMPARE(QApplication::focusWidget(), window->field(Box::TruePositive));

    // A problem with a wrong try is solved, but not at the first try.
    QVERIFY(ChooseMenuItem(u"FileClose"_s));
    QVERIFY(Activate(m_calculator));
    QSettings settings = PracticeSettings();
    // Written after the window is closed, so that the reopened one starts at the first problem.
    // The mammography problem was left half solved and must not show up in the count below.
    settings.setValue(u"Practice/index"_s, 0);
    window = OpenPractice();
    QVERIFY(window);
    // With true, SolvePractice enters a wrong 1 for those with the disorder before the right
    // number, which makes the problem done but adds nothing to the first tries.
    QVERIFY(SolvePractice(window, true));
    QVERIFY(Text(window, "progressText").startsWith(u"1 problem done, 0 of them right at the first try"_s));
}

void PracticeTest::whatNoBoxTakesIsSaidAndNotCounted_data()
{
    // The box travels as an int and the test turns it back into a Box. Boxes for people and the
    // box for the percentage each have their own message.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    const QString count = u"Type a whole number of people, such as 1,000."_s;
    const QString percent = u"Type a percentage from 0 to 100, such as 4.8."_s;
    QTest::newRow("letters") << int(Box::Population) << u"abc"_s << count;
    // Has the form of a number, but lies far beyond what a double can hold.
    QTest::newRow("exponent") << int(Box::WithDisorder) << u"1e400"_s << count;
    QTest::newRow("negative") << int(Box::TruePositive) << u"-3"_s << count;
    QTest::newRow("a fraction of a person") << int(Box::FalseNegative) << u"2.5"_s << count;
    // Twenty digits, more than a 64-bit integer can hold, so a conversion that wraps round would
    // show up here.
    QTest::newRow("huge") << int(Box::AnswerOutOf) << u"99999999999999999999"_s << count;
    QTest::newRow("nan") << int(Box::AnswerPercent) << u"nan"_s << percent;
    QTest::newRow("inf") << int(Box::AnswerPercent) << u"inf"_s << percent;
    QTest::newRow("over 100") << int(Box::AnswerPercent) << u"250"_s << percent;
    QTest::newRow("two points") << int(Box::AnswerPercent) << u"7.7.6"_s << percent;
    // This is 7.8 in Arabic-Indic digits, the right answer to the problem if typed in Latin ones.
    // It is turned down for its form, not for its value.
    QTest::newRow("not Latin") << int(Box::AnswerPercent) << u"٧٫٨"_s << percent;
}

void PracticeTest::whatNoBoxTakesIsSaidAndNotCounted()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    StartAtTheMammographyProblem();
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QLineEdit *field = window->field(Box(box));
    // Goes straight to the box under test; those before it are still empty.
    field->setFocus();
    TypeAndLeave(typed, Qt::Key_Return);
    QCOMPARE(field->accessibleDescription(), said);
    QVERIFY(!field->isReadOnly());
    // Not a wrong try: the first wrong number still gets the hint, not the worked step.
    field->selectAll();
    // 3 is wrong for all the boxes in the rows. A worked step contains an equals sign and a hint
    // does not, so its absence shows that the refused input was not counted as a try.
    TypeAndLeave(u"3"_s, Qt::Key_Return);
    QVERIFY(!field->accessibleDescription().contains(u'='));
    // An empty box left is not checked.
    field->clear();
    // The hint for the 3 is still there, so it is wiped by hand. Whatever stands in the
    // description afterwards can only come from leaving the empty box.
    field->setAccessibleDescription({});
    TypeAndLeave({});
    QVERIFY(field->accessibleDescription().isEmpty());
    for (const QLabel *label : window->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(label->text()));
}

void PracticeTest::progressIsKeptAcrossRuns()
{
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    // A copy, because the window moves on to another problem before the two are compared.
    const calc::practice::Problem first = window->problem();
    QVERIFY(SolvePractice(window));
    const QString progress = Text(window, "progressText");
    QVERIFY(progress.startsWith(u"1 problem done, 1 of them right"_s));
    // Relies on the focus having gone to Next Problem after the last box, unlike the third problem
    // of a set, where a further question gets it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next Problem
    const calc::practice::Problem second = window->problem();
    QVERIFY(!(second == first));

    // Stands in for the end of a run. The calculator and the Practice window are gone after this,
    // so both pointers must be set again before they are used.
    DeleteAllWindows();
    QCOMPARE(PracticeSettings().value(u"Practice/done"_s).toInt(), 1);
    QCOMPARE(PracticeSettings().value(u"Practice/firstTry"_s).toInt(), 1);
    m_calculator = OpenCalculator();
    window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(Text(window, "progressText"), progress);
    // The problem itself has to come back, not just its number: the window rebuilds it from what
    // the settings hold.
    QCOMPARE(window->problem(), second);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 2 of 6"_s);
}

void PracticeTest::resetForgetsTheProgress()
{
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QVERIFY(SolvePractice(window));
    // Moves on to the second problem, so that the return to "Problem 1 of 6" after the reset is a
    // real change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next Problem
    const QString progress = Text(window, "progressText");
    auto *reset = window->findChild<QPushButton *>(u"resetBtn"_s);
    // Asked first, and Escape keeps everything.
    QString asked;
    // The handler has to be in place before Space opens the question, as the test reads the text
    // it noted right after the key.
    WhenModal([&asked](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Space);
    QCOMPARE(asked, u"Reset the progress?"_s);
    QCOMPARE(Text(window, "progressText"), progress);
    QCOMPARE(PracticeSettings().value(u"Practice/done"_s).toInt(), 1);

    // The second question needs a handler of its own, this time one that presses Reset.
    WhenModal([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        box->button(QMessageBox::Reset)->click();
        return true;
    });
    QTest::keyClick(reset, Qt::Key_Space);
    QVERIFY(Text(window, "progressText").startsWith(u"0 problems done, 0 of them right at the first try"_s));
    QCOMPARE(Text(window, "problemHeading"), u"Problem 1 of 6"_s);
    QCOMPARE(PracticeSettings().value(u"Practice/done"_s).toInt(), 0);
    QCOMPARE(PracticeSettings().value(u"Practice/index"_s).toInt(), 0);
    // The window's place is not progress: it stays.
    DeleteAllWindows();
    // Looked up with the windows deleted, so it is the stored settings that answer.
    QVERIFY(PracticeSettings().contains(u"Practice/geometry"_s));
}

void PracticeTest::setEndsWithASummary()
{
    // One problem before the end of a set, with totals that tell the counters apart: the set goes
    // from 3 to 4 first tries, the overall counts from 9 to 10 done and from 6 to 7 right.
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 77);
    settings.setValue(u"Practice/index"_s, 5);
    settings.setValue(u"Practice/done"_s, 9);
    settings.setValue(u"Practice/firstTry"_s, 6);
    settings.setValue(u"Practice/setDone"_s, 5);
    settings.setValue(u"Practice/setFirstTry"_s, 3);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 6 of 6"_s);
    QVERIFY(SolvePractice(window));
    const QString feedback = Text(window, "feedbackText");
    QVERIFY2(feedback.contains(u"Set finished: 4 of 6 problems right at the first try, in 0 min"_s),
             qPrintable(feedback));
    QVERIFY(Text(window, "progressText").startsWith(u"10 problems done, 7 of them right at the first try"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 1 of 6"_s);
    // Going on after the sixth problem starts a new set: the seed rises by one, the index returns
    // to the first problem and the set's own counters start again at 0.
    QCOMPARE(PracticeSettings().value(u"Practice/seed"_s).toUInt(), 78U);
    QCOMPARE(PracticeSettings().value(u"Practice/setDone"_s).toInt(), 0);
}

void PracticeTest::everyControlHasAnAccessibleName()
{
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    int named = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Passes over what the keyboard cannot reach, what is hidden, and the helper widgets Qt
        // creates itself, whose names begin with "qt_".
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window) ||
            widget->objectName().startsWith(u"qt_"_s))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // Either will do: a widget without a name still says something if it has a value.
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty() || !accessible->text(QAccessible::Value).isEmpty(),
                 qPrintable(widget->objectName()));
        ++named;
    }
    // Keeps the test from passing because the loop skipped nearly everything.
    QVERIFY(named >= 15);
    // A box's name is its label's, without the mark.
    for (const Box box : calc::practice::kBoxes) {
        // There is no HasBox check here, so a box that the current problem leaves out must have a
        // named field as well.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window->field(box));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(window->field(Box::TruePositive))->text(QAccessible::Name),
             u"With the disorder, testing positive"_s);
    // The problem is read as its sentence.
    const QWidget *problem = window->findChild<QWidget *>(u"problemText"_s);
    // The cast is needed because queryAccessibleInterface takes a non-const object; nothing is
    // changed through it.
    QVERIFY(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(problem))
                ->text(QAccessible::Name)
                .contains(u"What is the probability"_s));
}

void PracticeTest::germanTextsArePresent()
{
    QTranslator german;
    // The translator is loaded but not installed, so the application stays in English and the
    // texts are asked of the file directly.
    QVERIFY(
        german.load(u"quorvane_de"_s, QCoreApplication::applicationDirPath() + u"/../share/quorvane/translations"_s));
    for (const char *source : {"Right.", "Have the disorder", "Of those who test positive, how many have the disorder?",
                               "Type a whole number of people, such as 1,000."})
        QVERIFY2(!german.translate("PracticeWording", source).isEmpty(), source);
    QCOMPARE(german.translate("PracticeWording", "With the disorder"), u"Mit der Erkrankung"_s);
    QCOMPARE(german.translate("MenuBar", "Practice"), u"Üben"_s);
}

void PracticeTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    // The least width, beside the calculator on a 1024-pixel screen at
    // 1.25 and 1, in logical pixels; with one test, with two in a row (the
    // fifth problem of a set), whose second level has the longest labels,
    // and with a result at several levels (the sixth), whose hints are long.
    QTest::newRow("least width") << 0 << 0;
    QTest::newRow("330 px") << 330 << 0;
    QTest::newRow("416 px") << 416 << 0;
    QTest::newRow("least width, two tests") << 0 << 4;
    QTest::newRow("330 px, two tests") << 330 << 4;
    QTest::newRow("least width, levels") << 0 << 5;
    QTest::newRow("330 px, levels") << 330 << 5;
}

void PracticeTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(int, index);
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 2);
    settings.setValue(u"Practice/index"_s, index);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    // Makes sure the rows still meet the kinds of problem they are named for; otherwise the long
    // labels would go unmeasured without notice.
    QCOMPARE(window->problem().tests, index == 4 ? 2 : 1);
    QCOMPARE(window->problem().levels, index == 5 ? calc::practice::kLevels : 0);
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    // The vertical scroll bar takes its width from the page, so it is added to what the content
    // needs.
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    // Also makes the 330 px rows honest: with a larger least width they would silently be run
    // wider than they say.
    QVERIFY2(least <= 330, qPrintable(u"least width %1"_s.arg(least)));
    // Every box holds its wrong mark and the longest feedback there is.
    for (const Box box : calc::practice::kBoxes) {
        if (!calc::practice::HasBox(window->problem(), box))
            continue;
        window->field(box)->setFocus();
        // The first 1 brings the hint and the second the worked step. Return keeps the focus in a
        // wrong box with its text selected, so the second replaces the first.
        TypeAndLeave(u"1"_s, Qt::Key_Return);
        TypeAndLeave(u"1"_s, Qt::Key_Return);
    }
    window->resize(std::max(width, least), 700);
    // The window system may apply the new size later, so wait for it, then let the layout settle
    // before anything is measured.
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();
    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    // A maximum of 0 means that there is nothing to scroll to sideways.
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(PracticeTest)
#include "practice_tests.moc"
