/*
 * Presents a test whose results fall into several ordered levels: the counts typed for each level
 * go through calc, and the figures come back as tables, sentences and a whole report for the
 * clipboard or for paper. Probabilities after a result depend on a prevalence, and chosen()
 * decides in one place whether the reader's own is used or the study's; the tables, sentences and
 * notes follow it. parts() gathers everything, once as shown and once as plain numbers, and text()
 * and html() hand the result on. Only those two check for figures themselves, so other callers
 * should ask hasFigures() first.
 */
#include "levelsreport.h"

#include "figures.h"
#include "figuretext.h"
#include "prevalencetext.h"
#include "report.h"
#include "wording.h"

#include <QLocale>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Figures as the reader's locale writes them: with thousands separators and
// powers of ten for a person, as a spreadsheet reads them for the clipboard.
QString Localized(const std::string &digits, bool forSpreadsheet)
{
    // The same digits in two forms: a person gets "10,000" and "1.41 × 10⁻⁹", a spreadsheet
    // "10000" and "1.41e-09", which it can read as numbers.
    return forSpreadsheet ? FigureText::plain(digits) : FigureText::localized(digits);
}

QString Percent(double fraction, bool forSpreadsheet = false)
{
    // Takes a fraction and shows a percentage, so callers must not multiply by 100 themselves:
    // 0.25 gives 25.
    return Localized(calc::PercentFigureAnyScale(100 * fraction), forSpreadsheet);
}

// Goes through the public method, so that the tables here and users of the class write a
// percentage alike.
QString Percentage(double fraction) { return LevelsReport::percentage(fraction); }

QString Ratio(double ratio, bool forSpreadsheet = false)
{
    return Localized(calc::RatioFigureAnyScale(ratio), forSpreadsheet);
}

QString Count(double count, bool forSpreadsheet = false) { return Localized(calc::CountFigure(count), forSpreadsheet); }

// Youden's J and the area under the curve, with three decimals: "0.898";
// a negative J with the minus sign for a person.
QString Decimals(double value, bool forSpreadsheet = false)
{
    const QString text = QLocale().toString(value, 'f', 3);
    // A spreadsheet keeps the locale's own sign, since a typographic minus could turn the cell
    // into text.
    return forSpreadsheet ? text : QString(text).replace(QLocale().negativeSign(), u"\u2212"_s);
}

// "37.5 (9.18–153)": in a table, the interval wraps below the value where
// the width is short.
QString WithInterval(const QString &value, const QString &interval)
{
    //: %1 is a value, %2 its 95 % interval.
    return LevelsReport::tr("%1 (%2)").arg(value, interval);
}

QString PercentRange(const calc::Interval &interval)
{
    // The sign is added once, after the joined range: "5.91–8.58 %".
    return FigureText::withPercentSign(FigureText::range(Percent(interval.low), Percent(interval.high)));
}

// Stands in for a ratio that has no value, on screen and in the clipboard alike.
QString Infinite() { return LevelsReport::tr("infinite"); }

// A row of the clipboard's tables: whose, what, value, lower, upper, unit.
QStringList MeasureRow(const QString &whose, const QString &name, const QString &value, const QString &low = {},
                       const QString &high = {}, const QString &unit = {})
{
    // The order has to match the headers, which put one column for the level or cut-off before
    // Report::MeasureHeader(). Missing bounds or units stay as empty cells, so that every row
    // keeps six columns.
    return {whose, name, value, low, high, unit};
}

} // namespace

calc::Levels LevelsReport::Compute(const QList<scenario::LevelRow> &rows)
{
    std::vector<std::string> texts;
    // Two texts for each row, laid flat: row k has its count with the disorder at 2k and the one
    // without at 2k + 1. Three rows give six texts and the pairs (0, 1), (2, 3) and (4, 5).
    texts.reserve(std::size_t(rows.size()) * 2);
    for (const scenario::LevelRow &row : rows) {
        texts.push_back(row.withDisorder.toStdString());
        texts.push_back(row.withoutDisorder.toStdString());
    }
    // The pairs are made only once texts is complete, and texts lives until ComputeLevels returns.
    // Keep both if this is rearranged: they matter wherever a pair refers to its strings instead
    // of holding copies.
    std::vector<calc::LevelTexts> levels;
    for (std::size_t i = 0; i < texts.size(); i += 2)
        levels.push_back({texts[i], texts[i + 1]});
    return calc::ComputeLevels(levels);
}

