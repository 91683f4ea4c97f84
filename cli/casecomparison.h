#pragma once

// The figures of a file's comparison of two tests that tsv and JSON write,
// taken from the ComparisonReport the Compare Two Tests window reports:
//   calc::PairedComparison --> each test alone (Measures), sensitivity and
//   specificity compared (B - A in percentage points, McNemar), the
//   predictive values compared (A / B, and Kosinski's score test of their
//   difference), both tests together
// Each as a Figure (casefigures.h): the exact number, its interval, or why
// there is none, in the words of the comparison's tables.

#include "casefigures.h"
#include "comparisonreport.h"

#include <optional>

// Sensitivity or specificity of both tests, compared.
struct DifferenceFigures {
    Figure a, b, difference;     // difference: B - A, in percentage points
    double onlyA = 0, onlyB = 0; // the discordant pairs
    Figure exactP, chiSquare, chiSquareP, correctedChiSquare, correctedP;
};

// A predictive value of both tests, A / B, and Kosinski's score test.
struct RelativeFigures {
    Figure a, b, ratio, p, scoreChiSquare, scoreP;
};

struct CombinedRuleFigures {
    Figure sensitivity, specificity;
};

struct ComparisonFigures {
    DifferenceFigures sensitivity, specificity;
    RelativeFigures positivePredictiveValue, negativePredictiveValue;
    CombinedRuleFigures bothPositive, eitherPositive;
};

// A report of a comparison that has figures.
[[nodiscard]] ComparisonFigures ComparisonFiguresOf(const ComparisonReport &report);
