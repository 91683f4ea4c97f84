#include "output.h"

#include "figures.h"
#include "number.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Names a program reading the JSON can rely on, whatever the language.
QString Key(calc::Row row)
{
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
    Q_UNREACHABLE();
}

QString MethodName(calc::Method method) { return method == calc::Method::Counts ? u"counts"_s : u"percentages"_s; }

// The figure the report writes for number, read back as a JSON number:
// "4.78" for 4.777. A figure that is only a bound ("<0.000000001") gives the
// number itself.
QJsonValue Number(double number, const std::string &figure)
{
    bool read = false;
    const double shown = QString::fromStdString(figure).toDouble(&read);
    if (read)
        return shown;
    return std::isfinite(number) ? QJsonValue(number) : QJsonValue();
}

// A proportion, a fraction, as the report's percentage.
QJsonValue Percent(const std::optional<double> &fraction)
{
    return fraction ? Number(100 * *fraction, calc::PercentFigure(100 * *fraction)) : QJsonValue();
}

QJsonObject Figures(QJsonValue value, QJsonValue lower, QJsonValue upper, const QString &unit)
{
    return {{u"value"_s, value}, {u"lower"_s, lower}, {u"upper"_s, upper}, {u"unit"_s, unit}};
}

// A probability with its 95 % interval, both fractions, as percentages.
QJsonObject PercentFigures(const std::optional<double> &fraction, const std::optional<calc::Interval> &interval)
{
    return Figures(Percent(fraction), interval ? Percent(interval->low) : QJsonValue(),
                   interval ? Percent(interval->high) : QJsonValue(), u"%"_s);
}

QJsonObject MeasureFigures(const calc::Measure &measure)
{
    const auto number = [&measure](double n) { return Number(n, measure.figure(n)); };
    return Figures(measure.value ? number(*measure.value) : QJsonValue(),
                   measure.interval ? number(measure.interval->low) : QJsonValue(),
                   measure.interval ? number(measure.interval->high) : QJsonValue(),
                   measure.isRatio() ? QString() : u"%"_s);
}

// The prevalence the person chose for another group, in per cent as typed;
// nullopt when none is chosen.
std::optional<double> ChosenPercent(const QString &whatIf)
{
    return Report::ChosenPrevalence(whatIf) ? std::optional(calc::PercentVal(whatIf.toStdString())) : std::nullopt;
}

QJsonValue WhatIf(const calc::Measures &measures, const QString &whatIf)
{
    const std::optional<double> percent = ChosenPercent(whatIf);
    if (!percent)
        return {};
    const calc::PredictiveValues values = calc::PredictiveValuesAt(measures, *percent / 100);
    return QJsonObject{{u"prevalence"_s, *percent},
                       {u"positivePredictiveValue"_s, PercentFigures(values.ppv, values.ppvInterval)},
                       {u"negativePredictiveValue"_s, PercentFigures(values.npv, values.npvInterval)}};
}

QJsonObject Rule(const calc::CombinedRule &rule)
{
    return {{u"sensitivity"_s, Percent(rule.sensitivity)}, {u"specificity"_s, Percent(rule.specificity)}};
}

// The probabilities after both results, in the group the report works them
// out for: the chosen one, or else the first test's own prevalence.
QJsonValue SecondTest(const ReportedCase &reported)
{
    const std::optional<calc::TwoTests> tests = reported.report({}).twoTests();
    if (!tests)
        return {};
    const calc::SecondTestReading second = Report::ReadSecondTest(reported.scenario.secondTest);
    const std::optional<double> chosen = ChosenPercent(reported.scenario.whatIf);
    return QJsonObject{
        {u"method"_s, MethodName(second.test->method)},
        {u"prevalence"_s, chosen ? QJsonValue(*chosen) : Percent(tests->prevalence)},
        {u"bothPositive"_s, PercentFigures(tests->bothPositive, tests->bothPositiveInterval)},
        {u"positiveThenNegative"_s, PercentFigures(tests->positiveThenNegative, tests->positiveThenNegativeInterval)},
        {u"bothPositiveRule"_s, Rule(tests->bothPositiveRule)},
        {u"eitherPositiveRule"_s, Rule(tests->eitherPositiveRule)}};
}

} // namespace

std::optional<Output::Format> Output::FormatNamed(const QString &name)
{
    if (name == u"text"_s)
        return Format::Text;
    if (name == u"tsv"_s)
        return Format::Tsv;
    if (name == u"json"_s)
        return Format::Json;
    return std::nullopt;
}

QString Output::Text(const QList<ReportedCase> &cases, bool headed, const QDateTime &created)
{
    QStringList reports;
    for (const ReportedCase &reported : cases)
        reports.append((headed ? reported.file + u'\n' : QString()) + reported.report(created).text());
    // Each report ends with a line break: one more leaves an empty line.
    return reports.join(u'\n');
}

QString Output::Tsv(const QList<ReportedCase> &cases)
{
    //: The heading of the column that names each row's scenario file.
    QStringList lines = {(QStringList{tr("File")} + Report::MeasureHeader()).join(u'\t')};
    for (const ReportedCase &reported : cases) {
        for (const QStringList &row : reported.report({}).measureRows())
            lines.append((QStringList{reported.file} + row).join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

QByteArray Output::Json(const QList<ReportedCase> &cases)
{
    QJsonArray array;
    for (const ReportedCase &reported : cases) {
        QJsonObject measures;
        for (const calc::Measure &measure : reported.measures.table)
            measures.insert(Key(measure.row), MeasureFigures(measure));
        array.append(QJsonObject{{u"file"_s, reported.file},
                                 {u"title"_s, reported.scenario.title},
                                 {u"note"_s, reported.scenario.note},
                                 {u"method"_s, MethodName(reported.measures.method)},
                                 {u"measures"_s, measures},
                                 {u"whatIf"_s, WhatIf(reported.measures, reported.scenario.whatIf)},
                                 {u"secondTest"_s, SecondTest(reported)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}
