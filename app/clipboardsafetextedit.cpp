/*
 * Checks mime data for null or an empty format list before QTextEdit sees it, both when asked
 * whether it can be inserted and when inserting.
 */
#include "clipboardsafetextedit.h"

#include <QMimeData>

namespace {

bool HasData(const QMimeData *source) { return source && !source->formats().isEmpty(); }

} // namespace

bool ClipboardSafeTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return HasData(source) && QTextEdit::canInsertFromMimeData(source);
}

void ClipboardSafeTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (HasData(source))
        QTextEdit::insertFromMimeData(source);
}
