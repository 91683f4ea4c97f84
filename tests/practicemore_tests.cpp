// Window > Practice beyond one problem: a prediction asked once a problem
// is solved, then shown on the slider, in words that say how it went; and a
// set handed out in a scenario file and worked from it; and two tests in a
// row, the last problem of each set.

#include "caserecord.h"
#include "practice.h"
#include "practicefixture.h"
#include "practicewording.h"
#include "prevalenceslider.h"
#include "scenariodocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <tuple>

using namespace Qt::StringLiterals;

class PracticeMoreTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void predictionIsAskedThenShown();
    void aSecondPositiveResultIsPredictedThenShown();
    void predictionIsWorded_data();
    void predictionIsWorded();
    void aSetIsHandedOutInAScenarioFile();
    void twoTestsInARowAreSolvedBoxByBox();
    void twoTestsInARowInNaturalFrequencies();
    void theSecondLevelLiesUnderItsPositives();
};

void PracticeMoreTest::predictionIsAskedThenShown()
{
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 5);
    settings.setValue(u"Practice/index"_s, 1);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(window->problem().prediction, calc::practice::Prediction::PrevalenceChange);
    auto *section = window->findChild<QWidget *>(u"predictSection"_s);
    QVERIFY(!section->isVisible()); // nothing to predict before the problem is solved
    QVERIFY(SolvePractice(window));
    QVERIFY(section->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(u"predictQuestion"_s));
    QVERIFY(Text(window, "predictQuestion").startsWith(u"Now think of a group where"_s));
    QVERIFY(!window->findChild<QWidget *>(u"seeSection"_s)->isVisible()); // not shown before the prediction

    // Check without a choice: asked to choose.
    auto *check = window->findChild<QPushButton *>(u"checkPredictionBtn"_s);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(Text(window, "predictionText"), u"Choose More, Fewer or About the Same first."_s);
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(u"moreBtn"_s));

    // The wrong direction, chosen with the keyboard, and a guess.
    const int before = window->problem().prevalence;
    const int after = calc::practice::ChangedPrevalence(window->problem());
    const bool higher = after > before;
    if (higher) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // to Fewer, which it checks
        QVERIFY(window->findChild<QRadioButton *>(u"fewerBtn"_s)->isChecked());
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(window->findChild<QRadioButton *>(u"moreBtn"_s)->isChecked());
    }
    auto *guess = window->findChild<QLineEdit *>(u"guessFld"_s);
    guess->setFocus();
    QTest::keyClicks(guess, u"abc"_s); // no guess, and no harm
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    const QString result = Text(window, "predictionText");
    QVERIFY2(result.contains(higher ? u"More, not as you said"_s : u"Fewer, not as you said"_s), qPrintable(result));
    QVERIFY(!result.contains(u"guess"_s));
    QVERIFY(!result.contains(u"nan"_s, Qt::CaseInsensitive));

    // Then seen: the slider at the other group's prevalence, its words as it moves.
    auto *slider = window->findChild<PrevalenceSlider *>(u"prevalenceSlider"_s);
    QVERIFY(slider->isVisible());
    QVERIFY(std::abs(slider->prevalence() - after / 1000.0) < after / 1000.0 / 50);
    const QString atChanged = Text(window, "sliderText");
    QVERIFY2(atChanged.startsWith(u"At a prevalence of "_s) && atChanged.contains(u"test positive have the disorder"_s),
             qPrintable(atChanged));
    QCOMPARE(slider->accessibleDescription(), atChanged);
    // The share and the natural frequencies at the same prevalence: one figure.
    const QString share = atChanged.section(u", "_s, 1, 1).section(u' ', 0, 0); // "8.35 %", with its no-break space
    QVERIFY2(atChanged.endsWith(share + u'.'), qPrintable(atChanged));
    slider->setFocus();
    QTest::keyClick(slider, higher ? Qt::Key_PageDown : Qt::Key_PageUp);
    QVERIFY(Text(window, "sliderText") != atChanged);
}

