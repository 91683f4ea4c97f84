// The sentences of the Details window, worded from calc's figures in English
// (the program's English plural forms loaded, as at start-up); and every
// composed sentence in every language, the levels window's too, compared
// with a golden file.

#include "figuretext.h"
#include "guitest.h"
#include "levelsreport.h"
#include "measures.h"
#include "prevalencetext.h"
#include "resourcefolder.h"
#include "secondtest.h"
#include "wording.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// Makes EntryTexts known to Qt's meta-type system, through which QTest stores the values of a data
// column.
Q_DECLARE_METATYPE(calc::EntryTexts)

namespace {

// Shared by the case typed as percentages and the one typed as counts, which must give the same
// sentence. The percentage is 15 / 314 = 4.78 %, with a no-break space before the sign.
const QString kColorectalSentence =
    u"Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people without the "
    "disorder, 299 also test positive. So of the 314 people who test positive, 15 have the disorder: 4.78\u00a0%."_s;

// When the texts give no measures this returns default ones, so a mistyped case shows up as a
// wrong sentence and not as access to an empty optional.
calc::Measures Measures(const calc::EntryTexts &texts)
{
    const std::optional<calc::Measures> measures = calc::ComputeMeasures(texts);
    return measures.value_or(calc::Measures{});
}

} // namespace

// Each test runs texts through calc and compares the sentence worded from the figures. Qt Test
// calls every private slot as a test, except that a slot named like another with "_data" added
// fills the table whose rows the other one runs through, so the names of such a pair must change
// together. Column names given to addColumn must match the names in QFETCH. Some tests replace the
// program-wide default locale or translator and put it back before the next test relies on it.
class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void frequencySentence_data();
    void frequencySentence();
    void plainWords_data();
    void plainWords();
    void plainWordsOfTheTable();
    void whatIfSentence_data();
    void whatIfSentence();
    void methodsSayWhatIsUsed();
    void sentencesInEveryLanguageAsTheGoldenFile();
    void numbersGroupedAsTheLanguageWrites_data();
    void numbersGroupedAsTheLanguageWrites();
    void confidenceLevelStaysOnOneLine_data();
    void confidenceLevelStaysOnOneLine();
};

// The rows vary in how counts are worded: singular and plural verbs, grouped thousands, and
// figures that are not whole.
void WordingTest::frequencySentence_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<QString>("sentence");

    // From percentages in 10,000 people: 0.3 % are 30, half of them 15, and 3 % of the other 9,970
    // are 299.1, shown as 299.
    QTest::newRow("colorectal percentages")
        << calc::EntryTexts{.pre = "0.3", .dt = "50", .t = "3"} << kColorectalSentence;
    QTest::newRow("colorectal table") << calc::EntryTexts{"15", "299", "15", "9671"} << kColorectalSentence;
    QTest::newRow("ones") << calc::EntryTexts{"1", "1", "1", "1"}
                          << u"Of 4 people, 2 have the disorder, and 1 of them tests positive. Of the 2 people "
                             "without the disorder, 1 also tests positive. So of the 2 people who test positive, 1 "
                             "has the disorder: 50.0\u00a0%."_s;
    // The counts add up to 1,003.5 people, 0.5 + 1.5 = 2 of them with the disorder. Of the 0.5 +
    // 1.5 = 2 who test positive, 0.5 have it, which is 25 %.
    QTest::newRow("pasted non-whole counts")
        << calc::EntryTexts{"0.5", "1.5", "1.5", "1000"}
        << u"Of 1,003.5 people, 2 have the disorder, and 0.500 of them test positive. Of the 1,001.5 people "
           "without the disorder, 1.50 also test positive. So of the 2 people who test positive, 0.500 have the "
           "disorder: 25.0\u00a0%."_s;
    // 9,999 of 10,000 is 99.99 %; the expected text has one more digit and does not round up to
    // 100.
    QTest::newRow("nearly perfect")
        << calc::EntryTexts{"9999", "1", "1", "9999"}
        << u"Of 20,000 people, 10,000 have the disorder, and 9,999 of them test positive. Of the 10,000 people "
           "without the disorder, 1 also tests positive. So of the 10,000 people who test positive, 9,999 have the "
           "disorder: 99.990\u00a0%."_s;
}

