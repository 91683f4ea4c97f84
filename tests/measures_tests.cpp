// The figures of the Details window without any window: ComputeMeasures, the
// natural frequencies, the predictive values at another prevalence, the plain
// fractions, and how every figure is written.

#include "calculate.h"
#include "figures.h"
#include "measures.h"
#include "number.h"
#include "secondtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace calc;

namespace {

// 1e308: two of them overflow a double.
const std::string &HugeCount()
{
    // The string holds 308 nines, just under 1e308, so a single count still fits a double (the
    // largest is about 1.797e308) while the sum of two does not. It is built once and lives until
    // the program ends, so a case that merely refers to it stays valid.
    static const std::string count(308, '9');
    return count;
}

// A row's figures as the table shows them: "4.78" and "2.92–7.73".
struct ExpectedRow {
    // The row to look up in the computed table. The two figures below are compared as text, so a
    // case fixes the rounding and the number of decimals as well as the value.
    Row row;
    const char *value;              // nullptr: the row is absent
    const char *interval = nullptr; // nullptr: not checked; "": none
};

// Writes the interval with the measure's own figure function, so a percentage and a ratio each get
// their own rounding. A measure without an interval gives an empty string, which is what an
// expected "" in the tables is compared with.
std::string IntervalFigures(const Measure &measure)
{
    if (!measure.interval)
        return {};
    return measure.figure(measure.interval->low) + "\u2013" + measure.figure(measure.interval->high);
}

// "4.78" for a fraction of 0.04777.
std::string Percent(double fraction) { return PercentFigure(100 * fraction); }

// The bounds here are fractions from 0 to 1 and are scaled by Percent, unlike those of a Measure,
// which are already in the unit shown. An interval of 0.0589 to 0.0856 reads "5.89–8.56".
std::string IntervalPercent(const Interval &interval)
{
    return Percent(interval.low) + "\u2013" + Percent(interval.high);
}

} // namespace

