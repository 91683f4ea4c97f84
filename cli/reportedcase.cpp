/*
 * Turns one scenario file into figures, and those figures into text. ReadCase tries the measures,
 * the levels and the comparison independently of each other and keeps whichever give figures, so
 * one part without figures does not lose the rest. The ReportedCase it returns also holds the
 * scenario, because report and text take the title and note from it when they run.
 */
#include "reportedcase.h"

#include "calculate.h"

#include <array>
#include <string>
#include <utility>

Report ReportedCase::report(const QDateTime &created) const
{
    return {*measures, scenario.entries, scenario.whatIf, scenario.secondTest, created, scenario.title, scenario.note};
}

QString ReportedCase::text(const QDateTime &created) const
{
    QStringList reports;
    if (measures)
        reports.append(report(created).text());
    // Headed as the levels and Compare windows' Copy is, so that each stands on its own.
    if (levels) {
        // Setting the heading changes the report, and this method is const, so a copy is headed
        // and the kept one stays as it was read.
        LevelsReport levelsReport = *levels;
        levelsReport.setCaseHeading(scenario.title, scenario.note);
        reports.append(levelsReport.text(created));
    }
    if (comparison) {
        ComparisonReport comparisonReport = *comparison;
        comparisonReport.setCaseHeading(scenario.title, scenario.note);
        reports.append(comparisonReport.text(created));
    }
    // Each report ends with a line break: one more leaves an empty line.
    return reports.join(u'\n');
}

CaseReading ReadCase(const QString &file, const QString &language)
{
    scenario::Reading reading = scenario::ReadFile(file, language);
    if (!reading.scenario)
        return {std::nullopt, reading.error};
    std::array<std::string, scenario::kEntryCount> owned;
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = reading.scenario->entries.value(qsizetype(i)).toStdString();
    // Taken by position, so the order must stay that of the scenario's entries.
    const calc::EntryTexts texts = {owned[0], owned[1], owned[2], owned[3], owned[4], owned[5], owned[6]};
    std::optional<calc::Measures> measures = calc::ComputeMeasures(texts);
    std::optional<LevelsReport> levels;
    if (LevelsReport report(reading.scenario->levels, reading.scenario->levelsPrevalence); report.hasFigures())
        levels = std::move(report);
    std::optional<ComparisonReport> comparison;
    if (reading.scenario->hasComparison()) {
        const QStringList &names = reading.scenario->testNames;
        if (ComparisonReport report(ComparisonReport::Compute(reading.scenario->pairedCounts), names.value(0),
                                    names.value(1));
            report.hasFigures())
            comparison = std::move(report);
    }
    if (!measures && !levels && !comparison) {
        // A file with levels gets a sentence that covers both, as the calculator's message is
        // about the entries alone.
        if (!reading.scenario->levels.isEmpty()) {
            return {std::nullopt, CaseReading::tr("Neither its results at several levels nor its 2x2 table or "
                                                  "percentages give figures.")};
        }
        // The message the calculator shows for these entries, in its own words.
        const std::string message(calc::Choose(texts).message);
        return {std::nullopt, QCoreApplication::translate("Calculate", message.c_str())};
    }
    // The scenario is moved out only here, after its last use above.
    return {
        ReportedCase{file, std::move(*reading.scenario), std::move(measures), std::move(levels), std::move(comparison)},
        {}};
}
