// The table of measures of the Details window without any window:
// ComputeMeasures' figures and their intervals against an independent
// implementation, the fractions the curves are drawn from, the values that
// are not defined and why, and none where Calculate shows a message.

#include "calculate.h"
#include "measures.h"
#include "measuresfixture.h"
#include "number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace calc;

namespace {

// A row's figures as the table shows them: "4.78" and "2.92–7.73".
struct ExpectedRow {
    // The test looks the measure up by this key, so expected rows may stand in any order and need
    // not cover the whole table.
    Row row;
    const char *value;              // nullptr: the row is absent
    const char *interval = nullptr; // nullptr: not checked; "": none
};

// Both bounds are written by the measure's own figure(), so they are rounded by the same rule as
// its value. Without an interval the text is empty, which is how an expected "" demands that there
// is none.
std::string IntervalFigures(const Measure &measure)
{
    if (!measure.interval)
        return {};
    return measure.figure(measure.interval->low) + "\u2013" + measure.figure(measure.interval->high);
}

} // namespace

// Expected figures from an independent implementation of the same formulas
// (Wilson score, log method, z = 1.959963984540054), which agree at one
// decimal with R's epiR 2.0.57 on these tables.
TEST(Measures, Tables)
{
    struct Case {
        const char *name;
        // By position the texts are true positives, false positives, false negatives and true
        // negatives, then pre, dt and t. For {15, 299, 15, 9671} the sensitivity is 15/30 = 50.0 %
        // and the positive predictive value 15/314 = 4.78 %. Cases that name just pre, dt and t
        // leave the four counts empty.
        EntryTexts texts;
        // Which entries the result must say it was computed from; it also decides how many rows
        // the table must have.
        Method method;
        std::vector<ExpectedRow> rows;
    };
    // The percentages can be followed by hand. With pre 10, dt 90 and t 9, a share of 0.1 x 0.9 =
    // 0.09 is truly positive and 0.9 x 0.09 = 0.081 falsely so, which gives a positive predictive
    // value of 0.09/0.171 = 52.6 %. The negative likelihood ratio is 0.1/0.91 = 0.110. These cases
    // expect "" for the interval, since percentages alone carry no sample size.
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
        // An ASSERT ends the whole test, later cases included. It stands where the following lines
        // dereference the result; the figures themselves use EXPECT, so one wrong figure does not
        // hide the others.
        ASSERT_TRUE(measures.has_value());
        EXPECT_EQ(measures->method, c.method);
        // Percentages give one row fewer than counts, because Accuracy is left out of their table.
        EXPECT_EQ(measures->table.size(), c.method == Method::Counts ? 9u : 8u);
        for (const ExpectedRow &expected : c.rows) {
            SCOPED_TRACE(static_cast<int>(expected.row));
            const Measure *row = measures->find(expected.row);
            // A null value asks for the row to be missing, so the loop must move on before the
            // lines below dereference it.
            if (!expected.value) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(row->value.has_value());
            EXPECT_EQ(row->figure(*row->value), expected.value);
            if (expected.interval) {
                EXPECT_EQ(IntervalFigures(*row), expected.interval);
            }
        }
    }
}

// These members are fractions from 0 to 1, while the rows of the table hold percentages. The 30
// ill among 10000 people give a prevalence of 0.003, not 0.3.
TEST(Measures, FractionsForTheCurves)
{
    const std::optional<Measures> counts = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(counts.has_value());
    EXPECT_DOUBLE_EQ(counts->prevalence, 0.003);
    EXPECT_DOUBLE_EQ(counts->sensitivity, 0.5);
    EXPECT_DOUBLE_EQ(counts->specificity, 9671.0 / 9970);

    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    EXPECT_DOUBLE_EQ(percentages->prevalence, 0.003);
    EXPECT_DOUBLE_EQ(percentages->sensitivity, 0.5);
    // t is the percentage of false positives, so 3 becomes 1 - 0.03 = 0.97. The counts above give
    // 9671/9970, about 0.97001, which is why the two expectations differ.
    EXPECT_DOUBLE_EQ(percentages->specificity, 0.97);
}

