#include "rectangle.h"

#include <QPainter>

void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int t = m_borderThickness;
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), m_bottomRightBorderColor);
    // The top and left edges go over the bottom-right colour, mitred at the corners.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_topLeftBorderColor);
    const QPoint topLeftEdge[] = {{0, 0}, {w, 0}, {w - t, t}, {t, t}, {t, h - t}, {0, h}};
    painter.drawPolygon(topLeftEdge, static_cast<int>(std::size(topLeftEdge)));
    painter.fillRect(rect().adjusted(t, t, -t, -t), m_fillColor);
}
