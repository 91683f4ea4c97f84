/*
 * Scales pictures laid out in a fixed logical space to whatever they are drawn on, and supplies
 * the colours, fonts, text fitting and label placement for them. A paint event goes to render(),
 * which prepares background, clip and scale and then hands the painter to the subclass's
 * paintChart(). The size functions derive from one size hint that follows the widget's font. After
 * new data a subclass calls changed(), which schedules a repaint and notifies screen readers; they
 * read description() through the accessible interface at the end.
 */
#include "chartstyle.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace chart {

namespace {

// a drawn over b with the opacity of a's share.
QColor Mix(const QColor &a, const QColor &b, qreal share)
{
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}

// Derives the shades from the two given colours, so they keep their contrast when the palette
// turns dark. Black text on white makes the grid 0.12 black, so each channel is 0.88, a light
// grey.
Colors ColorsOn(const QColor &text, const QColor &background)
{
    QColor band = Mix(text, background, 0.5);
    // Mix() returns an opaque colour, so the alpha has to be set afterwards.
    band.setAlpha(60);
    QColor veil = background;
    veil.setAlpha(210);
    return {.text = text,
            .background = background,
            .muted = Mix(text, background, 0.5),
            .grid = Mix(text, background, 0.12),
            .band = band,
            .veil = veil,
            .highlightFill = Mix(kHighlight, background, 0.3)};
}

} // namespace

Colors ColorsOf(const QPalette &palette)
{
    return ColorsOn(palette.color(QPalette::Text), palette.color(QPalette::Base));
}

Colors Paper() { return ColorsOn(Qt::black, Qt::white); }

QColor Readable(const QColor &hue, const Colors &colors)
{
    return colors.background.lightnessF() > 0.5 ? hue.darker(130) : hue.lighter(140);
}

QFont Font(qreal pixelSize, bool bold)
{
    QFont font;
    // A size in pixels, unlike one in points, does not change with the device's resolution; the
    // painter's scale alone enlarges the text. QFont takes whole pixels, hence the rounding.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

QPen Pen(const QColor &color, qreal width, Qt::PenStyle style)
{
    return {color, width, style, Qt::FlatCap, Qt::MiterJoin};
}

void DrawFittedText(QPainter &painter, const QRectF &box, const QString &text, QFont font, Qt::Alignment alignment)
{
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (width > box.width()) {
        const int smallest = (font.pixelSize() + 1) / 2;
        // Shrinks in proportion, rounding down: text 100 wide at 13 pixels in a box of 80 gives 10
        // pixels, with 7 as the floor. The font must have its size in pixels, since pixelSize() is
        // -1 for one set in points.
        font.setPixelSize(std::max(smallest, static_cast<int>(std::floor(font.pixelSize() * box.width() / width))));
    }
    painter.setFont(font);
    // Measured again because the size may have changed; text that now fits comes back unelided.
    const QString fitted = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideMiddle, box.width());
    // Text layout may measure a hair wider than the font metrics: never wrap.
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(box, fitted, option);
}

