/*
 * Turns reported cases into plain text or one tab-separated table, and a format's name into its
 * enum value. For the table, Tsv hands each case to up to three row builders, for its measures,
 * its levels and its comparison, and tests for each part before calling the builder that
 * dereferences it. The builders pass every figure through TsvRow, which fixes the order of the
 * cells, and Tsv puts the file in front so that rows line up with TsvHeader. Nothing is kept
 * between calls: words and number format follow the translation and locale in force at the time.
 */
#include "output.h"

#include "casecomparison.h"
#include "casefigures.h"
#include "figuretext.h"
#include "wording.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using Section = Wording::Section;

namespace {

// A number for a spreadsheet of the reader's locale: the figure the report
// shows, without thousands separators; a figure that is only a bound
// ("<0.000000001", ">99.999999999") is no number, so the number itself.
QString TsvNumber(const Figure &figure, double number)
{
    // A spreadsheet would take "<0.0001" for text, so a p of 0.00003 is written as that number,
    // with as many digits as it takes to read the same double back. A figure without such a sign
    // keeps the report's digits.
    const std::string shown = figure.shown(number);
    if (shown.starts_with('<') || shown.starts_with('>')) {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(number, 'g', QLocale::FloatingPointShortest);
    }
    return FigureText::plain(shown);
}

// A row under TsvHeader() without its file: the figure's value and interval,
// or an empty value and the reason in the note.
QStringList TsvRow(const QString &name, const Figure &figure, const QString &note = {})
{
    const auto number = [&figure](double n) { return TsvNumber(figure, n); };
    // There are always six cells: a missing value or interval leaves empty strings, so the unit
    // and the note stay in their columns. The caller's note appears only beside a value; without
    // one the reason takes its place.
    return {name,
            figure.value ? number(*figure.value) : QString(),
            figure.interval ? number(figure.interval->low) : QString(),
            figure.interval ? number(figure.interval->high) : QString(),
            figure.unit(),
            figure.value ? note : figure.why};
}

//: A name made of a part of the report and a figure's name: "Second test: Sensitivity".
QString Within(const QString &part, const QString &name) { return Output::tr("%1: %2").arg(part, name); }

// The case must have measures. The rows come in a fixed order: the study's table, the "what if"
// group, then the second test; either of the last two adds no rows when it has no figures.
QList<QStringList> MeasureRows(const ReportedCase &reported)
{
    QList<QStringList> rows;
    const calc::Measures &measures = *reported.measures;
    for (const calc::Measure &measure : measures.table)
        rows.append(TsvRow(Wording::name(measure.row), MeasureFigure(measure)));

    if (const std::optional<WhatIfFigures> whatIf = WhatIfFiguresOf(measures, reported.scenario.whatIf)) {
        // The table is flat, so the same measure can come up for the study and for this group; the
        // heading in front of the name tells the rows apart.
        const QString group = Wording::heading(Section::AnotherGroup);
        // The bare prevalence is wrapped in a figure so that it gets the unit and the report's
        // rounding: 4.777 is written with the digits of 4.78, where the JSON keeps 4.777.
        rows.append(TsvRow(Within(group, Wording::name(calc::Row::Prevalence)),
                           {.kind = Figure::Kind::Percent, .value = whatIf->prevalence, .interval = {}, .why = {}}));
        rows.append(
            TsvRow(Within(group, Wording::name(calc::Row::PositivePredictiveValue)), whatIf->positivePredictiveValue));
        rows.append(
            TsvRow(Within(group, Wording::name(calc::Row::NegativePredictiveValue)), whatIf->negativePredictiveValue));
        if (const std::optional<calc::PrevalenceSample> &sample = whatIf->sample) {
            // Gives a number of people the form TsvRow takes, with the Count kind in place of the
            // per cent of its neighbours.
            const auto count = [](double people) {
                return Figure{.kind = Figure::Kind::Count, .value = people, .interval = {}, .why = {}};
            };
            rows.append(TsvRow(Within(group, Output::tr("People in the sample")), count(sample->n)));
            rows.append(TsvRow(Within(group, Output::tr("Of them with the disorder")), count(sample->x)));
            rows.append(TsvRow(Within(group, Output::tr("Prevalence of the sample, Wilson interval")),
                               whatIf->samplePrevalence));
            rows.append(TsvRow(Within(group, Output::tr("Positive predictive value, Bayesian interval (Jeffreys)")),
                               whatIf->bayesianPositive));
            rows.append(TsvRow(Within(group, Output::tr("Negative predictive value, Bayesian interval (Jeffreys)")),
                               whatIf->bayesianNegative));
        }
    }

    // Worked out whether or not there is a "what if" group; without one the figures are for the
    // first test's own prevalence.
    const std::optional<SecondTestFigures> second =
        SecondTestFiguresOf(measures, reported.scenario.whatIf, reported.scenario.secondTest);
    if (second) {
        const QString part = Wording::heading(Section::SecondTest);
        const QString sensitivity = Wording::name(calc::Row::Sensitivity);
        const QString specificity = Wording::name(calc::Row::Specificity);
        // Names nest here: the part, then the rule, then the measure, as both rules have a
        // sensitivity and a specificity of their own.
        const QString both = Within(part, Wording::bothPositiveRule());
        const QString either = Within(part, Wording::eitherPositiveRule());
        // Says which group the two probabilities below hold for, as they change with the
        // prevalence.
        rows.append(TsvRow(Within(part, Wording::name(calc::Row::Prevalence)),
                           {.kind = Figure::Kind::Percent, .value = second->prevalence, .interval = {}, .why = {}}));
        rows.append(TsvRow(Within(part, Output::tr("Probability of the disorder after two positive results")),
                           second->bothPositive));
        rows.append(
            TsvRow(Within(part, Output::tr("Probability of the disorder after a positive, then a negative result")),
                   second->positiveThenNegative));
        rows.append(TsvRow(Within(both, sensitivity), second->bothPositiveSensitivity));
        rows.append(TsvRow(Within(both, specificity), second->bothPositiveSpecificity));
        rows.append(TsvRow(Within(either, sensitivity), second->eitherPositiveSensitivity));
        rows.append(TsvRow(Within(either, specificity), second->eitherPositiveSpecificity));
    }
    return rows;
}

// The case must have levels. The ratios of the single levels come first, then five rows for each
// cut-off, then one area for the whole set.
QList<QStringList> LevelRows(const ReportedCase &reported)
{
    const LevelsFigures figures = LevelsFiguresOf(*reported.levels);
    QList<QStringList> rows;
    for (const LevelFigures &level : figures.levels) {
        //: %1 is a level's label.
        rows.append(TsvRow(Output::tr("Likelihood ratio of “%1”").arg(level.label), level.likelihoodRatio,
                           level.corrected ? CaseFigures::correctedRatio() : QString()));
    }
    for (const CutOffFigures &cut : figures.cutOffs) {
        //: A cut-off: %1 is a level's label, and every level above it counts as positive.
        const QString cutOff = Output::tr("“%1” or more suggestive counted as positive").arg(cut.label);
        rows.append(TsvRow(Within(cutOff, Wording::name(calc::Row::Sensitivity)), cut.sensitivity));
        rows.append(TsvRow(Within(cutOff, Wording::name(calc::Row::Specificity)), cut.specificity));
        // With no false positives the sensitivity would be divided by 0. A ratio without a number
        // still gets its row, with empty cells and the reason in the note.
        rows.append(
            TsvRow(Within(cutOff, Wording::name(calc::Row::PositiveLikelihoodRatio)), cut.positiveLikelihoodRatio));
        rows.append(
            TsvRow(Within(cutOff, Wording::name(calc::Row::NegativeLikelihoodRatio)), cut.negativeLikelihoodRatio));
        rows.append(TsvRow(Within(cutOff, Output::tr("Youden’s J")), cut.youden));
    }
    rows.append(TsvRow(Output::tr("Area under the ROC curve"), figures.areaUnderCurve));
    return rows;
}

QList<QStringList> ComparisonRows(const ComparisonReport &report)
{
    //: Names a row of the comparison of two tests given to the same people: "Comparison: Sensitivity: Test B − Test A".
    const QString comparison = Output::tr("Comparison");
    const QString &a = report.nameA();
    const QString &b = report.nameB();
    QList<QStringList> rows;
    // The pairs are copied into the list, so they carry pointers to the measures instead of the
    // tables themselves.
    for (const auto &[name, measures] :
         {std::pair(a, &report.comparison().testA), std::pair(b, &report.comparison().testB)}) {
        // The pointer leads to an optional: the first * reaches it, and ! asks whether it is
        // empty. A test without measures is passed over and the other one still gets its rows.
        if (!*measures)
            continue;
        for (const calc::Measure &measure : (*measures)->table)
            rows.append(TsvRow(Within(comparison, Within(name, Wording::name(measure.row))), MeasureFigure(measure)));
    }
    // The loops below hold pointers into this object, so it has to stay a named local that
    // outlives them.
    const ComparisonFigures figures = ComparisonFiguresOf(report);
    for (const auto &[row, d] : {std::pair(calc::Row::Sensitivity, &figures.sensitivity),
                                 std::pair(calc::Row::Specificity, &figures.specificity)}) {
        const QString part = Within(comparison, Wording::name(row));
        // tr() looks a text up under its class, so these strings use the translations of
        // ComparisonReport. A wording changed only here would no longer find its translation.
        const QString chi = ComparisonReport::tr("McNemar χ²");
        const QString corrected = ComparisonReport::tr("McNemar χ² with continuity correction");
        rows.append(TsvRow(Within(part, a), d->a));
        rows.append(TsvRow(Within(part, b), d->b));
        // The names go in as b, a, because the difference is B − A: 80 for A and 65.7 for B give
        // −14.3. Passing both to one arg() also keeps a "%1" typed in a test's name from being
        // replaced.
        rows.append(TsvRow(Within(part, ComparisonReport::tr("%1 − %2").arg(b, a)), d->difference));
        rows.append(TsvRow(Within(part, ComparisonReport::tr("McNemar exact p")), d->exactP));
        rows.append(TsvRow(Within(part, chi), d->chiSquare));
        // The suffix ties each p to its own statistic, as this part has three: the exact one and
        // one for each chi-square.
        rows.append(TsvRow(Within(part, chi + u" p"_s), d->chiSquareP));
        rows.append(TsvRow(Within(part, corrected), d->correctedChiSquare));
        rows.append(TsvRow(Within(part, corrected + u" p"_s), d->correctedP));
    }
    for (const auto &[row, r] : {std::pair(calc::Row::PositivePredictiveValue, &figures.positivePredictiveValue),
                                 std::pair(calc::Row::NegativePredictiveValue, &figures.negativePredictiveValue)}) {
        const QString part = Within(comparison, Wording::name(row));
        rows.append(TsvRow(Within(part, a), r->a));
        rows.append(TsvRow(Within(part, b), r->b));
        // Here the order is a, b, the reverse of the difference above: a ratio over 1 means that
        // test A has the higher predictive value.
        rows.append(TsvRow(Within(part, ComparisonReport::tr("%1 / %2").arg(a, b)), r->ratio));
        // A p apart from that of the score test, which has its own row below under the test's
        // name.
        rows.append(TsvRow(Within(part, u"p"_s), r->p));
        const QString score = ComparisonReport::tr("Kosinski’s score test χ²");
        rows.append(TsvRow(Within(part, score), r->scoreChiSquare));
        rows.append(TsvRow(Within(part, score + u" p"_s), r->scoreP));
    }
    for (const auto &[name, rule] :
         {std::pair(ComparisonReport::tr("Positive when both tests are"), &figures.bothPositive),
          std::pair(ComparisonReport::tr("Positive when either test is"), &figures.eitherPositive)}) {
        const QString part = Within(comparison, name);
        rows.append(TsvRow(Within(part, Wording::name(calc::Row::Sensitivity)), rule->sensitivity));
        rows.append(TsvRow(Within(part, Wording::name(calc::Row::Specificity)), rule->specificity));
    }
    return rows;
}

} // namespace

