// quorvane-report's text is Details' Copy: a case read from its file and
// written by the command line's text output is, apart from the date line,
// what Edit > Copy puts on the clipboard once the same case is typed into the
// calculator and opened in Details. The shipped examples, and tables with a
// "what if" prevalence and a second test; with English and German numbers.

#include "calculationrecord.h"
#include "caserecord.h"
#include "controlwindow.h"
#include "detailswindow.h"
#include "guitest.h"
#include "output.h"
#include "reportedcase.h"
#include "resourcefolder.h"
#include "scenario.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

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

private:
    // A case saved as a scenario file of the test's own folder.
    QString saved(const QString &name, const QStringList &entries, const QString &whatIf,
                  const QStringList &secondTest);

    QTemporaryDir m_folder;
};

void CommandLineReportTest::cleanup()
{
    LastCalculation()->clear();
    QLocale::setDefault(QLocale::system());
    CalculatorTest::cleanup();
}

QString CommandLineReportTest::saved(const QString &name, const QStringList &entries, const QString &whatIf,
                                     const QStringList &secondTest)
{
    scenario::Scenario made;
    made.title = name;
    made.note = u"Saved by the test"_s;
    made.entries = entries;
    made.whatIf = whatIf;
    made.secondTest = secondTest;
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

QUORVANE_TEST_MAIN(CommandLineReportTest)
#include "report_cli_tests.moc"
