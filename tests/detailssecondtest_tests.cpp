// The Details window's second test: a confirmatory test typed as its study's
// counts or as its rates, the probabilities after both results in words,
// pictures and the report, the group it is combined in, zero counts and
// certain rates, and what is typed kept and cleared.

#include "detailsfixture.h"

#include "controlwindow.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>

using namespace Qt::StringLiterals;

class DetailsSecondTest : public DetailsFixture {
    Q_OBJECT

private slots:
    void secondTestAfterAPositiveFirst();
    void secondTestAtTheStudysPrevalenceUntilAGroupIsChosen();
    void secondTestWithZeroCountsOrCertainRates_data();
    void secondTestWithZeroCountsOrCertainRates();
    void completeCountsEmptyThePercentages();
    void secondTestKeptAndCleared();
};

// A confirmatory test, typed as its own study's counts or as its rates: the
// probabilities after both results, in words and pictures, and in the report.
void DetailsSecondTest::secondTestAfterAPositiveFirst()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    const auto field = [details](const char *name) { return DetailsFixture::field(details, name); };
    const auto text = [details](const char *name) { return details->findChild<QLabel *>(QString::fromLatin1(name)); };
    const auto description = [details](const char *name) {
        return QAccessible::queryAccessibleInterface(details->findChild<QWidget *>(QString::fromLatin1(name)))
            ->text(QAccessible::Description);
    };
    auto *results = details->findChild<QWidget *>(u"secondTestResults"_s);
    QVERIFY(!results->isVisible() && !text("secondTestText")->isVisible()); // no second test yet
    QVERIFY(!details->report().contains(u"Second test"_s));

    QTest::keyClicks(field("secondTpFld"), u"90"_s);
    QCOMPARE(text("secondTestText")->text(),
             u"Enter the second test's four counts, or its sensitivity and false-positive rate."_s);
    QVERIFY(!results->isVisible());
    for (const auto &[name, keys] :
         {std::pair{"secondFpFld", u"5x0"_s}, {"secondFnFld", u"1.0"_s}, {"secondTnFld", u"950"_s}})
        QTest::keyClicks(field(name), keys);
    QCOMPARE(field("secondFpFld")->text(), u"50"_s); // the count cells' key rules
    QCOMPARE(field("secondFnFld")->text(), u"10"_s);
    QVERIFY(results->isVisible());
    QCOMPARE(
        text("secondTestText")->text(),
        u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
        "test and positive on the second, 47.5\u00a0% (95\u00a0% logit interval 36.2–59.0\u00a0%) have the disorder; "
        "of those "
        "who test positive, then negative, 0.525\u00a0% (95\u00a0% logit interval 0.262–1.05\u00a0%) have it."_s);
    QVERIFY2(description("secondTestTree").startsWith(u"Frequency tree of two tests."_s),
             qPrintable(description("secondTestTree")));
    QVERIFY2(description("chainedNomogram")
                 .contains(u"a positive second result (likelihood ratio 18.0) gives 47.5\u00a0%"_s),
             qPrintable(description("chainedNomogram")));
    const QString report = details->report();
    QVERIFY(report.contains(u"\nSecond test\n\tDisorder present\tDisorder absent\nTest positive\t90\t50\n"_s));
    QVERIFY(report.contains(u"Positive only when both tests are\t45.0\t99.85\t%"_s));
    QVERIFY(report.contains(u"Vacek"_s));

    // The rates instead, with a decimal comma: no intervals, and the natural
    // frequencies of the fewest people that tell 47.4 %.
    for (const char *name : {"secondTpFld", "secondFpFld", "secondFnFld", "secondTnFld"})
        field(name)->clear();
    QTest::keyClicks(field("secondSensitivityFld"), u"90"_s);
    QTest::keyClicks(field("secondFalsePositiveFld"), u"5,0"_s);
    QCOMPARE(field("secondFalsePositiveFld")->text(), u"5.0"_s);
    QVERIFY(text("secondTestText")
                ->text()
                .contains(u"test positive on the first test and positive on the second, "
                          "47.5\u00a0%"_s));
    QVERIFY(!text("secondTestText")->text().contains(u"interval"_s));

    QVERIFY(Activate(m_calculator));
    enterCounts(QString(), QString(), QString(), QString());
    enterPercentages(u"0.3"_s, u"50"_s, u"3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(text("secondTestFrequencies")->text(),
             u"Of 100,000 people, 300 have the disorder, and 150 of them test positive on the first test and 135 on "
             "both. Of the 99,700 people without the disorder, 2,991 test positive on the first test and 150 on both. "
             "So of the 285 people with two positive results, 135 have the disorder: 47.4\u00a0%."_s);
}

