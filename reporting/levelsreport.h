#pragma once

// The words and tables of a test read in levels, in the reader's language:
// the same for the levels window's tables, its Copy, Print and Export, and
// for a report of a scenario file's levels without any window.
//
//   rows as typed (labels, counts) --Compute--> calc::Levels
//   calc::Levels, the labels as typed, a chosen prevalence as typed --> LevelsReport
//       --> levelTable(), cutOffTable(): texts as a person reads them, each
//           cell with its description (a tooltip, a screen reader)
//       --> levelSentence(), correctionNote(), cutOffSentences(), areaSentence()
//       --> text(): Edit > Copy, the figures as rows of plain numbers
//           (value, lower, upper, unit), as Details' Copy writes its
//           measures, each table followed by its words
//       --> html(): the same for paper and a picture, the tables as shown
//
// Figures span many powers of ten here (counts up to 10^12), so they are
// written with three significant figures at any scale: "1.00 × 10¹²".

#include "levels.h"
#include "prevalence.h"
#include "reportparts.h"
#include "scenario.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <optional>

class LevelsReport {
    Q_DECLARE_TR_FUNCTIONS(LevelsReport)

public:
    // A table's cell: its text, and a sentence that says what it is.
    struct Cell {
        QString text;
        QString description; // may be empty
    };
    // A table as shown: a heading for each column and each row, then the
    // cells row by row.
    struct Table {
        QList<Cell> columns;
        QList<Cell> rowHeadings;
        QList<QList<Cell>> cells;
    };

    // The levels of rows, the text of each count as typed.
    [[nodiscard]] static calc::Levels Compute(const QList<scenario::LevelRow> &rows);

    // levels as Compute gives them for rows whose labels are rowLabels (an
    // empty one is named by its row's number). prevalenceText is another
    // group's prevalence in per cent as typed; without one strictly between
    // 0 and 100 the study's own is used.
    LevelsReport(calc::Levels levels, QStringList rowLabels, QString prevalenceText = {});
    // The same from a scenario's rows.
    explicit LevelsReport(const QList<scenario::LevelRow> &rows, QString prevalenceText = {});

    [[nodiscard]] static QString title();
    [[nodiscard]] const calc::Levels &levels() const { return m_levels; }
    // False when the rows give no figures (levels().problem says why).
    [[nodiscard]] bool hasFigures() const;

    // A level's label, by its index into levels().levels: as typed, or
    // "Level 3" for its row.
    [[nodiscard]] QString label(std::size_t level) const;
    [[nodiscard]] QStringList labels() const;
    // Whether the probabilities after a result are for the chosen group.
    [[nodiscard]] bool prevalenceChosen() const;
    // The prevalence the probabilities after a result are worked out at: the
    // chosen group's, or the study's.
    [[nodiscard]] double prevalence() const;
    // The probability of the disorder after a level's result, at prevalence().
    [[nodiscard]] double after(std::size_t level) const;
    // Its 95 % logit interval at a prevalence from a sample; none at any other.
    [[nodiscard]] std::optional<calc::Interval> afterInterval(std::size_t level) const;
    // The saved case's title and note, written below the date as Details' report does.
    void setCaseHeading(QString title, QString note);

    // The columns' headings, for a table before it has figures.
    [[nodiscard]] static QList<Cell> levelColumns();
    [[nodiscard]] static QList<Cell> cutOffColumns();
    // Each level: its shares, its likelihood ratio, the probability after it.
    [[nodiscard]] Table levelTable() const;
    // Each cut-off: sensitivity, specificity, both likelihood ratios, Youden's J.
    [[nodiscard]] Table cutOffTable() const;

    // "Level 5: A result of this level multiplies the odds of the disorder by 37.5: …"
    [[nodiscard]] QString levelSentence(std::size_t level) const;
    // How the marked ratios were worked out; empty when no level has a count of 0.
    [[nodiscard]] QString correctionNote() const;
    // Of the prevalence typed: nothing for a percentage, the sample and its
    // interval for people of a sample, and why a text gives none.
    [[nodiscard]] QString prevalenceNote() const;
    // Where Youden's J is highest; then, for a chosen cut-off, the
    // calculator's table it gives, and why it cannot go there if it cannot.
    [[nodiscard]] QString cutOffSentences(std::optional<std::size_t> chosen = std::nullopt) const;
    // Whether the calculator can take a cut-off's table: it needs at least 1 in every cell.
    [[nodiscard]] static bool fitsTheCalculator(const calc::CutOff &cutOff);
    // A share as the tables write it: "4.78 %", "1.00 × 10⁻¹⁰ %".
    [[nodiscard]] static QString percentage(double fraction);
    // "0.898 (95 % interval 0.857–0.940)", the interval where there is one.
    [[nodiscard]] static QString areaText(const calc::Levels &levels);
    // The area in words, with its methods.
    [[nodiscard]] QString areaSentence() const;

    // For the clipboard, and for a report printed as text; empty without figures.
    [[nodiscard]] QString text(const QDateTime &created, std::optional<std::size_t> chosenCutOff = std::nullopt) const;
    // For paper and a picture, the curve to follow; empty without figures.
    [[nodiscard]] QString html(const QDateTime &created, std::optional<std::size_t> chosenCutOff = std::nullopt) const;

private:
    using Part = ReportPart;
    [[nodiscard]] QList<Part> parts(bool forSpreadsheet, std::optional<std::size_t> chosenCutOff) const;
    [[nodiscard]] QList<QStringList> levelRows() const;
    [[nodiscard]] QList<QStringList> cutOffRows() const;
    [[nodiscard]] QString prevalenceText() const;
    [[nodiscard]] std::optional<calc::Prevalence> chosen() const;

    calc::Levels m_levels;
    QStringList m_rowLabels;
    QString m_prevalenceText;
    QString m_caseTitle;
    QString m_caseNote;
};
