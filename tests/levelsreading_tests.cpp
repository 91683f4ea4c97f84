// Results at several levels without any window: what is read from the
// table's texts and refused, from 2 to 20 levels, and how the levels'
// figures are written at any scale.

#include "figures.h"
#include "levels.h"
#include "levelsfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace calc;

// Feeds tables of typed texts to the levels computation and compares what comes back, then checks
// the writers of figures on single numbers. The reading test passes rows straight to
// ComputeLevels, while the test of the number of levels builds a Table from counts with
// FromCounts, passes it to Compute and edits its texts for a second run. Both look at the reported
// problem first, since levels, cut-offs and curve points are filled only when there is none. The
// tests share no state, so they can run in any order.
TEST(Levels, Reading)
{
    // 400 nines make a number near 10^400, while a double ends near 1.8 × 10^308. The text is
    // still all digits, so its case expects CountTooLarge and not NotACount.
    const std::string digits400(400, '9');
    // The defaults let a row of the table stop early. No field means that the problem belongs to
    // the table as a whole and not to one cell, and empty counts mean that no levels may come
    // back.
    struct Case {
        const char *name;
        std::vector<LevelTexts> rows;
        LevelsProblem problem;
        std::optional<LevelField> field = std::nullopt;
        std::vector<std::size_t> leftOut = {};
        std::vector<std::pair<double, double>> counts = {}; // of the levels, without a problem
    };
    using enum LevelColumn;
    // Field and leftOut use row numbers as typed, from 0, with blank rows and levels of nobody
    // counted. Cells are read row by row, the count with the disorder first: in "a sign" the "+2"
    // of row 0 is reported before the "-20" of row 1. The literal with the control code is split
    // because "\x010" would be read as the single character 0x10.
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
        // An ASSERT, because the loop below indexes l.levels by the expected size. A failure ends
        // the whole test, so later cases do not run.
        ASSERT_EQ(l.levels.size(), c.counts.size());
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            // Exact comparison is sound here: whole numbers up to 10^12 lie well below 2^53, so a
            // double holds them without rounding.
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
        // For 20 levels the counts run from (20, 1) to (1, 20). None is 0, so the number of levels
        // is the only thing that can be refused.
        for (std::size_t i = 0; i < n; ++i)
            counts.emplace_back(n - i, i + 1);
        Table table = FromCounts(counts);
        const Levels l = Compute(table);
        EXPECT_EQ(l.problem, n <= kMaxLevels ? LevelsProblem::None : LevelsProblem::TooManyLevels);
        if (n == kMaxLevels) {
            // 20 levels have 19 cut-offs between them, and the curve has 21 points: one for each
            // cut-off and its two ends.
            EXPECT_EQ(l.cutOffs.size(), n - 1);
            EXPECT_EQ(l.roc.size(), n + 1);
            // The texts lie flat, two to a row, so offset 6 is the start of row 3. The table now
            // has 21 rows, of which 20 count.
            table.texts.insert(table.texts.begin() + 6, {"0", "0"});
            const Levels withNobody = Compute(table);
            EXPECT_EQ(withNobody.problem, LevelsProblem::None);
            EXPECT_EQ(withNobody.leftOut, std::vector<std::size_t>{3});
            ASSERT_EQ(withNobody.levels.size(), n);
            EXPECT_EQ(withNobody.levels[2].row, 2u);
            // The position among the kept levels and the typed row part here: the fourth kept
            // level, with counts (17, 4), has moved from row 3 to row 4.
            EXPECT_EQ(withNobody.levels[3].row, 4u);
            EXPECT_EQ(withNobody.levels[3].withDisorder, counts[3].first);
        }
    }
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
        // A percentage does not go above 100, so the rows beyond it check the ratio alone; their
        // empty percent text is never compared.
        if (c.number <= 100) {
            EXPECT_EQ(PercentFigureAnyScale(c.number), c.percent) << c.number;
        }
        EXPECT_EQ(RatioFigureAnyScale(c.number), c.ratio) << c.number;
    }
    // NaN is checked outside the table because NaN <= 100 is false, which would skip the percent
    // check without a failure.
    EXPECT_EQ(PercentFigureAnyScale(std::nan("")), "");
    EXPECT_EQ(RatioFigureAnyScale(std::numeric_limits<double>::infinity()), "");
}
