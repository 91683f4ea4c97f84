#pragma once

// Two tests given to the same people, one row per person as a spreadsheet
// copies them: the disorder, the result of A, the result of B.
//
//   text --ReadPairedRows--> each line split at tabs, semicolons or commas;
//       blank lines passed over, a first line that is no person taken as a
//       header --> the paired table of positive and negative results, or
//       each person's two levels (numbers) for results read in levels,
//       or the first line that is neither, and why
//
// The disorder reads yes/no, y/n, 1/0, true/false; a result positive/
// negative, pos/neg, +/-, or a number for a level; results that are all 1
// or 0 read as positive and negative. Letters in any case. Results that are
// other words (low, medium, high) are levels once their order is given:
// the first is level 1, the next 2, and so on; without it, the words are
// returned to ask for it.

#include "paired.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

inline constexpr std::size_t kMostPairedRows = 1000000;

enum class RowsProblem {
    None,
    NoPeople,     // no line is a person
    TooFewFields, // a line with fewer than three fields: line, text say which
    NotADisorder, // the first field is no yes or no
    NotAResultA,  // A's field is neither a result nor a level
    NotAResultB,  // B's
    UnequalKinds, // a result where the lines before had levels, or the reverse
    TooManyRows,  // more than kMostPairedRows people
    NoOrder,      // the results are words and no order was given: labels has them
};

// One person's levels, for results read in levels.
struct PersonLevels {
    bool disorder = false;
    double a = 0, b = 0;
};

struct PairedRows {
    RowsProblem problem = RowsProblem::None;
    std::size_t line = 0; // 1 for the first line of the text, for a problem
    std::string text;     // the field that is wrong, for a problem
    bool headerSkipped = false;
    std::size_t people = 0;

    bool levels = false;               // the results are levels, not positive or negative
    PairedTable table;                 // positive and negative results
    std::vector<PersonLevels> persons; // levels, in the order of the lines
    // The words read as results, in the order first met, for NoOrder.
    std::vector<std::string> labels;
};

// order: the words of results in levels, lowest first, matched in any case.
[[nodiscard]] PairedRows ReadPairedRows(std::string_view text, const std::vector<std::string> &order = {});

} // namespace calc
