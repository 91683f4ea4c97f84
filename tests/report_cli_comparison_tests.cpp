// quorvane-report on a file that holds two tests given to the same people:
// its text is the Compare Two Tests window's Copy of the same counts and
// names (ComparisonReport, which the window copies through), after Details'
// report; tsv has the comparison's figures in the reader's locale and JSON
// the exact numbers calc gives. A file with only a comparison is reported;
// one whose comparison gives no figures, and nothing else, is refused; a
// file without one has no comparison in any output.

#include "comparisonreport.h"
#include "guitest.h"
#include "output.h"
#include "reportedcase.h"
#include "scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The worked example: FIT and gFOBT; with the disorder A+B+, A+B-, A-B+,
// A-B-, then without it.
QStringList Counts() { return {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s}; }
QStringList Names() { return {u"FIT"_s, u"gFOBT"_s}; }
QStringList Table() { return {u"20"_s, u"3"_s, u"5"_s, u"75"_s, {}, {}, {}}; }

QHash<QString, QStringList> TsvRowsByName(const QString &tsv)
{
    QHash<QString, QStringList> rows;
    const QStringList lines = tsv.trimmed().split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        rows.insert(cells.value(1), cells.mid(2));
    }
    return rows;
}

} // namespace

class CommandLineComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void comparisonIsReportedInEachFormat_data();
    void comparisonIsReportedInEachFormat();
    void comparisonOnlyFileIsReported();
    void fileWithoutComparisonHasNone();

private:
    QString saved(const QString &name, const QStringList &entries, const QStringList &counts);

    QTemporaryDir m_folder;
};

void CommandLineComparisonTest::cleanup() { QLocale::setDefault(QLocale::system()); }

QString CommandLineComparisonTest::saved(const QString &name, const QStringList &entries, const QStringList &counts)
{
    scenario::Scenario made;
    made.title = name;
    made.note = u"Saved by the test"_s;
    made.entries = entries;
    made.pairedCounts = counts;
    made.testNames = counts.isEmpty() ? QStringList(2) : Names();
    if (counts.isEmpty())
        made.pairedCounts = QStringList(scenario::kPairedCountCount);
    QString path = m_folder.filePath(name + u".quorvane"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(scenario::Write(made, u"3.0"_s)) < 0)
        return {};
    return path;
}

void CommandLineComparisonTest::comparisonIsReportedInEachFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("difference"); // value, lower, upper, unit
    QTest::addColumn<QString>("exactP");
    QTest::addColumn<QString>("kosinski"); // of PPV: R's 6.95195, written out in tests/paired_tests.cpp
    QTest::newRow("English numbers") << QLocale(QLocale::English, QLocale::UnitedStates) << u"-14.3\t-26.4\t-2.2\t%"_s
                                     << u"0.0414"_s << u"6.95"_s;
    QTest::newRow("German numbers") << QLocale(QLocale::German, QLocale::Germany) << u"-14,3\t-26,4\t-2,2\t%"_s
                                    << u"0,0414"_s << u"6,95"_s;
}

