#include "noteedit.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QTextBlock>

#include <QtMath>

#include <algorithm>

NoteEdit::NoteEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &QWidget::updateGeometry);
}

QString NoteEdit::note() const
{
    return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

// As tall as its wrapped lines, as the text layout sets them, one at least.
QSize NoteEdit::sizeHint() const
{
    qreal lines = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        lines += blockBoundingRect(block).height();
    lines = std::max<qreal>(lines, fontMetrics().height());
    const int margins = qCeil(2 * document()->documentMargin()) + contentsMargins().top() + contentsMargins().bottom();
    return {QPlainTextEdit::sizeHint().width(), qCeil(lines) + margins};
}

// A new width wraps the lines anew, and the document does not always report
// its new height: ask the layout again.
void NoteEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

QSize NoteEdit::minimumSizeHint() const { return {QPlainTextEdit::minimumSizeHint().width(), sizeHint().height()}; }
