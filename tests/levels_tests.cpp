// Results at several levels without any window: reading the table, the
// figures per level and per cut-off, the ROC curve and its area.

#include "figures.h"
#include "levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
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

// Rows of texts that outlive the string_views of LevelTexts.
struct Table {
    std::vector<std::string> texts; // with, without, with, without, ...
    std::vector<LevelTexts> rows() const
    {
        std::vector<LevelTexts> rows;
        for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
            rows.push_back({texts[i], texts[i + 1]});
        return rows;
    }
};

Table FromCounts(const std::vector<std::pair<double, double>> &counts)
{
    Table table;
    for (const auto &[with, without] : counts) {
        table.texts.push_back(std::to_string(static_cast<long long>(with)));
        table.texts.push_back(std::to_string(static_cast<long long>(without)));
    }
    return table;
}

Levels Compute(const Table &table)
{
    const std::vector<LevelTexts> rows = table.rows();
    return ComputeLevels(rows);
}

// The area under the ROC curve's points by trapezoids: the same area as
// Mann-Whitney's with ties counted half, computed another way.
double TrapezoidArea(const std::vector<RocPoint> &roc)
{
    double area = 0;
    for (std::size_t i = 1; i < roc.size(); ++i)
        area += (roc[i].falsePositiveRate - roc[i - 1].falsePositiveRate) *
                (roc[i].sensitivity + roc[i - 1].sensitivity) / 2;
    return area;
}

