/*
 * Plots PPV and NPV over prevalence for one set of measures, with markers for the group's own
 * prevalence and for an optional what-if one. setMeasures computes a fixed table of samples;
 * paintChart only maps that table to the current size, so a repaint does not calculate the curves
 * again. The what-if values are instead worked out from the stored measures whenever they are
 * painted or described, so setMeasures and setWhatIf can be called in either order. Until the
 * first setMeasures nothing is painted.
 */
#include "prevalencecurves.h"

#include "figuretext.h"
#include "logscale.h"
#include "number.h"
#include "wording.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shares, not per cent. A logarithmic axis needs a lower end above 0, so it cannot start at a
// prevalence of nothing.
constexpr double kLowest = 0.001;
constexpr double kHighest = 0.999;
constexpr int kSamples = 200;

// Where the plot goes in the logical space, inside room for ticks, axis titles and the legend.
QRectF PlotArea(const QRectF &area) { return area.adjusted(56, 42, -16, -44); }

// The pointers to members say which value and which interval of a PredictiveValues a curve reads,
// so that one loop in paintChart can draw PPV and NPV alike.
struct Curve {
    std::optional<double> calc::PredictiveValues::*value;
    std::optional<calc::Interval> calc::PredictiveValues::*interval;
    QColor color;
    Qt::PenStyle style;
};

// PPV first, NPV second: the legend picks the entries by index.
const Curve kCurves[] = {
    {&calc::PredictiveValues::ppv, &calc::PredictiveValues::ppvInterval, chart::kDisorder, Qt::SolidLine},
    {&calc::PredictiveValues::npv, &calc::PredictiveValues::npvInterval, chart::kNoDisorder, Qt::DashLine},
};

// "64.9 %", with " (95 % interval 50.1–77.3 %)" when there is one.
QString ValueText(double value, const std::optional<calc::Interval> &interval)
{
    QString text = FigureText::percentage(value);
    if (!interval)
        return text;
    //: %1 is a percentage, %2 its interval.
    return PrevalenceCurves::tr("%1 (95\u00a0% interval %2)")
        .arg(text, FigureText::withPercentSign(FigureText::fractionRange(*interval)));
}

// "4.78 %" from the table, as the table shows it, or "not defined".
QString RowPercent(const calc::Measures &measures, calc::Row row)
{
    const calc::Measure *measure = measures.find(row);
    // Two ways to have no figure: the row is not among the measures, or it is there without a
    // value.
    if (!measure || !measure->value)
        return Wording::notDefined();
    return FigureText::withPercentSign(FigureText::value(*measure));
}

} // namespace

PrevalenceCurves::PrevalenceCurves(QWidget *parent) : Chart(tr("Predictive values across prevalence"), parent) {}

void PrevalenceCurves::setMeasures(const calc::Measures &measures)
{
    m_measures = measures;
    m_samples.clear();
    // Sample numbers 0 to 199 serve as positions, and invert turns them into prevalences evenly
    // spaced in the logarithm: each is about 3.5 % larger than the one before (999 to the power
    // 1/199). The ends come out as exactly 0.001 and 0.999. As the painted axis has the same
    // limits, the samples are equally far apart on screen.
    const LogScale samples(kLowest, kHighest, 0, kSamples - 1);
    for (int i = 0; i < kSamples; ++i) {
        const double prevalence = samples.invert(i);
        m_samples.push_back({prevalence, calc::PredictiveValuesAt(measures, prevalence)});
    }
    changed();
}

void PrevalenceCurves::setWhatIf(const calc::Prevalence &prevalence, const QString &percentText)
{
    // The text is kept beside the number so that labels show the percentage as it was handed in,
    // while positions and values come from the prevalence itself.
    m_whatIf = WhatIf{prevalence, percentText};
    changed();
}

void PrevalenceCurves::clearWhatIf()
{
    m_whatIf.reset();
    changed();
}

