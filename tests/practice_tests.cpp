// Window > Practice driven with real keys: a problem solved box by box, a
// wrong box's hint and then the worked step, what no box takes, the progress
// kept across runs and reset, the end of a set, names for a screen reader,
// and (in German, French and Spanish too) that everything fits its width.

#include "caserecord.h"
#include "controlwindow.h"
#include "guitest.h"
#include "menubar.h"
#include "practice.h"
#include "practicewindow.h"
#include "practicewording.h"
#include "prevalenceslider.h"
#include "scenariodocument.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>

using namespace Qt::StringLiterals;
using calc::practice::Box;

namespace {

QSettings Settings() { return QSettings(u"Quorvane"_s, u"Quorvane"_s); }

// The third problem of every set is the mammography example, asked for the
// positive predictive value in probabilities.
void StartAtTheMammographyProblem()
{
    QSettings settings = Settings();
    settings.setValue(u"Practice/seed"_s, 1234);
    settings.setValue(u"Practice/index"_s, 2);
    settings.setValue(u"Practice/setDone"_s, 2);
    settings.setValue(u"Practice/setFirstTry"_s, 1);
}

// Its boxes as a person types them, in the order Tab visits them.
const std::pair<Box, QString> kMammography[] = {{Box::Population, u"100,000"_s},     {Box::WithDisorder, u"1000"_s},
                                                {Box::WithoutDisorder, u"99 000"_s}, {Box::TruePositive, u"800"_s},
                                                {Box::FalseNegative, u"200"_s},      {Box::FalsePositive, u"9504"_s},
                                                {Box::TrueNegative, u"89496"_s},     {Box::AnswerOf, u"800"_s},
                                                {Box::AnswerOutOf, u"10304"_s},      {Box::AnswerPercent, u"7.8"_s}};

QString Text(const PracticeWindow *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Types into the box that has the focus, a key for each character (also
// those no key of QTest's names), and leaves it with key.
void TypeAndLeave(const QString &keys, Qt::Key key = Qt::Key_Tab)
{
    QWidget *box = QApplication::focusWidget();
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(box, key);
}

} // namespace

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
    void predictionIsAskedThenShown();
    void predictionIsWorded_data();
    void predictionIsWorded();
    void aSetIsHandedOutInAScenarioFile();
    void everyControlHasAnAccessibleName();
    void germanTextsArePresent();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();

private:
    PracticeWindow *open();
    // Tabs from the problem to the first box and fills in every box.
    void solve(PracticeWindow *window, bool oneWrong = false);
};

PracticeWindow *PracticeTest::open()
{
    if (!ChooseMenuItem(u"PracticeMenuItem"_s))
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *practice = qobject_cast<PracticeWindow *>(window); practice && practice->isVisible())
            return Activate(practice) ? practice : nullptr;
    }
    return nullptr;
}

