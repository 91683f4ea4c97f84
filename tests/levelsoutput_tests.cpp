// What the levels window gives out: Edit > Copy with every table, the report
// a scenario's levels give without a window, and the PDF and PNG exports.

#include "caserecord.h"
#include "chartstyle.h"
#include "controlwindow.h"
#include "guitest.h"
#include "levelsreport.h"
#include "levelswindow.h"
#include "levelswindowfixture.h"
#include "scenario.h"

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class LevelsOutputTest : public LevelsWindowFixture {
    Q_OBJECT

private slots:
    void copyHoldsEveryTable_data();
    void copyHoldsEveryTable();
    void aScenariosLevelsReportAsTheWindowCopies();
    void exportsHoldTheTablesAndTheCurve();
};

void LevelsOutputTest::copyHoldsEveryTable_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("lines");
    // Each figure as Details' Copy writes its measures: value, lower, upper
    // and unit in columns of their own, the numbers as a spreadsheet of the
    // reader's locale reads them.
    QTest::newRow("English") << QLocale(QLocale::English)
                             << QStringList{u"Level 5\t30\t2"_s,
                                            u"Level\tMeasure\tValue\tLower\tUpper\tUnit"_s,
                                            u"Level 5\tOf those with the disorder\t37.5\t\t\t%"_s,
                                            u"Level 5\tOf those without the disorder\t1.00\t\t\t%"_s,
                                            u"Level 5\tLikelihood ratio\t37.5\t9.18\t153\t"_s,
                                            u"Level 5\tProbability after this result\t93.8\t\t\t%"_s,
                                            u"Level 1\tLikelihood ratio\t0.0962\t0.0409\t0.226\t"_s,
                                            u"Positive\tMeasure\tValue\tLower\tUpper\tUnit"_s,
                                            u"Level 4 or more suggestive\tSensitivity\t62.5\t51.5\t72.3\t%"_s,
                                            u"Level 4 or more suggestive\tPositive likelihood ratio\t12.5\t"_s,
                                            u"Level 4 or more suggestive\tYouden’s J\t0.575\t\t\t"_s,
                                            u"Area under the curve\t0.898\t0.857\t0.940\t"_s};
    QTest::newRow("German numbers") << QLocale(QLocale::German)
                                    << QStringList{u"Level 5\tOf those without the disorder\t1,00\t\t\t%"_s,
                                                   u"Level 5\tLikelihood ratio\t37,5\t9,18\t153\t"_s,
                                                   u"Area under the curve\t0,898\t0,857\t0,940\t"_s};
}

// Edit > Copy: every table as rows for a spreadsheet, and the words after each.
void LevelsOutputTest::copyHoldsEveryTable()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, lines);
    const QLocale before;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QVERIFY(window->report().isEmpty());
    typeExample(window);
    window->findChild<QLineEdit *>(u"prevalenceFld"_s)->setFocus(); // empty: Copy goes to the window
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, window->report());
    QVERIFY(copied.startsWith(u"Results at Several Levels\n"_s +
                              QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    const QStringList copiedLines = copied.split(u'\n');
    for (const QString &line : lines) {
        QVERIFY2(copiedLines.contains(line) || (line.endsWith(u'\t') && copied.contains(u'\n' + line)),
                 qPrintable(line));
    }
    // The words follow their tables.
    const qsizetype sentence = copied.indexOf(u"Level 5: A result of this level multiplies the odds"_s);
    QVERIFY(sentence > copied.indexOf(u"Level 1\tProbability after this result"_s));
    QVERIFY(copied.indexOf(u"Youden’s J is highest"_s) > copied.indexOf(u"Youden’s J\t"_s));
    QVERIFY(copied.contains(u"Area under the curve: 0"_s));
}

// The report built from a scenario's rows alone, as a program without
// windows builds it, is what the window copies: blank and empty rows left
// out alike, labels and numbers the same.
void LevelsOutputTest::aScenariosLevelsReportAsTheWindowCopies()
{
    const QList<scenario::LevelRow> rows = {{u"< 15 µg/l"_s, u"474"_s, u"20"_s},
                                            {QString(), u"0"_s, u"0"_s},
                                            {u"15–34"_s, u"175"_s, u"79"_s},
                                            {u"≥ 35"_s, u"82"_s, u"0"_s}};
    TheCase()->setLevels(rows);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *cutOffs = table(window, "cutOffsTable");
    cutOffs->setFocus();
    cutOffs->setCurrentCell(0, 0);
    QTest::keyClick(cutOffs, Qt::Key_Down);
    const auto withoutDate = [](const QString &report) { return report.section(u'\n', 2); };
    const LevelsReport report(rows);
    QCOMPARE(withoutDate(report.text(QDateTime::currentDateTime(), 1)), withoutDate(window->report()));
    QVERIFY(report.text(QDateTime::currentDateTime()).contains(u"≥ 35\tLikelihood ratio †\t"_s));
    QVERIFY(!report.text(QDateTime::currentDateTime()).contains(u"the calculator’s table is"_s));
    QVERIFY(LevelsReport({{u"a"_s, u"1"_s, u"2"_s}}).text(QDateTime::currentDateTime()).isEmpty());
}

// The PDF reads as the window does; the PNG has the curve under the tables.
void LevelsOutputTest::exportsHoldTheTablesAndTheCurve()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    typeExample(window);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"levels.pdf"_s);
    QVERIFY(window->saveExport(pdf));
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &expected :
         {u"Results at Several Levels"_s, u"Level 5 37.5 % 1.00 % 37.5 (9.18–153) 93.8 %"_s,
          u"Level 4 or more suggestive 62.5 % (51.5–72.3 %)"_s,
          u"Area under the curve: 0.898 (95 % interval 0.857–0.940)"_s, u"Of those with the disorder"_s,
          u"Level 5: A result of this level multiplies the odds of the disorder by 37.5"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text));

    const QString png = folder.filePath(u"levels.png"_s);
    QVERIFY(window->saveExport(png));
    const QImage image(png);
    QVERIFY(!image.isNull());
    // The curve's vermillion, in the picture at the foot of the page only.
    const auto vermillionRows = [&image](int from, int to) {
        int rows = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == chart::kDisorder) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    QVERIFY(vermillionRows(image.height() * 2 / 3, image.height()) > 50);
    QCOMPARE(vermillionRows(0, image.height() / 3), 0);
}

QUORVANE_TEST_MAIN(LevelsOutputTest)
#include "levelsoutput_tests.moc"
