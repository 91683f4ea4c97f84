// Results at several levels without any window, against R's figures: each
// level's ratio, every cut-off, the ROC curve and its area, and the
// probability after each result.

#include "figures.h"
#include "levels.h"
#include "levelsfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace calc;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN(); // no interval

// A value and its 95 % interval as a reference gives them, to three
// significant figures.
struct Estimate {
    double value = 0, low = kNone, high = kNone;
};

// actual rounds to expected, which has three significant figures. R rounds
// ties to even, hence half a unit either way.
testing::AssertionResult ToThreeFigures(double actual, double expected)
{
    const double unit = expected == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::abs(expected))) - 2);
    if (std::abs(actual - expected) <= unit / 2 * (1 + 1e-9))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected << " to three figures";
}

void ExpectEstimate(double value, const std::optional<Interval> &interval, const Estimate &expected)
{
    EXPECT_TRUE(ToThreeFigures(value, expected.value));
    ASSERT_EQ(interval.has_value(), !std::isnan(expected.low));
    if (interval) {
        EXPECT_TRUE(ToThreeFigures(interval->low, expected.low));
        EXPECT_TRUE(ToThreeFigures(interval->high, expected.high));
    }
}

// A likelihood ratio that is nullopt when infinite.
void ExpectEstimate(const std::optional<double> &ratio, const std::optional<Interval> &interval,
                    const Estimate &expected)
{
    ASSERT_EQ(ratio.has_value(), std::isfinite(expected.value));
    if (ratio)
        ExpectEstimate(*ratio, interval, expected);
    else
        EXPECT_FALSE(interval.has_value());
}

} // namespace

