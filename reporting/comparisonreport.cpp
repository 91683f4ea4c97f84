/*
 * Turns the result of calc::ComparePaired into the words and tables of a report on two tests done
 * on the same people. Compute takes the typed counts and returns a comparison, which the
 * constructor stores with the two names; the part builders then read it and format it without
 * changing it. Parts come in two forms: text() asks for the spreadsheet form, mostly one figure a
 * row with plain digits, and htmlBlocks() for the form people read, with the interval or p-value
 * in brackets. parts() sets their order and calls the builders that need figures only when
 * hasFigures() holds. setCaseHeading has to come before the output it should appear in.
 */
#include "comparisonreport.h"

#include "comparisonfigures.h"
#include "figures.h"
#include "figuretext.h"
#include "levels.h"
#include "report.h"
#include "wording.h"

#include <QLocale>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

using namespace comparisonfigures;

namespace {

using calc::NoTest;
using calc::Row;

QString WithInterval(const QString &value, const QString &interval)
{
    //: %1 is a value, %2 its 95 % interval.
    return ComparisonReport::tr("%1 (%2)").arg(value, interval);
}

// The reason shown in the cell where a missing figure would stand. NoTest::No gives an empty
// string, so callers ask only once they have found the figure absent.
QString Why(NoTest why)
{
    switch (why) {
    case NoTest::No:
        return {};
    case NoTest::NoDiscordantPairs:
        return ComparisonReport::tr("no test: the two tests agree on everybody");
    case NoTest::TooFewForChiSquare:
        return ComparisonReport::tr("too few discordant pairs (fewer than %1)").arg(calc::kFewestForChiSquare);
    case NoTest::NobodyPositive:
        return ComparisonReport::tr("not defined: a test gives nobody this result");
    case NoTest::ZeroValue:
        return ComparisonReport::tr("not defined: a predictive value of 0\u00a0%");
    case NoTest::NoVariance:
        return ComparisonReport::tr("no test: the predictive values cannot vary");
    }
    // Every enumerator has to return above: Q_UNREACHABLE promises the compiler that this point is
    // never reached, so a new reason without its own case would be undefined behaviour.
    Q_UNREACHABLE();
}

// A range whose bounds may be negative: "−26.4 to −2.2", where an en dash
// between two minus signs would read as a third.
QString SignedRange(const QString &low, const QString &high)
{
    //: A range of two numbers that may be negative, as in "−26.4 to −2.2".
    return ComparisonReport::tr("%1 to %2").arg(low, high);
}

// An area, its bounds and z with three decimals: "0.793", "−0.068".
QString Minus3(double value, bool forSpreadsheet)
{
    // Three decimals, as differences between areas are often smaller than a hundredth. The
    // spreadsheet form keeps the locale's own minus sign so that it can be read back as a number;
    // the other form gets U+2212. The replacement works on a copy because replace changes its
    // string in place.
    const QString text = QLocale().toString(value, 'f', 3);
    return forSpreadsheet ? text : QString(text).replace(QLocale().negativeSign(), u"\u2212"_s);
}

// A row for a spreadsheet: measure, value, lower, upper, unit.
QStringList Figures(const QString &name, const QString &value, const QString &low = {}, const QString &high = {},
                    const QString &unit = {})
{
    // Gives all five columns even when some are empty, so that each row lines up under
    // Report::MeasureHeader.
    return {name, value, low, high, unit};
}

// The cells of a group, with the results of A and B in each.
struct CellOfGroup {
    // A pointer to a member, so one list of cells serves the people with and without the disorder,
    // and the observed and the predicted counts alike.
    double calc::PairedCounts::*count;
    // First whether A is positive, then whether B is.
    std::pair<bool, bool> results;
};
// The same order as cellLabelOf uses for the typed fields: both, only A, only B, neither. Changing
// one without the other would make the tables and the error messages count the cells differently.
constexpr CellOfGroup kCells[] = {{&calc::PairedCounts::bothPositive, {true, true}},
                                  {&calc::PairedCounts::onlyA, {true, false}},
                                  {&calc::PairedCounts::onlyB, {false, true}},
                                  {&calc::PairedCounts::bothNegative, {false, false}}};

// eachTestPart looks up each of these with find() and uses the result unchecked, so add only rows
// that a test's own measures contain.
constexpr Row kEachTestRows[] = {Row::Sensitivity,
                                 Row::Specificity,
                                 Row::PositivePredictiveValue,
                                 Row::NegativePredictiveValue,
                                 Row::PositiveLikelihoodRatio,
                                 Row::NegativeLikelihoodRatio};

} // namespace

