// The Compare Two Tests window, driven as a person would: open it from the
// Window menu, type or paste the paired table and the names, read the
// figures and the words, copy them, send test B to Details' second test.

#include "caserecord.h"
#include "comparefixture.h"
#include "controlwindow.h"
#include "menubar.h"
#include "pairedroccurve.h"
#include "scenario.h"
#include "scenariodocument.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

// The tests look at both the window's widgets and the case behind them, TheCase(), since what is
// typed has to reach both. Widgets are found by object name and table cells by row and column, so
// renaming a field or inserting a row in the window means changing the tests too. Counts are
// listed with the disorder first, then without it, each as both positive, only A, only B, neither.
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
    void levelsInWordsAreReadInTheOrderConfirmed();
    void namesAreTypedAndKept();
    void testBGoesToDetailsSecondTest();
    void theComparisonTravelsInScenarioFiles();
};

void CompareWindowTest::ctrlKOpensTheWindow()
{
    QCOMPARE(CompareMenuItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(CompareMenuItem()->text(), u"Compare Two Tests"_s);
    // Brings the items up to date before the key is sent, because a disabled item does not answer
    // its shortcut.
    Menu()->EnableMenuItems();
    QTest::keyClick(m_calculator, Qt::Key_K, Qt::ControlModifier);
    // A window becomes active through the event loop, so the check is repeated for a while and
    // starts with whether there is an active window at all.
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->windowTitle() == u"Compare Two Tests"_s);
}

void CompareWindowTest::typedCountsGiveTheFiguresAndWords()
{
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    // Example() is 40, 15, 5, 10 with the disorder and 8, 4, 12, 176 without: 70 and 200 people,
    // the denominators of the figures below.
    TypeCounts(window, Example());
    QCOMPARE(window->counts(), Example());
    QCOMPARE(TheCase()->pairedCounts(), Example());

    QTableWidget *each = Table(window, "eachTestTable");
    QCOMPARE(each->horizontalHeaderItem(0)->text(), u"Test A"_s);
    QCOMPARE(each->verticalHeaderItem(0)->text(), u"Sensitivity"_s);
    // Test A finds 40 + 15 = 55 of the 70, 78.6 %, and Test B 40 + 5 = 45, 64.3 %. Only the start
    // is compared, so the limits of the intervals are left open here.
    QVERIFY2(each->item(0, 0)->text().startsWith(u"78.6\u00a0% ("_s), qPrintable(each->item(0, 0)->text()));
    QVERIFY2(each->item(0, 1)->text().startsWith(u"64.3\u00a0% ("_s), qPrintable(each->item(0, 1)->text()));

    QTableWidget *differences = Table(window, "differencesTable");
    // Differences are B minus A, so a worse Test B gives a negative number, written with a true
    // minus sign (U+2212) and not a hyphen. Specificity is 180 / 200 against 188 / 200, hence 4.0
    // less.
    QCOMPARE(differences->item(2, 0)->text(), u"\u221214.3\u00a0% (\u221226.4 to \u22122.2\u00a0%)"_s);
    QCOMPARE(differences->item(2, 1)->text(), u"\u22124.0\u00a0% (\u22127.9 to \u22120.1\u00a0%)"_s);
    // McNemar's tests use just the people on whom the tests disagree. Exact: twice the chance of 5
    // or fewer out of 20 at even odds, 0.0414.
    QCOMPARE(differences->item(4, 0)->text(), u"0.0414"_s);
    // The chi-squared without and then with continuity correction: (15 - 5)² / 20 = 5.00 and (10 -
    // 1)² / 20 = 4.05.
    QCOMPARE(differences->item(5, 0)->text(), u"5.00 (0.0253)"_s);
    QCOMPARE(differences->item(6, 0)->text(), u"4.05 (0.0442)"_s);
    QCOMPARE(differences->item(4, 1)->text(), u"0.0768"_s);
    // Without the disorder 12 and 4 people disagree, so (8 - 1)² / 16 = 3.06.
    QCOMPARE(differences->item(6, 1)->text(), u"3.06 (0.0801)"_s);

    QTableWidget *predictive = Table(window, "predictiveTable");
    // The ratio is A to B, unlike the differences above: 55 / 67 over 45 / 65 is 1.19. For the
    // negative predictive values 188 / 203 over 180 / 205 gives 1.05.
    QCOMPARE(predictive->item(2, 0)->text(), u"1.19 (1.04–1.36)"_s);
    QCOMPARE(predictive->item(3, 0)->text(), u"0.0124"_s);
    QCOMPARE(predictive->item(2, 1)->text(), u"1.05 (1.01–1.10)"_s);
    QCOMPARE(predictive->item(3, 1)->text(), u"0.0167"_s);

    // The sentences turn the signs into "fewer" and "more" and round to people: 2.2 to 26.4
    // becomes 2 to 26, and 7.9 becomes 8. A limit of 0.1 keeps its decimal, as a rounded 0 would
    // read as no difference.
    const QString words = Text(window, "differencesText");
    QVERIFY2(words.contains(u"Test B finds 14 fewer of every 100 people with the disorder than Test A (95\u00a0% "
                            "interval 2 to 26 fewer; McNemar exact p\u00a0=\u00a00.041)."_s),
             qPrintable(words));
    QVERIFY2(words.contains(u"Test B raises a false alarm in 4 more of every 100 people without the disorder than "
                            "Test A (95\u00a0% interval 0.1 to 8 more; McNemar exact p\u00a0=\u00a00.077)."_s),
             qPrintable(words));
    const QString ratios = Text(window, "predictiveText");
    QVERIFY2(ratios.contains(u"Of the people who test positive with Test A, 82.1\u00a0% have the disorder; of those "
                             "who test positive with Test B, 69.2\u00a0%. The positive predictive value of Test A is "
                             "1.19 times that of Test B (95\u00a0% interval 1.04–1.36; p\u00a0=\u00a00.012)."_s),
             qPrintable(ratios));
    // Independence predicts 55 x 45 / 70 = 35.4 of the ill positive with both.
    QTableWidget *independence = Table(window, "independenceTable");
    QCOMPARE(independence->item(0, 0)->text(), u"40"_s);
    QCOMPARE(independence->item(0, 1)->text(), u"35.4"_s);
    // Both positive without the disorder: 12 x 20 / 200 = 1.2 expected, against 8 counted.
    QCOMPARE(independence->item(4, 1)->text(), u"1.2"_s);
}

