// Two tests given to the same people, without any window: each test alone,
// the differences with McNemar's test, the relative predictive values, and
// the joint counts beside those of conditional independence. The reference
// figures are R's (mcnemar.test, binom.test, and the delta method of
// Moskowitz & Pepe 2006 written out in base R; Kosinski's test as below).

// clazy:excludeall=non-pod-global-static (GoogleTest's TEST() defines them)

#include "paired.h"
#include "pairedauc.h"
#include "pairedrows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace calc;

namespace {

// The worked example: with the disorder A+B+ 40, A+B- 15, A-B+ 5, A-B- 10;
// without it 8, 4, 12, 176.
const PairedTexts kExample = {"40", "15", "5", "10", "8", "4", "12", "176"};

// actual is expected to the digits written, as a figure printed with them.
testing::AssertionResult Printed(double actual, double expected, int decimals)
{
    const double unit = std::pow(10.0, -decimals);
    if (std::abs(actual - expected) <= unit / 2 * (1 + 1e-9))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " does not print as " << expected;
}

// Per cent, B - A with its interval, the discordant pairs, then McNemar:
// chi-square and its p, corrected and its p, exact p; as R prints them.
struct DifferenceFigures {
    const char *name;
    PairedDifference PairedComparison::*member;
    double a, b, difference, low, high, onlyA, onlyB;
    double chi, chiP, corrected, correctedP, exactP;
};

TEST(Paired, WorkedExampleDifferencesAndMcNemar)
{
    const PairedComparison c = ComparePaired(kExample);
    ASSERT_EQ(c.problem, PairedProblem::None);
    // Without the disorder a test is right when negative: A alone in A-B+.
    const DifferenceFigures rows[] = {
        {"sensitivity", &PairedComparison::sensitivity, 78.6, 64.3, -14.3, -26.4, -2.2, 15, 5, 5.00, 0.0253, 4.05,
         0.0442, 0.0414},
        {"specificity", &PairedComparison::specificity, 94.0, 90.0, -4.0, -7.9, -0.1, 12, 4, 4.00, 0.0455, 3.06, 0.0801,
         0.0768},
    };
    for (const DifferenceFigures &row : rows) {
        SCOPED_TRACE(row.name);
        const PairedDifference &d = c.*row.member;
        EXPECT_TRUE(Printed(100 * d.a, row.a, 1));
        EXPECT_TRUE(Printed(100 * d.b, row.b, 1));
        EXPECT_TRUE(Printed(100 * d.difference, row.difference, 1));
        ASSERT_TRUE(d.interval);
        EXPECT_TRUE(Printed(100 * d.interval->low, row.low, 1));
        EXPECT_TRUE(Printed(100 * d.interval->high, row.high, 1));
        EXPECT_EQ(d.onlyA, row.onlyA);
        EXPECT_EQ(d.onlyB, row.onlyB);
        ASSERT_TRUE(d.mcnemar && d.mcnemar->chiSquare);
        EXPECT_TRUE(Printed(*d.mcnemar->chiSquare, row.chi, 2));
        EXPECT_TRUE(Printed(*d.mcnemar->chiSquareP, row.chiP, 4));
        EXPECT_TRUE(Printed(*d.mcnemar->correctedChiSquare, row.corrected, 2));
        EXPECT_TRUE(Printed(*d.mcnemar->correctedP, row.correctedP, 4));
        EXPECT_TRUE(Printed(d.mcnemar->exactP, row.exactP, 4));
    }
}

TEST(Paired, WorkedExampleRelativePredictiveValues)
{
    const PairedComparison c = ComparePaired(kExample);
    struct Row {
        const RelativeValue &value;
        double a, b, ratio, low, high, p;
    };
    const Row rows[] = {{c.ppv, 55.0 / 67, 45.0 / 65, 1.19, 1.04, 1.36, 0.0124},
                        {c.npv, 188.0 / 203, 180.0 / 205, 1.05, 1.01, 1.10, 0.0167}};
    for (const Row &row : rows) {
        ASSERT_TRUE(row.value.ratio && row.value.interval && row.value.p);
        EXPECT_DOUBLE_EQ(*row.value.a, row.a);
        EXPECT_DOUBLE_EQ(*row.value.b, row.b);
        EXPECT_TRUE(Printed(*row.value.ratio, row.ratio, 2));
        EXPECT_TRUE(Printed(row.value.interval->low, row.low, 2));
        EXPECT_TRUE(Printed(row.value.interval->high, row.high, 2));
        EXPECT_TRUE(Printed(*row.value.p, row.p, 4));
        EXPECT_EQ(row.value.why, NoTest::No);
    }
    EXPECT_TRUE(Printed(*c.ppv.z, 2.501, 3));
}

// Kosinski's weighted generalized score test, written out in base R from
// Kosinski (Stat Med 2013;32:964-977) for cells d (with the disorder) and n
// (without it), each A+B+, A+B-, A-B+, A-B-:
//   nA <- d[1]+d[2]+n[1]+n[2]; nB <- d[1]+d[3]+n[1]+n[3]
//   pool <- (2*d[1]+d[2]+d[3])/(nA+nB)
//   cc <- (d[1]*(1-pool)^2 + n[1]*pool^2)/(nA+nB)
//   chi <- ((d[1]+d[3])/nB - (d[1]+d[2])/nA)^2 / ((pool*(1-pool)-2*cc)*(1/nA+1/nB))
//   pchisq(chi, 1, lower.tail = FALSE)
// and for NPV the same with the groups swapped and the results read
// negative (d[4] and n[4] the shared cells). NaN in R is no test here.
TEST(Paired, KosinskiScoreTest)
{
    struct Case {
        const char *name;
        PairedTexts texts;
        double ppvChi, ppvP; // NaN: no test
        double npvChi, npvP;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"worked example", kExample, 6.95195, 0.00837279, 5.85220, 0.0155576},
        {"every positive has the disorder", {"20", "5", "0", "5", "0", "0", "0", "70"}, none, none, 5.00521, 0.0252712},
        {"every negative is without it", {"10", "0", "0", "0", "0", "3", "2", "50"}, 0.200321, 0.654462, none, none},
        {"a predictive value of 0", {"0", "0", "20", "5", "0", "3", "0", "50"}, 23.0, 1.62001e-6, 21.8693, 2.91866e-6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PairedComparison comparison = ComparePaired(c.texts);
        ASSERT_EQ(comparison.problem, PairedProblem::None);
        const std::pair<const ScoreTest &, std::pair<double, double>> tests[] = {
            {comparison.ppv.score, {c.ppvChi, c.ppvP}}, {comparison.npv.score, {c.npvChi, c.npvP}}};
        for (const auto &[test, expected] : tests) {
            if (std::isnan(expected.first)) {
                EXPECT_EQ(test.why, NoTest::NoVariance);
                EXPECT_FALSE(test.chiSquare || test.p);
                continue;
            }
            ASSERT_TRUE(test.chiSquare && test.p);
            EXPECT_NEAR(*test.chiSquare, expected.first, 1e-5 * expected.first);
            EXPECT_NEAR(*test.p, expected.second, 1e-5 * expected.second);
            EXPECT_EQ(test.why, NoTest::No);
        }
    }
    // Tests that agree on everybody: nothing can vary. B gives nobody a
    // positive result: no PPV_B to compare.
    const PairedComparison same = ComparePaired({"30", "0", "0", "10", "5", "0", "0", "100"});
    EXPECT_EQ(same.ppv.score.why, NoTest::NoVariance);
    EXPECT_EQ(same.npv.score.why, NoTest::NoVariance);
    const PairedComparison noB = ComparePaired({"0", "20", "0", "5", "0", "3", "0", "50"});
    EXPECT_EQ(noB.ppv.score.why, NoTest::NobodyPositive);
    EXPECT_FALSE(noB.ppv.score.chiSquare);
}

// Each test alone is Details' own table of its 2x2 counts.
TEST(Paired, EachTestAloneIsItsOwnTable)
{
    const PairedComparison c = ComparePaired(kExample);
    const Entries a = TestAEntries(c.table);
    const Entries b = TestBEntries(c.table);
    EXPECT_EQ(a.tp, 55);
    EXPECT_EQ(a.fp, 12);
    EXPECT_EQ(a.fn, 15);
    EXPECT_EQ(a.tn, 188);
    EXPECT_EQ(b.tp, 45);
    EXPECT_EQ(b.fp, 20);
    EXPECT_EQ(b.fn, 25);
    EXPECT_EQ(b.tn, 180);
    ASSERT_TRUE(c.testA && c.testB);
    const Measure *sensitivityA = c.testA->find(Row::Sensitivity);
    const Measure *ratioB = c.testB->find(Row::PositiveLikelihoodRatio);
    ASSERT_TRUE(sensitivityA && sensitivityA->value && sensitivityA->interval);
    EXPECT_TRUE(Printed(*sensitivityA->value, 78.6, 1));
    ASSERT_TRUE(ratioB && ratioB->value);
    EXPECT_DOUBLE_EQ(*ratioB->value, (45.0 / 70) / (20.0 / 200));
}

TEST(Paired, RulesAndIndependence)
{
    const PairedComparison c = ComparePaired(kExample);
    EXPECT_DOUBLE_EQ(c.bothPositive.sensitivity, 40.0 / 70);
    EXPECT_DOUBLE_EQ(c.bothPositive.specificity, 192.0 / 200);
    EXPECT_DOUBLE_EQ(c.eitherPositive.sensitivity, 60.0 / 70);
    EXPECT_DOUBLE_EQ(c.eitherPositive.specificity, 176.0 / 200);
    // Independence predicts 70 x 55/70 x 45/70 both positive among the ill.
    EXPECT_DOUBLE_EQ(c.independent.with.bothPositive, 55.0 * 45 / 70);
    EXPECT_DOUBLE_EQ(c.independent.without.bothPositive, 12.0 * 20 / 200);
    EXPECT_NEAR(c.independent.with.total(), 70, 1e-9);
    EXPECT_NEAR(c.independent.without.total(), 200, 1e-9);
}

// Where a test cannot be made, a reason, never a number.
TEST(Paired, NoDiscordantPairsNoTest)
{
    const PairedComparison c = ComparePaired({"30", "0", "0", "10", "5", "0", "0", "100"});
    ASSERT_EQ(c.problem, PairedProblem::None);
    for (const PairedDifference *d : {&c.sensitivity, &c.specificity}) {
        EXPECT_EQ(d->why, NoTest::NoDiscordantPairs);
        EXPECT_FALSE(d->mcnemar);
        EXPECT_FALSE(d->interval);
        EXPECT_EQ(d->difference, 0);
    }
    // Identical tests: ratio 1, but nothing can vary.
    ASSERT_TRUE(c.ppv.ratio);
    EXPECT_DOUBLE_EQ(*c.ppv.ratio, 1);
    EXPECT_EQ(c.ppv.why, NoTest::NoVariance);
    EXPECT_FALSE(c.ppv.p);
    EXPECT_FALSE(c.ppv.interval);
}

TEST(Paired, FewDiscordantPairsExactOnly)
{
    const PairedComparison c = ComparePaired({"30", "3", "1", "10", "5", "0", "0", "100"});
    ASSERT_TRUE(c.sensitivity.mcnemar);
    EXPECT_EQ(c.sensitivity.mcnemar->chiSquareWhy, NoTest::TooFewForChiSquare);
    EXPECT_FALSE(c.sensitivity.mcnemar->chiSquare);
    EXPECT_DOUBLE_EQ(c.sensitivity.mcnemar->exactP, 2 * 5.0 / 16); // binom.test(1, 4)
}

TEST(Paired, ZeroCellsGiveReasons)
{
    // Nobody without the disorder tests positive with B: PPV_B = 1, fine; A
    // finds nobody with it: PPV_A = 0 and the ratio is 0.
    const PairedComparison zero = ComparePaired({"0", "0", "20", "5", "0", "3", "0", "50"});
    ASSERT_EQ(zero.problem, PairedProblem::None);
    EXPECT_EQ(zero.ppv.why, NoTest::ZeroValue);
    EXPECT_FALSE(zero.ppv.ratio);
    // Nobody positive with B at all: no PPV_B.
    const PairedComparison none = ComparePaired({"0", "20", "0", "5", "0", "3", "0", "50"});
    EXPECT_EQ(none.ppv.why, NoTest::NobodyPositive);
    EXPECT_FALSE(none.ppv.b);
    // A finds nobody with the disorder, B raises no false alarm: neither has
    // figures of its own, as the calculator has none for a table with an
    // empty cell; the worked example's both have.
    EXPECT_FALSE(zero.testA.has_value());
    EXPECT_FALSE(zero.testB.has_value());
    EXPECT_FALSE(none.testB.has_value());
    EXPECT_TRUE(ComparePaired(kExample).testA.has_value());
    for (const PairedComparison *c : {&zero, &none}) {
        for (const RelativeValue *r : {&c->ppv, &c->npv}) {
            EXPECT_TRUE(!r->ratio || std::isfinite(*r->ratio));
            EXPECT_TRUE(!r->p || std::isfinite(*r->p));
        }
    }
}

TEST(Paired, ProblemsOfTheTexts)
{
    struct Case {
        PairedTexts texts;
        PairedProblem problem;
        std::optional<std::size_t> field;
    };
    const Case cases[] = {
        {{"", "", "", "", "", "", "", ""}, PairedProblem::NobodyWithDisorder, std::nullopt},
        {{"0", "0", "0", "0", "0", "0", "0", "0"}, PairedProblem::NobodyWithDisorder, std::nullopt},
        {{"1", "0", "0", "0", "0", "0", "0", "0"}, PairedProblem::NobodyWithoutDisorder, std::nullopt},
        {{"1", "2", "x", "0", "0", "0", "0", "0"}, PairedProblem::NotACount, 2},
        {{"1", "2", "3", "4", "5", "6", "7", "2.5"}, PairedProblem::NotACount, 7},
        {{"1", "2", "3", "4", "9999999999999", "6", "7", "8"}, PairedProblem::CountTooLarge, 4},
    };
    for (const Case &c : cases) {
        const PairedComparison result = ComparePaired(c.texts);
        EXPECT_EQ(result.problem, c.problem) << c.texts[0];
        EXPECT_EQ(result.field, c.field);
    }
}

TEST(Paired, ExactPMatchesBinomTest)
{
    struct Case {
        double k, n, p;
    };
    // binom.test(k, n)$p.value in R.
    const Case cases[] = {{5, 20, 0.04138947}, {4, 16, 0.07681274}, {0, 1, 1}, {0, 10, 0.001953125},
                          {10, 20, 1},         {0, 0, 1},           {3, 7, 1}};
    for (const Case &c : cases)
        EXPECT_NEAR(ExactMcNemarP(c.k, c.n), c.p, 1e-8) << c.k << " of " << c.n;
    // Huge counts: finite, and tiny far out, near 1 at the middle.
    EXPECT_LT(ExactMcNemarP(4.9e11, 1e12), 1e-300);
    EXPECT_GT(ExactMcNemarP(5e11 - 1, 1e12), 0.99);
}

} // namespace

