/*
 * Turns one calculation, the texts typed for it and the case's title and note into a report,
 * either as one plain text or as separate HTML blocks. The constructor reads the second test once
 * and keeps the result, while the what-if text stays a text and is read again through
 * ChosenPrevalence wherever it matters. Private builders return lists of Row for the inputs and
 * the second test; a forSpreadsheet flag sets the number format, and TabSeparated or Html lays the
 * rows out. Sentences come from Wording, and an empty one makes its section disappear. The text
 * and the blocks follow the same order of sections, so a change to one usually needs the same
 * change in the other.
 */
#include "report.h"

#include "figures.h"
#include "figuretext.h"
#include "number.h"
#include "prevalencetext.h"
#include "version.h"
#include "wording.h"

#include <QLocale>

#include <array>

#include <utility>

using namespace Qt::StringLiterals;
using Section = Wording::Section;

namespace {

// The case title and note are the person's own words and may hold characters that HTML reads as
// tags. Escape a text once only: a second pass would make the entities themselves visible.
// Heading, Paragraph and htmlTable already call this, so hand them plain text.
QString Escaped(const QString &text) { return text.toHtmlEscaped(); }

QString Heading(Section section) { return u"<h3>"_s + Escaped(Wording::heading(section)) + u"</h3>"_s; }

QString Paragraph(const QString &text) { return u"<p>"_s + Escaped(text) + u"</p>"_s; }

// digits as the reader's locale writes them: with thousands separators on
// paper, without them for a spreadsheet.
QString Localized(const std::string &digits, bool forSpreadsheet)
{
    return forSpreadsheet ? FigureText::plain(digits) : FigureText::localized(digits);
}

// A number of the inputs, as it was typed.
QString InputNumber(double number, bool forSpreadsheet)
{
    return Localized(calc::ShortestFigure(number), forSpreadsheet);
}

// "<table>" rows of cells; the first row and column as headers when asked.

} // namespace

Report::Report(calc::Measures measures, QStringList entryTexts, QString whatIfText, QStringList secondTestTexts,
               QDateTime created, QString caseTitle, QString caseNote)
    : m_measures(std::move(measures)), m_entryTexts(std::move(entryTexts)), m_whatIfText(std::move(whatIfText)),
      m_secondTestTexts(std::move(secondTestTexts)), m_created(std::move(created)), m_caseTitle(std::move(caseTitle)),
      m_caseNote(std::move(caseNote))
{
    // The row builders index these lists without a check, entries up to 6 here and up to 5 below,
    // so short lists are filled with empty texts. Longer lists keep their extra entries.
    while (m_entryTexts.size() < 7)
        m_entryTexts.append(QString());
    while (m_secondTestTexts.size() < 6)
        m_secondTestTexts.append(QString());
    // Reads the member, because the parameter of the same content has already been moved from.
    m_secondTest = ReadSecondTest(m_secondTestTexts);
}

calc::SecondTestReading Report::ReadSecondTest(const QStringList &texts)
{
    // Holds the six converted strings until the call has returned, so its arguments can refer to
    // them.
    std::array<std::string, 6> owned;
    // value() gives an empty text for a missing index. This method is static and may get a list
    // that the constructor has not padded.
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = texts.value(qsizetype(i)).toStdString();
    return calc::ReadSecondTest({owned[0], owned[1], owned[2], owned[3], owned[4], owned[5]});
}

std::optional<calc::Prevalence> Report::ChosenPrevalence(const QString &whatIfText)
{
    // Each place in this file that asks whether another group was chosen comes through here, so
    // the rows, the sentences and the second test agree on what counts as a choice.
    return PrevalenceText::read(whatIfText).prevalence;
}

