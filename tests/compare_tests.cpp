// The Compare Two Tests window, driven as a person would: open it from the
// Window menu, type or paste the paired table and the names, read the
// figures and the words, copy them, send test B to Details' second test.

#include "caserecord.h"
#include "comparewindow.h"
#include "controlwindow.h"
#include "guitest.h"
#include "menubar.h"
#include "pairedroccurve.h"
#include "scenario.h"
#include "scenariodocument.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The worked example: with the disorder A+B+ 40, A+B- 15, A-B+ 5, A-B- 10;
// without it 8, 4, 12, 176.
QStringList Example() { return {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s}; }

const char *const kFields[] = {"withBothFld",    "withOnlyAFld",    "withOnlyBFld",    "withNeitherFld",
                               "withoutBothFld", "withoutOnlyAFld", "withoutOnlyBFld", "withoutNeitherFld"};

} // namespace

class CompareWindowTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void ctrlKOpensTheWindow();
    void typedCountsGiveTheFiguresAndWords();
    void countFieldsTakeOnlyCounts_data();
    void countFieldsTakeOnlyCounts();
    void eightPastedCountsFillTheTable();
    void rowsPerPersonFillTheTable_data();
    void rowsPerPersonFillTheTable();
    void rowsInLevelsGiveTheAreasAndDeLong();
    void copyGivesSpreadsheetRows();
    void namesAreTypedAndKept();
    void tablesThatGiveNoTestSaySo_data();
    void tablesThatGiveNoTestSaySo();
    void everyControlHasAnAccessibleName();
    void accessKeysAreUnique();
    void testBGoesToDetailsSecondTest();
    void theComparisonTravelsInScenarioFiles();
    void exportsHoldTheTablesAndTheWords();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();

