// The second test without any window: what is read from its fields, the
// probabilities after both results, zero counts corrected, certain rates
// that give no probability, and random tests.

#include "measures.h"
#include "measuresfixture.h"
#include "secondtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace calc;

// Runs texts through ReadSecondTest and compares the kind of input and, when a test was given, its
// method and rates. Texts stand in the order tp, fp, fn, tn, sensitivity, false-positive rate.
TEST(SecondTest, Reading)
{
    // The method and rates are compared only for Given, so the other cases leave them at their
    // defaults.
    struct Case {
        const char *name;
        SecondTestTexts texts;
        SecondTestInput input;
        Method method = Method::Counts;
        double sensitivity = 0, falsePositiveRate = 0;
    };
    // Sensitivity is tp / (tp + fn) and the false-positive rate fp / (fp + tn): 90, 50, 10, 950
    // give 90 / 100 = 0.9 and 50 / 1000 = 0.05. With 90, 0, 10, 880 the added halves make 90.5 /
    // 101 and 0.5 / 881. When tp and fn are both 0 the sensitivity has no denominator, and the
    // input is EmptyColumn instead of being corrected. A negative count makes the input
    // Incomplete, but a negative percentage makes it OutOfRange.
    const Case cases[] = {
        {"nothing", {}, SecondTestInput::None},
        {"blanks", {" ", "", "\n", "", " ", ""}, SecondTestInput::None},
        {"counts", {"90", "50", "10", "950"}, SecondTestInput::Given, Method::Counts, 0.9, 0.05},
        {"percentages",
         {.sensitivity = "90", .falsePositiveRate = "5"},
         SecondTestInput::Given,
         Method::Percentages,
         0.9,
         0.05},
        {"decimal commas",
         {.sensitivity = "90,5", .falsePositiveRate = "0,5"},
         SecondTestInput::Given,
         Method::Percentages,
         0.905,
         0.005},
        {"counts win", {"90", "50", "10", "950", "10", "10"}, SecondTestInput::Given, Method::Counts, 0.9, 0.05},
        {"three counts", {"90", "50", "10", ""}, SecondTestInput::Incomplete},
        // A zero count is a finding: 0.5 is added to each of the four.
        {"no false positives", {"90", "0", "10", "880"}, SecondTestInput::Given, Method::Counts, 90.5 / 101, 0.5 / 881},
        {"counts with spaces and a line break",
         {" 90", "0\n", "10 ", "880"},
         SecondTestInput::Given,
         Method::Counts,
         90.5 / 101,
         0.5 / 881},
        {"nobody with the disorder", {"0", "50", "0", "950"}, SecondTestInput::EmptyColumn},
        {"nobody at all", {"0", "0", "0", "0"}, SecondTestInput::EmptyColumn},
        {"a negative count", {"90", "-5", "10", "950"}, SecondTestInput::Incomplete},
        {"one percentage", {.sensitivity = "90"}, SecondTestInput::Incomplete},
        {"rates of 0 and 100",
         {.sensitivity = "100", .falsePositiveRate = "0"},
         SecondTestInput::Given,
         Method::Percentages,
         1,
         0},
        {"above 100", {.sensitivity = "190", .falsePositiveRate = "5"}, SecondTestInput::OutOfRange},
        {"below 0", {.sensitivity = "90", .falsePositiveRate = "-5"}, SecondTestInput::OutOfRange},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SecondTestReading reading = ReadSecondTest(c.texts);
        EXPECT_EQ(reading.input, c.input);
        // A test is there exactly when the input is Given; callers may rely on either sign.
        EXPECT_EQ(reading.test.has_value(), c.input == SecondTestInput::Given);
        if (reading.test) {
            EXPECT_EQ(reading.test->method, c.method);
            EXPECT_DOUBLE_EQ(reading.test->sensitivity, c.sensitivity);
            EXPECT_DOUBLE_EQ(reading.test->falsePositiveRate, c.falsePositiveRate);
            // Among the Given cases fp is the only count that is ever 0, so its text tells whether
            // the correction applies. A rate typed as 0 % is taken as it stands and is not marked
            // corrected.
            EXPECT_EQ(reading.test->corrected, std::string_view(c.texts.fp) == "0" || c.texts.fp == "0\n");
        }
    }
}

