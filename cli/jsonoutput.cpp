// Output::Json: every figure as an object a program reads without parsing
// text:
//   {"value": 4.78, "lower": 2.91, "upper": 7.73, "unit": "%",
//    "exact": {"value": 4.7770700636942678, "lower": ..., "upper": ...},
//    "shown": {"value": "4.78", "lower": "2.91", "upper": "7.73"},
//    "why": null}
// value, lower and upper are the figures the report shows, read back as
// numbers; exact the numbers as computed; shown the figures as the report
// writes them, with "." as the point; null where there is none, and then why
// says why (a sentence in the reader's language).

#include "output.h"

#include "casecomparison.h"
#include "casefigures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Names a program reading the JSON can rely on, whatever the language.
QString Key(calc::Row row)
{
    // There is no default, so a compiler that checks switches over enums can point to a row that
    // was added without a key. Programs look figures up by these strings: changing one breaks its
    // readers, while the translated names in the text and tsv formats can change freely.
    switch (row) {
    case calc::Row::Prevalence:
        return u"prevalence"_s;
    case calc::Row::Sensitivity:
        return u"sensitivity"_s;
    case calc::Row::Specificity:
        return u"specificity"_s;
    case calc::Row::FalsePositiveRate:
        return u"falsePositiveRate"_s;
    case calc::Row::PositivePredictiveValue:
        return u"positivePredictiveValue"_s;
    case calc::Row::NegativePredictiveValue:
        return u"negativePredictiveValue"_s;
    case calc::Row::PositiveLikelihoodRatio:
        return u"positiveLikelihoodRatio"_s;
    case calc::Row::NegativeLikelihoodRatio:
        return u"negativeLikelihoodRatio"_s;
    case calc::Row::Accuracy:
        return u"accuracy"_s;
    }
    // Reached only with a value that has no case above, and then the behaviour is undefined. A new
    // calc::Row therefore needs its case here before a table can contain it.
    Q_UNREACHABLE();
}

// Counts is the only method tested for: any other value of calc::Method, a new one included, comes
// out as "percentages". The name serves both the case's own method and that of its second test.
QString MethodName(calc::Method method) { return method == calc::Method::Counts ? u"counts"_s : u"percentages"_s; }

// JSON has no way to write infinity or NaN, so a number that is not finite becomes null.
QJsonValue Exact(double number) { return std::isfinite(number) ? QJsonValue(number) : QJsonValue(); }

// The figure the report writes for number, read back as a JSON number:
// 4.78 for 4.777. A figure that is only a bound ("<0.000000001") gives the
// number itself.
QJsonValue Shown(const Figure &figure, double number)
{
    bool read = false;
    const double shown = QString::fromStdString(figure.shown(number)).toDouble(&read);
    return read ? QJsonValue(shown) : Exact(number);
}

// The same three keys, value, lower and upper, are built three times with different conversions:
// rounded at the top level, then under "exact" and under "shown". All keys are present in every
// figure, so a program can read them without first testing for their presence.
QJsonObject FigureObject(const Figure &figure)
{
    // Applies one conversion to the value and to both ends of the interval. Value and interval are
    // tested separately: a figure with a value but no interval keeps its value and gets null for
    // lower and upper.
    const auto each = [&figure](const auto &of) {
        return QJsonObject{{u"value"_s, figure.value ? of(*figure.value) : QJsonValue()},
                           {u"lower"_s, figure.interval ? of(figure.interval->low) : QJsonValue()},
                           {u"upper"_s, figure.interval ? of(figure.interval->high) : QJsonValue()}};
    };
    // The rounded triple is the object itself, not a nested one; the inserts below add to it. A
    // new top-level key must not be called value, lower or upper, or it would replace the rounded
    // number.
    QJsonObject object = each([&figure](double n) { return Shown(figure, n); });
    object.insert(u"unit"_s, figure.unit());
    object.insert(u"exact"_s, each(Exact));
    object.insert(u"shown"_s,
                  each([&figure](double n) { return QJsonValue(QString::fromStdString(figure.shown(n))); }));
    // Exactly one of value and why is null in the normal case of a figure without a number that
    // carries its reason. With a value, why is null even if the figure holds a sentence.
    object.insert(u"why"_s, figure.value ? QJsonValue() : QJsonValue(figure.why));
    return object;
}

