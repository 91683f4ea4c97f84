/*
 * Composes the sentences a practice problem shows: its statement, box labels, hints, worked steps,
 * solution, prediction and timing, each through tr(). No state is kept between calls: functions
 * that need counts rebuild the tree from the Problem with TreeOf, so the statement, the hints and
 * the solution quote the same figures. A problem of two tests is looked for first, then one with
 * levels, and only then do the one-test sentences here apply. For labels, hints and worked steps,
 * an empty string from a special helper means that the one-test sentence holds. Rates travel as
 * whole tenths of a per cent and are divided down to per cent or to a fraction where a callee
 * needs it.
 */
#include "practicewording.h"

#include "figures.h"
#include "figuretext.h"
#include "measures.h"
#include "number.h"
#include "secondtest.h"
#include "wording.h"

using namespace Qt::StringLiterals;
using calc::practice::Asked;
using calc::practice::Box;
using calc::practice::Example;
using calc::practice::Given;
using calc::practice::Problem;
using calc::practice::Tree;

namespace {

// Whom and what a problem is about: only a shipped example names a real
// disorder and test.
enum class Subject { Generic, BreastCancer, ColorectalCancer };

// Two examples share the breast cancer wording, and one shipped example has the generic wording
// although source() has a citation for it. The subject and the citation are therefore chosen
// separately, and a new example needs a case in both switches.
Subject SubjectOf(Example example)
{
    switch (example) {
    case Example::Mammography:
    case Example::Gynaecologists:
        return Subject::BreastCancer;
    case Example::ColorectalCancer:
        return Subject::ColorectalCancer;
    // Listed by name instead of under a default, so that a compiler that checks enum switches can
    // point out a new example that has no subject yet.
    case Example::None:
    case Example::HarvardMedicalSchool:
        break;
    }
    return Subject::Generic;
}

// The tree's counts are 64-bit integers while the figure formatter is handed a double. The
// conversion is exact up to 2^53, far beyond a population anyone would draw as a tree.
QString Count(std::int64_t count) { return FigureText::count(double(count)); }

} // namespace

// Used for prevalence, sensitivity and false-positive rate alike, so the three read the same in
// the statement, the hints and the worked steps.
QString PracticeWording::rate(int tenths)
{
    // Dividing by 10.0 keeps the last digit: 96 gives 9.6, where integer division would give 9.
    // The figure is made first, then put in the reader's notation, and the percent sign is added
    // last.
    return FigureText::withPercentSign(FigureText::localized(calc::ShortestFigure(tenths / 10.0)));
}

