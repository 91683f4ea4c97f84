// The levels window's input as a person fills it: a spreadsheet's rows
// pasted with Ctrl+V, what is refused and why, rows pasted over filled ones,
// and rows with nobody counted named as left out.

#include "caserecord.h"
#include "controlwindow.h"
#include "guitest.h"
#include "levelswindow.h"
#include "scenario.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>

using namespace Qt::StringLiterals;

class LevelsInputTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void pastedRows_data();
    void pastedRows();
    void pastingOverRowsSaysHowMany_data();
    void pastingOverRowsSaysHowMany();
    void rowsLeftOutAreNamed_data();
    void rowsLeftOutAreNamed();

private:
    static QTableWidget *table(LevelsWindow *window, const char *name)
    {
        return window->findChild<QTableWidget *>(QString::fromLatin1(name));
    }
    static QString text(LevelsWindow *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
};

void LevelsInputTest::pastedRows_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("rows"); // label|with|without, each; empty when refused
    QTest::addColumn<QString>("message");
    QTest::newRow("tabs, header") << u"Ferritin\tAnaemia\tNo anaemia\n< 15\t474\t20\n15-34\t175\t79\n"_s
                                  << QStringList{u"< 15|474|20"_s, u"15-34|175|79"_s} << QString();
    QTest::newRow("semicolons, counts only, CRLF")
        << u"30;2\r\n20;8\r\n"_s << QStringList{u"|30|2"_s, u"|20|8"_s} << QString();
    QTest::newRow("no count") << u"a\tb\tc\nhigh\tmany\t3\n"_s << QStringList()
                              << u"Line 2 of the pasted text, “high many 3”, is not a level: “many” is not a count."_s;
    // Only a first line without any count is a header: one with a count is data.
    QTest::newRow("first line is data") << u"A;2;3\nB;4;5"_s << QStringList{u"A|2|3"_s, u"B|4|5"_s} << QString();
    QTest::newRow("first line with a decimal comma")
        << u"A;2,0;3\nB;4;5"_s << QStringList()
        << u"Line 1 of the pasted text, “A;2,0;3”, is not a level: “2,0” has a decimal comma, and a count is a "
           "whole number."_s;
    QTest::newRow("decimal point") << u"Level\tWith\tWithout\nA\t2.5\t3"_s << QStringList()
                                   << u"Line 2 of the pasted text, “A 2.5 3”, is not a level: “2.5” has a decimal "
                                      "point, and a count is a whole number."_s;
    for (const QString &count : {u"1,234"_s, u"1.234.567"_s, u"12 345"_s, u"1\u00a0234"_s}) {
        QTest::addRow("thousands separator in %s", qPrintable(count))
            << u"high\t"_s + count + u"\t5"_s << QStringList()
            << u"“%1” has a thousands separator; a count is written in digits alone."_s.arg(count);
    }
    QTest::newRow("four cells") << u"a;1;2;3"_s << QStringList()
                                << u"Line 1 of the pasted text, “a;1;2;3”, is not a level: each line needs a label, "
                                   "then the count with the disorder and the count without it."_s;
    QTest::newRow("empty lines inside passed over")
        << u"Level;With;Without\n\nA;2;3\n \n;;\r\nB;4;5\n\n"_s << QStringList{u"A|2|3"_s, u"B|4|5"_s} << QString();
    QTest::newRow("a label without counts")
        << u"A;1;2\nB;;\nC\t\t\t\nD;3;4"_s << QStringList{u"A|1|2"_s, u"B||"_s, u"C||"_s, u"D|3|4"_s} << QString();
    QTest::newRow("two counts and a separator after them")
        << u"30\t2\t\n20;8;\n"_s << QStringList{u"|30|2"_s, u"|20|8"_s} << QString();
    QTest::newRow("a line that is no level, after rows")
        << u"A;2;3\nnotes\nB;4;5"_s << QStringList()
        << u"Line 2 of the pasted text, “notes”, is not a level: each line needs a label"_s;
    QTest::newRow("one line, no level") << u"high"_s << QStringList()
                                        << u"The pasted text holds no level: each line needs a label"_s;
    QTest::newRow("only a header") << u"Level\tWith\tWithout\n"_s << QStringList()
                                   << u"The pasted text holds no level"_s;
    QString many;
    for (int i = 0; i < 21; ++i)
        many += u"%1\t1\t1\n"_s.arg(i);
    QTest::newRow("too many") << many << QStringList() << u"more than 20 levels"_s;
}