// An undefined measure keeps its row in the table: find() still returns it, with no value and with
// the reason in why. A result of exactly 0 is a defined value and must not be confused with it.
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
    // With pre and dt at 100 nobody is healthy and nobody ill is missed, so the negative
    // predictive value is 0/0, yet the negative likelihood ratio is 0/0.5 = 0. With t at 100 the
    // specificity is 0 and that ratio would divide by it; if dt is 50 there are still false
    // negatives, so the predictive value is 0/0.25 = 0. In the last case the false positive rate
    // is about 1e-300/1e10 = 1e-310, and a sensitivity near 1 divided by it exceeds the largest
    // double, about 1.8e308.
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
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->why, c.why);
        // Value and reason exclude each other: a value goes with Undefined::No, and any other
        // reason with an empty value.
        EXPECT_EQ(row->value.has_value(), c.why == Undefined::No);
        if (row->value) {
            EXPECT_EQ(row->figure(*row->value), c.value);
        } else {
            EXPECT_FALSE(row->interval.has_value());
        }
    }
}

// The refused texts are empty entries, a missing fourth count, a percentage above 100, and numbers
// with two separators. Each must give no measures at all rather than a partly filled table.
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
    // Calculate's message is printed just to explain a failure; that the two functions refuse the
    // same texts is checked in the property test below.
    for (const EntryTexts &texts : cases)
        EXPECT_FALSE(ComputeMeasures(texts).has_value()) << Calculate(texts).message;
}

