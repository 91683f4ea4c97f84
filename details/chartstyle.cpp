/*
 * Supplies the drawing helpers charts share and the base widget that fits a chart into any
 * rectangle. Chart::render scales the painter and calls paintChart in logical units; paintEvent
 * goes through it too, so the screen and any other painter get the same drawing. changed() asks
 * for a repaint and announces a new description, which ChartAccessible reads from the chart once
 * InstallChartAccessibility has registered its factory.
 */
#include "chartstyle.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace chart {

QFont Font(qreal pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

QPen Pen(const QColor &color, qreal width, Qt::PenStyle style)
{
    return {color, width, style, Qt::FlatCap, Qt::MiterJoin};
}

// Shrinks the font to fit the box, then cuts the middle out of what is still too wide. The font
// must be sized in pixels, as Font() does, because pixelSize() is -1 for a font sized in points.
void DrawFittedText(QPainter &painter, const QRectF &box, const QString &text, QFont font, Qt::Alignment alignment)
{
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (width > box.width()) {
        // Half the size, rounded up, is the limit: 13 pixels go down to 7 at least. A text 200
        // wide in a box of 150 goes from 12 pixels to 9.
        const int smallest = (font.pixelSize() + 1) / 2;
        font.setPixelSize(std::max(smallest, static_cast<int>(std::floor(font.pixelSize() * box.width() / width))));
    }
    painter.setFont(font);
    const QString fitted = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideMiddle, box.width());
    painter.drawText(box, fitted, QTextOption(alignment));
}

void DrawWrappedText(QPainter &painter, const QRectF &box, const QString &text, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Word wrapping comes out wider than the box when a single word does not fit; only then may
    // words be broken anywhere.
    const bool fits = metrics.boundingRect(box, Qt::TextWordWrap, text).width() <= box.width();
    painter.drawText(box, static_cast<int>(alignment) | (fits ? Qt::TextWordWrap : Qt::TextWrapAnywhere), text);
}

// Returns where each label starts, in the order given, centred on its position where there is
// room. The first pass goes upwards and pushes each label past the end of the one before; the
// second comes down from high and pulls back what ran over. Two labels of extent 10 at 18 and 19,
// between 0 and 20, start at 13 and 23 after the first pass and at 0 and 10 after the second. If
// the extents add up to more than the range, the lowest labels start below low.
std::vector<qreal> SpreadApart(const std::vector<Label> &labels, qreal low, qreal high)
{
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&labels](std::size_t a, std::size_t b) { return labels[a].at < labels[b].at; });
    std::vector<qreal> starts(labels.size());
    qreal end = low;
    for (const std::size_t i : order) {
        starts[i] = std::max(labels[i].at - labels[i].extent / 2, end);
        end = starts[i] + labels[i].extent;
    }
    qreal start = high;
    std::reverse(order.begin(), order.end());
    for (const std::size_t i : order) {
        starts[i] = std::min(starts[i], start - labels[i].extent);
        start = starts[i];
    }
    return starts;
}

} // namespace chart

Chart::Chart(const QString &name, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Chart::render(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.fillRect(target, chart::kBackground);
    // The smaller ratio keeps the proportions, and paintChart receives the spare room as extra
    // logical size: a target twice as wide and three times as high gives scale 2 and an area 1.5
    // times the logical height.
    const qreal scale =
        std::min(target.width() / chart::kLogicalSize.width(), target.height() / chart::kLogicalSize.height());
    // An empty target gives scale 0, by which the size below would be divided.
    if (scale > 0) {
        // Set before the painter is moved and scaled, since target is in the caller's coordinates;
        // intersecting keeps a clip the caller has set.
        painter.setClipRect(target, Qt::IntersectClip);
        painter.translate(target.topLeft());
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(chart::kText);
        paintChart(painter, QRectF(QPointF(), target.size() / scale));
    }
    painter.restore();
}

void Chart::changed()
{
    update();
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void Chart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter, rect());
}

namespace {

// Like Qt's own QAccessibleDisplay for a label showing a picture: a graphic
// with a name, whose description is the chart's text.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(Chart *chart) : QAccessibleWidget(chart, QAccessible::Graphic) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const Chart *>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *ChartAccessibleFactory(const QString &, QObject *object)
{
    if (auto *chart = qobject_cast<Chart *>(object))
        return new ChartAccessible(chart);
    // Null tells Qt that this factory does not serve the object, so that it looks further.
    return nullptr;
}

} // namespace

void InstallChartAccessibility() { QAccessible::installFactory(ChartAccessibleFactory); }
