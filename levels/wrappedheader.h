#pragma once

#include <QHeaderView>

// The headings of a table that is typed into: the columns share the width,
// each no narrower than the longest word of any heading or the widest count
// typed, so that no count is cut; a heading wraps where its column is
// narrower than its text. The current column's heading is bold, so each is
// measured in bold: none is cut.
class WrappedHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit WrappedHeader(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

protected:
    bool event(QEvent *event) override;

private:
    // The least column width, the table's least width and the headings'
    // height for the columns' present widths.
    void Fit();
};