// Expected figures from an independent implementation of the same formulas
// (Wilson score, log method, z = 1.959963984540054), which agree at one
// decimal with R's epiR 2.0.57 on these tables.
TEST(Measures, Tables)
{
    struct Case {
        const char *name;
        EntryTexts texts;
        // The source the figures are expected to come from: four usable counts take precedence
        // over percentages given beside them.
        Method method;
        std::vector<ExpectedRow> rows;
    };
    // Counts stand in the order true positives, false positives, false negatives, true negatives;
    // percentages are prevalence, sensitivity and false positive rate. For 15, 299, 15, 9671 the
    // prevalence is 30 / 10000 = 0.300 %, the positive predictive value 15 / 314 = 4.78 %, the
    // positive likelihood ratio 0.5 / (299 / 9970) = 16.7 and the accuracy 9686 / 10000 = 96.9 %.
    const Case cases[] = {
        {"colorectal table",
         {"15", "299", "15", "9671"},
         Method::Counts,
         {{Row::Prevalence, "0.300", "0.210–0.428"},
          {Row::Sensitivity, "50.0", "33.2–66.8"},
          {Row::Specificity, "97.0", "96.6–97.3"},
          {Row::FalsePositiveRate, "3.00", "2.68–3.35"},
          {Row::PositivePredictiveValue, "4.78", "2.92–7.73"},
          {Row::NegativePredictiveValue, "99.85", "99.74–99.906"},
          {Row::PositiveLikelihoodRatio, "16.7", "11.5–24.3"},
          {Row::NegativeLikelihoodRatio, "0.515", "0.360–0.737"},
          {Row::Accuracy, "96.9", "96.5–97.2"}}},
        {"colorectal percentages",
         {.pre = "0.3", .dt = "50", .t = "3"},
         Method::Percentages,
         {{Row::Prevalence, "0.300", ""},
          {Row::Sensitivity, "50.0", ""},
          {Row::Specificity, "97.0", ""},
          {Row::FalsePositiveRate, "3.00", ""},
          {Row::PositivePredictiveValue, "4.78", ""},
          {Row::NegativePredictiveValue, "99.85", ""},
          {Row::PositiveLikelihoodRatio, "16.7", ""},
          {Row::NegativeLikelihoodRatio, "0.515", ""},
          {Row::Accuracy, nullptr}}},
        {"colorectal percentages with decimal commas",
         {.pre = "0,3", .dt = "50", .t = "3,0"},
         Method::Percentages,
         {{Row::Prevalence, "0.300", ""}, {Row::PositivePredictiveValue, "4.78", ""}}},
        {"ten percent prevalence",
         {.pre = "10", .dt = "90", .t = "9"},
         Method::Percentages,
         {{Row::Specificity, "91.0", ""},
          {Row::PositivePredictiveValue, "52.6", ""},
          {Row::NegativePredictiveValue, "98.8", ""},
          {Row::PositiveLikelihoodRatio, "10.0", ""},
          {Row::NegativeLikelihoodRatio, "0.110", ""}}},
        // Liver scan against pathology, 344 patients: Altman DG, Bland JM. Diagnostic tests 1: sensitivity and
        // specificity. BMJ 1994;308:1552, and Diagnostic tests 2: predictive values. BMJ 1994;309:102.
        {"liver scan",
         {"231", "32", "27", "54"},
         Method::Counts,
         {{Row::Prevalence, "75.0"},
          {Row::Sensitivity, "89.5"},
          {Row::Specificity, "62.8"},
          {Row::PositivePredictiveValue, "87.8"},
          {Row::NegativePredictiveValue, "66.7"}}},
        // Wilson intervals of 81/263 (0.2553-0.3662) and 15/148 (0.0624-0.1605): Newcombe RG. Two-sided
        // confidence intervals for the single proportion. Stat Med 1998;17:857-872, Table I.
        {"published Wilson intervals",
         {"81", "15", "182", "133"},
         Method::Counts,
         {{Row::Sensitivity, "30.8", "25.5–36.6"},
          {Row::FalsePositiveRate, "10.1", "6.24–16.0"},
          {Row::Specificity, "89.9", "84.0–93.8"}}},
        {"likelihood ratios of a case-control table",
         {"240", "87", "178", "288"},
         Method::Counts,
         {{Row::PositiveLikelihoodRatio, "2.47", "2.02–3.03"}, {Row::NegativeLikelihoodRatio, "0.554", "0.490–0.628"}}},
        // Near 100 % and near 0: enough decimals that nothing reads as 0 or 100.
        {"nearly perfect test",
         {"9999", "1", "1", "9999"},
         Method::Counts,
         {{Row::Sensitivity, "99.990", "99.943–99.9982"},
          {Row::FalsePositiveRate, "0.0100", "0.00177–0.0566"},
          {Row::PositiveLikelihoodRatio, "10000", "1410–71000"},
          {Row::NegativeLikelihoodRatio, "0.000100", "0.0000141–0.000710"},
          {Row::Accuracy, "99.990", "99.964–99.9973"}}},
        {"rare disorder",
         {"1", "1", "1", "99999999"},
         Method::Counts,
         {{Row::Prevalence, "0.00000200", "0.000000548–0.00000729"},
          {Row::Specificity, "99.9999990", "99.9999943–99.99999982"},
          {Row::PositiveLikelihoodRatio, "50000000", "4530000–551000000"}}},
        // LR+ = (25/32) / (1/4) = 3.125 exactly: the tie goes away from zero.
        {"a tie at the third figure", {"25", "1", "7", "3"}, Method::Counts, {{Row::PositiveLikelihoodRatio, "3.13"}}},
        {"counts win over percentages",
         {"15", "299", "15", "9671", "10", "90", "9"},
         Method::Counts,
         {{Row::PositivePredictiveValue, "4.78", "2.92–7.73"}}},
        {"pasted non-whole counts", {"12.5", "2.5", "7.5", "77.5"}, Method::Counts, {{Row::Prevalence, "20.0"}}},
        // Every sum overflows; samples that large leave no room around the value.
        {"counts beyond a double",
         {HugeCount(), HugeCount(), HugeCount(), HugeCount()},
         Method::Counts,
         {{Row::Prevalence, "50.0", "50.0–50.0"},
          {Row::Sensitivity, "50.0", "50.0–50.0"},
          {Row::NegativePredictiveValue, "50.0", "50.0–50.0"},
          {Row::PositiveLikelihoodRatio, "1.00", "1.00–1.00"},
          {Row::Accuracy, "50.0", "50.0–50.0"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Measures> measures = ComputeMeasures(c.texts);
        // An ASSERT leaves the whole test, not just this case, because everything below
        // dereferences the result. The EXPECT checks further down let the remaining rows and cases
        // run.
        ASSERT_TRUE(measures.has_value());
        EXPECT_EQ(measures->method, c.method);
        // Counts give nine rows. Percentages give eight, because accuracy has no row there; an
        // absent row is different from a row that is present with an undefined value.
        EXPECT_EQ(measures->table.size(), c.method == Method::Counts ? 9u : 8u);
        for (const ExpectedRow &expected : c.rows) {
            // The row is cast to a number so that a failure message can name it; the trace of the
            // case above is still in force and is printed with it.
            SCOPED_TRACE(static_cast<int>(expected.row));
            const Measure *row = measures->find(expected.row);
            if (!expected.value) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(row->value.has_value());
            EXPECT_EQ(row->figure(*row->value), expected.value);
            // A null interval skips the check, while "" goes through it and demands that the
            // measure has no interval.
            if (expected.interval) {
                EXPECT_EQ(IntervalFigures(*row), expected.interval);
            }
        }
    }
}

// The plain members of Measures are fractions from 0 to 1, although the table beside them holds
// percentages: a prevalence of 0.3 % is 0.003 here and reads "0.300" there. Both sources of input
// must fill them in the same unit. The comparison allows a few units in the last place, because
// the values come from divisions.
TEST(Measures, FractionsForTheCurves)
{
    const std::optional<Measures> counts = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(counts.has_value());
    EXPECT_DOUBLE_EQ(counts->prevalence, 0.003);
    EXPECT_DOUBLE_EQ(counts->sensitivity, 0.5);
    // True negatives over all people without the disorder: 9671 / (9671 + 299).
    EXPECT_DOUBLE_EQ(counts->specificity, 9671.0 / 9970);

    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    EXPECT_DOUBLE_EQ(percentages->prevalence, 0.003);
    EXPECT_DOUBLE_EQ(percentages->sensitivity, 0.5);
    EXPECT_DOUBLE_EQ(percentages->specificity, 0.97);
}

// A measure whose formula divides by zero, or whose result does not fit a double, keeps its row in
// the table but has no value, and the row says why. Zero divided by something positive is a proper
// value and must read "0".
TEST(Measures, UndefinedValues)
{
    const std::string tiny = "0." + std::string(299, '0') + "1"; // 1e-300
    const std::string huge = "1" + std::string(300, '0');        // 1e300
    struct Case {
        const char *name;
        EntryTexts texts;
        Row row;
        Undefined why;       // No: defined, with the value below
        const char *value{}; // the figure of a defined value
    };
    // With 100 % prevalence and 100 % sensitivity nobody tests negative, so the negative
    // predictive value is 0 / 0, yet the negative likelihood ratio is (1 - 1) / (1 - 0.5) = 0.
    // With 50, 50 and 100 the ratio is 0.5 / 0, while the predictive value is 0 / 0.25 = 0. In the
    // last case the sensitivity is about 1 and the false positive rate 1e-300 / 1e10 = 1e-310, so
    // the ratio would be 1e310, beyond a double.
    const Case cases[] = {
        {"everybody has it and tests positive",
         {.pre = "100", .dt = "100", .t = "50"},
         Row::NegativePredictiveValue,
         Undefined::NobodyTestsNegative},
        {"a perfect sensitivity",
         {.pre = "100", .dt = "100", .t = "50"},
         Row::NegativeLikelihoodRatio,
         Undefined::No,
         "0"},
        {"everybody tests positive",
         {.pre = "50", .dt = "100", .t = "100"},
         Row::NegativePredictiveValue,
         Undefined::NobodyTestsNegative},
        {"no true negatives",
         {.pre = "50", .dt = "100", .t = "100"},
         Row::NegativeLikelihoodRatio,
         Undefined::NoTrueNegatives},
        {"no true negatives, some false ones",
         {.pre = "50", .dt = "50", .t = "100"},
         Row::NegativeLikelihoodRatio,
         Undefined::NoTrueNegatives},
        {"only false negatives",
         {.pre = "50", .dt = "50", .t = "100"},
         Row::NegativePredictiveValue,
         Undefined::No,
         "0"},
        {"a ratio beyond a double",
         {huge, tiny, "1", "10000000000"},
         Row::PositiveLikelihoodRatio,
         Undefined::TooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Measures> measures = ComputeMeasures(c.texts);
        ASSERT_TRUE(measures.has_value());
        const Measure *row = measures->find(c.row);
        // The row has to be found even when its value is undefined, since it is the row that
        // carries the reason.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->why, c.why);
        // Value and reason exclude each other: a value is there exactly when the reason is
        // Undefined::No.
        EXPECT_EQ(row->value.has_value(), c.why == Undefined::No);
        if (row->value) {
            EXPECT_EQ(row->figure(*row->value), c.value);
        } else {
            // An interval around a value that does not exist would have no meaning, so an
            // undefined row must not have one.
            EXPECT_FALSE(row->interval.has_value());
        }
    }
}

// Inputs that give no measures at all: nothing entered, three counts without percentages to fall
// back on, a prevalence above 100, malformed numbers, and a count with a comma. A comma in a
// percentage is fine, as "0,3" in the table test shows. The message of Calculate is printed on
// failure here; that a message and missing measures go together is asserted over random texts
// further down.
TEST(Measures, NoneWhereCalculateShowsAMessage)
{
    const EntryTexts cases[] = {
        {},
        {"15", "299", "15", ""},
        {.pre = "150", .dt = "90", .t = "9"},
        {.pre = "1.2.3", .dt = "90", .t = "9"},
        {.pre = "1,2.3", .dt = "90", .t = "9"},
        // A count with a comma is no count: "1,820" means 1820 or 1.82, depending on the language.
        {"1,820", "299", "15", "9671"},
    };
    for (const EntryTexts &texts : cases)
        EXPECT_FALSE(ComputeMeasures(texts).has_value()) << Calculate(texts).message;
}

// Checks the people counted in the frequency tree: how many have the disorder, and how many of
// each group test positive. The population is chosen so that whole people can tell the predictive
// value, and when that is impossible the numbers stay fractional and whole is false.
TEST(Measures, NaturalFrequencies)
{
    struct Case {
        const char *name;
        EntryTexts texts;
        double population, withDisorder, truePositive, withoutDisorder, falsePositive;
        bool whole;
    };
    const std::string tiny = "0.0000000001";
    // For 1 %, 80 % and 9.6 % a population of 1000 gives 10 with the disorder, 8 of them positive,
    // and 990 without, of whom 95.04 rounds to 95. At a prevalence of 0.3 % and a sensitivity of
    // 50 %, 1000 people would give 1.5 true positives, so 10000 are used. Pasted counts that are
    // not whole keep their own total of 100 and their fractions.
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
        ASSERT_TRUE(measures.has_value());
        const Frequencies &f = measures->frequencies;
        EXPECT_DOUBLE_EQ(f.population, c.population);
        EXPECT_DOUBLE_EQ(f.withDisorder, c.withDisorder);
        EXPECT_DOUBLE_EQ(f.truePositive, c.truePositive);
        EXPECT_DOUBLE_EQ(f.withoutDisorder, c.withoutDisorder);
        EXPECT_DOUBLE_EQ(f.falsePositive, c.falsePositive);
        EXPECT_EQ(f.whole, c.whole);
        // The other three counts must follow from the five given in the case, after any rounding,
        // so that the branches of the tree add up. For the first case that is 10 - 8 = 2 false
        // negatives, 990 - 95 = 895 true negatives and 8 + 95 = 103 positive tests.
        EXPECT_DOUBLE_EQ(f.falseNegative, f.withDisorder - f.truePositive);
        EXPECT_DOUBLE_EQ(f.trueNegative, f.withoutDisorder - f.falsePositive);
        EXPECT_DOUBLE_EQ(f.testPositive, f.truePositive + f.falsePositive);
        // The predictive value kept with the frequencies is a fraction, hence the factor of 100.
        // Written with the same mask, it must give the very text that Calculate puts into the last
        // field it writes, or the two displays would contradict each other.
        EXPECT_EQ(Format(100 * f.ppv, kPercentMask), Calculate(c.texts).writes.back().text);
    }
}

// Moves the predictive values of a test to a prevalence other than the one in its table. This
// matters for case-control data, where the share of people with the disorder was set by the
// sampling and says nothing about a real group.
TEST(Measures, PredictiveValuesAtAnotherPrevalence)
{
    // Standard logit intervals at 3 %; the intervals of the likelihood ratios at the same time.
    const std::optional<Measures> caseControl = ComputeMeasures({"240", "87", "178", "288"});
    ASSERT_TRUE(caseControl.has_value());
    // The result follows from odds: 0.03 / 0.97 = 0.0309, times the positive likelihood ratio (240
    // / 418) / (87 / 375) = 2.475, gives 0.0765, and 0.0765 / 1.0765 = 7.11 %.
    const PredictiveValues at3 = PredictiveValuesAt(*caseControl, 0.03);
    ASSERT_TRUE(at3.ppv && at3.npv && at3.ppvInterval && at3.npvInterval);
    EXPECT_EQ(Percent(*at3.ppv), "7.11");
    // The bounds follow from the interval of the positive likelihood ratio, 2.02 to 3.03, taken
    // through the same odds: 2.02 gives about 5.9 % and 3.03 about 8.6 %.
    EXPECT_EQ(IntervalPercent(*at3.ppvInterval), "5.89–8.56");
    EXPECT_EQ(Percent(*at3.npv), "98.3");
    // Here the bounds change places, because a larger negative likelihood ratio means a smaller
    // negative predictive value: the upper 0.628 gives 98.1 % and the lower 0.490 gives 98.5 %.
    EXPECT_EQ(IntervalPercent(*at3.npvInterval), "98.1–98.5");

    // A logit interval never reaches 0: 1/2/3/4 at 0.1 % is 0.075 % (0.0098–0.574).
    const std::optional<Measures> small = ComputeMeasures({"1", "2", "3", "4"});
    ASSERT_TRUE(small.has_value());
    const PredictiveValues atTenth = PredictiveValuesAt(*small, 0.001);
    ASSERT_TRUE(atTenth.ppv && atTenth.ppvInterval);
    // The likelihood ratio is (1 / 4) / (2 / 6) = 0.75, and odds of 0.001 / 0.999 times 0.75 give
    // 0.000751, or 0.0750 %.
    EXPECT_EQ(Percent(*atTenth.ppv), "0.0750");
    EXPECT_EQ(IntervalPercent(*atTenth.ppvInterval), "0.00976–0.574");

    // At the table's own prevalence they are the table's.
    const std::optional<Measures> colorectal = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(colorectal.has_value());
    const PredictiveValues atSample = PredictiveValuesAt(*colorectal, colorectal->prevalence);
    ASSERT_TRUE(atSample.ppv && atSample.npv);
    // True positives over all positives, 15 + 299, and below it true negatives over all negatives,
    // 9671 + 15. A tolerance is used because a calculation by way of the prevalence may round
    // differently from one division of counts.
    EXPECT_NEAR(*atSample.ppv, 15.0 / 314, 1e-12);
    EXPECT_NEAR(*atSample.npv, 9671.0 / 9686, 1e-12);

    // Percentages: values without intervals.
    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    const PredictiveValues atTen = PredictiveValuesAt(*percentages, 0.1);
    ASSERT_TRUE(atTen.ppv && atTen.npv);
    // Asking for another prevalence must give the same text as typing that prevalence into the
    // entry fields, so the two ways to the figure cannot drift apart.
    EXPECT_EQ(Format(100 * *atTen.ppv, kPercentMask),
              Calculate({.pre = "10", .dt = "50", .t = "3"}).writes.back().text);
    // Bayes' theorem written out: 0.873 of the group are true negatives and 0.05 are false
    // negatives, so the value is 0.873 / 0.923 = 0.9458.
    EXPECT_NEAR(*atTen.npv, 0.9 * 0.97 / (0.9 * 0.97 + 0.1 * 0.5), 1e-12);
    EXPECT_FALSE(atTen.ppvInterval || atTen.npvInterval);

    // Nobody tests negative: no NPV.
    const std::optional<Measures> allPositive = ComputeMeasures({.pre = "50", .dt = "100", .t = "100"});
    ASSERT_TRUE(allPositive.has_value());
    const PredictiveValues atHalf = PredictiveValuesAt(*allPositive, 0.5);
    // The fallback of -1 cannot be a probability, so a missing value fails the comparison instead
    // of being dereferenced.
    EXPECT_EQ(atHalf.ppv.value_or(-1), 0.5);
    EXPECT_FALSE(atHalf.npv.has_value());

    // The prevalence has to lie strictly between 0 and 1. Both ends, a value outside and NaN each
    // give a result with all four members empty, not an error.
    for (const double outside : {0.0, 1.0, -0.5, std::nan("")}) {
        const PredictiveValues none = PredictiveValuesAt(*caseControl, outside);
        EXPECT_FALSE(none.ppv || none.npv || none.ppvInterval || none.npvInterval) << outside;
    }
}

// Turns a fraction into words such as "1 in 21". Which members count depends on the kind, and
// those that do not apply must stay at zero, which is why every member is compared in every case.
TEST(Measures, PlainFractions)
{
    using Kind = PlainFraction::Kind;
    struct Case {
        double fraction;
        Kind kind;
        // The number in "one in n" and "all but one in n". It is a double, compared exactly,
        // because the expected results are rounded to whole numbers.
        double n = 0;
        int k = 0, m = 0;
        // True when the fraction lies beyond the largest n used, 1e9, so that the wording has to
        // say fewer than one in that many.
        bool fewer = false;
    };
    // 314 / 15 = 20.9 becomes 21, but 9686 / 15 = 645.7 becomes 650 and 1333 becomes 1300: two
    // significant figures are kept. Larger fractions use a small ratio, so 0.526 is given as 1 in
    // 2. Close to 1 the remainder is told instead: 1 - 0.975 = 0.025 is all but one in 40. Exactly
    // 0 and exactly 1 have kinds of their own and are not mixed up with 1e-12 from either end.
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
        EXPECT_EQ(plain.n, c.n);
        EXPECT_EQ(plain.k, c.k);
        EXPECT_EQ(plain.m, c.m);
        EXPECT_EQ(plain.fewer, c.fewer);
    }
}

// One number is written in three styles, and the cases show where they part. A percentage must not
// read as 0 or 100 unless it is exactly that, a ratio keeps three significant figures at any size,
// and a count is written out in full without an exponent.
TEST(Figures, EdgeValues)
{
    struct Case {
        double number;
        std::string percent, ratio, count;
    };
    // Near 100 a percentage keeps two figures of its distance from 100: 99.8451 is 0.1549 away and
    // reads "99.85", 99.99 is 0.010 away and reads "99.990", while as ratios they read "99.8" and
    // "100". A ratio changes to an exponent when three figures need more than nine decimals:
    // 1.5e-7 fits as "0.000000150", 7.0957e-8 does not.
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
        // The expected percentage of a number above 100 is not compared, so the text in such a
        // row, empty or not, has no effect.
        if (c.number <= 100) {
            EXPECT_EQ(PercentFigure(c.number), c.percent);
        }
        EXPECT_EQ(RatioFigure(c.number), c.ratio);
        // Whole numbers are checked at any size and fractions below a million. The two large
        // ratios with decimals, such as 4533830.45, are therefore not checked as counts.
        if (std::floor(c.number) == c.number || c.number < 1e6) {
            EXPECT_EQ(CountFigure(c.number), c.count);
        }
    }
    // Rounded up to three figures, the largest ratios would read as infinite.
    EXPECT_EQ(RatioFigure(std::numeric_limits<double>::max()), "1.79e308");
    // Slightly below the largest double, plain rounding would give 1.80e308, which is more than a
    // double holds and would read back as infinity. The figure stays at 1.79e308 instead. The next
    // number, 1.7949e308, reaches the same text by ordinary rounding.
    EXPECT_EQ(RatioFigure(1.7976931348623137e308), "1.79e308");
    EXPECT_EQ(RatioFigure(1.7949e308), "1.79e308");
    EXPECT_EQ(PercentFigure(1e-12), "<0.000000001");
    // The counterpart of "<" at the upper end: the distance from 100 is too small for nine
    // decimals, yet the number is still distinct from 100 as a double, so the figure says that it
    // is larger than the last one that can be written.
    EXPECT_EQ(PercentFigure(100 - 1e-12), ">99.999999999");
    EXPECT_EQ(PercentFigure(std::nan("")), "");
    // A negative zero must not show its sign.
    EXPECT_EQ(PercentFigure(-0.0), "0");
}

// Reads the fields of the second test and sorts them into nothing, incomplete, empty column, out
// of range or usable. A test comes back in the last case alone, with its rates as fractions.
TEST(SecondTest, Reading)
{
    struct Case {
        const char *name;
        SecondTestTexts texts;
        SecondTestInput input;
        Method method = Method::Counts;
        double sensitivity = 0, falsePositiveRate = 0;
    };
    // The first four texts are counts in the same order as for the first test, the last two are
    // percentages: 90 of 90 + 10 gives 0.9, and 50 of 50 + 950 gives 0.05. With a zero count the
    // rates become (90 + 0.5) / (100 + 1) and (0 + 0.5) / (880 + 1). If a whole column is zero
    // there is no rate to correct, so that is reported instead. A negative count makes the input
    // incomplete, whereas a negative percentage is out of range.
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
        EXPECT_EQ(reading.test.has_value(), c.input == SecondTestInput::Given);
        if (reading.test) {
            EXPECT_EQ(reading.test->method, c.method);
            EXPECT_DOUBLE_EQ(reading.test->sensitivity, c.sensitivity);
            EXPECT_DOUBLE_EQ(reading.test->falsePositiveRate, c.falsePositiveRate);
            // Among the usable cases, a count of zero occurs just as the false positives "0" and
            // "0\n", so the text itself tells whether a correction is expected. Percentages of 0
            // and 100 are taken as given and are not corrected.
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
    // The prevalence is given separately, so the first table supplies nothing but its rates here.
    // The value after the first positive becomes the starting point for the second test.
    const TwoTests both = CombineTests(*table, *counts.test, 0.003);
    ASSERT_TRUE(both.bothPositive && both.bothPositiveInterval);
    // The first positive leaves odds of 15 / 299 = 0.0502. The second test has a positive
    // likelihood ratio of 0.9 / 0.05 = 18, so the odds become 0.903 and the probability 0.903 /
    // 1.903 = 47.5 %.
    EXPECT_EQ(Percent(*both.bothPositive), "47.5");
    EXPECT_EQ(IntervalPercent(*both.bothPositiveInterval), "36.2–59.0");
    ASSERT_TRUE(both.positiveThenNegative && both.positiveThenNegativeInterval);
    // After a negative second test the factor is 0.1 / 0.95 = 0.105 instead, which turns odds of
    // 0.0502 into 0.00528, or 0.525 %.
    EXPECT_EQ(Percent(*both.positiveThenNegative), "0.525");
    EXPECT_EQ(IntervalPercent(*both.positiveThenNegativeInterval), "0.262–1.05");
    // The two tests are treated as independent within each group. Demanding both positives
    // multiplies the sensitivities, 0.5 * 0.9 = 0.45, and the false positive rates. Accepting
    // either one multiplies the misses, 1 - 0.5 * 0.1 = 0.95, and the specificities.
    EXPECT_DOUBLE_EQ(both.bothPositiveRule.sensitivity, 0.45);
    EXPECT_NEAR(both.bothPositiveRule.specificity, 1 - (299.0 / 9970) * 0.05, 1e-15);
    EXPECT_DOUBLE_EQ(both.eitherPositiveRule.sensitivity, 0.95);
    EXPECT_NEAR(both.eitherPositiveRule.specificity, 9671.0 / 9970 * 0.95, 1e-15);

    // Percentages: no intervals; 100,000 people are the fewest whose whole
    // numbers tell 47.4 %: 300 have the disorder, 150 test positive first and
    // 135 on both; of the 99,700 without, 2,991 test positive first and 150 on both.
    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    const SecondTestReading rates = ReadSecondTest({.sensitivity = "90", .falsePositiveRate = "5"});
    ASSERT_TRUE(percentages && rates.test);
    const TwoTests estimated = CombineTests(*percentages, *rates.test, 0.003);
    ASSERT_TRUE(estimated.bothPositive);
    EXPECT_EQ(Percent(*estimated.bothPositive), "47.4");
    EXPECT_FALSE(estimated.bothPositiveInterval || estimated.positiveThenNegativeInterval);
    const TwoTestFrequencies &f = estimated.frequencies;
    // With 10000 people 13.5 would have the disorder and test positive twice, which is not a whole
    // number of people; ten times as many give 135. The counts are compared exactly because they
    // must be whole.
    EXPECT_EQ(f.population, 100000);
    EXPECT_EQ(f.withDisorder, 300);
    EXPECT_EQ(f.firstPositive, 150);
    EXPECT_EQ(f.bothPositive, 135);
    EXPECT_EQ(f.withoutDisorder, 99700);
    EXPECT_EQ(f.falseFirstPositive, 2991);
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
    // In the first case the corrected ratio is (90.5 / 101) / (0.5 / 881) = 1579; times the odds
    // of 0.0502 after the first test this gives 79.2, or 98.8 %. In the second the negative ratio
    // is (0.5 / 91) / (880.5 / 901) = 0.00562, which gives 0.0282 %. Without the correction the
    // first ratio would be infinite and the second zero.
    const Case cases[] = {
        {{"90", "0", "10", "880"}, "98.8", "82.8–99.923", "0.519", "0.263–1.02"},
        {{"90", "20", "0", "880"}, "68.7", "55.4–79.5", "0.0282", "0.00173–0.457"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.texts.fp) + "/" + std::string(c.texts.fn));
        const SecondTestReading reading = ReadSecondTest(c.texts);
        ASSERT_TRUE(reading.test && reading.test->corrected);
        const TwoTests both = CombineTests(*table, *reading.test, table->prevalence);
        ASSERT_TRUE(both.bothPositive && both.bothPositiveInterval && both.positiveThenNegative &&
                    both.positiveThenNegativeInterval);
        EXPECT_EQ(Percent(*both.bothPositive), c.bothPositive);
        EXPECT_EQ(IntervalPercent(*both.bothPositiveInterval), c.bothInterval);
        EXPECT_EQ(Percent(*both.positiveThenNegative), c.thenNegative);
        EXPECT_EQ(IntervalPercent(*both.positiveThenNegativeInterval), c.thenInterval);
        // The correction keeps the ratio finite and above zero, so no reason for a missing
        // probability may be reported, even with a count of zero.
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
    // The positive ratio is sensitivity / false positive rate: 90 / 0 is infinite, 0 / 5 is zero
    // and 0 / 0 is undefined. The negative one is (100 - sensitivity) / (100 - false positive
    // rate): 0 / 95 is zero, 10 / 0 is infinite and 0 / 0 is undefined. In each row the other
    // ratio is an ordinary number, so a failure of one result must not take the other with it.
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
        // A probability is present exactly when no reason against it is reported, so a caller can
        // test either one.
        EXPECT_EQ(both.bothPositive.has_value(), c.bothPositive == NoProbability::No);
        EXPECT_EQ(both.positiveThenNegative.has_value(), c.positiveThenNegative == NoProbability::No);
        for (const std::optional<double> &value : {both.bothPositive, both.positiveThenNegative}) {
            // A probability that is given lies strictly between 0 and 1, since certainty is not
            // claimed from an estimate.
            if (value) {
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
    // The fixed seed repeats the same sequence in every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261214);
    // The counts start at 1, so no cell is zero and the correction by 0.5 does not come into play.
    // Each table then has the same rates whether it is read as the first test or as the second,
    // which the comparison of the two orders relies on.
    const auto count = [&] { return std::to_string(std::uniform_int_distribution(1, 5000)(random)); };
    // From 0.1 to 99.9, leaving out 0 and 100, so that both likelihood ratios of the test built
    // from it are finite and above zero.
    const auto percent = [&] { return std::to_string(std::uniform_int_distribution(1, 999)(random) / 10.0); };
    for (int i = 0; i < 2000; ++i) {
        const std::string a[4] = {count(), count(), count(), count()};
        const std::string b[4] = {count(), count(), count(), count()};
        // The exponent is drawn evenly, which spreads the prevalences over the orders of magnitude
        // from about 0.00001 to 0.89 instead of crowding them near the top.
        const double prevalence = std::pow(10.0, -std::uniform_real_distribution(0.05, 5.0)(random));
        const std::string inputs = a[0] + "/" + a[1] + "/" + a[2] + "/" + a[3] + " then " + b[0] + "/" + b[1] + "/" +
                                   b[2] + "/" + b[3] + " at " + std::to_string(prevalence);
        SCOPED_TRACE(inputs);
        // Each of the two tables is read both ways, as a first test by ComputeMeasures and as a
        // second test by ReadSecondTest, so that the same pair can be combined in either order.
        const std::optional<Measures> first = ComputeMeasures({a[0], a[1], a[2], a[3]});
        const std::optional<Measures> firstAsSecond = ComputeMeasures({b[0], b[1], b[2], b[3]});
        const SecondTestReading second = ReadSecondTest({b[0], b[1], b[2], b[3]});
        const SecondTestReading secondAsFirst = ReadSecondTest({a[0], a[1], a[2], a[3]});
        ASSERT_TRUE(first && firstAsSecond && second.test && secondAsFirst.test);

        const TwoTests ab = CombineTests(*first, *second.test, prevalence);
        const TwoTests ba = CombineTests(*firstAsSecond, *secondAsFirst.test, prevalence);
        ASSERT_TRUE(ab.bothPositive && ba.bothPositive);
        // The odds before testing are multiplied by both ratios, and a product does not depend on
        // the order; the tolerance covers the rounding. No such check is made for a positive
        // followed by a negative, because there the order decides which test was the negative one.
        EXPECT_NEAR(*ab.bothPositive, *ba.bothPositive, 1e-12);
        for (const auto &[value, interval] : {std::pair{ab.bothPositive, ab.bothPositiveInterval},
                                              std::pair{ab.positiveThenNegative, ab.positiveThenNegativeInterval}}) {
            ASSERT_TRUE(value && interval);
            EXPECT_TRUE(interval->low >= 0 && interval->low <= *value && *value <= interval->high &&
                        interval->high <= 1);
        }

        // With equal sensitivity and false positive rate both likelihood ratios are 1, so the
        // second result, positive or negative, must leave the predictive value of the first test
        // as it was.
        const std::string rate = percent();
        const SecondTestReading blind = ReadSecondTest({.sensitivity = rate, .falsePositiveRate = rate});
        ASSERT_TRUE(blind.test);
        const TwoTests unchanged = CombineTests(*first, *blind.test, prevalence);
        const PredictiveValues firstOnly = PredictiveValuesAt(*first, prevalence);
        EXPECT_NEAR(*unchanged.bothPositive, *firstOnly.ppv, 1e-12);
        EXPECT_NEAR(*unchanged.positiveThenNegative, *firstOnly.ppv, 1e-12);
    }
}

// Over random and adversarial texts: the table's PPV agrees with Calculate's
// text, every interval holds its value and stays in range, and a figure reads
// 0 or 100 only when the value is exactly that.
TEST(Measures, PropertyOverRandomTexts)
{
    std::mt19937 random(20261213);
    // Both ends are included, so pick(0, 1) is a coin toss.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const std::vector<std::string> junk = {"",    "0",   ".",   "-",           " ",  "x",
                                           "1e5", "nan", "inf", "100.0000001", "-5", "0,5"};
    // Mostly numbers Val reads, from below 1e-300 to above 1e300, and some junk.
    auto text = [&]() -> std::string {
        // Kind 0 gives whole numbers from 312 to 99840, kind 1 decimals from 1.1 to 321.9, kind 2
        // one digit repeated up to 321 times, which can exceed a double, and kind 3 fractions down
        // to about 1e-322. Kind 4 stays at or just below 100, where rounding is most likely to
        // mislead, and the last kind picks from the junk.
        const int kind = pick(0, 5);
        const int size = pick(1, 321);
        const int digit = pick(1, 9);
        switch (kind) {
        case 0:
            return std::to_string(size * 311 + digit);
        case 1:
            return std::to_string(size) + "." + std::to_string(digit);
        case 2: {
            std::string digits(static_cast<std::size_t>(size), static_cast<char>('0' + digit));
            return digits;
        }
        case 3:
            return "0." + std::string(static_cast<std::size_t>(size), '0') + std::to_string(digit);
        case 4:
            return digit > 5 ? "100" : "99.9" + std::to_string(digit);
        default:
            return junk[static_cast<std::size_t>(size) % junk.size()];
        }
    };
    // A figure that reads 0, or for a percentage 100, for a value that is not exactly that ("<" and ">" say so).
    const auto misleading = [](const std::string &figure, double value, bool percentage = true) {
        // These figures state that the value lies beyond the number written, so they cannot be
        // mistaken for an exact 0 or 100.
        if (figure.starts_with('<') || figure.starts_with('>'))
            return false;
        const double read = std::strtod(figure.c_str(), nullptr);
        // A ratio may read 100 after rounding, as 99.99 does, because 100 is no limit for it; a
        // figure of 0 is held to an exact zero for ratios too.
        return (read == 0 && value != 0) || (percentage && read == 100 && value != 100);
    };
    int defined = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string t[7];
        for (std::string &s : t)
            s = text();
        // Four usable counts take precedence, so without clearing them the percentages would be
        // reached less often.
        if (pick(0, 1)) // percentages only, half the time
            t[0] = t[1] = t[2] = t[3] = "";
        const EntryTexts texts = {t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
        const std::string inputs = t[0] + "|" + t[1] + "|" + t[2] + "|" + t[3] + "|" + t[4] + "|" + t[5] + "|" + t[6];
        SCOPED_TRACE(inputs);
        const FieldUpdate update = Calculate(texts);
        const std::optional<Measures> measures = ComputeMeasures(texts);
        // Calculate and ComputeMeasures must accept the same texts: either there are measures or
        // there is a message, and not both or neither.
        ASSERT_EQ(measures.has_value(), update.message.empty());
        if (!measures)
            continue;
        ++defined;
        const Measure *ppv = measures->find(Row::PositivePredictiveValue);
        ASSERT_NE(ppv, nullptr);
        // The value in the table is already a percentage, so it goes into the mask without a
        // factor, unlike the fraction kept with the frequencies.
        ASSERT_EQ(Format(*ppv->value, kPercentMask), update.writes.back().text);

        for (const Measure &row : measures->table) {
            SCOPED_TRACE(static_cast<int>(row.row));
            // A ratio has no upper limit, so its top is infinity; the separate check with isfinite
            // is what rejects an infinite ratio or bound.
            const double top = row.isRatio() ? HUGE_VAL : 100;
            if (row.value) {
                ASSERT_TRUE(*row.value >= 0 && *row.value <= top && std::isfinite(*row.value)) << *row.value;
                ASSERT_EQ(row.why, Undefined::No);
                ASSERT_FALSE(misleading(row.figure(*row.value), *row.value, !row.isRatio())) << row.figure(*row.value);
            } else {
                ASSERT_NE(row.why, Undefined::No);
            }
            if (row.interval) {
                ASSERT_TRUE(row.value.has_value());
                ASSERT_TRUE(row.interval->low >= 0 && row.interval->low <= *row.value &&
                            *row.value <= row.interval->high && row.interval->high <= top &&
                            std::isfinite(row.interval->high));
                // The bounds are shown to the reader like the value, so they must not read as 0 or
                // 100 by rounding either.
                for (const double bound : {row.interval->low, row.interval->high})
                    ASSERT_FALSE(misleading(row.figure(bound), bound, !row.isRatio())) << row.figure(bound);
            }
        }
        const Frequencies &f = measures->frequencies;
        // Even inputs whose sums overflow must give finite counts, because these are written out
        // as numbers of people.
        for (const double count : {f.population, f.withDisorder, f.truePositive, f.falseNegative, f.withoutDisorder,
                                   f.falsePositive, f.trueNegative, f.testPositive})
            ASSERT_TRUE(count >= 0 && std::isfinite(count)) << count;

        const double prevalence = std::pow(10.0, -std::uniform_real_distribution(0.0, 12.0)(random));
        // Tries a prevalence between 1e-12 and 1, its complement to come close to the other end,
        // and the one of the input itself. The last may be exactly 0 or 1, where no values are
        // given and the checks below accept that.
        for (const double p : {prevalence, 1 - prevalence, measures->prevalence}) {
            const PredictiveValues values = PredictiveValuesAt(*measures, p);
            for (const auto &[value, interval] :
                 {std::pair{values.ppv, values.ppvInterval}, std::pair{values.npv, values.npvInterval}}) {
                if (!value) {
                    ASSERT_FALSE(interval.has_value());
                    continue;
                }
                ASSERT_TRUE(*value >= 0 && *value <= 1) << *value;
                ASSERT_FALSE(misleading(Percent(*value), 100 * *value)) << Percent(*value);
                if (interval) {
                    ASSERT_TRUE(interval->low >= 0 && interval->low <= *value && *value <= interval->high &&
                                interval->high <= 1);
                }
            }
            // Intervals need sample sizes, so one accompanies a predictive value exactly when the
            // measures come from counts. Where the value itself is missing, the interval must be
            // missing as well.
            ASSERT_EQ(values.ppvInterval.has_value(), values.ppv && measures->method == Method::Counts);
        }
    }
    // The loop skips rejected texts, so it would also pass if nearly all of them were rejected. At
    // least a quarter of the 20000 rounds has to reach the checks, which guards against a change
    // to the generator that empties the test.
    EXPECT_GT(defined, 5000) << "too few texts reached the measures";
}
