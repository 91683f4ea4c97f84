// The Compare Two Tests window's report: Copy's spreadsheet rows, the PDF and
// the picture exported, and the words where a table gives no test.

#include "caserecord.h"
#include "comparefixture.h"
#include "controlwindow.h"

#include <QClipboard>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class CompareReportTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void kosinskisTestBesideTheRatios();
    void copyGivesSpreadsheetRows();
    void tablesThatGiveNoTestSaySo_data();
    void tablesThatGiveNoTestSaySo();
    void exportsHoldTheTablesAndTheWords();
};

// Kosinski's weighted generalized score test as R gives it for the worked
// example (tests/paired_tests.cpp has the commands): PPV chi-square 6.95195,
// p 0.00837279; NPV 5.85220, p 0.0155576.
void CompareReportTest::kosinskisTestBesideTheRatios()
{
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    TypeCounts(window, Example());
    const QTableWidget *predictive = Table(window, "predictiveTable");
    // Row 4 holds the test for both predictive values, the positive one in column 0 and the
    // negative one in column 1.
    QCOMPARE(predictive->verticalHeaderItem(4)->text(), u"Kosinski’s score test χ² (p)"_s);
    QCOMPARE(predictive->item(4, 0)->text(), u"6.95 (0.00837)"_s);
    QCOMPARE(predictive->item(4, 1)->text(), u"5.85 (0.0156)"_s);
    // The sentences round p to two significant digits where the table keeps three: 0.00837279 is
    // 0.00837 in the cell and 0.0084 here, 0.0155576 is 0.0156 and 0.016.
    const QString words = Text(window, "predictiveText");
    for (const QString &sentence :
         {u"Kosinski’s weighted generalized score test of equal positive predictive values gives "
          "χ²\u00a0=\u00a06.95 (p\u00a0=\u00a00.0084)."_s,
          u"Kosinski’s weighted generalized score test of equal negative predictive values gives "
          "χ²\u00a0=\u00a05.85 (p\u00a0=\u00a00.016)."_s}) {
        QVERIFY2(words.contains(sentence), qPrintable(words));
    }
    QVERIFY(Text(window, "methodsText").contains(u"Kosinski, Stat Med 2013;32:964–977"_s));
}

void CompareReportTest::copyGivesSpreadsheetRows()
{
    // The counts go into the case before the window opens, so nothing is typed here. The list of
    // names is empty, and the rows are expected to say Test A and Test B.
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.first(), u"Compare Two Tests"_s);
    // Whole lines are compared, so the tabs count: after the name come the value, the two limits
    // and the unit, and a p value keeps its three empty cells. Sensitivity is 55 of 70 (78.6) for
    // Test A and 45 of 70 (64.3) for Test B, hence -14.3. The specificity p comes from the
    // discordant 4 and 12: (8 - 1)² / 16 = 3.06, which gives 0.0801.
    for (const QString &row :
         {u"Test A positive, Test B negative\t15\t4"_s, u"Test A: Sensitivity\t78.6\t67.6\t86.6\t%"_s,
          u"Sensitivity: Test B − Test A\t-14.3\t-26.4\t-2.2\t%"_s, u"Sensitivity: McNemar exact p\t0.0414\t\t\t"_s,
          u"Specificity: McNemar χ² with continuity correction p\t0.0801\t\t\t"_s,
          u"Positive predictive value: Test A / Test B\t1.19\t1.04\t1.36\t"_s,
          u"Negative predictive value: p\t0.0167\t\t\t"_s,
          u"Positive predictive value: Kosinski’s score test χ²\t6.95\t\t\t"_s,
          u"Negative predictive value: Kosinski’s score test χ² p\t0.0156\t\t\t"_s}) {
        QVERIFY2(lines.contains(row), qPrintable(row));
    }
}

