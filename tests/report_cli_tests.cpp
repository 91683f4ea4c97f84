// quorvane-report's text is Details' Copy: a case read from its file and
// written by the command line's text output is, apart from the date line,
// what Edit > Copy puts on the clipboard once the same case is typed into the
// calculator and opened in Details. The shipped examples, and tables with a
// "what if" prevalence and a second test; with English and German numbers.
// Beside it: tsv cells that are numbers or empty with the reason, a file of
// levels only in tsv and JSON against R's figures, and output that cannot be
// written said on standard error with status 1.

#include "calculationrecord.h"
#include "caserecord.h"
#include "controlwindow.h"
#include "detailswindow.h"
#include "figures.h"
#include "guitest.h"
#include "levelswindow.h"
#include "output.h"
#include "reportcommand.h"
#include "reportedcase.h"
#include "resourcefolder.h"
#include "scenario.h"
#include "wording.h"

#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QStringList WithoutDateLine(QStringList lines)
{
    lines.removeAt(1);
    return lines;
}

} // namespace

class CommandLineReportTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void cleanup();
    void textIsWhatCopyGives_data();
    void textIsWhatCopyGives();
    void tsvValueIsANumberOrEmpty_data();
    void tsvValueIsANumberOrEmpty();
    void levelsOnlyFileIsReported_data();
    void levelsOnlyFileIsReported();
    void levelsWithoutFiguresAreRefused();
    void levelsTextIsWhatTheLevelsWindowCopies_data();
    void levelsTextIsWhatTheLevelsWindowCopies();
    void outputNotWrittenIsAnError_data();
    void outputNotWrittenIsAnError();

private:
    // A case saved as a scenario file of the test's own folder.
    QString saved(const QString &name, const QStringList &entries, const QString &whatIf, const QStringList &secondTest,
                  const QList<scenario::LevelRow> &levels = {}, const QString &levelsPrevalence = {});

    QTemporaryDir m_folder;
};

void CommandLineReportTest::cleanup()
{
    LastCalculation()->clear();
    QLocale::setDefault(QLocale::system());
    CalculatorTest::cleanup();
}

QString CommandLineReportTest::saved(const QString &name, const QStringList &entries, const QString &whatIf,
                                     const QStringList &secondTest, const QList<scenario::LevelRow> &levels,
                                     const QString &levelsPrevalence)
{
    scenario::Scenario made;
    made.title = name;
    made.note = u"Saved by the test"_s;
    made.entries = entries;
    made.whatIf = whatIf;
    made.secondTest = secondTest;
    made.levels = levels;
    made.levelsPrevalence = levelsPrevalence;
    QString path = m_folder.filePath(name + u".quorvane"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(scenario::Write(made, u"3.0"_s)) < 0)
        return {};
    return path;
}

void CommandLineReportTest::textIsWhatCopyGives_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QLocale>("locale");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const QString &example :
         {u"colorectal-cancer"_s, u"mammography"_s, u"harvard-medical-school"_s, u"gynaecologists"_s}) {
        QTest::newRow(qPrintable(example)) << ResourceFolder() + u"/examples/"_s + example + u".quorvane"_s << english;
    }
    const QString table = saved(u"table"_s, {u"15"_s, u"299"_s, u"15"_s, u"9671"_s, {}, {}, {}}, u"10"_s,
                                {u"90"_s, u"50"_s, u"10"_s, u"850"_s, {}, {}});
    QTest::newRow("table, another group, second test") << table << english;
    QTest::newRow("the same in German numbers") << table << german;
    // Both sets complete: the counts win. The second test's counts are
    // corrected for their 0.
    QTest::newRow("counts and percentages, a zero in the second test")
        << saved(u"both"_s, {u"20"_s, u"3"_s, u"5"_s, u"75"_s, u"1"_s, u"90"_s, u"5"_s}, {},
                 {u"45"_s, u"0"_s, u"5"_s, u"50"_s, {}, {}})
        << english;
    QTest::newRow("percentages, second test as percentages")
        << saved(u"percentages"_s, {{}, {}, {}, {}, u"2.5"_s, u"90"_s, u"5"_s}, u"0.13"_s,
                 {{}, {}, {}, {}, u"80"_s, u"10"_s})
        << german;
}

