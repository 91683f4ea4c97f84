#pragma once

#include <QPlainTextEdit>

// The note on a case, such as the source it comes from: plain text that
// wraps and grows with its lines, so that a whole citation stays in view. Tab
// moves on to the next field, as in a form.
class NoteEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NoteEdit(QWidget *parent = nullptr);

    // The note as typed: unlike toPlainText(), with its no-break spaces
    // (a citation's "5 %") kept.
    [[nodiscard]] QString note() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
