// Window > Practice, the last step of each set: a test that gives a result at
// several levels, asked about one of them. Stated in both forms, then solved
// box by box with the keys, a wrong try showing its step and a second one
// the step worked out.

#include "practice.h"
#include "practicefixture.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using calc::practice::Box;

class PracticeLevelsTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void levelProblemIsStated_data();
    void levelProblemIsStated();
    void levelProblemIsSolvedBoxByBox();
};

namespace {

// The sixth problem of a seed's set.
PracticeWindow *OpenLevelProblem(int seed)
{
    QSettings settings = PracticeSettings();
    settings.setValue(u"Practice/seed"_s, seed);
    settings.setValue(u"Practice/index"_s, 5);
    return OpenPractice();
}

} // namespace

// Seed 2 gives it in probabilities: 7 %, and the result "unclear" for 24 %
// of those with the disorder and 17 % of those without; seed 3 in natural
// frequencies: 300 of 100,000, 66 of them "unclear", and 14,955 of the
// 99,700 without.
void PracticeLevelsTest::levelProblemIsStated_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("hint");
    QTest::newRow("probabilities")
        << 2
        << u"In a screening programme, 7\u00a0% of the people have a disorder. The test gives one of three results: "
           u"clearly positive, unclear or negative. If a person has the disorder, the result is “unclear” with "
           u"probability 24\u00a0%; if not, with probability 17\u00a0%. A person’s result is “unclear”. What is the "
           u"probability that they have the disorder?"_s
        << u"Take 17\u00a0% of the 9,300 without the disorder: those of them with this result."_s;
    QTest::newRow("frequencies")
        << 3
        << u"In a screening programme, 300 of 100,000 people have a disorder. The test gives one of three results: "
           u"clearly positive, unclear or negative. Of these 300, 66 get the result “unclear”. Of the 99,700 without "
           u"the disorder, 14,955 get that result too. A person’s result is “unclear”. What is the probability that "
           u"they have the disorder?"_s
        << u"The problem says how many of the 99,700 without the disorder have this result."_s;
}

void PracticeLevelsTest::levelProblemIsStated()
{
    QFETCH(int, seed);
    QFETCH(QString, problem);
    QFETCH(QString, hint);
    PracticeWindow *window = OpenLevelProblem(seed);
    QVERIFY(window);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 6 of 6"_s);
    QCOMPARE(Text(window, "problemText"), problem);
    QCOMPARE(Text(window, "answerQuestion"), u"Of those whose result is “unclear”, how many have the disorder?"_s);
    QCOMPARE(window->field(Box::FalsePositive)->accessibleName(), u"Without the disorder, with this result"_s);
    window->field(Box::FalsePositive)->setFocus();
    TypeAndLeave(u"9300"_s, Qt::Key_Return);
    QCOMPARE(window->field(Box::FalsePositive)->accessibleDescription(), hint);
}

// 700 with the disorder, 168 of them "unclear"; 9,300 without, 1,581:
// 168 of 1,749, 9.61 %.
void PracticeLevelsTest::levelProblemIsSolvedBoxByBox()
{
    PracticeWindow *window = OpenLevelProblem(2);
    QVERIFY(window);
    window->findChild<QWidget *>(u"instructionText"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const struct {
        Box box;
        const char *label;
        QString typed;
        QString wrong, hint, howTo; // a first and a second wrong try, when wrong is not empty
    } boxes[] = {
        {Box::Population, "populationLabel", u"10,000"_s, {}, {}, {}},
        {Box::WithDisorder, "withLabel", u"700"_s, {}, {}, {}},
        {Box::WithoutDisorder, "withoutLabel", u"9300"_s, {}, {}, {}},
        {Box::TruePositive, "truePositiveLabel", u"168"_s, u"24"_s,
         u"With the disorder, with this result: Take 24\u00a0% of the 700 with the disorder: those of them with this "
         u"result."_s,
         u"24\u00a0% of 700 is 700 × 24 ÷ 100 = 168."_s},
        {Box::FalseNegative, "falseNegativeLabel", u"532"_s, {}, {}, {}},
        {Box::FalsePositive, "falsePositiveLabel", u"1,581"_s, {}, {}, {}},
        {Box::TrueNegative, "trueNegativeLabel", u"7719"_s, {}, {}, {}},
        {Box::AnswerOf, "answerOfLabel", u"168"_s, {}, {}, {}},
        {Box::AnswerOutOf, "answerOutOfLabel", u"1749"_s, u"10000"_s,
         u"All with this result: Everyone with this result: those with the disorder and those without it together."_s,
         u"168 with the disorder + 1,581 without = 1,749 with this result."_s},
        {Box::AnswerPercent, "answerPercentLabel", u"9.6"_s, {}, {}, {}},
    };
    for (const auto &step : boxes) {
        QLineEdit *field = window->field(step.box);
        QCOMPARE(QApplication::focusWidget(), field);
        if (!step.wrong.isEmpty()) {
            TypeAndLeave(step.wrong, Qt::Key_Return);
            QCOMPARE(Text(window, "feedbackText"), step.hint);
            QVERIFY(Text(window, step.label).endsWith(u" \u2717"_s));
            QCOMPARE(QApplication::focusWidget(), field);
            TypeAndLeave(step.wrong, Qt::Key_Return);
            QCOMPARE(field->accessibleDescription(), step.howTo);
        }
        TypeAndLeave(step.typed);
        QVERIFY2(field->isReadOnly(), qPrintable(step.typed));
        QVERIFY(Text(window, step.label).endsWith(u" \u2713"_s));
    }
    QVERIFY2(Text(window, "feedbackText")
                 .startsWith(u"Solved: of the 1,749 people whose result is “unclear”, 168 have the disorder, "
                             u"9.61\u00a0%. Set finished:"_s),
             qPrintable(Text(window, "feedbackText")));
}

QUORVANE_TEST_MAIN(PracticeLevelsTest)
#include "practicelevels_tests.moc"