// Reference figures from R 4.2.2 with pROC 1.18.0 and epiR 2.0.57 (Debian 12), rounded by signif(x, 3). The table
// is expanded to one score per person, level 1 scoring highest:
//   r <- roc(status, score, levels = c(0, 1), direction = "<"); ci.auc(r, method = "delong")
// Each level's ratio is epiR's positive likelihood ratio of that level against all others, with 0.5 added to the
// level's two counts (and so to the totals) where one is 0:
//   epi.tests(as.table(matrix(c(a, b, A - a, B - b), nrow = 2, byrow = TRUE)), method = "wilson")
// and each cut-off's figures are epi.tests of its 2x2 table, method = "wilson" (se, sp, lr.pos, lr.neg, youden).
TEST(Levels, AgreeWithR)
{
    struct ExpectedLevel {
        Estimate ratio;
        bool corrected = false;
    };
    struct ExpectedCutOff {
        double tp, fp; // the rest of the 2x2 table follows from the totals
        Estimate sensitivity, specificity;
        Estimate positiveRatio, negativeRatio;
        double youden;
    };
    struct Case {
        const char *name;
        std::vector<std::pair<double, double>> counts;
        Estimate auc;
        std::vector<ExpectedLevel> levels;
        std::vector<ExpectedCutOff> cutOffs;
    };
    const Estimate infinite = {HUGE_VAL};
    const Case cases[] = {
        {"five levels",
         {{30, 2}, {20, 8}, {15, 20}, {10, 40}, {5, 130}},
         {0.898, 0.857, 0.940},
         {{{37.5, 9.18, 153}},
          {{6.25, 2.87, 13.6}},
          {{1.88, 1.01, 3.48}},
          {{0.625, 0.329, 1.19}},
          {{0.0962, 0.0409, 0.226}}},
         {{30, 2, {0.375, 0.277, 0.485}, {0.990, 0.964, 0.997}, {37.5, 9.18, 153}, {0.631, 0.532, 0.749}, 0.365},
          {50, 10, {0.625, 0.515, 0.723}, {0.950, 0.910, 0.973}, {12.5, 6.67, 23.4}, {0.395, 0.297, 0.525}, 0.575},
          {65, 30, {0.812, 0.713, 0.883}, {0.850, 0.794, 0.893}, {5.42, 3.83, 7.66}, {0.221, 0.139, 0.349}, 0.662},
          {75, 70, {0.938, 0.862, 0.973}, {0.650, 0.582, 0.713}, {2.68, 2.20, 3.26}, {0.0962, 0.0409, 0.226}, 0.588}}},
        // No false positives at the first cut-off: its LR+ is infinite (R: Inf, interval NaN-Inf).
        {"a zero count in the first level",
         {{12, 0}, {20, 6}, {8, 30}, {5, 44}},
         {0.856, 0.784, 0.928},
         {{{44.2, 2.68, 730}, true}, {{5.93, 2.57, 13.7}}, {{0.474, 0.238, 0.944}}, {{0.202, 0.0864, 0.473}}},
         {{12, 0, {0.267, 0.160, 0.410}, {1, 0.954, 1}, infinite, {0.733, 0.615, 0.875}, 0.267},
          {32, 6, {0.711, 0.566, 0.823}, {0.925, 0.846, 0.965}, {9.48, 4.30, 20.9}, {0.312, 0.197, 0.496}, 0.636},
          {40, 36, {0.889, 0.765, 0.952}, {0.550, 0.441, 0.654}, {1.98, 1.52, 2.57}, {0.202, 0.0864, 0.473}, 0.439}}},
        // Only the middle level has people with and without the disorder; the last cut-off misses nobody, so its
        // LR- is 0 without an interval (R: 0, interval 0-NaN).
        {"ties at one level only",
         {{40, 0}, {25, 15}, {0, 60}},
         {0.962, 0.940, 0.983},
         {{{93.4, 5.86, 1490}, true}, {{1.92, 1.11, 3.32}}, {{0.00953, 0.000601, 0.151}, true}},
         {{40, 0, {0.615, 0.494, 0.724}, {1, 0.951, 1}, infinite, {0.385, 0.283, 0.523}, 0.615},
          {65, 15, {1, 0.944, 1}, {0.800, 0.696, 0.875}, {5.00, 3.18, 7.86}, {0}, 0.800}}},
        {"two levels",
         {{45, 10}, {15, 90}},
         {0.825, 0.762, 0.888},
         {{{7.50, 4.09, 13.7}}, {{0.278, 0.178, 0.433}}},
         {{45, 10, {0.750, 0.628, 0.842}, {0.900, 0.826, 0.945}, {7.50, 4.09, 13.7}, {0.278, 0.178, 0.433}, 0.650}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Levels l = Compute(FromCounts(c.counts));
        ASSERT_EQ(l.problem, LevelsProblem::None);
        ExpectEstimate(l.auc, l.aucInterval, c.auc);
        ASSERT_EQ(l.levels.size(), c.levels.size());
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            SCOPED_TRACE("level " + std::to_string(i + 1));
            ExpectEstimate(l.levels[i].ratio, l.levels[i].ratioInterval, c.levels[i].ratio);
            EXPECT_EQ(l.levels[i].corrected, c.levels[i].corrected);
        }
        ASSERT_EQ(l.cutOffs.size(), c.cutOffs.size());
        for (std::size_t k = 0; k < c.cutOffs.size(); ++k) {
            SCOPED_TRACE("cut-off after level " + std::to_string(k + 1));
            const CutOff &actual = l.cutOffs[k];
            const ExpectedCutOff &expected = c.cutOffs[k];
            EXPECT_EQ(actual.tp, expected.tp);
            EXPECT_EQ(actual.fp, expected.fp);
            ExpectEstimate(actual.sensitivity, actual.sensitivityInterval, expected.sensitivity);
            ExpectEstimate(actual.specificity, actual.specificityInterval, expected.specificity);
            ExpectEstimate(actual.positiveRatio, actual.positiveRatioInterval, expected.positiveRatio);
            ExpectEstimate(actual.negativeRatio, actual.negativeRatioInterval, expected.negativeRatio);
            EXPECT_TRUE(ToThreeFigures(actual.youden, expected.youden));
        }
    }
}

// Small samples, where DeLong's divisors n - 1 matter and the interval is
// clipped to [0, 1] as pROC clips it; the same R call as above. An area below
// 0.5 stays below: the order of the levels is given, not guessed.
TEST(Levels, AreaOfSmallTables)
{
    struct Case {
        std::vector<std::pair<double, double>> counts;
        Estimate auc;
    };
    const Case cases[] = {
        {{{8, 0}, {2, 1}, {0, 9}}, {0.990, 0.966, 1}},
        {{{1, 1}, {1, 1}}, {0.500, 0, 1}},
        {{{3, 1}, {1, 1}, {1, 3}}, {0.740, 0.417, 1}},
        {{{2, 1}, {0, 2}, {3, 0}}, {0.333, 0, 0.754}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.auc.value);
        const Levels l = Compute(FromCounts(c.counts));
        ASSERT_EQ(l.problem, LevelsProblem::None);
        ExpectEstimate(l.auc, l.aucInterval, c.auc);
    }
}

// The curve of the five-level table, as pROC's coords(r, "all") lists it
// (specificity 0.65, 0.85, 0.95, 0.99 at sensitivity 0.9375, 0.8125, 0.625,
// 0.375), a whole 2x2 table, and the probability after each result at the study's prevalence of
// 80 / 280, which without a correction is the level's own share of people
// with the disorder.
TEST(Levels, CurveAndProbabilitiesOfTheFiveLevelTable)
{
    const Levels l = Compute(FromCounts({{30, 2}, {20, 8}, {15, 20}, {10, 40}, {5, 130}}));
    ASSERT_EQ(l.problem, LevelsProblem::None);
    const std::vector<RocPoint> roc = {{0, 0}, {0.01, 0.375}, {0.05, 0.625}, {0.15, 0.8125}, {0.35, 0.9375}, {1, 1}};
    ASSERT_EQ(l.roc.size(), roc.size());
    for (std::size_t i = 0; i < roc.size(); ++i) {
        EXPECT_NEAR(l.roc[i].falsePositiveRate, roc[i].falsePositiveRate, 1e-15) << i;
        EXPECT_NEAR(l.roc[i].sensitivity, roc[i].sensitivity, 1e-15) << i;
    }
    EXPECT_EQ(l.withDisorder, 80);
    EXPECT_EQ(l.withoutDisorder, 200);
    EXPECT_DOUBLE_EQ(l.prevalence, 80.0 / 280);
    EXPECT_EQ(PercentFigure(100 * l.levels[0].postTest), "93.8");
    const CutOff &second = l.cutOffs[1];
    EXPECT_EQ(second.tp, 50);
    EXPECT_EQ(second.fp, 10);
    EXPECT_EQ(second.fn, 30);
    EXPECT_EQ(second.tn, 190);
    const double shares[][2] = {{30, 2}, {20, 8}, {15, 20}, {10, 40}, {5, 130}};
    for (std::size_t i = 0; i < l.levels.size(); ++i) {
        EXPECT_NEAR(l.levels[i].postTest, shares[i][0] / (shares[i][0] + shares[i][1]), 1e-14) << i;
        EXPECT_DOUBLE_EQ(l.levels[i].shareWith, shares[i][0] / 80) << i;
        EXPECT_DOUBLE_EQ(l.levels[i].shareWithout, shares[i][1] / 200) << i;
    }
}

// At a typed prevalence of 10 %, the first level's post-test probability is
// 0.806 (R: p <- 0.1; o <- p / (1 - p) * 37.5; o / (1 + o)).
TEST(Levels, PostTestProbabilityAtATypedPrevalence)
{
    const Levels l = Compute(FromCounts({{30, 2}, {20, 8}, {15, 20}, {10, 40}, {5, 130}}));
    ASSERT_EQ(l.problem, LevelsProblem::None);
    const std::optional<double> atTen = PostTestProbability(l.levels[0], 0.1);
    ASSERT_TRUE(atTen.has_value());
    EXPECT_TRUE(ToThreeFigures(*atTen, 0.806));
    for (const Level &level : l.levels)
        EXPECT_NEAR(PostTestProbability(level, l.prevalence).value_or(-1), level.postTest, 1e-14);
    // Ratios of 2 * 10^12 and its inverse at the edges of the prevalence: probabilities, not NaN.
    const Levels extreme = Compute(FromCounts({{1e12, 0}, {0, 1e12}}));
    ASSERT_EQ(extreme.problem, LevelsProblem::None);
    EXPECT_EQ(PostTestProbability(extreme.levels[0], 1 - 1e-16).value_or(-1), 1);
    EXPECT_GT(PostTestProbability(extreme.levels[1], 1e-290).value_or(-1), 0);
    EXPECT_EQ(PostTestProbability(extreme.levels[1], 1e-300).value_or(-1), 0);
    for (const double outside : {0.0, 1.0, -0.1, 1.5, kNone})
        EXPECT_FALSE(PostTestProbability(l.levels[0], outside).has_value()) << outside;
}
