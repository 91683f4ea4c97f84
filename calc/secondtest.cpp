#include "secondtest.h"

#include "number.h"

#include <cmath>

namespace calc {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The two-step tree in whole people at population, or in exact figures.
TwoTestFrequencies Split(double population, double prevalence, const Measures &first, const SecondTest &second,
                         bool whole)
{
    const auto people = [whole](double count) { return whole ? std::round(count) : count; };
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

} // namespace

SecondTestReading ReadSecondTest(const SecondTestTexts &texts)
{
    SecondTestReading reading;
    if (IsBlank(texts.tp) && IsBlank(texts.fp) && IsBlank(texts.fn) && IsBlank(texts.tn) &&
        IsBlank(texts.sensitivity) && IsBlank(texts.falsePositiveRate))
        return reading;

    SecondTest test;
    Entries &e = test.entries;
    e.tp = Val(texts.tp);
    e.fp = Val(texts.fp);
    e.fn = Val(texts.fn);
    e.tn = Val(texts.tn);
    e.dt = PercentVal(texts.sensitivity);
    e.t = PercentVal(texts.falsePositiveRate);
    if (e.tp > 0 && e.fp > 0 && e.fn > 0 && e.tn > 0) {
        test.method = Method::Counts;
        test.sensitivity = e.tp / (e.tp + e.fn);
        test.falsePositiveRate = e.fp / (e.fp + e.tn);
    } else if (e.dt > 0 && e.t > 0) {
        if (e.dt > 100 || e.t > 100) {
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
    TwoTests result;
    result.prevalence = prevalence;
    const LogRatios one = LikelihoodRatios(first.method, first.entries);
    const LogRatios two = LikelihoodRatios(second.method, second.entries);
    const bool samples = first.method == Method::Counts && second.method == Method::Counts;
    const double logPriorOdds = std::log(prevalence) - std::log1p(-prevalence);
    const double logFirst = logPriorOdds + one.positive.log;
    SetFromLogit(logFirst + two.positive.log,
                 samples ? std::optional(one.positive.variance + two.positive.variance) : std::nullopt,
                 result.bothPositive, result.bothPositiveInterval);
    SetFromLogit(logFirst + two.negative.log,
                 samples ? std::optional(one.positive.variance + two.negative.variance) : std::nullopt,
                 result.positiveThenNegative, result.positiveThenNegativeInterval);
    if (result.bothPositive)
        result.frequencies = NaturalFrequencies(prevalence, first, second, *result.bothPositive);

    const double specificity = 1 - second.falsePositiveRate;
    result.bothPositiveRule = {.sensitivity = first.sensitivity * second.sensitivity,
                               .specificity = 1 - (1 - first.specificity) * (1 - specificity)};
    result.eitherPositiveRule = {.sensitivity = 1 - (1 - first.sensitivity) * (1 - second.sensitivity),
                                 .specificity = first.specificity * specificity};
    return result;
}

} // namespace calc
