/*
 * Draws the ROC curve of a test read in levels, describes it in words and turns clicks near a
 * point into a cut-off index. The setters store the data and call changed(); painting, description
 * and clicks all depend on m_levels being set. Painting and hit testing share plotArea() and
 * pointAt(), so a point is clicked where it is drawn. In both, cut-off i is roc[i + 1], because
 * the curve starts with a corner that belongs to no cut-off.
 */
#include "roccurve.h"

#include "levelsreport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kPointRadius = 4;
constexpr qreal kClickDistance = 12; // logical pixels from a point that still choose it

} // namespace

RocCurve::RocCurve(QWidget *parent) : Chart(tr("ROC curve"), parent) {}

void RocCurve::setLevels(const calc::Levels &levels, const QStringList &labels)
{
    m_levels = levels;
    m_labels = labels;
    // A chosen index that still fits the new levels is kept, so the ring survives an edit of the
    // counts; one past the end is dropped.
    if (m_chosen && *m_chosen >= levels.cutOffs.size())
        m_chosen.reset();
    changed();
}

void RocCurve::clear()
{
    // The labels may stay: nothing reads them while m_levels is empty.
    m_levels.reset();
    m_chosen.reset();
    changed();
}

void RocCurve::setChosen(std::optional<std::size_t> cutOff)
{
    // An unchanged choice skips changed(). The index is not checked against the levels; one beyond
    // the cut-offs matches no point in paintChart() and draws no ring.
    if (cutOff == m_chosen)
        return;
    m_chosen = cutOff;
    changed();
}

QString RocCurve::description() const
{
    if (!m_levels)
        return tr("ROC curve: nothing to show until the levels have counts.");
    //: %1 is the area under the curve with its interval.
    QString text = tr("The ROC curve: sensitivity against the false-positive rate (1 \u2212 specificity) for each "
                      "cut-off, from the most suggestive level alone to all levels but the last, with the chance "
                      "diagonal. Area under the curve: %1.")
                       .arg(LevelsReport::areaText(*m_levels));
    for (std::size_t i = 0; i < m_levels->cutOffs.size(); ++i) {
        // The label and both percentages go into the sentence with a single arg() call, so a label
        // that itself contains "%2" is not taken for a placeholder.
        const calc::CutOff &cut = m_levels->cutOffs[i];
        //: One point of the curve: %1 a level's label, %2 the sensitivity, %3 the false-positive rate.
        text += u' ' + tr("Positive from “%1” on: sensitivity %2, false-positive rate %3.")
                           .arg(m_labels.value(qsizetype(i)), LevelsReport::percentage(cut.sensitivity),
                                LevelsReport::percentage(1 - cut.specificity));
    }
    if (m_chosen)
        text += u' ' + tr("The chosen cut-off is “%1”.").arg(m_labels.value(qsizetype(*m_chosen)));
    return text;
}

// A square plot on the left of the logical space, room for ticks and axis
// titles around it; the area's words go to its right.
QRectF RocCurve::plotArea(const QRectF &area)
{
    // 30 is kept free above and 44 below for the tick numbers and the axis title, so an area 300
    // high gives a plot of 226 by 226. Only the height counts; the width left over goes to the
    // words on the right.
    const qreal side = area.height() - 30 - 44;
    return {area.left() + 56, area.top() + 30, side, side};
}

QPointF RocCurve::pointAt(const QRectF &plot, const calc::RocPoint &point)
{
    // Painter y grows downwards, so sensitivity is taken off the bottom edge. In a plot at (56,
    // 30) with side 200, a false-positive rate of 0.2 and a sensitivity of 0.8 give (96, 70).
    return {plot.left() + point.falsePositiveRate * plot.width(), plot.bottom() - point.sensitivity * plot.height()};
}