QString PrevalenceCurves::description() const
{
    if (!m_measures)
        return tr("Predictive values across prevalence: nothing to show until there is a result.");
    const calc::Measures &m = *m_measures;
    // The bands are mentioned only for results from counts; the legend in paintChart makes the
    // same choice.
    QString text = m.method == calc::Method::Counts
                       ? tr("The positive predictive value (PPV, solid line) and the negative predictive value (NPV, "
                            "dashed line) across prevalence from 0.1\u00a0% to 99.9\u00a0%, with shaded 95\u00a0% "
                            "confidence bands.")
                       : tr("The positive predictive value (PPV, solid line) and the negative predictive value (NPV, "
                            "dashed line) across prevalence from 0.1\u00a0% to 99.9\u00a0%.");
    //: %1, %2 and %3 are percentages, or "not defined".
    text += u' ' + tr("This test's group: prevalence %1, PPV %2, NPV %3.")
                       .arg(RowPercent(m, calc::Row::Prevalence), RowPercent(m, calc::Row::PositivePredictiveValue),
                            RowPercent(m, calc::Row::NegativePredictiveValue));
    if (m_whatIf) {
        const calc::PredictiveValues values = calc::PredictiveValuesAt(m, m_whatIf->prevalence);
        // PPV and NPV are tested separately, as either can be undefined without the other.
        const QString ppv = values.ppv ? ValueText(*values.ppv, values.ppvInterval) : Wording::notDefined();
        const QString npv = values.npv ? ValueText(*values.npv, values.npvInterval) : Wording::notDefined();
        //: %1 is the prevalence, "10 %"; %2 and %3 percentages with their intervals, or "not defined".
        text += u' ' + tr("What if the prevalence were %1: PPV %2, NPV %3.")
                           .arg(FigureText::withPercentSign(m_whatIf->text), ppv, npv);
        if (const std::optional<calc::PrevalenceSample> &sample = m_whatIf->prevalence.sample) {
            const calc::Interval wilson = calc::WilsonInterval(*sample);
            //: %1 is a range of percentages, "3.47–10.2 %".
            text += u' ' + tr("That prevalence comes from a sample: its Wilson 95\u00a0% interval, %1, is shaded on "
                              "the prevalence axis.")
                               .arg(FigureText::withPercentSign(FigureText::fractionRange(wilson)));
        }
    }
    return text;
}

