#pragma once

// What the suites of results at several levels without any window share:
// tables of levels typed as texts, made from counts, and their figures.

#include "levels.h"

#include <string>
#include <utility>
#include <vector>

// Rows of texts that outlive the string_views of LevelTexts.
struct Table {
    std::vector<std::string> texts; // with, without, with, without, ...
    [[nodiscard]] std::vector<calc::LevelTexts> rows() const;
};

[[nodiscard]] Table FromCounts(const std::vector<std::pair<double, double>> &counts);

[[nodiscard]] calc::Levels Compute(const Table &table);
