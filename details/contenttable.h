#pragma once

#include <QHeaderView>
#include <QTableWidget>

// A table as large as its texts, whatever the font (set it to adjust to its
// contents, with no scroll bars): its columns and rows fit their texts, and a
// scroll area's least size of its own would leave room for rows that are not
// there.
class ContentTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ContentTable(QWidget *parent = nullptr) : QTableWidget(parent)
    {
        horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }

    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
};
