// The figures and texts of the Details window without any window:
// ComputeMeasures, the natural frequencies, the predictive values at another
// prevalence, the plain words and the report.

#include "calculate.h"
#include "measures.h"
#include "number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using namespace calc;

namespace {

// 1e308: two of them overflow a double.
const std::string &HugeCount()
{
    static const std::string count(308, '9');
    return count;
}

// A row's texts, or nullptr for a row that must be absent.
struct ExpectedRow {
    std::string_view name;
    const char *value;
    const char *interval = nullptr; // nullptr: not checked
};

const Measure *FindRow(const Measures &measures, std::string_view name)
{
    const auto row = std::find_if(measures.table.begin(), measures.table.end(),
                                  [name](const Measure &measure) { return measure.name == name; });
    return row == measures.table.end() ? nullptr : &*row;
}

// "4.8" for a fraction of 0.0478.
std::string Percent(double fraction) { return Format(100 * fraction, kPercentMask); }

std::string IntervalPercent(const Interval &interval)
{
    return Percent(interval.low) + "\u2013" + Percent(interval.high);
}

bool HasNoJunk(const std::string &text)
{
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos &&
           text.find("-0") == std::string::npos;
}

} // namespace

TEST(Measures, Tables)
{
    struct Case {
        const char *name;
        EntryTexts texts;
        Method method;
        std::vector<ExpectedRow> rows;
    };
    const Case cases[] = {
        {"colorectal table",
         {"15", "299", "15", "9671"},
         Method::Counts,
         {{"Prevalence", "0.3", "0.2–0.4"},
          {"Sensitivity", "50", "33.2–66.8"},
          {"Specificity", "97", "96.6–97.3"},
          {"False-positive rate", "3", "2.7–3.4"},
          {"Positive predictive value", "4.8", "2.9–7.7"},
          {"Negative predictive value", "99.8", "99.7–99.9"},
          {"Positive likelihood ratio", "16.67", "11.46–24.25"},
          {"Negative likelihood ratio", "0.52", "0.36–0.74"},
          {"Accuracy", "96.9", "96.5–97.2"}}},
        {"colorectal percentages",
         {.pre = "0.3", .dt = "50", .t = "3"},
         Method::Percentages,
         {{"Prevalence", "0.3", ""},
          {"Sensitivity", "50", ""},
          {"Specificity", "97", ""},
          {"False-positive rate", "3", ""},
          {"Positive predictive value", "4.8", ""},
          {"Negative predictive value", "99.8", ""},
          {"Positive likelihood ratio", "16.67", ""},
          {"Negative likelihood ratio", "0.52", ""},
          {"Accuracy", nullptr}}},
        {"ten percent prevalence",
         {.pre = "10", .dt = "90", .t = "9"},
         Method::Percentages,
         {{"Specificity", "91", ""},
          {"Positive predictive value", "52.6", ""},
          {"Negative predictive value", "98.8", ""},
          {"Positive likelihood ratio", "10", ""},
          {"Negative likelihood ratio", "0.11", ""}}},
        // Liver scan against pathology, 344 patients: Altman DG, Bland JM. Diagnostic tests 1: sensitivity and
        // specificity. BMJ 1994;308:1552, and Diagnostic tests 2: predictive values. BMJ 1994;309:102.
        {"liver scan",
         {"231", "32", "27", "54"},
         Method::Counts,
         {{"Prevalence", "75"},
          {"Sensitivity", "89.5"},
          {"Specificity", "62.8"},
          {"Positive predictive value", "87.8"},
          {"Negative predictive value", "66.7"}}},
        // Wilson intervals of 81/263 (0.2553-0.3662) and 15/148 (0.0624-0.1605): Newcombe RG. Two-sided
        // confidence intervals for the single proportion. Stat Med 1998;17:857-872, Table I.
        {"published Wilson intervals",
         {"81", "15", "182", "133"},
         Method::Counts,
         {{"Sensitivity", "30.8", "25.5–36.6"},
          {"False-positive rate", "10.1", "6.2–16"},
          {"Specificity", "89.9", "84–93.8"}}},
        {"likelihood ratios of a case-control table",
         {"240", "87", "178", "288"},
         Method::Counts,
         {{"Positive likelihood ratio", "2.47", "2.02–3.03"}, {"Negative likelihood ratio", "0.55", "0.49–0.63"}}},
        {"counts win over percentages",
         {"15", "299", "15", "9671", "10", "90", "9"},
         Method::Counts,
         {{"Positive predictive value", "4.8", "2.9–7.7"}}},
        {"pasted non-whole counts", {"12.5", "2.5", "7.5", "77.5"}, Method::Counts, {{"Prevalence", "20"}}},
        // Every sum overflows; samples that large leave no room around the value.
        {"counts beyond a double",
         {HugeCount(), HugeCount(), HugeCount(), HugeCount()},
         Method::Counts,
         {{"Prevalence", "50", "50–50"},
          {"Sensitivity", "50", "50–50"},
          {"Negative predictive value", "50", "50–50"},
          {"Positive likelihood ratio", "1", "1–1"},
          {"Accuracy", "50", "50–50"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Measures> measures = ComputeMeasures(c.texts);
        ASSERT_TRUE(measures.has_value());
        EXPECT_EQ(measures->method, c.method);
        EXPECT_EQ(measures->table.size(), c.method == Method::Counts ? 9u : 8u);
        for (const ExpectedRow &expected : c.rows) {
            SCOPED_TRACE(expected.name);
            const Measure *row = FindRow(*measures, expected.name);
            if (!expected.value) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->valueText(), expected.value);
            if (expected.interval) {
                EXPECT_EQ(row->intervalText(), expected.interval);
            }
        }
    }
}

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
    EXPECT_DOUBLE_EQ(percentages->specificity, 0.97);
}

TEST(Measures, UndefinedValues)
{
    const std::string tiny = "0." + std::string(299, '0') + "1"; // 1e-300
    const std::string huge = "1" + std::string(300, '0');        // 1e300
    struct Case {
        const char *name;
        EntryTexts texts;
        std::string_view row;
        const char *value; // "not defined" or the value the row still has
    };
    const Case cases[] = {
        {"everybody has it and tests positive",
         {.pre = "100", .dt = "100", .t = "50"},
         "Negative predictive value",
         "not defined"},
        {"a perfect sensitivity", {.pre = "100", .dt = "100", .t = "50"}, "Negative likelihood ratio", "0"},
        {"everybody tests positive",
         {.pre = "50", .dt = "100", .t = "100"},
         "Negative predictive value",
         "not defined"},
        {"no true negatives", {.pre = "50", .dt = "100", .t = "100"}, "Negative likelihood ratio", "not defined"},
        {"no true negatives, some false ones",
         {.pre = "50", .dt = "50", .t = "100"},
         "Negative likelihood ratio",
         "not defined"},
        {"only false negatives", {.pre = "50", .dt = "50", .t = "100"}, "Negative predictive value", "0"},
        {"a ratio beyond a double", {huge, tiny, "1", "10000000000"}, "Positive likelihood ratio", "not defined"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Measures> measures = ComputeMeasures(c.texts);
        ASSERT_TRUE(measures.has_value());
        const Measure *row = FindRow(*measures, c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->valueText(), c.value);
        EXPECT_EQ(row->value.has_value(), row->whyUndefined.empty());
        if (!row->value) {
            EXPECT_FALSE(row->interval.has_value());
            EXPECT_EQ(row->intervalText(), "");
        }
    }
}

TEST(Measures, NoneWhereCalculateShowsAMessage)
{
    const EntryTexts cases[] = {
        {},
        {"15", "299", "15", ""},
        {.pre = "150", .dt = "90", .t = "9"},
        {.pre = "1.2.3", .dt = "90", .t = "9"},
    };
    for (const EntryTexts &texts : cases)
        EXPECT_FALSE(ComputeMeasures(texts).has_value()) << Calculate(texts).message;
}

TEST(Measures, NaturalFrequencies)
{
    struct Case {
        const char *name;
        EntryTexts texts;
        double population, withDisorder, truePositive, withoutDisorder, falsePositive;
        bool whole;
    };
    const std::string tiny = "0.0000000001";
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
        EXPECT_DOUBLE_EQ(f.falseNegative, f.withDisorder - f.truePositive);
        EXPECT_DOUBLE_EQ(f.trueNegative, f.withoutDisorder - f.falsePositive);
        EXPECT_DOUBLE_EQ(f.testPositive, f.truePositive + f.falsePositive);
        EXPECT_EQ(Percent(f.ppv), Calculate(c.texts).writes.back().text);
    }
}

TEST(Measures, FrequencySentence)
{
    const char *colorectal = "Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 "
                             "people without the disorder, 299 also test positive. So of the 314 people who test "
                             "positive, 15 have the disorder: 4.8 %.";
    struct Case {
        const char *name;
        EntryTexts texts;
        const char *sentence;
    };
    const Case cases[] = {
        {"colorectal percentages", {.pre = "0.3", .dt = "50", .t = "3"}, colorectal},
        {"colorectal table", {"15", "299", "15", "9671"}, colorectal},
        {"ones",
         {"1", "1", "1", "1"},
         "Of 4 people, 2 have the disorder, and 1 of them tests positive. Of the 2 people without the disorder, 1 "
         "also tests positive. So of the 2 people who test positive, 1 has the disorder: 50 %."},
        {"pasted non-whole counts",
         {"0.5", "0.5", "0.5", "1000"},
         "Of 1,001.5 people, 1 has the disorder, and 0.5 of them test positive. Of the 1,000.5 people without the "
         "disorder, 0.5 also test positive. So of the 1 person who tests positive, 0.5 have the disorder: 50 %."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Measures> measures = ComputeMeasures(c.texts);
        ASSERT_TRUE(measures.has_value());
        EXPECT_EQ(FrequencySentence(measures->frequencies), c.sentence);
    }
}

TEST(Measures, FormatCount)
{
    struct Case {
        double count;
        const char *text;
    };
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {999, "999"},
        {1000, "1,000"},
        {9970, "9,970"},
        {12.5, "12.5"},
        {1234.56, "1,234.6"},
        {999.96, "1,000"},
        {1e9, "1,000,000,000"},
        {1234567, "1,234,567"},
        {-100, "-100"},
        {-1234, "-1,234"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(FormatCount(c.count), c.text);
    }
}

TEST(Measures, PredictiveValuesAtAnotherPrevalence)
{
    // Standard logit intervals at 3 %; the intervals of the likelihood ratios at the same time.
    const std::optional<Measures> caseControl = ComputeMeasures({"240", "87", "178", "288"});
    ASSERT_TRUE(caseControl.has_value());
    const PredictiveValues at3 = PredictiveValuesAt(*caseControl, 0.03);
    ASSERT_TRUE(at3.ppv && at3.npv && at3.ppvInterval && at3.npvInterval);
    EXPECT_EQ(Percent(*at3.ppv), "7.1");
    EXPECT_EQ(IntervalPercent(*at3.ppvInterval), "5.9–8.6");
    EXPECT_EQ(Percent(*at3.npv), "98.3");
    EXPECT_EQ(IntervalPercent(*at3.npvInterval), "98.1–98.5");

    // At the table's own prevalence they are the table's.
    const std::optional<Measures> colorectal = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(colorectal.has_value());
    const PredictiveValues atSample = PredictiveValuesAt(*colorectal, colorectal->prevalence);
    ASSERT_TRUE(atSample.ppv && atSample.npv);
    EXPECT_NEAR(*atSample.ppv, 15.0 / 314, 1e-12);
    EXPECT_NEAR(*atSample.npv, 9671.0 / 9686, 1e-12);

    // Percentages: values without intervals.
    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    const PredictiveValues atTen = PredictiveValuesAt(*percentages, 0.1);
    ASSERT_TRUE(atTen.ppv && atTen.npv);
    EXPECT_EQ(Percent(*atTen.ppv), Calculate({.pre = "10", .dt = "50", .t = "3"}).writes.back().text);
    EXPECT_NEAR(*atTen.npv, 0.9 * 0.97 / (0.9 * 0.97 + 0.1 * 0.5), 1e-12);
    EXPECT_FALSE(atTen.ppvInterval || atTen.npvInterval);

    // Nobody tests negative: no NPV.
    const std::optional<Measures> allPositive = ComputeMeasures({.pre = "50", .dt = "100", .t = "100"});
    ASSERT_TRUE(allPositive.has_value());
    const PredictiveValues atHalf = PredictiveValuesAt(*allPositive, 0.5);
    EXPECT_EQ(atHalf.ppv.value_or(-1), 0.5);
    EXPECT_FALSE(atHalf.npv.has_value());

    for (const double outside : {0.0, 1.0, -0.5, std::nan("")}) {
        const PredictiveValues none = PredictiveValuesAt(*caseControl, outside);
        EXPECT_FALSE(none.ppv || none.npv || none.ppvInterval || none.npvInterval) << outside;
    }
}

TEST(Measures, PlainWordsOfTheTable)
{
    const std::optional<Measures> colorectal = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(colorectal.has_value());
    EXPECT_EQ(PlainWords(*colorectal), "About 1 in 21 people who test positive has the disorder. About 1 in 650 "
                                       "people who test negative has it all the same.");
    const std::optional<Measures> allPositive = ComputeMeasures({.pre = "100", .dt = "100", .t = "3"});
    ASSERT_TRUE(allPositive.has_value());
    EXPECT_EQ(PlainWords(*allPositive), "All the people who test positive have the disorder.");
}

TEST(Measures, WhatIfSentence)
{
    const std::optional<Measures> caseControl = ComputeMeasures({"240", "87", "178", "288"});
    ASSERT_TRUE(caseControl.has_value());
    EXPECT_EQ(WhatIfSentence(*caseControl, 0.03),
              "In a group where 3 % have the disorder, 7.1 % (95 % logit interval 5.9–8.6) of those who test positive "
              "have it, and 98.3 % (95 % logit interval 98.1–98.5) of those who test negative do not. About 1 in 14 "
              "people who test positive has the disorder. About 1 in 59 people who test negative has it all the "
              "same. These intervals take the group's prevalence as known; the table's intervals do not.");

    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    const std::string atLowPrevalence = WhatIfSentence(*percentages, 0.0013);
    EXPECT_TRUE(atLowPrevalence.starts_with("In a group where 0.13 % have the disorder, 2.1 % of those who test"))
        << atLowPrevalence;
    EXPECT_TRUE(atLowPrevalence.ends_with("There are no intervals: percentages come without a sample size."));

    const std::optional<Measures> allPositive = ComputeMeasures({.pre = "50", .dt = "100", .t = "100"});
    ASSERT_TRUE(allPositive.has_value());
    EXPECT_NE(WhatIfSentence(*allPositive, 0.5).find("the negative predictive value is not defined."),
              std::string::npos);
    for (const double outside : {0.0, 1.0, std::nan("")})
        EXPECT_EQ(WhatIfSentence(*caseControl, outside), "Choose a prevalence above 0 % and below 100 %.");
}

TEST(Measures, PlainWords)
{
    struct Case {
        double ppv;
        const char *positive;
    };
    const Case positives[] = {
        {15.0 / 314, "About 1 in 21 people who test positive has the disorder."},
        {0.1, "About 1 in 10 people who test positive has the disorder."},
        {0.3, "About 3 in 10 people who test positive have the disorder."},
        {0.526, "About 1 in 2 people who test positive has the disorder."},
        {2.0 / 3, "About 2 in 3 people who test positive have the disorder."},
        {0.975, "All but about 1 in 40 people who test positive have the disorder."},
        {1, "All the people who test positive have the disorder."},
        {0, "None of the people who test positive has the disorder."},
        {1e-12, "Fewer than 1 in 1,000,000,000 people who test positive has the disorder."},
        {1 - 1e-12, "All but fewer than 1 in 1,000,000,000 people who test positive have the disorder."},
    };
    for (const Case &c : positives)
        EXPECT_EQ(PlainWordsPositive(c.ppv), c.positive) << c.ppv;

    const Case negatives[] = {
        {9671.0 / 9686, "About 1 in 650 people who test negative has it all the same."},
        {1 - 1.0 / 1333, "About 1 in 1,300 people who test negative has it all the same."},
        {0.75, "About 1 in 4 people who test negative has it all the same."},
        {1, "None of the people who test negative has the disorder."},
        {0, "All the people who test negative have it all the same."},
    };
    for (const Case &c : negatives)
        EXPECT_EQ(PlainWordsNegative(c.ppv), c.positive) << c.ppv;
}

TEST(Measures, Report)
{
    const std::optional<Measures> counts = ComputeMeasures({"15", "299", "15", "9671"});
    ASSERT_TRUE(counts.has_value());
    const std::string report = Report(*counts);
    const std::string table = "\n\nMeasure\tValue\t95 % interval\n"
                              "Prevalence\t0.3\t0.2–0.4\n"
                              "Sensitivity\t50\t33.2–66.8\n"
                              "Specificity\t97\t96.6–97.3\n"
                              "False-positive rate\t3\t2.7–3.4\n"
                              "Positive predictive value\t4.8\t2.9–7.7\n"
                              "Negative predictive value\t99.8\t99.7–99.9\n"
                              "Positive likelihood ratio\t16.67\t11.46–24.25\n"
                              "Negative likelihood ratio\t0.52\t0.36–0.74\n"
                              "Accuracy\t96.9\t96.5–97.2\n\n";
    EXPECT_EQ(report.substr(0, report.find(table)), FrequencySentence(counts->frequencies));
    EXPECT_NE(report.find(table + "Methods: "), std::string::npos) << report;
    EXPECT_NE(report.find("Wilson"), std::string::npos);
    EXPECT_NE(report.find("log method"), std::string::npos);
    EXPECT_EQ(report.back(), '\n');

    const std::optional<Measures> percentages = ComputeMeasures({.pre = "0.3", .dt = "50", .t = "3"});
    ASSERT_TRUE(percentages.has_value());
    const std::string percentagesReport = Report(*percentages);
    EXPECT_NE(percentagesReport.find("\nPrevalence\t0.3\t\n"), std::string::npos) << percentagesReport;
    EXPECT_EQ(percentagesReport.find("Accuracy"), std::string::npos);
    EXPECT_EQ(percentagesReport.find("Wilson"), std::string::npos);
}

// Over random and adversarial texts: the table's PPV is Calculate's text,
// every interval holds its value and stays in range, and no text shows
// "nan", "inf" or "-0".
TEST(Measures, PropertyOverRandomTexts)
{
    std::mt19937 random(20261213);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const std::vector<std::string> junk = {"", "0", ".", "-", " ", "x", "1e5", "nan", "inf", "100.0000001", "-5"};
    // Mostly numbers Val reads, from below 1e-300 to above 1e300, and some junk.
    auto text = [&]() -> std::string {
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
    int defined = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string t[7];
        for (std::string &s : t)
            s = text();
        if (pick(0, 1)) // percentages only, half the time
            t[0] = t[1] = t[2] = t[3] = "";
        const EntryTexts texts = {t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
        const std::string inputs = t[0] + "|" + t[1] + "|" + t[2] + "|" + t[3] + "|" + t[4] + "|" + t[5] + "|" + t[6];
        SCOPED_TRACE(inputs);
        const FieldUpdate update = Calculate(texts);
        const std::optional<Measures> measures = ComputeMeasures(texts);
        ASSERT_EQ(measures.has_value(), update.message.empty());
        if (!measures)
            continue;
        ++defined;
        ASSERT_EQ(measures->table[4].name, "Positive predictive value");
        ASSERT_EQ(measures->table[4].valueText(), update.writes.back().text);

        for (const Measure &row : measures->table) {
            SCOPED_TRACE(row.name);
            const double top = row.isRatio ? HUGE_VAL : 100;
            if (row.value) {
                ASSERT_TRUE(*row.value >= 0 && *row.value <= top && std::isfinite(*row.value)) << *row.value;
            } else {
                ASSERT_FALSE(row.whyUndefined.empty());
            }
            if (row.interval) {
                ASSERT_TRUE(row.value.has_value());
                ASSERT_TRUE(row.interval->low >= 0 && row.interval->low <= *row.value &&
                            *row.value <= row.interval->high && row.interval->high <= top &&
                            std::isfinite(row.interval->high))
                    << row.intervalText();
            }
            ASSERT_TRUE(HasNoJunk(row.valueText())) << row.valueText();
            ASSERT_TRUE(HasNoJunk(row.intervalText())) << row.intervalText();
        }
        const Frequencies &f = measures->frequencies;
        for (const double count : {f.population, f.withDisorder, f.truePositive, f.falseNegative, f.withoutDisorder,
                                   f.falsePositive, f.trueNegative, f.testPositive})
            ASSERT_TRUE(count >= 0 && std::isfinite(count)) << count;
        const std::string report = Report(*measures);
        ASSERT_TRUE(HasNoJunk(report)) << report;

        const double prevalence = std::pow(10.0, -std::uniform_real_distribution(0.0, 12.0)(random));
        for (const double p : {prevalence, 1 - prevalence, measures->prevalence}) {
            const PredictiveValues values = PredictiveValuesAt(*measures, p);
            for (const auto &[value, interval] :
                 {std::pair{values.ppv, values.ppvInterval}, std::pair{values.npv, values.npvInterval}}) {
                if (!value) {
                    ASSERT_FALSE(interval.has_value());
                    continue;
                }
                ASSERT_TRUE(*value >= 0 && *value <= 1) << *value;
                if (interval) {
                    ASSERT_TRUE(interval->low >= 0 && interval->low <= *value && *value <= interval->high &&
                                interval->high <= 1);
                }
            }
            ASSERT_EQ(values.ppvInterval.has_value(), values.ppv && measures->method == Method::Counts);
            if (values.ppv) {
                ASSERT_TRUE(HasNoJunk(PlainWordsPositive(*values.ppv)));
            }
            if (values.npv) {
                ASSERT_TRUE(HasNoJunk(PlainWordsNegative(*values.npv)));
            }
        }
    }
    EXPECT_GT(defined, 5000) << "too few texts reached the measures";
}