// Expects the eight counts as typed, the four with the disorder first. The texts are handed on
// unparsed; what is wrong with them comes back in the comparison's problem, which problem() puts
// into words.
calc::PairedComparison ComparisonReport::Compute(const QStringList &texts)
{
    std::vector<std::string> kept;
    // value(i) gives an empty string past the end of the list, so a list shorter than eight is
    // read as having blank fields.
    for (qsizetype i = 0; i < 8; ++i)
        kept.push_back(texts.value(i).toStdString());
    // Filled in a second loop, once kept has stopped growing: push_back may move the strings, and
    // anything that refers to them would then dangle. kept also has to live until ComparePaired
    // returns.
    calc::PairedTexts views;
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i] = kept[i];
    return calc::ComparePaired(views);
}

// Names are trimmed, and one that is blank after that falls back to its default, so each label and
// column heading has a name: "  " becomes "Test A".
ComparisonReport::ComparisonReport(calc::PairedComparison comparison, const QString &nameA, const QString &nameB)
    : m_c(std::move(comparison)), m_a(nameA.trimmed().isEmpty() ? defaultName(false) : nameA.trimmed()),
      m_b(nameB.trimmed().isEmpty() ? defaultName(true) : nameB.trimmed())
{}

QString ComparisonReport::title() { return tr("Compare Two Tests"); }

QString ComparisonReport::defaultName(bool b) { return b ? tr("Test B") : tr("Test A"); }

QString ComparisonReport::whyNoTest(calc::NoTest why) { return Why(why); }

// Empty when nothing is wrong. m_c.field is dereferenced for the two problems that concern a
// single cell, so it has to be set with those; the problems of a whole group do not use it.
QString ComparisonReport::problem() const
{
    switch (m_c.problem) {
    case calc::PairedProblem::None:
        return {};
    case calc::PairedProblem::NotACount:
        return tr("“%1” holds something that is not a count.").arg(cellLabelOf(*m_c.field));
    case calc::PairedProblem::CountTooLarge:
        return tr("“%1” holds a count above %2.").arg(cellLabelOf(*m_c.field), FigureText::count(calc::kMaxLevelCount));
    case calc::PairedProblem::NobodyWithDisorder:
        return tr("Nobody with the disorder is counted yet: the comparison needs people with it and without it.");
    case calc::PairedProblem::NobodyWithoutDisorder:
        return tr("Nobody without the disorder is counted yet: the comparison needs people with it and without it.");
    }
    Q_UNREACHABLE();
}

// Fields 0 to 3 are the people with the disorder, 4 to 7 those without. Within a group the first
// two cells have A positive, and the even ones have B positive. Field 6 is cell 2 of the second
// group: "Without the disorder: Test A negative, Test B positive".
QString ComparisonReport::cellLabelOf(std::size_t field) const
{
    const bool with = field < 4;
    const std::size_t cell = field % 4;
    const QString combination = cellLabel(cell < 2, cell % 2 == 0);
    //: %1 names the results of both tests: "Test A positive, Test B negative".
    return with ? tr("With the disorder: %1").arg(combination) : tr("Without the disorder: %1").arg(combination);
}