// Also used for each test of a comparison. Without a table the result is null, not an empty
// object, so a program can tell "no measures" from a table. Since measures are keyed by row, a row
// that came twice would keep only its last figure.
QJsonValue Measures(const std::optional<calc::Measures> &table)
{
    if (!table)
        return {};
    QJsonObject measures;
    for (const calc::Measure &measure : table->table)
        measures.insert(Key(measure.row), FigureObject(MeasureFigure(measure)));
    return measures;
}

QJsonValue WhatIf(const ReportedCase &reported)
{
    // The table is dereferenced only after the test for it; a case without measures and one for
    // which WhatIfFiguresOf gives nothing both end as null.
    const std::optional<WhatIfFigures> whatIf =
        reported.measures ? WhatIfFiguresOf(*reported.measures, reported.scenario.whatIf) : std::nullopt;
    if (!whatIf)
        return {};
    // This prevalence is a bare number in per cent, written as held, without the rounding that
    // FigureObject applies to the predictive values beside it.
    QJsonObject object{{u"prevalence"_s, whatIf->prevalence},
                       {u"positivePredictiveValue"_s, FigureObject(whatIf->positivePredictiveValue)},
                       {u"negativePredictiveValue"_s, FigureObject(whatIf->negativePredictiveValue)}};
    // With a typed prevalence the keys "sample" and "bayesian" are left out rather than set to
    // null, so a reader has to test for them. They come together or not at all.
    if (const std::optional<calc::PrevalenceSample> &sample = whatIf->sample) {
        object.insert(u"sample"_s, QJsonObject{{u"people"_s, sample->n},
                                               {u"withDisorder"_s, sample->x},
                                               {u"prevalence"_s, FigureObject(whatIf->samplePrevalence)}});
        object.insert(u"bayesian"_s,
                      QJsonObject{{u"positivePredictiveValue"_s, FigureObject(whatIf->bayesianPositive)},
                                  {u"negativePredictiveValue"_s, FigureObject(whatIf->bayesianNegative)}});
    }
    return object;
}

// A rule's sensitivity and specificity as the report shows them, and exact.
QJsonObject Rule(const Figure &sensitivity, const Figure &specificity)
{
    // Both figures must have a value, since they are dereferenced here. The rule is written as
    // bare numbers, with no interval, unit or reason: its top level has the rounded figures and
    // "exact" the computed ones.
    return {{u"sensitivity"_s, Shown(sensitivity, *sensitivity.value)},
            {u"specificity"_s, Shown(specificity, *specificity.value)},
            {u"exact"_s, QJsonObject{{u"sensitivity"_s, Exact(*sensitivity.value)},
                                     {u"specificity"_s, Exact(*specificity.value)}}}};
}

