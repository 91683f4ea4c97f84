/*
 * Turns the typed figures of a second test into rates, then works out the probability of the
 * disorder after two positive results and after a positive then a negative one. The sums run in
 * log odds: the prevalence's logit plus one log likelihood ratio from each test, which takes the
 * tests as independent given the disorder. ReadSecondTest comes first, and its test holds figures
 * to combine when the input is Given. CombineTestsWidened does the work for both ways of calling,
 * and also gives the rates of the two tests used as one rule.
 */
#include "secondtest.h"

#include "number.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The two-step tree in whole people at population, or in exact figures.
TwoTestFrequencies Split(double population, double prevalence, const Measures &first, const SecondTest &second,
                         bool whole)
{
    const auto people = [whole](double count) { return whole ? std::round(count) : count; };
    // Each count is taken from the one already rounded above it, so the tree agrees with itself.
    // With 1,000 people, prevalence 0.01 and both tests at 0.8 and 0.096: 10 have the disorder, 8
    // then 6 test positive; of the other 990, 95 then 9 do, so 6 of 15.
    TwoTestFrequencies f;
    f.population = population;
    f.withDisorder = people(population * prevalence);
    f.firstPositive = people(f.withDisorder * first.sensitivity);
    f.bothPositive = people(f.firstPositive * second.sensitivity);
    f.withoutDisorder = population - f.withDisorder;
    f.falseFirstPositive = people(f.withoutDisorder * (1 - first.specificity));
    f.falseBothPositive = people(f.falseFirstPositive * second.falsePositiveRate);
    f.whole = whole;
    return f;
}

// The natural frequencies of the two tests, by the population rule.
TwoTestFrequencies NaturalFrequencies(double prevalence, const Measures &first, const SecondTest &second, double ppv)
{
    return ByPopulationRule(
        ppv, [&](double population, bool whole) { return Split(population, prevalence, first, second, whole); },
        [](const TwoTestFrequencies &f) { return std::pair(f.bothPositive, f.bothPositive + f.falseBothPositive); });
}

// A likelihood ratio of 0 or infinity leaves no probability to give.
NoProbability Why(double logRatio)
{
    // NaN is not infinite either, so without this test it would pass as a usable ratio.
    if (std::isnan(logRatio))
        return NoProbability::RatioUndefined;
    if (std::isinf(logRatio))
        return logRatio < 0 ? NoProbability::RatioZero : NoProbability::RatioInfinite;
    return NoProbability::No;
}

} // namespace