// Both results go in with one arg call, so a test name that itself contains "%2" is left as typed.
QString ComparisonReport::cellLabel(bool positiveA, bool positiveB) const
{
    const auto result = [](const QString &name, bool positive) {
        //: %1 is a test's name.
        return positive ? tr("%1 positive").arg(name) : tr("%1 negative").arg(name);
    };
    //: Two tests' results: "Test A positive, Test B negative".
    return tr("%1, %2").arg(result(m_a, positiveA), result(m_b, positiveB));
}

// For reading, one row per measure with a column for each test; for a spreadsheet, one row per
// measure and test, with A's and B's rows taking turns.
ComparisonReport::Part ComparisonReport::eachTestPart(bool forSpreadsheet) const
{
    Part part{tr("Each test alone"), {}, {}};
    if (forSpreadsheet)
        part.rows << Report::MeasureHeader();
    else
        part.rows << QStringList{tr("Measure"), m_a, m_b};
    for (const Row row : kEachTestRows) {
        QStringList shown = {Wording::name(row)};
        // The pointers lead to optionals, so *measures is the optional itself and its test asks
        // whether this test has any figures of its own.
        for (const auto &[name, measures] : {std::pair(m_a, &m_c.testA), std::pair(m_b, &m_c.testB)}) {
            // A test without figures still gets its row or cell. Leaving it out would shift B's
            // figures into A's column.
            if (!*measures) {
                if (forSpreadsheet)
                    part.rows << Figures(u"%1: %2"_s.arg(name, Wording::name(row)), Wording::notDefined());
                else
                    shown << Wording::notDefined();
                continue;
            }
            const calc::Measure *measure = (*measures)->find(row);
            // Likelihood ratios have no unit; the other rows are percentages. An empty unit also
            // tells sign() below to add no percent sign.
            const QString unit = measure->isRatio() ? QString() : u"%"_s;
            if (forSpreadsheet) {
                const auto plain = [measure](double number) { return FigureText::plain(measure->figure(number)); };
                part.rows << Figures(u"%1: %2"_s.arg(name, Wording::name(row)),
                                     measure->value ? plain(*measure->value) : Wording::notDefined(),
                                     measure->interval ? plain(measure->interval->low) : QString(),
                                     measure->interval ? plain(measure->interval->high) : QString(), unit);
                continue;
            }
            // Here the test has figures but this one is undefined, so its cell says so and no
            // interval is looked for.
            if (!measure->value) {
                shown << Wording::notDefined();
                continue;
            }
            const auto sign = [&unit](const QString &text) {
                return unit.isEmpty() ? text : FigureText::withPercentSign(text);
            };
            const QString value = sign(FigureText::value(*measure));
            shown << (measure->interval ? WithInterval(value, sign(FigureText::interval(*measure))) : value);
        }
        if (!forSpreadsheet)
            part.rows << shown;
    }
    // A pass of its own after the rows, so that each reason is given once for a test and not once
    // for each of the six measures. With figures for both tests the words stay empty.
    QStringList without;
    for (const auto &[name, measures] : {std::pair(m_a, &m_c.testA), std::pair(m_b, &m_c.testB)}) {
        if (!*measures)
            without << tr("%1 has a cell of its own table with nobody in it: as in the calculator, its own "
                          "figures need at least 1 person in each cell.")
                           .arg(name);
    }
    part.words = without.join(u'\n');
    return part;
}

