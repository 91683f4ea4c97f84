#include "measures.h"

#include "figures.h"
#include "number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calc {

namespace {

constexpr Row kRows[] = {
    Row::Prevalence,
    Row::Sensitivity,
    Row::Specificity,
    Row::FalsePositiveRate,
    Row::PositivePredictiveValue,
    Row::NegativePredictiveValue,
    Row::PositiveLikelihoodRatio,
    Row::NegativeLikelihoodRatio,
    Row::Accuracy,
};

std::vector<Measure> EmptyTable()
{
    std::vector<Measure> table;
    for (const Row row : kRows) {
        Measure &measure = table.emplace_back();
        measure.row = row;
    }
    return table;
}

Measure &At(std::vector<Measure> &table, Row row) { return table[static_cast<std::size_t>(row)]; }

// part / (part + rest) for part, rest >= 0 with a positive sum. A sum that
// overflows is halved first, as Calculate does: exactly, so the quotient stays.
double Share(double part, double rest)
{
    if (std::isinf(part + rest)) {
        part /= 2;
        rest /= 2;
    }
    return part / (part + rest);
}

// The share of a + b in a + b + c + d. The cells are quartered when their
// total overflows, so that neither sum can.
double TableShare(double a, double b, double c, double d)
{
    const double scale = std::isinf(a + b + c + d) ? 0.25 : 1;
    return Share(a * scale + b * scale, c * scale + d * scale);
}

// (a / (a + b)) / (c / (c + d)) for positive a and c, as one quotient of
// products, so that whole counts give the exact ratio (a tie stays a tie);
// as a quotient of shares where the products leave a double.
double RatioOfShares(double a, double b, double c, double d)
{
    const double numerator = a * (c + d);
    const double denominator = (a + b) * c;
    if (std::isfinite(numerator) && std::isfinite(denominator) && numerator > 0 && denominator > 0)
        return numerator / denominator;
    return Share(a, b) / Share(c, d);
}

// ln(a + b) for a, b >= 0 with a positive sum, never overflowing.
double LogSum(double a, double b)
{
    const double high = std::max(a, b);
    return std::log(high) + std::log1p(std::min(a, b) / high);
}

// Rounding can leave a bound a last bit past the value it surrounds.
Interval Around(double value, double low, double high) { return {std::min(low, value), std::max(high, value)}; }

void SetProportion(Measure &row, double p, double n)
{
    const Interval interval = WilsonInterval(p, n);
    row.value = 100 * p;
    row.interval = Interval{100 * interval.low, 100 * interval.high};
}

void SetRatio(Measure &row, double value)
{
    if (std::isfinite(value))
        row.value = value;
    else
        row.why = Undefined::TooLarge;
}

// A ratio from counts, computed directly, with its log-method interval when
// that fits in a double.
void SetLogRatio(Measure &row, double value, const LogRatio &ratio)
{
    SetRatio(row, value);
    if (row.value)
        row.interval = LogInterval(*row.value, ratio);
}

double Expit(double logit) { return 1 / (1 + std::exp(-logit)); }

// A population split by disorder, then by test, from three fractions; in
// whole people down the tree when whole.
Frequencies Split(double population, double prevalence, double sensitivity, double falsePositiveRate, bool whole)
{
    const auto people = [whole](double count) { return whole ? std::round(count) : count; };
    Frequencies f;
    f.population = population;
    f.withDisorder = people(population * prevalence);
    f.truePositive = people(f.withDisorder * sensitivity);
    f.falseNegative = f.withDisorder - f.truePositive;
    f.withoutDisorder = population - f.withDisorder;
    f.falsePositive = people(f.withoutDisorder * falsePositiveRate);
    f.trueNegative = f.withoutDisorder - f.falsePositive;
    f.testPositive = f.truePositive + f.falsePositive;
    f.whole = whole;
    return f;
}

// The natural frequencies of a test, by the population rule.
Frequencies NaturalFrequencies(double prevalence, double sensitivity, double falsePositiveRate, double ppv)
{
    return ByPopulationRule(
        ppv,
        [&](double population, bool whole) {
            return Split(population, prevalence, sensitivity, falsePositiveRate, whole);
        },
        [](const Frequencies &f) { return std::pair(f.truePositive, f.testPositive); });
}

bool IsWhole(double count) { return std::floor(count) == count; }

void FromCounts(Measures &m, double ppv)
{
    const Entries &e = m.entries;
    const double n = e.tp + e.fp + e.fn + e.tn; // infinite when it overflows: the intervals close on the value
    m.prevalence = TableShare(e.tp, e.fn, e.fp, e.tn);
    m.sensitivity = Share(e.tp, e.fn);
    m.specificity = Share(e.tn, e.fp);
    const double falsePositiveRate = Share(e.fp, e.tn);

    std::vector<Measure> &rows = m.table;
    SetProportion(At(rows, Row::Prevalence), m.prevalence, n);
    SetProportion(At(rows, Row::Sensitivity), m.sensitivity, e.tp + e.fn);
    SetProportion(At(rows, Row::Specificity), m.specificity, e.tn + e.fp);
    SetProportion(At(rows, Row::FalsePositiveRate), falsePositiveRate, e.fp + e.tn);
    SetProportion(At(rows, Row::PositivePredictiveValue), ppv, e.tp + e.fp);
    SetProportion(At(rows, Row::NegativePredictiveValue), Share(e.tn, e.fn), e.tn + e.fn);
    const LogRatios ratios = LikelihoodRatios(Method::Counts, e);
    SetLogRatio(At(rows, Row::PositiveLikelihoodRatio), RatioOfShares(e.tp, e.fn, e.fp, e.tn), ratios.positive);
    SetLogRatio(At(rows, Row::NegativeLikelihoodRatio), RatioOfShares(e.fn, e.tp, e.tn, e.fp), ratios.negative);
    SetProportion(At(rows, Row::Accuracy), TableShare(e.tp, e.tn, e.fp, e.fn), n);

    if (std::isfinite(n)) {
        m.frequencies = {.population = n,
                         .withDisorder = e.tp + e.fn,
                         .truePositive = e.tp,
                         .falseNegative = e.fn,
                         .withoutDisorder = e.fp + e.tn,
                         .falsePositive = e.fp,
                         .trueNegative = e.tn,
                         .testPositive = e.tp + e.fp,
                         .ppv = ppv,
                         .whole = IsWhole(e.tp) && IsWhole(e.fp) && IsWhole(e.fn) && IsWhole(e.tn)};
    } else {
        // More people than a double can count: the same tree over a population that can be.
        m.frequencies = NaturalFrequencies(m.prevalence, m.sensitivity, falsePositiveRate, ppv);
    }
}

// Percentages have no sample, hence no intervals, and no accuracy row.
void FromPercentages(Measures &m, double ppv)
{
    const Entries &e = m.entries;
    m.prevalence = e.pre / 100;
    m.sensitivity = e.dt / 100;
    m.specificity = (100 - e.t) / 100;

    std::vector<Measure> &rows = m.table;
    rows.pop_back();
    At(rows, Row::Prevalence).value = e.pre;
    At(rows, Row::Sensitivity).value = e.dt;
    At(rows, Row::Specificity).value = 100 - e.t;
    At(rows, Row::FalsePositiveRate).value = e.t;
    At(rows, Row::PositivePredictiveValue).value = 100 * ppv;
    // Negatives of the population Calculate's percentage method uses.
    const double withDisorder = e.pre / 100 * kPopulation;
    const double trueNegative = (kPopulation - withDisorder) * (100 - e.t);
    const double falseNegative = withDisorder * (100 - e.dt);
    Measure &npv = At(rows, Row::NegativePredictiveValue);
    if (trueNegative + falseNegative > 0)
        npv.value = 100 * Share(trueNegative, falseNegative);
    else
        npv.why = Undefined::NobodyTestsNegative;
    SetRatio(At(rows, Row::PositiveLikelihoodRatio), e.dt / e.t); // t > 0
    if (e.t == 100)
        At(rows, Row::NegativeLikelihoodRatio).why = Undefined::NoTrueNegatives;
    else
        SetRatio(At(rows, Row::NegativeLikelihoodRatio), (100 - e.dt) / (100 - e.t));

    m.frequencies = NaturalFrequencies(m.prevalence, m.sensitivity, e.t / 100, ppv);
}

// 1 / fraction (at least 10) to two significant figures; 0 beyond 10^9.
double OneIn(double fraction)
{
    const double n = 1 / fraction;
    if (n > 1e9)
        return 0;
    const double unit = std::pow(10.0, std::floor(std::log10(n)) - 1);
    return std::round(n / unit) * unit;
}

PlainFraction OneInKind(PlainFraction::Kind kind, double fraction)
{
    const double n = OneIn(fraction);
    return {.kind = kind, .n = n > 0 ? n : 1e9, .fewer = !(n > 0)};
}

} // namespace

