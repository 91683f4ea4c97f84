// The sentences of the Details window, worded from calc's figures in English
// (the program's English plural forms loaded, as at start-up).

#include "guitest.h"
#include "measures.h"
#include "wording.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(calc::EntryTexts)

namespace {

const QString kColorectalSentence =
    u"Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people without the "
    "disorder, 299 also test positive. So of the 314 people who test positive, 15 have the disorder: 4.78\u00a0%."_s;

calc::Measures Measures(const calc::EntryTexts &texts)
{
    const std::optional<calc::Measures> measures = calc::ComputeMeasures(texts);
    return measures.value_or(calc::Measures{});
}

} // namespace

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
};

void WordingTest::frequencySentence_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("colorectal percentages")
        << calc::EntryTexts{.pre = "0.3", .dt = "50", .t = "3"} << kColorectalSentence;
    QTest::newRow("colorectal table") << calc::EntryTexts{"15", "299", "15", "9671"} << kColorectalSentence;
    QTest::newRow("ones") << calc::EntryTexts{"1", "1", "1", "1"}
                          << u"Of 4 people, 2 have the disorder, and 1 of them tests positive. Of the 2 people "
                             "without the disorder, 1 also tests positive. So of the 2 people who test positive, 1 "
                             "has the disorder: 50.0\u00a0%."_s;
    QTest::newRow("pasted non-whole counts")
        << calc::EntryTexts{"0.5", "0.5", "0.5", "1000"}
        << u"Of 1,001.5 people, 1 has the disorder, and 0.500 of them test positive. Of the 1,000.5 people "
           "without the disorder, 0.500 also test positive. So of the 1 person who tests positive, 0.500 have the "
           "disorder: 50.0\u00a0%."_s;
    QTest::newRow("nearly perfect")
        << calc::EntryTexts{"9999", "1", "1", "9999"}
        << u"Of 20,000 people, 10,000 have the disorder, and 9,999 of them test positive. Of the 10,000 people "
           "without the disorder, 1 also tests positive. So of the 10,000 people who test positive, 9,999 have the "
           "disorder: 99.990\u00a0%."_s;
}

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

    const auto positive = [](const char *name, double ppv, const QString &words) {
        QTest::addRow("positive, %s", name) << true << ppv << words;
    };
    positive("1 in 21", 15.0 / 314, u"About 1 in 21 people who test positive has the disorder."_s);
    positive("3 in 10", 0.3, u"About 3 in 10 people who test positive have the disorder."_s);
    positive("1 in 2", 0.526, u"About 1 in 2 people who test positive has the disorder."_s);
    positive("all but 1 in 40", 0.975, u"All but about 1 in 40 people who test positive have the disorder."_s);
    positive("all", 1, u"All the people who test positive have the disorder."_s);
    positive("none", 0, u"None of the people who test positive has the disorder."_s);
    positive("fewer", 1e-12, u"Fewer than 1 in 1,000,000,000 people who test positive has the disorder."_s);
    positive("all but fewer", 1 - 1e-12,
             u"All but fewer than 1 in 1,000,000,000 people who test positive have the disorder."_s);

    const auto negative = [](const char *name, double npv, const QString &words) {
        QTest::addRow("negative, %s", name) << false << npv << words;
    };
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

void WordingTest::plainWordsOfTheTable()
{
    QCOMPARE(Wording::plainWords(Measures({"15", "299", "15", "9671"})),
             u"About 1 in 21 people who test positive has the disorder. About 1 in 650 people who test negative has "
             "it all the same."_s);
    QCOMPARE(Wording::plainWords(Measures({.pre = "100", .dt = "100", .t = "3"})),
             u"All the people who test positive have the disorder."_s);
}

void WordingTest::whatIfSentence_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<double>("prevalence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence"); // the start, or the whole sentence when it ends in "."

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
    QTest::newRow("typed 99.99") << caseControl << 0.9999 << u"99.99"_s
                                 << u"In a group where 99.99\u00a0% have the disorder, 99.9960\u00a0%"_s;
    QTest::newRow("1/2/3/4 at 0.1 %")
        << calc::EntryTexts{"1", "2", "3", "4"} << 0.001 << u"0.1"_s
        << u"In a group where 0.1\u00a0% have the disorder, 0.0750\u00a0% (95\u00a0% logit interval "
           "0.00976–0.574\u00a0%) of those who test positive have it"_s;
    QTest::newRow("percentages")
        << calc::EntryTexts{.pre = "0.3", .dt = "50", .t = "3"} << 0.0013 << u"0.13"_s
        << u"In a group where 0.13\u00a0% have the disorder, 2.12\u00a0% of those who test positive"_s;
    QTest::newRow("no NPV")
        << calc::EntryTexts{.pre = "50", .dt = "100", .t = "100"} << 0.5 << u"50"_s
        << u"In a group where 50\u00a0% have the disorder, 50.0\u00a0% of those who test positive have it; "
           "the negative predictive value is not defined."_s;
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
    const QString text = Wording::whatIfSentence(Measures(texts), prevalence, typed);
    QVERIFY2(text.startsWith(sentence), qPrintable(text));
    if (prevalence > 0 && prevalence < 1)
        QVERIFY(!text.contains(u" 0\u00a0%"_s) && !text.contains(u"(0–"_s) && !text.contains(u"–0)"_s));
    if (texts.pre == "0.3")
        QVERIFY(text.endsWith(u"There are no intervals: percentages come without a sample size."_s));
}

// The methods of percentages name the population the sentence uses.
void WordingTest::methodsSayWhatIsUsed()
{
    const calc::Measures clinic = Measures({.pre = "10", .dt = "90", .t = "9"});
    QVERIFY(Wording::frequencySentence(clinic.frequencies).startsWith(u"Of 1,000 people"_s));
    QVERIFY2(Wording::methods(clinic).contains(u"population of 1,000 people"_s), qPrintable(Wording::methods(clinic)));

    const QString counts = Wording::methods(Measures({"15", "299", "15", "9671"}));
    for (const QString &reference : {u"Wilson score"_s, u"Newcombe"_s, u"log method"_s, u"Simel"_s, u"Mercaldo"_s})
        QVERIFY2(counts.contains(reference), qPrintable(reference));
}

QUORVANE_TEST_MAIN(WordingTest)
#include "wording_tests.moc"