Report::Group Report::SecondTestGroup(const calc::Measures &measures, const QString &whatIfText)
{
    if (const std::optional<calc::Prevalence> chosen = ChosenPrevalence(whatIfText)) {
        // A sample's text, such as "12 of 200", is not a percentage, so the percent text is made
        // from the fraction, here 0.06, and the phrase names the people instead.
        if (chosen->sample) {
            return {*chosen, FigureText::fraction(chosen->fraction), Wording::sampledGroup(*chosen->sample)};
        }
        // A typed percentage goes by its own text rather than by a figure formatted from the
        // fraction.
        const QString percent = Wording::typedPercent(whatIfText);
        return {*chosen, percent, Wording::group(Wording::GroupKind::Chosen, percent)};
    }
    // Nothing usable was typed, so the first test's own prevalence applies. The phrase tells a
    // prevalence found in the table of counts from one entered as a percentage.
    const QString percent = FigureText::fraction(measures.prevalence);
    return {calc::Known(measures.prevalence), percent,
            Wording::group(measures.method == calc::Method::Counts ? Wording::GroupKind::Study
                                                                   : Wording::GroupKind::Entered,
                           percent)};
}

QString Report::secondTestSentence() const
{
    // A result here implies that m_secondTest.test holds a value, because twoTests() gives nothing
    // without one. The dereference below relies on that.
    const std::optional<calc::TwoTests> tests = twoTests();
    return tests
               ? Wording::twoTestsSentence(*tests, *m_secondTest.test, SecondTestGroup(m_measures, m_whatIfText).phrase)
               : QString();
}

std::optional<calc::TwoTests> Report::twoTests() const
{
    if (!m_secondTest.test)
        return std::nullopt;
    // Worked out anew at each call. The group comes from SecondTestGroup, as it does in
    // secondTestSentence(), so that the figures belong to the group that the sentence names.
    return calc::CombineTests(m_measures, *m_secondTest.test, SecondTestGroup(m_measures, m_whatIfText).prevalence);
}

// Four counts as a table of two rows and two columns, under a header row.
QList<Report::Row> Report::CountRows(const QString &tp, const QString &fp, const QString &fn, const QString &tn)
{
    // The arguments run along the rows: both positives first, then both negatives. The heading row
    // starts with an empty corner cell, and the empty units keep per cent signs off the counts.
    return {{QString(), {tr("Disorder present"), tr("Disorder absent")}, QString()},
            {tr("Test positive"), {tp, fp}, QString()},
            {tr("Test negative"), {fn, tn}, QString()}};
}

QString Report::TabSeparated(const QList<Row> &rows)
{
    QStringList lines;
    // The unit gets a column only when there is one: a sensitivity of 90 becomes name, 90 and % in
    // three columns, a row of counts just its name and two numbers. An empty list gives an empty
    // text.
    for (const Row &row : rows)
        lines.append((QStringList{row.name} + row.cells + (row.unit.isEmpty() ? QStringList() : QStringList{row.unit}))
                         .join(u'\t'));
    return lines.join(u'\n');
}

// Percentages carry their sign.
QString Report::Html(const QList<Row> &rows, bool headerRow)
{
    QList<QStringList> cells;
    for (const Row &row : rows) {
        // A copy, since the signs are added to the cells themselves. On screen and paper the unit
        // joins each number instead of taking a column.
        QStringList line = row.cells;
        if (!row.unit.isEmpty()) {
            for (QString &cell : line)
                cell = FigureText::withPercentSign(cell);
        }
        cells.append(QStringList{row.name} + line);
    }
    return htmlTable(cells, headerRow);
}

// The second test's counts as a table of two rows and two columns, or its
// sensitivity and false-positive rate.
QList<Report::Row> Report::secondTestRows(bool forSpreadsheet) const
{
    // The texts are read again rather than taken from the parsed test, so the rows show what was
    // entered. Percentages need PercentVal, counts Val.
    const auto number = [&](int i, bool percentage) {
        const std::string text = m_secondTestTexts[i].toStdString();
        return InputNumber(percentage ? calc::PercentVal(text) : calc::Val(text), forSpreadsheet);
    };
    // Call this only when a second test exists, as text() and secondTestHtml() do after checking
    // twoTests(). Entries 0 to 3 are the counts, 4 and 5 the percentages.
    if (m_secondTest.test->method == calc::Method::Counts)
        return CountRows(number(0, false), number(1, false), number(2, false), number(3, false));
    return {{Wording::name(calc::Row::Sensitivity), {number(4, true)}, u"%"_s},
            {Wording::name(calc::Row::FalsePositiveRate), {number(5, true)}, u"%"_s}};
}