// A new user's second test is combined at the first test's own prevalence,
// not at the example the "what if" section starts with; a prevalence the
// person types or slides to is used until the field is emptied again.
void DetailsSecondTest::secondTestAtTheStudysPrevalenceUntilAGroupIsChosen()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"10"_s); // the example
    QVERIFY(details->chosenWhatIf().isEmpty());
    type(field(details, "secondSensitivityFld"), u"90"_s);
    type(field(details, "secondFalsePositiveFld"), u"5"_s);
    const QString atTheStudys = u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test "
                                "positive on the first test and positive on the second, 47.5\u00a0%"_s;
    QVERIFY2(text(details, "secondTestText").startsWith(atTheStudys), qPrintable(text(details, "secondTestText")));
    // Nor does the report claim the example as the person's input.
    QVERIFY(!details->report().contains(u"Prevalence in another group"_s));
    QVERIFY(details->report().contains(atTheStudys));

    type(field(details, "prevalenceFld"), u"10"_s);
    QVERIFY2(
        text(details, "secondTestText")
            .startsWith(u"In a group where 10\u00a0% have the disorder, of the people who test positive on the first "
                        "test and positive on the second, 97.1\u00a0%"_s),
        qPrintable(text(details, "secondTestText")));
    QVERIFY(details->report().contains(u"Prevalence in another group\t10\t%"_s));

    field(details, "prevalenceFld")->selectAll();
    QTest::keyClick(field(details, "prevalenceFld"), Qt::Key_Delete);
    QVERIFY(text(details, "secondTestText").startsWith(atTheStudys));

    // The slider chooses too.
    auto *slider = details->findChild<QSlider *>(u"prevalenceSlider"_s);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QVERIFY2(text(details, "secondTestText").startsWith(u"In a group where 99.9\u00a0% have the disorder"_s),
             qPrintable(text(details, "secondTestText")));

    // Percentages entered in the calculator are no study.
    QVERIFY(Activate(m_calculator));
    enterCounts(QString(), QString(), QString(), QString());
    enterPercentages(u"0.3"_s, u"50"_s, u"3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    type(field(details, "prevalenceFld"), QString());
    QTest::keyClick(field(details, "prevalenceFld"), Qt::Key_Backspace);
    QVERIFY2(text(details, "secondTestText")
                 .startsWith(u"In the group entered in the calculator, where 0.300\u00a0% have the disorder"_s),
             qPrintable(text(details, "secondTestText")));
}

void DetailsSecondTest::secondTestWithZeroCountsOrCertainRates_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("methods");
    QTest::newRow("no false positives")
        << QStringList{u"90"_s, u"0"_s, u"10"_s, u"880"_s, QString(), QString()}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test and positive on the second, 98.8\u00a0% (95\u00a0% logit interval 82.8–99.923\u00a0%) have the "
           "disorder; of those who "
           "test positive, then negative, 0.519\u00a0% (95\u00a0% logit interval 0.263–1.02\u00a0%) have it. One of "
           "the second test's "
           "counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep its "
           "likelihood ratios finite."_s
        << u"Haldane–Anscombe correction"_s;
    QTest::newRow("no false negatives")
        << QStringList{u"90"_s, u"20"_s, u"0"_s, u"880"_s, QString(), QString()}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test and positive on the second, 68.7\u00a0% (95\u00a0% logit interval 55.4–79.5\u00a0%) have the "
           "disorder; of those who "
           "test positive, then negative, 0.0282\u00a0% (95\u00a0% logit interval 0.00173–0.457\u00a0%) have it. One "
           "of the second "
           "test's counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep "
           "its likelihood ratios finite."_s
        << u"Haldane–Anscombe correction"_s;
    QTest::newRow("a false-positive rate of 0 %")
        << QStringList{QString(), QString(), QString(), QString(), u"90"_s, u"0"_s}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test, then negative on the second, 0.499\u00a0% have the disorder. No probability can be given after two "
           "positive results: a false-positive rate of 0\u00a0% makes the second test's positive likelihood ratio "
           "infinite, a certainty that no study can show. Enter the counts of the second test's study instead: with "
           "them, a count of 0 is allowed for."_s
        << u"Vacek"_s;
    QTest::newRow("a sensitivity of 100 %")
        << QStringList{QString(), QString(), QString(), QString(), u"100"_s, u"5"_s}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test and positive on the second, 50.1\u00a0% have the disorder. No probability can be given after a "
           "positive, then a negative result: a sensitivity of 100\u00a0% makes the second test's negative likelihood "
           "ratio 0, a certainty that no study can show. Enter the counts of the second test's study instead: with "
           "them, a count of 0 is allowed for."_s
        << u"Vacek"_s;
}