// Only the frequencies of the measures go into the sentence, not the texts that were typed.
void WordingTest::frequencySentence()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(QString, sentence);
    QCOMPARE(Wording::frequencySentence(Measures(texts).frequencies), sentence);
}

void WordingTest::plainWords_data()
{
    QTest::addColumn<bool>("positive");
    QTest::addColumn<double>("value"); // the PPV, or the NPV
    QTest::addColumn<QString>("words");

    // The value is a PPV, and addRow builds the row's name as printf does.
    const auto positive = [](const char *name, double ppv, const QString &words) {
        QTest::addRow("positive, %s", name) << true << ppv << words;
    };
    // The denominator comes from 1 / value: 314 / 15 = 20.9 gives 21, and 1 / 0.526 = 1.9 gives 2.
    // For 0.3 the words are 3 in 10, closer than 1 in 3. Near 1 the remainder is worded instead: 1
    // - 0.975 = 0.025 is 1 in 40. Only exactly 1 and 0 give "all" and "none"; 1e-12 away from them
    // the words stop at 1 in 1,000,000,000.
    positive("1 in 21", 15.0 / 314, u"About 1 in 21 people who test positive has the disorder."_s);
    positive("3 in 10", 0.3, u"About 3 in 10 people who test positive have the disorder."_s);
    positive("1 in 2", 0.526, u"About 1 in 2 people who test positive has the disorder."_s);
    positive("all but 1 in 40", 0.975, u"All but about 1 in 40 people who test positive have the disorder."_s);
    positive("all", 1, u"All the people who test positive have the disorder."_s);
    positive("none", 0, u"None of the people who test positive has the disorder."_s);
    positive("fewer", 1e-12, u"Fewer than 1 in 1,000,000,000 people who test positive has the disorder."_s);
    positive("all but fewer", 1 - 1e-12,
             u"All but fewer than 1 in 1,000,000,000 people who test positive have the disorder."_s);

    // The value is an NPV, but the words speak of those who have the disorder in spite of a
    // negative test, so they follow 1 - NPV.
    const auto negative = [](const char *name, double npv, const QString &words) {
        QTest::addRow("negative, %s", name) << false << npv << words;
    };
    // 15 of the 9,686 negatives have the disorder, 1 in 645.7, worded as 650; likewise 1 in 1,333
    // becomes 1,300. An NPV of 1 therefore gives "none" and an NPV of 0 "all".
    negative("1 in 650", 9671.0 / 9686, u"About 1 in 650 people who test negative has it all the same."_s);
    negative("1 in 1,300", 1 - 1.0 / 1333, u"About 1 in 1,300 people who test negative has it all the same."_s);
    negative("1 in 4", 0.75, u"About 1 in 4 people who test negative has it all the same."_s);
    negative("none", 1, u"None of the people who test negative has the disorder."_s);
    negative("all", 0, u"All the people who test negative have it all the same."_s);
}

void WordingTest::plainWords()
{
    QFETCH(bool, positive);
    QFETCH(double, value);
    QFETCH(QString, words);
    QCOMPARE(positive ? Wording::plainWordsPositive(value) : Wording::plainWordsNegative(value), words);
}

// Joins the words for a positive and for a negative test. In the second table everyone has the
// disorder and everyone tests positive; with no negative tests there is no NPV, and the second
// sentence is left out.
void WordingTest::plainWordsOfTheTable()
{
    QCOMPARE(Wording::plainWords(Measures({"15", "299", "15", "9671"})),
             u"About 1 in 21 people who test positive has the disorder. About 1 in 650 people who test negative has "
             "it all the same."_s);
    QCOMPARE(Wording::plainWords(Measures({.pre = "100", .dt = "100", .t = "3"})),
             u"All the people who test positive have the disorder."_s);
}