// Builds two sentences, the figures and the question, which vary independently: the figures follow
// how the problem is given, the question follows which result is asked about.
QString PracticeWording::problem(const Problem &problem)
{
    // The special kinds leave before the tree is built. A problem with both two tests and levels
    // would be worded as one of two tests, an order the other functions of this class that branch
    // on both keep as well.
    if (problem.tests == 2)
        return twoTestsProblem(problem);
    if (problem.levels > 0)
        return levelsProblem(problem);
    const Tree tree = calc::practice::TreeOf(problem);
    const bool probabilities = problem.given == Given::Probabilities;
    const bool positive = problem.asked == Asked::Positive;
    // The subject's sentence in the form the problem is given in, its figures filled in.
    const auto given = [&](const QString &inProbabilities, const QString &inFrequencies) {
        // All the values go into one arg() call, which fills the markers in a single pass, so text
        // already inserted is not searched for markers again. A marker used twice, such as %2 in
        // the frequency sentences, gets the same value in both places. With 10, 800 and 96 the
        // probabilities read 1 %, 80 % and 9.6 %.
        return probabilities
                   ? inProbabilities.arg(rate(problem.prevalence), rate(problem.sensitivity),
                                         rate(problem.falsePositiveRate))
                   : inFrequencies.arg(Count(tree.population), Count(tree.withDisorder), Count(tree.truePositive),
                                       Count(tree.withoutDisorder), Count(tree.falsePositive));
    };
    QString figures;
    QString question;
    // Each subject has complete sentences of its own instead of a disorder's name put into a
    // shared one, because gender, case and word order around the name differ between languages.
    switch (SubjectOf(problem.example)) {
    case Subject::Generic:
        figures = given(
            //: %1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: "1 %".
            tr("In a screening programme, %1 of the people have a disorder. If a person has it, the test is positive "
               "with probability %2; if not, with probability %3."),
            //: %1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive.
            tr("In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive. Of the %4 "
               "without the disorder, %5 also test positive."));
        question = positive ? tr("A person tests positive. What is the probability that they have the disorder?")
                            : tr("A person tests negative. What is the probability that they do not have the "
                                 "disorder?");
        break;
    case Subject::BreastCancer:
        figures = given(
            //: %1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: "1 %".
            tr("In a screening programme, %1 of the women have breast cancer. If a woman has it, the mammogram is "
               "positive with probability %2; if not, with probability %3."),
            //: %1 women in all, %2 with breast cancer, %3 of them positive, %4 without, %5 of them positive.
            tr("In a screening programme, %2 of %1 women have breast cancer. Of these %2, %3 have a positive "
               "mammogram. Of the %4 without breast cancer, %5 also have a positive mammogram."));
        question = positive ? tr("A woman’s mammogram is positive. What is the probability that she has breast "
                                 "cancer?")
                            : tr("A woman’s mammogram is negative. What is the probability that she does not have "
                                 "breast cancer?");
        break;
    case Subject::ColorectalCancer:
        figures = given(
            //: %1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: "1 %".
            tr("In a screening programme, %1 of the people have colorectal cancer. If a person has it, the haemoccult "
               "test is positive with probability %2; if not, with probability %3."),
            //: %1 people in all, %2 with colorectal cancer, %3 of them positive, %4 without, %5 of them positive.
            tr("In a screening programme, %2 of %1 people have colorectal cancer. Of these %2, %3 have a positive "
               "haemoccult test. Of the %4 without colorectal cancer, %5 also have a positive haemoccult test."));
        question = positive ? tr("A person’s haemoccult test is positive. What is the probability that they have "
                                 "colorectal cancer?")
                            : tr("A person’s haemoccult test is negative. What is the probability that they do not "
                                 "have colorectal cancer?");
        break;
    }
    // Joined by a plain space, so the figures come before the question in every language; a
    // translator can reorder words within either sentence but not swap the two.
    return figures + u' ' + question;
}

// Takes the population straight from the problem, so no tree is needed. The noun comes with the
// number from Wording::people, which lets it agree with the count.
QString PracticeWording::instruction(const Problem &problem)
{
    //: %1 is "1,000 people".
    return tr("Fill in the tree for %1, box by box, then the answer. Tab moves to the next box, and each box is "
              "checked as you leave it.")
        .arg(Wording::people(double(problem.population)));
}

// The citations stay outside tr(), since a reference reads the same in every language; only the
// sentence around them is translated.
QString PracticeWording::source(Example example)
{
    QString citation;
    switch (example) {
    case Example::None:
        // Returns before the sentence is composed. A break here would leave the citation empty and
        // produce a sentence that names no study.
        return {};
    case Example::Mammography:
        citation = u"Gigerenzer & Hoffrage, Psychological Review 1995;102:684–704"_s;
        break;
    case Example::ColorectalCancer:
        citation = u"Hoffrage, Lindsey, Hertwig & Gigerenzer, Science 2000;290:2261–2262"_s;
        break;
    case Example::Gynaecologists:
        citation = u"Gigerenzer, Gaissmaier, Kurz-Milcke, Schwartz & Woloshin, Psychological Science in the Public "
                   u"Interest 2007;8:53–96"_s;
        break;
    case Example::HarvardMedicalSchool:
        citation = u"Casscells, Schoenberger & Graboys, New England Journal of Medicine 1978;299:999–1001"_s;
        break;
    }
    //: %1 is a published study: authors, journal, year.
    return tr("The figures are those of %1.").arg(citation);
}

