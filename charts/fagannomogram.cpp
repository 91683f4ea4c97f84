/*
 * Draws Fagan's nomogram and puts the same findings into words. The setters store the measures and
 * the pre-test probability and announce the change; positive() and negative() work out their
 * results afresh when description() or paintChart() asks, so picture and text agree. FaganScale
 * turns probabilities and ratios into heights, and NomogramScales draws the axes at those heights.
 * The ratio itself is not plotted: a line joins its two outer points and crosses the middle axis
 * at the right ratio because the axes are equally spaced and share one unit.
 */
#include "fagannomogram.h"

#include "figuretext.h"
#include "logscale.h"
#include "number.h"
#include "wording.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using fagan::kLowest;
using fagan::kPreTestHighest;
using fagan::kRatioHighest;
using fagan::kRatioLowest;

namespace {

// log1p keeps ln(1 - p) accurate for a small p. The value is 0 at 0.5, about -6.907 at 0.001, and
// infinite at 0 and 1, so callers must keep p strictly between those.
double Logit(double p) { return std::log(p) - std::log1p(-p); }

QString RatioLabel(double ratio) { return FigureText::localized(calc::Format(ratio, "####.###")); }

QString ProbabilityLabel(double percent) { return FigureText::localized(calc::Format(percent, "##.#")); }

} // namespace

// The distance from top to bottom covers the logits from -6.907 to 6.907. With a top of 30 and a
// bottom of 256, the middle is 143 and the unit 226 / 13.81, about 16.36.
FaganScale::FaganScale(double top, double bottom)
    : m_middle((top + bottom) / 2), m_unit((bottom - top) / (2 * -Logit(kLowest)))
{}

// Heights grow downwards in Qt, so a plus sign puts small probabilities at the top.
double FaganScale::preTestY(double probability) const { return m_middle + m_unit * Logit(probability); }

// Half the unit, because this axis stands midway between the others and must show the mean of
// their heights. With middle 143 and unit 16.36, a pre-test probability of 0.5 and a ratio of 9
// give 0.9: the outer heights are 143 and 107, and this returns 125.
double FaganScale::ratioY(double ratio) const { return m_middle - m_unit * std::log(ratio) / 2; }

double FaganScale::postTestY(double probability) const { return m_middle - m_unit * Logit(probability); }

double FaganScale::downwardRatioY(double ratio) const { return m_middle + m_unit * std::log(ratio) / 2; }

// Keeps references to the painter, scale and colours, so these must outlive the object. The font
// starts at 11 pixels, the largest size allowed, and is replaced once the titles have been
// measured.
NomogramScales::NomogramScales(QPainter &painter, const QRectF &area, const FaganScale &scale,
                               const chart::Colors &colors, const std::vector<Title> &titles, qreal titleShare,
                               int titleLines)
    : m_painter(painter), m_area(area), m_scale(scale), m_colors(colors), m_titleWidth(area.width() * titleShare),
      m_titleLines(titleLines), m_titleFont(chart::Font(11, true))
{
    // titleBox() relies on the area, title width and line count, which the initialisers have
    // already set.
    std::vector<std::pair<QRectF, QString>> boxes;
    boxes.reserve(titles.size());
    for (const Title &title : titles)
        boxes.emplace_back(titleBox(title.x), title.text);
    m_titleFont = chart::FittingFont(painter, boxes, m_titleFont, titleLines);
}

// Centred over the scale, and made narrower where it would reach past the
// picture's edge: its neighbours take the rest of the width.
QRectF NomogramScales::titleBox(qreal x) const
{
    // One line makes the box 18 high, ending 22 below the area's top and so clear of a scale that
    // starts at 30. A box cut at the edge is no longer centred on x.
    return QRectF(x - m_titleWidth / 2, m_area.top() + 4, m_titleWidth, 4 + 14 * m_titleLines).intersected(m_area);
}

