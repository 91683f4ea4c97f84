/*
 * Converts a practice problem to the texts a scenario file holds and back. Rates are whole tenths
 * of a percent on the problem's side and percent figures in the texts, while examples and levels
 * travel as names looked up by position. The population is not handed out, so ProblemOf() works it
 * out again from the other values.
 */
#include "handout.h"

#include "figures.h"
#include "number.h"
#include "practicemember.h"

#include <cmath>

using namespace Qt::StringLiterals;
using calc::practice::Problem;

namespace {

QString Figure(int tenths) { return QString::fromStdString(calc::ShortestFigure(tenths / 10.0)); }

// "12.5" becomes 125. Rounded, because the product can land just below a whole number and a plain
// cast would then lose a tenth.
int Tenths(const QString &percent) { return int(std::lround(calc::Val(percent.toStdString()) * 10)); }

} // namespace

scenario::PracticeProblem HandedOut(const Problem &problem)
{
    scenario::PracticeProblem handedOut;
    handedOut.asked = problem.asked == calc::practice::Asked::Positive ? u"positive"_s : u"negative"_s;
    handedOut.given = problem.given == calc::practice::Given::Probabilities ? u"probabilities"_s : u"frequencies"_s;
    const QStringList names = scenario::PracticeExampleNames();
    // kExamples and PracticeExampleNames() must keep the same order, as the index in one picks the
    // entry in the other, here and in ProblemOf().
    for (std::size_t i = 0; i < calc::practice::kExamples.size(); ++i) {
        if (calc::practice::kExamples[i] == problem.example)
            handedOut.example = names.value(qsizetype(i));
    }
    handedOut.prevalence = Figure(problem.prevalence);
    handedOut.sensitivity = Figure(problem.sensitivity);
    handedOut.falsePositiveRate = Figure(problem.falsePositiveRate);
    if (problem.tests == 2) {
        handedOut.tests = u"2"_s;
        handedOut.secondSensitivity = Figure(problem.secondSensitivity);
        handedOut.secondFalsePositiveRate = Figure(problem.secondFalsePositiveRate);
    }
    if (problem.levels > 0)
        handedOut.level = scenario::PracticeLevelNames().value(problem.level);
    return handedOut;
}

Problem ProblemOf(const scenario::PracticeProblem &handedOut)
{
    Problem problem;
    // A text that matches neither choice falls back to Positive here and to Probabilities below.
    problem.asked =
        handedOut.asked == u"negative"_s ? calc::practice::Asked::Negative : calc::practice::Asked::Positive;
    problem.given =
        handedOut.given == u"frequencies"_s ? calc::practice::Given::Frequencies : calc::practice::Given::Probabilities;
    if (const qsizetype example = scenario::PracticeExampleNames().indexOf(handedOut.example); example >= 0)
        problem.example = calc::practice::kExamples[std::size_t(example)];
    problem.prevalence = Tenths(handedOut.prevalence);
    problem.sensitivity = Tenths(handedOut.sensitivity);
    problem.falsePositiveRate = Tenths(handedOut.falsePositiveRate);
    if (handedOut.tests == u"2"_s) {
        problem.tests = 2;
        problem.secondSensitivity = Tenths(handedOut.secondSensitivity);
        problem.secondFalsePositiveRate = Tenths(handedOut.secondFalsePositiveRate);
    }
    // An empty or unknown name gives -1 and leaves the problem's default levels.
    if (const qsizetype level = scenario::PracticeLevelNames().indexOf(handedOut.level); level >= 0) {
        problem.levels = calc::practice::kLevels;
        problem.level = int(level);
    }
    // Comes last because it reads the finished problem; without a result, the last entry of
    // kPopulations is used.
    problem.population = calc::practice::WholePopulation(problem).value_or(calc::practice::kPopulations.back());
    return problem;
}
