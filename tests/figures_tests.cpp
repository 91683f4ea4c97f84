// The figures the Details window's sentences give, without any window: the
// natural frequencies, the predictive values at another prevalence, the
// plain fractions, and how every figure is written.

#include "calculate.h"
#include "figures.h"
#include "measures.h"
#include "measuresfixture.h"
#include "number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace calc;

// Each row goes from typed texts through ComputeMeasures to people. Percentages are rounded to
// whole people where a population allows it: 1 % of 1000 is 10, 80 % of those is 8, and 9.6 % of
// the other 990 is 95.04, expected as 95.
TEST(Measures, NaturalFrequencies)
{
    struct Case {
        const char *name;
        EntryTexts texts;
        double population, withDisorder, truePositive, withoutDisorder, falsePositive;
        bool whole;
    };
    // A percentage, so as a fraction it is 1e-12. That is why 10000 people hold just 1e-8 with the
    // disorder.
    const std::string tiny = "0.0000000001";
    // Counts are given in the order true positive, false positive, false negative, true negative:
    // 15 and 15 make the 30 with the disorder. Rows with whole false keep their fractions of a
    // person unrounded.
    const Case cases[] = {
        {"mammography", {.pre = "1", .dt = "80", .t = "9.6"}, 1000, 10, 8, 990, 95, true},
        {"colorectal percentages", {.pre = "0.3", .dt = "50", .t = "3"}, 10000, 30, 15, 9970, 299, true},
        {"ten percent prevalence", {.pre = "10", .dt = "90", .t = "9"}, 1000, 100, 90, 900, 81, true},
        {"colorectal table", {"15", "299", "15", "9671"}, 10000, 30, 15, 9970, 299, true},
        {"pasted non-whole counts", {"12.5", "2.5", "7.5", "77.5"}, 100, 20, 12.5, 80, 2.5, false},
        // Below one person in 10^9 no whole population tells 50 %.
        {"no whole population fits",
         {.pre = tiny, .dt = "100", .t = tiny},
         1e4,
         1e-8,
         1e-8,
         1e4 - 1e-8,
         (1e4 - 1e-8) * 1e-12,
         false},
        {"counts beyond a double", {HugeCount(), HugeCount(), "1", "1"}, 1000, 500, 500, 500, 500, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Measures> measures = ComputeMeasures(c.texts);
        // Stops the whole test, not just this row, because the next line dereferences the
        // optional.
        ASSERT_TRUE(measures.has_value());
        const Frequencies &f = measures->frequencies;
        EXPECT_DOUBLE_EQ(f.population, c.population);
        EXPECT_DOUBLE_EQ(f.withDisorder, c.withDisorder);
        EXPECT_DOUBLE_EQ(f.truePositive, c.truePositive);
        EXPECT_DOUBLE_EQ(f.withoutDisorder, c.withoutDisorder);
        EXPECT_DOUBLE_EQ(f.falsePositive, c.falsePositive);
        EXPECT_EQ(f.whole, c.whole);
        // The remaining boxes are checked against the result's own fields, so the tree must add up
        // after rounding: for mammography 10 - 8 = 2, 990 - 95 = 895 and 8 + 95 = 103.
        EXPECT_DOUBLE_EQ(f.falseNegative, f.withDisorder - f.truePositive);
        EXPECT_DOUBLE_EQ(f.trueNegative, f.withoutDisorder - f.falsePositive);
        EXPECT_DOUBLE_EQ(f.testPositive, f.truePositive + f.falsePositive);
        // Relies on Calculate putting the predictive value last in its writes. The two are
        // compared as text, so they must agree in the digits the mask prints.
        EXPECT_EQ(Format(100 * f.ppv, kPercentMask), Calculate(c.texts).writes.back().text);
    }
}

TEST(Measures, PredictiveValuesAtAnotherPrevalence)
{
    // Standard logit intervals at 3 %; the intervals of the likelihood ratios at the same time.
    const std::optional<Measures> caseControl = ComputeMeasures({"240", "87", "178", "288"});
    ASSERT_TRUE(caseControl.has_value());
    // The prevalence is a fraction, not a percentage.
    const PredictiveValues at3 = PredictiveValuesAt(*caseControl, 0.03);
    ASSERT_TRUE(at3.ppv && at3.npv && at3.ppvInterval && at3.npvInterval);
    EXPECT_EQ(Percent(*at3.ppv), "7.11");
    // The likelihood ratio is (240/418) / (87/375) = 2.475, which turns odds of 0.03/0.97 into
    // 0.0765. The standard error of its logarithm is 0.103, so the 95 % limits are those odds
    // divided and multiplied by 1.224: 0.0626 and 0.0937, or 5.89 % and 8.56 %.
    EXPECT_EQ(IntervalPercent(*at3.ppvInterval), "5.89–8.56");
    EXPECT_EQ(Percent(*at3.npv), "98.3");
    EXPECT_EQ(IntervalPercent(*at3.npvInterval), "98.1–98.5");

    // A logit interval never reaches 0: 1/2/3/4 at 0.1 % is 0.075 % (0.0098–0.574).
    const std::optional<Measures> small = ComputeMeasures({"1", "2", "3", "4"});
    ASSERT_TRUE(small.has_value());
    const PredictiveValues atTenth = PredictiveValuesAt(*small, 0.001);
    ASSERT_TRUE(atTenth.ppv && atTenth.ppvInterval);
    EXPECT_EQ(Percent(*atTenth.ppv), "0.0750");
    // With so few people the factor is about 7.7 each way, so the interval is very lopsided around
    // 0.0750 once it is turned back into percentages.
    EXPECT_EQ(IntervalPercent(*atTenth.ppvInterval), "0.00976–0.574");

    // At the table's own prevalence they are the table's.
    const std::optional<Measures> colorectal = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(colorectal.has_value());
    const PredictiveValues atSample = PredictiveValuesAt(*colorectal, colorectal->prevalence);
    ASSERT_TRUE(atSample.ppv && atSample.npv);
    // 15 true positives among 15 + 299 positive tests; the tolerance leaves room for
    // floating-point rounding.
    EXPECT_NEAR(*atSample.ppv, 15.0 / 314, 1e-12);
    EXPECT_NEAR(*atSample.npv, 9671.0 / 9686, 1e-12);

    // Percentages: values without intervals.
    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    const PredictiveValues atTen = PredictiveValuesAt(*percentages, 0.1);
    ASSERT_TRUE(atTen.ppv && atTen.npv);
    // 0.1 here and "10" there are the same prevalence: 0.05 / (0.05 + 0.027), about 64.9 %, by
    // both routes.
    EXPECT_EQ(Format(100 * *atTen.ppv, kPercentMask),
              Calculate({.pre = "10", .dt = "50", .t = "3"}).writes.back().text);
    EXPECT_NEAR(*atTen.npv, 0.9 * 0.97 / (0.9 * 0.97 + 0.1 * 0.5), 1e-12);
    // Percentages carry no number of people, so there is nothing to base a standard error on.
    EXPECT_FALSE(atTen.ppvInterval || atTen.npvInterval);

    // Nobody tests negative: no NPV.
    const std::optional<Measures> allPositive = ComputeMeasures({.pre = "50", .dt = "100", .t = "100"});
    ASSERT_TRUE(allPositive.has_value());
    const PredictiveValues atHalf = PredictiveValuesAt(*allPositive, 0.5);
    // The fallback of -1 makes a missing value fail the comparison instead of being dereferenced.
    EXPECT_EQ(atHalf.ppv.value_or(-1), 0.5);
    EXPECT_FALSE(atHalf.npv.has_value());

    // The prevalence must lie strictly between 0 and 1. NaN has its own place because it compares
    // false with both bounds.
    for (const double outside : {0.0, 1.0, -0.5, std::nan("")}) {
        const PredictiveValues none = PredictiveValuesAt(*caseControl, outside);
        EXPECT_FALSE(none.ppv || none.npv || none.ppvInterval || none.npvInterval) << outside;
    }
}

TEST(Measures, PlainFractions)
{
    using Kind = PlainFraction::Kind;
    // The defaults let a row name just what its kind uses: n for one in n, k and m for k in m. The
    // rest must come back as zero or false.
    struct Case {
        double fraction;
        Kind kind;
        double n = 0;
        int k = 0, m = 0;
        bool fewer = false;
    };
    // One in n is rounded to two significant figures: 314/15 = 20.9 gives 21, and 9686/15 = 645.7
    // gives 650. Beyond one in 10^9, n stays there and fewer is set.
    const Case cases[] = {
        {15.0 / 314, Kind::OneIn, 21},
        {0.1, Kind::OneIn, 10},
        {1 - 9671.0 / 9686, Kind::OneIn, 650},
        {1.0 / 1333, Kind::OneIn, 1300},
        {0.3, Kind::KInM, 0, 3, 10},
        {0.526, Kind::KInM, 0, 1, 2},
        {2.0 / 3, Kind::KInM, 0, 2, 3},
        {0.975, Kind::AllButOneIn, 40},
        {1, Kind::All},
        {0, Kind::None},
        {1e-12, Kind::OneIn, 1e9, 0, 0, true},
        {1 - 1e-12, Kind::AllButOneIn, 1e9, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        const PlainFraction plain = Plain(c.fraction);
        EXPECT_EQ(plain.kind, c.kind);
        // Compared exactly, so n must really be rounded: 1 / (1 - 0.975) falls just short of 40 in
        // doubles.
        EXPECT_EQ(plain.n, c.n);
        EXPECT_EQ(plain.k, c.k);
        EXPECT_EQ(plain.m, c.m);
        EXPECT_EQ(plain.fewer, c.fewer);
    }
}

TEST(Figures, EdgeValues)
{
    struct Case {
        double number;
        std::string percent, ratio, count;
    };
    // Near 100 a percentage keeps two significant figures of what is missing: 99.8451 lacks 0.15,
    // hence 99.85, and 99.99 lacks 0.010, hence 99.990. A count that is not whole keeps a decimal,
    // so 99.99 reads 100.0 and not 100.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {100, "100", "100", "100"},
        {50, "50.0", "50.0", "50"},
        {4.77707, "4.78", "4.78", "4.78"},
        {0.3, "0.300", "0.300", "0.300"},
        {96.0, "96.0", "96.0", "96"},
        {99.8451, "99.85", "99.8", "99.8"},
        {99.99, "99.990", "100", "100.0"},
        {99.9999, "99.99990", "100", "100.0"},
        {0.0001, "0.000100", "0.000100", "0.000100"},
        {9.996, "10.0", "10.0", "10.0"},
        {999.6, "999.6", "1000", "999.6"},
        {0.625, "0.625", "0.625", "0.625"},
        {3.125, "3.13", "3.13", "3.13"}, // ties away from zero
        {0.03125, "0.0313", "0.0313", "0.0313"},
        {4533830.45, "4533830.5", "4530000", "4533830.5"},
        {551410121.56, "551410121.6", "551000000", "551410121.6"},
        {12.5, "12.5", "12.5", "12.5"},
        {1e-9, "0.000000001", "1.00e-9", "0.000000001"},
        {4e-9, "0.000000004", "4.00e-9", "0.000000004"},
        {1e-12, "<0.000000001", "1.00e-12", "<0.000000001"},
        // Ratios keep three significant figures beyond nine decimals.
        {1.41421e-9, "0.000000001", "1.41e-9", "0.000000001"},
        {7.0957e-8, "0.000000071", "7.10e-8", "0.000000071"},
        {1.5e-7, "0.000000150", "0.000000150", "0.000000150"},
        {1e300, "", "1.00e300", "1" + std::string(300, '0')},
        {4.5e17, "", "4.50e17", "450000000000000000"},
    };
    // Only what applies is checked: no percentage above 100, no count of millions with decimals.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        if (c.number <= 100) {
            EXPECT_EQ(PercentFigure(c.number), c.percent);
        }
        EXPECT_EQ(RatioFigure(c.number), c.ratio);
        // Whole numbers are checked at any size, 1e300 included; 4533830.45 is skipped, so its
        // count column is not compared.
        if (std::floor(c.number) == c.number || c.number < 1e6) {
            EXPECT_EQ(CountFigure(c.number), c.count);
        }
    }
    // Rounded up to three figures, the largest ratios would read as infinite.
    EXPECT_EQ(RatioFigure(std::numeric_limits<double>::max()), "1.79e308");
    EXPECT_EQ(RatioFigure(1.7976931348623137e308), "1.79e308");
    // This one rounds down to 1.79 by itself, unlike the two above.
    EXPECT_EQ(RatioFigure(1.7949e308), "1.79e308");
    EXPECT_EQ(PercentFigure(1e-12), "<0.000000001");
    // Doubles near 100 are about 1.4e-14 apart, so this is truly below 100, and nine decimals
    // would round it up to 100.
    EXPECT_EQ(PercentFigure(100 - 1e-12), ">99.999999999");
    EXPECT_EQ(PercentFigure(std::nan("")), "");
    // Negative zero equals zero, but ordinary formatting would print its sign.
    EXPECT_EQ(PercentFigure(-0.0), "0");
}