// For figures computed beforehand. The labels must be in the order of the rows that were typed,
// because label() looks them up by row.
LevelsReport::LevelsReport(calc::Levels levels, QStringList rowLabels, QString prevalenceText)
    : m_levels(std::move(levels)), m_rowLabels(std::move(rowLabels)), m_prevalenceText(std::move(prevalenceText))
{}

LevelsReport::LevelsReport(const QList<scenario::LevelRow> &rows, QString prevalenceText)
    : m_levels(Compute(rows)), m_prevalenceText(std::move(prevalenceText))
{
    // Every row adds its label, even an empty one; skipping any would shift the names of the rows
    // after it.
    for (const scenario::LevelRow &row : rows)
        m_rowLabels << row.label;
}

QString LevelsReport::title() { return tr("Results at Several Levels"); }

bool LevelsReport::hasFigures() const { return m_levels.problem == calc::LevelsProblem::None; }

QString LevelsReport::label(std::size_t level) const
{
    // A level is not looked up by its own index but by the row it came from, so a name stays with
    // its counts even where the two numbers differ.
    const std::size_t row = m_levels.levels[level].row;
    // value() gives an empty string past the end of the list, so a label that is missing, empty or
    // only spaces falls back to the row's number, counted from 1: row 2 reads "Level 3".
    const QString label = m_rowLabels.value(qsizetype(row)).trimmed();
    return label.isEmpty() ? tr("Level %1").arg(row + 1) : label;
}

QStringList LevelsReport::labels() const
{
    QStringList labels;
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i)
        labels << label(i);
    return labels;
}

// A sample of which none or all have the disorder gives no probability
// after a result: the study's own is used, and the sentences say so.
std::optional<calc::Prevalence> LevelsReport::chosen() const
{
    const std::optional<calc::Prevalence> chosen = Report::ChosenPrevalence(m_prevalenceText);
    // The bounds are strict: at 0 or 1 the odds are 0 or infinite, and no likelihood ratio can
    // move them. A sample of 3 in 40 passes with 0.075; one of 0 in 40 does not.
    return chosen && chosen->fraction > 0 && chosen->fraction < 1 ? chosen : std::nullopt;
}

bool LevelsReport::prevalenceChosen() const { return chosen().has_value(); }

double LevelsReport::prevalence() const
{
    // The number that goes with prevalenceText(): both ask chosen(), so the figure and its wording
    // cannot come from different prevalences.
    const std::optional<calc::Prevalence> prevalence = chosen();
    return prevalence ? prevalence->fraction : m_levels.prevalence;
}

// The prevalence as the sentences name it: as typed, or the study's.
QString LevelsReport::prevalenceText() const
{
    const std::optional<calc::Prevalence> prevalence = chosen();
    if (!prevalence)
        return Percentage(m_levels.prevalence);
    // A sample is named by the percentage it works out to; a typed percentage keeps the reader's
    // own digits.
    return prevalence->sample ? Percentage(prevalence->fraction)
                              : FigureText::withPercentSign(Wording::typedPercent(m_prevalenceText));
}

void LevelsReport::setCaseHeading(QString title, QString note)
{
    // Used by text() and html() as they build the heading, so it has to be set before they are
    // called.
    m_caseTitle = std::move(title);
    m_caseNote = std::move(note);
}

double LevelsReport::after(std::size_t level) const
{
    const calc::Level &figures = m_levels.levels[level];
    // The ratio acts on the odds. At a prevalence of 0.10 the odds are 0.111; a ratio of 4 makes
    // them 0.444, a probability of 0.308. If calc gives no value, the study's own probability for
    // this level is used.
    return calc::PostTestProbability(figures, prevalence()).value_or(figures.postTest);
}

// At a prevalence from a sample, the probability's interval carries the
// sample's uncertainty with the level's; none at any other.
std::optional<calc::Interval> LevelsReport::afterInterval(std::size_t level) const
{
    const std::optional<calc::Prevalence> prevalence = chosen();
    // A plain percentage says nothing about its own uncertainty, so only a prevalence counted in a
    // sample goes on.
    if (!prevalence || !prevalence->sample)
        return std::nullopt;
    // Hands over the whole prevalence, with its sample; after() needs only the fraction.
    const std::optional<calc::PostTest> post = calc::PostTestAt(m_levels.levels[level], *prevalence);
    return post ? post->interval : std::nullopt;
}