QList<Report::Row> Report::ruleRows(const calc::TwoTests &tests, bool forSpreadsheet) const
{
    // Takes a fraction, so 0.873 is formatted as 87.3. The sign is left to the row's unit.
    const auto percent = [forSpreadsheet](double fraction) {
        return Localized(calc::PercentFigure(100 * fraction), forSpreadsheet);
    };
    // The heading row has no unit; with one, Html would put a per cent sign after the words
    // "Sensitivity" and "Specificity".
    return {{QString(), {Wording::name(calc::Row::Sensitivity), Wording::name(calc::Row::Specificity)}, QString()},
            {Wording::bothPositiveRule(),
             {percent(tests.bothPositiveRule.sensitivity), percent(tests.bothPositiveRule.specificity)},
             u"%"_s},
            {Wording::eitherPositiveRule(),
             {percent(tests.eitherPositiveRule.sensitivity), percent(tests.eitherPositiveRule.specificity)},
             u"%"_s}};
}

QString Report::title() { return tr("Details of the result"); }

QString Report::htmlTable(const QList<QStringList> &rows, bool headerRow)
{
    QString html = u"<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" style=\"border-collapse: collapse\">"_s;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        html += u"<tr>"_s;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // The first column is always a heading, the first row only on request. Headings align
            // left and values right, and cells are escaped here, so callers pass plain text.
            const bool header = (headerRow && r == 0) || c == 0;
            html += (header ? u"<th align=\"left\">"_s : u"<td align=\"right\">"_s) + Escaped(rows[r][c]) +
                    (header ? u"</th>"_s : u"</td>"_s);
        }
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

QString Report::dateLine() const { return dateLine(m_created); }

QString Report::dateLine(const QDateTime &created)
{
    // The default locale of the application, which decides the order and the words of the date.
    const QLocale locale;
    //: %1 is the date, %2 the time, %3 the program's name and %4 its version: "14 December 2026, 10:30 · Quorvane 3.0".
    return tr("%1, %2 · %3 %4")
        .arg(locale.toString(created.date(), QLocale::LongFormat),
             locale.toString(created.time(), QLocale::ShortFormat), QString::fromUtf8(Version::PackageInfo),
             QString::fromUtf8(Version::ShortVersion));
}

// The counts as a table of two rows and two columns, or the three percentages.
QList<Report::Row> Report::inputRows(bool forSpreadsheet) const
{
    const auto count = [&](int i) { return InputNumber(calc::Val(m_entryTexts[i].toStdString()), forSpreadsheet); };
    const auto percent = [&](int i) {
        return InputNumber(calc::PercentVal(m_entryTexts[i].toStdString()), forSpreadsheet);
    };
    QList<Row> rows;
    // The method decides which entries count: texts left in the other fields are not shown.
    // Entries 0 to 3 are the counts, 4 to 6 the prevalence, sensitivity and false-positive rate.
    if (m_measures.method == calc::Method::Counts) {
        rows = CountRows(count(0), count(1), count(2), count(3));
    } else {
        rows.append({Wording::name(calc::Row::Prevalence), {percent(4)}, u"%"_s});
        rows.append({Wording::name(calc::Row::Sensitivity), {percent(5)}, u"%"_s});
        rows.append({Wording::name(calc::Row::FalsePositiveRate), {percent(6)}, u"%"_s});
    }
    return rows;
}

