#pragma once

// A window's report as parts, each a heading, a table and its words, written
// out for the clipboard and for paper alike:
//   parts --Text--> title, date line, the case's title and note, then each
//                   part's heading, its rows tab-separated and its words
//   parts --Html--> the same as HTML, each table as shown; or in blocks, one a part

#include <QDateTime>
#include <QStringList>

// The first row of rows heads the columns, the first cell of each row heads it.
struct ReportPart {
    QString heading;
    QList<QStringList> rows;
    QString words; // paragraphs separated by new lines; may be empty
};

// What heads a report: its title, when it was made, and the saved case's own title and note.
struct ReportHeading {
    QString title;
    QDateTime created;
    QString caseTitle, caseNote;
};

[[nodiscard]] QString ReportText(const ReportHeading &heading, const QList<ReportPart> &parts);
[[nodiscard]] QString ReportHtml(const ReportHeading &heading, const QList<ReportPart> &parts);
// The same as blocks, the heading then a part each, for pages that keep a
// block whole: a report longer than a page breaks between its parts.
[[nodiscard]] QStringList ReportHtmlBlocks(const ReportHeading &heading, const QList<ReportPart> &parts);