void CommandLineReportTest::textIsWhatCopyGives()
{
    QFETCH(QString, path);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const CaseReading reading = ReadCase(path, u"en"_s);
    QVERIFY2(reading.reported, qPrintable(path + u": "_s + reading.error));
    const scenario::Scenario &read = reading.reported->scenario;

    // The case as a person enters it.
    QWidget *fields[] = {m_calculator->tpFld(),  m_calculator->fpFld(), m_calculator->fnFld(), m_calculator->tnFld(),
                         m_calculator->preFld(), m_calculator->dtFld(), m_calculator->tFld()};
    for (qsizetype i = 0; i < read.entries.size(); ++i)
        QTest::keyClicks(fields[i], read.entries[i]);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    TheCase()->set(read.whatIf, read.secondTest, read.title, read.note, read.levels, read.levelsPrevalence);
    QVERIFY(ChooseMenuItem(u"DetailsMenuItem"_s));
    QVERIFY(Activate(DetailsWnd()));
    QApplication::clipboard()->clear();
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');

    const QStringList written = Output::Text({*reading.reported}, false, QDateTime::currentDateTime()).split(u'\n');
    QCOMPARE(WithoutDateLine(written), WithoutDateLine(copied));
    // Not two empty reports: the case's own title, and its other group and
    // second test where it has them.
    QCOMPARE(written.value(2), read.title);
    QCOMPARE(written.contains(u"In another group"_s), !read.whatIf.isEmpty());
    QCOMPARE(written.contains(u"Second test"_s), !read.secondTest.join(QString()).isEmpty());
}

namespace {

// All that was written into stream.
QString Contents(std::FILE *stream)
{
    std::rewind(stream);
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, qsizetype(n));
    return QString::fromUtf8(bytes);
}

// The tsv rows of one case by their measure's name, without the file.
QHash<QString, QStringList> TsvRowsByName(const QString &tsv)
{
    QHash<QString, QStringList> rows;
    for (const QString &line : tsv.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList cells = line.split(u'\t');
        rows.insert(cells.value(1), cells.mid(2));
    }
    return rows;
}

QList<scenario::LevelRow> LevelRows(const QList<int> &counts)
{
    QList<scenario::LevelRow> rows;
    for (qsizetype i = 0; i + 1 < counts.size(); i += 2) {
        // The second level's label left empty: it is named by its row.
        const QString label = i == 2 ? QString() : u"band %1"_s.arg(i / 2 + 1);
        rows.append({label, QString::number(counts[i]), QString::number(counts[i + 1])});
    }
    return rows;
}

} // namespace

void CommandLineReportTest::tsvValueIsANumberOrEmpty_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("emptyValues");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString table = saved(u"table"_s, {u"15"_s, u"299"_s, u"15"_s, u"9671"_s, {}, {}, {}}, u"10"_s,
                                {u"90"_s, u"50"_s, u"10"_s, u"850"_s, {}, {}});
    QTest::newRow("table, another group, second test") << table << english << 0;
    QTest::newRow("the same in German numbers") << table << german << 0;
    // Nobody tests negative: no negative predictive value or likelihood
    // ratio; the second test's false-positive rate of 0 % leaves no
    // probability after two positive results.
    QTest::newRow("percentages of 100 %, a second test of 0 % false positives")
        << saved(u"undefined"_s, {{}, {}, {}, {}, u"10"_s, u"100"_s, u"100"_s}, {}, {{}, {}, {}, {}, u"80"_s, u"0"_s})
        << german << 3;
    // A positive predictive value below the report's smallest figure, which
    // the report writes "<0.000000001": the number itself.
    QTest::newRow("a figure too small to write, in German numbers")
        << saved(u"tiny"_s, {{}, {}, {}, {}, u"0.0000001"_s, u"0.0001"_s, u"99"_s}, {}, {}) << german << 0;
    // The first cut-off has no false positives: its positive ratio is
    // infinite. The last has no false negatives: its negative ratio is 0,
    // without an interval.
    QTest::newRow("a table beside levels with an infinite ratio")
        << saved(u"levels"_s, {u"20"_s, u"3"_s, u"5"_s, u"75"_s, {}, {}, {}}, {}, {}, LevelRows({40, 0, 25, 15, 0, 60}))
        << english << 1;
}