// The prevalence column is the fraction used for the calculation and the typed column the
// percentage shown, so the two must agree within a row: 0.03 with "3".
void WordingTest::whatIfSentence_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<double>("prevalence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence"); // the start, or the whole sentence when it ends in "."

    // Sensitivity is 240 / 418 = 0.574 and the false-positive rate 87 / 375 = 0.232, a positive
    // ratio of 2.47. At 3 % the odds 0.0309 become 0.0765, which is 7.11 %, or 1 in 14. The share
    // with the disorder in the table itself is much higher and must not enter the result.
    const calc::EntryTexts caseControl{"240", "87", "178", "288"};
    QTest::newRow("case-control at 3 %")
        << caseControl << 0.03 << u"3"_s
        << u"In a group where 3\u00a0% have the disorder, 7.11\u00a0% (95\u00a0% logit interval 5.89–8.56\u00a0%) of "
           u"those who test "
           "positive have it, and 98.3\u00a0% (95\u00a0% logit interval 98.1–98.5\u00a0%) of those who test negative "
           "do not. About 1 "
           "in 14 people who test positive has the disorder. About 1 in 59 people who test negative has it all the "
           "same. These intervals take the group's prevalence as known; the table's intervals do not."_s;
    // The prevalence as typed; no value reads 0 when it is not.
    QTest::newRow("typed 0.0001")
        << caseControl << 0.000001 << u"0.0001"_s
        << u"In a group where 0.0001\u00a0% have the disorder, 0.000247\u00a0% (95\u00a0% logit interval "
           "0.000202–0.000303\u00a0%) of those who test positive have it"_s;
    // The value is so close to 100 % that it needs more digits, 99.9960, not to read as 100.
    QTest::newRow("typed 99.99") << caseControl << 0.9999 << u"99.99"_s
                                 << u"In a group where 99.99\u00a0% have the disorder, 99.9960\u00a0%"_s;
    // Sensitivity is 1 / 4 and the false-positive rate 2 / 6, so a positive result makes the
    // disorder less likely: the ratio is 0.75 and 0.1 % falls to 0.0750 %.
    QTest::newRow("1/2/3/4 at 0.1 %")
        << calc::EntryTexts{"1", "2", "3", "4"} << 0.001 << u"0.1"_s
        << u"In a group where 0.1\u00a0% have the disorder, 0.0750\u00a0% (95\u00a0% logit interval "
           "0.00976–0.574\u00a0%) of those who test positive have it"_s;
    // The percentage is followed at once by "of those": figures typed as percentages get no
    // interval.
    QTest::newRow("percentages")
        << calc::EntryTexts{.pre = "0.3", .dt = "50", .t = "3"} << 0.0013 << u"0.13"_s
        << u"In a group where 0.13\u00a0% have the disorder, 2.12\u00a0% of those who test positive"_s;
    // Everyone tests positive, with or without the disorder, so no negative tests are left to work
    // out an NPV from, and the PPV equals the prevalence.
    QTest::newRow("no NPV")
        << calc::EntryTexts{.pre = "50", .dt = "100", .t = "100"} << 0.5 << u"50"_s
        << u"In a group where 50\u00a0% have the disorder, 50.0\u00a0% of those who test positive have it; "
           "the negative predictive value is not defined."_s;
    // Both ends are outside the range, and NaN stands for a prevalence that is no number. The
    // typed "x" must not appear in the answer.
    for (const double outside : {0.0, 1.0, qQNaN()})
        QTest::addRow("outside, %g", outside)
            << caseControl << outside << u"x"_s << u"Choose a prevalence above 0\u00a0% and below 100\u00a0%."_s;
}

void WordingTest::whatIfSentence()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(double, prevalence);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);
    // The typed text is passed next to the fraction because the sentence repeats it as it was
    // entered.
    const QString text = Wording::whatIfSentence(Measures(texts), calc::Known(prevalence), typed);
    // Comparing only the start lets a row stop where its point is made; a row that holds the full
    // text does not notice words added after it.
    QVERIFY2(text.startsWith(sentence), qPrintable(text));
    // For a prevalence inside the range no figure may be rounded to a bare 0. The space before the
    // 0 in the first pattern keeps a figure such as "50 %" from matching.
    if (prevalence > 0 && prevalence < 1)
        QVERIFY(!text.contains(u" 0\u00a0%"_s) && !text.contains(u"(0–"_s) && !text.contains(u"–0)"_s));
    // Picks out the row of percentages by its prevalence text; there the closing words must say
    // why no interval is given.
    if (texts.pre == "0.3")
        QVERIFY(text.endsWith(u"There are no intervals: percentages come without a sample size."_s));
}