// Every figure that is promised is a finite number in its range, inside its interval.
void ExpectSound(const Levels &l)
{
    ASSERT_EQ(l.problem, LevelsProblem::None);
    const auto inside = [](const Interval &i, double value, double top) {
        return i.low >= 0 && i.low <= value && value <= i.high && i.high <= top && std::isfinite(i.high);
    };
    for (const Level &level : l.levels) {
        EXPECT_TRUE(std::isfinite(level.ratio) && level.ratio > 0) << level.ratio;
        EXPECT_TRUE(inside(level.ratioInterval, level.ratio, HUGE_VAL));
        EXPECT_TRUE(level.postTest >= 0 && level.postTest <= 1) << level.postTest;
        EXPECT_TRUE(level.shareWith >= 0 && level.shareWith <= 1 && level.shareWithout >= 0 && level.shareWithout <= 1);
    }
    for (const CutOff &c : l.cutOffs) {
        EXPECT_TRUE(inside(c.sensitivityInterval, c.sensitivity, 1));
        EXPECT_TRUE(inside(c.specificityInterval, c.specificity, 1));
        for (const auto &[ratio, interval] : {std::pair{c.positiveRatio, c.positiveRatioInterval},
                                              std::pair{c.negativeRatio, c.negativeRatioInterval}}) {
            if (ratio) {
                EXPECT_TRUE(*ratio >= 0 && std::isfinite(*ratio)) << *ratio;
            }
            if (interval) {
                EXPECT_TRUE(ratio && inside(*interval, *ratio, HUGE_VAL));
            }
        }
        EXPECT_TRUE(std::isfinite(c.youden));
    }
    EXPECT_TRUE(l.auc >= 0 && l.auc <= 1) << l.auc;
    if (l.aucInterval) {
        EXPECT_TRUE(inside(*l.aucInterval, l.auc, 1));
    }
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

TEST(Levels, Reading)
{
    const std::string digits400(400, '9');
    struct Case {
        const char *name;
        std::vector<LevelTexts> rows;
        LevelsProblem problem;
        std::optional<LevelField> field = std::nullopt;
        std::vector<std::size_t> leftOut = {};
        std::vector<std::pair<double, double>> counts = {}; // of the levels, without a problem
    };
    using enum LevelColumn;
    const Case cases[] = {
        {"two levels", {{"30", "2"}, {"20", "8"}}, LevelsProblem::None, {}, {}, {{30, 2}, {20, 8}}},
        {"white space around the digits, a blank count as 0",
         {{" 30 ", "\t2\n"}, {"20", ""}, {"", "8"}},
         LevelsProblem::None,
         {},
         {},
         {{30, 2}, {20, 0}, {0, 8}}},
        {"blank rows ignored",
         {{"", ""}, {"30", "2"}, {" ", "\t"}, {"20", "8"}},
         LevelsProblem::None,
         {},
         {},
         {{30, 2}, {20, 8}}},
        {"a level of nobody left out",
         {{"30", "2"}, {"0", "0"}, {"20", "8"}, {"00", ""}},
         LevelsProblem::None,
         {},
         {1, 3},
         {{30, 2}, {20, 8}}},
        {"the largest count",
         {{"1000000000000", "1"}, {"1", "1000000000000"}},
         LevelsProblem::None,
         {},
         {},
         {{1e12, 1}, {1, 1e12}}},
        {"a count above 10^12",
         {{"30", "2"}, {"20", "1000000000001"}},
         LevelsProblem::CountTooLarge,
         LevelField{1, WithoutDisorder}},
        {"digits beyond a double",
         {{digits400, "2"}, {"20", "8"}},
         LevelsProblem::CountTooLarge,
         LevelField{0, WithDisorder}},
        {"a decimal point", {{"30", "2"}, {"20.5", "8"}}, LevelsProblem::NotACount, LevelField{1, WithDisorder}},
        {"a sign", {{"30", "+2"}, {"-20", "8"}}, LevelsProblem::NotACount, LevelField{0, WithoutDisorder}},
        {"an exponent", {{"30", "2"}, {"20", "1e3"}}, LevelsProblem::NotACount, LevelField{1, WithoutDisorder}},
        {"a thousands separator", {{"30", "2"}, {"1,820", "8"}}, LevelsProblem::NotACount, LevelField{1, WithDisorder}},
        {"a space between digits", {{"3 0", "2"}, {"20", "8"}}, LevelsProblem::NotACount, LevelField{0, WithDisorder}},
        {"a control code between digits",
         {{"30", "2"},
          {"20", "8\x01"
                 "0"}},
         LevelsProblem::NotACount,
         LevelField{1, WithoutDisorder}},
        {"the first bad text counts", {{"x", "y"}, {"z", "8"}}, LevelsProblem::NotACount, LevelField{0, WithDisorder}},
        {"nothing", {}, LevelsProblem::TooFewLevels},
        {"one level", {{"30", "2"}, {"", ""}}, LevelsProblem::TooFewLevels},
        {"one level and one of nobody", {{"30", "2"}, {"0", "0"}}, LevelsProblem::TooFewLevels, {}, {1}},
        {"nobody with the disorder", {{"0", "2"}, {"", "8"}}, LevelsProblem::NobodyWithDisorder},
        {"nobody without the disorder", {{"30", "0"}, {"20", ""}}, LevelsProblem::NobodyWithoutDisorder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Levels l = ComputeLevels(c.rows);
        EXPECT_EQ(l.problem, c.problem);
        EXPECT_EQ(l.field, c.field);
        EXPECT_EQ(l.leftOut, c.leftOut);
        ASSERT_EQ(l.levels.size(), c.counts.size());
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            EXPECT_EQ(l.levels[i].withDisorder, c.counts[i].first) << i;
            EXPECT_EQ(l.levels[i].withoutDisorder, c.counts[i].second) << i;
        }
        if (l.problem != LevelsProblem::None) {
            EXPECT_TRUE(l.cutOffs.empty() && l.roc.empty() && !l.aucInterval);
        }
    }
}

// From 2 to 20 levels; levels of nobody do not count toward the 20, and the
// rows of the levels kept are those typed.
TEST(Levels, NumberOfLevels)
{
    for (const std::size_t n : {kMinLevels, kMaxLevels, kMaxLevels + 1}) {
        SCOPED_TRACE(n);
        std::vector<std::pair<double, double>> counts;
        for (std::size_t i = 0; i < n; ++i)
            counts.emplace_back(n - i, i + 1);
        Table table = FromCounts(counts);
        const Levels l = Compute(table);
        EXPECT_EQ(l.problem, n <= kMaxLevels ? LevelsProblem::None : LevelsProblem::TooManyLevels);
        if (n == kMaxLevels) {
            EXPECT_EQ(l.cutOffs.size(), n - 1);
            EXPECT_EQ(l.roc.size(), n + 1);
            table.texts.insert(table.texts.begin() + 6, {"0", "0"});
            const Levels withNobody = Compute(table);
            EXPECT_EQ(withNobody.problem, LevelsProblem::None);
            EXPECT_EQ(withNobody.leftOut, std::vector<std::size_t>{3});
            ASSERT_EQ(withNobody.levels.size(), n);
            EXPECT_EQ(withNobody.levels[2].row, 2u);
            EXPECT_EQ(withNobody.levels[3].row, 4u);
            EXPECT_EQ(withNobody.levels[3].withDisorder, counts[3].first);
        }
    }
}

// Counts up to 10^12 in every level: nothing overflows or turns NaN, and a
// table scaled up has the same figures as the table itself, with narrower
// intervals.
TEST(Levels, LargeCounts)
{
    const std::vector<std::pair<double, double>> base = {{30, 2}, {20, 8}, {15, 20}, {10, 40}, {5, 130}};
    std::vector<std::pair<double, double>> scaled;
    scaled.reserve(base.size());
    for (const auto &[with, without] : base)
        scaled.emplace_back(with * 5e9, without * 5e9);
    const Levels small = Compute(FromCounts(base));
    const Levels large = Compute(FromCounts(scaled));
    ExpectSound(large);
    EXPECT_NEAR(large.auc, small.auc, 1e-12);
    ASSERT_TRUE(large.aucInterval.has_value());
    EXPECT_LT(large.aucInterval->high - large.aucInterval->low, 1e-5);
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_NEAR(large.levels[i].ratio, small.levels[i].ratio, 1e-12 * small.levels[i].ratio) << i;
        EXPECT_LT(large.levels[i].ratioInterval.high / large.levels[i].ratioInterval.low, 1.001) << i;
    }
    for (std::size_t k = 0; k < small.cutOffs.size(); ++k)
        EXPECT_NEAR(large.cutOffs[k].sensitivity, small.cutOffs[k].sensitivity, 1e-15) << k;

    // Twenty levels of 10^12 each way tell nothing: every ratio 1, an area of 0.5.
    const Levels blind = Compute(FromCounts(std::vector<std::pair<double, double>>(kMaxLevels, {1e12, 1e12})));
    ExpectSound(blind);
    EXPECT_NEAR(blind.auc, 0.5, 1e-12);
    for (const Level &level : blind.levels)
        EXPECT_NEAR(level.ratio, 1, 1e-12);

    // Perfect separation: an area of 1 with no spread, and ratios finite only by the correction.
    const Levels perfect = Compute(FromCounts({{1e12, 0}, {0, 1e12}}));
    ExpectSound(perfect);
    EXPECT_EQ(perfect.auc, 1);
    ASSERT_TRUE(perfect.aucInterval.has_value());
    EXPECT_EQ(perfect.aucInterval->low, 1);
    EXPECT_TRUE(perfect.levels[0].corrected && perfect.levels[1].corrected);
    EXPECT_NEAR(perfect.levels[0].ratio, 2e12 + 1, 1);

    // One person without the disorder among 10^12 with it: no DeLong variance from a single person.
    const Levels lonely = Compute(FromCounts({{1e12, 1}, {1e12, 0}}));
    ExpectSound(lonely);
    EXPECT_FALSE(lonely.aucInterval.has_value());
    EXPECT_NEAR(lonely.auc, 0.25, 1e-12);
}

