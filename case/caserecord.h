#pragma once

// The case every window shows: the calculator's seven entries, and what a
// person adds to them in Details, kept whether the window is open or not, for
// the next run (in the settings) and in scenario files: the "what if"
// prevalence they chose, the second test, a title and a note; and the results
// at several levels typed in their own window, with the prevalence typed
// there; and two tests compared on the same people: the eight counts of the
// paired table and the two tests' names. Windows talk to the case, never to one another:
//   the calculator's fields edited --setEntries--> entriesEdited()
//   a scenario opened, a cut-off sent --sendEntries--> entriesSent(): the calculator shows them
//   Details', the levels and the comparison windows' fields edited, a scenario
//       opened --set...()--> changed()
//   a set of practice problems handed out, a scenario opened --setPractice()--> changed()
// What Details adds is kept with "." as the decimal point, whatever the
// locale; kept values that no key could have typed are dropped when read.
// The entries are not kept: each run starts with empty fields.

#include "scenario.h"

#include <QObject>
#include <QSettings>
#include <QStringList>

class CaseRecord : public QObject {
    Q_OBJECT

public:
    explicit CaseRecord(QObject *parent = nullptr);

    // The seven entry texts in the order Calculate reads them, as the
    // calculator's fields hold them (or will, once it shows them).
    [[nodiscard]] QStringList entries() const { return m_entries; }
    // The fields as the person left them.
    void setEntries(const QStringList &texts);
    // Entries from elsewhere, for the calculator to show and calculate.
    void sendEntries(const QStringList &texts);

    // The "what if" prevalence in per cent; empty while none is chosen.
    [[nodiscard]] QString whatIf() const { return m_whatIf; }
    // The second test's four counts, sensitivity and false-positive rate.
    [[nodiscard]] QStringList secondTest() const { return m_secondTest; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString note() const { return m_note; }
    // The levels' rows as typed, most suggestive first.
    [[nodiscard]] QList<scenario::LevelRow> levels() const { return m_levels; }
    // The prevalence the levels are worked out at, in per cent, as typed;
    // empty for the study's own.
    [[nodiscard]] QString levelsPrevalence() const { return m_levelsPrevalence; }

    // The paired table as typed: with the disorder A+B+, A+B-, A-B+, A-B-,
    // then without it; and the names of tests A and B, empty for the defaults.
    [[nodiscard]] QStringList pairedCounts() const { return m_pairedCounts; }
    [[nodiscard]] QStringList testNames() const { return m_testNames; }

    void setWhatIf(const QString &percent);
    void setSecondTest(const QStringList &texts);
    void setTitle(const QString &title);
    void setNote(const QString &note);
    void setLevels(const QList<scenario::LevelRow> &levels);
    void setLevelsPrevalence(const QString &percent);
    // Practice problems handed out in a scenario file; empty for none. Not
    // kept for the next run: a handed-out set belongs to its file.
    [[nodiscard]] QList<scenario::PracticeProblem> practice() const { return m_practice; }
    void setPractice(const QList<scenario::PracticeProblem> &problems);
    void setComparison(const QStringList &pairedCounts, const QStringList &testNames);
    // Everything at once, as a scenario holds it; one changed().
    void set(const QString &whatIf, const QStringList &secondTest, const QString &title, const QString &note,
             const QList<scenario::LevelRow> &levels, const QString &levelsPrevalence,
             const QStringList &pairedCounts = {}, const QStringList &testNames = {});

signals:
    void entriesEdited();
    void entriesSent(const QStringList &texts);
    // What Details or the levels window add changed.
    void changed();

private:
    void Keep();

    QSettings m_settings;
    QStringList m_entries;
    QString m_whatIf;
    QStringList m_secondTest;
    QString m_title, m_note;
    QList<scenario::LevelRow> m_levels;
    QString m_levelsPrevalence;
    QList<scenario::PracticeProblem> m_practice;
    QStringList m_pairedCounts, m_testNames;
};

// The one record, made at the first call from the kept settings; it lives as
// long as the application.
CaseRecord *TheCase();

// A percentage as kept: "0.3" for "0,3".
[[nodiscard]] QString KeptPercent(QString percent);