// The probabilities after both results, in the group the report works them
// out for: the chosen one, or else the first test's own prevalence.
QJsonValue SecondTest(const ReportedCase &reported)
{
    // Nothing here depends on a "what if" group being chosen: its text is passed on as it is, and
    // the measures are the only thing tested before the call.
    const std::optional<SecondTestFigures> second =
        reported.measures
            ? SecondTestFiguresOf(*reported.measures, reported.scenario.whatIf, reported.scenario.secondTest)
            : std::nullopt;
    if (!second)
        return {};
    // This figure exists only to lend Shown the report's rounding of a proportion; it is not
    // written itself.
    const Figure prevalence = {.kind = Figure::Kind::Percent, .value = second->prevalence, .interval = {}, .why = {}};
    // A prevalence the person chose is written as it is, while the first test's own is computed
    // and gets the report's rounding: a chosen 4.777 stays 4.777, an own prevalence of 4.777
    // becomes 4.78.
    return QJsonObject{
        {u"method"_s, MethodName(second->method)},
        {u"prevalence"_s, Report::ChosenPrevalence(reported.scenario.whatIf) ? QJsonValue(second->prevalence)
                                                                             : Shown(prevalence, second->prevalence)},
        {u"bothPositive"_s, FigureObject(second->bothPositive)},
        {u"positiveThenNegative"_s, FigureObject(second->positiveThenNegative)},
        {u"bothPositiveRule"_s, Rule(second->bothPositiveSensitivity, second->bothPositiveSpecificity)},
        {u"eitherPositiveRule"_s, Rule(second->eitherPositiveSensitivity, second->eitherPositiveSpecificity)}};
}

QJsonValue Levels(const ReportedCase &reported)
{
    if (!reported.levels)
        return {};
    const LevelsFigures figures = LevelsFiguresOf(*reported.levels);
    // An array rather than an object keyed by label: the order of the levels is kept, and two
    // levels with the same label both stay.
    QJsonArray levels;
    for (const LevelFigures &level : figures.levels) {
        levels.append(QJsonObject{{u"label"_s, level.label},
                                  {u"withDisorder"_s, level.withDisorder},
                                  {u"withoutDisorder"_s, level.withoutDisorder},
                                  {u"shareWithDisorder"_s, FigureObject(level.shareWithDisorder)},
                                  {u"shareWithoutDisorder"_s, FigureObject(level.shareWithoutDisorder)},
                                  {u"likelihoodRatio"_s, FigureObject(level.likelihoodRatio)},
                                  {u"corrected"_s, level.corrected},
                                  {u"probabilityAfter"_s, FigureObject(level.probabilityAfter)}});
    }
    QJsonArray cutOffs;
    for (const CutOffFigures &cut : figures.cutOffs) {
        // The label names the least suggestive level that still counts as positive. If three
        // levels, from least to most suggestive, hold 2, 5 and 13 people with the disorder, the
        // cut-off at the middle one has tp 18 and fn 2.
        cutOffs.append(QJsonObject{{u"label"_s, cut.label},
                                   {u"tp"_s, cut.tp},
                                   {u"fp"_s, cut.fp},
                                   {u"fn"_s, cut.fn},
                                   {u"tn"_s, cut.tn},
                                   {u"sensitivity"_s, FigureObject(cut.sensitivity)},
                                   {u"specificity"_s, FigureObject(cut.specificity)},
                                   {u"positiveLikelihoodRatio"_s, FigureObject(cut.positiveLikelihoodRatio)},
                                   {u"negativeLikelihoodRatio"_s, FigureObject(cut.negativeLikelihoodRatio)},
                                   {u"youden"_s, FigureObject(cut.youden)}});
    }
    // chosenPrevalence is a bare number, or null when no other group was chosen. When it is there,
    // each level's probabilityAfter holds for that group and not for the study's prevalence above
    // it.
    return QJsonObject{
        {u"prevalence"_s, FigureObject(figures.prevalence)},
        {u"chosenPrevalence"_s, figures.chosenPrevalence ? QJsonValue(*figures.chosenPrevalence) : QJsonValue()},
        {u"levels"_s, levels},
        {u"cutOffs"_s, cutOffs},
        {u"areaUnderCurve"_s, FigureObject(figures.areaUnderCurve)}};
}