// The third problem of a set, the mammography example: a second positive
// mammogram.
void PracticeMoreTest::aSecondPositiveResultIsPredictedThenShown()
{
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 1234);
    settings.setValue(u"Practice/index"_s, 2);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(window->problem().example, calc::practice::Example::Mammography);
    QCOMPARE(window->problem().prediction, calc::practice::Prediction::SecondPositive);
    QVERIFY(SolvePractice(window));
    QVERIFY(Text(window, "predictQuestion").startsWith(u"Now those who tested positive take a second test"_s));
    QVERIFY(Text(window, "predictQuestion").contains(u"more or fewer than 7.76 %"_s));

    auto *fewer = window->findChild<QRadioButton *>(u"fewerBtn"_s);
    fewer->setFocus();
    QTest::keyClick(fewer, Qt::Key_Space);
    auto *guess = window->findChild<QLineEdit *>(u"guessFld"_s);
    guess->setFocus();
    QTest::keyClicks(guess, u"40"_s);
    auto *check = window->findChild<QPushButton *>(u"checkPredictionBtn"_s);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(Text(window, "predictionText"),
             u"Of those who test positive twice, 41.2 % have the disorder, against 7.76 % after one positive "
             u"result, if the two results are independent of each other in people with the disorder and in those "
             u"without. More, not as you said: a second positive result is more evidence of the disorder, as the "
             u"first was. Your guess of 40 % was close."_s);
    // Seen in natural frequencies, without the prevalence slider.
    QVERIFY(!window->findChild<QWidget *>(u"prevalenceSlider"_s)->isVisible());
    const QString twice = Text(window, "sliderText");
    QVERIFY2(!twice.isEmpty() && twice.contains(u"41.2"_s), qPrintable(twice));
}

// Mammography at ten times its prevalence: 48.1 % instead of 7.76 %.
void PracticeMoreTest::predictionIsWorded_data()
{
    QTest::addColumn<int>("said");
    QTest::addColumn<double>("guess"); // negative for none
    QTest::addColumn<QString>("verdict");
    const QString fact = u"In a group where 10 % have the disorder, 48.1 % of those who test positive have "
                         u"it, against 7.76 % where 1 % have it. "_s;
    QTest::newRow("more, close") << int(calc::practice::Direction::Higher) << 40.0
                                 << fact + u"More, as you said. Your guess of 40 % was close."_s;
    QTest::newRow("fewer, far") << int(calc::practice::Direction::Lower) << 12.5
                                << fact + u"More, not as you said: where more people have the disorder, a larger "
                                          u"share of the positive results are theirs. Your guess of 12.5 % was "
                                          u"some way off."_s;
    QTest::newRow("the same, no guess") << int(calc::practice::Direction::Same) << -1.0
                                        << fact + u"More, not as you said: where more people have the disorder, a "
                                                  u"larger share of the positive results are theirs."_s;
}

void PracticeMoreTest::predictionIsWorded()
{
    QFETCH(int, said);
    QFETCH(double, guess);
    QFETCH(QString, verdict);
    const calc::practice::Problem problem = calc::practice::FromExample(
        calc::practice::Example::Mammography, calc::practice::Asked::Positive, calc::practice::Given::Probabilities);
    QCOMPARE(PracticeWording::predictionResult(problem, calc::practice::Direction(said),
                                               guess < 0 ? std::nullopt : std::optional(guess)),
             verdict);
}