// With counts, ln LR+ = ln(tp / n1) - ln(fp / n0) with the variance
// 1/tp - 1/n1 + 1/fp - 1/n0, written as (fn / n1) / tp + (tn / n0) / fp so that
// no two infinities are subtracted; LR- likewise with fn and tn. The same
// figures give the logit intervals of the predictive values.
LogRatios LikelihoodRatios(Method method, const Entries &e)
{
    if (method == Method::Percentages)
        return {{.log = std::log(e.dt) - std::log(e.t), .variance = 0},
                {.log = std::log(100 - e.dt) - std::log(100 - e.t), .variance = 0}};
    const double logWith = LogSum(e.tp, e.fn);
    const double logWithout = LogSum(e.fp, e.tn);
    return {{.log = std::log(e.tp) - logWith - std::log(e.fp) + logWithout,
             .variance = Share(e.fn, e.tp) / e.tp + Share(e.tn, e.fp) / e.fp},
            {.log = std::log(e.fn) - logWith - std::log(e.tn) + logWithout,
             .variance = Share(e.tp, e.fn) / e.fn + Share(e.fp, e.tn) / e.tn}};
}

// Written with the weights n / (n + z²) and z² / (n + z²) so that no n
// overflows it.
Interval WilsonInterval(double p, double n)
{
    const double sample = 1 / (1 + kZ95 * kZ95 / n);
    const double prior = 1 / (1 + n / (kZ95 * kZ95));
    const double centre = sample * p + prior / 2;
    const double half = std::sqrt(prior * sample * p * (1 - p) + prior * prior / 4);
    return Around(p, std::max(centre - half, 0.0), std::min(centre + half, 1.0));
}

