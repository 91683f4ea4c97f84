#pragma once

// Every figure and text of the Details window, computed once from the entry
// texts so that its widgets only paint them:
//
//   texts --Choose--> method and numbers --> Measures: the table of measures
//                                            with 95 % intervals (counts only),
//                                            the natural frequencies and the
//                                            fractions the curves start from
//   Measures --> FrequencySentence, Report, PredictiveValuesAt (the curves and
//                the "what if" prevalence), PlainWords*
//
// The decision and the positive predictive value are Calculate's own, so the
// table's PPV text is always the text Calculate writes.

#include "calculate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

struct Interval {
    double low = 0, high = 0;
};

// One row of the table. Proportions are percentages (0 to 100) shown with
// one decimal; the likelihood ratios are plain ratios shown with two.
struct Measure {
    std::string_view name;
    std::string_view definition; // one sentence, for a tooltip
    bool isRatio = false;
    std::optional<double> value;      // nullopt: not defined
    std::optional<Interval> interval; // 95 %, counts only
    std::string whyUndefined;         // when value is nullopt

    [[nodiscard]] std::string valueText() const;    // "4.8", "16.67", "not defined"
    [[nodiscard]] std::string intervalText() const; // "2.9–7.7" (en dash), "" without an interval
};

// A population split by disorder, then by test result. The counts of a table
// as they are, or whole people at the smallest power of ten that tells the
// same PPV; whole is false for figures with decimals.
struct Frequencies {
    double population = 0;
    double withDisorder = 0, truePositive = 0, falseNegative = 0;
    double withoutDisorder = 0, falsePositive = 0, trueNegative = 0;
    double testPositive = 0;
    double ppv = 0; // fraction, as Calculate has it
    bool whole = true;
};

struct Measures {
    Method method = Method::Counts;
    Entries entries; // only those of the method are used
    // Prevalence, Sensitivity, Specificity, False-positive rate, Positive and
    // Negative predictive value, Positive and Negative likelihood ratio, and
    // with counts Accuracy.
    std::vector<Measure> table;
    Frequencies frequencies;
    double prevalence = 0, sensitivity = 0, specificity = 0; // fractions
};

// nullopt when Calculate shows a message instead of a result.
[[nodiscard]] std::optional<Measures> ComputeMeasures(const EntryTexts &texts);

// "Of 10,000 people, 30 have the disorder, and 15 of them test positive. ..."
[[nodiscard]] std::string FrequencySentence(const Frequencies &frequencies);

// "10,000"; one decimal when not whole: "12.5".
[[nodiscard]] std::string FormatCount(double count);

// Fractions at another prevalence, 0 < prevalence < 1 (all nullopt outside),
// with 95 % logit intervals when the measures come from counts.
struct PredictiveValues {
    std::optional<double> ppv, npv;
    std::optional<Interval> ppvInterval, npvInterval;
};
[[nodiscard]] PredictiveValues PredictiveValuesAt(const Measures &measures, double prevalence);

// "About 1 in 21 people who test positive has the disorder."
[[nodiscard]] std::string PlainWordsPositive(double ppv);
// "About 1 in 650 people who test negative has it all the same."
[[nodiscard]] std::string PlainWordsNegative(double npv);

// Both predictive values of the table in plain words; the negative one only
// where it is defined.
[[nodiscard]] std::string PlainWords(const Measures &measures);

// A prevalence as a person types it: "10", "0.13" (two decimals below 1 %).
[[nodiscard]] std::string FormatPrevalence(double prevalence);

// PPV and NPV in a group with another prevalence (a fraction), with their
// logit intervals when the measures come from counts, in plain words too.
[[nodiscard]] std::string WhatIfSentence(const Measures &measures, double prevalence);

// How the figures were obtained, naming each interval method with its
// reference, as one paragraph ending in a line break.
[[nodiscard]] std::string_view MethodsText(Method method);

// The sentence, a blank line, a tab-separated table to paste into a
// spreadsheet, a blank line and the methods.
[[nodiscard]] std::string Report(const Measures &measures);

} // namespace calc