// Four usable counts win over percentages; a table with a blank cell is passed over when both
// percentages can be read.
SecondTestReading ReadSecondTest(const SecondTestTexts &texts)
{
    SecondTestReading reading;
    const std::string_view counts[] = {texts.tp, texts.fp, texts.fn, texts.tn};
    const bool anyCount = !std::ranges::all_of(counts, IsBlank);
    if (!anyCount && IsBlank(texts.sensitivity) && IsBlank(texts.falsePositiveRate))
        return reading;

    // A zero count is a finding here (a confirmatory test without false
    // positives), not a missing one; only a blank cell is missing.
    const auto isCount = [](std::string_view text) { return !IsBlank(text) && Val(text) >= 0; };
    const auto isPercent = [](std::string_view text) { return !IsBlank(text) && std::isfinite(PercentVal(text)); };
    SecondTest test;
    Entries &e = test.entries;
    if (std::ranges::all_of(counts, isCount)) {
        e.tp = Val(texts.tp);
        e.fp = Val(texts.fp);
        e.fn = Val(texts.fn);
        e.tn = Val(texts.tn);
        // This must come before the correction: 0.5 added to an empty column would give a rate of
        // 50 % from nobody.
        if (!(e.tp + e.fn > 0 && e.fp + e.tn > 0) || !std::isfinite(e.tp + e.fp + e.fn + e.tn)) {
            reading.input = SecondTestInput::EmptyColumn;
            return reading;
        }
        // Noted before the cells change, as none is 0 afterwards. With tp 90, fn 10, fp 0 and tn
        // 100 the rates become 90.5/101 and 0.5/101, and the positive ratio stays finite.
        test.corrected = e.tp == 0 || e.fp == 0 || e.fn == 0 || e.tn == 0;
        if (test.corrected) {
            for (double *count : {&e.tp, &e.fp, &e.fn, &e.tn})
                *count += 0.5;
        }
        test.method = Method::Counts;
        test.sensitivity = e.tp / (e.tp + e.fn);
        test.falsePositiveRate = e.fp / (e.fp + e.tn);
    } else if (isPercent(texts.sensitivity) && isPercent(texts.falsePositiveRate)) {
        // The entries stay in per cent for LikelihoodRatios; the fractions below serve the tree
        // and the rules.
        e.dt = PercentVal(texts.sensitivity);
        e.t = PercentVal(texts.falsePositiveRate);
        if (e.dt < 0 || e.dt > 100 || e.t < 0 || e.t > 100) {
            reading.input = SecondTestInput::OutOfRange;
            return reading;
        }
        test.method = Method::Percentages;
        test.sensitivity = e.dt / 100;
        test.falsePositiveRate = e.t / 100;
    } else {
        reading.input = SecondTestInput::Incomplete;
        return reading;
    }
    reading.input = SecondTestInput::Given;
    reading.test = test;
    return reading;
}

TwoTests CombineTests(const Measures &first, const SecondTest &second, double prevalence)
{
    return CombineTestsWidened(first, second, prevalence, 0);
}

TwoTests CombineTestsWidened(const Measures &first, const SecondTest &second, double prevalence,
                             double prevalenceVariance)
{
    TwoTests result;
    result.prevalence = prevalence;
    const LogRatios one = LikelihoodRatios(first.method, first.entries);
    const LogRatios two = LikelihoodRatios(second.method, second.entries);
    const bool samples = first.method == Method::Counts && second.method == Method::Counts;
    // Infinite at a prevalence of 0 or 1. The overload taking a Prevalence passes 0.5 there and
    // keeps just the rules.
    const double logPriorOdds = std::log(prevalence) - std::log1p(-prevalence);
    const double logFirst = logPriorOdds + one.positive.log;
    result.bothPositiveWhy = Why(two.positive.log);
    result.positiveThenNegativeWhy = Why(two.negative.log);
    if (result.bothPositiveWhy == NoProbability::No)
        SetFromLogit(logFirst + two.positive.log,
                     WidenedVariance(samples, one.positive.variance + two.positive.variance, prevalenceVariance),
                     result.bothPositive, result.bothPositiveInterval);
    if (result.positiveThenNegativeWhy == NoProbability::No)
        SetFromLogit(logFirst + two.negative.log,
                     WidenedVariance(samples, one.positive.variance + two.negative.variance, prevalenceVariance),
                     result.positiveThenNegative, result.positiveThenNegativeInterval);
    if (result.bothPositive)
        result.frequencies = NaturalFrequencies(prevalence, first, second, *result.bothPositive);

    const double specificity = 1 - second.falsePositiveRate;
    // Both must be positive, so sensitivities multiply and so do false positive rates: 0.8 and
    // 0.096 twice give 0.64 and 1 - 0.0092 = 0.9908.
    result.bothPositiveRule = {.sensitivity = first.sensitivity * second.sensitivity,
                               .specificity = 1 - (1 - first.specificity) * (1 - specificity)};
    // One positive is enough, so misses multiply instead: the same tests give 1 - 0.04 = 0.96 and
    // 0.904 * 0.904 = 0.817.
    result.eitherPositiveRule = {.sensitivity = 1 - (1 - first.sensitivity) * (1 - second.sensitivity),
                                 .specificity = first.specificity * specificity};
    return result;
}

} // namespace calc
