#pragma once

// A test whose result is a level (a band, a category, a score) rather than
// positive or negative, from the study's counts at each level:
//
//   rows of texts --Val, count keys--> counts per level: blank rows ignored,
//       levels with nobody left out; or a LevelsProblem
//   counts --> per level: shares, likelihood ratio with its interval, the
//              probability after that result at the study's prevalence
//          --> per cut-off: the 2x2 table of "this level or a more suggestive
//              one is positive", sensitivity and specificity, ratios, Youden
//          --> the empirical ROC curve, its area and DeLong's interval
//   a Level, another prevalence --PostTestProbability--> a probability
//
// Rows come ordered from the result most suggestive of the disorder to the
// least. Numbers and facts only: the sentences are the window's.

#include "measures.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace calc {

inline constexpr std::size_t kMinLevels = 2;
inline constexpr std::size_t kMaxLevels = 20;
inline constexpr double kMaxLevelCount = 1e12;

// One row of the table as typed: the count of people with the disorder at
// that level and the count without. A blank text reads as 0.
struct LevelTexts {
    std::string_view withDisorder{}, withoutDisorder{};
};

enum class LevelColumn { WithDisorder, WithoutDisorder };

// A text of the table, by its row (an index into the rows given) and column.
struct LevelField {
    std::size_t row = 0;
    LevelColumn column = LevelColumn::WithDisorder;

    bool operator==(const LevelField &) const = default;
};

// Why there are no figures: the first that applies, in this order.
enum class LevelsProblem {
    None,
    NotACount,             // a text that is not digits: Levels::field says which
    CountTooLarge,         // a count above kMaxLevelCount: Levels::field says which
    TooFewLevels,          // fewer than kMinLevels levels with anybody at them
    TooManyLevels,         // more than kMaxLevels levels with anybody at them
    NobodyWithDisorder,    // no curve without people with the disorder
    NobodyWithoutDisorder, // nor without people without it
};

struct Level {
    std::size_t row = 0;                          // its row among those given
    double withDisorder = 0, withoutDisorder = 0; // the counts
    double shareWith = 0, shareWithout = 0;       // of all with, of all without the disorder: fractions
    double ratio = 0;                             // likelihood ratio, shareWith / shareWithout
    Interval ratioInterval;                       // 95 %, log method
    double logRatioVariance = 0;                  // the variance of ln ratio behind ratioInterval
    bool corrected = false;                       // a count was 0: 0.5 added to both (and to the totals)
                                                  // for ratio and interval
    double postTest = 0;                          // the probability of the disorder at this level, at the
                                                  // study's prevalence
};

// Positive: the level the cut-off follows or a more suggestive one.
struct CutOff {
    double tp = 0, fp = 0, fn = 0, tn = 0;
    double sensitivity = 0, specificity = 0;                              // fractions
    Interval sensitivityInterval, specificityInterval;                    // 95 %, Wilson score
    std::optional<double> positiveRatio;                                  // nullopt: infinite, no false positives
    std::optional<double> negativeRatio;                                  // nullopt: infinite, no true negatives
    std::optional<Interval> positiveRatioInterval, negativeRatioInterval; // 95 %, log method; none for a ratio of 0
    double youden = 0;                                                    // sensitivity + specificity - 1
};

// A point of the ROC curve.
struct RocPoint {
    double falsePositiveRate = 0, sensitivity = 0; // 1 - specificity, sensitivity

    bool operator==(const RocPoint &) const = default;
};

struct Levels {
    LevelsProblem problem = LevelsProblem::None;
    std::optional<LevelField> field;  // the first text that is no count, for NotACount and CountTooLarge
    std::vector<std::size_t> leftOut; // rows whose two counts are 0, when every text is a count

    // The rest only without a problem.
    std::vector<Level> levels;                    // in the order of their rows
    std::vector<CutOff> cutOffs;                  // after levels[0], levels[1], ..., all but the last
    std::vector<RocPoint> roc;                    // (0, 0), the cut-offs in order, (1, 1)
    double withDisorder = 0, withoutDisorder = 0; // all people with, without the disorder
    double prevalence = 0;                        // the study's, a fraction
    double auc = 0;                               // the area under roc, Mann-Whitney with ties counted half
    std::optional<Interval> aucInterval;          // 95 %, DeLong, within [0, 1]; none with fewer than two
                                                  // people with or without the disorder
};

// A count as a count field or a paste gives it: Val's number, or why it is
// none (NotACount, CountTooLarge above kMaxLevelCount).
struct CountReading {
    LevelsProblem problem = LevelsProblem::None;
    double count = 0;
};
[[nodiscard]] CountReading ReadCount(std::string_view text);

[[nodiscard]] Levels ComputeLevels(std::span<const LevelTexts> rows);

// The probability of the disorder after a result at level, from the odds of
// prevalence times the level's likelihood ratio; nullopt unless
// 0 < prevalence < 1.
[[nodiscard]] std::optional<double> PostTestProbability(const Level &level, double prevalence);

} // namespace calc