namespace {

// One row per person, as a spreadsheet copies them.
TEST(PairedRows, CountsThePeopleIntoThePairedTable)
{
    std::string text = "Disorder\tFIT\tgFOBT\n";
    const auto add = [&text](const char *row, int times) {
        for (int i = 0; i < times; ++i)
            text += row;
    };
    // The worked example, written in each of the ways the rows may be.
    add("yes\tpositive\tpositive\n", 40);
    add("Yes\tPOS\tneg\n", 15);
    add("1;-;+\n", 5);
    add("y,negative,negative\n", 10);
    add("\r\n", 1);
    add("no\tpos\t+\n", 8);
    add("No\tpositive\tnegative\n", 4);
    add("0\tnegative\tpositive\n", 12);
    add("false\t-\t-\n", 176);
    const PairedRows rows = ReadPairedRows(text);
    ASSERT_EQ(rows.problem, RowsProblem::None) << rows.line << " " << rows.text;
    EXPECT_TRUE(rows.headerSkipped);
    EXPECT_FALSE(rows.levels);
    EXPECT_EQ(rows.people, 270U);
    EXPECT_EQ(rows.table.with, (PairedCounts{40, 15, 5, 10}));
    EXPECT_EQ(rows.table.without, (PairedCounts{8, 4, 12, 176}));
}

TEST(PairedRows, LevelsAndCodedResults)
{
    const PairedRows levels = ReadPairedRows("1\t3\t2\n0\t1\t1,5\n");
    ASSERT_EQ(levels.problem, RowsProblem::None);
    EXPECT_TRUE(levels.levels);
    ASSERT_EQ(levels.persons.size(), 2U);
    EXPECT_EQ(levels.persons[1].b, 1.5);
    EXPECT_FALSE(levels.persons[1].disorder);
    // All 1 or 0: positive and negative.
    const PairedRows coded = ReadPairedRows("1\t1\t0\n0\t0\t0\n");
    EXPECT_FALSE(coded.levels);
    EXPECT_EQ(coded.table.with, (PairedCounts{0, 1, 0, 0}));
    EXPECT_EQ(coded.table.without, (PairedCounts{0, 0, 0, 1}));
}

TEST(PairedRows, SaysWhichLineIsWrongAndWhy)
{
    struct Case {
        const char *text;
        RowsProblem problem;
        std::size_t line;
        const char *field;
    };
    const Case cases[] = {
        {"", RowsProblem::NoPeople, 1, ""},
        {"yes\tpositive\tpositive\nno\tpositive\tmaybe\n", RowsProblem::NotAResultB, 2, "maybe"},
        {"yes\tunclear\tpositive\n", RowsProblem::NotAResultA, 1, "unclear"},
        {"yes\tpositive\tpositive\nperhaps\tpositive\tpositive\n", RowsProblem::NotADisorder, 2, "perhaps"},
        {"yes\tpositive\tpositive\nno\t3\t2\n", RowsProblem::UnequalKinds, 2, "no\t3\t2"},
        {"yes\tpositive\t2\n", RowsProblem::UnequalKinds, 1, "yes\tpositive\t2"},
        {"yes\tpositive\tpositive\nno\tpositive\n", RowsProblem::TooFewFields, 2, "no\tpositive"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const PairedRows rows = ReadPairedRows(c.text);
        EXPECT_EQ(rows.problem, c.problem);
        EXPECT_EQ(rows.line, c.line);
        EXPECT_EQ(rows.text, c.field);
    }
}

// Results in words are asked to be ordered, then read as levels 1, 2, 3 in
// that order, whatever their case.
TEST(PairedRows, WordsAreLevelsInTheOrderGiven)
{
    const std::string text = "disorder\tA\tB\nyes\thigh\tmedium\nno\tLow\tlow\nyes\tmedium\tHIGH\n";
    const PairedRows asked = ReadPairedRows(text);
    EXPECT_EQ(asked.problem, RowsProblem::NoOrder);
    EXPECT_EQ(asked.labels, (std::vector<std::string>{"high", "medium", "Low"}));

    const PairedRows read = ReadPairedRows(text, {"low", "medium", "high"});
    ASSERT_EQ(read.problem, RowsProblem::None);
    EXPECT_TRUE(read.levels && read.headerSkipped);
    const std::vector<std::vector<double>> expected = {{1, 3, 2}, {0, 1, 1}, {1, 2, 3}}; // disorder, A, B
    ASSERT_EQ(read.persons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PersonLevels &p = read.persons[i];
        EXPECT_EQ((std::vector<double>{p.disorder ? 1.0 : 0.0, p.a, p.b}), expected[i]) << "person " << i;
    }
    // Two words are levels 1 and 2, not results coded 1 and 0.
    EXPECT_TRUE(ReadPairedRows("yes\thigh\tlow\nno\tlow\tlow\n", {"low", "high"}).levels);

    struct Case {
        const char *text;
        std::vector<std::string> order;
        RowsProblem problem;
        std::size_t line;
    };
    const Case wrong[] = {
        {"yes\thigh\tlow\nno\tmedium\tlow\n", {"low", "high"}, RowsProblem::NotAResultA, 2},
        {"yes\thigh\t2\n", {}, RowsProblem::UnequalKinds, 1},
        {"yes\t1\t2\nno\tlow\thigh\n", {"low", "high"}, RowsProblem::UnequalKinds, 2},
    };
    for (const Case &c : wrong) {
        SCOPED_TRACE(c.text);
        const PairedRows rows = ReadPairedRows(c.text, c.order);
        EXPECT_EQ(rows.problem, c.problem);
        EXPECT_EQ(rows.line, c.line);
    }
}

// 21,000 people read in one pass, nobody lost.
TEST(PairedRows, ManyRows)
{
    std::string text;
    for (int i = 0; i < 21000; ++i)
        text += i % 3 == 0 ? "yes\tpositive\tnegative\n" : "no\tnegative\tnegative\n";
    const PairedRows rows = ReadPairedRows(text);
    ASSERT_EQ(rows.problem, RowsProblem::None);
    EXPECT_EQ(rows.people, 21000U);
    EXPECT_EQ(rows.table.with.onlyA, 7000);
    EXPECT_EQ(rows.table.without.bothNegative, 14000);
}

} // namespace

namespace {

// Levels 1 to 3, 3 the most suggestive: (A, B) and how many people.
std::vector<LevelPair> LevelsExample()
{
    return {{true, 1, 1, 1},  {true, 1, 2, 1},   {true, 2, 1, 2},  {true, 2, 2, 4},  {true, 2, 3, 1},  {true, 3, 2, 2},
            {true, 3, 3, 9},  {false, 1, 1, 20}, {false, 1, 2, 5}, {false, 1, 3, 1}, {false, 2, 1, 4}, {false, 2, 2, 8},
            {false, 2, 3, 2}, {false, 3, 1, 1},  {false, 3, 2, 2}, {false, 3, 3, 3}};
}

// R, with the placements written out (DeLong et al. 1988): areas 0.7934783
// and 0.7554348, intervals 0.6830073-0.9039492 and 0.6334719-0.8773976,
// difference 0.03804348 (-0.06750347 to 0.14359042), z 0.70645198, p 0.47990711.
TEST(PairedAreas, WorkedExampleAsDeLong)
{
    const PairedAreas areas = ComparePairedAreas(LevelsExample());
    ASSERT_TRUE(areas.defined);
    EXPECT_NEAR(areas.areaA, 0.7934783, 1e-7);
    EXPECT_NEAR(areas.areaB, 0.7554348, 1e-7);
    EXPECT_NEAR(areas.intervalA.low, 0.6830073, 1e-7);
    EXPECT_NEAR(areas.intervalA.high, 0.9039492, 1e-7);
    EXPECT_NEAR(areas.intervalB.low, 0.6334719, 1e-7);
    EXPECT_NEAR(areas.intervalB.high, 0.8773976, 1e-7);
    EXPECT_NEAR(areas.difference, 0.03804348, 1e-7);
    ASSERT_TRUE(areas.differenceInterval && areas.z && areas.p);
    EXPECT_NEAR(areas.differenceInterval->low, -0.06750347, 1e-7);
    EXPECT_NEAR(areas.differenceInterval->high, 0.14359042, 1e-7);
    EXPECT_NEAR(*areas.z, 0.70645198, 1e-7);
    EXPECT_NEAR(*areas.p, 0.47990711, 1e-7);
}

// One row per person gives what the grouped counts give.
TEST(PairedAreas, OneRowPerPersonAsGrouped)
{
    std::vector<LevelPair> rows;
    for (const LevelPair &group : LevelsExample()) {
        for (int i = 0; i < int(group.count); ++i)
            rows.push_back({group.disorder, group.a, group.b, 1});
    }
    const PairedAreas grouped = ComparePairedAreas(LevelsExample());
    const PairedAreas each = ComparePairedAreas(rows);
    EXPECT_NEAR(each.areaA, grouped.areaA, 1e-12);
    EXPECT_NEAR(*each.z, *grouped.z, 1e-9);
}

// Levels 2 and 3 positive with both tests.
TEST(PairedAreas, CutOffsGiveThePairedTable)
{
    const std::vector<LevelPair> people = LevelsExample();
    EXPECT_EQ(LevelsOf(people, false), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(LevelsOf(people, true), (std::vector<double>{1, 2, 3}));
    const PairedTable table = CutOffTable(people, 2, 2);
    EXPECT_EQ(table.with, (PairedCounts{16, 2, 1, 1}));
    EXPECT_EQ(table.without, (PairedCounts{15, 5, 6, 20}));
    // At the least suggestive level, everybody is positive.
    EXPECT_EQ(CutOffTable(people, 1, 1).without, (PairedCounts{46, 0, 0, 0}));
}

// By hand, A: of 20 with the disorder 11, 7, 2 at levels 3, 2, 1; of 46
// without 6, 14, 26. B: with 10, 7, 3; without 6, 15, 25.
TEST(PairedAreas, EachTestsRocPoints)
{
    const struct {
        bool testB;
        std::vector<RocPoint> points;
    } rows[] = {{false, {{0, 0}, {6 / 46.0, 11 / 20.0}, {20 / 46.0, 18 / 20.0}, {1, 1}}},
                {true, {{0, 0}, {6 / 46.0, 10 / 20.0}, {21 / 46.0, 17 / 20.0}, {1, 1}}}};
    for (const auto &row : rows) {
        const std::vector<RocPoint> points = RocPointsOf(LevelsExample(), row.testB);
        ASSERT_EQ(points.size(), row.points.size()) << row.testB;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].falsePositiveRate, row.points[i].falsePositiveRate, 1e-12) << row.testB << i;
            EXPECT_NEAR(points[i].sensitivity, row.points[i].sensitivity, 1e-12) << row.testB << i;
        }
    }
    // Nobody without the disorder: no curve.
    EXPECT_TRUE(RocPointsOf(std::vector<LevelPair>{{true, 2, 2, 5}, {true, 1, 1, 1}}, false).empty());
}

TEST(PairedAreas, WhereNoTestCanBeMade)
{
    // One person without the disorder: no interval, no test.
    EXPECT_FALSE(ComparePairedAreas(std::vector<LevelPair>{{true, 2, 2, 5}, {false, 1, 1, 1}}).defined);
    // The same levels for both tests: the difference cannot vary.
    const PairedAreas same = ComparePairedAreas(
        std::vector<LevelPair>{{true, 2, 2, 5}, {true, 1, 1, 2}, {false, 1, 1, 6}, {false, 2, 2, 1}});
    ASSERT_TRUE(same.defined);
    EXPECT_EQ(same.difference, 0);
    EXPECT_FALSE(same.z);
    EXPECT_FALSE(same.differenceInterval);
}

} // namespace