void CompareReportTest::tablesThatGiveNoTestSaySo_data()
{
    QTest::addColumn<QStringList>("counts");
    // The object name of the label that has to carry the explanation, which differs from row to
    // row.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("says");
    QTest::newRow("all zeros") << QStringList(8, u"0"_s) << "problemText"
                               << u"Nobody with the disorder is counted yet: the comparison needs people with it and "
                                  "without it."_s;
    // Only the first two counts are typed, so five people have the disorder and the four fields
    // for people without it stay untouched.
    QTest::newRow("nobody without") << QStringList{u"4"_s, u"1"_s} << "problemText"
                                    << u"Nobody without the disorder is counted yet: the comparison needs people with "
                                       "it and without it."_s;
    // McNemar's test looks only at the pairs where the tests disagree. Both such counts are 0
    // among the people with the disorder, so there is nothing to test, although each sensitivity
    // can still be worked out as 30 of 40.
    QTest::newRow("no discordant pairs")
        << QStringList{u"30"_s, u"0"_s, u"0"_s, u"10"_s, u"5"_s, u"0"_s, u"0"_s, u"100"_s} << "differencesText"
        << u"Test A and Test B agree on every person with the disorder: there is no difference in sensitivity to "
           "test."_s;
    // Both PPVs are 100 %: under equal values nothing can vary (R gives NaN).
    QTest::newRow("every positive has the disorder")
        << QStringList{u"20"_s, u"5"_s, u"0"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"70"_s} << "predictiveText"
        << u"Kosinski’s weighted generalized score test cannot be computed: its estimated variance is 0."_s;
}

void CompareReportTest::tablesThatGiveNoTestSaySo()
{
    QFETCH(QStringList, counts);
    QFETCH(QString, label);
    QFETCH(QString, says);
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    TypeCounts(window, counts);
    // The label may say more than the expected sentence, so it is searched rather than compared,
    // and a failure prints all of it.
    QVERIFY2(Text(window, qPrintable(label)).contains(says), qPrintable(Text(window, qPrintable(label))));
    // No number where there is no test.
    for (const char *name : {"differencesTable", "predictiveTable"}) {
        // Both tables are searched in every row of data, also where the message stands in another
        // label, because a division by zero could surface in either one. Each cell must hold an
        // item, even if its text is empty.
        const QTableWidget *figures = Table(window, name);
        for (int row = 0; row < figures->rowCount(); ++row) {
            for (int column = 0; column < figures->columnCount(); ++column) {
                const QString cell = figures->item(row, column)->text();
                QVERIFY2(!cell.contains(u"nan"_s) && !cell.contains(u"inf"_s), qPrintable(cell));
            }
        }
    }
}

void CompareReportTest::exportsHoldTheTablesAndTheWords()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"comparison.pdf"_s);
    QVERIFY(window->saveExport(pdf));
    QProcess pdftotext;
    // The dash in place of an output file makes pdftotext write to standard output, where the next
    // lines read it.
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    // simplified() turns every run of white space, line breaks and no-break spaces included, into
    // one plain space. The expected phrases can therefore be written with plain spaces and match
    // wherever the page wraps them.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &expected :
         {u"Compare Two Tests"_s, u"Sensitivity 78.6 % (67.6–86.6 %) 64.3 % (52.6–74.5 %)"_s, u"1.19 (1.04–1.36)"_s,
          u"14 fewer of every 100 people with the disorder than Test A"_s, u"Moskowitz & Pepe"_s, u"Page 2 of 2"_s}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text.right(300)));
    }
    const QString png = folder.filePath(u"comparison.png"_s);
    QVERIFY(window->saveExport(png));
    // QImage is null when a file cannot be decoded, so this shows that a real picture was written
    // and not merely that saveExport returned true.
    QVERIFY(!QImage(png).isNull());
    // Without figures there is nothing to export.
    TypeCounts(window, QStringList(8, u"0"_s));
    // The same window exported twice above, so the refusal comes from the zeros just typed over
    // its counts.
    QVERIFY(!window->saveExport(folder.filePath(u"none.pdf"_s)));
}

QUORVANE_TEST_MAIN(CompareReportTest)
#include "comparereport_tests.moc"