void NomogramScales::probability(qreal x, bool upwards, int side, const QString &title) const
{
    // The two functions mirror each other about the middle, so choosing one turns the whole axis
    // over, ticks included.
    const auto y = [this, upwards](double p) { return upwards ? m_scale.postTestY(p) : m_scale.preTestY(p); };
    line(x, y(upwards ? kPreTestHighest : kLowest), y(upwards ? kLowest : kPreTestHighest), title);
    // Ticks are counted in percent, while the scale takes fractions.
    for (const double percent : ProbabilityTicks(kLowest * 100, kPreTestHighest * 100))
        tick(x, y(percent / 100), side, ProbabilityLabel(percent));
}

void NomogramScales::ratio(qreal x, bool upwards, const QString &title) const
{
    const auto y = [this, upwards](double r) { return upwards ? m_scale.ratioY(r) : m_scale.downwardRatioY(r); };
    // The ratio of 1000 is at the top of an upward axis and at the bottom of a downward one; min
    // and max put the upper end first in both cases.
    line(x, std::min(y(kRatioHighest), y(kRatioLowest)), std::max(y(kRatioHighest), y(kRatioLowest)), title);
    for (const double ratio : LogTicks(kRatioLowest, kRatioHighest, {1}))
        tick(x, y(ratio), 1, RatioLabel(ratio));
    // The empty label makes tick() draw a bare stroke, which keeps the figures from crowding.
    for (const double ratio : LogTicks(kRatioLowest, kRatioHighest, {2, 5}))
        tick(x, y(ratio), 1, QString());
}

void NomogramScales::line(qreal x, qreal top, qreal bottom, const QString &title) const
{
    m_painter.setPen(chart::Pen(m_colors.text, 1.5));
    m_painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    // A single line can still be shrunk and elided if the common font is too wide for it. Longer
    // titles wrap and sit at the bottom of their box, next to the scale.
    if (m_titleLines == 1) {
        chart::DrawFittedText(m_painter, titleBox(x), title, m_titleFont);
    } else {
        m_painter.setFont(m_titleFont);
        m_painter.drawText(titleBox(x), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, title);
    }
}

// A tick at height y with its label on one side (-1 left, +1 right).
void NomogramScales::tick(qreal x, qreal y, int side, const QString &label) const
{
    m_painter.setPen(chart::Pen(m_colors.text));
    m_painter.drawLine(QPointF(x, y), QPointF(x + side * 4, y));
    if (label.isEmpty())
        return;
    m_painter.setFont(chart::Font(10));
    // Both boxes leave 6 between axis and text; the left one runs from x - 50 to x - 6. Their
    // height of 14 centres the label on the tick.
    const QRectF box = side > 0 ? QRectF(x + 6, y - 7, 44, 14) : QRectF(x - 50, y - 7, 44, 14);
    m_painter.drawText(box, label, QTextOption(Qt::AlignVCenter | (side > 0 ? Qt::AlignLeft : Qt::AlignRight)));
}

FaganLayout FaganNomogram::layout(const QRectF &area)
{
    // The axes must stay equally far apart, here 0.3 of the width, or the lines would cross the
    // middle one at a wrong ratio. In a width of 420 they stand at 84, 210 and 336. The margins
    // leave room for the titles above and the two legend lines below.
    return {area.left() + 0.2 * area.width(), area.left() + 0.5 * area.width(), area.left() + 0.8 * area.width(),
            FaganScale(area.top() + 30, area.bottom() - 44)};
}

FaganNomogram::FaganNomogram(QWidget *parent) : Chart(tr("Fagan nomogram"), parent) {}

void FaganNomogram::setMeasures(const calc::Measures &measures)
{
    // Stored first, because setPrevalence() announces the change and a listener may then read the
    // description. A prevalence chosen by the user has to be set after this call, which overwrites
    // it.
    m_measures = measures;
    setPrevalence(measures.prevalence);
}

void FaganNomogram::setPrevalence(double fraction, const QString &percentText)
{
    // The fraction goes into the calculations; the text is for display.
    m_prevalence = fraction;
    m_prevalenceText =
        FigureText::withPercentSign(percentText.isEmpty() ? FigureText::fraction(fraction) : percentText);
    changed();
}

// The pre-test probability lies on its scale, from 0.1 % to 99.9 %.
bool FaganNomogram::preTestOnScale() const { return m_prevalence >= kLowest && m_prevalence <= 1 - kLowest; }

