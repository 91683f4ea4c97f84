#pragma once

// A prevalence as a person knows it: a percentage taken as exact, or x of n
// people of a sample, which is uncertain too.
//   x, n --CheckSample--> whether they can be a sample's counts
//   Prevalence --logitVariance--> 0 when exact; 1/x + 1/(n - x) from a
//       sample (the delta method), infinite when x is 0 or n
//   Measures, Prevalence --PredictiveValuesAt--> the predictive values with
//       95 % logit intervals whose variance is the test's plus the
//       prevalence's
//   the same for two tests in a row (CombineTests) and a result at one of
//       several levels (PostTestAt)
//   Measures, sample --JeffreysIntervals--> the 95 % equal-tailed intervals
//       of the predictive values' posterior with Jeffreys priors, Beta(x + 1/2,
//       n - x + 1/2) for the prevalence and likewise for the sensitivity and
//       specificity of a table's counts, by numerical integration (no random
//       numbers); they exist when x is 0 or n too
// Numbers and facts only: the sentences are reporting's.

#include "levels.h"
#include "measures.h"
#include "secondtest.h"

#include <optional>

namespace calc {

// x of n people have the disorder.
struct PrevalenceSample {
    double x = 0, n = 0;
};

enum class SampleFault {
    None,
    NoPeople,    // n is 0
    MoreThanAll, // x > n
    Negative,    // x or n below 0
    NotWhole,    // x or n with a fraction
    TooLarge,    // n past kMostSamplePeople
};
// The most people the calculator's table takes, a sample's too.
inline constexpr double kMostSamplePeople = 1e15;
[[nodiscard]] SampleFault CheckSample(double x, double n);

// The 95 % Wilson interval of the sample's share with the disorder.
[[nodiscard]] Interval WilsonInterval(const PrevalenceSample &sample);

struct Prevalence {
    double fraction = 0;                    // x / n for a sample
    std::optional<PrevalenceSample> sample; // nullopt: taken as exact

    // The variance of the estimate of logit(fraction).
    [[nodiscard]] double logitVariance() const;
};

// A prevalence taken as exact.
[[nodiscard]] constexpr Prevalence Known(double fraction) { return {.fraction = fraction, .sample = std::nullopt}; }

// Fractions at the prevalence, as PredictiveValuesAt(measures, fraction),
// the intervals widened by the prevalence's own variance; percentages as the
// first test then have intervals too, of the prevalence's uncertainty alone.
// x of 0 or n: no values (the prevalence's logit is infinite).
[[nodiscard]] PredictiveValues PredictiveValuesAt(const Measures &measures, const Prevalence &prevalence);

// CombineTests at the prevalence, its intervals widened likewise; outside
// 0 < fraction < 1 (x of 0 or n) no probabilities, only the rules.
[[nodiscard]] TwoTests CombineTests(const Measures &first, const SecondTest &second, const Prevalence &prevalence);

// The probability of the disorder after a result at level, as
// PostTestProbability, with the 95 % logit interval of var(ln LR) plus the
// prevalence's variance; nullopt outside 0 < fraction < 1.
struct PostTest {
    double probability = 0;
    std::optional<Interval> interval; // none for a level whose ratio is 0 or infinite
};
[[nodiscard]] std::optional<PostTest> PostTestAt(const Level &level, const Prevalence &prevalence);

struct BayesianIntervals {
    std::optional<Interval> ppv, npv; // fractions
};
[[nodiscard]] BayesianIntervals JeffreysIntervals(const Measures &measures, const PrevalenceSample &sample);

} // namespace calc