void CompareWindowTest::countFieldsTakeOnlyCounts_data()
{
    // Unwanted characters are dropped one at a time and the rest of the keys still count, which is
    // why "1.5" ends as 15 and not as 1 or nothing.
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
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    QLineEdit *count = Field(window, "withoutNeitherFld");
    count->setFocus();
    QTest::keyClicks(count, keys);
    QCOMPARE(count->text(), shown);
    // The last of the eight counts belongs to this field. QStringList::value() gives an empty text
    // for an index out of range, so a list that is too short fails the comparison and does not
    // crash.
    QCOMPARE(TheCase()->pairedCounts().value(7), shown);
}

void CompareWindowTest::eightPastedCountsFillTheTable()
{
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    // Not counts: nothing changes.
    Paste(window, u"40\tfifteen"_s);
    // Eight empty texts and not an empty list: counts() has a place for each field, filled or not.
    QCOMPARE(window->counts(), QStringList(8));
    // Two rows of four, as a spreadsheet copies them.
    Paste(window, u"40\t15\t5\t10\n8\t4\t12\t176\n"_s);
    // The line break between the rows separates counts just as a tab does, and the one at the end
    // adds no ninth.
    QCOMPARE(window->counts(), Example());
    QVERIFY(window->findChild<QWidget *>(u"results"_s)->isVisible());
}