// The match is exact, case included: "JSON" gives nullopt, as does an empty name. The caller has
// to deal with nullopt.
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
    for (const ReportedCase &reported : cases) {
        // Every case gets the same time, so the reports of one call agree on it.
        const QString report = reported.text(created);
        reports.append((headed ? reported.file + u'\n' : QString()) + report);
    }
    // Each report ends with a line break: one more leaves an empty line.
    return reports.join(u'\n');
}

// Report::MeasureHeader() supplies the columns between File and Note, and TsvRow fills them by
// position: name, value, lower, upper, unit. A column added or moved there needs the same change
// in TsvRow.
QStringList Output::TsvHeader()
{
    //: The heading of the column that names each row's scenario file.
    return QStringList{tr("File")} + Report::MeasureHeader() +
           //: The heading of the last column: why a row has no value, or how it was worked out.
           QStringList{tr("Note")};
}

QString Output::Tsv(const QList<ReportedCase> &cases)
{
    // The header is there even for an empty list, so the table then consists of that one line.
    QStringList lines = {TsvHeader().join(u'\t')};
    for (const ReportedCase &reported : cases) {
        QList<QStringList> rows;
        // The three parts are independent: a case can have rows from several of them, and one that
        // has none adds nothing to the table, not even its file name.
        if (reported.measures)
            rows += MeasureRows(reported);
        if (reported.levels)
            rows += LevelRows(reported);
        if (reported.comparison)
            rows += ComparisonRows(*reported.comparison);
        for (const QStringList &row : rows)
            lines.append((QStringList{reported.file} + row).join(u'\t'));
    }
    // join() puts breaks only between lines; the last one is added so that every line ends with
    // one.
    return lines.join(u'\n') + u'\n';
}