// Every value, lower and upper cell is a number of the reader's locale or
// empty; an empty value has the reason in the note. The measures' rows are
// those of Details' Copy, but for that reason.
void CommandLineReportTest::tsvValueIsANumberOrEmpty()
{
    QFETCH(QString, path);
    QFETCH(QLocale, locale);
    QFETCH(int, emptyValues);
    QLocale::setDefault(locale);
    const CaseReading reading = ReadCase(path, u"en"_s);
    QVERIFY2(reading.reported, qPrintable(reading.error));
    const QStringList lines = Output::Tsv({*reading.reported}).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first().split(u'\t'), Output::TsvHeader());
    const QList<QStringList> copied = reading.reported->report({}).measureRows();
    QCOMPARE_GE(lines.size(), 1 + copied.size());

    int empty = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        QCOMPARE(cells.size(), Output::TsvHeader().size());
        QCOMPARE(cells[0], path);
        for (qsizetype c = 2; c <= 4; ++c) {
            bool number = cells[c].isEmpty();
            if (!number)
                (void)locale.toDouble(cells[c], &number);
            QVERIFY2(number, qPrintable(lines[i]));
        }
        if (cells[2].isEmpty()) {
            ++empty;
            QVERIFY2(!cells[6].isEmpty() && cells[3].isEmpty() && cells[4].isEmpty(), qPrintable(lines[i]));
        }
        if (i <= copied.size()) {
            const QStringList &row = copied[i - 1];
            QCOMPARE(cells[1], row[0]);
            QCOMPARE(cells.mid(3, 3), row.mid(2, 3));
            // Where Copy writes a bound, tsv writes the number within it.
            const double value = locale.toDouble(cells[2]);
            if (row[1].startsWith(u'<'))
                QVERIFY2(value < locale.toDouble(row[1].mid(1)), qPrintable(lines[i]));
            else if (row[1].startsWith(u'>'))
                QVERIFY2(value > locale.toDouble(row[1].mid(1)), qPrintable(lines[i]));
            else
                QCOMPARE(cells[2].isEmpty() ? Wording::notDefined() : cells[2], row[1]);
        }
    }
    QCOMPARE(empty, emptyValues);
}

void CommandLineReportTest::levelsOnlyFileIsReported_data()
{
    QTest::addColumn<QList<int>>("counts");  // with, without the disorder, level by level
    QTest::addColumn<QStringList>("ratios"); // each level's ratio and interval, tab-separated, as R gives them
    QTest::addColumn<QString>("area");
    // R 4.2.2, pROC and epiR, as in the levels' own tests.
    QTest::newRow("five levels") << QList<int>{30, 2, 20, 8, 15, 20, 10, 40, 5, 130}
                                 << QStringList{u"37.5\t9.18\t153"_s, u"6.25\t2.87\t13.6"_s, u"1.88\t1.01\t3.48"_s,
                                                u"0.625\t0.329\t1.19"_s, u"0.0962\t0.0409\t0.226"_s}
                                 << u"0.898\t0.857\t0.940"_s;
    QTest::newRow("ties at one level only, counts of 0")
        << QList<int>{40, 0, 25, 15, 0, 60}
        << QStringList{u"93.4\t5.86\t1490"_s, u"1.92\t1.11\t3.32"_s, u"0.00953\t0.000601\t0.151"_s}
        << u"0.962\t0.940\t0.983"_s;
}