// The methods of percentages name the population the sentence uses.
void WordingTest::methodsSayWhatIsUsed()
{
    // In 1,000 people all the figures are whole: 100 have the disorder, 90 of them test positive,
    // and so do 81 of the other 900. In 100 people the last figure would be 8.1. Both texts must
    // name the same population.
    const calc::Measures clinic = Measures({.pre = "10", .dt = "90", .t = "9"});
    QVERIFY(Wording::frequencySentence(clinic.frequencies).startsWith(u"Of 1,000 people"_s));
    QVERIFY2(Wording::methods(clinic).contains(u"population of 1,000 people"_s), qPrintable(Wording::methods(clinic)));

    // A table of counts does have intervals, so its methods must name each procedure behind them.
    const QString counts = Wording::methods(Measures({"15", "299", "15", "9671"}));
    for (const QString &reference : {u"Wilson score"_s, u"Newcombe"_s, u"log method"_s, u"Simel"_s, u"Mercaldo"_s})
        QVERIFY2(counts.contains(reference), qPrintable(reference));
}

namespace {

// A population split by the disorder and the first test, as the tree counts it.
calc::Frequencies People(double population, double withDisorder, double truePositive, double falsePositive)
{
    // The remaining cells are derived by subtraction so that the parts add up. Nothing is checked:
    // true positives above withDisorder, or false positives above the rest, would give negative
    // counts.
    calc::Frequencies f;
    f.population = population;
    f.withDisorder = withDisorder;
    f.truePositive = truePositive;
    f.falseNegative = withDisorder - truePositive;
    f.withoutDisorder = population - withDisorder;
    f.falsePositive = falsePositive;
    f.trueNegative = f.withoutDisorder - falsePositive;
    f.testPositive = truePositive + falsePositive;
    // With nobody testing positive the share would be 0 / 0, so it is set to 0.
    f.ppv = f.testPositive > 0 ? truePositive / f.testPositive : 0;
    // Judged by these two figures alone; a case with decimals in them, such as 12.5, is not whole.
    f.whole = std::floor(population) == population && std::floor(withDisorder) == withDisorder;
    return f;
}

// The same for two tests: the first test's positives, then the second's.
calc::TwoTestFrequencies TwoPeople(double population, double withDisorder, double firstPositive, double bothPositive,
                                   double falseFirstPositive, double falseBothPositive)
{
    // Each count must be part of the one before it: bothPositive within firstPositive,
    // firstPositive within withDisorder, and the same among those without the disorder. This is
    // left to the caller.
    calc::TwoTestFrequencies f;
    f.population = population;
    f.withDisorder = withDisorder;
    f.firstPositive = firstPositive;
    f.bothPositive = bothPositive;
    f.withoutDisorder = population - withDisorder;
    f.falseFirstPositive = falseFirstPositive;
    f.falseBothPositive = falseBothPositive;
    // People positive on both tests, with and without the disorder; when there are none, the share
    // is set to 0 as in People.
    const double positives = bothPositive + falseBothPositive;
    f.ppv = positives > 0 ? bothPositive / positives : 0;
    return f;
}

// Every sentence the Details window composes, for counts of 0, 1, 2, 21 and
// 10,000 and for second tests, one per line after its case's name.
QString ComposedSentences()
{
    // The order and names of the cases are part of the golden file: moving or renaming one changes
    // its lines although no sentence has changed.
    QStringList lines;
    const auto add = [&lines](const QString &name, const QString &text) { lines << name + u": "_s + text; };
    // Chosen so that zero, singular and plural meet in each part of the sentence, since languages
    // inflect these differently. The population of 10,021 is there to leave exactly 10,000 without
    // the disorder once the 21 are taken off.
    const std::pair<const char *, calc::Frequencies> groups[] = {
        {"nobody with the disorder", People(10000, 0, 0, 21)},
        {"1 with the disorder, positive", People(10000, 1, 1, 0)},
        {"1 with the disorder, negative; 2 false positives", People(10000, 1, 0, 2)},
        {"2 with the disorder, 1 positive; 1 false positive", People(10000, 2, 1, 1)},
        {"2 with the disorder, both positive; 21 false positives", People(10000, 2, 2, 21)},
        {"21 with the disorder, none positive; 1 false positive", People(10000, 21, 0, 1)},
        {"21 with the disorder, all positive; 10,000 without", People(10021, 21, 21, 0)},
        {"everyone with the disorder", People(10000, 10000, 10000, 0)},
        {"1 without the disorder, positive", People(10000, 9999, 9999, 1)},
        {"1 without the disorder, negative", People(10000, 9999, 9998, 0)},
        {"figures with decimals", People(10000, 12.5, 6.25, 998.75)},
    };
    // The same group goes through both ways of wording it, the sentence and the tree.
    for (const auto &[name, group] : groups) {
        add(QString::fromLatin1(name), Wording::frequencySentence(group));
        add(QString::fromLatin1(name) + u", tree"_s, Wording::treeSentence(group));
    }
    const std::pair<const char *, calc::EntryTexts> tables[] = {
        {"15 / 299 / 15 / 9671", {"15", "299", "15", "9671"}},
        {"1 / 1 / 1 / 1", {"1", "1", "1", "1"}},
        {"90 / 50 / 10 / 950", {"90", "50", "10", "950"}},
        {"0.3 % / 50 % / 3 %", {.pre = "0.3", .dt = "50", .t = "3"}},
        {"0.1 % / 100 % / 0.1 %", {.pre = "0.1", .dt = "100", .t = "0.1"}},
        {"99.9 % / 50 % / 50 %", {.pre = "99.9", .dt = "50", .t = "50"}},
        {"100 % / 50 % / 3 %", {.pre = "100", .dt = "50", .t = "3"}},
    };
    // Four lines for each table: its frequencies, the plain words, the same test in a group of 10
    // %, and the methods.
    for (const auto &[name, texts] : tables) {
        const calc::Measures measures = Measures(texts);
        const QString table = QString::fromLatin1(name);
        add(table, Wording::frequencySentence(measures.frequencies));
        add(table + u", plain words"_s, Wording::plainWords(measures));
        add(table + u", in a group of 10 %"_s, Wording::whatIfSentence(measures, calc::Known(0.1), u"10"_s));
        add(table + u", methods"_s, Wording::methods(measures));
    }
    // The first test for every second test below, so that differences between those lines come
    // from the second test.
    const calc::Measures colorectal = Measures({"15", "299", "15", "9671"});
    const std::pair<const char *, calc::SecondTestTexts> seconds[] = {
        {"second test 90 / 50 / 10 / 950", {"90", "50", "10", "950"}},
        {"second test 90 / 0 / 10 / 880", {"90", "0", "10", "880"}},
        {"second test 90 % / 5 %", {.sensitivity = "90", .falsePositiveRate = "5"}},
        {"second test 90 % / 0 %", {.sensitivity = "90", .falsePositiveRate = "0"}},
        {"second test 100 % / 5 %", {.sensitivity = "100", .falsePositiveRate = "5"}},
        {"second test 0 % / 0 %", {.sensitivity = "0", .falsePositiveRate = "0"}},
        {"second test 100 % / 100 %", {.sensitivity = "100", .falsePositiveRate = "100"}},
    };
    for (const auto &[name, texts] : seconds) {
        // The test is used below without a check, so a row added to this list must hold texts that
        // ReadSecondTest accepts as Given.
        const calc::SecondTestReading reading = calc::ReadSecondTest(texts);
        const calc::TwoTests tests = calc::CombineTests(colorectal, *reading.test, colorectal.prevalence);
        const QString second = QString::fromLatin1(name);
        const QString group = Wording::group(Wording::GroupKind::Study, FigureText::fraction(colorectal.prevalence));
        add(second, Wording::twoTestsSentence(tests, *reading.test, group));
        // A second test typed with a false-positive rate of 0 % has no finite positive ratio and
        // so no probability after two positives; such rows get no line of natural frequencies. The
        // counts 90 / 0 / 10 / 880 are corrected and do get one.
        if (tests.bothPositive)
            add(second + u", natural frequencies"_s, Wording::twoTestsFrequencySentence(tests.frequencies));
        add(second + u", plain words"_s, Wording::twoTestsPlainWords(tests));
        add(second + u", methods"_s, Wording::methods(colorectal, reading.test));
    }
    // Small populations such as 23 and 22 leave a single person without the disorder, which brings
    // up the singular in that half of the sentence.
    const std::pair<const char *, calc::TwoTestFrequencies> twoGroups[] = {
        {"two tests, nobody with the disorder", TwoPeople(10000, 0, 0, 0, 21, 2)},
        {"two tests, 1 with the disorder, positive twice", TwoPeople(10000, 1, 1, 1, 2, 1)},
        {"two tests, 1 with the disorder, positive then negative", TwoPeople(10000, 1, 1, 0, 21, 2)},
        {"two tests, 1 with the disorder, negative first", TwoPeople(10000, 1, 0, 0, 21, 21)},
        {"two tests, 2 with the disorder; 1 without", TwoPeople(23, 22, 2, 1, 1, 1)},
        {"two tests, 21 with the disorder; 1 without, positive then negative", TwoPeople(22, 21, 21, 2, 1, 0)},
        {"two tests, 10,000 with the disorder; 1 without, negative first", TwoPeople(10001, 10000, 21, 21, 0, 0)},
    };
    for (const auto &[name, group] : twoGroups) {
        add(QString::fromLatin1(name), Wording::twoTestsFrequencySentence(group));
        add(QString::fromLatin1(name) + u", tree"_s, Wording::treeSentence(group));
    }
    // The line's name holds the enumerator's number, so reordering GroupKind, or SecondTestInput
    // below, would change the golden file.
    for (const auto kind : {Wording::GroupKind::Study, Wording::GroupKind::Entered, Wording::GroupKind::Chosen})
        add(u"group %1"_s.arg(int(kind)), Wording::group(kind, FigureText::plain("12.5")));
    // None and Given are left out: they are no problem to report.
    for (const auto input :
         {calc::SecondTestInput::Incomplete, calc::SecondTestInput::OutOfRange, calc::SecondTestInput::EmptyColumn})
        add(u"second test problem %1"_s.arg(int(input)), Wording::secondTestProblem(input));

    // Another group's prevalence from a sample: some, none and all of it
    // with the disorder, for a table and for percentages; its methods; the
    // group a second test is worked out for; the texts that give none.
    const std::pair<const char *, calc::EntryTexts> sampledTables[] = {
        {"45 / 6 / 5 / 144", {"45", "6", "5", "144"}},
        {"0.3 % / 50 % / 3 %", {.pre = "0.3", .dt = "50", .t = "3"}},
    };
    for (const auto &[name, texts] : sampledTables) {
        const calc::Measures measures = Measures(texts);
        // The samples are 2 %, none, all of many, and a single person who has the disorder; none
        // and all put the prevalence at the ends that a typed one may not reach.
        for (const calc::PrevalenceSample sample : {calc::PrevalenceSample{8, 400}, {0, 400}, {400, 400}, {1, 1}}) {
            const QString group = u"%1, sample %2 of %3"_s.arg(QString::fromLatin1(name)).arg(sample.x).arg(sample.n);
            add(group, Wording::whatIfSentence(measures, {.fraction = sample.x / sample.n, .sample = sample}, {}));
            add(group + u", methods"_s, Wording::prevalenceMethods(measures, sample));
        }
    }
    add(u"group of a sample"_s, Wording::sampledGroup({12, 200}));
    // The result of read goes straight to problem, so each line records what a user is told about
    // that text.
    for (const char *typed : {"0 of 0", "5 of 3", "-1 of 10", "1e9 of 2e9", "1,5 of 10", "1 of 2000000000000000"})
        add(u"sample problem "_s + QString::fromLatin1(typed),
            PrevalenceText::problem(PrevalenceText::read(QString::fromLatin1(typed))));

    // A test read in levels, a level with a count of 0 among them, in the
    // study's group and at a chosen prevalence.
    const QList<scenario::LevelRow> levels = {
        {u"high"_s, u"30"_s, u"0"_s}, {u"middle"_s, u"20"_s, u"10"_s}, {QString(), u"5"_s, u"130"_s}};
    // An empty prevalence stands for the study's own group; the tiny one shows how very small
    // figures are worded.
    for (const QString &prevalence : {QString(), u"0.0000001"_s}) {
        const LevelsReport report(levels, prevalence);
        const QString name = prevalence.isEmpty() ? u"levels"_s : u"levels at %1 %"_s.arg(prevalence);
        for (std::size_t i = 0; i < report.levels().levels.size(); ++i)
            add(name + u", level %1"_s.arg(i), report.levelSentence(i));
        add(name + u", correction"_s, report.correctionNote());
        for (std::size_t i = 0; i < report.levels().cutOffs.size(); ++i)
            add(name + u", cut-off %1"_s.arg(i), report.cutOffSentences(i));
        add(name + u", area"_s, report.areaSentence());
        const LevelsReport::Table table = report.levelTable();
        // The column headings and the first row are enough to record the wording of the cells.
        // value(0) gives an empty row instead of failing when a table has none.
        for (const LevelsReport::Cell &cell : table.columns + table.cells.value(0))
            add(name + u", level cell"_s, cell.text + u" | "_s + cell.description);
        const LevelsReport::Table cutOffs = report.cutOffTable();
        for (const LevelsReport::Cell &cell : cutOffs.rowHeadings.mid(0, 1) + cutOffs.columns + cutOffs.cells.value(0))
            add(name + u", cut-off cell"_s, cell.text + u" | "_s + cell.description);
    }
    // Ends with a line break so that the next language's heading starts on a line of its own.
    return lines.join(u'\n') + u'\n';
}

} // namespace