// The difference here is B − A, while predictivePart divides A by B and areasPart subtracts B from
// A. Each label has to follow the direction of the figure it stands beside, or the sign would be
// read the wrong way round.
ComparisonReport::Part ComparisonReport::differencesPart(bool forSpreadsheet) const
{
    //: The difference of two tests' figures: "Test B − Test A".
    const QString minus = tr("%1 − %2").arg(m_b, m_a);
    const QString mcnemar = tr("McNemar exact p");
    const QString chi = tr("McNemar χ²");
    const QString corrected = tr("McNemar χ² with continuity correction");
    //: A statistic and its p-value in brackets: "McNemar χ² (p)".
    const auto withP = [](const QString &statistic) { return tr("%1 (p)").arg(statistic); };
    const QString discordant = tr("Discordant pairs: right by %1 only, by %2 only").arg(m_a, m_b);
    Part part{tr("Sensitivity and specificity compared"), {}, {}};
    const std::pair<QString, const calc::PairedDifference *> columns[] = {
        {Wording::name(Row::Sensitivity), &m_c.sensitivity}, {Wording::name(Row::Specificity), &m_c.specificity}};
    if (forSpreadsheet) {
        part.rows << Report::MeasureHeader();
        for (const auto &[name, d] : columns) {
            // The name is copied into the capture as "of", since before C++20 a lambda cannot
            // capture a structured binding directly.
            const auto row = [of = name](const QString &what) { return u"%1: %2"_s.arg(of, what); };
            part.rows << Figures(row(minus), Points(d->difference, true),
                                 d->interval ? Points(d->interval->low, true) : QString(),
                                 d->interval ? Points(d->interval->high, true) : QString(), u"%"_s);
            // Two counts in one row: pairs only A gets right under value, and those only B gets
            // right in the column after it, in the order the row's name gives.
            part.rows << Figures(row(discordant), FigureText::plain(calc::CountFigure(d->onlyA)),
                                 FigureText::plain(calc::CountFigure(d->onlyB)));
            // Without any McNemar test a single row gives the reason, and the chi-square rows are
            // left out.
            if (!d->mcnemar) {
                part.rows << Figures(row(mcnemar), Why(d->why));
                continue;
            }
            const calc::McNemar &m = *d->mcnemar;
            part.rows << Figures(row(mcnemar), PFigure(m.exactP, 3, true));
            // The chi-square, its p-value and the corrected pair come together: this one check
            // covers all four dereferences. The exact p is written above in either case, as it
            // does not depend on the chi-square being available.
            if (m.chiSquare) {
                part.rows << Figures(row(chi), Chi(*m.chiSquare), {}, {}, {})
                          << Figures(row(chi + u" p"_s), PFigure(*m.chiSquareP, 3, true))
                          << Figures(row(corrected), Chi(*m.correctedChiSquare), {}, {}, {})
                          << Figures(row(corrected + u" p"_s), PFigure(*m.correctedP, 3, true));
            } else {
                part.rows << Figures(row(chi), Why(m.chiSquareWhy));
            }
        }
    } else {
        // Eight rows that start with only their labels; each pass of the loop below adds one cell
        // to every row. A branch that skipped a row would leave it a column short, so the one
        // without a McNemar test fills rows 5 to 7 with the reason.
        QList<QStringList> rows = {{tr("Measure")}, {m_a},     {m_b},        {tr("%1 (95\u00a0% interval)").arg(minus)},
                                   {discordant},    {mcnemar}, {withP(chi)}, {withP(corrected)}};
        for (const auto &[name, d] : columns) {
            rows[0] << name;
            rows[1] << Percent(d->a);
            rows[2] << Percent(d->b);
            const QString difference = FigureText::withPercentSign(Points(d->difference));
            // The bounds may be negative, hence SignedRange, and the percent sign is put on the
            // range as a whole rather than on each bound.
            rows[3] << (d->interval
                            ? WithInterval(difference, FigureText::withPercentSign(SignedRange(
                                                           Points(d->interval->low), Points(d->interval->high))))
                            : difference);
            rows[4] << tr("%1 and %2").arg(FigureText::count(d->onlyA), FigureText::count(d->onlyB));
            if (!d->mcnemar) {
                rows[5] << Why(d->why);
                rows[6] << Why(d->why);
                rows[7] << Why(d->why);
                continue;
            }
            const calc::McNemar &m = *d->mcnemar;
            rows[5] << PFigure(m.exactP, 3);
            rows[6] << (m.chiSquare ? WithInterval(Chi(*m.chiSquare), PFigure(*m.chiSquareP, 3)) : Why(m.chiSquareWhy));
            rows[7] << (m.chiSquare ? WithInterval(Chi(*m.correctedChiSquare), PFigure(*m.correctedP, 3))
                                    : Why(m.chiSquareWhy));
        }
        part.rows = rows;
    }
    // The sentences are the same in both forms; only the rows depend on forSpreadsheet.
    part.words = sensitivitySentence() + u'\n' + specificitySentence();
    return part;
}