private:
    [[nodiscard]] CompareWindow *open();
    static QLineEdit *field(CompareWindow *window, const char *name)
    {
        return window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QTableWidget *table(CompareWindow *window, const char *name)
    {
        return window->findChild<QTableWidget *>(QString::fromLatin1(name));
    }
    static QString text(CompareWindow *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    static void typeCounts(CompareWindow *window, const QStringList &counts);
    // Ctrl+V of text in the first count field, as a person pastes a spreadsheet's cells.
    static void paste(CompareWindow *window, const QString &text);
};

void CompareWindowTest::paste(CompareWindow *window, const QString &text)
{
    QLineEdit *first = field(window, "withBothFld");
    first->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
}

CompareWindow *CompareWindowTest::open()
{
    if (!Activate(m_calculator) || !ChooseMenuItem(u"CompareMenuItem"_s))
        return nullptr;
    CompareWindow *window = CompareWnd();
    return Activate(window) ? window : nullptr;
}

void CompareWindowTest::typeCounts(CompareWindow *window, const QStringList &counts)
{
    for (qsizetype i = 0; i < counts.size(); ++i) {
        QLineEdit *count = field(window, kFields[i]);
        count->setFocus();
        count->selectAll();
        QTest::keyClick(count, Qt::Key_Delete);
        QTest::keyClicks(count, counts[i]);
    }
}

void CompareWindowTest::ctrlKOpensTheWindow()
{
    QCOMPARE(CompareMenuItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(CompareMenuItem()->text(), u"Compare Two Tests"_s);
    Menu()->EnableMenuItems();
    QTest::keyClick(m_calculator, Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->windowTitle() == u"Compare Two Tests"_s);
}

void CompareWindowTest::typedCountsGiveTheFiguresAndWords()
{
    CompareWindow *window = open();
    QVERIFY(window);
    typeCounts(window, Example());
    QCOMPARE(window->counts(), Example());
    QCOMPARE(TheCase()->pairedCounts(), Example());

    QTableWidget *each = table(window, "eachTestTable");
    QCOMPARE(each->horizontalHeaderItem(0)->text(), u"Test A"_s);
    QCOMPARE(each->verticalHeaderItem(0)->text(), u"Sensitivity"_s);
    QVERIFY2(each->item(0, 0)->text().startsWith(u"78.6\u00a0% ("_s), qPrintable(each->item(0, 0)->text()));
    QVERIFY2(each->item(0, 1)->text().startsWith(u"64.3\u00a0% ("_s), qPrintable(each->item(0, 1)->text()));

    QTableWidget *differences = table(window, "differencesTable");
    QCOMPARE(differences->item(2, 0)->text(), u"\u221214.3\u00a0% (\u221226.4 to \u22122.2\u00a0%)"_s);
    QCOMPARE(differences->item(2, 1)->text(), u"\u22124.0\u00a0% (\u22127.9 to \u22120.1\u00a0%)"_s);
    QCOMPARE(differences->item(4, 0)->text(), u"0.0414"_s);
    QCOMPARE(differences->item(5, 0)->text(), u"5.00 (0.0253)"_s);
    QCOMPARE(differences->item(6, 0)->text(), u"4.05 (0.0442)"_s);
    QCOMPARE(differences->item(4, 1)->text(), u"0.0768"_s);
    QCOMPARE(differences->item(6, 1)->text(), u"3.06 (0.0801)"_s);

    QTableWidget *predictive = table(window, "predictiveTable");
    QCOMPARE(predictive->item(2, 0)->text(), u"1.19 (1.04–1.36)"_s);
    QCOMPARE(predictive->item(3, 0)->text(), u"0.0124"_s);
    QCOMPARE(predictive->item(2, 1)->text(), u"1.05 (1.01–1.10)"_s);
    QCOMPARE(predictive->item(3, 1)->text(), u"0.0167"_s);

    const QString words = text(window, "differencesText");
    QVERIFY2(words.contains(u"Test B finds 14 fewer of every 100 people with the disorder than Test A (95\u00a0% "
                            "interval 2 to 26 fewer; McNemar exact p\u00a0=\u00a00.041)."_s),
             qPrintable(words));
    QVERIFY2(words.contains(u"Test B raises a false alarm in 4 more of every 100 people without the disorder than "
                            "Test A (95\u00a0% interval 0.1 to 8 more; McNemar exact p\u00a0=\u00a00.077)."_s),
             qPrintable(words));
    const QString ratios = text(window, "predictiveText");
    QVERIFY2(ratios.contains(u"Of the people who test positive with Test A, 82.1\u00a0% have the disorder; of those "
                             "who test positive with Test B, 69.2\u00a0%. The positive predictive value of Test A is "
                             "1.19 times that of Test B (95\u00a0% interval 1.04–1.36; p\u00a0=\u00a00.012)."_s),
             qPrintable(ratios));
    // Independence predicts 55 x 45 / 70 = 35.4 of the ill positive with both.
    QTableWidget *independence = table(window, "independenceTable");
    QCOMPARE(independence->item(0, 0)->text(), u"40"_s);
    QCOMPARE(independence->item(0, 1)->text(), u"35.4"_s);
    QCOMPARE(independence->item(4, 1)->text(), u"1.2"_s);
}

void CompareWindowTest::countFieldsTakeOnlyCounts_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters") << u"4x0"_s << u"40"_s;
    QTest::newRow("a decimal point") << u"1.5"_s << u"15"_s;
    QTest::newRow("a minus sign") << u"-7"_s << u"7"_s;
    QTest::newRow("digits") << u"176"_s << u"176"_s;
}

void CompareWindowTest::countFieldsTakeOnlyCounts()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    CompareWindow *window = open();
    QVERIFY(window);
    QLineEdit *count = field(window, "withoutNeitherFld");
    count->setFocus();
    QTest::keyClicks(count, keys);
    QCOMPARE(count->text(), shown);
    QCOMPARE(TheCase()->pairedCounts().value(7), shown);
}

void CompareWindowTest::eightPastedCountsFillTheTable()
{
    CompareWindow *window = open();
    QVERIFY(window);
    // Not counts: nothing changes.
    paste(window, u"40\tfifteen"_s);
    QCOMPARE(window->counts(), QStringList(8));
    // Two rows of four, as a spreadsheet copies them.
    paste(window, u"40\t15\t5\t10\n8\t4\t12\t176\n"_s);
    QCOMPARE(window->counts(), Example());
    QVERIFY(window->findChild<QWidget *>(u"results"_s)->isVisible());
}

void CompareWindowTest::rowsPerPersonFillTheTable_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("says");
    QString rows = u"Disorder\tA\tB\n"_s;
    for (int i = 0; i < 3; ++i)
        rows += u"yes\tpositive\tnegative\n"_s;
    rows += u"no\tnegative\tpositive\n"_s;
    QTest::newRow("people") << rows << QStringList{u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}
                            << u"Read 4 people, one row each; the first row was taken as a header."_s;
    QString many;
    for (int i = 0; i < 21000; ++i)
        many += i % 3 == 0 ? u"yes\tpositive\tnegative\n"_s : u"no\tnegative\tnegative\n"_s;
    QTest::newRow("21,000 people") << many
                                   << QStringList{u"0"_s, u"7000"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"14000"_s}
                                   << u"Read 21,000 people, one row each."_s;
    QTest::newRow("a third result") << u"yes\tpositive\tnegative\nno\tpositive\tmaybe\n"_s << QStringList(8)
                                    << u"Row 2: “maybe” is not a result of Test B: positive or negative, or a number "
                                       "for a level."_s;
    QTest::newRow("levels of unequal kinds")
        << u"yes\tpositive\tnegative\nno\t3\t1\n"_s << QStringList(8)
        << u"Row 2 mixes kinds of results: every result must be positive or negative, or every one a level."_s;
}

