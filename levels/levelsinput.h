#pragma once

// The levels window's input side: the table where the study's counts are
// typed or pasted.
//
//   a key in a count cell --the calculator's count keys--> the cell, or the alert
//   a spreadsheet's rows pasted --ReadPastedLevels--> rows, or the first line
//       that is not a level with what is wrong in it

#include "scenario.h"

#include <QStyledItemDelegate>

#include <functional>

class QTableWidget;

enum InputColumn { LabelColumn, WithColumn, WithoutColumn };

// Whether index is the table's last cell, where Tab leaves the table.
[[nodiscard]] bool IsLastCell(const QModelIndex &index);

// Gives the focus to the widget after table in the Tab order.
void FocusAfter(QWidget *table);

struct PastedLevels {
    QList<scenario::LevelRow> rows;
    QString error; // one translated sentence; empty when every line was read
};

// Rows from a spreadsheet's text, one a line, their cells separated by tabs
// or semicolons: label, with, without (or only the two counts). Only a first
// line with no count at all is a header; empty lines are passed over. Any
// other line that is not a level is named with what is wrong in it.
[[nodiscard]] PastedLevels ReadPastedLevels(const QString &text);

// A count cell takes what the calculator's count fields take, key by key; a
// pasted text that is no count is refused whole. Pasting several cells'
// worth of text (a spreadsheet's rows) goes to the whole table instead. Tab
// in the last cell leaves the table, where Qt would start over at its first.
class LevelCellDelegate : public QStyledItemDelegate {
public:
    LevelCellDelegate(QTableWidget *table, std::function<void(const QString &text)> pasteRows);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    QTableWidget *m_table;
    std::function<void(const QString &text)> m_pasteRows;
};
