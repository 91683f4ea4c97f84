#include "sentencelabel.h"

#include <QPainter>

#include <algorithm>

SentenceLabel::SentenceLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setMargin(3); // room for the focus frame
}

// A word longer than this many average characters (a label typed without
// spaces) is cut at the label's edge rather than widen the window past the
// screen.
constexpr int kLongestWord = 40;

QSize SentenceLabel::minimumSizeHint() const
{
    QSize least = QLabel::minimumSizeHint();
    least.setWidth(std::min(least.width(), kLongestWord * fontMetrics().averageCharWidth()));
    return least;
}

void SentenceLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}