void CompareWindowTest::rowsPerPersonFillTheTable_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("says");
    // The words of the first row are no results, so it is taken as a header and left out of the
    // number of people read.
    QString rows = u"Disorder\tA\tB\n"_s;
    for (int i = 0; i < 3; ++i)
        rows += u"yes\tpositive\tnegative\n"_s;
    rows += u"no\tnegative\tpositive\n"_s;
    // Three people with the disorder and only A positive go to the second place, one without it
    // and only B positive to the seventh. Places nobody falls into become "0", not empty.
    QTest::newRow("people") << rows << QStringList{u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}
                            << u"Read 4 people, one row each; the first row was taken as a header."_s;
    QString many;
    // Every third row from 0 to 20,999 has the disorder, 7,000 in all, which leaves 14,000. There
    // is no header, so the message does not mention one.
    for (int i = 0; i < 21000; ++i)
        many += i % 3 == 0 ? u"yes\tpositive\tnegative\n"_s : u"no\tnegative\tnegative\n"_s;
    QTest::newRow("21,000 people") << many
                                   << QStringList{u"0"_s, u"7000"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"14000"_s}
                                   << u"Read 21,000 people, one row each."_s;
    // One bad row refuses the whole paste: the first row is good, yet the table stays empty and
    // the message gives the number of the row at fault.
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
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    Paste(window, pasted);
    QCOMPARE(window->counts(), counts);
    // The message is compared in full, so a new wording in the window has to be repeated in the
    // rows above.
    QCOMPARE(Text(window, "rowsText"), says);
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
    // Groups of people with the same disorder, level of A and level of B: 20 with the disorder and
    // 46 without make the 66 people named in the message below.
    const Group groups[] = {{"yes", 1, 1, 1}, {"yes", 1, 2, 1}, {"yes", 2, 1, 2}, {"yes", 2, 2, 4},
                            {"yes", 2, 3, 1}, {"yes", 3, 2, 2}, {"yes", 3, 3, 9}, {"no", 1, 1, 20},
                            {"no", 1, 2, 5},  {"no", 1, 3, 1},  {"no", 2, 1, 4},  {"no", 2, 2, 8},
                            {"no", 2, 3, 2},  {"no", 3, 1, 1},  {"no", 3, 2, 2},  {"no", 3, 3, 3}};
    QString rows = u"disorder\tA\tB\n"_s;
    for (const Group &group : groups) {
        for (int i = 0; i < group.count; ++i)
            rows += u"%1\t%2\t%3\n"_s.arg(QString::fromLatin1(group.disorder)).arg(group.a).arg(group.b);
    }
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    Paste(window, rows);
    QCOMPARE(window->counts(), QStringList(8)); // levels do not go into the paired table
    QVERIFY(window->findChild<QWidget *>(u"levelsResults"_s)->isVisible());
    auto *curves = window->findChild<PairedRocCurve *>();
    QVERIFY(curves->isVisible());
    QVERIFY2(curves->description().contains(u"Test B: area under the curve 0.755"_s),
             qPrintable(curves->description()));
    QVERIFY(std::ranges::any_of(window->pages().layout(), &ReportPages::Placed::pictures)); // printed too
    QTableWidget *areas = Table(window, "areasTable");
    // The area is the share of pairs, one person with and one without the disorder, in which the
    // first has the higher level, ties counting half. For A that is 730 of 20 x 46 = 920 pairs,
    // 0.793; for B 695, 0.755; the difference is 35 / 920 = 0.038.
    QCOMPARE(areas->item(0, 0)->text(), u"0.793 (0.683 to 0.904)"_s);
    QCOMPARE(areas->item(1, 0)->text(), u"0.755 (0.633 to 0.877)"_s);
    QCOMPARE(areas->item(2, 0)->text(), u"0.038 (\u22120.068 to 0.144)"_s);
    QCOMPARE(areas->item(3, 0)->text(), u"0.706 (0.480)"_s);
    QVERIFY2(Text(window, "areasText").contains(u"paired DeLong test z\u00a0=\u00a00.706, p\u00a0=\u00a00.48)."_s),
             qPrintable(Text(window, "areasText")));
    QCOMPARE(Text(window, "rowsText"),
             u"Read 66 people, one row each, with results in levels: the areas under their ROC curves are below."_s);
    // The lower levels the more suggestive: each area becomes its complement.
    auto *higher = window->findChild<QCheckBox *>(u"higherSuggestsBox"_s);
    // Space toggles a check box only while it has the focus, as for a person at the keyboard.
    higher->setFocus();
    QTest::keyClick(higher, Qt::Key_Space);
    QVERIFY(!higher->isChecked());
    // The pairs that counted against A now count for it: 190 / 920 = 0.207.
    QVERIFY2(areas->item(0, 0)->text().startsWith(u"0.207 ("_s), qPrintable(areas->item(0, 0)->text()));
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    // Copy has to take the figures as they are after the box was cleared, not those from the
    // paste.
    QVERIFY(QApplication::clipboard()->text().contains(u"Test A: Area under the ROC curve\t0.207"_s));

    // Levels 2 and 3 positive with both tests, sent to the paired table.
    QTest::keyClick(higher, Qt::Key_Space);
    // Each level is offered as a cut-off, and the middle one of the three is chosen to begin with.
    for (const char *name : {"cutOffAFld", "cutOffBFld"}) {
        auto *cutOff = window->findChild<QComboBox *>(QString::fromLatin1(name));
        QCOMPARE(cutOff->count(), 3);
        QCOMPARE(cutOff->currentText(), u"2"_s);
    }
    auto *send = window->findChild<QPushButton *>(u"sendCutOffsBtn"_s);
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Space);
    // With the cut-off at 2, both tests are positive for the 4 + 1 + 2 + 9 = 16 people with the
    // disorder in groups where both levels are 2 or 3. The 8 + 2 + 2 + 3 = 15 without it come
    // about the same way.
    QCOMPARE(window->counts(), (QStringList{u"16"_s, u"2"_s, u"1"_s, u"1"_s, u"15"_s, u"5"_s, u"6"_s, u"20"_s}));
    QCOMPARE(TheCase()->pairedCounts(), window->counts());

    // Rows of positive and negative results replace those in levels.
    Paste(window, u"yes\tpositive\tnegative\nno\tnegative\tpositive\n"_s);
    QCOMPARE(window->counts(), (QStringList{u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}));
    // The pointer from before is still good: the curve is hidden and not deleted, and the printed
    // pages lose their picture with it.
    QVERIFY(!curves->isVisible());
    QVERIFY(std::ranges::none_of(window->pages().layout(), &ReportPages::Placed::pictures));
}

