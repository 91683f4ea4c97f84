// PracticeWording's sentences for a problem of two tests in a row, where
// they differ from one test's: the problem, the second level's boxes and
// the answer, which is about those positive on both.

#include "figuretext.h"
#include "practicewording.h"
#include "wording.h"

using namespace Qt::StringLiterals;
using calc::practice::Box;
using calc::practice::Given;
using calc::practice::Problem;
using calc::practice::Tree;

namespace {

// Counts become text here, so the calls below can hand all their values to one arg() call, which
// fills the placeholders in a single pass. The cast to double is exact up to 2^53, about 9 ×
// 10^15.
QString Count(std::int64_t count) { return FigureText::count(double(count)); }

} // namespace

// States the problem in the form it is given in, then puts the same question after either form. A
// case other than Probabilities falls to the wording with counts.
QString PracticeWording::twoTestsProblem(const Problem &problem)
{
    // The counts come from TreeOf here and in the hint, how-to and solved texts, so the numbers in
    // the problem are the ones its explanations refer to.
    const Tree tree = calc::practice::TreeOf(problem);
    const QString figures =
        problem.given == Given::Probabilities
            //: %1 is the prevalence; %2 and %3 the first test's sensitivity and false-positive rate; %4 and %5
            //: the second test's: "1 %".
            ? tr("In a screening programme, %1 of the people have a disorder. If a person has it, the first test is "
                 "positive with probability %2; if not, with probability %3. Everyone who tests positive takes a "
                 "second test, which, whatever the first showed, is positive with probability %4 for a person with "
                 "the disorder and %5 for one without.")
                  .arg(rate(problem.prevalence), rate(problem.sensitivity), rate(problem.falsePositiveRate),
                       rate(problem.secondSensitivity), rate(problem.secondFalsePositiveRate))
            //: %1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive; %6 of
            //: the %3 positive again, %7 of the %5.
            : tr("In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive on a "
                 "first test. Of the %4 without the disorder, %5 also test positive. Everyone who tests positive "
                 "takes a second test, independent of the first in people with the disorder and in those without. "
                 "Of the %3 with the disorder who tested positive the first time, %6 test positive again; of the %5 "
                 "without it, %7.")
                  .arg(Count(tree.population), Count(tree.withDisorder), Count(tree.truePositive),
                       Count(tree.withoutDisorder), Count(tree.falsePositive), Count(tree.secondTruePositive),
                       Count(tree.secondFalsePositive));
    return figures + u' ' + tr("A person tests positive on both. What is the probability that they have the disorder?");
}

// An empty result means that this set has no name for the box. That includes the first level's
// boxes and AnswerOf, although AnswerOf does have a hint and a how-to below.
QString PracticeWording::twoTestsBoxName(Box box)
{
    switch (box) {
    case Box::SecondTruePositive:
        return tr("With the disorder, positive on the second test too");
    case Box::SecondFalsePositive:
        return tr("Without the disorder, positive on the second test too");
    case Box::AnswerOutOf:
        return tr("All who test positive twice");
    default:
        return {};
    }
}

// A hint points to the step without giving its result. With frequencies it sends the reader back
// to the problem's text, since the count stands there; with probabilities it names the rate and
// the group to apply it to.
QString PracticeWording::twoTestsHint(const Problem &problem, Box box)
{
    const Tree tree = calc::practice::TreeOf(problem);
    const bool frequencies = problem.given == Given::Frequencies;
    switch (box) {
    // The group is those already positive once, not everyone with the disorder, because only they
    // take the second test. With 50 people with the disorder, 40 of them positive first and a
    // second sensitivity of 90 %, the hint says to take 90 % of the 40, which gives 36, not 45.
    case Box::SecondTruePositive:
        return frequencies ? tr("The problem says how many of the %1 with the disorder who tested positive the first "
                                "time test positive again.")
                                 .arg(Count(tree.truePositive))
                           //: %1 is the second test's sensitivity, "80 %".
                           : tr("Take %1 of the %2 with the disorder who tested positive the first time.")
                                 .arg(rate(problem.secondSensitivity), Count(tree.truePositive));
    // Likewise the base is the first test's false positives: with 90 of them and a second rate of
    // 10 %, 9 remain.
    case Box::SecondFalsePositive:
        return frequencies ? tr("The problem says how many of the %1 without the disorder who tested positive the "
                                "first time test positive again.")
                                 .arg(Count(tree.falsePositive))
                           //: %1 is the second test's false-positive rate, "5 %".
                           : tr("Take %1 of the %2 without the disorder who tested positive the first time.")
                                 .arg(rate(problem.secondFalsePositiveRate), Count(tree.falsePositive));
    case Box::AnswerOf:
        return tr("Those who test positive twice and have the disorder: one box of the tree holds them.");
    case Box::AnswerOutOf:
        return tr("Everyone who tests positive twice: those with the disorder and those without it together.");
    default:
        return {};
    }
}

// Unlike the hint, this gives the box's number. It doesn't look at problem.given, so both forms of
// a problem get the same explanation.
QString PracticeWording::twoTestsHowTo(const Problem &problem, Box box)
{
    const Tree tree = calc::practice::TreeOf(problem);
    switch (box) {
    case Box::SecondTruePositive:
        return share(problem.secondSensitivity, tree.truePositive, tree.secondTruePositive);
    case Box::SecondFalsePositive:
        return share(problem.secondFalsePositiveRate, tree.falsePositive, tree.secondFalsePositive);
    // Shows secondTruePositive, while twoTestsSolved shows answerOf; the two must stay equal for
    // the texts to agree.
    case Box::AnswerOf:
        return tr("It is the box of those with the disorder who test positive twice: %1.")
            .arg(Count(tree.secondTruePositive));
    // The sum is not worked out here: answerOutOf has to equal the two counts before it, as in 36
    // + 9 = 45.
    case Box::AnswerOutOf:
        return tr("%1 with the disorder + %2 without = %3 who test positive twice.")
            .arg(Count(tree.secondTruePositive), Count(tree.secondFalsePositive), Count(tree.answerOutOf));
    default:
        return {};
    }
}

// The plural form follows answerOf, the people the verb is about, not the larger group named
// first. With 36 of 45 the percentage shown is that of 36 / 45, 80 %.
QString PracticeWording::twoTestsSolved(const Problem &problem)
{
    const Tree tree = calc::practice::TreeOf(problem);
    //: %1 people test positive twice, %2 of them have the disorder (it chooses the plural form), %3 is "59.3 %".
    return tr("Solved: of the %1 people who test positive twice, %2 have the disorder, %3.", nullptr,
              Wording::agreement(double(tree.answerOf)))
        .arg(Count(tree.answerOutOf), Count(tree.answerOf),
             FigureText::withPercentSign(FigureText::percent(tree.answerPercent)));
}
