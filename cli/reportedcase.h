#pragma once

// A scenario file made into the figures of its Details report:
//   path --scenario::ReadFile--> Scenario
//   its seven entry texts --calc::ComputeMeasures, the counts winning as in
//                           Calculate--> Measures
//   --> ReportedCase, or the translated sentence that says why not: the
//       reader's, or the calculator's own message
//   ReportedCase::report --> the Report that Details' Copy, Print and Export use

#include "measures.h"
#include "report.h"
#include "scenario.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct ReportedCase {
    QString file; // as it was named
    scenario::Scenario scenario;
    calc::Measures measures;

    [[nodiscard]] Report report(const QDateTime &created) const;
};

struct CaseReading {
    std::optional<ReportedCase> reported;
    QString error; // one translated sentence, without the file's name; empty when reported
};

// language: the one a shipped example's title and note are read in.
[[nodiscard]] CaseReading ReadCase(const QString &file, const QString &language);
