/*
 * Turns a paired comparison of two tests into Figures, still as numbers and not as text.
 * ComparisonFiguresOf() hands each part of the comparison to Difference(), Relative() or Rule(),
 * and these build their Figures through Of(), directly or by way of Percent(). Fractions are
 * multiplied by 100 on the way; ratios, chi-squares and P values pass unchanged.
 */
#include "casecomparison.h"

#include "wording.h"

namespace {

Figure Of(Figure::Kind kind, const std::optional<double> &value, const std::optional<calc::Interval> &interval,
          const QString &why)
{
    // Keeps a Figure consistent: an interval stands only beside a value, and a reason only where
    // the value is missing. Callers can therefore pass both without checking.
    return {.kind = kind, .value = value, .interval = value ? interval : std::nullopt, .why = value ? QString() : why};
}

// A fraction in per cent.
Figure Percent(const std::optional<double> &fraction, const QString &why = {})
{
    return Of(Figure::Kind::Percent, fraction ? std::optional(100 * *fraction) : std::nullopt, {}, why);
}

DifferenceFigures Difference(const calc::PairedDifference &d)
{
    const QString why = ComparisonReport::whyNoTest(d.why);
    std::optional<calc::Interval> interval;
    // The limits need the same factor as the difference itself: -0.05 to 0.12 becomes -5 to 12
    // points.
    if (d.interval)
        interval = calc::Interval{100 * d.interval->low, 100 * d.interval->high};
    // The test figures start out empty with the reason there is no test, so the early return below
    // already hands back a complete answer.
    DifferenceFigures figures{.a = Percent(d.a),
                              .b = Percent(d.b),
                              .difference = Of(Figure::Kind::Points, 100 * d.difference, interval, {}),
                              .onlyA = d.onlyA,
                              .onlyB = d.onlyB,
                              .exactP = Of(Figure::Kind::PValue, {}, {}, why),
                              .chiSquare = Of(Figure::Kind::Chi, {}, {}, why),
                              .chiSquareP = Of(Figure::Kind::PValue, {}, {}, why),
                              .correctedChiSquare = Of(Figure::Kind::Chi, {}, {}, why),
                              .correctedP = Of(Figure::Kind::PValue, {}, {}, why)};
    if (!d.mcnemar)
        return figures;
    const calc::McNemar &m = *d.mcnemar;
    // Even when McNemar's test was made, its chi-square figures may lack a value; they carry this
    // reason of their own, not the one above.
    const QString chiWhy = ComparisonReport::whyNoTest(m.chiSquareWhy);
    figures.exactP = Of(Figure::Kind::PValue, m.exactP, {}, {});
    figures.chiSquare = Of(Figure::Kind::Chi, m.chiSquare, {}, chiWhy);
    figures.chiSquareP = Of(Figure::Kind::PValue, m.chiSquareP, {}, chiWhy);
    figures.correctedChiSquare = Of(Figure::Kind::Chi, m.correctedChiSquare, {}, chiWhy);
    figures.correctedP = Of(Figure::Kind::PValue, m.correctedP, {}, chiWhy);
    return figures;
}

RelativeFigures Relative(const calc::RelativeValue &r)
{
    const QString why = ComparisonReport::whyNoTest(r.why);
    // The score test has its own reason, apart from the one for the ratio and its P value.
    const QString scoreWhy = ComparisonReport::whyNoTest(r.score.why);
    return {.a = Percent(r.a, Wording::notDefined()),
            .b = Percent(r.b, Wording::notDefined()),
            .ratio = Of(Figure::Kind::Ratio2, r.ratio, r.interval, why),
            .p = Of(Figure::Kind::PValue, r.p, {}, why),
            .scoreChiSquare = Of(Figure::Kind::Chi, r.score.chiSquare, {}, scoreWhy),
            .scoreP = Of(Figure::Kind::PValue, r.score.p, {}, scoreWhy)};
}

CombinedRuleFigures Rule(const calc::RuleFigures &rule)
{
    // No reason is passed, so a missing share stays without words.
    return {.sensitivity = Percent(rule.sensitivity), .specificity = Percent(rule.specificity)};
}

} // namespace

ComparisonFigures ComparisonFiguresOf(const ComparisonReport &report)
{
    const calc::PairedComparison &c = report.comparison();
    return {.sensitivity = Difference(c.sensitivity),
            .specificity = Difference(c.specificity),
            .positivePredictiveValue = Relative(c.ppv),
            .negativePredictiveValue = Relative(c.npv),
            .bothPositive = Rule(c.bothPositive),
            .eitherPositive = Rule(c.eitherPositive)};
}
