#include "reportedcase.h"

#include "calculate.h"

#include <QCoreApplication>

#include <array>
#include <string>
#include <utility>

Report ReportedCase::report(const QDateTime &created) const
{
    return {measures, scenario.entries, scenario.whatIf, scenario.secondTest, created, scenario.title, scenario.note};
}

CaseReading ReadCase(const QString &file, const QString &language)
{
    scenario::Reading reading = scenario::ReadFile(file, language);
    if (!reading.scenario)
        return {std::nullopt, reading.error};
    std::array<std::string, scenario::kEntryCount> owned;
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = reading.scenario->entries.value(qsizetype(i)).toStdString();
    const calc::EntryTexts texts = {owned[0], owned[1], owned[2], owned[3], owned[4], owned[5], owned[6]};
    std::optional<calc::Measures> measures = calc::ComputeMeasures(texts);
    if (!measures) {
        // The message the calculator shows for these entries, in its own words.
        const std::string message(calc::Choose(texts).message);
        return {std::nullopt, QCoreApplication::translate("Calculate", message.c_str())};
    }
    return {ReportedCase{file, std::move(*reading.scenario), std::move(*measures)}, {}};
}
