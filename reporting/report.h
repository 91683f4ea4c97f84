#pragma once

// The report of the Details window, the same for the clipboard, paper and a
// picture: a title with the date and the program's version, the case's own
// title and note, the inputs as
// entered with the "what if" prevalence, the sentences, the measures and the
// methods.
//
//   calculation, "what if" text, time --> Report
//   Report::text()  --> Edit > Copy: sections of text, with the inputs and the
//                       measures as tab-separated rows of plain numbers
//   Report::measureRows() --> those rows alone, for quorvane-report's tables
//   Report::*Html() --> ReportPages, with the pictures between the blocks

#include "measures.h"
#include "prevalence.h"
#include "secondtest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <optional>

class Report {
    Q_DECLARE_TR_FUNCTIONS(Report)

public:
    // entryTexts are the seven texts Calculate read, whatIfText the "what if"
    // prevalence in per cent as typed (empty when the person chose none),
    // secondTestTexts the second test's
    // four counts, sensitivity and false-positive rate.
    // caseTitle and caseNote, the person's own, head the report.
    Report(calc::Measures measures, QStringList entryTexts, QString whatIfText, QStringList secondTestTexts,
           QDateTime created, QString caseTitle = {}, QString caseNote = {});

    [[nodiscard]] static QString title();
    // "14 December 2026, 10:30 · Quorvane 3.0": when a report was made, and by what.
    [[nodiscard]] static QString dateLine(const QDateTime &created);
    // Rows of texts as an HTML table: the first cell of each row a heading,
    // and the whole first row with headerRow.
    [[nodiscard]] static QString htmlTable(const QList<QStringList> &rows, bool headerRow);

    // The group a second test is worked out for: the "what if" prevalence
    // the person chose, or the first test's own when none is chosen; its
    // fraction, its text in per cent and the phrase that names the group.
    struct Group {
        calc::Prevalence prevalence;
        QString percentText;
        QString phrase;
    };
    [[nodiscard]] static Group SecondTestGroup(const calc::Measures &measures, const QString &whatIfText);
    // The prevalence of another group in whatIfText: a percentage strictly
    // between 0 and 100, or a sample's people; nullopt for anything else.
    [[nodiscard]] static std::optional<calc::Prevalence> ChosenPrevalence(const QString &whatIfText);
    // The second test that its six texts give: four counts, the sensitivity
    // and the false-positive rate, as typed.
    [[nodiscard]] static calc::SecondTestReading ReadSecondTest(const QStringList &texts);
    // The second test that the texts give, with the two tests worked out.
    [[nodiscard]] std::optional<calc::TwoTests> twoTests() const;

    // For the clipboard.
    [[nodiscard]] QString text() const;
    // How the figures were obtained, the chosen group's sample included.
    [[nodiscard]] static QString Methods(const calc::Measures &measures, const std::optional<calc::SecondTest> &second,
                                         const QString &whatIfText);
    [[nodiscard]] QString methods() const;
    // The measures as text() has them, for a spreadsheet: a row of each
    // measure under the header's columns, its numbers without thousands
    // separators.
    [[nodiscard]] static QStringList MeasureHeader(); // measure, value, lower, upper, unit
    [[nodiscard]] QList<QStringList> measureRows() const;

    // Rich-text blocks, in the report's order.
    [[nodiscard]] QString headerHtml() const; // title, date and version, inputs
    [[nodiscard]] QString sentencesHtml() const;
    [[nodiscard]] QString measuresHtml() const;
    [[nodiscard]] QString whatIfHtml() const;
    [[nodiscard]] QString secondTestHtml() const; // empty without a second test
    [[nodiscard]] QString methodsHtml() const;

private:
    struct Row {
        QString name;
        QStringList cells; // numbers as entered or computed, localized
        QString unit;      // "%", or empty
    };
    [[nodiscard]] static QList<Row> CountRows(const QString &tp, const QString &fp, const QString &fn,
                                              const QString &tn);
    // Rows for a spreadsheet: the cells and the unit after the name, tab-separated.
    [[nodiscard]] static QString TabSeparated(const QList<Row> &rows);
    [[nodiscard]] static QString Html(const QList<Row> &rows, bool headerRow);
    [[nodiscard]] QString dateLine() const;
    [[nodiscard]] QList<Row> inputRows(bool forSpreadsheet) const;
    // The "what if" prevalence, and the sample it comes from; none while no
    // prevalence is chosen.
    [[nodiscard]] QList<Row> whatIfRows(bool forSpreadsheet) const;
    [[nodiscard]] QString whatIfSentence() const;
    [[nodiscard]] QString secondTestSentence() const;
    [[nodiscard]] QList<Row> secondTestRows(bool forSpreadsheet) const;
    [[nodiscard]] QList<Row> ruleRows(const calc::TwoTests &tests, bool forSpreadsheet) const;

    calc::Measures m_measures;
    QStringList m_entryTexts;
    QString m_whatIfText;
    QStringList m_secondTestTexts;
    calc::SecondTestReading m_secondTest;
    QDateTime m_created;
    QString m_caseTitle, m_caseNote;
};