QList<Report::Row> Report::whatIfRows(bool forSpreadsheet) const
{
    const std::optional<calc::Prevalence> chosen = ChosenPrevalence(m_whatIfText);
    if (!chosen)
        return {};
    // A sample is shown with the people it rests on: "12 of 200" gives rows of 200, 12 and 6 %.
    if (const std::optional<calc::PrevalenceSample> &sample = chosen->sample) {
        return {Row{tr("People in the other group’s sample"), {InputNumber(sample->n, forSpreadsheet)}, {}},
                Row{tr("Of them with the disorder"), {InputNumber(sample->x, forSpreadsheet)}, {}},
                Row{tr("Prevalence in another group"), {InputNumber(100 * chosen->fraction, forSpreadsheet)}, u"%"_s}};
    }
    // Read from the text again, which spares the typed number a division by 100 and a
    // multiplication back, with their rounding.
    return {Row{tr("Prevalence in another group"),
                {InputNumber(calc::PercentVal(m_whatIfText.toStdString()), forSpreadsheet)},
                u"%"_s}};
}

// Empty when no other group's prevalence is chosen.
QString Report::whatIfSentence() const
{
    const std::optional<calc::Prevalence> chosen = ChosenPrevalence(m_whatIfText);
    return chosen ? Wording::whatIfSentence(m_measures, *chosen, Wording::typedPercent(m_whatIfText)) : QString();
}

QString Report::Methods(const calc::Measures &measures, const std::optional<calc::SecondTest> &second,
                        const QString &whatIfText)
{
    QString text = Wording::methods(measures, second);
    // A typed percentage needs no further explanation; only a sample brings in an interval and a
    // variance of its own.
    if (const std::optional<calc::Prevalence> chosen = ChosenPrevalence(whatIfText); chosen && chosen->sample)
        text += u' ' + Wording::prevalenceMethods(measures, *chosen->sample);
    return text;
}

QString Report::methods() const { return Methods(m_measures, m_secondTest.test, m_whatIfText); }

// The order of these columns must match the cells that measureRows() appends.
QStringList Report::MeasureHeader() { return {tr("Measure"), tr("Value"), tr("Lower"), tr("Upper"), tr("Unit")}; }

QList<QStringList> Report::measureRows() const
{
    QList<QStringList> rows;
    for (const calc::Measure &measure : m_measures.table) {
        const auto plain = [&measure](double number) { return FigureText::plain(measure.figure(number)); };
        // Each row keeps five cells so that the columns line up: a missing interval leaves two
        // empty ones and a ratio an empty unit, while a missing value is put in words.
        rows.append({Wording::name(measure.row), measure.value ? plain(*measure.value) : Wording::notDefined(),
                     measure.interval ? plain(measure.interval->low) : QString(),
                     measure.interval ? plain(measure.interval->high) : QString(),
                     measure.isRatio() ? QString() : u"%"_s});
    }
    return rows;
}

QString Report::text() const
{
    // An empty body drops the heading as well. The line break in front leaves a blank line between
    // sections.
    const auto section = [](Section heading, const QString &body) {
        return body.isEmpty() ? QString() : u"\n"_s + Wording::heading(heading) + u'\n' + body + u'\n';
    };
    QList<Row> rows = inputRows(true);
    rows.append(whatIfRows(true));
    const QString inputs = TabSeparated(rows);

    QStringList measureLines = {MeasureHeader().join(u'\t')};
    for (const QStringList &row : measureRows())
        measureLines.append(row.join(u'\t'));
    const QString measures = measureLines.join(u'\n');

    // Stays empty without a second test, and section() then leaves the whole part out.
    QString second;
    if (const std::optional<calc::TwoTests> tests = twoTests()) {
        QStringList paragraphs = {TabSeparated(secondTestRows(true)), secondTestSentence()};
        // The sentence in frequencies is added only when there is a result for both tests being
        // positive. The order of these paragraphs is that of secondTestHtml().
        if (tests->bothPositive)
            paragraphs << Wording::twoTestsFrequencySentence(tests->frequencies);
        if (const QString words = Wording::twoTestsPlainWords(*tests); !words.isEmpty())
            paragraphs << words;
        paragraphs << TabSeparated(ruleRows(*tests, true)) << Wording::twoTestsAssumption();
        second = paragraphs.join(u'\n');
    }

    QString head = title() + u'\n' + dateLine() + u'\n';
    // Title and note each take a line of their own, and an empty one leaves no gap.
    for (const QString &line : {m_caseTitle, m_caseNote}) {
        if (!line.isEmpty())
            head += line + u'\n';
    }
    return head + section(Section::Inputs, inputs) +
           section(Section::NaturalFrequencies, Wording::frequencySentence(m_measures.frequencies)) +
           section(Section::PlainWords, Wording::plainWords(m_measures)) + section(Section::Measures, measures) +
           section(Section::AnotherGroup, whatIfSentence()) + section(Section::SecondTest, second) +
           section(Section::Methods, methods());
}