// A confirmatory test's zero count is a finding, not a missing count; rates
// of 0 % or 100 % claim a certainty, and the window says why it gives no
// probability for that result instead of 0 % or 100 %.
void DetailsSecondTest::secondTestWithZeroCountsOrCertainRates()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, sentence);
    QFETCH(QString, methods);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    const char *names[] = {"secondTpFld", "secondFpFld",          "secondFnFld",
                           "secondTnFld", "secondSensitivityFld", "secondFalsePositiveFld"};
    for (int i = 0; i < 6; ++i) {
        if (!texts[i].isEmpty())
            type(field(details, names[i]), texts[i]);
    }
    QCOMPARE(text(details, "secondTestText"), sentence);
    QVERIFY2(text(details, "methodsText").contains(methods), qPrintable(text(details, "methodsText")));
    QVERIFY(details->report().contains(sentence));
    // No tree tells a probability that cannot be given.
    const bool both = !sentence.contains(u"after two positive results"_s);
    QCOMPARE(details->findChild<QWidget *>(u"secondTestTree"_s)->isVisible(), both);
    QCOMPARE(details->findChild<QWidget *>(u"secondTestFrequencies"_s)->isVisible(), both);
}

// As in the calculator, complete counts win and the percentages are emptied,
// once the person has left the percentage field they were typing in.
void DetailsSecondTest::completeCountsEmptyThePercentages()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    type(field(details, "secondSensitivityFld"), u"50"_s);
    type(field(details, "secondFalsePositiveFld"), u"50"_s);
    QVERIFY(text(details, "secondTestText").contains(u"4.78\u00a0%"_s)); // a test that cannot tell
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"20"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"880"_s}})
        type(field(details, name), count);
    QVERIFY(field(details, "secondSensitivityFld")->text().isEmpty());
    QVERIFY(field(details, "secondFalsePositiveFld")->text().isEmpty());

    // Typed while the counts are complete: kept while typing, emptied on leaving.
    type(field(details, "secondSensitivityFld"), u"70"_s);
    QCOMPARE(field(details, "secondSensitivityFld")->text(), u"70"_s);
    QTest::keyClick(field(details, "secondSensitivityFld"), Qt::Key_Tab);
    QVERIFY(field(details, "secondSensitivityFld")->text().isEmpty());
    QVERIFY(details->report().contains(u"Test positive\t90\t20"_s));
}

// What was typed into the second test comes back when Details is opened
// again, and after a restart; its own button empties it.
void DetailsSecondTest::secondTestKeptAndCleared()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}})
        type(field(details, name), count);
    const QString sentence = text(details, "secondTestText");
    QTest::keyClick(details->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!OpenDetailsWindow());

    details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "secondFnFld")->text(), u"10"_s);
    QCOMPARE(text(details, "secondTestText"), sentence);
    // Kept across runs: what a new process would read.
    QCOMPARE(QSettings(u"Quorvane"_s, u"Quorvane"_s).value(u"Details/secondTest"_s).toStringList(),
             (QStringList{u"90"_s, u"50"_s, u"10"_s, u"950"_s, QString(), QString()}));

    auto *clear = details->findChild<QPushButton *>(u"clearSecondTestBtn"_s);
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    for (const char *name :
         {"secondTpFld", "secondFpFld", "secondFnFld", "secondTnFld", "secondSensitivityFld", "secondFalsePositiveFld"})
        QVERIFY2(field(details, name)->text().isEmpty(), name);
    QCOMPARE(details->focusWidget(), field(details, "secondTpFld"));
    QVERIFY(!details->findChild<QWidget *>(u"secondTestResults"_s)->isVisible());
    const QPointer<DetailsWindow> closed = details;
    details->close();
    QTRY_VERIFY(!closed);
    QVERIFY(!QSettings(u"Quorvane"_s, u"Quorvane"_s).contains(u"Details/secondTest"_s));
}

QUORVANE_TEST_MAIN(DetailsSecondTest)
#include "detailssecondtest_tests.moc"
