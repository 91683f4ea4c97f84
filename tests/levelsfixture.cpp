/*
 * Turns tables of counts into the texts that ComputeLevels takes, two texts to a level: with the
 * disorder, then without.
 */
#include "levelsfixture.h"

using namespace calc;

std::vector<LevelTexts> Table::rows() const
{
    std::vector<LevelTexts> rows;
    // A last text without a partner is dropped: five texts give two rows.
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
        rows.push_back({texts[i], texts[i + 1]});
    return rows;
}

Table FromCounts(const std::vector<std::pair<double, double>> &counts)
{
    Table table;
    for (const auto &[with, without] : counts) {
        // The cast drops the fraction, so 30.0 becomes "30" rather than "30.000000".
        table.texts.push_back(std::to_string(static_cast<long long>(with)));
        table.texts.push_back(std::to_string(static_cast<long long>(without)));
    }
    return table;
}

Levels Compute(const Table &table)
{
    const std::vector<LevelTexts> rows = table.rows();
    return ComputeLevels(rows);
}