// Over random and adversarial texts: the table's PPV agrees with Calculate's
// text, every interval holds its value and stays in range, and a figure reads
// 0 or 100 only when the value is exactly that.
TEST(Measures, PropertyOverRandomTexts)
{
    // A fixed seed lets a failure be repeated. The distributions are not specified down to their
    // results, so another standard library may draw other texts from the same seed.
    std::mt19937 random(20261213);
    // Both ends can be drawn, so pick(0, 5) has six outcomes, one for each branch of the switch
    // below.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const std::vector<std::string> junk = {"",    "0",   ".",   "-",           " ",  "x",
                                           "1e5", "nan", "inf", "100.0000001", "-5", "0,5"};
    // Mostly numbers Val reads, from below 1e-300 to above 1e300, and some junk.
    auto text = [&]() -> std::string {
        const int kind = pick(0, 5);
        // Serves several shapes: as a factor, a whole part, a number of digits or zeros, and an
        // index into junk.
        const int size = pick(1, 321);
        const int digit = pick(1, 9);
        switch (kind) {
        case 0:
            // Whole numbers from 312 to 99840: plausible counts, but too large for a percentage.
            return std::to_string(size * 311 + digit);
        case 1:
            // From 1.1 to 321.9, so as percentages some are valid and some lie above 100.
            return std::to_string(size) + "." + std::to_string(digit);
        case 2: {
            // A run of one repeated digit, never 0. From 310 digits on the number is beyond the
            // largest double.
            std::string digits(static_cast<std::size_t>(size), static_cast<char>('0' + digit));
            return digits;
        }
        case 3:
            // The number is digit x 10^-(size + 1), at the smallest 1e-322. That is below the
            // normal range of a double but still not zero.
            return "0." + std::string(static_cast<std::size_t>(size), '0') + std::to_string(digit);
        case 4:
            // Values at the upper edge, 99.91 to 99.95 or exactly 100, where rounding could turn a
            // value into a false 100.
            return digit > 5 ? "100" : "99.9" + std::to_string(digit);
        default:
            return junk[static_cast<std::size_t>(size) % junk.size()];
        }
    };
    // A figure that reads 0, or for a percentage 100, for a value that is not exactly that ("<" and ">" say so).
    const auto misleading = [](const std::string &figure, double value, bool percentage = true) {
        // These must leave first: strtod cannot convert a text that begins with such a sign and
        // returns 0, which would look like a figure reading 0.
        if (figure.starts_with('<') || figure.starts_with('>'))
            return false;
        // Reading the figure back shows what a person would take from it. "100.0" for 99.97 is
        // misleading as a percentage; for a likelihood ratio 100 is no limit, so a ratio of 100.2
        // may be rounded to it.
        const double read = std::strtod(figure.c_str(), nullptr);
        return (read == 0 && value != 0) || (percentage && read == 100 && value != 100);
    };
    int defined = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string t[7];
        for (std::string &s : t)
            s = text();
        // Complete counts win over percentages, so clearing them gives the percentage method its
        // share of the runs.
        if (pick(0, 1)) // percentages only, half the time
            t[0] = t[1] = t[2] = t[3] = "";
        const EntryTexts texts = {t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
        const std::string inputs = t[0] + "|" + t[1] + "|" + t[2] + "|" + t[3] + "|" + t[4] + "|" + t[5] + "|" + t[6];
        SCOPED_TRACE(inputs);
        const FieldUpdate update = Calculate(texts);
        const std::optional<Measures> measures = ComputeMeasures(texts);
        // Both functions must judge the texts alike: either an empty message and measures, or a
        // message and none.
        ASSERT_EQ(measures.has_value(), update.message.empty());
        if (!measures)
            continue;
        ++defined;
        const Measure *ppv = measures->find(Row::PositivePredictiveValue);
        ASSERT_NE(ppv, nullptr);
        // Calculate's last write is taken to be the predictive value. A further write added after
        // it would make this comparison fail although the figures agree.
        ASSERT_EQ(Format(*ppv->value, kPercentMask), update.writes.back().text);

        for (const Measure &row : measures->table) {
            SCOPED_TRACE(static_cast<int>(row.row));
            // A ratio has no upper limit, so infinity makes the comparison with top harmless;
            // isfinite still refuses an infinite value.
            const double top = row.isRatio() ? HUGE_VAL : 100;
            if (row.value) {
                // NaN fails here too, since every comparison with it is false.
                ASSERT_TRUE(*row.value >= 0 && *row.value <= top && std::isfinite(*row.value)) << *row.value;
                ASSERT_EQ(row.why, Undefined::No);
                ASSERT_FALSE(misleading(row.figure(*row.value), *row.value, !row.isRatio())) << row.figure(*row.value);
            } else {
                ASSERT_NE(row.why, Undefined::No);
            }
            if (row.interval) {
                ASSERT_TRUE(row.value.has_value());
                // The bounds may equal the value, as they do when an interval shrinks to a point
                // or stops at the end of the range.
                ASSERT_TRUE(row.interval->low >= 0 && row.interval->low <= *row.value &&
                            *row.value <= row.interval->high && row.interval->high <= top &&
                            std::isfinite(row.interval->high));
                for (const double bound : {row.interval->low, row.interval->high})
                    ASSERT_FALSE(misleading(row.figure(bound), bound, !row.isRatio())) << row.figure(bound);
            }
        }
        const Frequencies &f = measures->frequencies;
        // Finite frequencies are not a matter of course: two counts of 308 nines already overflow
        // when added.
        for (const double count : {f.population, f.withDisorder, f.truePositive, f.falseNegative, f.withoutDisorder,
                                   f.falsePositive, f.trueNegative, f.testPositive})
            ASSERT_TRUE(count >= 0 && std::isfinite(count)) << count;

        // The exponent is drawn evenly, so each power of ten down to 1e-12 gets equal weight; a
        // draw of 3 gives 0.001. Drawing the prevalence itself evenly would hardly ever reach rare
        // disorders.
        const double prevalence = std::pow(10.0, -std::uniform_real_distribution(0.0, 12.0)(random));
        // The complement covers prevalences close to 1, and the last one is the prevalence of the
        // entries themselves.
        for (const double p : {prevalence, 1 - prevalence, measures->prevalence}) {
            const PredictiveValues values = PredictiveValuesAt(*measures, p);
            // Pairing each value with its interval lets one body check both. They are fractions
            // here, so the upper limit is 1, and the factor of 100 is applied just for judging the
            // figure.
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
            // The interval must be there exactly when the value is defined and came from counts,
            // so one that is missing fails as well as one too many.
            ASSERT_EQ(values.ppvInterval.has_value(), values.ppv && measures->method == Method::Counts);
        }
    }
    // Refused texts are skipped by the continue above, so the loop would also pass if nearly
    // everything were refused. More than 5000 of the 20000 draws must have been checked.
    EXPECT_GT(defined, 5000) << "too few texts reached the measures";
}
