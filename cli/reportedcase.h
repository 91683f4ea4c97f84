#pragma once

// A scenario file made into the figures of its reports:
//   path --scenario::ReadFile--> Scenario
//   its seven entry texts --calc::ComputeMeasures, the counts winning as in
//                           Calculate--> Measures, when they give any
//   its levels, at the levels' prevalence --LevelsReport--> their figures and words, when they give figures
//   its comparison of two tests --ComparisonReport--> its figures and words, when they give figures
//   --> ReportedCase when it has either, or the translated sentence that
//       says why not: the reader's, or the calculator's own message
//   ReportedCase::report --> the Report that Details' Copy, Print and Export use

#include "comparisonreport.h"
#include "levelsreport.h"
#include "measures.h"
#include "report.h"
#include "scenario.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

struct ReportedCase {
    QString file; // as it was named
    scenario::Scenario scenario;
    std::optional<calc::Measures> measures;     // none for a file that holds only levels
    std::optional<LevelsReport> levels;         // its results at several levels, when they give figures
    std::optional<ComparisonReport> comparison; // two tests given to the same people, when they give figures

    // Details' report; only with measures.
    [[nodiscard]] Report report(const QDateTime &created) const;
    // Details' report, then the levels window's, then the Compare Two Tests
    // window's, as their Copy gives them.
    [[nodiscard]] QString text(const QDateTime &created) const;
};

struct CaseReading {
    Q_DECLARE_TR_FUNCTIONS(CaseReading)

public:
    std::optional<ReportedCase> reported;
    QString error; // one translated sentence, without the file's name; empty when reported
};

// language: the one a shipped example's title and note are read in.
[[nodiscard]] CaseReading ReadCase(const QString &file, const QString &language);
