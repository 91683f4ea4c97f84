// The rows of the levels window as a person types them: count cells that take
// only counts, a count being typed that is not lost, and rows added, moved,
// removed and kept for the next run.

#include "caserecord.h"
#include "controlwindow.h"
#include "levelswindowfixture.h"
#include "scenario.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

class LevelsRowsTest : public LevelsWindowFixture {
    Q_OBJECT

private slots:
    void countCellsTakeOnlyCounts();
    void aCountBeingTypedIsNotLost();
    void rowsAddedMovedRemovedAndKept();
};

void LevelsRowsTest::countCellsTakeOnlyCounts()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    typeCell(input, 0, 1, u"1a2-3.4"_s);
    QCOMPARE(cell(input, 0, 1), u"1234"_s);
    QApplication::clipboard()->setText(u"-5"_s);
    input->setCurrentCell(1, 1);
    QTest::keyClick(input, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(cell(input, 1, 1), QString());
    // A label takes any text.
    typeCell(input, 0, 0, u"BI-RADS 4a"_s);
    QCOMPARE(cell(input, 0, 0), u"BI-RADS 4a"_s);
}

// Escape in a cell being typed ends the typing, as in any table, and leaves
// the window open; a window closed while a count is typed keeps it.
void LevelsRowsTest::aCountBeingTypedIsNotLost()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    typeCell(input, 0, 1, u"30"_s);
    input->setCurrentCell(0, 2);
    QTest::keyClick(input, Qt::Key_4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(cell(input, 0, 2), QString());
    QTest::keyClick(input, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());

    window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    input = table(window, "levelsInput");
    input->setCurrentCell(0, 2);
    QTest::keyClick(input, Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    window->close();
    QCOMPARE(TheCase()->levels().value(0).withoutDisorder, u"12"_s);
}

// The buttons change the rows; closing the window and opening it again,
// as a new run does, shows them as they were.
void LevelsRowsTest::rowsAddedMovedRemovedAndKept()
{
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}, {u"c"_s, u"5"_s, u"6"_s}});
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    const auto labels = [&window] {
        QString all;
        for (const scenario::LevelRow &row : window->rows())
            all += row.label.isEmpty() ? u"_"_s : row.label;
        return all;
    };
    const auto press = [&window](const char *button) {
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    };
    input->setCurrentCell(0, 0);
    press("moveDownBtn");
    QCOMPARE(labels(), u"bac"_s);
    QCOMPARE(input->currentRow(), 1);
    press("addLevelBtn");
    typeCell(input, 2, 0, u"new"_s);
    QCOMPARE(labels(), u"banewc"_s);
    input->setCurrentCell(0, 0);
    press("removeLevelBtn");
    QCOMPARE(labels(), u"anewc"_s);
    press("moveUpBtn"); // already first
    QCOMPARE(labels(), u"anewc"_s);

    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"2,5"_s);

    window->close();
    QTRY_VERIFY(!window->isVisible());
    window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QCOMPARE(labels(), u"anewc"_s);
    QCOMPARE(window->findChild<QLineEdit *>(u"prevalenceFld"_s)->text(), u"2.5"_s); // in English
    CaseRecord kept; // as the next run reads the settings
    QCOMPARE(kept.levels(), window->rows());
}

QUORVANE_TEST_MAIN(LevelsRowsTest)
#include "levelsrows_tests.moc"
