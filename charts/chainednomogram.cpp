#include "chainednomogram.h"

#include "figuretext.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

bool OnProbabilityScale(double p) { return p >= fagan::kLowest && p <= 1 - fagan::kLowest; }

} // namespace

ChainedNomogram::ChainedNomogram(QWidget *parent) : Chart(tr("Fagan nomogram of two tests"), parent) {}

ChainedNomogram::Layout ChainedNomogram::layout(const QRectF &area)
{
    const auto x = [&area](double share) { return area.left() + share * area.width(); };
    // Each ratio scale midway between its two probability scales; room on the left for the pre-test
    // probability, on the right for the results.
    // Titles take two lines above the scales.
    return {{x(0.13), x(0.31), x(0.49), x(0.67), x(0.85)}, FaganScale(area.top() + 44, area.bottom() - 62)};
}

bool ChainedNomogram::Step::drawn(double before) const
{
    return ratio && after && OnProbabilityScale(before) && OnProbabilityScale(*after) &&
           *ratio >= fagan::kRatioLowest && *ratio <= fagan::kRatioHighest;
}

void ChainedNomogram::setTests(const calc::Measures &first, const calc::SecondTest &second, const calc::TwoTests &tests,
                               const QString &prevalenceText)
{
    const calc::Measure *ratio = first.find(calc::Row::PositiveLikelihoodRatio);
    const double negative = (1 - second.sensitivity) / (1 - second.falsePositiveRate);
    m_chain =
        Chain{.prevalence = tests.prevalence,
              .prevalenceText = FigureText::withPercentSign(prevalenceText),
              .first = {ratio ? ratio->value : std::nullopt, calc::PredictiveValuesAt(first, tests.prevalence).ppv},
              .secondPositive = {second.sensitivity / second.falsePositiveRate, tests.bothPositive},
              .secondNegative = {std::isfinite(negative) ? std::optional(negative) : std::nullopt,
                                 tests.positiveThenNegative}};
    changed();
}

void ChainedNomogram::clear()
{
    m_chain.reset();
    changed();
}

// "a positive first result (likelihood ratio 16.7) gives 4.78 %"
QString ChainedNomogram::stepText(const QString &result, const Step &step)
{
    if (!step.ratio || !step.after)
        //: %1 is "a positive first result" and the like.
        return tr("for %1 there is no value").arg(result);
    //: %1 is "a positive first result", %2 a likelihood ratio, %3 a percentage.
    return tr("%1 (likelihood ratio %2) gives %3")
        .arg(result, FigureText::ratio(*step.ratio), FigureText::percentage(*step.after));
}

QString ChainedNomogram::description() const
{
    if (!m_chain)
        return tr("Fagan nomogram of two tests: nothing to show until there is a second test.");
    //: %1 is a percentage; %2, %3 and %4 say what each result gives.
    return tr("Fagan nomogram of two tests: from a pre-test probability of %1, %2; from there %3, and %4.")
        .arg(m_chain->prevalenceText, stepText(tr("a positive first result"), m_chain->first),
             stepText(tr("a positive second result"), m_chain->secondPositive),
             stepText(tr("a negative second result"), m_chain->secondNegative));
}