// Every composed sentence, in every language the program speaks, as the
// golden file under version control has it: a change to a sentence shows up
// as a reviewed change of the file. With QUORVANE_UPDATE_GOLDEN=1 the test
// writes the file instead.
void WordingTest::sentencesInEveryLanguageAsTheGoldenFile()
{
    // Collects the sentences of all four languages in one text before anything is compared, so one
    // file holds them all under "==" headings.
    QString text;
    for (const QString &language : {u"en"_s, u"de"_s, u"fr"_s, u"es"_s}) {
        QTranslator translator;
        QVERIFY(translator.load(u"quorvane_"_s + language, ResourceFolder() + u"/translations"_s));
        // The translator installed last is asked first, so it takes precedence over the one loaded
        // at start-up.
        QCoreApplication::installTranslator(&translator);
        // A default-constructed QLocale is a copy of the current default, kept to be restored.
        // Words come from the translator and number formats from the default locale, so both have
        // to be switched.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        text += u"== "_s + language + u" ==\n"_s + ComposedSentences();
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&translator);
    }
    QFile golden(QStringLiteral(QUORVANE_GOLDEN_SENTENCES));
    // Only the presence of the variable counts: setting it to 0 rewrites the file as well.
    if (qEnvironmentVariableIsSet("QUORVANE_UPDATE_GOLDEN")) {
        QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(text.toUtf8());
        // A run that rewrites the file compares nothing; the changed file itself has to be looked
        // at.
        return;
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
    const QStringList actual = text.split(u'\n');
    // Runs to the end of the longer text. value gives an empty string past the end, so a sentence
    // missing on either side is reported as a difference. The first difference ends the test.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        QVERIFY2(actual.value(i) == expected.value(i),
                 qPrintable(u"line %1 differs from the golden file (QUORVANE_UPDATE_GOLDEN=1 rewrites it):\n"
                            "  golden: %2\n  now:    %3"_s.arg(i + 1)
                                .arg(expected.value(i), actual.value(i))));
    }
}

