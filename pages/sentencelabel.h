#pragma once

#include <QLabel>

// A sentence of a window's report: wrapped, selectable, and reached with the
// Tab key, showing a clear frame while it has the focus. To screen readers it
// is its own text; a heading above it names it as its label (buddy).
class SentenceLabel : public QLabel {
    Q_OBJECT

public:
    explicit SentenceLabel(QWidget *parent = nullptr);

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