// A file that holds only levels is reported, not refused for want of a 2x2
// table: each level's ratio and the area under the curve in tsv, the same
// in JSON beside the exact numbers, and a text that names the case.
void CommandLineReportTest::levelsOnlyFileIsReported()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, ratios);
    QFETCH(QString, area);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QList<scenario::LevelRow> levels = LevelRows(counts);
    const CaseReading reading = ReadCase(saved(u"levels only"_s, QStringList(7), {}, QStringList(6), levels), {});
    QVERIFY2(reading.reported, qPrintable(reading.error));
    QVERIFY(!reading.reported->measures);

    const QHash<QString, QStringList> rows = TsvRowsByName(Output::Tsv({*reading.reported}));
    QCOMPARE(rows.size(), qsizetype(ratios.size() + 5 * (ratios.size() - 1) + 1));
    const QJsonObject json = QJsonDocument::fromJson(Output::Json({*reading.reported})).array()[0].toObject();
    QVERIFY(json[u"measures"_s].isNull());
    const QJsonArray jsonLevels = json[u"levels"_s][u"levels"_s].toArray();
    QCOMPARE(jsonLevels.size(), ratios.size());
    for (qsizetype i = 0; i < ratios.size(); ++i) {
        const QString label = levels[i].label.isEmpty() ? u"Level %1"_s.arg(i + 1) : levels[i].label;
        const QString name = Output::tr("Likelihood ratio of “%1”").arg(label);
        QCOMPARE(rows.value(name).mid(0, 3).join(u'\t'), ratios[i]);
        const QJsonObject ratio = jsonLevels[i][u"likelihoodRatio"_s].toObject();
        QCOMPARE(jsonLevels[i][u"label"_s].toString(), label);
        QCOMPARE(ratio[u"shown"_s][u"value"_s].toString(), ratios[i].section(u'\t', 0, 0));
        // The exact number is the one the figure was rounded from.
        QCOMPARE(QString::fromStdString(calc::RatioFigure(ratio[u"exact"_s][u"value"_s].toDouble())),
                 ratios[i].section(u'\t', 0, 0));
        QCOMPARE(ratio[u"value"_s].toDouble(), ratios[i].section(u'\t', 0, 0).toDouble());
    }
    QCOMPARE(rows.value(Output::tr("Area under the ROC curve")).mid(0, 3).join(u'\t'), area);

    const QStringList text = Output::Text({*reading.reported}, false, QDateTime::currentDateTime()).split(u'\n');
    QCOMPARE(text.value(2), u"levels only"_s);
}

// A file whose levels give no figures is reported for its table, and
// refused with its own sentence when it has none.
void CommandLineReportTest::levelsWithoutFiguresAreRefused()
{
    const QList<scenario::LevelRow> oneLevel = LevelRows({12, 30});
    const CaseReading refused = ReadCase(saved(u"one level"_s, QStringList(7), {}, QStringList(6), oneLevel), {});
    QVERIFY(!refused.reported);
    QCOMPARE(refused.error, CaseReading::tr("Neither its results at several levels nor its 2x2 table or percentages "
                                            "give figures."));
    const CaseReading table = ReadCase(
        saved(u"table and one level"_s, {u"20"_s, u"3"_s, u"5"_s, u"75"_s, {}, {}, {}}, {}, QStringList(6), oneLevel),
        {});
    QVERIFY2(table.reported, qPrintable(table.error));
    QVERIFY(table.reported->measures && !table.reported->levels);
    QVERIFY(QJsonDocument::fromJson(Output::Json({*table.reported})).array()[0][u"levels"_s].isNull());
}

void CommandLineReportTest::levelsTextIsWhatTheLevelsWindowCopies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QLocale>("locale");
    const QList<scenario::LevelRow> levels = LevelRows({30, 2, 20, 8, 15, 20, 10, 40, 5, 130});
    QTest::newRow("levels only, the study's group")
        << saved(u"levels in the study"_s, QStringList(7), {}, QStringList(6), levels)
        << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("levels only, another group, German numbers")
        << saved(u"levels elsewhere"_s, QStringList(7), {}, QStringList(6), levels, u"2.5"_s)
        << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("a table beside levels")
        << saved(u"table and levels"_s, {u"15"_s, u"299"_s, u"15"_s, u"9671"_s, {}, {}, {}}, {}, QStringList(6), levels,
                 u"10"_s)
        << QLocale(QLocale::English, QLocale::UnitedStates);
}

