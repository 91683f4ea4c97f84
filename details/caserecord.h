#pragma once

// What a person adds to a calculation in Details, kept whether the window is
// open or not, for the next run (in the settings) and in scenario files:
// the "what if" prevalence they chose, the second test, a title and a note;
// and the results at several levels typed in their own window, with the
// prevalence typed there.
// Texts are kept with "." as the decimal point, whatever the locale.
//   Details' fields edited, or a scenario opened --set...()--> changed()
// Kept values that no key could have typed are dropped when read.

#include "scenario.h"

#include <QObject>
#include <QSettings>
#include <QStringList>

class CaseRecord : public QObject {
    Q_OBJECT

public:
    explicit CaseRecord(QObject *parent = nullptr);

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

    void setWhatIf(const QString &percent);
    void setSecondTest(const QStringList &texts);
    void setTitle(const QString &title);
    void setNote(const QString &note);
    void setLevels(const QList<scenario::LevelRow> &levels);
    void setLevelsPrevalence(const QString &percent);
    // Everything at once, as a scenario holds it; one changed().
    void set(const QString &whatIf, const QStringList &secondTest, const QString &title, const QString &note,
             const QList<scenario::LevelRow> &levels, const QString &levelsPrevalence);

signals:
    void changed();

private:
    void Keep();

    QSettings m_settings;
    QString m_whatIf;
    QStringList m_secondTest;
    QString m_title, m_note;
    QList<scenario::LevelRow> m_levels;
    QString m_levelsPrevalence;
};

// The one record, made at the first call from the kept settings; it lives as
// long as the application.
CaseRecord *TheCase();

// A percentage as kept: "0.3" for "0,3".
[[nodiscard]] QString KeptPercent(QString percent);