// Colorectal screening followed by a test of sensitivity 90 % and specificity
// 95 %, in a group where 0.3 % have the disorder; the expected figures from
// the formulas, worked out independently.
TEST(SecondTest, AfterAPositiveFirstTest)
{
    const std::optional<Measures> table = ComputeMeasures({"15", "299", "15", "9671"});
    const SecondTestReading counts = ReadSecondTest({"90", "50", "10", "950"});
    ASSERT_TRUE(table && counts.test);
    // Worked by odds: 0.003 / 0.997 = 0.003009. The first test's positive ratio is 0.5 / (299 /
    // 9970) = 16.67, the second's 0.9 / 0.05 = 18, so the odds become 0.903 and the probability
    // 0.903 / 1.903 = 47.5 %. For a negative second result the ratio is 0.1 / 0.95 = 0.105, the
    // odds 0.00528 and the probability 0.525 %.
    const TwoTests both = CombineTests(*table, *counts.test, 0.003);
    ASSERT_TRUE(both.bothPositive && both.bothPositiveInterval);
    EXPECT_EQ(Percent(*both.bothPositive), "47.5");
    EXPECT_EQ(IntervalPercent(*both.bothPositiveInterval), "36.2–59.0");
    ASSERT_TRUE(both.positiveThenNegative && both.positiveThenNegativeInterval);
    EXPECT_EQ(Percent(*both.positiveThenNegative), "0.525");
    EXPECT_EQ(IntervalPercent(*both.positiveThenNegativeInterval), "0.262–1.05");
    // Asking for two positives multiplies the sensitivities, 0.5 × 0.9 = 0.45. Asking for at least
    // one multiplies the misses, 1 - 0.5 × 0.1 = 0.95, and the specificities. The tolerance of
    // 1e-15 allows for rounding in the last digits.
    EXPECT_DOUBLE_EQ(both.bothPositiveRule.sensitivity, 0.45);
    EXPECT_NEAR(both.bothPositiveRule.specificity, 1 - (299.0 / 9970) * 0.05, 1e-15);
    EXPECT_DOUBLE_EQ(both.eitherPositiveRule.sensitivity, 0.95);
    EXPECT_NEAR(both.eitherPositiveRule.specificity, 9671.0 / 9970 * 0.95, 1e-15);

    // Percentages: no intervals; 100,000 people are the fewest whose whole
    // numbers tell 47.4 %: 300 have the disorder, 150 test positive first and
    // 135 on both; of the 99,700 without, 2,991 test positive first and 150 on both.
    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    // The first test's false-positive rate is now 3 % exactly and not 299 / 9970, which moves the
    // result from 47.5 to 47.4 %.
    const SecondTestReading rates = ReadSecondTest({.sensitivity = "90", .falsePositiveRate = "5"});
    ASSERT_TRUE(percentages && rates.test);
    const TwoTests estimated = CombineTests(*percentages, *rates.test, 0.003);
    ASSERT_TRUE(estimated.bothPositive);
    EXPECT_EQ(Percent(*estimated.bothPositive), "47.4");
    EXPECT_FALSE(estimated.bothPositiveInterval || estimated.positiveThenNegativeInterval);
    const TwoTestFrequencies &f = estimated.frequencies;
    EXPECT_EQ(f.population, 100000);
    EXPECT_EQ(f.withDisorder, 300);
    EXPECT_EQ(f.firstPositive, 150);
    EXPECT_EQ(f.bothPositive, 135);
    EXPECT_EQ(f.withoutDisorder, 99700);
    EXPECT_EQ(f.falseFirstPositive, 2991);
    // 5 % of 2,991 is 149.55, rounded to 150 people; 135 / (135 + 150) is still 47.4 %.
    EXPECT_EQ(f.falseBothPositive, 150);
    EXPECT_TRUE(f.whole);
}