// A line is drawn only where it crosses all three scales: from the pre-test
// probability through a ratio between 0.001 and 1000.
FaganNomogram::Result FaganNomogram::result(calc::Row ratioRow, const std::optional<double> &postTest) const
{
    // Callers must have checked that there are measures. The result holds a pointer to the
    // measure, so use it at once rather than keep it across setMeasures().
    Result line{m_measures->find(ratioRow), std::nullopt, false};
    if (!line.ratio || !line.ratio->value)
        return line;
    // Set even when no line can be drawn, so that the legend and the description can still give
    // the figure.
    line.postTest = postTest;
    const double ratio = *line.ratio->value;
    // Logit() is infinite at 0 and 1, hence the strict bounds. A post-test probability beyond the
    // ends of the scale still counts as drawn; paintChart() cuts its line off.
    line.drawn = postTest && *postTest > 0 && *postTest < 1 && preTestOnScale() && ratio >= kRatioLowest &&
                 ratio <= kRatioHighest;
    return line;
}

FaganNomogram::Result FaganNomogram::positive() const
{
    // Uses the current pre-test probability, which may differ from the measures' own prevalence.
    return result(calc::Row::PositiveLikelihoodRatio, calc::PredictiveValuesAt(*m_measures, m_prevalence).ppv);
}

// After a negative result, the probability of the disorder is 1 - NPV.
FaganNomogram::Result FaganNomogram::negative() const
{
    const std::optional<double> npv = calc::PredictiveValuesAt(*m_measures, m_prevalence).npv;
    return result(calc::Row::NegativeLikelihoodRatio, npv ? std::optional(1 - *npv) : std::nullopt);
}

// "a positive result, likelihood ratio 16.7, gives 4.78 %"
QString FaganNomogram::resultText(const QString &name, const Result &result)
{
    // Covers a missing row as well as a row without a value; the second alone has a reason to
    // quote. That reason loses its full stop, since it goes in brackets within a sentence.
    if (!result.ratio || !result.ratio->value) {
        const QString why = result.ratio ? Wording::whyUndefined(result.ratio->why) : QString();
        //: %1 is "a positive result" or "a negative result".
        const QString text = tr("for %1 the likelihood ratio is not defined, so no line is drawn").arg(name);
        //: %1 says that no line is drawn, %2 why.
        return why.isEmpty() ? text : tr("%1 (%2)").arg(text, why.chopped(why.endsWith(u'.') ? 1 : 0));
    }
    const QString ratio = FigureText::value(*result.ratio);
    if (!result.postTest)
        return tr("for %1 (likelihood ratio %2) there is no post-test probability").arg(name, ratio);
    //: %1 is "a positive result", %2 a likelihood ratio, %3 a percentage.
    QString text = tr("%1, likelihood ratio %2, gives %3").arg(name, ratio, FigureText::percentage(*result.postTest));
    if (!result.drawn)
        text += tr(", off the scales, so no line is drawn");
    return text;
}

QString FaganNomogram::description() const
{
    // Must come before positive() and negative(), which read the measures unchecked.
    if (!m_measures)
        return tr("Fagan nomogram: nothing to show until there is a result.");
    //: %1 is a percentage; %2 and %3 say what a positive and a negative result give.
    return tr("Fagan nomogram: from a pre-test probability of %1, %2; %3.")
        .arg(m_prevalenceText, resultText(tr("a positive result"), positive()),
             resultText(tr("a negative result"), negative()));
}

