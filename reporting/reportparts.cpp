/*
 * Writes a heading and its parts out as plain text or as HTML. The HTML is built first as a list
 * of blocks, and the single string is those blocks joined with nothing between them, so both HTML
 * forms hold the same markup. The date line comes from Report::dateLine for text and HTML alike.
 */
#include "reportparts.h"

#include "report.h"

using namespace Qt::StringLiterals;

namespace {

// Splits before escaping and skips empty lines: "a\n\nb" gives two paragraphs, and empty words
// give an empty string, so callers need no test of their own.
QString Paragraphs(const QString &words)
{
    QString html;
    for (const QString &paragraph : words.split(u'\n', Qt::SkipEmptyParts))
        html += u"<p>"_s + paragraph.toHtmlEscaped() + u"</p>"_s;
    return html;
}

} // namespace

QString ReportText(const ReportHeading &heading, const QList<ReportPart> &parts)
{
    QString text = heading.title + u'\n' + Report::dateLine(heading.created) + u'\n';
    for (const QString &line : {heading.caseTitle, heading.caseNote}) {
        if (!line.isEmpty())
            text += line + u'\n';
    }
    for (const ReportPart &part : parts) {
        text += u'\n' + part.heading + u'\n';
        for (const QStringList &row : part.rows)
            text += row.join(u'\t') + u'\n';
        if (!part.words.isEmpty())
            text += part.words + u'\n';
    }
    return text;
}

QStringList ReportHtmlBlocks(const ReportHeading &heading, const QList<ReportPart> &parts)
{
    QString top =
        u"<h2>"_s + heading.title.toHtmlEscaped() + u"</h2>"_s + Paragraphs(Report::dateLine(heading.created));
    if (!heading.caseTitle.isEmpty())
        top += u"<p><b>"_s + heading.caseTitle.toHtmlEscaped() + u"</b></p>"_s;
    top += Paragraphs(heading.caseNote);
    QStringList blocks = {top};
    for (const ReportPart &part : parts) {
        QString html = u"<h3>"_s + part.heading.toHtmlEscaped() + u"</h3>"_s;
        // A part without rows gets no table element, only its heading and any words.
        if (!part.rows.isEmpty())
            html += Report::htmlTable(part.rows, true);
        blocks << html + Paragraphs(part.words);
    }
    return blocks;
}

QString ReportHtml(const ReportHeading &heading, const QList<ReportPart> &parts)
{
    return ReportHtmlBlocks(heading, parts).join(QString());
}
