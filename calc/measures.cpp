#include "measures.h"

#include "number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calc {

namespace {

constexpr double kZ = 1.959964; // two-sided 95 %
constexpr std::string_view kRatioMask = "###.##";
constexpr std::string_view kNotDefined = "not defined";
constexpr std::string_view kNobodyTestsNegative = "Nobody tests negative.";
constexpr std::string_view kNoTrueNegatives = "Nobody without the disorder tests negative: the specificity is 0 %.";
constexpr std::string_view kTooLarge = "Too large to write as a number.";

constexpr std::string_view kCountsMethods =
    "Methods: 95 % confidence intervals by the Wilson score method for the proportions (Newcombe, Statistics in "
    "Medicine 1998;17:857-872), by the log method for the likelihood ratios (Simel, Samsa & Matchar, Journal of "
    "Clinical Epidemiology 1991;44:763-770), and by the standard logit method for the predictive values at another "
    "prevalence, which takes that prevalence as known (Mercaldo, Lau & Zhou, Statistics in Medicine "
    "2007;26:2170-2183). Values are percentages, except the likelihood ratios.\n";
constexpr std::string_view kPercentagesMethods =
    "Methods: Bayes' theorem over a notional population of 10,000 people. Percentages come without a sample size, "
    "so there are no confidence intervals. Values are percentages, except the likelihood ratios.\n";

// The rows of the table, in order; Accuracy last, since percentages have none.
namespace row {
enum Index : std::size_t {
    Prevalence,
    Sensitivity,
    Specificity,
    FalsePositiveRate,
    Ppv,
    Npv,
    PositiveLr,
    NegativeLr,
    Accuracy
};
} // namespace row

struct RowText {
    std::string_view name, definition;
    bool isRatio;
};

constexpr RowText kRows[] = {
    {"Prevalence", "The share of people who have the disorder.", false},
    {"Sensitivity", "The share of people with the disorder who test positive.", false},
    {"Specificity", "The share of people without the disorder who test negative.", false},
    {"False-positive rate", "The share of people without the disorder who test positive.", false},
    {"Positive predictive value", "The share of people who test positive who have the disorder.", false},
    {"Negative predictive value", "The share of people who test negative who do not have the disorder.", false},
    {"Positive likelihood ratio",
     "How many times more often people with the disorder test positive than people without it.", true},
    {"Negative likelihood ratio",
     "How many times more often people with the disorder test negative than people without it.", true},
    {"Accuracy", "The share of people whose test result is right.", false},
};

std::vector<Measure> EmptyTable()
{
    std::vector<Measure> table;
    for (const RowText &text : kRows) {
        Measure &row = table.emplace_back();
        row.name = text.name;
        row.definition = text.definition;
        row.isRatio = text.isRatio;
    }
    return table;
}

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

// ln(a + b) for a, b >= 0 with a positive sum, never overflowing.
double LogSum(double a, double b)
{
    const double high = std::max(a, b);
    return std::log(high) + std::log1p(std::min(a, b) / high);
}

// Rounding can leave a bound a last bit past the value it surrounds.
Interval Around(double value, double low, double high) { return {std::min(low, value), std::max(high, value)}; }

// The Wilson score interval of a proportion p of a sample of n, written with
// the weights n / (n + z²) and z² / (n + z²) so that no n overflows it, not
// even an infinite one.
Interval Wilson(double p, double n)
{
    const double sample = 1 / (1 + kZ * kZ / n);
    const double prior = 1 / (1 + n / (kZ * kZ));
    const double centre = sample * p + prior / 2;
    const double half = std::sqrt(prior * sample * p * (1 - p) + prior * prior / 4);
    return Around(p, std::max(centre - half, 0.0), std::min(centre + half, 1.0));
}

void SetProportion(Measure &row, double p, double n)
{
    const Interval interval = Wilson(p, n);
    row.value = 100 * p;
    row.interval = Interval{100 * interval.low, 100 * interval.high};
}

void SetRatio(Measure &row, double value)
{
    if (std::isfinite(value))
        row.value = value;
    else
        row.whyUndefined = kTooLarge;
}

// ln of a likelihood ratio, and the variance of that estimate (zero without a
// sample). NaN when the ratio is 0 / 0.
struct LogRatio {
    double log = 0, variance = 0;
};

struct LogRatios {
    LogRatio positive, negative;
};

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

// exp of a ratio from counts with its log-method interval, when they fit in a double.
void SetLogRatio(Measure &row, const LogRatio &ratio)
{
    SetRatio(row, std::exp(ratio.log));
    const double margin = kZ * std::sqrt(ratio.variance);
    const double low = std::exp(ratio.log - margin);
    const double high = std::exp(ratio.log + margin);
    if (row.value && std::isfinite(high))
        row.interval = Around(*row.value, low, high);
}

double Expit(double logit) { return 1 / (1 + std::exp(-logit)); }

// A probability from its logit, with the 95 % interval of a sample's variance.
void SetFromLogit(double logit, std::optional<double> variance, std::optional<double> &value,
                  std::optional<Interval> &interval)
{
    if (std::isnan(logit))
        return;
    value = Expit(logit);
    if (variance) {
        const double margin = kZ * std::sqrt(*variance);
        interval = Around(*value, Expit(logit - margin), Expit(logit + margin));
    }
}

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

// Whole people in the smallest population from 1,000 to 10^9 that tells the
// same PPV as ppv to one decimal; when none does, the exact figures over
// Calculate's notional population.
Frequencies NaturalFrequencies(double prevalence, double sensitivity, double falsePositiveRate, double ppv)
{
    const std::string ppvText = Format(100 * ppv, kPercentMask);
    for (double population = 1e3; population <= 1e9; population *= 10) {
        Frequencies f = Split(population, prevalence, sensitivity, falsePositiveRate, true);
        if (f.testPositive > 0 && Format(100 * f.truePositive / f.testPositive, kPercentMask) == ppvText) {
            f.ppv = ppv;
            return f;
        }
    }
    Frequencies f = Split(kPopulation, prevalence, sensitivity, falsePositiveRate, false);
    f.ppv = ppv;
    return f;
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
    SetProportion(rows[row::Prevalence], m.prevalence, n);
    SetProportion(rows[row::Sensitivity], m.sensitivity, e.tp + e.fn);
    SetProportion(rows[row::Specificity], m.specificity, e.tn + e.fp);
    SetProportion(rows[row::FalsePositiveRate], falsePositiveRate, e.fp + e.tn);
    SetProportion(rows[row::Ppv], ppv, e.tp + e.fp);
    SetProportion(rows[row::Npv], Share(e.tn, e.fn), e.tn + e.fn);
    const LogRatios ratios = LikelihoodRatios(Method::Counts, e);
    SetLogRatio(rows[row::PositiveLr], ratios.positive);
    SetLogRatio(rows[row::NegativeLr], ratios.negative);
    SetProportion(rows[row::Accuracy], TableShare(e.tp, e.tn, e.fp, e.fn), n);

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
    rows[row::Prevalence].value = e.pre;
    rows[row::Sensitivity].value = e.dt;
    rows[row::Specificity].value = 100 - e.t;
    rows[row::FalsePositiveRate].value = e.t;
    rows[row::Ppv].value = 100 * ppv;
    // Negatives of the population Calculate's percentage method uses.
    const double withDisorder = e.pre / 100 * kPopulation;
    const double trueNegative = (kPopulation - withDisorder) * (100 - e.t);
    const double falseNegative = withDisorder * (100 - e.dt);
    if (trueNegative + falseNegative > 0)
        rows[row::Npv].value = 100 * Share(trueNegative, falseNegative);
    else
        rows[row::Npv].whyUndefined = kNobodyTestsNegative;
    SetRatio(rows[row::PositiveLr], e.dt / e.t); // t > 0
    if (e.t == 100)
        rows[row::NegativeLr].whyUndefined = kNoTrueNegatives;
    else
        SetRatio(rows[row::NegativeLr], (100 - e.dt) / (100 - e.t));

    m.frequencies = NaturalFrequencies(m.prevalence, m.sensitivity, e.t / 100, ppv);
}

// "1 tests" and "2 test": the singular when the count reads "1".
const char *Number(const std::string &count, const char *singular, const char *plural)
{
    return count == "1" ? singular : plural;
}

// 1 / fraction (at least 10) to two significant figures, with thousands
// separators; "" beyond 10^9.
std::string OneIn(double fraction)
{
    const double n = 1 / fraction;
    if (n > 1e9)
        return {};
    const double unit = std::pow(10.0, std::floor(std::log10(n)) - 1);
    return FormatCount(std::round(n / unit) * unit);
}

// fraction of the people who ... in words: "About 1 in 21", "About 2 in 3",
// "All but about 1 in 40", with a verb agreeing with the number in front;
// none when the fraction is 0.
std::string PlainWords(double fraction, const std::string &who, const std::string &singular, const std::string &plural,
                       const std::string &none)
{
    if (!(fraction > 0))
        return none;
    if (fraction >= 1)
        return "All the " + who + " " + plural + ".";
    if (fraction <= 0.1) {
        const std::string n = OneIn(fraction);
        return (n.empty() ? "Fewer than 1 in 1,000,000,000 " : "About 1 in " + n + " ") + who + " " + singular + ".";
    }
    if (fraction >= 0.9) {
        const std::string n = OneIn(1 - fraction);
        return (n.empty() ? "All but fewer than 1 in 1,000,000,000 " : "All but about 1 in " + n + " ") + who + " " +
               plural + ".";
    }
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
    return "About " + std::to_string(k) + " in " + std::to_string(m) + " " + who + " " + (k == 1 ? singular : plural) +
           ".";
}

} // namespace