void WordingTest::numbersGroupedAsTheLanguageWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("written"); // 1000, 10000, 1000000, 1234567.5
    QTest::newRow("English") << QLocale(QLocale::English)
                             << QStringList{u"1,000"_s, u"10,000"_s, u"1,000,000"_s, u"1,234,567.5"_s};
    // German swaps the two marks of English: a point groups and a comma starts the decimals.
    QTest::newRow("German") << QLocale(QLocale::German)
                            << QStringList{u"1.000"_s, u"10.000"_s, u"1.000.000"_s, u"1.234.567,5"_s};
    // Spanish leaves four digits ungrouped, not seven: Qt 6.4 writes 1000.000.
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish)
                             << QStringList{u"1000"_s, u"10.000"_s, u"1.000.000"_s, u"1.234.567,5"_s};
}

// Covers both ways a number reaches a sentence: count takes a number, localized takes a text with
// a decimal point.
void WordingTest::numbersGroupedAsTheLanguageWrites()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, written);
    const QLocale before;
    QLocale::setDefault(locale);
    const QStringList actual = {FigureText::count(1000), FigureText::count(10000), FigureText::count(1000000),
                                FigureText::localized("1234567.5")};
    // Restored before comparing, because QCOMPARE leaves the function on failure and later tests
    // would then run in the wrong locale.
    QLocale::setDefault(before);
    QCOMPARE(actual, written);
}

