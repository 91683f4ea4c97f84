#pragma once

// The names of a scenario file's members, for Read, which refuses any other,
// and for Write, nested as they are in a file:
//   {"format": kFormat, "version", "program", "title", "note",
//    "counts": {kCounts}, "percentages": {kPercentages}, "whatIf",
//    "secondTest": {"counts": {kCounts}, "percentages": {kSecondTestPercentages}},
//    "levels": [{kLevelMembers}, ...], "levelsPrevalence", "practice": [...],
//    "comparison": {"testA", "testB", "withDisorder": {kPairedCells}, "withoutDisorder": {kPairedCells}}}

#include <QString>

#include <array>
#include <cstddef>

namespace scenario {

using Qt::StringLiterals::operator""_L1;

inline constexpr QLatin1StringView kFormat = "quorvane-scenario"_L1;

// Member names, in the order Write puts them; "levels", "levelsPrevalence",
// "practice" and "comparison" only when there are any.
inline constexpr std::array<QLatin1StringView, 13> kRootMembers = {
    "format"_L1,           "version"_L1,     "program"_L1,    "title"_L1,      "note"_L1,
    "counts"_L1,           "percentages"_L1, "whatIf"_L1,     "secondTest"_L1, "levels"_L1,
    "levelsPrevalence"_L1, "practice"_L1,    "comparison"_L1,
};
inline constexpr std::size_t kLevelsMember = 9;
inline constexpr std::size_t kLevelsPrevalenceMember = 10;
inline constexpr std::size_t kPracticeMember = 11;
inline constexpr std::size_t kComparisonMember = 12;
inline constexpr std::array<QLatin1StringView, 4> kComparisonMembers = {"testA"_L1, "testB"_L1, "withDisorder"_L1,
                                                                        "withoutDisorder"_L1};
inline constexpr std::array<QLatin1StringView, 4> kPairedCells = {"bothPositive"_L1, "onlyA"_L1, "onlyB"_L1,
                                                                  "bothNegative"_L1};
inline constexpr std::array<QLatin1StringView, 4> kCounts = {"tp"_L1, "fp"_L1, "fn"_L1, "tn"_L1};
inline constexpr std::array<QLatin1StringView, 3> kPercentages = {"prevalence"_L1, "sensitivity"_L1,
                                                                  "falsePositiveRate"_L1};
inline constexpr std::array<QLatin1StringView, 2> kSecondTestPercentages = {"sensitivity"_L1, "falsePositiveRate"_L1};
inline constexpr std::array<QLatin1StringView, 2> kSecondTestMembers = {"counts"_L1, "percentages"_L1};
inline constexpr std::array<QLatin1StringView, 3> kLevelMembers = {"label"_L1, "withDisorder"_L1, "withoutDisorder"_L1};

} // namespace scenario
