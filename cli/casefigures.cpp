/*
 * Turns calculated measures, predictive values and levels into Figures: a number, its interval, or
 * the words for why it is missing. Percent(), Ratio() and Decimal3() build them, and Percent() is
 * where fractions become per cent. The exact number stays in the Figure; shown() rounds and writes
 * it by kind when text is wanted. The what-if and second-test functions first read what the person
 * typed and return nothing when it gives no prevalence or no second test.
 */
#include "casefigures.h"

#include "comparisonfigures.h"
#include "figures.h"
#include "prevalencetext.h"
#include "report.h"
#include "wording.h"

using namespace Qt::StringLiterals;

namespace {

// A fraction and its interval as a figure in per cent.
Figure Percent(const std::optional<double> &fraction, const std::optional<calc::Interval> &interval = {},
               const QString &why = {})
{
    // 0.123 with 0.1 to 0.15 becomes 12.3 with 10 to 15. The reason is kept only when there is no
    // value, but the interval is copied whether or not there is one.
    Figure figure{.kind = Figure::Kind::Percent, .value = {}, .interval = {}, .why = {}};
    if (fraction)
        figure.value = 100 * *fraction;
    else
        figure.why = why;
    if (interval)
        figure.interval = calc::Interval{100 * interval->low, 100 * interval->high};
    return figure;
}

Figure Ratio(const std::optional<double> &ratio, const std::optional<calc::Interval> &interval, const QString &why)
{
    return {.kind = Figure::Kind::Ratio, .value = ratio, .interval = interval, .why = ratio ? QString() : why};
}

Figure Decimal3(double value, const std::optional<calc::Interval> &interval = {})
{
    return {.kind = Figure::Kind::Decimal3, .value = value, .interval = interval, .why = {}};
}

// Why a predictive value at another prevalence is missing: for the same
// reason as in the table of measures.
QString WhyMissing(const calc::Measures &measures, calc::Row row)
{
    // find() can give null, and the words for a known reason can be empty; both end in the general
    // "not defined" wording, so a missing value always gets some text if that wording has any.
    const calc::Measure *measure = measures.find(row);
    const QString why = measure ? Wording::whyUndefined(measure->why) : QString();
    return why.isEmpty() ? Wording::notDefined() : why;
}

// The percentage a person typed, as a number.
double TypedPercent(const QString &text) { return calc::PercentVal(text.toStdString()); }

} // namespace

std::string Figure::shown(double number) const
{
    // There is no default case, and running past the switch is undefined behaviour: a new Kind
    // needs its own case here.
    switch (kind) {
    case Kind::Percent:
        return calc::PercentFigure(number);
    case Kind::Ratio:
        return calc::RatioFigure(number);
    case Kind::Decimal3:
        // QString::number() writes a "." in every locale, so 0.8 gives "0.800" like the C locale
        // used below.
        return QString::number(number, 'f', 3).toStdString();
    // As the comparison's tables write them, with a "." point.
    case Kind::Points:
        // The Figure holds percentage points while Points() is given a fraction, so the factor 100
        // is undone: 7.5 goes in as 0.075.
        return comparisonfigures::Points(number / 100, true, QLocale::c()).toStdString();
    case Kind::Ratio2:
        return comparisonfigures::Ratio(number, true, QLocale::c()).toStdString();
    case Kind::Chi:
        return comparisonfigures::Chi(number, QLocale::c()).toStdString();
    case Kind::PValue:
        return comparisonfigures::PFigure(number, 3, true, QLocale::c()).toStdString();
    case Kind::Count:
        return calc::CountFigure(number);
    }
    Q_UNREACHABLE();
}

QString Figure::unit() const { return kind == Kind::Percent || kind == Kind::Points ? u"%"_s : QString(); }

// Takes value and interval over as they stand, without the factor 100 that Percent() applies. A
// reason is looked up only when there is no value.
Figure MeasureFigure(const calc::Measure &measure)
{
    return {.kind = measure.isRatio() ? Figure::Kind::Ratio : Figure::Kind::Percent,
            .value = measure.value,
            .interval = measure.interval,
            .why = measure.value ? QString() : Wording::whyUndefined(measure.why)};
}