// The label depends on the problem as well as the box, because the answer boxes hold different
// groups depending on which result is asked about.
QString PracticeWording::boxName(Box box, const Problem &problem)
{
    if (problem.tests == 2) {
        // The helper is asked first, and its empty string passes the box on to the shared names
        // below. A box that means the same in both kinds of problem thus needs its name in one
        // place only.
        if (QString name = twoTestsBoxName(box); !name.isEmpty())
            return name;
    }
    if (problem.levels > 0) {
        if (QString name = levelsBoxName(box); !name.isEmpty())
            return name;
    }
    const bool positive = problem.asked == Asked::Positive;
    switch (box) {
    case Box::Population:
        return tr("Everyone");
    case Box::WithDisorder:
        return tr("With the disorder");
    case Box::WithoutDisorder:
        return tr("Without the disorder");
    case Box::TruePositive:
        return tr("With the disorder, testing positive");
    case Box::FalseNegative:
        return tr("With the disorder, testing negative");
    case Box::FalsePositive:
        return tr("Without the disorder, testing positive");
    case Box::TrueNegative:
        return tr("Without the disorder, testing negative");
    // These two boxes take their name from the two-test helper even when the problem is not one of
    // two tests, so the label does not depend on the problem here.
    case Box::SecondTruePositive:
    case Box::SecondFalsePositive:
        return twoTestsBoxName(box);
    // Positive asks for those with the disorder among the positives, negative for those without it
    // among the negatives. This label and the next must switch together, or the two halves of the
    // answer would describe different groups.
    case Box::AnswerOf:
        return positive ? tr("Have the disorder") : tr("Do not have the disorder");
    case Box::AnswerOutOf:
        return positive ? tr("All who test positive") : tr("All who test negative");
    case Box::AnswerPercent:
        return tr("As a percentage");
    }
    // Each case above returns, so control does not get here for a listed box. Reaching this point
    // is undefined behaviour, which means that a box added to the enum needs a case here, in
    // hint() and in howTo().
    Q_UNREACHABLE();
}

// The two-test and the level questions do not look at which result is asked about; only the
// one-test question has a negative form.
QString PracticeWording::answerQuestion(const Problem &problem)
{
    if (problem.tests == 2)
        return tr("Of those who test positive on both tests, how many have the disorder?");
    if (problem.levels > 0)
        //: %1 is a result, "unclear".
        return tr("Of those whose result is “%1”, how many have the disorder?").arg(levelName(problem.level));
    return problem.asked == Asked::Positive ? tr("Of those who test positive, how many have the disorder?")
                                            : tr("Of those who test negative, how many do not have the disorder?");
}

// Names the operation and the figures it starts from but not its result. Those starting figures
// are counts from the correct tree, not what the user typed, so a hint stays right even if an
// earlier box was filled in wrongly.
QString PracticeWording::hint(const Problem &problem, Box box)
{
    if (problem.tests == 2) {
        if (QString text = twoTestsHint(problem, box); !text.isEmpty())
            return text;
    }
    if (problem.levels > 0) {
        if (QString text = levelsHint(problem, box); !text.isEmpty())
            return text;
    }
    const Tree tree = calc::practice::TreeOf(problem);
    // Decides between two kinds of step. A problem in frequencies states the count, so the hint
    // sends the reader back to the text; one in probabilities gives a rate, so the hint says what
    // to take it of.
    const bool frequencies = problem.given == Given::Frequencies;
    const bool positive = problem.asked == Asked::Positive;
    switch (box) {
    case Box::Population:
        return tr("The number of people the tree is drawn for, as the sentence above the tree names it.");
    case Box::WithDisorder:
        return frequencies
                   ? tr("The problem says how many of the %1 people have the disorder.").arg(Count(tree.population))
                   //: %1 is the prevalence, "1 %".
                   : tr("Take %1 of the %2 people: those who have the disorder.")
                         .arg(rate(problem.prevalence), Count(tree.population));
    case Box::WithoutDisorder:
        return tr("Everyone else: the %1 people less those with the disorder.").arg(Count(tree.population));
    // The rate is applied to those with the disorder, not to the whole population. The hint
    // therefore shows the count of the box this one branches from: 80 % of the 10, not of the
    // 1,000.
    case Box::TruePositive:
        return frequencies ? tr("The problem says how many of the %1 with the disorder test positive.")
                                 .arg(Count(tree.withDisorder))
                           //: %1 is the sensitivity, "80 %".
                           : tr("Take %1 of the %2 with the disorder: those of them who test positive.")
                                 .arg(rate(problem.sensitivity), Count(tree.withDisorder));
    case Box::FalseNegative:
        return tr("The %1 with the disorder less those of them who test positive.").arg(Count(tree.withDisorder));
    // Same pattern on the other branch: the false-positive rate is taken of those without the
    // disorder, for instance 9.6 % of 990.
    case Box::FalsePositive:
        return frequencies ? tr("The problem says how many of the %1 without the disorder test positive.")
                                 .arg(Count(tree.withoutDisorder))
                           //: %1 is the false-positive rate, "9.6 %".
                           : tr("Take %1 of the %2 without the disorder: those of them who test positive all the "
                                "same.")
                                 .arg(rate(problem.falsePositiveRate), Count(tree.withoutDisorder));
    case Box::TrueNegative:
        return tr("The %1 without the disorder less those of them who test positive.").arg(Count(tree.withoutDisorder));
    // Empty because the one-test tree has no such box. For a problem of two tests the helper above
    // has the first say.
    case Box::SecondTruePositive:
    case Box::SecondFalsePositive:
        return {}; // a box of two tests only
    case Box::AnswerOf:
        return positive ? tr("Those who test positive and have the disorder: one box of the tree holds them.")
                        : tr("Those who test negative and do not have the disorder: one box of the tree holds them.");
    case Box::AnswerOutOf:
        return positive ? tr("Everyone who tests positive: those with the disorder and those without it together.")
                        : tr("Everyone who tests negative: those with the disorder and those without it together.");
    // Gives away the values of the other two answer boxes, such as 8 and 103, but leaves the
    // division to the reader.
    case Box::AnswerPercent:
        //: %1 and %2 are the two counts of the answer, "8" and "103".
        return tr("Divide %1 by %2 and multiply by 100.").arg(Count(tree.answerOf), Count(tree.answerOutOf));
    }
    Q_UNREACHABLE();
}