QList<LevelsReport::Cell> LevelsReport::levelColumns()
{
    // The order is shared: levelTable() fills its cells in it, and levelRows() takes names from
    // positions 0, 1 and 3. Moving a column means changing both.
    return {
        {tr("Of those with the disorder"), tr("Of all the people with the disorder, the share who had this result.")},
        {tr("Of those without the disorder"),
         tr("Of all the people without the disorder, the share who had this result.")},
        {tr("Likelihood ratio (95\u00a0% interval)"), {}},
        {tr("Probability after this result"), {}}};
}

QList<LevelsReport::Cell> LevelsReport::cutOffColumns()
{
    // cutOffTable() fills its cells in this order. cutOffRows() names its measures itself and does
    // not depend on it.
    return {{tr("Sensitivity (95\u00a0% interval)"), {}},
            {tr("Specificity (95\u00a0% interval)"), {}},
            {tr("LR+"), Wording::name(calc::Row::PositiveLikelihoodRatio)},
            {tr("LR\u2212"), Wording::name(calc::Row::NegativeLikelihoodRatio)},
            {tr("Youden’s J"), {}}};
}

LevelsReport::Table LevelsReport::levelTable() const
{
    Table table{levelColumns(), {}, {}};
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i) {
        // The likelihood ratio compares the two shares: 30 of 120 people with the disorder (25 %)
        // and 10 of 200 without it (5 %) give a ratio of 5.
        const calc::Level &level = m_levels.levels[i];
        // The dagger marks a ratio that does not follow from the shares shown beside it;
        // correctionNote() explains it below the table.
        const QString ratio = Ratio(level.ratio) + (level.corrected ? u" \u2020"_s : QString());
        // With counts of 0 and 12, the ratio rests on 0.5 and 12.5, while the shares still show
        // the counts as typed.
        const QString ratioMethod =
            level.corrected ? tr("A count of this level is 0: 0.5 was added to both of its counts for the ratio "
                                 "and its interval.")
                            : tr("95\u00a0% confidence interval, log method");
        table.rowHeadings.append({label(i), {}});
        table.cells.append(
            {{Percentage(level.shareWith),
              //: %1 and %2 are counts of people.
              tr("%1 of the %2 people with the disorder had this result.")
                  .arg(FigureText::count(level.withDisorder), FigureText::count(m_levels.withDisorder))},
             {Percentage(level.shareWithout),
              //: %1 and %2 are counts of people.
              tr("%1 of the %2 people without the disorder had this result.")
                  .arg(FigureText::count(level.withoutDisorder), FigureText::count(m_levels.withoutDisorder))},
             {WithInterval(ratio, FigureText::range(Ratio(level.ratioInterval.low), Ratio(level.ratioInterval.high))),
              ratioMethod},
             {Percentage(after(i)), levelSentence(i)}});
    }
    return table;
}

LevelsReport::Table LevelsReport::cutOffTable() const
{
    Table table{cutOffColumns(), {}, {}};
    // A ratio has no value when its divisor is 0: at a specificity of 100 %, LR+ would divide by 1
    // − 1.
    const auto ratio = [](const std::optional<double> &value) { return value ? Ratio(*value) : Infinite(); };
    const QString wilson = tr("95\u00a0% confidence interval, Wilson");
    // Cut-offs and levels share their index: cut-off i counts level i and the more suggestive ones
    // as positive. label(i) here and in the other cut-off methods relies on that.
    for (std::size_t i = 0; i < m_levels.cutOffs.size(); ++i) {
        const calc::CutOff &cut = m_levels.cutOffs[i];
        //: A cut-off: a level's label, and every level above it counts as positive.
        table.rowHeadings.append({tr("%1 or more suggestive").arg(label(i)), {}});
        table.cells.append({{WithInterval(Percentage(cut.sensitivity), PercentRange(cut.sensitivityInterval)), wilson},
                            {WithInterval(Percentage(cut.specificity), PercentRange(cut.specificityInterval)), wilson},
                            {ratio(cut.positiveRatio), {}},
                            {ratio(cut.negativeRatio), {}},
                            {Decimals(cut.youden), {}}});
    }
    return table;
}