std::optional<WhatIfFigures> WhatIfFiguresOf(const calc::Measures &measures, const QString &whatIf)
{
    const std::optional<calc::Prevalence> chosen = Report::ChosenPrevalence(whatIf);
    if (!chosen)
        return std::nullopt;
    const calc::PredictiveValues values = calc::PredictiveValuesAt(measures, *chosen);
    // For a plain percentage the typed number is reported, not 100 times the fraction: 100 * 0.07
    // is 7.000000000000001 in floating point, where the person typed 7.
    if (!chosen->sample) {
        return WhatIfFigures{
            .prevalence = TypedPercent(whatIf),
            .positivePredictiveValue =
                Percent(values.ppv, values.ppvInterval, WhyMissing(measures, calc::Row::PositivePredictiveValue)),
            .negativePredictiveValue =
                Percent(values.npv, values.npvInterval, WhyMissing(measures, calc::Row::NegativePredictiveValue)),
            .sample = std::nullopt,
            .samplePrevalence = {},
            .bayesianPositive = {},
            .bayesianNegative = {}};
    }
    const calc::PrevalenceSample &sample = *chosen->sample;
    const calc::BayesianIntervals bayes = calc::JeffreysIntervals(measures, sample);
    // x of 0 or n: the logit intervals do not exist, the Bayesian ones do.
    const QString infinite = PrevalenceText::infiniteLogit(sample);
    // At a fraction of exactly 0 or 1 the wording about the logit interval is used; in between,
    // the reason is the one the table of measures gives. Percent() uses it only if the predictive
    // value itself is missing.
    const auto why = [&](calc::Row row) {
        return chosen->fraction > 0 && chosen->fraction < 1 ? WhyMissing(measures, row) : infinite;
    };
    // These Figures have an interval but never a value, and the reason is filled in even so. Code
    // that reads them must not take an empty value to mean an empty interval.
    const auto bayesian = [](const std::optional<calc::Interval> &interval) {
        return Figure{.kind = Figure::Kind::Percent,
                      .value = std::nullopt,
                      .interval = interval ? std::optional(calc::Interval{100 * interval->low, 100 * interval->high})
                                           : std::nullopt,
                      .why = PrevalenceText::intervalOnly()};
    };
    // With a sample the percentage is worked out from its fraction, so 0.15 is reported as 15, and
    // the Wilson interval goes with it.
    return WhatIfFigures{
        .prevalence = 100 * chosen->fraction,
        .positivePredictiveValue = Percent(values.ppv, values.ppvInterval, why(calc::Row::PositivePredictiveValue)),
        .negativePredictiveValue = Percent(values.npv, values.npvInterval, why(calc::Row::NegativePredictiveValue)),
        .sample = sample,
        .samplePrevalence = Percent(chosen->fraction, calc::WilsonInterval(sample)),
        .bayesianPositive = bayesian(bayes.ppv),
        .bayesianNegative = bayesian(bayes.npv)};
}

std::optional<SecondTestFigures> SecondTestFiguresOf(const calc::Measures &measures, const QString &whatIf,
                                                     const QStringList &secondTest)
{
    const calc::SecondTestReading second = Report::ReadSecondTest(secondTest);
    if (!second.test)
        return std::nullopt;
    // The group supplies a prevalence even if the person typed none that can be used; the choice
    // below depends on which of the two it was.
    const Report::Group group = Report::SecondTestGroup(measures, whatIf);
    const calc::TwoTests tests = calc::CombineTests(measures, *second.test, group.prevalence);
    // The fields are filled by position, so this order has to match the struct. Neighbouring
    // Figures have the same type, and swapping two would still compile. The prevalence is the
    // typed number only if one was typed and it is not from a sample; otherwise it is 100 times
    // the group's fraction.
    return SecondTestFigures{second.test->method,
                             Report::ChosenPrevalence(whatIf) && !group.prevalence.sample
                                 ? TypedPercent(whatIf)
                                 : 100 * group.prevalence.fraction,
                             Percent(tests.bothPositive, tests.bothPositiveInterval,
                                     Wording::NoProbabilityAfter(true, tests.bothPositiveWhy)),
                             Percent(tests.positiveThenNegative, tests.positiveThenNegativeInterval,
                                     Wording::NoProbabilityAfter(false, tests.positiveThenNegativeWhy)),
                             Percent(tests.bothPositiveRule.sensitivity),
                             Percent(tests.bothPositiveRule.specificity),
                             Percent(tests.eitherPositiveRule.sensitivity),
                             Percent(tests.eitherPositiveRule.specificity)};
}

