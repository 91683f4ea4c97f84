/*
 * Keeps two ROC curves and paints them over axes borrowed from RocCurve, with a legend to the
 * right; description puts the same data into words. setCurves stores both curves or neither and is
 * the one place that checks their length, which painting relies on once m_curves is set. The same
 * index picks a curve and its entry in kLooks, so the two arrays have to stay in the same order.
 */
#include "pairedroccurve.h"

#include "levelsreport.h"
#include "roccurve.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Also half the side of the square marker, so both shapes span 8 units.
constexpr qreal kPointRadius = 4;

// Test A, then test B: a second cue besides the colour in the line and the points.
struct Look {
    QColor color;
    Qt::PenStyle line;
    bool round;
};
constexpr std::array<Look, 2> kLooks{
    {{chart::kDisorder, Qt::SolidLine, true}, {chart::kNoDisorder, Qt::DashLine, false}}};

void DrawMarker(QPainter &painter, const QPointF &at, const Look &look, const chart::Colors &colors)
{
    painter.setPen(chart::Pen(look.color, 1.5));
    // Filled with the background colour, so that the curve does not show through the point.
    painter.setBrush(colors.background);
    if (look.round)
        painter.drawEllipse(at, kPointRadius, kPointRadius);
    else
        painter.drawRect(QRectF(at.x() - kPointRadius, at.y() - kPointRadius, 2 * kPointRadius, 2 * kPointRadius));
}

// Uses the default locale's decimal sign: 0.7942 reads 0.794, or 0,794 in German.
QString AreaText(double area) { return QLocale().toString(area, 'f', 3); }

} // namespace

PairedRocCurve::PairedRocCurve(QWidget *parent) : Chart(tr("ROC curves of both tests"), parent) {}

void PairedRocCurve::setCurves(const Curve &a, const Curve &b)
{
    // One curve that is too short empties the whole chart, even if the other is complete.
    // paintChart can therefore take points.front() without a test.
    if (a.points.size() < 2 || b.points.size() < 2)
        return clear();
    m_curves = {a, b};
    changed();
}

void PairedRocCurve::clear()
{
    m_curves.reset();
    changed();
}

QString PairedRocCurve::description() const
{
    if (!m_curves)
        return tr("ROC curves: nothing to show until the rows give both tests' levels for people with and without "
                  "the disorder.");
    QString text = tr("The ROC curves of both tests: sensitivity against the false-positive rate (1 \u2212 "
                      "specificity) for each cut-off, from (0, 0) to (1, 1), with the chance diagonal.");
    for (std::size_t t = 0; t < 2; ++t) {
        const Curve &curve = (*m_curves)[t];
        // Name and area go into one arg call, which fills the placeholders in a single pass: a
        // test name that contains %2 stays as typed.
        text += u' ' + (t == 0 ? tr("%1: area under the curve %2, a solid line with round points.")
                               : tr("%1: area under the curve %2, a dashed line with square points."))
                           .arg(curve.name, AreaText(curve.area));
        // Leaves out the first and last points, the corners of the plot. labels starts at the
        // second point, hence i - 1: with four points, i is 1 and 2 and reads labels 0 and 1.
        // QStringList's value gives an empty string where a label is absent.
        for (std::size_t i = 1; i + 1 < curve.points.size(); ++i) {
            //: One point of a test's curve: %1 a level, %2 the sensitivity, %3 the false-positive rate.
            text += u' ' + tr("Positive from level %1 on: sensitivity %2, false-positive rate %3.")
                               .arg(curve.labels.value(qsizetype(i - 1)),
                                    LevelsReport::percentage(curve.points[i].sensitivity),
                                    LevelsReport::percentage(curve.points[i].falsePositiveRate));
        }
    }
    return text;
}

void PairedRocCurve::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!m_curves)
        return;
    // Axes, curves and points are all placed through this one rectangle; with different ones the
    // curves would no longer match the axes.
    const QRectF plot = RocCurve::plotArea(area);
    RocCurve::paintAxes(painter, area, plot, colors);

    // Each curve, then its points, so that B's points stay visible over A's line.
    for (std::size_t t = 0; t < 2; ++t) {
        const Curve &curve = (*m_curves)[t];
        QPainterPath path;
        path.moveTo(RocCurve::pointAt(plot, curve.points.front()));
        for (const calc::RocPoint &point : curve.points)
            path.lineTo(RocCurve::pointAt(plot, point));
        painter.setPen(chart::Pen(kLooks[t].color, 2, kLooks[t].line));
        // drawPath fills as well as strokes, so the brush has to be off to leave a bare line.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    for (std::size_t t = 0; t < 2; ++t) {
        const Curve &curve = (*m_curves)[t];
        for (std::size_t i = 1; i + 1 < curve.points.size(); ++i)
            DrawMarker(painter, RocCurve::pointAt(plot, curve.points[i]), kLooks[t], colors);
    }

    // The legend beside the plot: a stroke and a point of each curve above
    // its name and area, then chance.
    const QRectF words(plot.right() + 14, plot.top(), area.right() - plot.right() - 18, plot.height());
    std::vector<std::pair<QRectF, QString>> texts;
    for (std::size_t t = 0; t < 2; ++t) {
        const Curve &curve = (*m_curves)[t];
        //: In the legend: %1 a test's name, %2 its area under the curve, "Test A: area 0.794".
        texts.emplace_back(QRectF(words.left(), words.top() + 20 + qreal(t) * 64, words.width(), 36),
                           tr("%1: area %2").arg(curve.name, AreaText(curve.area)));
    }
    // One font for both entries, chosen once both texts and their boxes are known, so that a long
    // test name does not leave the legend in two sizes.
    const QFont font = chart::FittingFont(painter, texts, chart::Font(12), 2);
    for (std::size_t t = 0; t < 2; ++t) {
        // Entries are 64 apart. The first stroke lies at 8 with its text from 20 to 56, the second
        // at 72 with its text from 84 to 120, which leaves room for the note on chance at 140.
        const qreal y = words.top() + 8 + qreal(t) * 64;
        painter.setPen(chart::Pen(kLooks[t].color, 2, kLooks[t].line));
        painter.drawLine(QPointF(words.left(), y), QPointF(words.left() + 36, y));
        DrawMarker(painter, QPointF(words.left() + 18, y), kLooks[t], colors);
        painter.setPen(colors.text);
        painter.setFont(font);
        chart::DrawWrappedText(painter, texts[t].first, texts[t].second, Qt::AlignLeft | Qt::AlignTop);
    }
    painter.setPen(colors.muted);
    painter.setFont(chart::Font(11));
    chart::DrawWrappedText(painter, QRectF(words.left(), words.top() + 140, words.width(), 60),
                           tr("The thin diagonal: chance, an area of 0.5"), Qt::AlignLeft | Qt::AlignTop);
}
