#pragma once

// The words and tables of two tests given to the same people, in the
// reader's language, for the Compare Two Tests window, its Copy, Print and
// Export alike:
//
//   the eight counts as typed --Compute--> calc::PairedComparison
//   calc::PairedComparison, the two tests' names --> ComparisonReport
//       --> parts(): each a heading, a table as a person reads it (numbers
//           with their intervals in one cell) and its words
//       --> problem(): why there are no figures
//       --> text(): Edit > Copy, each table as rows of plain numbers
//           (measure, value, lower, upper, unit), as Details' Copy writes
//           its measures, followed by its words
//       --> html(): the same for paper and a picture, the tables as shown
//
// Differences are of every 100 people with (or without) the disorder; a
// relative predictive value is a ratio of two probabilities, each among the
// people who test positive (negative) with that test; Kosinski's score test
// is of their difference.

#include "paired.h"
#include "pairedauc.h"
#include "pairedrows.h"
#include "reportparts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

class ComparisonReport {
    Q_DECLARE_TR_FUNCTIONS(ComparisonReport)

public:
    // A part of the report: its heading, its table (the first row the
    // columns' headings, the first cell of each row its row's) and words.
    using Part = ReportPart;

    // texts: with the disorder A+B+, A+B-, A-B+, A-B-, then without it.
    [[nodiscard]] static calc::PairedComparison Compute(const QStringList &texts);

    // Empty names read as "Test A" and "Test B".
    ComparisonReport(calc::PairedComparison comparison, const QString &nameA, const QString &nameB);

    [[nodiscard]] static QString title();
    // What rows pasted one per person gave: how many people were read, or
    // which line is wrong and why.
    [[nodiscard]] QString rowsSentence(const calc::PairedRows &rows) const;
    [[nodiscard]] static QString defaultName(bool b);
    // Why a comparison has no test, or a ratio no value, as the tables say it.
    [[nodiscard]] static QString whyNoTest(calc::NoTest why);
    [[nodiscard]] const calc::PairedComparison &comparison() const { return m_c; }
    [[nodiscard]] const QString &nameA() const { return m_a; }
    [[nodiscard]] const QString &nameB() const { return m_b; }
    [[nodiscard]] bool hasFigures() const { return m_c.problem == calc::PairedProblem::None; }
    // The two tests read in levels, from rows pasted one per person; shown
    // after the paired table's figures, or alone.
    void setAreas(const std::optional<calc::PairedAreas> &areas) { m_areas = areas; }
    [[nodiscard]] bool hasAnything() const { return hasFigures() || m_areas.has_value(); }
    [[nodiscard]] Part areasPart(bool forSpreadsheet = false) const;
    // Why there are no figures; empty when there are.
    [[nodiscard]] QString problem() const;
    // The cells' labels: "Test A positive, Test B negative".
    [[nodiscard]] QString cellLabel(bool positiveA, bool positiveB) const;
    // A text's cell by its index, with its group: "With the disorder: Test A
    // positive, Test B negative".
    [[nodiscard]] QString cellLabelOf(std::size_t field) const;

    // Each test alone, the two compared, the predictive values compared,
    // both together: as shown, and with plain numbers for a spreadsheet.
    [[nodiscard]] QList<Part> parts(bool forSpreadsheet = false) const;

    // The two comparisons in words: "Test B finds 14 fewer of every 100
    // people with the disorder than Test A (95 % interval 2 to 26 fewer;
    // McNemar exact p = 0.041)."
    [[nodiscard]] QString sensitivitySentence() const;
    [[nodiscard]] QString specificitySentence() const;
    [[nodiscard]] QString ppvSentence() const;
    [[nodiscard]] QString npvSentence() const;
    // What sending test B to Details' second test assumes, and what the
    // joint counts say of it.
    [[nodiscard]] QString independenceSentence() const;
    // What test B sent to Details' second test is, and what Details does with it.
    [[nodiscard]] QString sentSentence() const;
    // The two areas under the ROC curves and their paired test, in words
    // with the method; empty without areas.
    [[nodiscard]] QString areasSentence() const;

    void setCaseHeading(QString title, QString note);
    // For the clipboard; empty without figures.
    [[nodiscard]] QString text(const QDateTime &created) const;
    // For paper and a picture; empty without figures. In blocks, one a part,
    // for pages that break between them.
    [[nodiscard]] QString html(const QDateTime &created) const;
    [[nodiscard]] QStringList htmlBlocks(const QDateTime &created) const;

private:
    [[nodiscard]] Part eachTestPart(bool forSpreadsheet) const;
    [[nodiscard]] Part differencesPart(bool forSpreadsheet) const;
    [[nodiscard]] Part predictivePart(bool forSpreadsheet) const;
    [[nodiscard]] Part togetherPart(bool forSpreadsheet) const;
    [[nodiscard]] Part independencePart(bool forSpreadsheet) const;
    [[nodiscard]] QString differenceSentence(const calc::PairedDifference &d, bool sensitivity) const;
    [[nodiscard]] QString intervalWords(const calc::Interval &interval) const;
    [[nodiscard]] QString relativeSentence(const calc::RelativeValue &r, bool positive) const;
    [[nodiscard]] QString ratioWords(const calc::RelativeValue &r, bool positive) const;
    [[nodiscard]] QString scoreWords(const calc::ScoreTest &score, bool positive) const;
    [[nodiscard]] QString methods() const;

    calc::PairedComparison m_c;
    std::optional<calc::PairedAreas> m_areas;
    QString m_a, m_b;
    QString m_caseTitle, m_caseNote;
};