// The rows above with low, medium and high for levels 1, 2 and 3: ordered
// with the keys of the dialog that asks, they give the same areas; the order
// is kept for the session, and without it nothing is read.
void CompareWindowTest::levelsInWordsAreReadInTheOrderConfirmed()
{
    const char *const words[] = {"low", "medium", "high"};
    // The group with both results high is put first, so the order in which the words are met is
    // not the right one and the dialog has something to correct.
    const int groups[][4] = {{1, 3, 3, 9}, {1, 1, 1, 1},  {1, 1, 2, 1}, {1, 2, 1, 2}, {1, 2, 2, 4}, {1, 2, 3, 1},
                             {1, 3, 2, 2}, {0, 1, 1, 20}, {0, 1, 2, 5}, {0, 1, 3, 1}, {0, 2, 1, 4}, {0, 2, 2, 8},
                             {0, 2, 3, 2}, {0, 3, 1, 1},  {0, 3, 2, 2}, {0, 3, 3, 3}}; // disorder, A, B, people
    QString rows;
    for (const auto &[disorder, a, b, count] : groups) {
        for (int i = 0; i < count; ++i)
            rows += u"%1\t%2\t%3\n"_s.arg(disorder ? u"yes"_s : u"no"_s, QString::fromLatin1(words[a - 1]),
                                          QString::fromLatin1(words[b - 1]));
    }
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    // Filled through the reference while Paste() is still running, since the dialog opens within
    // it. The handler must therefore be set up before pasting.
    QStringList asked;
    // First met: high, low, medium; high moved down twice.
    WhenModal([&asked](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>(u"levelsList"_s);
        // Keys sent before the list has the focus could go astray, so the handler does nothing and
        // returns false until then.
        if (!list || !list->hasFocus())
            return false;
        // Noted before anything is moved, to show the order the dialog proposes by itself.
        for (int row = 0; row < list->count(); ++row)
            asked << list->item(row)->text();
        // A button's access key clicks it a moment later, as a person sees it pressed.
        for (const int row : {1, 2}) {
            // Each press moves "high" down one row, from 0 to 1 and then to 2, which leaves low,
            // medium, high. The second press waits until the first has taken effect.
            QTest::keyClick(list, Qt::Key_D, Qt::AltModifier);
            if (!QTest::qWaitFor([list, row] { return list->item(row)->text() == u"high"_s; }))
                break; // the order stays wrong, and so do the areas
        }
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    });
    Paste(window, rows);
    QCOMPARE(asked, (QStringList{u"high"_s, u"low"_s, u"medium"_s}));
    QTableWidget *areas = Table(window, "areasTable");
    QTRY_VERIFY(areas->isVisible());
    // The same areas as with the levels as numbers, which they can be only if the words were read
    // in the confirmed order.
    QCOMPARE(areas->item(0, 0)->text(), u"0.793 (0.683 to 0.904)"_s);
    QCOMPARE(areas->item(1, 0)->text(), u"0.755 (0.633 to 0.877)"_s);
    auto *cutOff = window->findChild<QComboBox *>(u"cutOffAFld"_s);
    // The cut-offs are listed from the lowest level to the highest, neither by alphabet nor as
    // first met.
    QCOMPARE(cutOff->itemText(0), u"low"_s);
    QCOMPARE(cutOff->itemText(2), u"high"_s);

    // Pasted again, the dialog shows the order confirmed; cancelled, nothing is read.
    asked.clear();
    // A second handler for the second dialog: it notes the order and cancels with Escape, moving
    // nothing.
    WhenModal([&asked](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>(u"levelsList"_s);
        if (!list || !list->hasFocus())
            return false;
        for (int row = 0; row < list->count(); ++row)
            asked << list->item(row)->text();
        QTest::keyClick(list, Qt::Key_Escape);
        return true;
    });
    Paste(window, rows);
    QCOMPARE(asked, (QStringList{u"low"_s, u"medium"_s, u"high"_s}));
    QVERIFY2(Text(window, "rowsText").contains(u"their order is needed"_s), qPrintable(Text(window, "rowsText")));
}