std::optional<Interval> LogInterval(double value, const LogRatio &ratio)
{
    const double margin = kZ95 * std::sqrt(ratio.variance);
    const double low = std::exp(ratio.log - margin);
    const double high = std::exp(ratio.log + margin);
    if (!std::isfinite(high))
        return std::nullopt;
    return Around(value, low, high);
}

void SetFromLogit(double logit, std::optional<double> variance, std::optional<double> &value,
                  std::optional<Interval> &interval)
{
    if (std::isnan(logit))
        return;
    value = Expit(logit);
    if (variance) {
        const double margin = kZ95 * std::sqrt(*variance);
        interval = Around(*value, Expit(logit - margin), Expit(logit + margin));
    }
}

bool Measure::isRatio() const { return row == Row::PositiveLikelihoodRatio || row == Row::NegativeLikelihoodRatio; }

std::string Measure::figure(double number) const { return isRatio() ? RatioFigure(number) : PercentFigure(number); }

const Measure *Measures::find(Row row) const
{
    const auto found =
        std::find_if(table.begin(), table.end(), [row](const Measure &measure) { return measure.row == row; });
    return found == table.end() ? nullptr : &*found;
}

std::optional<Measures> ComputeMeasures(const EntryTexts &texts)
{
    const Choice choice = Choose(texts);
    if (!choice.method)
        return std::nullopt;
    Measures m;
    m.method = *choice.method;
    m.entries = choice.entries;
    m.table = EmptyTable();
    const double ppv = PositivePredictiveValue(m.method, m.entries);
    if (m.method == Method::Counts)
        FromCounts(m, ppv);
    else
        FromPercentages(m, ppv);
    return m;
}

std::optional<double> WidenedVariance(bool sample, double testVariance, double prevalenceVariance)
{
    if (!sample && !(prevalenceVariance > 0))
        return std::nullopt;
    return testVariance + prevalenceVariance;
}

PredictiveValues PredictiveValuesAt(const Measures &measures, double prevalence)
{
    return PredictiveValuesWidened(measures, prevalence, 0);
}

// logit PPV = ln prior odds + ln LR+, logit NPV = -(ln prior odds + ln LR-);
// with counts each has the variance of its likelihood ratio, and an estimated
// prevalence adds the variance of its logit, the two samples being independent.
PredictiveValues PredictiveValuesWidened(const Measures &measures, double prevalence, double prevalenceVariance)
{
    if (!(prevalence > 0 && prevalence < 1))
        return {};
    const LogRatios ratios = LikelihoodRatios(measures.method, measures.entries);
    const double logPriorOdds = std::log(prevalence) - std::log1p(-prevalence);
    const bool sample = measures.method == Method::Counts;
    PredictiveValues values;
    SetFromLogit(logPriorOdds + ratios.positive.log,
                 WidenedVariance(sample, ratios.positive.variance, prevalenceVariance), values.ppv, values.ppvInterval);
    SetFromLogit(-(logPriorOdds + ratios.negative.log),
                 WidenedVariance(sample, ratios.negative.variance, prevalenceVariance), values.npv, values.npvInterval);
    return values;
}

PlainFraction Plain(double fraction)
{
    using Kind = PlainFraction::Kind;
    if (!(fraction > 0))
        return {.kind = Kind::None};
    if (fraction >= 1)
        return {.kind = Kind::All};
    if (fraction <= 0.1)
        return OneInKind(Kind::OneIn, fraction);
    if (fraction >= 0.9)
        return OneInKind(Kind::AllButOneIn, 1 - fraction);
    // The nearest k in m with m up to 10, the smaller m on a tie.
    int k = 1;
    int m = 2;
    for (int denominator = 2; denominator <= 10; ++denominator) {
        const int numerator = static_cast<int>(std::lround(fraction * denominator));
        if (numerator > 0 && numerator < denominator &&
            std::abs(fraction - double(numerator) / denominator) < std::abs(fraction - double(k) / m)) {
            k = numerator;
            m = denominator;
        }
    }
    return {.kind = Kind::KInM, .k = k, .m = m};
}

std::string TypedPrevalence(double prevalence)
{
    const double percent = 100 * prevalence;
    return Format(percent, percent < 1 ? "###.##" : kPercentMask);
}

} // namespace calc
