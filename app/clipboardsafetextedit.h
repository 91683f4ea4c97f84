#pragma once

#include <QTextEdit>

// A QTextEdit that survives a paste, a middle click or a drop that brings no
// data. When no program owns the X clipboard or primary selection, Qt hands
// the text control mime data with no formats at all (or none), and Qt 6.4's
// QTextEdit crashes inserting it. Anything with data is inserted as QTextEdit
// does.
class ClipboardSafeTextEdit : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
