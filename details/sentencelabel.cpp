/*
 * A wrapping plain-text label that the keyboard can reach, with a frame drawn over it while it has
 * the focus.
 */
#include "sentencelabel.h"

#include <QPainter>

SentenceLabel::SentenceLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, which choose a focus policy of their own.
    setFocusPolicy(Qt::StrongFocus);
    setMargin(3); // room for the focus frame
}

void SentenceLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // Inset by half the pen's width, so the stroke is not cut off at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}