// A likelihood ratio multiplies the odds, not the probability: the sentence
// says so, and gives the probability before and after.
QString LevelsReport::levelSentence(std::size_t level) const
{
    const calc::Level &figures = m_levels.levels[level];
    const QString from = prevalenceText();
    QString to = Percentage(after(level));
    // Only a prevalence from a sample has an interval, so with a typed percentage or the study's
    // own the probability stands alone.
    if (const std::optional<calc::Interval> interval = afterInterval(level))
        //: %1 is a percentage, %2 its interval: "7.10 % (95 % logit interval 5.91–8.58 %)".
        to = tr("%1 (95\u00a0% logit interval %2)").arg(to, PercentRange(*interval));
    const bool study = !prevalenceChosen();
    QString sentence;
    // A ratio of exactly 1 is told as multiplying by 1. Below 1 the sentence turns it over, since
    // dividing is easier to picture: 0.25 reads as dividing the odds by 4, with the ratio itself
    // in brackets.
    if (figures.ratio >= 1) {
        sentence = study ?
                         //: %1 is a likelihood ratio, %2 and %3 percentages.
                       tr("A result of this level multiplies the odds of the disorder by %1: in this study’s group, "
                          "its probability goes from %2 to %3.")
                         :
                         //: %1 is a likelihood ratio, %2 and %3 percentages.
                       tr("A result of this level multiplies the odds of the disorder by %1: in a group where %2 have "
                          "it, its probability goes from %2 to %3.");
        // All values go in with one arg() call. That fills both places of %2 in the group's
        // sentence, and it does not search the inserted texts, which hold per cent signs, for
        // further places.
        sentence = sentence.arg(Ratio(figures.ratio), from, to);
    } else {
        sentence = study ?
                         //: %1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.
                       tr("A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in "
                          "this study’s group, its probability goes from %3 to %4.")
                         :
                         //: %1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.
                       tr("A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in a "
                          "group where %3 have it, its probability goes from %3 to %4.");
        // 1 / ratio needs a ratio above 0. A count of 0 would make it 0, but such a level has had
        // 0.5 added to its counts.
        sentence = sentence.arg(Ratio(1 / figures.ratio), Ratio(figures.ratio), from, to);
    }
    //: %1 is a level's label, %2 the sentence about it.
    return tr("%1: %2").arg(label(level), sentence);
}

QString LevelsReport::prevalenceNote() const
{
    // The notes go from nothing typed, through what could not be read, to a prevalence that can be
    // used. An empty field needs no remark, as the sentences then name the study's group.
    if (m_prevalenceText.trimmed().isEmpty())
        return {};
    const PrevalenceReading reading = PrevalenceText::read(m_prevalenceText);
    if (QString problem = PrevalenceText::problem(reading); !problem.isEmpty())
        return problem;
    // The text was read without a problem but gives no single prevalence yet, so the reader is
    // asked to choose.
    if (!reading.prevalence)
        return Wording::chooseAPrevalence();
    // A plain percentage is already named in every level's sentence; only a sample needs a
    // sentence about how it was read.
    if (!reading.prevalence->sample)
        return {};
    QString note = PrevalenceText::sampleSentence(*reading.prevalence->sample);
    // The sample was read, yet chosen() turned it down because none or all of its people have the
    // disorder. The note has to say so, since the probabilities beside it are the study's.
    if (!chosen())
        note += u' ' + PrevalenceText::infiniteLogit(*reading.prevalence->sample) + u' ' +
                tr("The probabilities after a result are given at this study’s prevalence.");
    return note;
}

QString LevelsReport::correctionNote() const
{
    // The note appears only if some level is marked, so no dagger is explained that the reader
    // cannot find.
    if (std::ranges::none_of(m_levels.levels, &calc::Level::corrected))
        return {};
    return tr("\u2020 A level so marked has a count of 0: 0.5 was added to both of its counts for the ratio and its "
              "interval.");
}

QString LevelsReport::percentage(double fraction) { return FigureText::withPercentSign(Percent(fraction)); }

bool LevelsReport::fitsTheCalculator(const calc::CutOff &cutOff)
{
    // One empty cell is enough to refuse: 12, 0, 3 and 40 does not fit, while 12, 1, 3 and 40
    // does.
    return cutOff.tp > 0 && cutOff.fp > 0 && cutOff.fn > 0 && cutOff.tn > 0;
}