void CompareWindowTest::rowsPerPersonFillTheTable()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, counts);
    QFETCH(QString, says);
    CompareWindow *window = open();
    QVERIFY(window);
    paste(window, pasted);
    QCOMPARE(window->counts(), counts);
    QCOMPARE(text(window, "rowsText"), says);
    QVERIFY(window->findChild<QLabel *>(u"rowsText"_s)->isVisible());
    QVERIFY(!window->findChild<PairedRocCurve *>()->isVisible()); // curves only with results in levels
}

// Levels 1 to 3 of both tests, one row per person, as the worked example
// counts them: R gives the areas 0.7935 and 0.7554 and z 0.706, p 0.480.
void CompareWindowTest::rowsInLevelsGiveTheAreasAndDeLong()
{
    struct Group {
        const char *disorder;
        int a, b, count;
    };
    const Group groups[] = {{"yes", 1, 1, 1}, {"yes", 1, 2, 1}, {"yes", 2, 1, 2}, {"yes", 2, 2, 4},
                            {"yes", 2, 3, 1}, {"yes", 3, 2, 2}, {"yes", 3, 3, 9}, {"no", 1, 1, 20},
                            {"no", 1, 2, 5},  {"no", 1, 3, 1},  {"no", 2, 1, 4},  {"no", 2, 2, 8},
                            {"no", 2, 3, 2},  {"no", 3, 1, 1},  {"no", 3, 2, 2},  {"no", 3, 3, 3}};
    QString rows = u"disorder\tA\tB\n"_s;
    for (const Group &group : groups) {
        for (int i = 0; i < group.count; ++i)
            rows += u"%1\t%2\t%3\n"_s.arg(QString::fromLatin1(group.disorder)).arg(group.a).arg(group.b);
    }
    CompareWindow *window = open();
    QVERIFY(window);
    paste(window, rows);
    QCOMPARE(window->counts(), QStringList(8)); // levels do not go into the paired table
    QVERIFY(window->findChild<QWidget *>(u"levelsResults"_s)->isVisible());
    auto *curves = window->findChild<PairedRocCurve *>();
    QVERIFY(curves->isVisible());
    QVERIFY2(curves->description().contains(u"Test B: area under the curve 0.755"_s),
             qPrintable(curves->description()));
    QVERIFY(std::ranges::any_of(window->pages().layout(), &ReportPages::Placed::pictures)); // printed too
    QTableWidget *areas = table(window, "areasTable");
    QCOMPARE(areas->item(0, 0)->text(), u"0.793 (0.683 to 0.904)"_s);
    QCOMPARE(areas->item(1, 0)->text(), u"0.755 (0.633 to 0.877)"_s);
    QCOMPARE(areas->item(2, 0)->text(), u"0.038 (\u22120.068 to 0.144)"_s);
    QCOMPARE(areas->item(3, 0)->text(), u"0.706 (0.480)"_s);
    QVERIFY2(text(window, "areasText").contains(u"paired DeLong test z\u00a0=\u00a00.706, p\u00a0=\u00a00.48)."_s),
             qPrintable(text(window, "areasText")));
    QCOMPARE(text(window, "rowsText"),
             u"Read 66 people, one row each, with results in levels: the areas under their ROC curves are below."_s);
    // The lower levels the more suggestive: each area becomes its complement.
    auto *higher = window->findChild<QCheckBox *>(u"higherSuggestsBox"_s);
    higher->setFocus();
    QTest::keyClick(higher, Qt::Key_Space);
    QVERIFY(!higher->isChecked());
    QVERIFY2(areas->item(0, 0)->text().startsWith(u"0.207 ("_s), qPrintable(areas->item(0, 0)->text()));
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    QVERIFY(QApplication::clipboard()->text().contains(u"Test A: Area under the ROC curve\t0.207"_s));

    // Levels 2 and 3 positive with both tests, sent to the paired table.
    QTest::keyClick(higher, Qt::Key_Space);
    for (const char *name : {"cutOffAFld", "cutOffBFld"}) {
        auto *cutOff = window->findChild<QComboBox *>(QString::fromLatin1(name));
        QCOMPARE(cutOff->count(), 3);
        QCOMPARE(cutOff->currentText(), u"2"_s);
    }
    auto *send = window->findChild<QPushButton *>(u"sendCutOffsBtn"_s);
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Space);
    QCOMPARE(window->counts(), (QStringList{u"16"_s, u"2"_s, u"1"_s, u"1"_s, u"15"_s, u"5"_s, u"6"_s, u"20"_s}));
    QCOMPARE(TheCase()->pairedCounts(), window->counts());

    // Rows of positive and negative results replace those in levels.
    paste(window, u"yes\tpositive\tnegative\nno\tnegative\tpositive\n"_s);
    QCOMPARE(window->counts(), (QStringList{u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}));
    QVERIFY(!curves->isVisible());
    QVERIFY(std::ranges::none_of(window->pages().layout(), &ReportPages::Placed::pictures));
}