void RocCurve::paintAxes(QPainter &painter, const QRectF &area, const QRectF &plot, const chart::Colors &colors)
{
    // Grid, ticks and axis titles, in per cent.
    painter.setFont(chart::Font(11));
    for (int percent = 0; percent <= 100; percent += 20) {
        const qreal x = plot.left() + percent / 100.0 * plot.width();
        const qreal y = plot.bottom() - percent / 100.0 * plot.height();
        painter.setPen(chart::Pen(colors.grid));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(colors.text);
        painter.drawText(QRectF(plot.left() - 40, y - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(percent));
        painter.drawText(QRectF(x - 17, plot.bottom() + 5, 34, 14), Qt::AlignCenter, QString::number(percent));
    }
    painter.setPen(chart::Pen(colors.text));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    chart::DrawFittedText(painter, QRectF(plot.left() - 20, plot.bottom() + 21, plot.width() + 40, 18),
                          tr("False-positive rate (1 \u2212 specificity), %"), chart::Font(12));
    // Turned by -90 degrees about the middle of the left margin, the title reads upwards. Its box
    // is centred on the new origin and as wide as the plot is high. Without restore() the diagonal
    // below would be drawn turned as well.
    painter.save();
    painter.translate(area.left() + 14, plot.center().y());
    painter.rotate(-90);
    chart::DrawFittedText(painter, QRectF(-plot.height() / 2, -9, plot.height(), 18), tr("Sensitivity, %"),
                          chart::Font(12));
    painter.restore();

    // On the diagonal sensitivity equals the false-positive rate: the test result says nothing
    // about the disorder.
    painter.setPen(chart::Pen(colors.muted, 1, Qt::DashLine));
    painter.drawLine(plot.bottomLeft(), plot.topRight());
}

void RocCurve::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!m_levels)
        return;
    const QRectF plot = plotArea(area);
    paintAxes(painter, area, plot, colors);

    // The curve through every cut-off, over chance.
    QPainterPath curve;
    // front() needs at least one point in roc. The loop then visits that first point again, which
    // adds nothing visible to the line.
    curve.moveTo(pointAt(plot, m_levels->roc.front()));
    for (const calc::RocPoint &point : m_levels->roc)
        curve.lineTo(pointAt(plot, point));
    // drawPath() also fills with the current brush. paintAxes() has set it to none; with another
    // brush the space under the curve would be filled.
    painter.setPen(chart::Pen(chart::kDisorder, 2));
    painter.drawPath(curve);

    // The cut-offs, each labelled below and to the right of its point, where
    // the area under the curve leaves room.
    for (std::size_t i = 0; i < m_levels->cutOffs.size(); ++i) {
        const QPointF at = pointAt(plot, m_levels->roc[i + 1]);
        // False for every i while nothing is chosen, as an empty optional equals no index.
        const bool chosen = m_chosen == i;
        painter.setPen(chart::Pen(chart::kDisorder, 1.5));
        // Filling with the background hides the curve inside the circle, which is why the points
        // are drawn after it.
        painter.setBrush(colors.background);
        painter.drawEllipse(at, kPointRadius, kPointRadius);
        if (chosen) {
            painter.setPen(chart::Pen(chart::kHighlight, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, kPointRadius + 4, kPointRadius + 4);
        }
        // The box ends 2 short of the plot's right edge but is at least 24 wide. A point 100 from
        // the edge gets 91; one 20 from it gets 24 and its label runs 11 past the plot.
        const QRectF box(at.x() + 7, at.y() + 2, std::max<qreal>(plot.right() - at.x() - 9, 24), 14);
        painter.setPen(colors.text);
        chart::DrawFittedText(painter, box, m_labels.value(qsizetype(i)), chart::Font(10, chosen),
                              Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The area under the curve, beside the plot.
    const QRectF words(plot.right() + 14, plot.top(), area.right() - plot.right() - 18, plot.height());
    painter.setPen(colors.text);
    painter.setFont(chart::Font(12, true));
    chart::DrawWrappedText(painter, QRectF(words.left(), words.top(), words.width(), 40), tr("Area under the curve"),
                           Qt::AlignLeft | Qt::AlignTop);
    painter.setFont(chart::Font(12));
    chart::DrawWrappedText(painter, QRectF(words.left(), words.top() + 40, words.width(), 60),
                           LevelsReport::areaText(*m_levels), Qt::AlignLeft | Qt::AlignTop);
    painter.setPen(colors.muted);
    painter.setFont(chart::Font(11));
    chart::DrawWrappedText(painter, QRectF(words.left(), words.top() + 104, words.width(), 60),
                           tr("Dashed: chance, an area of 0.5"), Qt::AlignLeft | Qt::AlignTop);
}

// The logical space is the widget's rectangle scaled as render() scales it.
void RocCurve::mousePressEvent(QMouseEvent *event)
{
    if (!m_levels || event->button() != Qt::LeftButton)
        return Chart::mousePressEvent(event);
    // The smaller ratio decides, so the whole logical size fits the widget; the area below is then
    // larger than that size in the other direction.
    const qreal scale = std::min(width() / chart::kLogicalSize.width(), height() / chart::kLogicalSize.height());
    if (scale <= 0)
        return;
    // The click distance is therefore measured in logical units: at a scale of 2 it reaches 24
    // widget pixels.
    const QPointF logical = event->position() / scale;
    const QRectF plot = plotArea(QRectF(QPointF(), QSizeF(size()) / scale));
    std::optional<std::size_t> nearest;
    // Starting at the limit makes one comparison do both jobs: too far is refused, and each hit
    // narrows the search. After a point at 5, one at 9 no longer counts. At equal distances the
    // later cut-off wins.
    qreal nearestDistance = kClickDistance;
    for (std::size_t i = 0; i < m_levels->cutOffs.size(); ++i) {
        const QPointF offset = pointAt(plot, m_levels->roc[i + 1]) - logical;
        if (const qreal distance = std::hypot(offset.x(), offset.y()); distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // m_chosen is left alone here; the ring moves when setChosen() is called with the new index.
    if (nearest)
        emit cutOffClicked(*nearest);
}