// "95 %" and German's "95-%-Intervall" read as one word: a label that wraps
// must not end a line inside them, in any text of any language, at any width.
void WordingTest::confidenceLevelStaysOnOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"en"_s;
    QTest::newRow("German") << u"de"_s;
    QTest::newRow("French") << u"fr"_s;
    QTest::newRow("Spanish") << u"es"_s;
}

void WordingTest::confidenceLevelStaysOnOneLine()
{
    QFETCH(QString, language);
    // English is the source texts, read from the German file.
    QFile file(QT_TESTCASE_SOURCEDIR "/../translations/quorvane_%1.ts"_L1.arg(language == u"en" ? u"de"_s : language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In the translation files a source element holds the English text and a translation element
    // the other language's.
    const QString element = language == u"en" ? u"source"_s : u"translation"_s;
    QStringList texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == element || reader.name() == u"numerusform"))
            texts += reader.readElementText(QXmlStreamReader::SkipChildElements);
    }
    // A parse error also ends the loop above, so without this check a damaged file would pass with
    // only its first texts examined.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

    // 95, a space or hyphen, %, and in German the hyphen and word after it.
    static const QRegularExpression level(u"95[ \\x{a0}\\x{202f}\\x{2011}-]%(?:[\\x{2011}-]\\w+)?"_s);
    // The pattern also accepts an ordinary space and hyphen, at which a line may break. That way a
    // text written with them is found here and fails below instead of being passed over.
    int found = 0;
    for (const QString &text : std::as_const(texts)) {
        for (const QRegularExpressionMatch &match : level.globalMatch(text)) {
            ++found;
            // From narrower than a single word up to 600 pixels, in steps of 3, so that the line
            // end falls at many places around the match.
            for (int width = 10; width <= 600; width += 3) {
                QTextLayout layout(text, QFont());
                QTextOption option;
                // Breaks only between words: a word wider than the line runs over instead of being
                // cut, so a break inside the match is due to its characters and not to the narrow
                // width.
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                // createLine gives an invalid line once the text is used up. The width must be set
                // before the next line is created, since it decides how much text this line takes.
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    const int start = line.textStart();
                    // A line may start at the match's first character or after its last; a start
                    // strictly between them means that the expression was torn apart.
                    QVERIFY2(start <= match.capturedStart() || start >= match.capturedEnd(),
                             qPrintable(u"a line of %1 px starts inside \u201c%2\u201d: %3"_s.arg(width).arg(
                                 match.captured(), text)));
                }
                layout.endLayout();
            }
        }
    }
    // Guards against an empty success: if the file's elements or the pattern changed so that
    // nothing matched, the loops above would check nothing.
    QVERIFY2(found >= 10, qPrintable(QString::number(found)));
}

// The include after the test's main brings in the meta-object code, which is needed here because
// the Q_OBJECT class is defined in a source file and not in a header.
QUORVANE_TEST_MAIN(WordingTest)
#include "wording_tests.moc"