void CompareWindowTest::copyGivesSpreadsheetRows()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = open();
    QVERIFY(window);
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.first(), u"Compare Two Tests"_s);
    for (const QString &row :
         {u"Test A positive, Test B negative\t15\t4"_s, u"Test A: Sensitivity\t78.6\t67.6\t86.6\t%"_s,
          u"Sensitivity: Test B − Test A\t-14.3\t-26.4\t-2.2\t%"_s, u"Sensitivity: McNemar exact p\t0.0414\t\t\t"_s,
          u"Specificity: McNemar χ² with continuity correction p\t0.0801\t\t\t"_s,
          u"Positive predictive value: Test A / Test B\t1.19\t1.04\t1.36\t"_s,
          u"Negative predictive value: p\t0.0167\t\t\t"_s}) {
        QVERIFY2(lines.contains(row), qPrintable(row));
    }
}

void CompareWindowTest::namesAreTypedAndKept()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = open();
    QVERIFY(window);
    QTest::keyClicks(field(window, "nameAFld"), u"FIT"_s);
    QTest::keyClicks(field(window, "nameBFld"), u"gFOBT"_s);
    QVERIFY2(text(window, "differencesText").startsWith(u"gFOBT finds 14 fewer"_s),
             qPrintable(text(window, "differencesText")));
    QCOMPARE(table(window, "eachTestTable")->horizontalHeaderItem(1)->text(), u"gFOBT"_s);
    QCOMPARE(field(window, "withOnlyAFld")->accessibleName(), u"With the disorder: FIT positive, gFOBT negative"_s);

    // Closed, the window is gone; opened again, it shows what the case kept.
    const QPointer<CompareWindow> closed = window;
    window->close();
    QTRY_VERIFY(closed.isNull());
    window = open();
    QVERIFY(window);
    QCOMPARE(window->names(), (QStringList{u"FIT"_s, u"gFOBT"_s}));
    QCOMPARE(window->counts(), Example());
}

void CompareWindowTest::tablesThatGiveNoTestSaySo_data()
{
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("says");
    QTest::newRow("all zeros") << QStringList(8, u"0"_s) << "problemText"
                               << u"Nobody with the disorder is counted yet: the comparison needs people with it and "
                                  "without it."_s;
    QTest::newRow("nobody without") << QStringList{u"4"_s, u"1"_s} << "problemText"
                                    << u"Nobody without the disorder is counted yet: the comparison needs people with "
                                       "it and without it."_s;
    QTest::newRow("no discordant pairs")
        << QStringList{u"30"_s, u"0"_s, u"0"_s, u"10"_s, u"5"_s, u"0"_s, u"0"_s, u"100"_s} << "differencesText"
        << u"Test A and Test B agree on every person with the disorder: there is no difference in sensitivity to "
           "test."_s;
}

void CompareWindowTest::tablesThatGiveNoTestSaySo()
{
    QFETCH(QStringList, counts);
    QFETCH(QString, label);
    QFETCH(QString, says);
    CompareWindow *window = open();
    QVERIFY(window);
    typeCounts(window, counts);
    QVERIFY2(text(window, qPrintable(label)).contains(says), qPrintable(text(window, qPrintable(label))));
    // No number where there is no test.
    for (const char *name : {"differencesTable", "predictiveTable"}) {
        const QTableWidget *figures = table(window, name);
        for (int row = 0; row < figures->rowCount(); ++row) {
            for (int column = 0; column < figures->columnCount(); ++column) {
                const QString cell = figures->item(row, column)->text();
                QVERIFY2(!cell.contains(u"nan"_s) && !cell.contains(u"inf"_s), qPrintable(cell));
            }
        }
    }
}