// Writes out a percentage step for howTo(). The result is handed in, not computed here, so the
// sentence ends in the very count the tree holds. For 800 tenths of 10 with result 8 it reads: 80
// % of 10 is 10 × 80 ÷ 100 = 8. The rate appears twice, once with its percent sign and once as a
// bare number to multiply by.
QString PracticeWording::share(int tenths, std::int64_t of, std::int64_t result)
{
    //: %1 is a percentage, "1 %"; %2 the count it is taken of; %3 the percentage's number, "1"; %4 the result.
    return tr("%1 of %2 is %2 × %3 ÷ 100 = %4.")
        .arg(rate(tenths), Count(of), FigureText::localized(calc::ShortestFigure(tenths / 10.0)), Count(result));
}

// Unlike hint(), it makes no difference between probabilities and frequencies: the arithmetic is
// shown the same way for both, and each sentence ends in the number the box takes.
QString PracticeWording::howTo(const Problem &problem, Box box)
{
    if (problem.tests == 2) {
        if (QString text = twoTestsHowTo(problem, box); !text.isEmpty())
            return text;
    }
    if (problem.levels > 0) {
        if (QString text = levelsHowTo(problem, box); !text.isEmpty())
            return text;
    }
    const Tree tree = calc::practice::TreeOf(problem);
    // The subtraction step shared by the three boxes that hold a remainder. As in share(), the
    // result comes from the tree: 1,000, 10 and 990 give 1,000 − 10 = 990.
    const auto less = [](std::int64_t from, std::int64_t taken, std::int64_t result) {
        return tr("%1 − %2 = %3.").arg(Count(from), Count(taken), Count(result));
    };
    const bool positive = problem.asked == Asked::Positive;
    switch (box) {
    case Box::Population:
        return tr("The tree is drawn for %1.").arg(Wording::people(double(tree.population)));
    case Box::WithDisorder:
        return share(problem.prevalence, tree.population, tree.withDisorder);
    case Box::WithoutDisorder:
        return less(tree.population, tree.withDisorder, tree.withoutDisorder);
    case Box::TruePositive:
        return share(problem.sensitivity, tree.withDisorder, tree.truePositive);
    case Box::FalseNegative:
        return less(tree.withDisorder, tree.truePositive, tree.falseNegative);
    case Box::FalsePositive:
        return share(problem.falsePositiveRate, tree.withoutDisorder, tree.falsePositive);
    case Box::TrueNegative:
        return less(tree.withoutDisorder, tree.falsePositive, tree.trueNegative);
    case Box::SecondTruePositive:
    case Box::SecondFalsePositive:
        return {}; // a box of two tests only
    // This box repeats a count that is already in the tree, so there is nothing to work out; the
    // sentence says which box to copy.
    case Box::AnswerOf:
        return positive
                   ? tr("It is the box of those with the disorder who test positive: %1.").arg(Count(tree.truePositive))
                   : tr("It is the box of those without the disorder who test negative: %1.")
                         .arg(Count(tree.trueNegative));
    // Adds across the two branches of the tree: 8 with the disorder and 95 without make 103 who
    // test positive. The group the answer is about is named first in both forms.
    case Box::AnswerOutOf:
        return positive ? tr("%1 with the disorder + %2 without = %3 who test positive.")
                              .arg(Count(tree.truePositive), Count(tree.falsePositive), Count(tree.answerOutOf))
                        : tr("%1 without the disorder + %2 with it = %3 who test negative.")
                              .arg(Count(tree.trueNegative), Count(tree.falseNegative), Count(tree.answerOutOf));
    // Formats the tree's own answerPercent instead of dividing the printed counts again, so it
    // matches what solved() and the prediction texts show: 8 ÷ 103 × 100 gives 7.8 %.
    case Box::AnswerPercent:
        return tr("%1 ÷ %2 × 100 = %3.")
            .arg(Count(tree.answerOf), Count(tree.answerOutOf),
                 FigureText::withPercentSign(FigureText::percent(tree.answerPercent)));
    }
    Q_UNREACHABLE();
}

