#pragma once

// Two tests given to the same people, from the paired table: among the people
// with the disorder, how many had A+B+, A+B-, A-B+, A-B-; the same among
// those without it.
//
//   eight texts --ReadCount--> PairedTable, or a PairedProblem and its field
//   PairedTable --> each test alone: its own 2x2 table and Measures
//               --> sensitivity and specificity compared: B - A with its Wald
//                   interval for paired proportions, and McNemar's test on the
//                   discordant pairs (exact binomial, chi-square with and
//                   without continuity correction)
//               --> the relative predictive values PPV_A / PPV_B and
//                   NPV_A / NPV_B with their log-scale delta-method intervals
//                   and p (Moskowitz & Pepe 2006), and Kosinski's weighted
//                   generalized score test of equal predictive values
//                   (Kosinski 2013)
//               --> both tests together: the rules "both positive" and
//                   "either positive", and the joint counts beside those
//                   conditional independence predicts
//
// The pairing is what makes these right: each variance counts the people in
// both tests' groups once. Numbers and facts only: the sentences are the
// window's (reporting/comparisonreport).

#include "measures.h"

#include <array>
#include <optional>
#include <string_view>

namespace calc {

// The four cells of one group, by the results of A and B.
struct PairedCounts {
    double bothPositive = 0, onlyA = 0, onlyB = 0, bothNegative = 0; // A+B+, A+B-, A-B+, A-B-

    [[nodiscard]] double total() const { return bothPositive + onlyA + onlyB + bothNegative; }
    [[nodiscard]] double positiveA() const { return bothPositive + onlyA; }
    [[nodiscard]] double positiveB() const { return bothPositive + onlyB; }
    bool operator==(const PairedCounts &) const = default;
};

struct PairedTable {
    PairedCounts with, without; // people with, without the disorder
};

// The texts in the order the window shows them: with the disorder A+B+, A+B-,
// A-B+, A-B-, then the same without it. A blank text reads as 0.
using PairedTexts = std::array<std::string_view, 8>;

enum class PairedProblem {
    None,
    NotACount,             // PairedComparison::field says which text
    CountTooLarge,         // above kMaxLevelCount: field says which
    NobodyWithDisorder,    // sensitivity and the positive predictive values need them
    NobodyWithoutDisorder, // specificity needs them
};

// Why a comparison has no test, or a ratio no value.
enum class NoTest {
    No,
    NoDiscordantPairs,  // the tests agree on everybody in the group: nothing to test
    TooFewForChiSquare, // fewer than kFewestForChiSquare discordant pairs: the exact p only
    NobodyPositive,     // a test has no positive (negative) results: no predictive value
    ZeroValue,          // a predictive value of 0: the ratio is 0 or infinite
    NoVariance,         // the estimates cannot vary: the tests agree on all who matter
};

// The asymptotic chi-square of McNemar's test needs this many discordant pairs.
inline constexpr double kFewestForChiSquare = 10;

struct McNemar {
    double exactP = 1; // two-sided exact binomial, capped at 1
    std::optional<double> chiSquare, chiSquareP, correctedChiSquare, correctedP; // with kFewestForChiSquare pairs
    NoTest chiSquareWhy = NoTest::No;
};

// Sensitivity (among those with the disorder) or specificity (among those
// without it) of both tests, and B - A.
struct PairedDifference {
    double a = 0, b = 0, difference = 0; // fractions; difference = b - a
    double onlyA = 0, onlyB = 0;         // discordant pairs: right by A alone, by B alone
    std::optional<Interval> interval;    // 95 %, Wald for paired proportions
    std::optional<McNemar> mcnemar;      // none without discordant pairs
    NoTest why = NoTest::No;             // when there is no test
};

// Kosinski's weighted generalized score test of PPV_A = PPV_B (or NPV_A =
// NPV_B): a chi-square with one degree of freedom.
struct ScoreTest {
    std::optional<double> chiSquare, p;
    NoTest why = NoTest::No; // NobodyPositive or NoVariance when there is no test
};

// PPV_A / PPV_B or NPV_A / NPV_B, and the test of their difference.
struct RelativeValue {
    std::optional<double> a, b;       // the two predictive values, fractions
    std::optional<double> ratio;      // a / b
    std::optional<Interval> interval; // 95 %, log scale
    std::optional<double> z, p;       // of ln ratio = 0
    NoTest why = NoTest::No;          // when there is no ratio, or no test of it
    ScoreTest score;                  // of the difference, which needs no ratio
};

// How a combined rule does: sensitivity and specificity, fractions.
struct RuleFigures {
    double sensitivity = 0, specificity = 0;
};

struct PairedComparison {
    PairedProblem problem = PairedProblem::None;
    std::optional<std::size_t> field; // index into the texts, for NotACount and CountTooLarge

    // The rest only without a problem.
    PairedTable table;
    // Each test alone, as Details has them; none where its own 2x2 table has
    // an empty cell, for which the calculator gives no figures either.
    std::optional<Measures> testA, testB;
    PairedDifference sensitivity, specificity;
    RelativeValue ppv, npv;
    RuleFigures bothPositive, eitherPositive;
    // The cells conditional independence predicts: each group's count times
    // the two tests' rates in it.
    PairedTable independent;
};

[[nodiscard]] PairedComparison ComparePaired(const PairedTexts &texts);

// Test B's own 2x2 table, as the calculator's Entries: tp, fp, fn, tn.
[[nodiscard]] Entries TestBEntries(const PairedTable &table);
[[nodiscard]] Entries TestAEntries(const PairedTable &table);

// The two-sided exact binomial p of k or fewer among n at one half, capped at
// 1 (McNemar's exact test with k the smaller discordant count).
[[nodiscard]] double ExactMcNemarP(double k, double n);

} // namespace calc
