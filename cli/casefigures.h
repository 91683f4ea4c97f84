#pragma once

// The figures of a reported case that tsv and JSON write, each with what a
// program needs beside the text a person reads:
//   Measures, the "what if" group, TwoTests, Levels --> Figure: the exact
//   number and its interval, the figure the report shows for each, its unit,
//   or the sentence that says why there is no number
// Labels and sentences are in the reader's language; numbers are plain.

#include "levels.h"
#include "levelsreport.h"
#include "measures.h"
#include "scenario.h"
#include "secondtest.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

struct Figure {
    enum class Kind {
        Percent,  // "4.78" %, as the report writes a proportion
        Ratio,    // "16.7", a likelihood ratio
        Decimal3, // "0.365", Youden's J or an area, three decimals
        Points,   // "-14.3" %, a difference of two tests' proportions in percentage points
        Ratio2,   // "1.19", a ratio of two predictive values, two decimals
        Chi,      // "5.00", a chi-square, two decimals
        PValue,   // "0.0414", three significant figures; "<0.0001" below
        Count,    // "200", people
    };
    Kind kind = Kind::Percent;
    std::optional<double> value;            // in the unit shown: per cent for Percent
    std::optional<calc::Interval> interval; // 95 %, in the same unit
    QString why;                            // when value is nullopt: one translated sentence

    // number as the report writes it: "4.78", "<0.000000001", "1.41e-9".
    [[nodiscard]] std::string shown(double number) const;
    [[nodiscard]] QString unit() const; // "%" or empty
};

// A row of Details' table of measures.
[[nodiscard]] Figure MeasureFigure(const calc::Measure &measure);

// The predictive values in the group whose prevalence the person chose.
struct WhatIfFigures {
    double prevalence = 0; // per cent, as typed, or of a sample
    Figure positivePredictiveValue, negativePredictiveValue;
    // A prevalence from a sample: its people, those of them with the
    // disorder, the prevalence with its Wilson interval, and the Bayesian
    // (Jeffreys) intervals beside the logit ones.
    std::optional<calc::PrevalenceSample> sample;
    Figure samplePrevalence, bayesianPositive, bayesianNegative;
};
[[nodiscard]] std::optional<WhatIfFigures> WhatIfFiguresOf(const calc::Measures &measures, const QString &whatIf);

// The probability of the disorder after two results, in the group the
// report works them out for, and the two rules.
struct SecondTestFigures {
    calc::Method method = calc::Method::Counts;
    double prevalence = 0; // per cent: the chosen group's as typed, else the first test's own
    Figure bothPositive, positiveThenNegative;
    Figure bothPositiveSensitivity, bothPositiveSpecificity;
    Figure eitherPositiveSensitivity, eitherPositiveSpecificity;
};
[[nodiscard]] std::optional<SecondTestFigures>
SecondTestFiguresOf(const calc::Measures &measures, const QString &whatIf, const QStringList &secondTest);

struct LevelFigures {
    QString label; // as typed, or "Level 3" for an empty one
    double withDisorder = 0, withoutDisorder = 0;
    Figure shareWithDisorder, shareWithoutDisorder, likelihoodRatio, probabilityAfter;
    bool corrected = false; // 0.5 added to both counts for the ratio
};

// A cut-off: its level, or a more suggestive one, counted as positive.
struct CutOffFigures {
    QString label; // the level's
    double tp = 0, fp = 0, fn = 0, tn = 0;
    Figure sensitivity, specificity, positiveLikelihoodRatio, negativeLikelihoodRatio, youden;
};

struct LevelsFigures {
    Figure prevalence;                      // the study's
    std::optional<double> chosenPrevalence; // per cent: another group's, as typed, that probabilityAfter is for
    std::vector<LevelFigures> levels;
    std::vector<CutOffFigures> cutOffs;
    Figure areaUnderCurve;
};
// A report of levels that have figures.
[[nodiscard]] LevelsFigures LevelsFiguresOf(const LevelsReport &report);

class CaseFigures {
    Q_DECLARE_TR_FUNCTIONS(CaseFigures)

public:
    // Why a cut-off has no likelihood ratio, and the mark of a level whose
    // ratio is corrected for a 0.
    [[nodiscard]] static QString infinitePositiveRatio();
    [[nodiscard]] static QString infiniteNegativeRatio();
    [[nodiscard]] static QString correctedRatio();
};