// The percentage box is the one box whose example has decimals; the others count people and ask
// for a whole number.
QString PracticeWording::notANumber(Box box)
{
    return box == Box::AnswerPercent ? tr("Type a percentage from 0 to 100, such as 4.8.")
                                     : tr("Type a whole number of people, such as 1,000.");
}

QString PracticeWording::right() { return tr("Right."); }

// States the three answer boxes in one sentence, whole group first, then the part, then the
// percentage.
QString PracticeWording::solved(const Problem &problem)
{
    if (problem.tests == 2)
        return twoTestsSolved(problem);
    if (problem.levels > 0)
        return levelsSolved(problem);
    const Tree tree = calc::practice::TreeOf(problem);
    const QString percent = FigureText::withPercentSign(FigureText::percent(tree.answerPercent));
    // The plural form follows answerOf, the subject of the verb, not the larger group before it.
    // The number passed to tr() only selects the form; the text has no %n, and the count itself is
    // put in by arg().
    const int agreement = Wording::agreement(double(tree.answerOf));
    //: %1 people test positive, %2 of them have the disorder (it chooses the plural form), %3 is "7.8 %".
    return problem.asked == Asked::Positive
               ? tr("Solved: of the %1 people who test positive, %2 have the disorder, %3.", nullptr, agreement)
                     .arg(Count(tree.answerOutOf), Count(tree.answerOf), percent)
               //: %1 people test negative, %2 of them do not have the disorder (it chooses the plural form), %3 is
               //: "99.8 %".
               : tr("Solved: of the %1 people who test negative, %2 do not have the disorder, %3.", nullptr, agreement)
                     .arg(Count(tree.answerOutOf), Count(tree.answerOf), percent);
}

// Both wordings speak of those who test positive and compare with answerPercent, so they suit a
// problem that asks about a positive result, where answerPercent is that share.
QString PracticeWording::predictQuestion(const Problem &problem)
{
    const QString answer =
        FigureText::withPercentSign(FigureText::percent(calc::practice::TreeOf(problem).answerPercent));
    // Chooses between the two experiments: the same group tested again, or another group tested
    // once. predictionResult() makes the same choice, and the two must agree for the result to
    // answer the question that was put.
    if (problem.prediction == calc::practice::Prediction::SecondPositive)
        //: %1 is the answer worked out, "7.8 %".
        return tr("Now those who tested positive take a second test with the same sensitivity and "
                  "false-positive rate, whose result, in people with the disorder and in those "
                  "without, is independent of the first. Of those who test positive twice, will more "
                  "or fewer than %1 have the disorder, and about how many per cent? Say what you "
                  "expect before you see it.")
            .arg(answer);
    //: %1 and %2 are prevalences, "10 %" and "1 %"; %3 the answer worked out, "7.8 %".
    return tr("Now think of a group where %1 have the disorder instead of %2, tested with the same test. Of those "
              "who test positive there, will more or fewer than %3 have the disorder, and about how many per cent? "
              "Say what you expect before you see it.")
        .arg(rate(calc::practice::ChangedPrevalence(problem)), rate(problem.prevalence), answer);
}