// With two levels the one cut-off is the whole test: the area is the mean of
// its sensitivity and specificity, and the levels' ratios are its LR+ and LR-.
TEST(Levels, TwoLevelsAreTheirTwoByTwoTable)
{
    std::mt19937 random(20261215);
    const auto count = [&] {
        const int kind = std::uniform_int_distribution(0, 3)(random);
        return kind == 0   ? 0.0
               : kind == 1 ? std::uniform_int_distribution(1, 9)(random)
                           : std::uniform_real_distribution(0.0, 1e12)(random);
    };
    for (int i = 0; i < 2000; ++i) {
        const double a = std::floor(count()), b = std::floor(count()), c = std::floor(count()), d = std::floor(count());
        SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(b) + ", " + std::to_string(c) + "/" + std::to_string(d));
        const Levels l = Compute(FromCounts({{a, b}, {c, d}}));
        if (l.problem != LevelsProblem::None) {
            EXPECT_TRUE(a + c == 0 || b + d == 0 || (a + b) * (c + d) == 0);
            continue;
        }
        ExpectSound(l);
        ASSERT_EQ(l.cutOffs.size(), 1u);
        const CutOff &cut = l.cutOffs[0];
        EXPECT_DOUBLE_EQ(cut.sensitivity, a / (a + c));
        EXPECT_DOUBLE_EQ(cut.specificity, d / (b + d));
        EXPECT_NEAR(l.auc, (cut.sensitivity + cut.specificity) / 2, 1e-12);
        if (!l.levels[0].corrected && !l.levels[1].corrected) {
            ASSERT_TRUE(cut.positiveRatio && cut.negativeRatio);
            EXPECT_NEAR(l.levels[0].ratio, *cut.positiveRatio, 1e-12 * *cut.positiveRatio);
            EXPECT_NEAR(l.levels[1].ratio, *cut.negativeRatio, 1e-12 * *cut.negativeRatio);
        }
    }
}

