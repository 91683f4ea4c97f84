#pragma once

// The sentences of the Details window, composed from calc's numbers and facts
// with tr(), so that a translator sees whole sentences with placeholders and
// Qt's plural forms:
//   calc::Measures --> measure names, definitions and reasons for the table
//   calc::Frequencies --> the natural-frequency sentence
//   calc::PlainFraction --> "About 1 in 21 people who test positive has the disorder."
//   a "what if" prevalence --> the sentence about another group
//   the method --> how the figures were obtained, with references

#include "measures.h"
#include "prevalence.h"
#include "secondtest.h"

#include <QCoreApplication>
#include <QString>

class Wording {
    Q_DECLARE_TR_FUNCTIONS(Wording)

public:
    // The parts of the Details window and its report, in order.
    enum class Section { Inputs, NaturalFrequencies, PlainWords, Measures, AnotherGroup, SecondTest, Methods };
    [[nodiscard]] static QString heading(Section section);

    // The number that chooses a plural form for a count of people: the count
    // itself where it is whole and fits an int, a plural one otherwise.
    [[nodiscard]] static int agreement(double count);

    [[nodiscard]] static QString name(calc::Row row);
    // One sentence, for a tooltip and a screen reader.
    [[nodiscard]] static QString definition(calc::Row row);
    [[nodiscard]] static QString whyUndefined(calc::Undefined why);
    [[nodiscard]] static QString notDefined();

    // "Of 10,000 people, 30 have the disorder, and 15 of them test positive. ..."
    [[nodiscard]] static QString frequencySentence(const calc::Frequencies &frequencies);
    // "10,000 people", as a group that has not been named before.
    [[nodiscard]] static QString people(double count);
    // The sentence under a frequency tree: "Of the 314 people who test
    // positive (thick orange boxes), 15 have the disorder: 4.78 %."
    [[nodiscard]] static QString treeSentence(const calc::Frequencies &frequencies);
    [[nodiscard]] static QString treeSentence(const calc::TwoTestFrequencies &frequencies);

    // "About 1 in 21 people who test positive has the disorder."
    [[nodiscard]] static QString plainWordsPositive(double ppv);
    // "About 1 in 650 people who test negative has it all the same."
    [[nodiscard]] static QString plainWordsNegative(double npv);
    // Both predictive values of the table in plain words; the negative one
    // only where it is defined.
    [[nodiscard]] static QString plainWords(const calc::Measures &measures);

    // The predictive values in a group where prevalenceText per cent (as the
    // person typed it) have the disorder, with their logit intervals when the
    // measures come from counts, in plain words too. For a prevalence from a
    // sample, the sample and its Wilson interval first, and intervals that
    // carry the sample's uncertainty too.
    [[nodiscard]] static QString whatIfSentence(const calc::Measures &measures, const calc::Prevalence &prevalence,
                                                const QString &prevalenceText);
    [[nodiscard]] static QString chooseAPrevalence();
    // The two predictive values in such a group, briefly, for a screen reader
    // to say when they change.
    [[nodiscard]] static QString whatIfSummary(const calc::Measures &measures, double prevalence);

    // The group a second test is worked out for, by where its prevalence
    // comes from, as a phrase to follow "In": "this study's group, where
    // 0.300 % have the disorder", "a group where 10 % have the disorder".
    enum class GroupKind { Study, Entered, Chosen };
    [[nodiscard]] static QString group(GroupKind kind, const QString &percentText);
    // "a group whose sample of 200 people has 12 with the disorder"
    [[nodiscard]] static QString sampledGroup(const calc::PrevalenceSample &sample);

    // A second test after a positive first one, in that group: the
    // probabilities after both results, with their intervals when there are
    // any, or why one cannot be given; and the correction of a zero count.
    // In natural frequencies; in plain words.
    [[nodiscard]] static QString twoTestsSentence(const calc::TwoTests &tests, const calc::SecondTest &second,
                                                  const QString &group);
    [[nodiscard]] static QString twoTestsFrequencySentence(const calc::TwoTestFrequencies &frequencies);
    [[nodiscard]] static QString twoTestsPlainWords(const calc::TwoTests &tests);
    // What the two-test figures assume, and what follows when it does not hold.
    [[nodiscard]] static QString twoTestsAssumption();
    // Why the second test's fields give no second test; empty when they do, or are empty.
    [[nodiscard]] static QString secondTestProblem(calc::SecondTestInput input);
    // The rules a screening programme chooses between.
    [[nodiscard]] static QString bothPositiveRule();
    [[nodiscard]] static QString eitherPositiveRule();
    // Why there is no probability after "positive, positive" (positive) or
    // after "positive, negative"; empty when there is one.
    [[nodiscard]] static QString NoProbabilityAfter(bool positive, calc::NoProbability why);

    // How the figures were obtained, naming each interval method with its
    // reference, as one paragraph; with the second test's method when there is one.
    [[nodiscard]] static QString methods(const calc::Measures &measures,
                                         const std::optional<calc::SecondTest> &second = std::nullopt);
    // How a prevalence from a sample enters the intervals, with the Bayesian
    // intervals beside them.
    [[nodiscard]] static QString prevalenceMethods(const calc::Measures &measures,
                                                   const calc::PrevalenceSample &sample);

    // A prevalence as a person typed it, in per cent, written back in the
    // reader's locale: "0,0001" for "0.0001" in German; empty for no number.
    [[nodiscard]] static QString typedPercent(const QString &typed);

private:
    [[nodiscard]] static QString OneTestMethods(const calc::Measures &measures);
    // Both predictive values at another prevalence in plain words, the
    // negative one where it is defined; values.ppv must be set.
    [[nodiscard]] static QString PlainWordsOf(const calc::PredictiveValues &values);
    [[nodiscard]] static QString SampledWhatIfSentence(const calc::Measures &measures,
                                                       const calc::PrevalenceSample &sample);
    // "7.10 %", with " (95 % logit interval 5.91–8.58)" when there is one.
    [[nodiscard]] static QString WithLogitInterval(double fraction, const std::optional<calc::Interval> &interval);
};