// Builds the text in up to three parts: what happens to the share, whether the direction was
// foreseen, and how near the guess came. The last part is left out when no guess was typed.
QString PracticeWording::predictionResult(const Problem &problem, calc::practice::Direction said,
                                          std::optional<double> guess)
{
    using calc::practice::Direction;
    const bool secondTest = problem.prediction == calc::practice::Prediction::SecondPositive;
    // In tenths of a per cent, like the problem's own prevalence, so rate() can print it; the
    // calculation below needs it as a fraction.
    const int changed = calc::practice::ChangedPrevalence(problem);
    const double before = calc::practice::TreeOf(problem).answerPercent;
    // Both functions give fractions, while answerPercent and the guess are in per cent, hence the
    // factor of 100. A prevalence of 100 tenths becomes 0.1; with a sensitivity of 80 % and a
    // false-positive rate of 9.6 % the share is 0.08 ÷ (0.08 + 0.0864), which is 48.1 %, against
    // about 7.8 % at 1 %.
    const double after = 100 * (secondTest ? calc::practice::AfterSecondPositive(problem)
                                           : calc::practice::PositivePredictiveValue(problem, changed / 1000.0));
    const auto percent = [](double value) { return FigureText::withPercentSign(FigureText::percent(value)); };
    QString text =
        secondTest
            //: %1 is the share after two positive results, %2 after one.
            ? tr("Of those who test positive twice, %1 have the disorder, against %2 after one positive result, if "
                 "the two results are independent of each other in people with the disorder and in those without.")
                  .arg(percent(after), percent(before))
            //: %1 is the other group's prevalence, %2 the share there, %3 the problem's share, %4 its prevalence.
            : tr("In a group where %1 have the disorder, %2 of those who test positive have it, against %3 where %4 "
                 "have it.")
                  .arg(rate(changed), percent(after), percent(before), rate(problem.prevalence));
    // Compares the unrounded shares, so the verdict does not depend on how many digits the
    // sentence above shows. Both arguments must be in per cent.
    const Direction actual = calc::practice::Change(before, after);
    text += u' ';
    // A correct direction is confirmed in a few words, whichever experiment it was. A wrong one
    // gets a reason, and that reason differs between a second test and another prevalence.
    if (said == actual)
        text += actual == Direction::Higher ? tr("More, as you said.") : tr("Fewer, as you said.");
    else if (secondTest)
        text += actual == Direction::Higher ? tr("More, not as you said: a second positive result is more "
                                                 "evidence of the disorder, as the first was.")
                                            : tr("Fewer, not as you said.");
    else
        text += actual == Direction::Higher ? tr("More, not as you said: where more people have the "
                                                 "disorder, a larger share of the positive results "
                                                 "are theirs.")
                                            : tr("Fewer, not as you said: where fewer people have the "
                                                 "disorder, a smaller share of the positive results "
                                                 "are theirs.");
    // Tests whether a guess was given, not its value, so a guess of 0 is still answered. It is
    // judged apart from the direction: a reader can have the direction right and the figure some
    // way off.
    if (guess) {
        // Written with ShortestFigure, not with the rounding used for results, so the reader sees
        // the number that was typed.
        const QString typed = FigureText::withPercentSign(FigureText::localized(calc::ShortestFigure(*guess)));
        text +=
            u' ' + (calc::practice::GuessClose(*guess, after) ? tr("Your guess of %1 was close.").arg(typed)
                                                              : tr("Your guess of %1 was some way off.").arg(typed));
    }
    return text;
}

QString PracticeWording::chooseADirection() { return tr("Choose More, Fewer or About the Same first."); }

