#pragma once

// A scenario file made into the figures of its reports:
//   path --scenario::ReadFile--> Scenario
//   its seven entry texts --calc::ComputeMeasures, the counts winning as in
//                           Calculate--> Measures, when they give any
//   its levels --calc::ComputeLevels--> Levels, when they give figures
//   --> ReportedCase when it has either, or the translated sentence that
//       says why not: the reader's, or the calculator's own message
//   ReportedCase::report --> the Report that Details' Copy, Print and Export use

#include "levels.h"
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
    std::optional<calc::Measures> measures; // none for a file that holds only levels
    std::optional<calc::Levels> levels;     // its results at several levels, without a problem

    // Details' report; only with measures.
    [[nodiscard]] Report report(const QDateTime &created) const;
};

struct CaseReading {
    Q_DECLARE_TR_FUNCTIONS(CaseReading)

public:
    std::optional<ReportedCase> reported;
    QString error; // one translated sentence, without the file's name; empty when reported
};

// language: the one a shipped example's title and note are read in.
[[nodiscard]] CaseReading ReadCase(const QString &file, const QString &language);
