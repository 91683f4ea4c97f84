#pragma once

// Two tests read in levels, given to the same people: each test's area under
// its empirical ROC curve with DeLong's interval, and the paired DeLong test
// of their difference (DeLong, DeLong & Clarke-Pearson, Biometrics
// 1988;44:837-845).
//
//   people (disorder, level of A, level of B, how many) --ComparePairedAreas-->
//       each person's placements among the others' results, test by test;
//       the areas, their covariance matrix from the placements' spread in
//       the people with and without the disorder, and the difference's z and p
//
// A higher level is the more suggestive of the disorder; ties count half.
//   people --RocPointsOf--> a test's empirical ROC curve, for the chart
//   people, a cut-off for each test --CutOffTable--> the paired table

#include "levels.h"
#include "measures.h"
#include "paired.h"

#include <optional>
#include <span>
#include <vector>

namespace calc {

// People who had the same two levels, and whether they have the disorder.
struct LevelPair {
    bool disorder = false;
    double a = 0, b = 0; // the two tests' levels
    double count = 1;
};

struct PairedAreas {
    bool defined = false;                       // people with and without the disorder, at least two of each
    double areaA = 0, areaB = 0;                // Mann-Whitney, ties half
    Interval intervalA, intervalB;              // 95 %, DeLong, within [0, 1]
    double difference = 0;                      // areaA - areaB
    std::optional<Interval> differenceInterval; // 95 %; none when the difference cannot vary
    std::optional<double> z, p;                 // of the difference
};

[[nodiscard]] PairedAreas ComparePairedAreas(std::span<const LevelPair> people);

// Each test's levels that anybody had, from the least to the most suggestive.
[[nodiscard]] std::vector<double> LevelsOf(std::span<const LevelPair> people, bool testB);

// A test's empirical ROC curve: (0, 0), then a point for each of its levels
// as the cut-off, from the most suggestive to the least, which is (1, 1);
// empty unless there are people with and without the disorder.
[[nodiscard]] std::vector<RocPoint> RocPointsOf(std::span<const LevelPair> people, bool testB);

// The paired table of two cut-offs: a result at a test's cut-off level or a
// more suggestive one is positive.
[[nodiscard]] PairedTable CutOffTable(std::span<const LevelPair> people, double cutOffA, double cutOffB);

} // namespace calc