// Feeds the problem through the general calculation for two tests, with the same sensitivity and
// false-positive rate for both, and takes the frequency sentence from its result.
QString PracticeWording::twiceInFrequencies(const Problem &problem)
{
    // The calculations take their figures as text in per cent, so tenths are converted first: 10
    // becomes "1" and 96 becomes "9.6". These are not localized, unlike the figures meant for the
    // reader.
    const std::string prevalence = calc::ShortestFigure(problem.prevalence / 10.0);
    const std::string sensitivity = calc::ShortestFigure(problem.sensitivity / 10.0);
    const std::string falsePositive = calc::ShortestFigure(problem.falsePositiveRate / 10.0);
    const std::optional<calc::Measures> measures =
        calc::ComputeMeasures({.pre = prevalence, .dt = sensitivity, .t = falsePositive});
    const calc::SecondTestReading again =
        calc::ReadSecondTest({.sensitivity = sensitivity, .falsePositiveRate = falsePositive});
    // Both results are optional and are dereferenced below, so this check has to come first.
    if (!measures || !again.test)
        return {};
    // The prevalence goes in as a fraction here, not in per cent as above: 10 tenths is 0.01,
    // hence the divisor of 1000.
    const calc::TwoTests twice = calc::CombineTests(*measures, *again.test, problem.prevalence / 1000.0);
    // The sentence is about people positive on both tests, so it is left out when the combination
    // has no such result.
    return twice.bothPositive ? Wording::twoTestsFrequencySentence(twice.frequencies) : QString();
}

// Takes the prevalence as a fraction, keeps the problem's test, and ignores the problem's own
// prevalence.
QString PracticeWording::atPrevalence(const Problem &problem, double prevalence)
{
    // The prevalence as the sentence writes it, so that the share and the
    // natural frequencies are worked out at the same one.
    const std::string typed = calc::TypedPrevalence(prevalence);
    // Read back from the text and not taken from the argument, so any rounding in the text applies
    // to the calculation too. A text of "10" gives 0.1.
    const double shown = calc::Val(typed) / 100;
    const std::string sensitivity = calc::ShortestFigure(problem.sensitivity / 10.0);
    const std::string falsePositive = calc::ShortestFigure(problem.falsePositiveRate / 10.0);
    const std::optional<calc::Measures> measures =
        calc::ComputeMeasures({.pre = typed, .dt = sensitivity, .t = falsePositive});
    //: %1 is a prevalence, "10 %"; %2 the share, "48.1 %".
    QString text = tr("At a prevalence of %1, %2 of those who test positive have the disorder.")
                       .arg(FigureText::withPercentSign(FigureText::localized(typed)),
                            FigureText::percentage(calc::practice::PositivePredictiveValue(problem, shown)));
    // The frequencies are an addition: without measures the sentence about the share still stands
    // alone.
    if (measures)
        text += u' ' + Wording::frequencySentence(measures->frequencies);
    return text;
}

QString PracticeWording::handedOut()
{
    return tr("This set is now part of the case: save it with File > Save As and hand the file out. Whoever opens "
              "it with File > Open works through these problems.");
}

QString PracticeWording::fromTheFile()
{
    return tr("These problems come from the file that was opened, in the order it gives them.");
}

QString PracticeWording::problemNumber(int number, int setSize)
{
    return tr("Problem %1 of %2").arg(number).arg(setSize);
}

// Minutes are not carried into hours: 185 seconds give 3 min 5 s, and 3,725 seconds give 62 min 5
// s.
QString PracticeWording::duration(qint64 seconds)
{
    //: Minutes and seconds.
    return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

// tr() replaces %n with the number done and picks the plural form by it, before the arg() calls
// fill %1 and %2. Each arg() takes the lowest marker left, so the count must come before the time.
QString PracticeWording::progress(int done, int firstTry, qint64 seconds)
{
    //: %n problems done (it chooses the plural form), %1 of them right at the first try, %2 a time, "3 min 5 s".
    return tr("%n problem(s) done, %1 of them right at the first try, in %2.", nullptr, done)
        .arg(firstTry)
        .arg(duration(seconds));
}

// The marker %1 stands before %n in the text, yet tr() has already filled %n when arg() runs, so
// the order of the calls is the same as in progress().
QString PracticeWording::summary(int done, int firstTry, qint64 seconds)
{
    //: At the end of a set of %n problems (it chooses the plural form): %1 right at the first try, %2 a time.
    return tr("Set finished: %1 of %n problem(s) right at the first try, in %2. Press Next Problem for another set.",
              nullptr, done)
        .arg(firstTry)
        .arg(duration(seconds));
}