// A confirmatory test without false positives, or without false negatives:
// its likelihood ratios with 0.5 added to each count (Haldane-Anscombe).
// Expected figures from the log-method formulas in an independent script.
TEST(SecondTest, ZeroCountsAreCorrected)
{
    const std::optional<Measures> table = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(table);
    struct Case {
        SecondTestTexts texts;
        const char *bothPositive, *bothInterval, *thenNegative, *thenInterval;
    };
    // The first row has no false positives, the second no false negatives. In the first, the
    // positive ratio is (90.5 / 101) / (0.5 / 881) = 1579; the odds after the first positive,
    // 0.0502, become 79.2, which is 98.8 %. In the second, the negative ratio is (0.5 / 91) /
    // (880.5 / 901) = 0.00562, which leaves 0.0282 %.
    const Case cases[] = {
        {{"90", "0", "10", "880"}, "98.8", "82.8–99.923", "0.519", "0.263–1.02"},
        {{"90", "20", "0", "880"}, "68.7", "55.4–79.5", "0.0282", "0.00173–0.457"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.texts.fp) + "/" + std::string(c.texts.fn));
        const SecondTestReading reading = ReadSecondTest(c.texts);
        ASSERT_TRUE(reading.test && reading.test->corrected);
        // The table's own prevalence is 30 / 10,000 = 0.003, the same group as in the test above.
        const TwoTests both = CombineTests(*table, *reading.test, table->prevalence);
        ASSERT_TRUE(both.bothPositive && both.bothPositiveInterval && both.positiveThenNegative &&
                    both.positiveThenNegativeInterval);
        EXPECT_EQ(Percent(*both.bothPositive), c.bothPositive);
        EXPECT_EQ(IntervalPercent(*both.bothPositiveInterval), c.bothInterval);
        EXPECT_EQ(Percent(*both.positiveThenNegative), c.thenNegative);
        EXPECT_EQ(IntervalPercent(*both.positiveThenNegativeInterval), c.thenInterval);
        // After the correction no ratio is infinite, so there is no reason to withhold the
        // probability.
        EXPECT_EQ(both.bothPositiveWhy, NoProbability::No);
    }
}

// Rates of 0 % or 100 % make a likelihood ratio 0 or infinite: no
// probability is claimed for that result, the other one is still given.
TEST(SecondTest, CertaintyFromPercentagesGivesNoProbability)
{
    const std::optional<Measures> table = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(table);
    struct Case {
        const char *sensitivity, *falsePositiveRate;
        NoProbability bothPositive, positiveThenNegative;
    };
    // The positive ratio is sensitivity / false-positive rate: 90 / 0 is infinite, 0 / 5 is zero,
    // 0 / 0 is undefined. The negative ratio is (100 - sensitivity) / (100 - false-positive rate):
    // 0 / 95 is zero, 10 / 0 infinite, 0 / 0 undefined. Each row breaks one ratio and leaves the
    // other usable.
    const Case cases[] = {
        {"90", "0", NoProbability::RatioInfinite, NoProbability::No},
        {"0", "5", NoProbability::RatioZero, NoProbability::No},
        {"0", "0", NoProbability::RatioUndefined, NoProbability::No},
        {"100", "5", NoProbability::No, NoProbability::RatioZero},
        {"90", "100", NoProbability::No, NoProbability::RatioInfinite},
        {"100", "100", NoProbability::No, NoProbability::RatioUndefined},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sensitivity) + " / " + c.falsePositiveRate);
        const SecondTestReading reading =
            ReadSecondTest({.sensitivity = c.sensitivity, .falsePositiveRate = c.falsePositiveRate});
        ASSERT_TRUE(reading.test);
        const TwoTests both = CombineTests(*table, *reading.test, 0.003);
        EXPECT_EQ(both.bothPositiveWhy, c.bothPositive);
        EXPECT_EQ(both.positiveThenNegativeWhy, c.positiveThenNegative);
        // NoProbability::No means that nothing stands in the way, so the value must exist exactly
        // then.
        EXPECT_EQ(both.bothPositive.has_value(), c.bothPositive == NoProbability::No);
        EXPECT_EQ(both.positiveThenNegative.has_value(), c.positiveThenNegative == NoProbability::No);
        for (const std::optional<double> &value : {both.bothPositive, both.positiveThenNegative}) {
            if (value) {
                // A value that is given must lie strictly between 0 and 1, so it claims no
                // certainty.
                EXPECT_TRUE(*value > 0 && *value < 1) << *value;
            }
        }
    }
}