// A teacher puts the set into the case and saves it; a student who opens
// the file works those problems, in their order; a new case brings the
// generated ones back.
void PracticeMoreTest::aSetIsHandedOutInAScenarioFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"set.quorvane"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(scenario::Write({}, u"3.0"_s)) > 0);
    }
    QVERIFY(Document()->openFile(path));
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    const std::vector<calc::practice::Problem> set =
        calc::practice::ProblemSet(PracticeSettings().value(u"Practice/seed"_s).toUInt(), 6);
    auto *handOut = window->findChild<QPushButton *>(u"handOutBtn"_s);
    handOut->setFocus();
    QTest::keyClick(handOut, Qt::Key_Space);
    QCOMPARE(TheCase()->practice().size(), 6);
    QVERIFY(Text(window, "handOutText").contains(u"File > Save As"_s));
    QVERIFY(Document()->isModified());
    QVERIFY(Document()->save());

    const scenario::Reading saved = scenario::ReadFile(path);
    QVERIFY2(saved.scenario, qPrintable(saved.error));
    QCOMPARE(saved.scenario->practice, TheCase()->practice());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The set's level problem makes it a file of version 6.
    QVERIFY(file.readAll().contains(R"("version": 6,)"));

    // A new case: the generated problems again.
    Document()->newScenario();
    QVERIFY(TheCase()->practice().isEmpty());
    QVERIFY(window->findChild<QPushButton *>(u"handOutBtn"_s)->isVisibleTo(window));
    // Another set generated, then the file opened: its problems, in order.
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 999);
    QVERIFY(Document()->openFile(path));
    for (std::size_t i = 0; i < set.size(); ++i) {
        QCOMPARE(Text(window, "problemHeading"), u"Problem %1 of 6"_s.arg(i + 1));
        calc::practice::Problem expected = set[i];
        expected.prediction = calc::practice::Prediction::None; // a handed-out problem asks for none
        QCOMPARE(window->problem(), expected);
        QVERIFY(SolvePractice(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next Problem
    }
    QCOMPARE(Text(window, "problemHeading"), u"Problem 1 of 6"_s);
    QVERIFY(Text(window, "handOutText").contains(u"come from the file"_s));
    QVERIFY(Text(window, "progressText").startsWith(u"6 problems done"_s));
}

// The fifth problem of seed 2's set: 0.5 %, 73 % and 8 %, then 60 % and
// 10 %. In 10,000, 50 with the disorder and 36.5 of them positive: no tree;
// in 100,000, 500 with it, 365 positive, 219 twice; 99,500 without, 7,960
// positive, 796 twice; 219 of 1,015, 21.58 %.
void PracticeMoreTest::twoTestsInARowAreSolvedBoxByBox()
{
    using calc::practice::Box;
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 2);
    settings.setValue(u"Practice/index"_s, 4);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 5 of 6"_s);
    QCOMPARE(Text(window, "problemText"),
             u"In a screening programme, 0.5\u00a0% of the people have a disorder. If a person has it, the first test "
             u"is positive with probability 73\u00a0%; if not, with probability 8\u00a0%. Everyone who tests positive "
             u"takes a second test, which, whatever the first showed, is positive with probability 60\u00a0% for a "
             u"person with the disorder and 10\u00a0% for one without. A person tests positive on both. What is the "
             u"probability that they have the disorder?"_s);
    QCOMPARE(Text(window, "answerQuestion"),
             u"Of those who test positive on both tests, how many have the disorder?"_s);
    QCOMPARE(Text(window, "secondTruePositiveLabel"), u"With the disorder, positive on the second test too"_s);
    QCOMPARE(window->field(Box::SecondFalsePositive)->accessibleName(),
             u"Without the disorder, positive on the second test too"_s);

    window->findChild<QWidget *>(u"instructionText"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const std::pair<Box, QString> boxes[] = {
        {Box::Population, u"100,000"_s}, {Box::WithDisorder, u"500"_s},       {Box::WithoutDisorder, u"99500"_s},
        {Box::TruePositive, u"365"_s},   {Box::FalseNegative, u"135"_s},      {Box::FalsePositive, u"7,960"_s},
        {Box::TrueNegative, u"91540"_s}, {Box::SecondTruePositive, u"219"_s}, {Box::SecondFalsePositive, u"796"_s},
        {Box::AnswerOf, u"219"_s},       {Box::AnswerOutOf, u"1015"_s},       {Box::AnswerPercent, u"21.6"_s}};
    for (const auto &[box, typed] : boxes) {
        QLineEdit *field = window->field(box);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(field->isVisible());
        if (box == Box::SecondFalsePositive) {
            // Those of the first test taken again: the step, then worked out.
            TypeAndLeave(u"7960"_s, Qt::Key_Return);
            QCOMPARE(Text(window, "feedbackText"),
                     u"Without the disorder, positive on the second test too: Take 10\u00a0% of the 7,960 without the "
                     u"disorder who tested positive the first time."_s);
            QCOMPARE(QApplication::focusWidget(), field);
            TypeAndLeave(u"80"_s, Qt::Key_Return);
            QCOMPARE(field->accessibleDescription(), u"10\u00a0% of 7,960 is 7,960 × 10 ÷ 100 = 796."_s);
            QCOMPARE(Text(window, "secondFalsePositiveLabel"),
                     u"Without the disorder, positive on the second test too \u2717"_s);
        }
        TypeAndLeave(typed);
        QVERIFY2(field->isReadOnly(), qPrintable(typed));
    }
    QCOMPARE(Text(window, "feedbackText"),
             u"Solved: of the 1,015 people who test positive twice, 219 have the disorder, 21.6\u00a0%."_s);
    QVERIFY(Text(window, "progressText").startsWith(u"1 problem done, 0 of them right at the first try"_s));

    // Then a result at several levels, of one test: no second level, and Tab
    // goes from the last box of the tree to the answer.
    auto *next = window->findChild<QPushButton *>(u"nextBtn"_s);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(window->problem().tests, 1);
    QCOMPARE(window->problem().levels, calc::practice::kLevels);
    for (const char *name :
         {"secondTruePositiveLabel", "secondFalsePositiveLabel", "secondTruePositiveFld", "secondFalsePositiveFld"})
        QVERIFY2(!window->findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), name);
    window->field(Box::TrueNegative)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->field(Box::AnswerOf));
}