QString LevelsReport::cutOffSentences(std::optional<std::size_t> chosen) const
{
    // Of several cut-offs with the same highest J, max_element returns the first. The list must
    // not be empty, because the result is dereferenced at once. Its distance from the start is the
    // cut-off's index, and so the index of the level that names it.
    const auto best = std::ranges::max_element(m_levels.cutOffs, {}, &calc::CutOff::youden);
    //: %1 is Youden's J, %2 a level's label.
    QString text = tr("Youden’s J is highest, %1, with “%2” or more suggestive counted as positive.")
                       .arg(Decimals(best->youden), label(std::size_t(best - m_levels.cutOffs.begin())));
    // Without a choice, or with one past the end of the list, as after rows were removed, only the
    // sentence on the highest J is given.
    if (!chosen || *chosen >= m_levels.cutOffs.size())
        return text;
    const calc::CutOff &cut = m_levels.cutOffs[*chosen];
    //: %1 is a level's label; %2 to %5 are counts of people.
    text += u'\n' + tr("With “%1” or more suggestive counted as positive, the calculator’s table is: true positives "
                       "%2, false positives %3, false negatives %4, true negatives %5.")
                        .arg(label(*chosen), FigureText::count(cut.tp), FigureText::count(cut.fp),
                             FigureText::count(cut.fn), FigureText::count(cut.tn));
    // The counts are still shown when the calculator cannot take them; the added sentence tells
    // why.
    if (!fitsTheCalculator(cut))
        text += u' ' + tr("The calculator needs at least 1 in every cell, so this cut-off cannot go to it.");
    return text;
}

QString LevelsReport::areaText(const calc::Levels &levels)
{
    // Without an interval the area stands alone, so no empty brackets are left in the text.
    if (!levels.aucInterval)
        return Decimals(levels.auc);
    //: %1 is the area under the ROC curve, %2 its interval: "0.898 (95 % interval 0.857–0.940)".
    return tr("%1 (95\u00a0% interval %2)")
        .arg(Decimals(levels.auc),
             FigureText::range(Decimals(levels.aucInterval->low), Decimals(levels.aucInterval->high)));
}

QString LevelsReport::areaSentence() const
{
    //: %1 is the area with its interval.
    return tr("Area under the curve: %1, by the Mann–Whitney statistic with ties counted half; its interval by "
              "DeLong’s method. An area of 0.5 is that of a test no better than chance, 1 that of a perfect test.")
        .arg(areaText(m_levels));
}

// Each level's figures as Details' Copy writes its measures: a row for each,
// value, lower and upper bound and unit in columns of their own, as plain
// numbers; the name says which ratio was corrected.
QList<QStringList> LevelsReport::levelRows() const
{
    const QList<Cell> columns = levelColumns();
    // The level's name comes before the usual measure columns, which makes the six that MeasureRow
    // fills.
    QList<QStringList> rows = {QStringList{tr("Level")} + Report::MeasureHeader()};
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i) {
        const calc::Level &level = m_levels.levels[i];
        const QString ratioName = tr("Likelihood ratio") + (level.corrected ? u" \u2020"_s : QString());
        const std::optional<calc::Interval> interval = afterInterval(i);
        // Four rows for each level, so three levels make twelve below the header. The shares have
        // no interval and leave their bounds empty; the ratio has no unit. The probability has
        // bounds only at a prevalence from a sample.
        rows << MeasureRow(label(i), columns[0].text, Percent(level.shareWith, true), {}, {}, u"%"_s)
             << MeasureRow(label(i), columns[1].text, Percent(level.shareWithout, true), {}, {}, u"%"_s)
             << MeasureRow(label(i), ratioName, Ratio(level.ratio, true), Ratio(level.ratioInterval.low, true),
                           Ratio(level.ratioInterval.high, true))
             << MeasureRow(label(i), columns[3].text, Percent(after(i), true),
                           interval ? Percent(interval->low, true) : QString(),
                           interval ? Percent(interval->high, true) : QString(), u"%"_s);
    }
    return rows;
}

QList<QStringList> LevelsReport::cutOffRows() const
{
    const auto ratio = [](const std::optional<double> &value, const std::optional<calc::Interval> &interval) {
        // The first two cells are left blank for named() to fill. Value and interval are checked
        // apart, so an infinite ratio simply has empty bounds.
        return MeasureRow({}, {}, value ? Ratio(*value, true) : Infinite(),
                          interval ? Ratio(interval->low, true) : QString(),
                          interval ? Ratio(interval->high, true) : QString());
    };
    // Works on its own copy of the row; positions 0 and 1 are the cut-off and the measure, as
    // MeasureRow lays them out.
    const auto named = [](QStringList row, const QString &whose, const QString &name) {
        row[0] = whose;
        row[1] = name;
        return row;
    };
    QList<QStringList> rows = {QStringList{tr("Positive")} + Report::MeasureHeader()};
    for (std::size_t i = 0; i < m_levels.cutOffs.size(); ++i) {
        const calc::CutOff &cut = m_levels.cutOffs[i];
        const QString whose = tr("%1 or more suggestive").arg(label(i));
        // Five rows for each cut-off, in the order of the columns on screen. Youden's J is a plain
        // number without interval or unit, so its last three cells stay empty.
        rows << MeasureRow(whose, Wording::name(calc::Row::Sensitivity), Percent(cut.sensitivity, true),
                           Percent(cut.sensitivityInterval.low, true), Percent(cut.sensitivityInterval.high, true),
                           u"%"_s)
             << MeasureRow(whose, Wording::name(calc::Row::Specificity), Percent(cut.specificity, true),
                           Percent(cut.specificityInterval.low, true), Percent(cut.specificityInterval.high, true),
                           u"%"_s)
             << named(ratio(cut.positiveRatio, cut.positiveRatioInterval), whose,
                      Wording::name(calc::Row::PositiveLikelihoodRatio))
             << named(ratio(cut.negativeRatio, cut.negativeRatioInterval), whose,
                      Wording::name(calc::Row::NegativeLikelihoodRatio))
             << MeasureRow(whose, tr("Youden’s J"), Decimals(cut.youden, true));
    }
    return rows;
}

