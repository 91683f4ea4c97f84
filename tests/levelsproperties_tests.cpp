// Results at several levels without any window, over tables large and
// random: every figure sound, counts up to 10^12, two levels that are their
// 2x2 table, and the area under the curve by another method.

#include "levels.h"
#include "levelsfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace calc;

namespace {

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