// Over random tests: a second test that cannot tell (likelihood ratios of 1)
// leaves the first test's value; the order of the tests does not change the
// value after two positives; every interval holds its value.
TEST(SecondTest, PropertyOverRandomTests)
{
    // The fixed seed repeats the same cases from run to run. The C++ standard leaves the algorithm
    // of the distributions open, so another standard library may draw other cases.
    std::mt19937 random(20261214);
    // Counts start at 1: a zero would bring in the 0.5 correction, and the two roles of a table
    // might no longer have the same rates.
    const auto count = [&] { return std::to_string(std::uniform_int_distribution(1, 5000)(random)); };
    // Between 0.1 and 99.9, never 0 or 100, so that both likelihood ratios exist.
    const auto percent = [&] { return std::to_string(std::uniform_int_distribution(1, 999)(random) / 10.0); };
    for (int i = 0; i < 2000; ++i) {
        const std::string a[4] = {count(), count(), count(), count()};
        const std::string b[4] = {count(), count(), count(), count()};
        // Drawn evenly on a logarithmic scale, from about 0.89 down to 0.00001, so that rare
        // disorders come up as often as common ones.
        const double prevalence = std::pow(10.0, -std::uniform_real_distribution(0.05, 5.0)(random));
        const std::string inputs = a[0] + "/" + a[1] + "/" + a[2] + "/" + a[3] + " then " + b[0] + "/" + b[1] + "/" +
                                   b[2] + "/" + b[3] + " at " + std::to_string(prevalence);
        SCOPED_TRACE(inputs);
        // Each table is read in both roles, as a first test and as a second, so that the pair can
        // be combined in either order.
        const std::optional<Measures> first = ComputeMeasures({a[0], a[1], a[2], a[3]});
        const std::optional<Measures> firstAsSecond = ComputeMeasures({b[0], b[1], b[2], b[3]});
        const SecondTestReading second = ReadSecondTest({b[0], b[1], b[2], b[3]});
        const SecondTestReading secondAsFirst = ReadSecondTest({a[0], a[1], a[2], a[3]});
        ASSERT_TRUE(first && firstAsSecond && second.test && secondAsFirst.test);

        const TwoTests ab = CombineTests(*first, *second.test, prevalence);
        const TwoTests ba = CombineTests(*firstAsSecond, *secondAsFirst.test, prevalence);
        ASSERT_TRUE(ab.bothPositive && ba.bothPositive);
        // The odds are multiplied by both positive ratios, and a product does not depend on the
        // order; the tolerance is for rounding.
        EXPECT_NEAR(*ab.bothPositive, *ba.bothPositive, 1e-12);
        for (const auto &[value, interval] : {std::pair{ab.bothPositive, ab.bothPositiveInterval},
                                              std::pair{ab.positiveThenNegative, ab.positiveThenNegativeInterval}}) {
            ASSERT_TRUE(value && interval);
            EXPECT_TRUE(interval->low >= 0 && interval->low <= *value && *value <= interval->high &&
                        interval->high <= 1);
        }

        // With both rates equal to r the ratios are r / r and (1 - r) / (1 - r), both 1, so the
        // second result moves nothing.
        const std::string rate = percent();
        const SecondTestReading blind = ReadSecondTest({.sensitivity = rate, .falsePositiveRate = rate});
        ASSERT_TRUE(blind.test);
        const TwoTests unchanged = CombineTests(*first, *blind.test, prevalence);
        const PredictiveValues firstOnly = PredictiveValuesAt(*first, prevalence);
        EXPECT_NEAR(*unchanged.bothPositive, *firstOnly.ppv, 1e-12);
        // This is the PPV too and not a negative value: both probabilities are those of people
        // whose first test was positive.
        EXPECT_NEAR(*unchanged.positiveThenNegative, *firstOnly.ppv, 1e-12);
    }
}