void CompareWindowTest::namesAreTypedAndKept()
{
    // Put into the case before the window exists, so the window has to fill its fields from the
    // case when it opens.
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    QTest::keyClicks(Field(window, "nameAFld"), u"FIT"_s);
    QTest::keyClicks(Field(window, "nameBFld"), u"gFOBT"_s);
    // The names reach the sentences, the table headings and the names that screen readers get for
    // the count fields, without the counts being entered again.
    QVERIFY2(Text(window, "differencesText").startsWith(u"gFOBT finds 14 fewer"_s),
             qPrintable(Text(window, "differencesText")));
    QCOMPARE(Table(window, "eachTestTable")->horizontalHeaderItem(1)->text(), u"gFOBT"_s);
    QCOMPARE(Field(window, "withOnlyAFld")->accessibleName(), u"With the disorder: FIT positive, gFOBT negative"_s);

    // Closed, the window is gone; opened again, it shows what the case kept.
    const QPointer<CompareWindow> closed = window;
    window->close();
    // The QPointer becomes null once the window is really deleted, which happens some time after
    // close() returns. Without waiting, the next window could be mistaken for the old one.
    QTRY_VERIFY(closed.isNull());
    window = OpenCompare(m_calculator);
    QVERIFY(window);
    QCOMPARE(window->names(), (QStringList{u"FIT"_s, u"gFOBT"_s}));
    QCOMPARE(window->counts(), Example());
}

void CompareWindowTest::testBGoesToDetailsSecondTest()
{
    TheCase()->setComparison(Example(), {});
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    auto *send = window->findChild<QPushButton *>(u"sendToDetailsBtn"_s);
    send->setFocus();
    // Test B alone, summed over the results of Test A: 40 + 5 = 45 and 8 + 12 = 20 positive, 15 +
    // 10 = 25 and 4 + 176 = 180 negative. The order is true positives, false positives, false
    // negatives, true negatives.
    QTest::keyClick(send, Qt::Key_Space);
    // Test B among these people: 45 of the 70 with the disorder positive, 20 of the 200 without.
    QCOMPARE(TheCase()->secondTest(), (QStringList{u"45"_s, u"20"_s, u"25"_s, u"180"_s, {}, {}}));
    QVERIFY2(Text(window, "sentText").contains(u"as if the two erred independently"_s),
             qPrintable(Text(window, "sentText")));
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
        // The file is closed at the end of the block, so everything is written out before
        // openFile() reads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(scenario::Write(saved, u"3.0"_s)) > 0);
    }
    CompareWindow *window = OpenCompare(m_calculator);
    QVERIFY(window);
    // The Compare window is already open, so it has to take over the new data while it is showing.
    QVERIFY(Document()->openFile(file));
    QCOMPARE(window->counts(), Example());
    QCOMPARE(window->names(), saved.testNames);
    // Filling the fields from a file must not count as an edit by the person.
    QVERIFY(!Document()->isModified());

    QLineEdit *count = Field(window, "withoutNeitherFld");
    count->setFocus();
    // Takes the last digit, so 176 becomes 17, a value the file did not hold before.
    QTest::keyClick(count, Qt::Key_Backspace);
    QVERIFY(Document()->isModified());
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Checked in the raw bytes, because scenario::Read() could accept other versions too and would
    // not show which one was written.
    QVERIFY2(bytes.contains(R"("version": 5,)"), bytes.constData());
    const scenario::Reading reading = scenario::Read(bytes);
    QVERIFY2(reading.scenario, qPrintable(reading.error));
    QCOMPARE(reading.scenario->pairedCounts.value(7), u"17"_s);
    QCOMPARE(reading.scenario->testNames, saved.testNames);

    // The calculator is brought to the front first, since the Compare window had the focus until
    // now.
    QVERIFY(Activate(m_calculator) && ChooseMenuItem(u"FileNew"_s));
    QCOMPARE(window->counts(), QStringList(8));
    QCOMPARE(window->names(), QStringList(2));
    QVERIFY(Document()->openFile(file));
    // 17 and not 176: the count comes from the file as saved above, after New had emptied the
    // window.
    QCOMPARE(window->counts().value(7), u"17"_s);
}

QUORVANE_TEST_MAIN(CompareWindowTest)
#include "compare_tests.moc"