// The difference keeps its sign: testA 80 and testB 65.7 give -14.3. onlyA and onlyB are bare
// numbers; the rest are full figure objects, so a test that could not be worked out carries its
// reason in "why".
QJsonObject Difference(const DifferenceFigures &d)
{
    return {{u"testA"_s, FigureObject(d.a)},
            {u"testB"_s, FigureObject(d.b)},
            {u"difference"_s, FigureObject(d.difference)},
            {u"onlyA"_s, d.onlyA},
            {u"onlyB"_s, d.onlyB},
            {u"mcnemarExactP"_s, FigureObject(d.exactP)},
            {u"mcnemarChiSquare"_s, FigureObject(d.chiSquare)},
            {u"mcnemarChiSquareP"_s, FigureObject(d.chiSquareP)},
            {u"mcnemarCorrectedChiSquare"_s, FigureObject(d.correctedChiSquare)},
            {u"mcnemarCorrectedP"_s, FigureObject(d.correctedP)}};
}

// The ratio is neutral at 1, where the difference above is neutral at 0: testA 95.2 and testB 80
// give 1.19, in favour of test A.
QJsonObject Relative(const RelativeFigures &r)
{
    return {{u"testA"_s, FigureObject(r.a)},
            {u"testB"_s, FigureObject(r.b)},
            {u"ratio"_s, FigureObject(r.ratio)},
            {u"p"_s, FigureObject(r.p)},
            {u"kosinskiChiSquare"_s, FigureObject(r.scoreChiSquare)},
            {u"kosinskiP"_s, FigureObject(r.scoreP)}};
}

// Unlike Rule, this writes whole figure objects, so a missing value is allowed here.
// "bothPositiveRule" and "eitherPositiveRule" thus have one shape under "secondTest" and another
// under "comparison".
QJsonObject Together(const CombinedRuleFigures &rule)
{
    return {{u"sensitivity"_s, FigureObject(rule.sensitivity)}, {u"specificity"_s, FigureObject(rule.specificity)}};
}

// The two tests given to the same people: differences B - A in percentage
// points, ratios A / B.
QJsonObject Comparison(const ComparisonReport &report)
{
    const ComparisonFigures figures = ComparisonFiguresOf(report);
    // At this level testA and testB are the tests' names; inside "sensitivity" and the other three
    // objects the same keys hold figures. Either test's measures can be null on their own.
    return QJsonObject{{u"testA"_s, report.nameA()},
                       {u"testB"_s, report.nameB()},
                       {u"testAMeasures"_s, Measures(report.comparison().testA)},
                       {u"testBMeasures"_s, Measures(report.comparison().testB)},
                       {u"sensitivity"_s, Difference(figures.sensitivity)},
                       {u"specificity"_s, Difference(figures.specificity)},
                       {u"positivePredictiveValue"_s, Relative(figures.positivePredictiveValue)},
                       {u"negativePredictiveValue"_s, Relative(figures.negativePredictiveValue)},
                       {u"bothPositiveRule"_s, Together(figures.bothPositive)},
                       {u"eitherPositiveRule"_s, Together(figures.eitherPositive)}};
}

} // namespace

// The top level is an array even for a single case, and an empty list gives an empty array.
QByteArray Output::Json(const QList<ReportedCase> &cases)
{
    QJsonArray array;
    for (const ReportedCase &reported : cases) {
        // Each helper deals with its own missing part and gives null, so these keys are in every
        // case's object. QJsonObject keeps its keys sorted, so the order written here does not
        // show in the output.
        QJsonObject object{
            {u"file"_s, reported.file},
            {u"title"_s, reported.scenario.title},
            {u"note"_s, reported.scenario.note},
            {u"method"_s, reported.measures ? QJsonValue(MethodName(reported.measures->method)) : QJsonValue()},
            {u"measures"_s, Measures(reported.measures)},
            {u"whatIf"_s, WhatIf(reported)},
            {u"secondTest"_s, SecondTest(reported)},
            {u"levels"_s, Levels(reported)}};
        // Only in a file that has one, so that the JSON of any other stays as it was.
        if (reported.comparison)
            object.insert(u"comparison"_s, Comparison(*reported.comparison));
        array.append(object);
    }
    // toJson gives UTF-8, so the bytes can be written out without another conversion.
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}