void CompareWindowTest::everyControlHasAnAccessibleName()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = open();
    QVERIFY(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // The corner button of a table takes no focus, and a screen reader skips it.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
            !(qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractButton *>(control) ||
              qobject_cast<QTableWidget *>(control)))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName() + u' ' + QString::fromLatin1(control->metaObject()->className())));
    }
}

void CompareWindowTest::accessKeysAreUnique()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = open();
    QVERIFY(window);
    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(window, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));
    QCOMPARE(labels.size(), 5); // the two names, the paired table, the levels' two cut-offs
    for (QLabel *label : labels) {
        if (!label->buddy()->isVisible()) // the cut-offs, shown with results in levels
            continue;
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(window->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(window->focusWidget(), label->buddy());
    }
}

void CompareWindowTest::testBGoesToDetailsSecondTest()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = open();
    QVERIFY(window);
    auto *send = window->findChild<QPushButton *>(u"sendToDetailsBtn"_s);
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Space);
    // Test B among these people: 45 of the 70 with the disorder positive, 20 of the 200 without.
    QCOMPARE(TheCase()->secondTest(), (QStringList{u"45"_s, u"20"_s, u"25"_s, u"180"_s, {}, {}}));
    QVERIFY2(text(window, "sentText").contains(u"as if the two erred independently"_s),
             qPrintable(text(window, "sentText")));
}

// Saved, the comparison is in the file; New empties it; Open brings it back.
void CompareWindowTest::theComparisonTravelsInScenarioFiles()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"two-tests.quorvane"_s);
    scenario::Scenario saved;
    saved.pairedCounts = Example();
    saved.testNames = {u"FIT"_s, u"gFOBT"_s};
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(scenario::Write(saved, u"3.0"_s)) > 0);
    }
    CompareWindow *window = open();
    QVERIFY(window);
    QVERIFY(Document()->openFile(file));
    QCOMPARE(window->counts(), Example());
    QCOMPARE(window->names(), saved.testNames);
    QVERIFY(!Document()->isModified());

    QLineEdit *count = field(window, "withoutNeitherFld");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Backspace);
    QVERIFY(Document()->isModified());
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QVERIFY2(bytes.contains(R"("version": 5,)"), bytes.constData());
    const scenario::Reading reading = scenario::Read(bytes);
    QVERIFY2(reading.scenario, qPrintable(reading.error));
    QCOMPARE(reading.scenario->pairedCounts.value(7), u"17"_s);
    QCOMPARE(reading.scenario->testNames, saved.testNames);

    QVERIFY(Activate(m_calculator) && ChooseMenuItem(u"FileNew"_s));
    QCOMPARE(window->counts(), QStringList(8));
    QCOMPARE(window->names(), QStringList(2));
    QVERIFY(Document()->openFile(file));
    QCOMPARE(window->counts().value(7), u"17"_s);
}

void CompareWindowTest::exportsHoldTheTablesAndTheWords()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = open();
    QVERIFY(window);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"comparison.pdf"_s);
    QVERIFY(window->saveExport(pdf));
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &expected :
         {u"Compare Two Tests"_s, u"Sensitivity 78.6 % (67.6–86.6 %) 64.3 % (52.6–74.5 %)"_s, u"1.19 (1.04–1.36)"_s,
          u"14 fewer of every 100 people with the disorder than Test A"_s, u"Moskowitz & Pepe"_s, u"Page 2 of 2"_s}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text.right(300)));
    }
    const QString png = folder.filePath(u"comparison.png"_s);
    QVERIFY(window->saveExport(png));
    QVERIFY(!QImage(png).isNull());
    // Without figures there is nothing to export.
    typeCounts(window, QStringList(8, u"0"_s));
    QVERIFY(!window->saveExport(folder.filePath(u"none.pdf"_s)));
}

void CompareWindowTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    for (const int width : {0, 416, 505})
        QTest::newRow(width ? qPrintable(QString::number(width) + u" px"_s) : "least width") << width;
}

void CompareWindowTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    TheCase()->setComparison(Example(), {u"Faecal immunochemical test"_s, u"Guaiac faecal occult blood test"_s});
    CompareWindow *window = open();
    QVERIFY(window);
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    // Beside the calculator moved to the edge of a 1024-pixel screen.
    QVERIFY2(least <= 505, qPrintable(u"least width %1"_s.arg(least)));
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();
    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(CompareWindowTest)
#include "compare_tests.moc"