// A table and a comparison: Details' report, then the comparison as the
// window copies it; its figures in tsv and JSON.
void CommandLineComparisonTest::comparisonIsReportedInEachFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, difference);
    QFETCH(QString, exactP);
    QFETCH(QString, kosinski);
    QLocale::setDefault(locale);
    const CaseReading reading = ReadCase(saved(u"table and two tests"_s, Table(), Counts()), {});
    QVERIFY2(reading.reported, qPrintable(reading.error));
    QVERIFY(reading.reported->measures && reading.reported->comparison);

    const QDateTime created(QDate(2026, 5, 4), QTime(9, 30));
    ComparisonReport window(ComparisonReport::Compute(Counts()), Names().constFirst(), Names().constLast());
    window.setCaseHeading(u"table and two tests"_s, u"Saved by the test"_s);
    const QString copied = window.text(created);
    QVERIFY(copied.startsWith(ComparisonReport::title() + u'\n'));
    QVERIFY(copied.contains(window.sensitivitySentence()));
    QCOMPARE(Output::Text({*reading.reported}, false, created),
             reading.reported->report(created).text() + u'\n' + copied);

    const QHash<QString, QStringList> rows = TsvRowsByName(Output::Tsv({*reading.reported}));
    const QString sensitivity = Output::tr("Comparison") + u": Sensitivity: "_s;
    QCOMPARE(rows.value(sensitivity + u"gFOBT − FIT"_s).mid(0, 4).join(u'\t'), difference);
    QCOMPARE(rows.value(sensitivity + u"McNemar exact p"_s).value(0), exactP);
    QCOMPARE(rows.value(sensitivity + u"McNemar exact p"_s).value(4), QString());
    QCOMPARE(rows.value(Output::tr("Comparison") + u": FIT: Sensitivity"_s).mid(0, 3).join(u'\t'),
             locale.language() == QLocale::German ? u"78,6\t67,6\t86,6"_s : u"78.6\t67.6\t86.6"_s);
    const QString ppv = Output::tr("Comparison") + u": Positive predictive value: "_s;
    QCOMPARE(rows.value(ppv + u"Kosinski’s score test χ²"_s).value(0), kosinski);

    const calc::PairedComparison computed = ComparisonReport::Compute(Counts());
    const QJsonObject json =
        QJsonDocument::fromJson(Output::Json({*reading.reported})).array()[0][u"comparison"_s].toObject();
    QCOMPARE(json[u"testA"_s].toString(), u"FIT"_s);
    QCOMPARE(json[u"testB"_s].toString(), u"gFOBT"_s);
    const QJsonObject change = json[u"sensitivity"_s][u"difference"_s].toObject();
    QCOMPARE(change[u"exact"_s][u"value"_s].toDouble(), 100 * computed.sensitivity.difference);
    QCOMPARE(change[u"exact"_s][u"lower"_s].toDouble(), 100 * computed.sensitivity.interval->low);
    QCOMPARE(change[u"shown"_s][u"value"_s].toString(), u"-14.3"_s);
    QCOMPARE(change[u"value"_s].toDouble(), -14.3);
    QCOMPARE(change[u"unit"_s].toString(), u"%"_s);
    const QJsonObject p = json[u"sensitivity"_s][u"mcnemarExactP"_s].toObject();
    QCOMPARE(p[u"exact"_s][u"value"_s].toDouble(), computed.sensitivity.mcnemar->exactP);
    QCOMPARE(p[u"shown"_s][u"value"_s].toString(), u"0.0414"_s);
    QVERIFY(p[u"why"_s].isNull());
    const QJsonObject ratio = json[u"positivePredictiveValue"_s][u"ratio"_s].toObject();
    QCOMPARE(ratio[u"exact"_s][u"value"_s].toDouble(), *computed.ppv.ratio);
    QCOMPARE(ratio[u"shown"_s][u"value"_s].toString(), u"1.19"_s);
    const QJsonObject score = json[u"positivePredictiveValue"_s].toObject();
    QVERIFY(std::abs(score[u"kosinskiChiSquare"_s][u"exact"_s][u"value"_s].toDouble() - 6.95195) < 1e-5);
    QVERIFY(std::abs(score[u"kosinskiP"_s][u"exact"_s][u"value"_s].toDouble() - 0.00837279) < 1e-8);
    QCOMPARE(json[u"testAMeasures"_s][u"sensitivity"_s][u"exact"_s][u"value"_s].toDouble(), 100 * 55.0 / 70);
}

// Without a table or levels, a comparison with figures is reported alone,
// its text the window's Copy; one without figures is refused.
void CommandLineComparisonTest::comparisonOnlyFileIsReported()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const CaseReading reading = ReadCase(saved(u"two tests"_s, QStringList(7), Counts()), {});
    QVERIFY2(reading.reported, qPrintable(reading.error));
    QVERIFY(!reading.reported->measures && !reading.reported->levels);
    const QDateTime created(QDate(2026, 5, 4), QTime(9, 30));
    ComparisonReport window(ComparisonReport::Compute(Counts()), Names().constFirst(), Names().constLast());
    window.setCaseHeading(u"two tests"_s, u"Saved by the test"_s);
    QCOMPARE(Output::Text({*reading.reported}, false, created), window.text(created));
    QVERIFY(
        Output::Tsv({*reading.reported}).contains(u"\tComparison: Specificity: gFOBT − FIT\t-4.0\t-7.9\t-0.1\t%\t"_s));
    const QJsonObject json = QJsonDocument::fromJson(Output::Json({*reading.reported})).array()[0].toObject();
    QVERIFY(json[u"measures"_s].isNull());
    QCOMPARE(json[u"comparison"_s][u"specificity"_s][u"mcnemarExactP"_s][u"shown"_s][u"value"_s].toString(),
             u"0.0768"_s);

    // Nobody without the disorder: no figures, so the file is refused as
    // one with nothing at all is.
    QStringList nobodyWithout = Counts();
    for (qsizetype i = 4; i < 8; ++i)
        nobodyWithout[i] = u"0"_s;
    const CaseReading refused = ReadCase(saved(u"nobody without"_s, QStringList(7), nobodyWithout), {});
    QVERIFY(!refused.reported);
    QVERIFY(!refused.error.isEmpty());
}

// A file without a comparison: no comparison in the text, no rows in tsv,
// no member in JSON, so that such files are reported as they always were.
void CommandLineComparisonTest::fileWithoutComparisonHasNone()
{
    const CaseReading reading = ReadCase(saved(u"table only"_s, Table(), {}), {});
    QVERIFY2(reading.reported, qPrintable(reading.error));
    QVERIFY(!reading.reported->comparison);
    const QDateTime created(QDate(2026, 5, 4), QTime(9, 30));
    QCOMPARE(Output::Text({*reading.reported}, false, created), reading.reported->report(created).text());
    QVERIFY(!Output::Tsv({*reading.reported}).contains(Output::tr("Comparison") + u": "_s));
    QVERIFY(
        !QJsonDocument::fromJson(Output::Json({*reading.reported})).array()[0].toObject().contains(u"comparison"_s));
}

QUORVANE_TEST_MAIN(CommandLineComparisonTest)
#include "report_cli_comparison_tests.moc"