// Built sideways like differencesPart: for reading, each predictive value is a column, and each
// pass adds one cell to all six rows.
ComparisonReport::Part ComparisonReport::predictivePart(bool forSpreadsheet) const
{
    //: The ratio of two tests' figures: "Test A / Test B".
    const QString ratio = tr("%1 / %2").arg(m_a, m_b);
    Part part{tr("Predictive values compared"), {}, {}};
    const std::pair<QString, const calc::RelativeValue *> columns[] = {
        {Wording::name(Row::PositivePredictiveValue), &m_c.ppv},
        {Wording::name(Row::NegativePredictiveValue), &m_c.npv}};
    const QString score = tr("Kosinski’s score test χ²");
    //: A statistic and its p-value in brackets: "McNemar χ² (p)".
    const QString scoreWithP = tr("%1 (p)").arg(score);
    QList<QStringList> rows = {{tr("Measure")}, {m_a},       {m_b}, {tr("%1 (95\u00a0% interval)").arg(ratio)},
                               {u"p"_s},        {scoreWithP}};
    if (forSpreadsheet)
        part.rows << Report::MeasureHeader();
    for (const auto &[name, r] : columns) {
        const QString none = Wording::notDefined();
        if (forSpreadsheet) {
            const auto row = [of = name](const QString &what) { return u"%1: %2"_s.arg(of, what); };
            // Each figure is checked by itself. A test's predictive value can be present while the
            // ratio is not, and the ratio and the score test each carry their own reason, r->why
            // and r->score.why.
            part.rows << Figures(row(m_a), r->a ? Percent(*r->a, true) : none, {}, {}, u"%"_s)
                      << Figures(row(m_b), r->b ? Percent(*r->b, true) : none, {}, {}, u"%"_s)
                      << Figures(row(ratio), r->ratio ? Ratio(*r->ratio, true) : Why(r->why),
                                 r->interval ? Ratio(r->interval->low, true) : QString(),
                                 r->interval ? Ratio(r->interval->high, true) : QString())
                      << Figures(row(u"p"_s), r->p ? PFigure(*r->p, 3, true) : Why(r->why))
                      << Figures(row(score), r->score.chiSquare ? Chi(*r->score.chiSquare) : Why(r->score.why))
                      << Figures(row(score + u" p"_s), r->score.p ? PFigure(*r->score.p, 3, true) : Why(r->score.why));
            continue;
        }
        rows[0] << name;
        rows[1] << (r->a ? Percent(*r->a) : none);
        rows[2] << (r->b ? Percent(*r->b) : none);
        const QString value = r->ratio ? Ratio(*r->ratio) : Why(r->why);
        // A ratio of two shares carries no minus sign, so its bounds go through FigureText::range
        // and not through SignedRange.
        rows[3] << (r->interval
                        ? WithInterval(value, FigureText::range(Ratio(r->interval->low), Ratio(r->interval->high)))
                        : value);
        rows[4] << (r->p ? PFigure(*r->p, 3) : Why(r->why));
        // The score's p is dereferenced on the strength of its chi-square alone, so the two have
        // to be set together.
        rows[5] << (r->score.chiSquare ? WithInterval(Chi(*r->score.chiSquare), PFigure(*r->score.p, 3))
                                       : Why(r->score.why));
    }
    if (!forSpreadsheet)
        part.rows = rows;
    part.words = ppvSentence() + u'\n' + npvSentence();
    return part;
}