void PrevalenceCurves::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!m_measures)
        return;
    // The margins hold what is painted outside the plot: tick labels and the turned title on the
    // left, the legend and the marker labels above, tick labels and the axis title below. An area
    // of 500 by 300 leaves a plot from (56, 42) to (484, 256).
    const QRectF plot = PlotArea(area);
    // With a plot from 56 to 484, a prevalence of 0.1 lies two of the axis's nearly three powers
    // of ten along, at about 341.
    const LogScale x(kLowest, kHighest, plot.left(), plot.right());
    // Screen y grows downwards, so a share of 0 lands on the bottom edge and 1 on the top.
    const auto y = [&plot](double fraction) { return plot.bottom() - fraction * plot.height(); };
    const QFont tickFont = chart::Font(11);
    // Measured for the device being painted on, so that label widths fit its resolution.
    const QFontMetricsF tickMetrics(tickFont, painter.device());

    // Grid, ticks and axis titles.
    painter.setFont(tickFont);
    for (int percent = 0; percent <= 100; percent += 20) {
        const qreal at = y(percent / 100.0);
        painter.setPen(chart::Pen(colors.grid));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colors.text);
        painter.drawText(QRectF(plot.left() - 40, at - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(percent));
    }
    // The ticks are asked for in per cent, from 0.1 to 99.9, so that they can be printed as they
    // are; dividing by 100 gives the share that x expects, so tick 20 stands at 0.2.
    for (const double tick : LogTicks(kLowest * 100, kHighest * 100)) {
        const qreal at = x.map(tick / 100);
        painter.setPen(chart::Pen(colors.grid));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(colors.text);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 4));
        const QString label = FigureText::localized(calc::Format(tick, "###.#"));
        const qreal width = tickMetrics.horizontalAdvance(label) + 4;
        painter.drawText(QRectF(at - width / 2, plot.bottom() + 5, width, 14), Qt::AlignCenter, label);
    }
    painter.setPen(chart::Pen(colors.text));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.setFont(chart::Font(12));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 21, plot.width(), 18), Qt::AlignCenter,
                     tr("Prevalence, % (log scale)"));
    painter.save();
    painter.translate(area.left() + 14, plot.center().y());
    // After the turn the text runs upwards and the rectangle's width lies along the plot's height,
    // which is why plot.height() is passed as the width.
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -9, plot.height(), 18), Qt::AlignCenter, tr("Per cent"));
    painter.restore();

    // The bands, then the curves over them; an undefined value breaks a curve.
    painter.save();
    // Keeps thick lines at the edges from spilling over the frame. Intersecting respects a clip
    // that is already set, and the restore after the loop lifts this one before the labels outside
    // the plot are painted.
    painter.setClipRect(plot, Qt::IntersectClip);
    for (const Curve &curve : kCurves) {
        QColor band = curve.color;
        // 50 of 255, so that the grid shows through. The loop finishes PPV before NPV, so NPV's
        // band also lies over PPV's line and must not hide it.
        band.setAlpha(50);
        QPolygonF upper, lower;
        // Paints the stretch of band gathered so far and starts afresh. The upper edge runs left
        // to right, so the lower one is reversed to lead back: upper 1, 2, 3 followed by lower 3,
        // 2, 1 makes one outline that does not cross itself. With nothing gathered it paints
        // nothing.
        const auto flushBand = [&] {
            if (!upper.isEmpty()) {
                std::reverse(lower.begin(), lower.end());
                upper += lower;
                painter.setPen(Qt::NoPen);
                painter.setBrush(band);
                painter.drawPolygon(upper);
            }
            upper.clear();
            lower.clear();
        };
        QPainterPath line;
        // Whether the previous sample had a value. The first defined value after a gap moves the
        // pen there instead of drawing a line across the gap.
        bool drawing = false;
        for (const Sample &sample : m_samples) {
            const std::optional<double> &value = sample.values.*curve.value;
            const std::optional<calc::Interval> &interval = sample.values.*curve.interval;
            const qreal at = x.map(sample.prevalence);
            if (interval) {
                upper << QPointF(at, y(interval->high));
                lower << QPointF(at, y(interval->low));
            } else {
                // A sample without an interval ends the stretch; otherwise the polygon would
                // bridge the gap.
                flushBand();
            }
            if (value) {
                const QPointF point(at, y(*value));
                if (drawing)
                    line.lineTo(point);
                else
                    line.moveTo(point);
            }
            drawing = value.has_value();
        }
        // The last stretch has no gap after it, so it is painted here.
        flushBand();
        painter.setPen(chart::Pen(curve.color, 2, curve.style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    painter.restore();

    // The markers, labelled above the plot: this test's group, and the "what
    // if" prevalence with a round point on the PPV and a square one on the NPV.
    const QFont labelFont = chart::Font(11);
    const QFontMetricsF labelMetrics(labelFont, painter.device());
    painter.setFont(labelFont);
    // Labels are gathered first and painted after both markers are known, because the place of
    // each depends on the other.
    std::vector<chart::Label> markers;
    const double prevalence = m_measures->prevalence;
    // map clamps, so a prevalence outside the axis would get a line at its edge, as if it were 0.1
    // % or 99.9 %. This test leaves such a line out, and NaN fails it too.
    if (prevalence >= kLowest && prevalence <= kHighest) {
        const qreal at = x.map(prevalence);
        painter.setPen(chart::Pen(colors.muted, 1.5));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        const QString text = tr("this test's group");
        markers.push_back({at, text, labelMetrics.horizontalAdvance(text) + 8});
    }
    // Separate from the marker's test below: a sample's share can lie off the axis while its
    // interval still reaches onto it.
    if (m_whatIf && m_whatIf->prevalence.sample) {
        const calc::PrevalenceSample &sample = *m_whatIf->prevalence.sample;
        const calc::Interval wilson = calc::WilsonInterval(sample);
        const qreal from = x.map(std::clamp(wilson.low, kLowest, kHighest));
        const qreal to = x.map(std::clamp(wilson.high, kLowest, kHighest));
        QColor band = chart::kWhatIf;
        band.setAlphaF(0.35F);
        // At least 2 wide, so that a very narrow interval still shows.
        painter.fillRect(QRectF(from, plot.bottom() - 6, std::max(to - from, 2.0), 6), band);
    }
    if (m_whatIf && m_whatIf->prevalence.fraction >= kLowest && m_whatIf->prevalence.fraction <= kHighest) {
        const qreal at = x.map(m_whatIf->prevalence.fraction);
        painter.setPen(chart::Pen(chart::kWhatIf, 2, Qt::DotLine));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        //: A marker on the curves: %1 is the prevalence, "10 %".
        QString text = tr("what if: %1").arg(FigureText::withPercentSign(m_whatIf->text));
        // The longer text has to be in place before the label's width is measured below.
        if (const std::optional<calc::PrevalenceSample> &sample = m_whatIf->prevalence.sample) {
            const calc::Interval wilson = calc::WilsonInterval(*sample);
            //: A marker on the curves: %1 is the prevalence of a sample, "2.00 %", %2 its interval, shaded on the
            //: axis, "1.02–3.90 %".
            text = tr("what if: %1 (%2)")
                       .arg(FigureText::withPercentSign(m_whatIf->text),
                            FigureText::withPercentSign(FigureText::fractionRange(wilson)));
        }
        markers.push_back({at, text, labelMetrics.horizontalAdvance(text) + 8});

        std::vector<chart::Label> values;
        const calc::PredictiveValues atWhatIf = calc::PredictiveValuesAt(*m_measures, m_whatIf->prevalence);
        if (atWhatIf.ppv) {
            const QPointF point(at, y(*atWhatIf.ppv));
            painter.setPen(chart::Pen(colors.text));
            painter.setBrush(chart::kDisorder);
            painter.drawEllipse(point, 4.5, 4.5);
            // Here the position is a y and the extent, 16, the height of a text box; for the
            // markers they are an x and a width.
            values.push_back({point.y(), tr("PPV %1").arg(FigureText::percentage(*atWhatIf.ppv)), 16});
        }
        if (atWhatIf.npv) {
            const QPointF point(at, y(*atWhatIf.npv));
            painter.setPen(chart::Pen(colors.text));
            painter.setBrush(chart::kNoDisorder);
            painter.drawRect(QRectF(point - QPointF(4, 4), QSizeF(8, 8)));
            values.push_back({point.y(), tr("NPV %1").arg(FigureText::percentage(*atWhatIf.npv)), 16});
        }
        // Beside the points, right of the line where there is room, one above the other.
        qreal widest = 0;
        for (const chart::Label &value : values)
            widest = std::max(widest, labelMetrics.horizontalAdvance(value.text));
        // One side is chosen for both labels, by the wider one. With the plot ending at 600, the
        // line at 560 and a widest text of 60, 628 is too far, so the boxes go left, from 491 to
        // 553. Either way a gap of 7 stays beside the line.
        const bool right = at + 8 + widest <= plot.right();
        // Where PPV and NPV are close, labels centred on their points would cover each other.
        const std::vector<qreal> tops = chart::SpreadApart(values, plot.top(), plot.bottom());
        painter.setPen(colors.text);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // On a veil of the background, so that the curves beneath do not hide the text.
            const QRectF box(right ? at + 7 : at - 9 - widest, tops[i], widest + 2, 16);
            painter.fillRect(box, colors.veil);
            painter.drawText(box.adjusted(1, 0, -1, 0), values[i].text,
                             QTextOption(Qt::AlignVCenter | (right ? Qt::AlignLeft : Qt::AlignRight)));
        }
    }
    // The limits are those of the whole area, not of the plot, so a label of a marker near the
    // edge may reach over the margin. The results are used as left edges, in the order of markers.
    const std::vector<qreal> lefts = chart::SpreadApart(markers, area.left() + 2, area.right() - 2);
    painter.setPen(colors.text);
    for (std::size_t i = 0; i < markers.size(); ++i)
        painter.drawText(QRectF(lefts[i], plot.top() - 18, markers[i].extent, 16), Qt::AlignCenter, markers[i].text);

    // The legend, above the plot.
    painter.setFont(chart::Font(11));
    qreal left = plot.left();
    const qreal middle = area.top() + 11;
    for (const auto &[text, curve] : {std::pair{tr("PPV"), kCurves[0]}, std::pair{tr("NPV"), kCurves[1]}}) {
        painter.setPen(chart::Pen(curve.color, 2, curve.style));
        painter.drawLine(QPointF(left, middle), QPointF(left + 26, middle));
        painter.setPen(colors.text);
        painter.drawText(QRectF(left + 30, middle - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        // A stroke of 26, its text from 30 to 70, and 2 to spare. After both curves, left is where
        // the swatch for the bands begins.
        left += 72;
    }
    if (m_measures->method == calc::Method::Counts) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.band);
        painter.drawRect(QRectF(left, middle - 6, 26, 12));
        painter.setPen(colors.text);
        painter.drawText(QRectF(left + 30, middle - 8, 160, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("95\u00a0% confidence bands"));
    }
}
