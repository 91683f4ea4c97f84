/*
 * Drives the levels table with simulated keys and clicks instead of setting items directly;
 * typeExample walks kExample row by row, presses the add button when rows run out, and hands each
 * cell to typeCell.
 */
#include "levelswindowfixture.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

void LevelsWindowFixture::typeCell(QTableWidget *table, int row, int column, const QString &keys)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, keys.at(0).toLatin1());
    // Focus is looked up again because the editor has taken it from the table.
    QTest::keyClicks(QApplication::focusWidget(), keys.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void LevelsWindowFixture::typeExample(LevelsWindow *window)
{
    QTableWidget *input = table(window, "levelsInput");
    for (int row = 0; row < int(kExample.size()); ++row) {
        if (row >= input->rowCount())
            QTest::mouseClick(window->findChild<QPushButton *>(u"addLevelBtn"_s), Qt::LeftButton);
        typeCell(input, row, 0, u"Level %1"_s.arg(5 - row));
        typeCell(input, row, 1, kExample[std::size_t(row)].first.toString());
        typeCell(input, row, 2, kExample[std::size_t(row)].second.toString());
    }
}