// The two rules have plain numbers for their figures, with no undefined state and no interval, so
// the lower and upper columns stay empty in a spreadsheet.
ComparisonReport::Part ComparisonReport::togetherPart(bool forSpreadsheet) const
{
    Part part{tr("Both tests together"), {}, {}};
    const std::pair<QString, calc::RuleFigures> rules[] = {{tr("Positive when both tests are"), m_c.bothPositive},
                                                           {tr("Positive when either test is"), m_c.eitherPositive}};
    if (forSpreadsheet)
        part.rows << Report::MeasureHeader();
    else
        part.rows << QStringList{tr("Rule"), Wording::name(Row::Sensitivity), Wording::name(Row::Specificity)};
    for (const auto &[name, rule] : rules) {
        if (forSpreadsheet) {
            part.rows << Figures(u"%1: %2"_s.arg(name, Wording::name(Row::Sensitivity)),
                                 Percent(rule.sensitivity, true), {}, {}, u"%"_s)
                      << Figures(u"%1: %2"_s.arg(name, Wording::name(Row::Specificity)),
                                 Percent(rule.specificity, true), {}, {}, u"%"_s);
        } else {
            part.rows << QStringList{name, Percent(rule.sensitivity), Percent(rule.specificity)};
        }
    }
    return part;
}

ComparisonReport::Part ComparisonReport::independencePart(bool forSpreadsheet) const
{
    const auto count = [forSpreadsheet](double n) {
        return forSpreadsheet ? FigureText::plain(calc::CountFigure(n)) : FigureText::count(n);
    };
    // Predicted counts are seldom whole, so they keep one decimal where the observed ones are
    // written as counts. For a spreadsheet the group separator goes, but the locale's decimal sign
    // stays: "1,234.5" becomes "1234.5" in an English locale.
    const auto expected = [forSpreadsheet](double n) {
        const QString text = QLocale().toString(n, 'f', 1);
        return forSpreadsheet ? QString(text).remove(QLocale().groupSeparator()) : text;
    };
    Part part{tr("Observed and as independence predicts"), {}, independenceSentence()};
    // Two columns, so that the table fits a narrow window: the groups one below the other.
    part.rows << QStringList{tr("Results"), tr("Observed"), tr("If independent")};
    const calc::PairedTable &o = m_c.table;
    const calc::PairedTable &e = m_c.independent;
    // Two groups of four cells make eight rows, those with the disorder first.
    for (const bool with : {true, false}) {
        const calc::PairedCounts &observed = with ? o.with : o.without;
        const calc::PairedCounts &predicted = with ? e.with : e.without;
        // The same member pointer is applied to both sets of counts, which keeps observed and
        // predicted figures on the same cell.
        for (const auto &[cell, results] : kCells) {
            const QString combination = cellLabel(results.first, results.second);
            part.rows << QStringList{with ? tr("With the disorder: %1").arg(combination)
                                          : tr("Without the disorder: %1").arg(combination),
                                     count(observed.*cell), expected(predicted.*cell)};
        }
    }
    return part;
}

// The order of the report. The areas stand apart from the paired table: either can be there
// without the other, and with neither the list is empty. Methods comes last, and only when the
// paired table gave figures.
QList<ComparisonReport::Part> ComparisonReport::parts(bool forSpreadsheet) const
{
    QList<Part> all;
    if (hasFigures()) {
        Part together = togetherPart(forSpreadsheet);
        all = {eachTestPart(forSpreadsheet), differencesPart(forSpreadsheet), predictivePart(forSpreadsheet), together,
               independencePart(forSpreadsheet)};
    }
    if (m_areas)
        all << areasPart(forSpreadsheet);
    if (hasFigures())
        all << Part{tr("Methods"), {}, methods()};
    return all;
}