QList<LevelsReport::Part> LevelsReport::parts(bool forSpreadsheet, std::optional<std::size_t> chosenCutOff) const
{
    // Flattens a table for the report: the corner text and column headings first, then each row
    // led by its heading. Headings and cells are matched by index, so both lists must have the
    // same length. The second text of a cell, its explanation, is left out.
    const auto shown = [](const Table &table, const QString &corner) {
        QStringList header = {corner};
        for (const Cell &column : table.columns)
            header << column.text;
        QList<QStringList> rows = {header};
        for (qsizetype row = 0; row < table.cells.size(); ++row) {
            QStringList cells = {table.rowHeadings[row].text};
            for (const Cell &cell : table.cells[row])
                cells << cell.text;
            rows << cells;
        }
        return rows;
    };
    // The counts come first, so that a reader of the report can check or retype what the figures
    // rest on.
    QList<QStringList> input = {{tr("Level"), tr("With the disorder"), tr("Without the disorder")}};
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i) {
        const calc::Level &level = m_levels.levels[i];
        input << QStringList{label(i), Count(level.withDisorder, forSpreadsheet),
                             Count(level.withoutDisorder, forSpreadsheet)};
    }
    QStringList levelWords;
    // The words keep this order: what the prevalence is, then a sentence for each level that uses
    // it, then the dagger's note. Empty notes are skipped, as they would leave blank lines when
    // joined.
    if (const QString note = prevalenceNote(); !note.isEmpty())
        levelWords << note;
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i)
        levelWords << levelSentence(i);
    if (const QString note = correctionNote(); !note.isEmpty())
        levelWords << note;
    QList<QStringList> area;
    // Only a spreadsheet gets the area as a table, with its bounds in separate cells. As shown,
    // the table stays empty, because areaSentence() already gives the same figures.
    if (forSpreadsheet) {
        area = {Report::MeasureHeader(),
                {tr("Area under the curve"), Decimals(m_levels.auc, true),
                 m_levels.aucInterval ? Decimals(m_levels.aucInterval->low, true) : QString(),
                 m_levels.aucInterval ? Decimals(m_levels.aucInterval->high, true) : QString(), QString()}};
    }
    // Each part is a heading, a table and its words, in the same order for both forms. The first
    // part has no words, and the choice of cut-off affects only the third.
    return {{tr("Levels"), input, {}},
            {tr("Each level"), forSpreadsheet ? levelRows() : shown(levelTable(), tr("Level")), levelWords.join(u'\n')},
            {tr("Each cut-off"), forSpreadsheet ? cutOffRows() : shown(cutOffTable(), tr("Positive")),
             cutOffSentences(chosenCutOff)},
            {tr("ROC curve"), area, areaSentence()}};
}

QString LevelsReport::text(const QDateTime &created, std::optional<std::size_t> chosenCutOff) const
{
    // Without figures there may be no cut-offs, and parts() would go on to look for the best of
    // them.
    if (!hasFigures())
        return {};
    return ReportText({title(), created, m_caseTitle, m_caseNote}, parts(true, chosenCutOff));
}

QString LevelsReport::html(const QDateTime &created, std::optional<std::size_t> chosenCutOff) const
{
    if (!hasFigures())
        return {};
    // Differs from text() in passing false: tables as a person reads them, with each value and its
    // interval in one cell.
    return ReportHtml({title(), created, m_caseTitle, m_caseNote}, parts(false, chosenCutOff));
}