void ChainedNomogram::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!m_chain)
        return;
    const Layout at = layout(area);
    const FaganScale &scale = at.scale;
    const QString titles[] = {tr("Pre-test, %"), tr("First test's ratio"), tr("After the first, %"),
                              tr("Second test's ratio"), tr("After the second, %")};
    const NomogramScales scales(
        painter, area, scale, colors,
        {{at.x[0], titles[0]}, {at.x[1], titles[1]}, {at.x[2], titles[2]}, {at.x[3], titles[3]}, {at.x[4], titles[4]}},
        0.19);
    scales.probability(at.x[0], false, 1, titles[0]);
    scales.ratio(at.x[1], true, titles[1]);
    scales.probability(at.x[2], true, -1, titles[2]);
    scales.ratio(at.x[3], false, titles[3]);
    scales.probability(at.x[4], false, -1, titles[4]);

    // Each step as a line from one probability through its ratio to the next.
    struct Line {
        const Step &step;
        QPointF from;
        double toX;
        bool downwards; // the scale it ends on grows downwards
        QColor color;
        Qt::PenStyle style;
        QString name;
    };
    const Chain &c = *m_chain;
    const QPointF start(at.x[0], scale.preTestY(c.prevalence));
    const QPointF middle(at.x[2], scale.postTestY(c.first.after.value_or(0.5)));
    const bool firstDrawn = c.first.drawn(c.prevalence);
    const Line lines[] = {
        {c.first, start, at.x[2], false, chart::kHighlight, Qt::SolidLine, tr("Positive first result")},
        {c.secondPositive, middle, at.x[4], true, chart::kDisorder, Qt::SolidLine, tr("Then positive")},
        {c.secondNegative, middle, at.x[4], true, chart::kNoDisorder, Qt::DashLine, tr("Then negative")},
    };
    const qreal top = scale.preTestY(fagan::kLowest);
    const qreal bottom = scale.postTestY(fagan::kLowest);
    std::vector<chart::Label> ends;
    std::vector<QColor> endColors;
    QPainterPath drawn; // the lines, which labels keep clear of
    for (const Line &line : lines) {
        const bool second = &line.step != &c.first;
        const double before = second ? c.first.after.value_or(-1) : c.prevalence;
        if (!line.step.drawn(before) || (second && !firstDrawn))
            continue;
        const QPointF to(line.toX,
                         line.downwards ? scale.preTestY(*line.step.after) : scale.postTestY(*line.step.after));
        painter.save();
        painter.setClipRect(QRectF(line.from.x(), top, to.x() - line.from.x(), bottom - top), Qt::IntersectClip);
        painter.setPen(chart::Pen(line.color, 2, line.style));
        painter.drawLine(line.from, to);
        painter.restore();
        drawn.moveTo(line.from);
        drawn.lineTo(to);
        if (second) {
            ends.push_back({to.y(), FigureText::percentage(*line.step.after), 16});
            endColors.push_back(chart::Readable(line.color, colors));
        }
    }
    // The pre-test probability and the one between the tests, as points with their values.
    painter.setPen(chart::Pen(colors.text));
    painter.setBrush(colors.text);
    painter.setFont(chart::Font(11, true));
    const QPainterPath lineStrokes = QPainterPathStroker(chart::Pen(colors.text, 4)).createStroke(drawn);
    if (OnProbabilityScale(c.prevalence)) {
        painter.drawEllipse(start, 3.5, 3.5);
        // Left of the scale where it fits, else above the point, on a veil
        // of the background over the scale's ticks.
        const qreal width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(c.prevalenceText) + 2;
        const qreal room = at.x[0] - area.left() - 6;
        const QRectF box = width <= room ? QRectF(at.x[0] - 6 - width, start.y() - 8, width, 16)
                                         : QRectF(area.left(), start.y() - 20, width, 16);
        painter.fillRect(box, colors.veil);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, c.prevalenceText);
    }
    if (firstDrawn) {
        painter.drawEllipse(middle, 3.5, 3.5);
        painter.setPen(chart::Readable(chart::kHighlight, colors));
        // Below or above the point, on the right where the scale has no
        // ticks, else on the left: where no line runs through it.
        const QString value = FigureText::percentage(*c.first.after);
        const qreal width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(value) + 2;
        const QRectF places[] = {{middle.x() + 6, middle.y() + 2, width, 16},
                                 {middle.x() + 6, middle.y() - 18, width, 16},
                                 {middle.x() - 6 - width, middle.y() + 2, width, 16},
                                 {middle.x() - 6 - width, middle.y() - 18, width, 16}};
        const QRectF *clear = std::find_if(std::begin(places), std::end(places),
                                           [&](const QRectF &place) { return !lineStrokes.intersects(place); });
        const QRectF box = clear != std::end(places) ? *clear : places[0];
        painter.fillRect(box, colors.veil);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, value);
    }
    const std::vector<qreal> tops = chart::SpreadApart(ends, top - 8, bottom + 8);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        painter.setPen(endColors[i]);
        painter.drawText(QRectF(at.x[4] + 4, tops[i], area.right() - at.x[4] - 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         ends[i].text);
    }

    // The legend, one line per step.
    qreal y = area.bottom() - 54;
    for (const Line &line : lines) {
        const QString text =
            line.step.ratio && line.step.after
                //: %1 is "Then positive" and the like, %2 a likelihood ratio, %3 a percentage.
                ? tr("%1: likelihood ratio %2, giving %3")
                      .arg(line.name, FigureText::ratio(*line.step.ratio), FigureText::percentage(*line.step.after))
                : tr("%1: not defined").arg(line.name);
        chart::DrawLegendLine(painter, QRectF(area.left(), y, area.width() - 8, 16),
                              chart::Pen(line.color, 2, line.style), colors.text, text);
        y += 17;
    }
}