void FaganNomogram::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!m_measures)
        return;
    const FaganLayout at = layout(area);
    // A reference into the layout, which therefore has to stay alive as long as the scales object
    // below.
    const FaganScale &scale = at.scale;

    // The three scales, their ticks and titles.
    const QString titles[] = {tr("Pre-test, %"), tr("Likelihood ratio"), tr("Post-test, %")};
    const NomogramScales scales(painter, area, scale, colors,
                                {{at.preTestX, titles[0]}, {at.ratioX, titles[1]}, {at.postTestX, titles[2]}});
    // The labels face inwards, which leaves the outer sides free for the pre-test figure and the
    // post-test figures.
    scales.probability(at.preTestX, false, 1, titles[0]);
    scales.ratio(at.ratioX, true, titles[1]);
    scales.probability(at.postTestX, true, -1, titles[2]);

    // The pre-test probability, and a line for each result from it to its post-test probability.
    const qreal top = scale.preTestY(kLowest);
    const qreal bottom = scale.postTestY(kLowest);
    const auto clampY = [&](qreal y) { return std::clamp(y, top, bottom); };
    const QFont valueFont = chart::Font(11, true);
    painter.setFont(valueFont);
    // The dot and its figure appear even if neither result has a line.
    if (preTestOnScale()) {
        const QPointF pre(at.preTestX, scale.preTestY(m_prevalence));
        painter.setPen(chart::Pen(colors.text));
        painter.setBrush(colors.text);
        painter.drawEllipse(pre, 3.5, 3.5);
        painter.drawText(QRectF(area.left() + 2, pre.y() - 8, at.preTestX - area.left() - 8, 16),
                         Qt::AlignRight | Qt::AlignVCenter, m_prevalenceText);
    }
    struct Line {
        Result result;
        QColor color;
        Qt::PenStyle style;
        QString name;
    };
    const Line lines[] = {{positive(), chart::kDisorder, Qt::SolidLine, tr("Positive result")},
                          {negative(), chart::kNoDisorder, Qt::DashLine, tr("Negative result")}};
    // Filled together, so that an index means the same line in both, even when a result is
    // skipped.
    std::vector<chart::Label> ends;
    std::vector<QColor> endColors;
    for (const Line &line : lines) {
        if (!line.result.drawn)
            continue;
        const QPointF from(at.preTestX, scale.preTestY(m_prevalence));
        const QPointF to(at.postTestX, scale.postTestY(*line.result.postTest));
        painter.save();
        // Cuts off a line that ends beyond the scale: 99 % with a ratio of 1000 gives about 99.999
        // %, some 75 above a top of 30. The figure's place is clamped to the top instead. The
        // restore lifts the clip, which would hide text right of the axis.
        painter.setClipRect(QRectF(at.preTestX, top, at.postTestX - at.preTestX, bottom - top), Qt::IntersectClip);
        painter.setPen(chart::Pen(line.color, 2, line.style));
        painter.drawLine(from, to);
        painter.restore();
        ends.push_back({clampY(to.y()), FigureText::percentage(*line.result.postTest), 16});
        endColors.push_back(chart::Readable(line.color, colors));
    }
    // The post-test probabilities right of their scale, apart when the lines end close together.
    const std::vector<qreal> tops = chart::SpreadApart(ends, top - 8, bottom + 8);
    // The limits passed to SpreadApart() reach 8 past the scale, half a label, so a figure at its
    // very end stays centred there. Heights 100 and 106 give tops 92 and 108.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        painter.setPen(endColors[i]);
        painter.drawText(QRectF(at.postTestX + 6, tops[i], area.right() - at.postTestX - 8, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, ends[i].text);
    }

    // The legend, one line per result.
    qreal y = area.bottom() - 36;
    // Results without a line are listed too. The rows start 36 and 19 above the bottom edge, and
    // the second ends 3 above it.
    for (const Line &line : lines) {
        const Result &result = line.result;
        QString text;
        if (!result.ratio || !result.ratio->value) {
            //: %1 is "Positive result" or "Negative result".
            text = tr("%1: likelihood ratio not defined").arg(line.name);
        } else if (result.postTest) {
            //: %1 is "Positive result", %2 a likelihood ratio, %3 a percentage.
            text = tr("%1: likelihood ratio %2, post-test %3")
                       .arg(line.name, FigureText::value(*result.ratio), FigureText::percentage(*result.postTest));
        } else {
            text = tr("%1: likelihood ratio %2").arg(line.name, FigureText::value(*result.ratio));
        }
        // Applies both to an undefined ratio and to values off the scales.
        if (!result.drawn)
            text += tr(", no line");
        chart::DrawLegendLine(painter, QRectF(area.left(), y, area.width() - 8, 16),
                              chart::Pen(line.color, 2, line.style), colors.text, text);
        y += 17;
    }
}
