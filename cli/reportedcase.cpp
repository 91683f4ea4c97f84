#include "reportedcase.h"

#include "calculate.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// The levels' figures, or nullopt when the rows give none.
std::optional<calc::Levels> LevelsOf(const QList<scenario::LevelRow> &rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    std::vector<std::string> owned;
    owned.reserve(std::size_t(2 * rows.size()));
    for (const scenario::LevelRow &row : rows) {
        owned.push_back(row.withDisorder.toStdString());
        owned.push_back(row.withoutDisorder.toStdString());
    }
    std::vector<calc::LevelTexts> texts;
    for (std::size_t i = 0; i < owned.size(); i += 2)
        texts.push_back({owned[i], owned[i + 1]});
    calc::Levels levels = calc::ComputeLevels(texts);
    return levels.problem == calc::LevelsProblem::None ? std::optional(std::move(levels)) : std::nullopt;
}

} // namespace

Report ReportedCase::report(const QDateTime &created) const
{
    return {*measures, scenario.entries, scenario.whatIf, scenario.secondTest, created, scenario.title, scenario.note};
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
    std::optional<calc::Levels> levels = LevelsOf(reading.scenario->levels);
    if (!measures && !levels) {
        if (!reading.scenario->levels.isEmpty()) {
            return {std::nullopt, CaseReading::tr("Neither its results at several levels nor its 2x2 table or "
                                                  "percentages give figures.")};
        }
        // The message the calculator shows for these entries, in its own words.
        const std::string message(calc::Choose(texts).message);
        return {std::nullopt, QCoreApplication::translate("Calculate", message.c_str())};
    }
    return {ReportedCase{file, std::move(*reading.scenario), std::move(measures), std::move(levels)}, {}};
}
