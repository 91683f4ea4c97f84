// PracticeWording's sentences for a problem of a test read at several
// levels, where they differ from one test's: the problem, the boxes of those
// with the named level's result and with another, and the answer, which is
// about those with that result.

#include "figuretext.h"
#include "practicewording.h"
#include "wording.h"

using namespace Qt::StringLiterals;
using calc::practice::Box;
using calc::practice::Given;
using calc::practice::Problem;
using calc::practice::Tree;

namespace {

QString Count(std::int64_t count) { return FigureText::count(double(count)); }

} // namespace

QString PracticeWording::levelName(int level)
{
    switch (level) {
    case 0:
        return tr("clearly positive");
    case 1:
        return tr("unclear");
    default:
        return tr("negative");
    }
}

QString PracticeWording::levelsProblem(const Problem &problem)
{
    const Tree tree = calc::practice::TreeOf(problem);
    const QString name = levelName(problem.level);
    //: %1, %2 and %3 are the results, from the most positive: "clearly positive", "unclear", "negative".
    const QString results =
        tr("The test gives one of three results: %1, %2 or %3.").arg(levelName(0), levelName(1), levelName(2));
    const QString figures =
        problem.given == Given::Probabilities
            //: %1 is the prevalence; %2 a result, "unclear"; %3 and %4 its probabilities with and without the
            //: disorder, "30 %"; %5 the sentence naming the three results.
            ? tr("In a screening programme, %1 of the people have a disorder. %5 If a person has the disorder, the "
                 "result is “%2” with probability %3; if not, with probability %4.")
                  .arg(rate(problem.prevalence), name, rate(problem.sensitivity), rate(problem.falsePositiveRate),
                       results)
            //: %1 people in all, %2 with the disorder, %3 of them with the result %6 ("unclear"), %4 without, %5
            //: of them with that result; %7 is the sentence naming the three results.
            : tr("In a screening programme, %2 of %1 people have a disorder. %7 Of these %2, %3 get the result "
                 "“%6”. Of the %4 without the disorder, %5 get that result too.")
                  .arg(Count(tree.population), Count(tree.withDisorder), Count(tree.truePositive),
                       Count(tree.withoutDisorder), Count(tree.falsePositive), name, results);
    //: %1 is a result, "unclear".
    return figures + u' ' +
           tr("A person’s result is “%1”. What is the probability that they have the disorder?").arg(name);
}

QString PracticeWording::levelsBoxName(Box box)
{
    switch (box) {
    case Box::TruePositive:
        return tr("With the disorder, with this result");
    case Box::FalseNegative:
        return tr("With the disorder, with another result");
    case Box::FalsePositive:
        return tr("Without the disorder, with this result");
    case Box::TrueNegative:
        return tr("Without the disorder, with another result");
    case Box::AnswerOutOf:
        return tr("All with this result");
    default:
        return {};
    }
}

QString PracticeWording::levelsHint(const Problem &problem, Box box)
{
    const Tree tree = calc::practice::TreeOf(problem);
    const bool frequencies = problem.given == Given::Frequencies;
    switch (box) {
    case Box::TruePositive:
        return frequencies ? tr("The problem says how many of the %1 with the disorder have this result.")
                                 .arg(Count(tree.withDisorder))
                           //: %1 is the result's share of those with the disorder, "30 %".
                           : tr("Take %1 of the %2 with the disorder: those of them with this result.")
                                 .arg(rate(problem.sensitivity), Count(tree.withDisorder));
    case Box::FalseNegative:
        return tr("The %1 with the disorder less those of them with this result.").arg(Count(tree.withDisorder));
    case Box::FalsePositive:
        return frequencies ? tr("The problem says how many of the %1 without the disorder have this result.")
                                 .arg(Count(tree.withoutDisorder))
                           //: %1 is the result's share of those without the disorder, "10 %".
                           : tr("Take %1 of the %2 without the disorder: those of them with this result.")
                                 .arg(rate(problem.falsePositiveRate), Count(tree.withoutDisorder));
    case Box::TrueNegative:
        return tr("The %1 without the disorder less those of them with this result.").arg(Count(tree.withoutDisorder));
    case Box::AnswerOf:
        return tr("Those with this result who have the disorder: one box of the tree holds them.");
    case Box::AnswerOutOf:
        return tr("Everyone with this result: those with the disorder and those without it together.");
    default:
        return {};
    }
}

QString PracticeWording::levelsHowTo(const Problem &problem, Box box)
{
    const Tree tree = calc::practice::TreeOf(problem);
    switch (box) {
    case Box::AnswerOf:
        return tr("It is the box of those with the disorder who have this result: %1.").arg(Count(tree.truePositive));
    case Box::AnswerOutOf:
        return tr("%1 with the disorder + %2 without = %3 with this result.")
            .arg(Count(tree.truePositive), Count(tree.falsePositive), Count(tree.answerOutOf));
    default:
        return {};
    }
}

QString PracticeWording::levelsSolved(const Problem &problem)
{
    const Tree tree = calc::practice::TreeOf(problem);
    //: %1 people have the result %4 ("unclear"), %2 of them have the disorder (it chooses the plural form), %3 is
    //: "5.8 %".
    return tr("Solved: of the %1 people whose result is “%4”, %2 have the disorder, %3.", nullptr,
              Wording::agreement(double(tree.answerOf)))
        .arg(Count(tree.answerOutOf), Count(tree.answerOf),
             FigureText::withPercentSign(FigureText::percent(tree.answerPercent)), levelName(problem.level));
}