// The second level lies under the positives it splits: each second-level
// box below its own positive box, in the same column, above the negatives.
void PracticeMoreTest::theSecondLevelLiesUnderItsPositives()
{
    using calc::practice::Box;
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 2);
    settings.setValue(u"Practice/index"_s, 4);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(window->problem().tests, 2);
    const auto geometry = [&](Box box) {
        QLineEdit *field = window->field(box);
        return QRect(field->mapTo(window, QPoint()), field->size());
    };
    for (const auto &[positive, second, negative] :
         {std::tuple{Box::TruePositive, Box::SecondTruePositive, Box::FalseNegative},
          std::tuple{Box::FalsePositive, Box::SecondFalsePositive, Box::TrueNegative}}) {
        const QRect above = geometry(positive), below = geometry(second), then = geometry(negative);
        QVERIFY(below.top() > above.bottom());
        QVERIFY(below.left() < above.right() && above.left() < below.right());
        QVERIFY(then.top() > below.bottom());
    }
}

// The next seed's set gives them in natural frequencies: 20 %, 90 % and
// 17 %, then 69 % and 8 % in 100,000.
void PracticeMoreTest::twoTestsInARowInNaturalFrequencies()
{
    using calc::practice::Box;
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, 3);
    settings.setValue(u"Practice/index"_s, 4);
    PracticeWindow *window = OpenPractice();
    QVERIFY(window);
    QCOMPARE(Text(window, "problemText"),
             u"In a screening programme, 20,000 of 100,000 people have a disorder. Of these 20,000, 18,000 test "
             u"positive on a first test. Of the 80,000 without the disorder, 13,600 also test positive. Everyone who "
             u"tests positive takes a second test, independent of the first in people with the disorder and in those "
             u"without. Of the 18,000 with the disorder who tested positive the first time, 12,420 test positive "
             u"again; of the 13,600 without it, 1,088. A person tests positive on both. What is the probability that "
             u"they have the disorder?"_s);
    window->field(Box::SecondTruePositive)->setFocus();
    TypeAndLeave(u"18000"_s, Qt::Key_Return);
    QCOMPARE(window->field(Box::SecondTruePositive)->accessibleDescription(),
             u"The problem says how many of the 18,000 with the disorder who tested positive the first time test "
             u"positive again."_s);
    TypeAndLeave(u"12000"_s, Qt::Key_Return);
    QCOMPARE(window->field(Box::SecondTruePositive)->accessibleDescription(),
             u"69\u00a0% of 18,000 is 18,000 × 69 ÷ 100 = 12,420."_s);
    TypeAndLeave(u"12,420"_s, Qt::Key_Return);
    QVERIFY(window->field(Box::SecondTruePositive)->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), window->field(Box::SecondFalsePositive));
}

QUORVANE_TEST_MAIN(PracticeMoreTest)
#include "practicemore_tests.moc"
