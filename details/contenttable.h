#pragma once

#include <QTableWidget>

// A table as large as its texts (set it to adjust to its contents, with no
// scroll bars): a scroll area's least size of its own would leave room for
// rows that are not there.
class ContentTable : public QTableWidget {
    Q_OBJECT

public:
    using QTableWidget::QTableWidget;

    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
};