void PracticeTest::solve(PracticeWindow *window, bool oneWrong)
{
    window->findChild<QWidget *>(u"instructionText"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const calc::practice::Tree tree = calc::practice::TreeOf(window->problem());
    for (const Box box : calc::practice::kBoxes) {
        QCOMPARE(QApplication::focusWidget(), window->field(box));
        if (oneWrong && box == Box::WithDisorder)
            TypeAndLeave(u"1"_s, Qt::Key_Return); // kept, its text selected to type over
        TypeAndLeave(box == Box::AnswerPercent ? QString::number(tree.answerPercent, 'f', 2)
                                               : QString::number(tree.count(box)));
    }
}

void PracticeTest::openedFromTheWindowMenuWithItsShortcut()
{
    QCOMPARE(PracticeMenuItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(PracticeMenuItem()->text(), u"Practice"_s);
    PracticeWindow *window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Practice"_s);
    // One window, the same one the second time.
    QVERIFY(ChooseMenuItem(u"ControlMenuItem"_s));
    QTRY_COMPARE(QApplication::activeWindow(), m_calculator);
    QCOMPARE(open(), window);
}

void PracticeTest::problemIsSolvedBoxByBox()
{
    StartAtTheMammographyProblem();
    PracticeWindow *window = open();
    QVERIFY(window);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 3 of 5"_s);
    QCOMPARE(Text(window, "problemText"),
             u"In a screening programme, 1\u00a0% of the women have breast cancer. If a woman has it, the mammogram is "
             u"positive with probability 80\u00a0%; if not, with probability 9.6\u00a0%. A woman’s mammogram is "
             u"positive. What is the probability that she has breast cancer?"_s);
    QVERIFY(Text(window, "sourceText").contains(u"Gigerenzer & Hoffrage"_s));
    QVERIFY(Text(window, "instructionText").contains(u"100,000 people"_s));

    window->findChild<QWidget *>(u"problemText"_s)->setFocus();
    for (int tab = 0; tab < 3; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const auto &[box, typed] : kMammography) {
        QLineEdit *field = window->field(box);
        QCOMPARE(QApplication::focusWidget(), field);
        TypeAndLeave(typed);
        QVERIFY2(field->isReadOnly(), qPrintable(typed));
        QVERIFY(field->font().bold());
        QCOMPARE(field->accessibleDescription(), u"Right."_s);
    }
    QCOMPARE(Text(window, "withLabel"), u"With the disorder \u2713"_s);
    QCOMPARE(Text(window, "feedbackText"),
             u"Solved: of the 10,304 people who test positive, 800 have the disorder, 7.76\u00a0%."_s);
    QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton *>(u"nextBtn"_s));
    QVERIFY2(Text(window, "progressText").startsWith(u"1 problem done, 1 of them right at the first try, in 0 min"_s),
             qPrintable(Text(window, "progressText")));

    // Space on Next Problem: the fourth, blank.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 4 of 5"_s);
    QVERIFY(window->field(Box::Population)->text().isEmpty());
    QVERIFY(!window->field(Box::Population)->isReadOnly());
    QCOMPARE(window->problem().asked, calc::practice::Asked::Negative);
    QCOMPARE(Text(window, "answerQuestion"), u"Of those who test negative, how many do not have the disorder?"_s);
}

void PracticeTest::wrongBoxNamesTheStepThenShowsIt()
{
    StartAtTheMammographyProblem();
    PracticeWindow *window = open();
    QVERIFY(window);
    QLineEdit *with = window->field(Box::WithDisorder);
    with->setFocus();

    TypeAndLeave(u"100"_s, Qt::Key_Return);
    const QString hint = Text(window, "feedbackText");
    QCOMPARE(hint, u"With the disorder: Take 1\u00a0% of the 100,000 people: those who have the disorder."_s);
    QVERIFY(!hint.contains(u"1,000"_s)); // the step, not the count
    QCOMPARE(with->accessibleDescription(), hint.mid(hint.indexOf(u": "_s) + 2));
    QCOMPARE(QApplication::focusWidget(), with); // Return keeps a wrong box
    QVERIFY(!with->isReadOnly());
    QCOMPARE(Text(window, "withLabel"), u"With the disorder \u2717"_s);

    TypeAndLeave(u"10000"_s, Qt::Key_Return); // typed over the selected text
    QCOMPARE(Text(window, "feedbackText"), u"With the disorder: 1\u00a0% of 100,000 is 100,000 × 1 ÷ 100 = 1,000."_s);

    TypeAndLeave(u"1000"_s, Qt::Key_Return);
    QVERIFY(with->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), window->field(Box::WithoutDisorder)); // a right box passes it on

    // Going to the calculator half-way through a box is no try.
    QLineEdit *without = window->field(Box::WithoutDisorder);
    QTest::keyClicks(without, u"99"_s);
    QVERIFY(Activate(m_calculator));
    QVERIFY(without->accessibleDescription().isEmpty());
    QVERIFY(Activate(window));
    QCOMPARE(QApplication::focusWidget(), without);
    without->clear();

    // Leaving a wrong box with Tab checks it too, and moves on.
    TypeAndLeave(u"98000"_s);
    QCOMPARE(Text(window, "feedbackText"),
             u"Without the disorder: Everyone else: the 100,000 people less those with the disorder."_s);
    QCOMPARE(QApplication::focusWidget(), window->field(Box::TruePositive));

    // A problem with a wrong try is solved, but not at the first try.
    QVERIFY(ChooseMenuItem(u"FileClose"_s));
    QVERIFY(Activate(m_calculator));
    QSettings settings = Settings();
    settings.setValue(u"Practice/index"_s, 0);
    window = open();
    QVERIFY(window);
    solve(window, true);
    QVERIFY(Text(window, "progressText").startsWith(u"1 problem done, 0 of them right at the first try"_s));
}

void PracticeTest::whatNoBoxTakesIsSaidAndNotCounted_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    const QString count = u"Type a whole number of people, such as 1,000."_s;
    const QString percent = u"Type a percentage from 0 to 100, such as 4.8."_s;
    QTest::newRow("letters") << int(Box::Population) << u"abc"_s << count;
    QTest::newRow("exponent") << int(Box::WithDisorder) << u"1e400"_s << count;
    QTest::newRow("negative") << int(Box::TruePositive) << u"-3"_s << count;
    QTest::newRow("a fraction of a person") << int(Box::FalseNegative) << u"2.5"_s << count;
    QTest::newRow("huge") << int(Box::AnswerOutOf) << u"99999999999999999999"_s << count;
    QTest::newRow("nan") << int(Box::AnswerPercent) << u"nan"_s << percent;
    QTest::newRow("inf") << int(Box::AnswerPercent) << u"inf"_s << percent;
    QTest::newRow("over 100") << int(Box::AnswerPercent) << u"250"_s << percent;
    QTest::newRow("two points") << int(Box::AnswerPercent) << u"7.7.6"_s << percent;
    QTest::newRow("not Latin") << int(Box::AnswerPercent) << u"٧٫٨"_s << percent;
}

