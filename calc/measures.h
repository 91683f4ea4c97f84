#pragma once

// Every figure of the Details window, computed once from the entry texts so
// that its widgets only word and paint them:
//
//   texts --Choose--> method and numbers --> Measures: the rows with 95 %
//                                            intervals (counts only), the
//                                            natural frequencies and the
//                                            fractions the curves start from
//   Measures --> PredictiveValuesAt (the curves and the "what if" prevalence)
//   a fraction --> PlainFraction ("about 1 in 21" as numbers)
//
// Numbers and facts only: the sentences are the window's (reporting/wording).
// The decision and the positive predictive value are Calculate's own.

#include "calculate.h"
#include "number.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calc {

struct Interval {
    double low = 0, high = 0;
};

// The normal quantile of every two-sided 95 % interval.
inline constexpr double kZ95 = 1.959963984540054;

// The rows of the table, in order; percentages have no Accuracy.
enum class Row {
    Prevalence,
    Sensitivity,
    Specificity,
    FalsePositiveRate,
    PositivePredictiveValue,
    NegativePredictiveValue,
    PositiveLikelihoodRatio,
    NegativeLikelihoodRatio,
    Accuracy,
};

// Why a row has no value.
enum class Undefined {
    No,
    NobodyTestsNegative, // the negative predictive value of percentages
    NoTrueNegatives,     // the negative likelihood ratio at a specificity of 0 %
    TooLarge,            // a ratio beyond a double
};

// One row of the table. Proportions are percentages (0 to 100), the
// likelihood ratios plain ratios.
struct Measure {
    Row row = Row::Prevalence;
    std::optional<double> value;      // nullopt: not defined
    std::optional<Interval> interval; // 95 %, counts only
    Undefined why = Undefined::No;    // when value is nullopt

    [[nodiscard]] bool isRatio() const;
    // A number of this row as figures.h writes it: "4.78", "16.7".
    [[nodiscard]] std::string figure(double number) const;
};

// A population split by disorder, then by test result. The counts of a table
// as they are, or whole people at the smallest power of ten that tells the
// same PPV; whole is false for figures with decimals.
struct Frequencies {
    double population = 0;
    double withDisorder = 0, truePositive = 0, falseNegative = 0;
    double withoutDisorder = 0, falsePositive = 0, trueNegative = 0;
    double testPositive = 0;
    double ppv = 0; // fraction, as Calculate has it
    bool whole = true;
};

struct Measures {
    Method method = Method::Counts;
    Entries entries; // only those of the method are used
    std::vector<Measure> table;
    Frequencies frequencies;
    double prevalence = 0, sensitivity = 0, specificity = 0; // fractions

    // A row of the table, or nullptr when the method has none.
    [[nodiscard]] const Measure *find(Row row) const;
};

// The population rule of natural frequencies: whole people in the smallest
// population from 1,000 to 10^9 whose tree tells the same percentage as ppv
// to one decimal; when none does, the exact figures over Calculate's notional
// population. split(population, whole) makes a tree, positives(tree) gives
// {those of its positives who have the disorder, all its positives}.
template <class Split, class Positives>
[[nodiscard]] auto ByPopulationRule(double ppv, Split split, Positives positives)
{
    const std::string told = Format(100 * ppv, kPercentMask);
    for (double population = 1e3; population <= 1e9; population *= 10) {
        auto tree = split(population, true);
        const std::pair<double, double> shown = positives(tree);
        if (shown.second > 0 && Format(100 * shown.first / shown.second, kPercentMask) == told) {
            tree.ppv = ppv;
            return tree;
        }
    }
    auto tree = split(kPopulation, false);
    tree.ppv = ppv;
    return tree;
}

// nullopt when Calculate shows a message instead of a result.
[[nodiscard]] std::optional<Measures> ComputeMeasures(const EntryTexts &texts);

// ln of a test's likelihood ratios and the variances of those estimates
// (zero without a sample, as with percentages); NaN where a ratio is 0 / 0.
struct LogRatio {
    double log = 0, variance = 0;
};
struct LogRatios {
    LogRatio positive, negative;
};
[[nodiscard]] LogRatios LikelihoodRatios(Method method, const Entries &entries);

// The 95 % log-method interval of a ratio from its LogRatio, around value;
// nothing when a bound is not a finite number.
[[nodiscard]] std::optional<Interval> LogInterval(double value, const LogRatio &ratio);

// The 95 % Wilson score interval of a proportion p (a fraction) of a sample of
// n > 0, inside [0, 1] and around p, for any n, even an infinite one.
[[nodiscard]] Interval WilsonInterval(double p, double n);

// A probability from its logit, with the 95 % interval of a sample's variance
// when there is one; nothing for a NaN logit.
void SetFromLogit(double logit, std::optional<double> variance, std::optional<double> &value,
                  std::optional<Interval> &interval);

// Fractions at another prevalence, 0 < prevalence < 1 (all nullopt outside),
// with 95 % logit intervals when the measures come from counts.
struct PredictiveValues {
    std::optional<double> ppv, npv;
    std::optional<Interval> ppvInterval, npvInterval;
};
[[nodiscard]] PredictiveValues PredictiveValuesAt(const Measures &measures, double prevalence);
// The same with prevalenceVariance, the variance of the estimate of the
// prevalence's logit, added to each logit variance; percentages then have
// intervals too when it is positive. A variance of 0 gives exactly
// PredictiveValuesAt(measures, prevalence).
[[nodiscard]] PredictiveValues PredictiveValuesWidened(const Measures &measures, double prevalence,
                                                       double prevalenceVariance);
// A logit variance with prevalenceVariance added: none without a sample of
// either kind.
[[nodiscard]] std::optional<double> WidenedVariance(bool sample, double testVariance, double prevalenceVariance);

// A fraction of people as a person says it: none, all, about 1 in n (up to
// 10 %), all but about 1 in n (from 90 %), or the nearest k in m with m up to
// 10 in between; n to two significant figures, and past 10^9 "fewer than 1 in
// 10^9" (fewer is then true).
struct PlainFraction {
    enum class Kind { None, All, OneIn, AllButOneIn, KInM };
    Kind kind = Kind::None;
    double n = 0;     // OneIn, AllButOneIn
    int k = 0, m = 0; // KInM
    bool fewer = false;
};
[[nodiscard]] PlainFraction Plain(double fraction);

// A prevalence (a fraction) as a person types it in per cent: "10", "0.13"
// (two decimals below 1 %).
[[nodiscard]] std::string TypedPrevalence(double prevalence);

} // namespace calc