// The inputs as a table, then the "what if" prevalence below it.
QString Report::headerHtml() const
{
    QString html = u"<h2>"_s + Escaped(title()) + u"</h2>"_s + Paragraph(dateLine());
    if (!m_caseTitle.isEmpty())
        html += u"<p><b>"_s + Escaped(m_caseTitle) + u"</b></p>"_s;
    if (!m_caseNote.isEmpty())
        html += Paragraph(m_caseNote);
    // Counts come with a row of column headings. The three percentages have none, and with the
    // flag set the prevalence would be marked up as a heading.
    html += Heading(Section::Inputs) + Html(inputRows(false), m_measures.method == calc::Method::Counts);
    // These rows follow as paragraphs, because a name with a single figure does not fit the two
    // columns of a table of counts.
    for (const Row &row : whatIfRows(false)) {
        const QString figure = row.cells.value(0);
        //: %1 is "Prevalence in another group", %2 a percentage (or a count of people).
        html +=
            Paragraph(tr("%1: %2").arg(row.name, row.unit.isEmpty() ? figure : FigureText::withPercentSign(figure)));
    }
    return html;
}

QString Report::sentencesHtml() const
{
    return Heading(Section::NaturalFrequencies) + Paragraph(Wording::frequencySentence(m_measures.frequencies)) +
           Heading(Section::PlainWords) + Paragraph(Wording::plainWords(m_measures));
}

QString Report::measuresHtml() const
{
    QList<QStringList> rows = {{tr("Measure"), tr("Value"), tr("95\u00a0% interval")}};
    for (const calc::Measure &measure : m_measures.table) {
        // A measure without an interval gives an empty text, which must not turn into a lone per
        // cent sign. Ratios have no unit.
        const auto withUnit = [&measure](const QString &figures) {
            return measure.isRatio() || figures.isEmpty() ? figures : FigureText::withPercentSign(figures);
        };
        rows.append({Wording::name(measure.row),
                     measure.value ? withUnit(FigureText::value(measure)) : Wording::notDefined(),
                     withUnit(FigureText::interval(measure))});
    }
    return Heading(Section::Measures) + htmlTable(rows, true);
}

QString Report::whatIfHtml() const
{
    // An empty sentence means that no other group was chosen, and the block is then empty, heading
    // included.
    const QString sentence = whatIfSentence();
    return sentence.isEmpty() ? QString() : Heading(Section::AnotherGroup) + Paragraph(sentence);
}

QString Report::secondTestHtml() const
{
    const std::optional<calc::TwoTests> tests = twoTests();
    if (!tests)
        return {};
    // Tells Html whether the first row holds column headings, which is so for counts only. The
    // dereference is covered by the check on tests above.
    const bool counts = m_secondTest.test->method == calc::Method::Counts;
    QString html = Heading(Section::SecondTest) + Html(secondTestRows(false), counts) + Paragraph(secondTestSentence());
    if (tests->bothPositive)
        html += Paragraph(Wording::twoTestsFrequencySentence(tests->frequencies));
    if (const QString words = Wording::twoTestsPlainWords(*tests); !words.isEmpty())
        html += Paragraph(words);
    // The rows of the two rules start with column headings whichever way the second test was
    // entered, hence the fixed true.
    return html + Html(ruleRows(*tests, false), true) + Paragraph(Wording::twoTestsAssumption());
}

QString Report::methodsHtml() const { return Heading(Section::Methods) + Paragraph(methods()); }