void PracticeTest::whatNoBoxTakesIsSaidAndNotCounted()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    StartAtTheMammographyProblem();
    PracticeWindow *window = open();
    QVERIFY(window);
    QLineEdit *field = window->field(Box(box));
    field->setFocus();
    TypeAndLeave(typed, Qt::Key_Return);
    QCOMPARE(field->accessibleDescription(), said);
    QVERIFY(!field->isReadOnly());
    // Not a wrong try: the first wrong number still gets the hint, not the worked step.
    field->selectAll();
    TypeAndLeave(u"3"_s, Qt::Key_Return);
    QVERIFY(!field->accessibleDescription().contains(u'='));
    // An empty box left is not checked.
    field->clear();
    field->setAccessibleDescription({});
    TypeAndLeave({});
    QVERIFY(field->accessibleDescription().isEmpty());
    for (const QLabel *label : window->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(label->text()));
}

void PracticeTest::progressIsKeptAcrossRuns()
{
    PracticeWindow *window = open();
    QVERIFY(window);
    const calc::practice::Problem first = window->problem();
    solve(window);
    const QString progress = Text(window, "progressText");
    QVERIFY(progress.startsWith(u"1 problem done, 1 of them right"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next Problem
    const calc::practice::Problem second = window->problem();
    QVERIFY(!(second == first));

    DeleteAllWindows();
    QCOMPARE(Settings().value(u"Practice/done"_s).toInt(), 1);
    QCOMPARE(Settings().value(u"Practice/firstTry"_s).toInt(), 1);
    m_calculator = OpenCalculator();
    window = open();
    QVERIFY(window);
    QCOMPARE(Text(window, "progressText"), progress);
    QCOMPARE(window->problem(), second);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 2 of 5"_s);
}

void PracticeTest::resetForgetsTheProgress()
{
    PracticeWindow *window = open();
    QVERIFY(window);
    solve(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next Problem
    const QString progress = Text(window, "progressText");
    auto *reset = window->findChild<QPushButton *>(u"resetBtn"_s);
    // Asked first, and Escape keeps everything.
    QString asked;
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
    QCOMPARE(Settings().value(u"Practice/done"_s).toInt(), 1);

    WhenModal([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        box->button(QMessageBox::Reset)->click();
        return true;
    });
    QTest::keyClick(reset, Qt::Key_Space);
    QVERIFY(Text(window, "progressText").startsWith(u"0 problems done, 0 of them right at the first try"_s));
    QCOMPARE(Text(window, "problemHeading"), u"Problem 1 of 5"_s);
    QCOMPARE(Settings().value(u"Practice/done"_s).toInt(), 0);
    QCOMPARE(Settings().value(u"Practice/index"_s).toInt(), 0);
    // The window's place is not progress: it stays.
    DeleteAllWindows();
    QVERIFY(Settings().contains(u"Practice/geometry"_s));
}

void PracticeTest::setEndsWithASummary()
{
    QSettings settings = Settings();
    settings.setValue(u"Practice/seed"_s, 77);
    settings.setValue(u"Practice/index"_s, 4);
    settings.setValue(u"Practice/done"_s, 9);
    settings.setValue(u"Practice/firstTry"_s, 6);
    settings.setValue(u"Practice/setDone"_s, 4);
    settings.setValue(u"Practice/setFirstTry"_s, 3);
    PracticeWindow *window = open();
    QVERIFY(window);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 5 of 5"_s);
    solve(window);
    const QString feedback = Text(window, "feedbackText");
    QVERIFY2(feedback.contains(u"Set finished: 4 of 5 problems right at the first try, in 0 min"_s),
             qPrintable(feedback));
    QVERIFY(Text(window, "progressText").startsWith(u"10 problems done, 7 of them right at the first try"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Text(window, "problemHeading"), u"Problem 1 of 5"_s);
    QCOMPARE(Settings().value(u"Practice/seed"_s).toUInt(), 78U);
    QCOMPARE(Settings().value(u"Practice/setDone"_s).toInt(), 0);
}

void PracticeTest::predictionIsAskedThenShown()
{
    QSettings settings = Settings();
    settings.setValue(u"Practice/seed"_s, 5);
    settings.setValue(u"Practice/index"_s, 1);
    PracticeWindow *window = open();
    QVERIFY(window);
    QVERIFY(window->problem().predict);
    auto *section = window->findChild<QWidget *>(u"predictSection"_s);
    QVERIFY(!section->isVisible()); // nothing to predict before the problem is solved
    solve(window);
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

// Mammography at ten times its prevalence: 48.1 % instead of 7.76 %.
void PracticeTest::predictionIsWorded_data()
{
    QTest::addColumn<int>("said");
    QTest::addColumn<double>("guess"); // negative for none
    QTest::addColumn<QString>("verdict");
    const QString fact = u"In a group where 10 % have the disorder, 48.1 % of those who test positive have "
                         u"it, against 7.76 % where 1 % have it. "_s;
    QTest::newRow("more, close") << int(calc::practice::Direction::Higher) << 40.0
                                 << fact + u"More, as you said. Your guess of 40 % was close."_s;
    QTest::newRow("fewer, far") << int(calc::practice::Direction::Lower) << 12.5
                                << fact + u"More, not as you said: where more people have the disorder, more of the "
                                          u"positive results are theirs. Your guess of 12.5 % was some way off."_s;
    QTest::newRow("the same, no guess") << int(calc::practice::Direction::Same) << -1.0
                                        << fact + u"More, not as you said: where more people have the disorder, more "
                                                  u"of the positive results are theirs."_s;
}

void PracticeTest::predictionIsWorded()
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
void PracticeTest::aSetIsHandedOutInAScenarioFile()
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
    PracticeWindow *window = open();
    QVERIFY(window);
    const std::vector<calc::practice::Problem> set =
        calc::practice::ProblemSet(Settings().value(u"Practice/seed"_s).toUInt(), 5);
    auto *handOut = window->findChild<QPushButton *>(u"handOutBtn"_s);
    handOut->setFocus();
    QTest::keyClick(handOut, Qt::Key_Space);
    QCOMPARE(TheCase()->practice().size(), 5);
    QVERIFY(Text(window, "handOutText").contains(u"File > Save As"_s));
    QVERIFY(Document()->isModified());
    QVERIFY(Document()->save());

    const scenario::Reading saved = scenario::ReadFile(path);
    QVERIFY2(saved.scenario, qPrintable(saved.error));
    QCOMPARE(saved.scenario->practice, TheCase()->practice());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(R"("version": 4,)"));

    // A new case: the generated problems again.
    Document()->newScenario();
    QVERIFY(TheCase()->practice().isEmpty());
    QVERIFY(window->findChild<QPushButton *>(u"handOutBtn"_s)->isVisibleTo(window));
    // Another set generated, then the file opened: its problems, in order.
    QSettings settings = Settings();
    settings.setValue(u"Practice/seed"_s, 999);
    QVERIFY(Document()->openFile(path));
    for (std::size_t i = 0; i < set.size(); ++i) {
        QCOMPARE(Text(window, "problemHeading"), u"Problem %1 of 5"_s.arg(i + 1));
        calc::practice::Problem expected = set[i];
        expected.predict = false; // a handed-out problem asks for none
        QCOMPARE(window->problem(), expected);
        solve(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next Problem
    }
    QCOMPARE(Text(window, "problemHeading"), u"Problem 1 of 5"_s);
    QVERIFY(Text(window, "handOutText").contains(u"come from the file"_s));
    QVERIFY(Text(window, "progressText").startsWith(u"5 problems done"_s));
}

void PracticeTest::everyControlHasAnAccessibleName()
{
    PracticeWindow *window = open();
    QVERIFY(window);
    int named = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window) ||
            widget->objectName().startsWith(u"qt_"_s))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty() || !accessible->text(QAccessible::Value).isEmpty(),
                 qPrintable(widget->objectName()));
        ++named;
    }
    QVERIFY(named >= 15);
    // A box's name is its label's, without the mark.
    for (const Box box : calc::practice::kBoxes) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window->field(box));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(window->field(Box::TruePositive))->text(QAccessible::Name),
             u"With the disorder, testing positive"_s);
    // The problem is read as its sentence.
    const QWidget *problem = window->findChild<QWidget *>(u"problemText"_s);
    QVERIFY(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(problem))
                ->text(QAccessible::Name)
                .contains(u"What is the probability"_s));
}

void PracticeTest::germanTextsArePresent()
{
    QTranslator german;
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
    // The least width, beside the calculator on a 1024-pixel screen at
    // 1.25 and 1, in logical pixels.
    QTest::newRow("least width") << 0;
    QTest::newRow("330 px") << 330;
    QTest::newRow("416 px") << 416;
}

void PracticeTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    PracticeWindow *window = open();
    QVERIFY(window);
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    QVERIFY2(least <= 330, qPrintable(u"least width %1"_s.arg(least)));
    // Every box holds its wrong mark and the longest feedback there is.
    for (const Box box : calc::practice::kBoxes) {
        window->field(box)->setFocus();
        TypeAndLeave(u"1"_s, Qt::Key_Return);
        TypeAndLeave(u"1"_s, Qt::Key_Return);
    }
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();
    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(PracticeTest)
#include "practice_tests.moc"