// Over random tables: the area is the trapezoids' under the curve, the curve
// climbs from (0, 0) to (1, 1), reversing the levels mirrors the area and its
// interval, and each level's probability at the study's prevalence is its own
// share of people with the disorder unless corrected.
TEST(Levels, PropertyOverRandomTables)
{
    std::mt19937 random(20261216);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const int n = pick(2, 20);
        const double scale = std::pow(10.0, pick(0, 11));
        const auto count = [&] { return pick(0, 3) == 0 ? 0 : scale * pick(1, 9); };
        std::vector<std::pair<double, double>> counts(static_cast<std::size_t>(n));
        for (auto &[with, without] : counts) {
            with = count();
            without = count();
        }
        const Levels l = Compute(FromCounts(counts));
        if (l.problem != LevelsProblem::None)
            continue;
        ++checked;
        SCOPED_TRACE(i);
        ExpectSound(l);
        EXPECT_NEAR(l.auc, TrapezoidArea(l.roc), 1e-12);
        ASSERT_EQ(l.roc.size(), l.levels.size() + 1);
        EXPECT_EQ(l.roc.front(), (RocPoint{0, 0}));
        EXPECT_EQ(l.roc.back(), (RocPoint{1, 1}));
        for (std::size_t k = 1; k < l.roc.size(); ++k) {
            EXPECT_LE(l.roc[k - 1].falsePositiveRate, l.roc[k].falsePositiveRate);
            EXPECT_LE(l.roc[k - 1].sensitivity, l.roc[k].sensitivity);
        }
        for (const Level &level : l.levels) {
            if (!level.corrected) {
                EXPECT_NEAR(level.postTest, level.withDisorder / (level.withDisorder + level.withoutDisorder), 1e-12);
            }
        }
        for (const CutOff &c : l.cutOffs) {
            EXPECT_EQ(c.tp + c.fn, l.withDisorder);
            EXPECT_EQ(c.fp + c.tn, l.withoutDisorder);
            EXPECT_NEAR(c.youden, c.sensitivity + c.specificity - 1, 1e-15);
        }

        std::vector<std::pair<double, double>> reversed(counts.rbegin(), counts.rend());
        const Levels mirror = Compute(FromCounts(reversed));
        ASSERT_EQ(mirror.problem, LevelsProblem::None);
        EXPECT_NEAR(mirror.auc, 1 - l.auc, 1e-12);
        ASSERT_EQ(mirror.aucInterval.has_value(), l.aucInterval.has_value());
        if (l.aucInterval && l.aucInterval->low > 0 && l.aucInterval->high < 1) {
            EXPECT_NEAR(mirror.aucInterval->low, 1 - l.aucInterval->high, 1e-12);
            EXPECT_NEAR(mirror.aucInterval->high, 1 - l.aucInterval->low, 1e-12);
        }
    }
    EXPECT_GT(checked, 2000) << "too few tables reached the figures";
}

// The levels' figures span many powers of ten: three significant figures at
// any scale, a power of ten where plain digits would hide them, and the same
// figures as PercentFigure and RatioFigure in between.
TEST(Levels, FiguresAtAnyScale)
{
    const struct {
        double number;
        const char *percent, *ratio;
    } cases[] = {
        {4.777, "4.78", "4.78"},
        {0.0000037537, "0.00000375", "0.00000375"},
        {0.0000009615, "0.000000962", "0.000000962"}, // nine decimals still hold three figures
        {0.00000001, "1.00e-8", "1.00e-8"},           // not "0.000000010"
        {1e-12, "1.00e-12", "1.00e-12"},              // not "<0.000000001"
        {99.99, "99.990", "100"},                     // near 100 as PercentFigure
        {100 - 1e-12, ">99.999999999", "100"},        // no closer to 100 can be written
        {999400, "", "999000"},                       // six whole digits
        {999999, "", "1.00e6"},                       // rounds to seven
        {4533830.45, "", "4.53e6"},                   // not "4530000"
        {1e12, "", "1.00e12"},                        // not "1000000000000"
        {0, "0", "0"},
    };
    for (const auto &c : cases) {
        if (c.number <= 100) {
            EXPECT_EQ(PercentFigureAnyScale(c.number), c.percent) << c.number;
        }
        EXPECT_EQ(RatioFigureAnyScale(c.number), c.ratio) << c.number;
    }
    EXPECT_EQ(PercentFigureAnyScale(std::nan("")), "");
    EXPECT_EQ(RatioFigureAnyScale(std::numeric_limits<double>::infinity()), "");
}
