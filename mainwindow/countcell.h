#pragma once

#include "clipboardsafetextedit.h"

// A count cell of the calculator's table: a multi-line text area in which
// Return adds a line, as people press it to calculate. The count stays in
// view: with the cursor on a blank line below it, the cell shows the last
// line above that holds something. A cell holding anything but one whole
// count (two lines of numbers, a pasted "-5") marks its corner and says what
// it holds in its tooltip and to screen readers. The wheel is the window's:
// it never scrolls the cell's hidden lines.
class CountCell : public ClipboardSafeTextEdit {
    Q_OBJECT

public:
    explicit CountCell(QWidget *parent = nullptr);

    // Whether the text is one count, perhaps with spaces and line breaks
    // around it, or nothing.
    [[nodiscard]] bool holdsACount() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void KeepCountInView();
    void ShowWhatItHolds();
};
