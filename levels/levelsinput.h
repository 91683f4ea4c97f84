#pragma once

// The levels window's input side: the table where the study's counts are
// typed or pasted.
//
//   a key in a count cell --the calculator's count keys--> the cell, or the alert
//   a spreadsheet's rows pasted --ReadPastedLevels--> rows, or the first line
//       that is not a level with what is wrong in it
//   a cell typed, rows pasted, added, removed or moved --> edited()

#include "scenario.h"

#include <QTableWidget>

enum InputColumn { LabelColumn, WithColumn, WithoutColumn };

struct PastedLevels {
    QList<scenario::LevelRow> rows;
    QString error; // one translated sentence; empty when every line was read
};

// Rows from a spreadsheet's text, one a line, their cells separated by tabs
// or semicolons: label, with, without (or only the two counts). Only a first
// line with no count at all is a header; empty lines are passed over. Any
// other line that is not a level is named with what is wrong in it.
[[nodiscard]] PastedLevels ReadPastedLevels(const QString &text);

// The table of levels: a label and the two counts a row, typed cell by cell
// or pasted from a spreadsheet, with rows added, removed and moved. A count
// cell takes what the calculator's count fields take, key by key. Tab in the
// last cell leaves the table, where Qt would start over at its first; a label
// longer than its cell shows whole in its tooltip.
class LevelsInputTable : public QTableWidget {
    Q_OBJECT

public:
    explicit LevelsInputTable(QWidget *parent = nullptr);

    // The rows as typed, without the blank rows at the end.
    [[nodiscard]] QList<scenario::LevelRow> rows() const;

    // Shows rows, with blank ones after them up to a typical test's number.
    void setRows(const QList<scenario::LevelRow> &rows);

    // Rows read from a spreadsheet's text (ReadPastedLevels) replace the rows
    // from the current one on; a message says how many filled rows they
    // replaced. False, with a message, when a line is not a level or there
    // would be more than the most rows.
    bool pasteRows(const QString &text);

    // A blank row after the current one; the current one removed (never
    // below the least number of levels); the current one moved up or down.
    void addLevel();
    void removeLevel();
    void moveLevel(int by);

signals:
    // The person changed the rows: typed, pasted, added, removed or moved.
    void edited();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
};