QFont FittingFont(const QPainter &painter, const std::vector<std::pair<QRectF, QString>> &texts, QFont font, int lines)
{
    const int smallest = (font.pixelSize() + 1) / 2;
    const auto fits = [&](const QFont &candidate) {
        const QFontMetricsF metrics(candidate, painter.device());
        return std::ranges::all_of(texts, [&](const auto &text) {
            // The huge height leaves the width as the sole limit on wrapping. A word that cannot
            // be broken makes the result wider than the box, which fails the test below.
            const QRectF needed =
                metrics.boundingRect(QRectF(0, 0, text.first.width(), 1e6), Qt::TextWordWrap, text.second);
            return needed.width() <= text.first.width() && needed.height() <= lines * metrics.lineSpacing() + 0.5;
        });
    };
    // Stops at half the size without testing it, so the text may still be too large there. With no
    // texts the font comes back unchanged.
    while (font.pixelSize() > smallest && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void DrawLegendLine(QPainter &painter, const QRectF &row, const QPen &pen, const QColor &textColor, const QString &text)
{
    painter.setPen(pen);
    // The stroke runs at half the row's height of 16; the text starts 6 past its end.
    painter.drawLine(QPointF(row.left() + 10, row.top() + 8), QPointF(row.left() + 36, row.top() + 8));
    painter.setPen(textColor);
    DrawFittedText(painter, row.adjusted(42, 0, 0, 0), text, Font(11), Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawWrappedText(QPainter &painter, const QRectF &box, const QString &text, Qt::Alignment alignment)
{
    // Measures with the painter's current font, so the caller must set it first.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const bool fits = metrics.boundingRect(box, Qt::TextWordWrap, text).width() <= box.width();
    painter.drawText(box, static_cast<int>(alignment) | (fits ? Qt::TextWordWrap : Qt::TextWrapAnywhere), text);
}

std::vector<qreal> SpreadApart(const std::vector<Label> &labels, qreal low, qreal high)
{
    // Sorts indexes rather than labels, so that the result keeps the order of the caller's list.
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&labels](std::size_t a, std::size_t b) { return labels[a].at < labels[b].at; });
    std::vector<qreal> starts(labels.size());
    qreal end = low;
    for (const std::size_t i : order) {
        // The first pass goes upwards in value and pushes a label past the end of the one before
        // it. With extents of 16, places 90 and 95 and a low of 0, the starts become 82 and 98.
        starts[i] = std::max(labels[i].at - labels[i].extent / 2, end);
        end = starts[i] + labels[i].extent;
    }
    qreal start = high;
    std::reverse(order.begin(), order.end());
    for (const std::size_t i : order) {
        // The second pass runs back from high and pulls labels in. With a high of 100 the starts
        // 98 and 82 become 84 and 68. If the labels need more room than there is, this pass wins
        // and the first ones start before low.
        starts[i] = std::min(starts[i], start - labels[i].extent);
        start = starts[i];
    }
    return starts;
}

} // namespace chart

Chart::Chart(const QString &name, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(name);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    FitToFont();
}

// Wider than its size hint, the text in the picture would grow past the
// desktop's font.
void Chart::FitToFont() { setMaximumWidth(sizeHint().width()); }

void Chart::changeEvent(QEvent *event)
{
    // The size hint depends on the font, so the maximum width must be set anew.
    if (event->type() == QEvent::FontChange)
        FitToFont();
    QWidget::changeEvent(event);
}

QSize Chart::sizeHint() const
{
    // The pictures' fonts are 12 logical pixels at the logical size.
    const qreal scale = QFontInfo(font()).pixelSize() / 12.0;
    return (chart::kLogicalSize * scale).toSize();
}

// 60 %: the pictures' smallest text is then 7 logical pixels (9 on the screen
// at a scale of 1.25), and Details fits beside the calculator on a 1024-pixel
// screen at that scale.
QSize Chart::minimumSizeHint() const { return sizeHint() * 3 / 5; }

int Chart::legibleWidth() const { return sizeHint().width() * 4 / 5; }

int Chart::heightForWidth(int width) const
{
    // A layout asks for the width of its cell, which may be wider than the chart may grow.
    return qRound(std::min(width, maximumWidth()) * chart::kLogicalSize.height() / chart::kLogicalSize.width());
}

void Chart::render(QPainter &painter, const QRectF &target) const
{
    render(painter, target, chart::ColorsOf(palette()));
}

void Chart::render(QPainter &painter, const QRectF &target, const chart::Colors &colors) const
{
    painter.save();
    painter.fillRect(target, colors.background);
    // The smaller ratio keeps the whole logical size visible, and the spare room goes to the area:
    // a target of 840 by 900 gives scale 2 and an area of 420 by 450.
    const qreal scale =
        std::min(target.width() / chart::kLogicalSize.width(), target.height() / chart::kLogicalSize.height());
    // An empty target would lead to a division by zero below.
    if (scale > 0) {
        // Clip and translation are in the caller's coordinates, so they must come before the
        // scaling.
        painter.setClipRect(target, Qt::IntersectClip);
        painter.translate(target.topLeft());
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colors.text);
        paintChart(painter, QRectF(QPointF(), target.size() / scale), colors);
    }
    painter.restore();
}

void Chart::changed()
{
    // Store the new data before calling this, as a listener may ask for description() during the
    // event.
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
        // The name still comes from the base class. The cast holds because the constructor takes
        // nothing but a Chart.
        if (t == QAccessible::Description)
            return static_cast<const Chart *>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *ChartAccessibleFactory(const QString &, QObject *object)
{
    // The cast matches subclasses as well, so the class name is not needed; null leaves other
    // objects to Qt's other factories.
    if (auto *chart = qobject_cast<Chart *>(object))
        return new ChartAccessible(chart);
    return nullptr;
}

} // namespace

void InstallChartAccessibility() { QAccessible::installFactory(ChartAccessibleFactory); }
