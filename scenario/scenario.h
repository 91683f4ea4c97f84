#pragma once

// A saved case: what a person entered and chose, kept in a small UTF-8 JSON
// file that a person can also write by hand (docs/scenario-format.md).
//
//   file --ReadFile: size, folder, system faults--> bytes
//   bytes --Read: UTF-8, JSON, format and version, each member's type and
//           value by the entry fields' own rules--> Scenario, or one sentence
//   Scenario --Write: fixed order and layout--> bytes that Read gives back
//
// Numbers stay the texts the fields showed ("0.30" is not "0.3"), always
// with "." as the decimal point, whatever the locale.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace scenario {

inline constexpr qsizetype kEntryCount = 7;       // tp, fp, fn, tn, prevalence, sensitivity, false-positive rate
inline constexpr qsizetype kSecondTestCount = 6;  // tp, fp, fn, tn, sensitivity, false-positive rate
inline constexpr qsizetype kPairedCountCount = 8; // the paired table: four cells with, four without the disorder

// One language's text of a shipped example's title or note.
struct Translation {
    QString language; // "en", "de", ...
    QString text;
    bool operator==(const Translation &) const = default;
};

// One level of a test whose result is a level (a band, a category, a
// score): its label and the counts of people with and without the disorder
// at it, as typed; a blank count is 0.
struct LevelRow {
    QString label, withDisorder, withoutDisorder;
    bool operator==(const LevelRow &) const = default;
};
inline constexpr qsizetype kMostLevelRows = 20;

// A practice problem handed out in a file: which predictive value it asks
// for, how it states its figures, the shipped example it comes from (empty
// for one that names no real disorder or test) and its rates in per cent,
// each with at most one decimal ("9.6").
struct PracticeProblem {
    QString asked; // "positive" or "negative"
    QString given; // "probabilities" or "frequencies"
    QString example;
    QString prevalence, sensitivity, falsePositiveRate;
    // Two tests in a row: "2", with the second test's figures; "1" or empty
    // (as read) for one test, whose second figures are empty.
    QString tests;
    QString secondSensitivity, secondFalsePositiveRate;
    // A result at several levels: the person's, "clearly-positive",
    // "unclear" or "negative"; then sensitivity and falsePositiveRate hold
    // that result's share of those with and of those without the disorder.
    // Empty for a result read positive or negative.
    QString level;
    bool operator==(const PracticeProblem &) const = default;
};
inline constexpr qsizetype kMostPracticeProblems = 50;

struct Scenario {
    QString title, note; // free text, may be empty; for a shipped example, in the language Read chose
    // A shipped example's every language, in alphabetical order of the code;
    // empty for plain text. Write keeps them while title (or note) is one of
    // them, so that an edited text replaces them.
    QList<Translation> titles, notes;
    QStringList entries = QStringList(kEntryCount); // counts, then per cent
    QString whatIf; // the "what if" prevalence, per cent, or of a sample: "12/200"; empty for none
    QStringList secondTest = QStringList(kSecondTestCount); // all empty for none
    QList<LevelRow> levels;                                 // the results at several levels, most suggestive
                                                            // first; empty for none
    QString levelsPrevalence;        // the prevalence the levels' probabilities are worked out at, per cent; empty
                                     // for the study's own
    QList<PracticeProblem> practice; // a set of problems a teacher hands out; empty for none
    // Two tests compared on the same people: the paired table's counts (with
    // the disorder A+B+, A+B-, A-B+, A-B-, then without it) and the tests'
    // names; all empty for none.
    QStringList pairedCounts = QStringList(kPairedCountCount);
    QStringList testNames = QStringList(2);
    [[nodiscard]] bool hasComparison() const;
    bool operator==(const Scenario &) const = default;
};

// The newest format Read takes; Write puts it only in a file that needs it.
inline constexpr int kFormatVersion = 7;
inline constexpr qint64 kMostBytes = 1 << 20; // 1 MiB

struct Reading {
    std::optional<Scenario> scenario;
    QString error; // one translated sentence, without the file's name; empty when read
};

// language: "en", "de", "fr" or "es" (or "de_AT"), which a shipped example's
// title and note are read in; else English, else the first language.
[[nodiscard]] Reading Read(const QByteArray &bytes, const QString &language = {});
[[nodiscard]] Reading ReadFile(const QString &path, const QString &language = {});

// programVersion: "3.0", written as "Quorvane 3.0".
[[nodiscard]] QByteArray Write(const Scenario &scenario, const QString &programVersion);

} // namespace scenario