std::string Measure::valueText() const
{
    return value ? Format(*value, isRatio ? kRatioMask : kPercentMask) : std::string(kNotDefined);
}

std::string Measure::intervalText() const
{
    if (!interval)
        return {};
    const std::string_view mask = isRatio ? kRatioMask : kPercentMask;
    return Format(interval->low, mask) + "\u2013" + Format(interval->high, mask);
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

std::string FormatCount(double count)
{
    const std::string digits = Format(count, kPercentMask);
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    const std::size_t end = std::min(digits.find('.'), digits.size());
    std::string text = digits.substr(0, first);
    for (std::size_t i = first; i < end; ++i) {
        if (i > first && (end - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text + digits.substr(end);
}

std::string FrequencySentence(const Frequencies &f)
{
    const std::string population = FormatCount(f.population);
    const std::string withDisorder = FormatCount(f.withDisorder);
    const std::string truePositive = FormatCount(f.truePositive);
    const std::string withoutDisorder = FormatCount(f.withoutDisorder);
    const std::string falsePositive = FormatCount(f.falsePositive);
    const std::string testPositive = FormatCount(f.testPositive);
    return "Of " + population + " " + Number(population, "person", "people") + ", " + withDisorder + " " +
           Number(withDisorder, "has", "have") + " the disorder, and " + truePositive + " of them " +
           Number(truePositive, "tests", "test") + " positive. Of the " + withoutDisorder + " " +
           Number(withoutDisorder, "person", "people") + " without the disorder, " + falsePositive + " also " +
           Number(falsePositive, "tests", "test") + " positive. So of the " + testPositive + " " +
           Number(testPositive, "person", "people") + " who " + Number(testPositive, "tests", "test") + " positive, " +
           truePositive + " " + Number(truePositive, "has", "have") +
           " the disorder: " + Format(100 * f.ppv, kPercentMask) + " %.";
}

// logit PPV = ln prior odds + ln LR+, logit NPV = -(ln prior odds + ln LR-);
// with counts each has the variance of its likelihood ratio.
PredictiveValues PredictiveValuesAt(const Measures &measures, double prevalence)
{
    if (!(prevalence > 0 && prevalence < 1))
        return {};
    const LogRatios ratios = LikelihoodRatios(measures.method, measures.entries);
    const double logPriorOdds = std::log(prevalence) - std::log1p(-prevalence);
    const bool sample = measures.method == Method::Counts;
    PredictiveValues values;
    SetFromLogit(logPriorOdds + ratios.positive.log, sample ? std::optional(ratios.positive.variance) : std::nullopt,
                 values.ppv, values.ppvInterval);
    SetFromLogit(-(logPriorOdds + ratios.negative.log), sample ? std::optional(ratios.negative.variance) : std::nullopt,
                 values.npv, values.npvInterval);
    return values;
}

std::string PlainWordsPositive(double ppv)
{
    return PlainWords(ppv, "people who test positive", "has the disorder", "have the disorder",
                      "None of the people who test positive has the disorder.");
}

std::string PlainWordsNegative(double npv)
{
    return PlainWords(1 - npv, "people who test negative", "has it all the same", "have it all the same",
                      "None of the people who test negative has the disorder.");
}

std::string PlainWords(const Measures &measures)
{
    std::string words = PlainWordsPositive(measures.frequencies.ppv);
    if (const std::optional<double> npv = measures.table[row::Npv].value)
        words += " " + PlainWordsNegative(*npv / 100);
    return words;
}

std::string FormatPrevalence(double prevalence)
{
    const double percent = 100 * prevalence;
    return Format(percent, percent < 1 ? "###.##" : kPercentMask);
}

std::string WhatIfSentence(const Measures &measures, double prevalence)
{
    if (!(prevalence > 0 && prevalence < 1))
        return "Choose a prevalence above 0 % and below 100 %.";
    const PredictiveValues values = PredictiveValuesAt(measures, prevalence);
    const auto percent = [](double fraction, const std::optional<Interval> &range) {
        std::string text = Format(100 * fraction, kPercentMask) + " %";
        if (range)
            text += " (95 % logit interval " + Format(100 * range->low, kPercentMask) + "–" +
                    Format(100 * range->high, kPercentMask) + ")";
        return text;
    };
    std::string text = "In a group where " + FormatPrevalence(prevalence) + " % have the disorder, ";
    text += values.ppv ? percent(*values.ppv, values.ppvInterval) + " of those who test positive have it"
                       : "the positive predictive value is not defined";
    text += values.npv ? ", and " + percent(*values.npv, values.npvInterval) + " of those who test negative do not."
                       : ", and the negative predictive value is not defined.";
    if (values.ppv)
        text += " " + PlainWordsPositive(*values.ppv);
    if (values.npv)
        text += " " + PlainWordsNegative(*values.npv);
    text += measures.method == Method::Counts
                ? " These intervals take the group's prevalence as known; the table's intervals do not."
                : " There are no intervals: percentages come without a sample size.";
    return text;
}

std::string_view MethodsText(Method method) { return method == Method::Counts ? kCountsMethods : kPercentagesMethods; }

std::string Report(const Measures &measures)
{
    std::string text = FrequencySentence(measures.frequencies) + "\n\nMeasure\tValue\t95 % interval\n";
    for (const Measure &row : measures.table)
        text += std::string(row.name) + '\t' + row.valueText() + '\t' + row.intervalText() + '\n';
    text += '\n';
    text += MethodsText(measures.method);
    return text;
}

} // namespace calc