// The levels' part of the text is the levels window's Edit > Copy of the
// same case, the case's title and note heading it when nothing else does.
void CommandLineReportTest::levelsTextIsWhatTheLevelsWindowCopies()
{
    QFETCH(QString, path);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const CaseReading reading = ReadCase(path, u"en"_s);
    QVERIFY2(reading.reported && reading.reported->levels, qPrintable(path + u": "_s + reading.error));
    const scenario::Scenario &read = reading.reported->scenario;

    TheCase()->set(read.whatIf, read.secondTest, read.title, read.note, read.levels, read.levelsPrevalence);
    QVERIFY(ChooseMenuItem(u"LevelsMenuItem"_s));
    QVERIFY(Activate(LevelsWnd()));
    QApplication::clipboard()->clear();
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    QStringList copied = QApplication::clipboard()->text().split(u'\n');
    LevelsWnd()->close();
    // The window adds the table of the cut-off chosen in it; a file chooses none.
    QCOMPARE(copied.removeIf([](const QString &line) { return line.startsWith(u"With “"_s); }), qsizetype(1));

    const QStringList written = Output::Text({*reading.reported}, false, QDateTime::currentDateTime()).split(u'\n');
    QVERIFY(written.size() >= copied.size());
    const QStringList levelsPart = written.mid(written.size() - copied.size());
    QCOMPARE(WithoutDateLine(levelsPart), WithoutDateLine(copied));
    QCOMPARE(copied.value(2), read.title);
    QCOMPARE(copied.value(3), read.note);
    // The probabilities after a result are the chosen group's where the file chose one.
    QCOMPARE(copied.join(u'\n').contains(u"in a group where"_s), !read.levelsPrevalence.isEmpty());
    // JSON gives the probability after the first level at the same prevalence,
    // worked out here by Bayes' theorem on the odds: 30 of 80 with the
    // disorder against 2 of 200 without gives a likelihood ratio of 37.5.
    const QJsonObject levelsJson =
        QJsonDocument::fromJson(Output::Json({*reading.reported})).array()[0][u"levels"_s].toObject();
    const double prevalence = read.levelsPrevalence.isEmpty() ? 80.0 / 280 : read.levelsPrevalence.toDouble() / 100;
    QCOMPARE(levelsJson[u"chosenPrevalence"_s].isNull(), read.levelsPrevalence.isEmpty());
    const double odds = prevalence / (1 - prevalence) * 37.5;
    const double after = levelsJson[u"levels"_s][0][u"probabilityAfter"_s][u"exact"_s][u"value"_s].toDouble();
    QVERIFY2(qAbs(after - 100 * odds / (1 + odds)) < 1e-9, qPrintable(QString::number(after)));
    if (reading.reported->measures)
        QCOMPARE(written.value(0), Report::title());
    else
        QCOMPARE(written.size(), copied.size());
}

void CommandLineReportTest::outputNotWrittenIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sink"); // "full", "closed pipe" or "file"
    QTest::addColumn<QString>("reason");
    const QString example = ResourceFolder() + u"/examples/mammography.quorvane"_s;
    QTest::newRow("a report to a file") << QStringList{example} << u"file"_s << QString();
    QTest::newRow("a report to a full device") << QStringList{example} << u"full"_s << u"No space left on device."_s;
    QTest::newRow("json to a full device")
        << QStringList{u"--format"_s, u"json"_s, example} << u"full"_s << u"No space left on device."_s;
    QTest::newRow("--help to a full device") << QStringList{u"--help"_s} << u"full"_s << u"No space left on device."_s;
    QTest::newRow("a report into a closed pipe") << QStringList{example} << u"closed pipe"_s << u"Broken pipe."_s;
    QTest::newRow("tsv into a closed pipe")
        << QStringList{u"--format"_s, u"tsv"_s, example} << u"closed pipe"_s << u"Broken pipe."_s;
}

// What cannot be written is said on standard error with the system's
// reason, and the status is 1; SIGPIPE does not end the test.
void CommandLineReportTest::outputNotWrittenIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, sink);
    QFETCH(QString, reason);
    std::FILE *out = nullptr;
    if (sink == u"full"_s) {
        out = std::fopen("/dev/full", "w");
    } else if (sink == u"closed pipe"_s) {
        int ends[2];
        QVERIFY(pipe(ends) == 0);
        ::close(ends[0]);
        out = fdopen(ends[1], "w");
    } else {
        out = std::tmpfile();
    }
    std::FILE *err = std::tmpfile();
    QVERIFY(out && err);

    const int status = ReportCommand::Run(QStringList{u"quorvane-report"_s} + arguments, u"en"_s, out, err);
    const QString written = sink == u"file"_s ? Contents(out) : QString();
    const QString said = Contents(err);
    std::fclose(out);
    std::fclose(err);
    if (reason.isEmpty()) {
        QCOMPARE(status, int(ReportCommand::AllReported));
        QCOMPARE(said, QString());
        QVERIFY(written.startsWith(Report::title() + u'\n'));
    } else {
        QCOMPARE(status, int(ReportCommand::NotAllReported));
        QCOMPARE(said, QCoreApplication::applicationName() + u": "_s +
                           ReportCommand::tr("Cannot write to standard output: %1").arg(reason) + u'\n');
    }
}

QUORVANE_TEST_MAIN(CommandLineReportTest)
#include "report_cli_tests.moc"