// Ctrl+V on the table, as a spreadsheet's rows come: the rows replace those
// from the current one on; what is no level is refused whole, with a word.
void LevelsInputTest::pastedRows()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QApplication::clipboard()->setText(clipboard);
    const QStringList before = {u"kept|1|2"_s};
    if (rows.isEmpty())
        TheCase()->setLevels({{u"kept"_s, u"1"_s, u"2"_s}});
    QTableWidget *input = table(window, "levelsInput");
    input->setFocus();
    input->setCurrentCell(0, 0);
    MessageBoxAnswerer answer;
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QStringList got;
    for (const scenario::LevelRow &row : window->rows())
        got << row.label + u'|' + row.withDisorder + u'|' + row.withoutDisorder;
    QCOMPARE(got, rows.isEmpty() ? before : rows); // refused whole: the rows stay as they were
    QCOMPARE(TheCase()->levels(), window->rows());
    if (!message.isEmpty())
        QTRY_VERIFY2(answer.text().contains(message), qPrintable(answer.text()));
}

void LevelsInputTest::pastingOverRowsSaysHowMany_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<QString>("message"); // empty: none
    // Three rows typed, "a", "b" and "c"; two pasted.
    QTest::newRow("over two") << 0 << u"The pasted rows replaced 2 rows that had been filled in."_s;
    QTest::newRow("over the last one") << 2 << u"The pasted rows replaced 1 row that had been filled in."_s;
    QTest::newRow("below them") << 3 << QString();
}

// Rows pasted over filled ones replace them, and the person is told how
// many went.
void LevelsInputTest::pastingOverRowsSaysHowMany()
{
    QFETCH(int, firstRow);
    QFETCH(QString, message);
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}, {u"c"_s, u"5"_s, u"6"_s}});
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QApplication::clipboard()->setText(u"x\t7\t8\ny\t9\t10\n"_s);
    QTableWidget *input = table(window, "levelsInput");
    input->setFocus();
    input->setCurrentCell(firstRow, 0);
    // The box is modal: once the paste is over, it has been answered or
    // there was none, and the watch for it ends.
    const auto asked = std::make_shared<QString>();
    const auto watching = std::make_shared<bool>(true);
    WhenModal([asked, watching](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!*watching || !box)
            return !*watching;
        *asked = box->text();
        box->accept();
        return true;
    });
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    *watching = false;
    QString labels;
    for (const scenario::LevelRow &row : window->rows())
        labels += row.label.isEmpty() ? u"_"_s : row.label;
    QCOMPARE(labels, u"abc"_s.left(firstRow) + u"xy"_s + u"abc"_s.mid(firstRow + 2));
    QCOMPARE(*asked, message);
}

void LevelsInputTest::rowsLeftOutAreNamed_data()
{
    QTest::addColumn<QList<scenario::LevelRow>>("rows");
    QTest::addColumn<QString>("problem"); // empty: none shown
    const scenario::LevelRow high{u"high"_s, u"30"_s, u"2"_s};
    const scenario::LevelRow low{u"low"_s, u"5"_s, u"130"_s};
    QTest::newRow("none") << QList{high, low} << QString();
    QTest::newRow("0 and 0") << QList{high, low, {u"none"_s, u"0"_s, u"0"_s}}
                             << u"Left out, with nobody counted: row 3."_s;
    QTest::newRow("a label without counts")
        << QList{high, {u"middle"_s, {}, {}}, low} << u"Left out, with nobody counted: row 2."_s;
    QTest::newRow("both kinds") << QList{high, {u"middle"_s, {}, {}}, low, {{}, u"0"_s, u"00"_s}}
                                << u"Left out, with nobody counted: rows 2, 4."_s;
    QTest::newRow("a blank row inside is passed over") << QList{high, {}, low} << QString();
}

// Rows that hold something but nobody counted are left out of the figures,
// and named, one row as one.
void LevelsInputTest::rowsLeftOutAreNamed()
{
    QFETCH(QList<scenario::LevelRow>, rows);
    QFETCH(QString, problem);
    TheCase()->setLevels(rows);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QCOMPARE(table(window, "levelsTable")->rowCount(), 2);
    QCOMPARE(window->findChild<QLabel *>(u"problemText"_s)->isVisibleTo(window), !problem.isEmpty());
    QCOMPARE(text(window, "problemText"), problem);
}

// Keys and pastes that are no count are refused, as in the calculator.

QUORVANE_TEST_MAIN(LevelsInputTest)
#include "levelsinput_tests.moc"