// Copies a levels report into Figures, one entry for each level and one for each cut-off, in the
// report's order. The two lists are indexed separately because there is one cut-off fewer: the
// last level would make everybody positive.
LevelsFigures LevelsFiguresOf(const LevelsReport &report)
{
    const calc::Levels &levels = report.levels();
    LevelsFigures figures{.prevalence = Percent(levels.prevalence),
                          .chosenPrevalence = {},
                          .levels = {},
                          .cutOffs = {},
                          .areaUnderCurve = Decimal3(levels.auc, levels.aucInterval)};
    // Set only when a prevalence was chosen, so a reader can tell it from the prevalence in the
    // counts, which is always given.
    if (report.prevalenceChosen())
        figures.chosenPrevalence = 100 * report.prevalence();
    for (std::size_t i = 0; i < levels.levels.size(); ++i) {
        const calc::Level &level = levels.levels[i];
        // The probability afterwards is asked of the report, not read from the level. The ratio
        // gets no reason here; the corrected flag tells that its counts were adjusted.
        figures.levels.push_back({.label = report.label(i),
                                  .withDisorder = level.withDisorder,
                                  .withoutDisorder = level.withoutDisorder,
                                  .shareWithDisorder = Percent(level.shareWith),
                                  .shareWithoutDisorder = Percent(level.shareWithout),
                                  .likelihoodRatio = Ratio(level.ratio, level.ratioInterval, {}),
                                  .probabilityAfter = Percent(report.after(i), report.afterInterval(i)),
                                  .corrected = level.corrected});
    }
    for (std::size_t i = 0; i < levels.cutOffs.size(); ++i) {
        // Cut-off i takes the label of level i, the last one it counts as positive: with four
        // levels, cut-off 2 covers levels 0 to 2.
        const calc::CutOff &cut = levels.cutOffs[i];
        figures.cutOffs.push_back({.label = report.label(i),
                                   .tp = cut.tp,
                                   .fp = cut.fp,
                                   .fn = cut.fn,
                                   .tn = cut.tn,
                                   .sensitivity = Percent(cut.sensitivity, cut.sensitivityInterval),
                                   .specificity = Percent(cut.specificity, cut.specificityInterval),
                                   .positiveLikelihoodRatio = Ratio(cut.positiveRatio, cut.positiveRatioInterval,
                                                                    CaseFigures::infinitePositiveRatio()),
                                   .negativeLikelihoodRatio = Ratio(cut.negativeRatio, cut.negativeRatioInterval,
                                                                    CaseFigures::infiniteNegativeRatio()),
                                   .youden = Decimal3(cut.youden)});
    }
    return figures;
}

// The ratio is sensitivity / (1 - specificity). With 30 of 40 positive among those with the
// disorder and 0 of 50 among those without, it is 0.75 / 0.
QString CaseFigures::infinitePositiveRatio()
{
    return tr("Infinite: nobody without the disorder tests positive at this cut-off.");
}

// The ratio is (1 - sensitivity) / specificity, and specificity is 0 when there are no true
// negatives: 5 of 40 missed gives 0.125 / 0.
QString CaseFigures::infiniteNegativeRatio()
{
    return tr("Infinite: nobody without the disorder tests negative at this cut-off.");
}

// Counts of 0 and 12 are used as 0.5 and 12.5. With a plain 0 the ratio would be 0 or have no
// finite value, and an interval on the log scale could not be formed.
QString CaseFigures::correctedRatio()
{
    return tr("A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.");
}
