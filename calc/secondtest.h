#pragma once

// A second test after a positive first one, as numbers and facts:
//
//   its texts --ReadSecondTest--> SecondTest: the four counts of its own study
//                                 (the counts win, as in Calculate; with 0.5
//                                 added to each when one is 0) or its
//                                 sensitivity and false-positive rate
//   first test's Measures, SecondTest, a prevalence --CombineTests-->
//       the probability of the disorder after "positive, positive" and after
//       "positive, negative" (with 95 % logit intervals when both tests come
//       from counts), the natural frequencies of the two-step tree, and the
//       sensitivity and specificity of the rules "both positive" and "either
//       positive"
//
// The tests are taken to err independently in people with and without the
// disorder (conditional independence): logit(post) = logit(prevalence) +
// ln LR1 + ln LR2, with the variance var(ln LR1) + var(ln LR2) of two
// independent studies.

#include "measures.h"

#include <optional>
#include <string_view>

namespace calc {

// The second test's entry texts: counts as in the calculator's table, and
// percentages, which may have a decimal comma.
struct SecondTestTexts {
    std::string_view tp{}, fp{}, fn{}, tn{};
    std::string_view sensitivity{}, falsePositiveRate{};
};

struct SecondTest {
    Method method = Method::Counts;
    Entries entries;                               // tp, fp, fn, tn, or the percentages as dt and t
    double sensitivity = 0, falsePositiveRate = 0; // fractions, of the corrected counts
    // A count was 0, so 0.5 was added to each of the four (the Haldane-Anscombe
    // correction): entries and rates are those of the corrected counts.
    bool corrected = false;
};

enum class SecondTestInput {
    None,        // every field empty: no second test
    Given,       // the four counts, or both percentages
    Incomplete,  // something given, but neither set complete
    OutOfRange,  // a percentage below 0 or above 100
    EmptyColumn, // counts with nobody with, or nobody without, the disorder
};

struct SecondTestReading {
    SecondTestInput input = SecondTestInput::None;
    std::optional<SecondTest> test; // when Given
};

[[nodiscard]] SecondTestReading ReadSecondTest(const SecondTestTexts &texts);

// The natural frequencies of both tests: the population, split by the
// disorder, the first test's positives in each part, and of them those the
// second test finds positive too.
struct TwoTestFrequencies {
    double population = 0;
    double withDisorder = 0, firstPositive = 0, bothPositive = 0;
    double withoutDisorder = 0, falseFirstPositive = 0, falseBothPositive = 0;
    double ppv = 0; // of both positive, a fraction
    bool whole = true;
};

struct CombinedRule {
    double sensitivity = 0, specificity = 0; // fractions
};

// Why there is no probability after a second result: a second test given as
// percentages of 0 or 100 has a likelihood ratio of 0 or infinity (or 0 / 0),
// which claims a certainty that no study can show.
enum class NoProbability { No, RatioZero, RatioInfinite, RatioUndefined };

struct TwoTests {
    double prevalence = 0;
    std::optional<double> bothPositive;         // after "positive, positive"
    std::optional<double> positiveThenNegative; // after "positive, negative"
    NoProbability bothPositiveWhy = NoProbability::No, positiveThenNegativeWhy = NoProbability::No;
    std::optional<Interval> bothPositiveInterval, positiveThenNegativeInterval;
    TwoTestFrequencies frequencies;  // when there is a bothPositive
    CombinedRule bothPositiveRule;   // positive only when both are
    CombinedRule eitherPositiveRule; // positive when either is
};

// prevalence a fraction, 0 < prevalence < 1.
[[nodiscard]] TwoTests CombineTests(const Measures &first, const SecondTest &second, double prevalence);
// The same with prevalenceVariance, the variance of the estimate of the
// prevalence's logit, added to each logit variance (as
// PredictiveValuesWidened); 0 gives exactly the result above.
[[nodiscard]] TwoTests CombineTestsWidened(const Measures &first, const SecondTest &second, double prevalence,
                                           double prevalenceVariance);

} // namespace calc