// The sentence goes in even when there is nothing to tabulate: with no areas, or undefined ones,
// the part is returned with its heading and words but no rows.
ComparisonReport::Part ComparisonReport::areasPart(bool forSpreadsheet) const
{
    Part part{tr("Results in levels"), {}, areasSentence()};
    if (!m_areas || !m_areas->defined)
        return part;
    const calc::PairedAreas &a = *m_areas;
    //: The difference of two tests' figures: "Test A − Test B".
    const QString minus = tr("%1 − %2").arg(m_a, m_b);
    const auto decimals = [forSpreadsheet](double value) { return Minus3(value, forSpreadsheet); };
    if (forSpreadsheet) {
        const QString area = tr("Area under the ROC curve");
        part.rows << Report::MeasureHeader()
                  << Figures(u"%1: %2"_s.arg(m_a, area), decimals(a.areaA), decimals(a.intervalA.low),
                             decimals(a.intervalA.high))
                  << Figures(u"%1: %2"_s.arg(m_b, area), decimals(a.areaB), decimals(a.intervalB.low),
                             decimals(a.intervalB.high))
                  << Figures(u"%1: %2"_s.arg(minus, area), decimals(a.difference),
                             a.differenceInterval ? decimals(a.differenceInterval->low) : QString(),
                             a.differenceInterval ? decimals(a.differenceInterval->high) : QString())
                  << Figures(u"DeLong z"_s, a.z ? decimals(*a.z) : Why(NoTest::NoVariance))
                  << Figures(u"DeLong p"_s, a.p ? PFigure(*a.p, 3, true) : Why(NoTest::NoVariance));
        return part;
    }
    // All three ranges are written with "to", so the areas read like their difference, whose
    // bounds may be negative.
    const auto range = [&decimals](const calc::Interval &i) { return SignedRange(decimals(i.low), decimals(i.high)); };
    part.rows << QStringList{tr("Measure"), tr("Area under the ROC curve")}
              << QStringList{m_a, WithInterval(decimals(a.areaA), range(a.intervalA))}
              << QStringList{m_b, WithInterval(decimals(a.areaB), range(a.intervalB))}
              << QStringList{tr("%1 (95\u00a0% interval)").arg(minus),
                             a.differenceInterval ? WithInterval(decimals(a.difference), range(*a.differenceInterval))
                                                  : decimals(a.difference)}
              << QStringList{tr("Paired DeLong test: z (p)"),
                             a.z ? WithInterval(decimals(*a.z), PFigure(*a.p, 3)) : Why(NoTest::NoVariance)};
    return part;
}

// Replaces both texts at once. They are read when a report is made, so output already returned
// keeps the earlier heading.
void ComparisonReport::setCaseHeading(QString title, QString note)
{
    m_caseTitle = std::move(title);
    m_caseNote = std::move(note);
}

// Empty when there is nothing to report, so a caller can tell that case from a report with a
// heading only.
QString ComparisonReport::text(const QDateTime &created) const
{
    if (!hasAnything())
        return {};
    QList<Part> all = parts(true);
    // With areas alone there is no paired table to put in front, so the parts go out as they are.
    if (!hasFigures())
        return ReportText({title(), created, m_caseTitle, m_caseNote}, all);
    // The counts come before the results worked out from them, in plain digits, so that the
    // comparison can be repeated from the text. The cells keep the order of kCells.
    Part input{tr("The paired table"), {{tr("Results"), tr("With the disorder"), tr("Without the disorder")}}, {}};
    for (const auto &[cell, results] : kCells) {
        input.rows << QStringList{cellLabel(results.first, results.second),
                                  FigureText::plain(calc::CountFigure(m_c.table.with.*cell)),
                                  FigureText::plain(calc::CountFigure(m_c.table.without.*cell))};
    }
    all.prepend(input);
    return ReportText({title(), created, m_caseTitle, m_caseNote}, all);
}

// The same blocks as htmlBlocks gives, joined with nothing between them, so each block has to be
// complete markup by itself.
QString ComparisonReport::html(const QDateTime &created) const
{
    if (!hasAnything())
        return {};
    return htmlBlocks(created).join(QString());
}

// For callers that place the blocks one at a time. The parts are built anew on each call, in the
// form for reading and without the paired table that text() puts first.
QStringList ComparisonReport::htmlBlocks(const QDateTime &created) const
{
    if (!hasAnything())
        return {};
    return ReportHtmlBlocks({title(), created, m_caseTitle, m_caseNote}, parts(false));
}
