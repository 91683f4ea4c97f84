// Practice problems: generated sets within their ranges with whole trees,
// the shipped examples' trees, and what a typed box is found to be.

#include "practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace calc::practice;

namespace {

// Exact comparison with no tolerance: 891 passes and 44.55 fails, as it floors to 44. This works
// because callers multiply first and divide by 1000 last, so a quotient that is truly whole comes
// out of the division exact.
bool Whole(double count) { return std::floor(count) == count; }

} // namespace

// The parameter is the seed handed to ProblemSet, so each TEST_P below runs once for every seed in
// the Seeds list.
class GeneratedSet : public testing::TestWithParam<std::uint32_t> {};

// Sixty problems are ten rounds of six, so two tests in a row and results at several levels go
// through the same count checks as ordinary problems.
TEST_P(GeneratedSet, KeepsToTheRangesWithWholeCounts)
{
    const std::vector<Problem> problems = ProblemSet(GetParam(), 60);
    ASSERT_EQ(problems.size(), 60U);
    for (const Problem &problem : problems) {
        const Tree tree = TreeOf(problem);
        EXPECT_GE(problem.prevalence, kLeastPrevalence);
        EXPECT_LE(problem.prevalence, kMostPrevalence);
        // A level's shares keep to that level's own ranges.
        if (problem.example == Example::None && problem.levels == 0) {
            // Shipped examples bring their own published rates, so only generated problems are
            // held to these limits. A false-negative count of zero is likewise refused only here.
            EXPECT_GE(problem.sensitivity, kLeastSensitivity);
            EXPECT_LE(problem.sensitivity, kMostSensitivity);
            EXPECT_GE(problem.falsePositiveRate, kLeastFalsePositiveRate);
            EXPECT_LE(problem.falsePositiveRate, kMostFalsePositiveRate);
            EXPECT_GT(tree.falseNegative, 0);
        }
        // The population has to be one of the listed sizes, not merely one that happens to give
        // whole counts.
        EXPECT_NE(std::ranges::find(kPopulations, problem.population), kPopulations.end());
        // The counts the rates give, unrounded, are the tree's own.
        const double with = double(problem.population) * problem.prevalence / 1000;
        // Rates are per thousand. Mammography shows the steps: 100,000 × 10 / 1000 = 1,000 with
        // the disorder, × 800 / 1000 = 800 positive, and 99,000 × 96 / 1000 = 9,504 false
        // positives.
        const double positive = with * problem.sensitivity / 1000;
        const double falsePositive = (double(problem.population) - with) * problem.falsePositiveRate / 1000;
        EXPECT_TRUE(Whole(with) && Whole(positive) && Whole(falsePositive))
            << problem.prevalence << " " << problem.sensitivity << " " << problem.falsePositiveRate;
        // Comparing doubles for equality is sound here, as counts of this size convert exactly. A
        // tree that rounded a fractional count would differ from the unrounded value.
        EXPECT_EQ(double(tree.withDisorder), with);
        EXPECT_EQ(double(tree.truePositive), positive);
        EXPECT_EQ(double(tree.falsePositive), falsePositive);
        // These sums tie each pair of branches to its parent. False and true negatives are not
        // recomputed from the rates, so the sums are what checks them.
        EXPECT_EQ(tree.withDisorder + tree.withoutDisorder, tree.population);
        EXPECT_EQ(tree.truePositive + tree.falseNegative, tree.withDisorder);
        EXPECT_EQ(tree.falsePositive + tree.trueNegative, tree.withoutDisorder);
        EXPECT_GT(tree.truePositive, 0);
        EXPECT_GT(tree.falsePositive, 0);
        EXPECT_GT(tree.trueNegative, 0);
        // With nobody in the group asked about, the share would be a division by zero, hence the
        // finite check that follows.
        EXPECT_GT(tree.answerOutOf, 0);
        EXPECT_TRUE(std::isfinite(tree.answerPercent));
    }
}

// Ten problems are one full round of six and four of the next, enough for both questions and both
// ways of giving the figures to turn up.
TEST_P(GeneratedSet, IsTheSameForTheSameSeedAndMixesItsKinds)
{
    const std::vector<Problem> problems = ProblemSet(GetParam(), 10);
    EXPECT_EQ(problems, ProblemSet(GetParam(), 10));
    // For the largest seed, 4294967295, adding one wraps to 0, which is well defined for unsigned
    // numbers and still a different seed.
    EXPECT_NE(problems, ProblemSet(GetParam() + 1, 10));
    std::set<Asked> asked;
    std::set<Given> given;
    int examples = 0;
    for (const Problem &problem : problems) {
        asked.insert(problem.asked);
        given.insert(problem.given);
        // The comparison adds 1 for a shipped example and 0 otherwise.
        examples += problem.example != Example::None;
    }
    EXPECT_EQ(asked.size(), 2U);
    EXPECT_EQ(given.size(), 2U);
    // The sixth, a result at several levels, is never an example.
    EXPECT_EQ(examples, 2);
}

// Positions count from zero, so the level problems sit at 5, 11, 17 and so on up to 59, ten in a
// set.
TEST_P(GeneratedSet, EndsEachSixWithALevelAfterTwoTestsInARow)
{
    const std::vector<Problem> problems = ProblemSet(GetParam(), 60);
    std::set<int> levels;
    for (std::size_t index = 0; index < problems.size(); ++index) {
        const Problem &problem = problems[index];
        // A value of 0 in levels marks a problem without them; the code here and above uses it to
        // tell the kinds apart.
        EXPECT_EQ(problem.levels, index % 6 == 5 ? kLevels : 0) << index;
        if (problem.levels == 0)
            continue;
        EXPECT_EQ(problem.tests, 1);
        EXPECT_EQ(problem.example, Example::None);
        EXPECT_EQ(problem.asked, Asked::Positive);
        EXPECT_EQ(problem.prediction, Prediction::None);
        // The seed's parity decides the form for every level problem of a set: seed 42 gives
        // probabilities, seed 1 frequencies. The two-test problems follow the same rule.
        EXPECT_EQ(problem.given, GetParam() % 2 == 0 ? Given::Probabilities : Given::Frequencies);
        // The level is an index from zero, so kLevels itself is already out of range.
        EXPECT_GE(problem.level, 0);
        EXPECT_LT(problem.level, kLevels);
        levels.insert(problem.level);
        // Those with the level's result and those with another, in both
        // groups, and the answer the level's shares give by Bayes' theorem.
        const Tree tree = TreeOf(problem);
        // The stored population must be the very one WholePopulation works out from the rates, not
        // just a larger one that also fits.
        EXPECT_EQ(WholePopulation(problem), problem.population);
        EXPECT_EQ(tree.answerOf, tree.truePositive);
        EXPECT_EQ(tree.answerOutOf, tree.truePositive + tree.falsePositive);
        const double p = problem.prevalence / 1000.0;
        // Only the prevalence is turned into a fraction. The two shares stay per thousand, since
        // that factor cancels in the ratio: with mammography's figures, 8 / (8 + 95.04) is 7.76 %.
        const double ill = p * problem.sensitivity;
        const double well = (1 - p) * problem.falsePositiveRate;
        EXPECT_NEAR(tree.answerPercent, 100 * ill / (ill + well), 1e-9);
    }
    // Ten level problems that all asked about the same level would pass every check above, so at
    // least two different levels are required.
    EXPECT_GT(levels.size(), 1U);
}

// Twenty problems hold three of this kind, at positions 4, 10 and 16. The others must report one
// test and have neither of the second test's boxes.
TEST_P(GeneratedSet, HasTwoTestsInARowFifthWholeAtEveryBox)
{
    const std::vector<Problem> problems = ProblemSet(GetParam(), 20);
    for (std::size_t index = 0; index < problems.size(); ++index) {
        const Problem &problem = problems[index];
        EXPECT_EQ(problem.tests, index % 6 == 4 ? 2 : 1) << index;
        for (const Box box : {Box::SecondTruePositive, Box::SecondFalsePositive})
            EXPECT_EQ(HasBox(problem, box), problem.tests == 2);
        if (problem.tests != 2)
            continue;
        EXPECT_EQ(problem.example, Example::None);
        EXPECT_EQ(problem.asked, Asked::Positive);
        EXPECT_EQ(problem.given, GetParam() % 2 == 0 ? Given::Probabilities : Given::Frequencies);
        EXPECT_GE(problem.secondSensitivity, kLeastSensitivity);
        EXPECT_LE(problem.secondSensitivity, kMostSensitivity);
        EXPECT_GE(problem.secondFalsePositiveRate, kLeastFalsePositiveRate);
        EXPECT_LE(problem.secondFalsePositiveRate, kMostFalsePositiveRate);
        // Every count the rates give, unrounded, is whole and the tree's own,
        // and no smaller population would do.
        const auto counts = [&](double population) {
            // The second test applies only to those positive the first time, so its counts build
            // on the first test's positives in both groups.
            const double with = population * problem.prevalence / 1000;
            const double positive = with * problem.sensitivity / 1000;
            const double falsePositive = (population - with) * problem.falsePositiveRate / 1000;
            // The order matters: the checks below read with, positive, false positive and the two
            // second-test counts as exact[0] to exact[4].
            return std::array{with, positive, falsePositive, positive * problem.secondSensitivity / 1000,
                              falsePositive * problem.secondFalsePositiveRate / 1000};
        };
        const auto exact = counts(double(problem.population));
        EXPECT_TRUE(std::ranges::all_of(exact, Whole))
            << problem.prevalence << " " << problem.sensitivity << " " << problem.falsePositiveRate << " "
            << problem.secondSensitivity << " " << problem.secondFalsePositiveRate;
        // Each smaller listed size must leave at least one fraction. At the smallest size the loop
        // checks nothing.
        for (const std::int64_t smaller : kPopulations) {
            if (smaller < problem.population) {
                EXPECT_FALSE(std::ranges::all_of(counts(double(smaller)), Whole)) << smaller;
            }
        }
        const Tree tree = TreeOf(problem);
        EXPECT_EQ(double(tree.withDisorder), exact[0]);
        EXPECT_EQ(double(tree.truePositive), exact[1]);
        EXPECT_EQ(double(tree.falsePositive), exact[2]);
        EXPECT_EQ(double(tree.count(Box::SecondTruePositive)), exact[3]);
        EXPECT_EQ(double(tree.count(Box::SecondFalsePositive)), exact[4]);
        EXPECT_GT(tree.secondTruePositive, 0);
        EXPECT_GT(tree.secondFalsePositive, 0);
        // The answer is those with the disorder among those positive twice,
        // as Bayes' theorem gives it from the rates.
        EXPECT_EQ(tree.answerOf, tree.secondTruePositive);
        EXPECT_EQ(tree.answerOutOf, tree.secondTruePositive + tree.secondFalsePositive);
        const double p = problem.prevalence / 1000.0;
        // Both products carry two per-thousand factors, which cancel. For 1 %, 90 % then 80 %,
        // against 10 % then 5 %: 7,200 / (7,200 + 4,950) is 59.26 %.
        const double ill = p * problem.sensitivity * problem.secondSensitivity;
        const double well = (1 - p) * problem.falsePositiveRate * problem.secondFalsePositiveRate;
        EXPECT_NEAR(tree.answerPercent, 100 * ill / (ill + well), 1e-9);
    }
}

// The list needs odd and even seeds, because parity chooses how figures are given, and its last
// entry is the largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedSet, // clazy:exclude=non-pod-global-static
                         testing::Values(1U, 2U, 42U, 20270103U, 4294967295U));

TEST(Generate, ManyDrawsStayWholeWithoutTheStandIn)
{
    // One generator with a fixed seed serves the whole loop: each draw carries on from the last,
    // and a failure can be repeated.
    std::mt19937 random(7);
    std::set<int> prevalences;
    for (int draw = 0; draw < 2000; ++draw) {
        const Problem problem = Generate(random, Asked::Positive, Given::Probabilities);
        // This three-rate form looks at the first test alone. It counts as false when no
        // population gives whole numbers.
        ASSERT_TRUE(WholePopulation(problem.prevalence, problem.sensitivity, problem.falsePositiveRate));
        prevalences.insert(problem.prevalence);
    }
    // Not the stand-in every time: the draws spread over the range.
    EXPECT_GT(prevalences.size(), 15U);
}

// Many seeds: every level problem has whole counts at the smallest
// population that gives them, with somebody in each box.
TEST(Levels, ManyDrawsStayWholeWithSomebodyInEachBox)
{
    std::mt19937 random(13);
    std::set<int> prevalences;
    for (int draw = 0; draw < 2000; ++draw) {
        const Problem problem = GenerateLevels(random, Given::Frequencies);
        ASSERT_EQ(WholePopulation(problem), problem.population);
        const double with = double(problem.population) * problem.prevalence / 1000;
        ASSERT_TRUE(Whole(with) && Whole(with * problem.sensitivity / 1000) &&
                    Whole((double(problem.population) - with) * problem.falsePositiveRate / 1000));
        const Tree tree = TreeOf(problem);
        // False negatives are included here, so a level share that took in everybody with the
        // disorder would fail.
        for (const Box box : {Box::TruePositive, Box::FalseNegative, Box::FalsePositive, Box::TrueNegative})
            ASSERT_GT(tree.count(box), 0) << int(box);
        prevalences.insert(problem.prevalence);
    }
    // A generator that kept returning one fixed problem would pass the loop above but leave a
    // single prevalence in the set.
    EXPECT_GT(prevalences.size(), 15U);
}

TEST(TwoTests, AreWholeAtTheSmallestPopulationThatWorks)
{
    // 1 %, 90 %/9 %, then 80 %/5 %: in 10,000, 100 with the disorder, 90
    // positive, 72 twice; 9,900 without, 891 positive, and 5 % of 891 is
    // 44.55. In 100,000: 891 × 10 = 8,910, and 5 % of it 445.5: no tree.
    Problem problem{.prevalence = 10, .sensitivity = 900, .falsePositiveRate = 90};
    // The second test's rates matter only once tests is 2; this is what separates the two
    // WholePopulation calls below.
    problem.tests = 2;
    problem.secondSensitivity = 800;
    problem.secondFalsePositiveRate = 50;
    // Without the second test 10,000 is enough: 100, 90 and 891. A population of 1,000 would leave
    // 89.1 false positives.
    EXPECT_EQ(WholePopulation(problem.prevalence, problem.sensitivity, problem.falsePositiveRate), 10000);
    // A million people would give a whole 4,455 here, so this expectation holds only while no
    // population that large is on offer.
    EXPECT_FALSE(WholePopulation(problem));
    // With 10 % the first time: 990 of the 9,900, 49.5 twice; in 100,000
    // 9,900 and 495. 720 of 1,215, 59.26 %.
    problem.falsePositiveRate = 100;
    ASSERT_EQ(WholePopulation(problem), 100000);
    // WholePopulation only returns the size. It has to be stored in the problem before TreeOf can
    // build its counts for 100,000 people.
    problem.population = 100000;
    const Tree tree = TreeOf(problem);
    EXPECT_EQ(tree.truePositive, 900);
    EXPECT_EQ(tree.falsePositive, 9900);
    EXPECT_EQ(tree.secondTruePositive, 720);
    EXPECT_EQ(tree.secondFalsePositive, 495);
    EXPECT_EQ(tree.answerOutOf, 1215);
    EXPECT_NEAR(tree.answerPercent, 59.26, 0.005);
    EXPECT_EQ(Check(tree, Box::SecondFalsePositive, "495"), Verdict::Right);
    // 9,900 is the first test's false-positive count, so this catches an answer checked against
    // the wrong round.
    EXPECT_EQ(Check(tree, Box::SecondFalsePositive, "9,900"), Verdict::Wrong);
    EXPECT_EQ(Check(tree, Box::AnswerPercent, "59.3"), Verdict::Right);
}

// Fewer draws than for a single test, with a lower bar for spread. The emptiness check comes first
// so that a failed search stops the test before the populations are compared.
TEST(TwoTests, ManyDrawsStayWholeWithoutTheStandIn)
{
    std::mt19937 random(11);
    std::set<int> prevalences;
    for (int draw = 0; draw < 300; ++draw) {
        const Problem problem = GenerateTwoTests(random, Given::Frequencies);
        ASSERT_TRUE(WholePopulation(problem));
        EXPECT_EQ(WholePopulation(problem), problem.population);
        prevalences.insert(problem.prevalence);
    }
    EXPECT_GT(prevalences.size(), 10U);
}

// One shipped example with one question, and the tree it must give. The percentage is written to
// two decimals.
struct ExampleCase {
    Example example;
    Asked asked;
    std::int64_t population, answerOf, answerOutOf;
    double percent;
};

class ShippedExample : public testing::TestWithParam<ExampleCase> {};

TEST_P(ShippedExample, HasTheKnownAnswer)
{
    const ExampleCase &expected = GetParam();
    const Tree tree = TreeOf(FromExample(expected.example, expected.asked, Given::Probabilities));
    EXPECT_EQ(tree.population, expected.population);
    EXPECT_EQ(tree.answerOf, expected.answerOf);
    EXPECT_EQ(tree.answerOutOf, expected.answerOutOf);
    // The tolerance is half a unit in the second decimal: 150 / 3,141 is 4.7755 %, listed as 4.78.
    EXPECT_NEAR(tree.answerPercent, expected.percent, 0.005);
}

// Mammography appears twice to cover both questions on one tree. For a negative result the answer
// is the true negatives among everybody negative: 89,496 of 89,496 + 200.
INSTANTIATE_TEST_SUITE_P( // clazy:exclude=non-pod-global-static
    Examples, ShippedExample,
    testing::Values(ExampleCase{Example::Mammography, Asked::Positive, 100000, 800, 10304, 7.76},
                    ExampleCase{Example::Mammography, Asked::Negative, 100000, 89496, 89696, 99.78},
                    ExampleCase{Example::ColorectalCancer, Asked::Positive, 100000, 150, 3141, 4.78},
                    ExampleCase{Example::Gynaecologists, Asked::Positive, 10000, 90, 981, 9.17},
                    ExampleCase{Example::HarvardMedicalSchool, Asked::Positive, 100000, 100, 5095, 1.96}));

// What is typed and the verdict it must get, shared by the percentage and the count tests.
// NotANumber is kept apart from Wrong.
struct Typed {
    const char *text;
    Verdict verdict;
};

class PercentAnswer : public testing::TestWithParam<Typed> {};

// Colorectal cancer: 150 of 3,141, 4.7755 %.
TEST_P(PercentAnswer, IsAcceptedWithinAPersonsRounding)
{
    const Tree tree = TreeOf(FromExample(Example::ColorectalCancer, Asked::Positive, Given::Probabilities));
    EXPECT_EQ(Check(tree, Box::AnswerPercent, GetParam().text), GetParam().verdict) << GetParam().text;
}

// The digits typed set the precision claimed: 4.8 is right to one decimal, but 4.80 claims two and
// misses 4.78. The whole number 5 passes since it is 0.22 away and a twentieth of 4.78 is 0.24. A
// comma works as a decimal point, and 101 is out of range for a percentage, so it is no number
// rather than a wrong one.
INSTANTIATE_TEST_SUITE_P(Typed, PercentAnswer, // clazy:exclude=non-pod-global-static
                         testing::Values(Typed{"4.78", Verdict::Right}, Typed{"4.8", Verdict::Right},
                                         Typed{"4,8", Verdict::Right}, Typed{" 4.8 % ", Verdict::Right},
                                         Typed{"5", Verdict::Right}, Typed{"4.776", Verdict::Right},
                                         Typed{"5.5", Verdict::Wrong}, Typed{"4.7", Verdict::Wrong},
                                         Typed{"4.80", Verdict::Wrong}, Typed{"0", Verdict::Wrong},
                                         Typed{"95.2", Verdict::Wrong}, Typed{"", Verdict::NotANumber},
                                         Typed{"abc", Verdict::NotANumber}, Typed{"1e400", Verdict::NotANumber},
                                         Typed{"-3", Verdict::NotANumber}, Typed{"4.8.1", Verdict::NotANumber},
                                         Typed{"101", Verdict::NotANumber}, Typed{"%", Verdict::NotANumber},
                                         Typed{"nan", Verdict::NotANumber}, Typed{"inf", Verdict::NotANumber}));

TEST(PercentAnswer, SmallAndCertainValuesNeedTheirDigits)
{
    // 0.3 % is not "0", and 99.78 % is not "100".
    EXPECT_FALSE(PercentCloseEnough({0, 0}, 0.3));
    // The braces hold the number typed and how many decimals it was typed with.
    EXPECT_TRUE(PercentCloseEnough({0.3, 1}, 0.3));
    // 100 is within a twentieth of 99.78 and is its nearest whole number, yet it is refused
    // because it claims certainty. It passes only for exactly 100, as checked below.
    EXPECT_FALSE(PercentCloseEnough({100, 0}, 99.78));
    EXPECT_TRUE(PercentCloseEnough({99.8, 1}, 99.78));
    EXPECT_TRUE(PercentCloseEnough({100, 0}, 100));
    // A whole per cent will do where it is within a twentieth: 2 for 1.96,
    // never 1 for 1.4.
    EXPECT_TRUE(PercentCloseEnough({2, 0}, 1.96));
    // 1 is the nearest whole number to 1.4, but it is 0.4 away and a twentieth allows only 0.07.
    EXPECT_FALSE(PercentCloseEnough({1, 0}, 1.4));
}

class CountBox : public testing::TestWithParam<Typed> {};

// Mammography: 100,000 women, 1,000 with breast cancer.
TEST_P(CountBox, ReadsWhatAPersonTypes)
{
    const Tree tree = TreeOf(FromExample(Example::Mammography, Asked::Positive, Given::Probabilities));
    EXPECT_EQ(Check(tree, Box::Population, GetParam().text), GetParam().verdict) << GetParam().text;
}

// In a count, a comma, point or space separates thousands, so 100.000 is a hundred thousand here,
// unlike in a percentage. Groups of the wrong length, mixed separators, fractions and numbers too
// long for 64 bits are no number at all.
INSTANTIATE_TEST_SUITE_P( // clazy:exclude=non-pod-global-static
    Typed, CountBox,
    testing::Values(Typed{"100000", Verdict::Right}, Typed{"100,000", Verdict::Right}, Typed{"100.000", Verdict::Right},
                    Typed{"100 000", Verdict::Right}, Typed{" 100000 ", Verdict::Right}, Typed{"10000", Verdict::Wrong},
                    Typed{"0", Verdict::Wrong}, Typed{"", Verdict::NotANumber}, Typed{"abc", Verdict::NotANumber},
                    Typed{"1e400", Verdict::NotANumber}, Typed{"-3", Verdict::NotANumber},
                    Typed{"100000.5", Verdict::NotANumber}, Typed{"10,00,00", Verdict::NotANumber},
                    Typed{"100,000.000", Verdict::NotANumber}, Typed{"99999999999999999999999", Verdict::NotANumber},
                    Typed{",100", Verdict::NotANumber}));

// The negative question is used so that AnswerOf and AnswerOutOf must point to the true negatives
// and everybody negative, not to the positives.
TEST(CountBox, EachBoxIsCheckedAgainstItsOwnCount)
{
    const Tree tree = TreeOf(FromExample(Example::Mammography, Asked::Negative, Given::Frequencies));
    const std::pair<Box, const char *> right[] = {{Box::Population, "100000"},     {Box::WithDisorder, "1000"},
                                                  {Box::WithoutDisorder, "99000"}, {Box::TruePositive, "800"},
                                                  {Box::FalseNegative, "200"},     {Box::FalsePositive, "9504"},
                                                  {Box::TrueNegative, "89496"},    {Box::AnswerOf, "89496"},
                                                  {Box::AnswerOutOf, "89696"},     {Box::AnswerPercent, "99.78"}};
    for (const auto &[box, text] : right) {
        EXPECT_EQ(Check(tree, box, text), Verdict::Right) << text;
        // No box holds 1, so it must be wrong for each of them; a check that accepted any number
        // would fail here.
        EXPECT_EQ(Check(tree, box, "1"), Verdict::Wrong) << text;
    }
}

TEST(Prediction, AnotherGroupsPrevalenceMovesTheAnswerAsBayesSays)
{
    // Mammography: 7.76 % at 1 %; at ten times the prevalence, 10 %, 48.1 %.
    const Problem problem = FromExample(Example::Mammography, Asked::Positive, Given::Probabilities);
    // Prevalence is per thousand in the problem, so 10 becomes 100, while PositivePredictiveValue
    // takes and returns fractions of one.
    EXPECT_EQ(ChangedPrevalence(problem), 100);
    EXPECT_NEAR(100 * PositivePredictiveValue(problem, 0.01), TreeOf(problem).answerPercent, 1e-9);
    // 0.1 × 0.8 = 0.08 against 0.9 × 0.096 = 0.0864, and 0.08 / 0.1664 is 48.08 %.
    const double higher = 100 * PositivePredictiveValue(problem, 0.1);
    EXPECT_NEAR(higher, 48.08, 0.005);
    EXPECT_EQ(Change(7.76, higher), Direction::Higher);
    EXPECT_EQ(Change(higher, 7.76), Direction::Lower);
    // The first argument is the old value and the second the new one. A difference of 0.03 points
    // still counts as no change.
    EXPECT_EQ(Change(7.76, 7.79), Direction::Same);
    EXPECT_TRUE(GuessClose(40, higher));
    EXPECT_TRUE(GuessClose(60, higher));
    EXPECT_FALSE(GuessClose(20, higher));
    // A guess that is not a number must be refused, not slip through a comparison.
    EXPECT_FALSE(GuessClose(std::nan(""), higher));
    // A small share: within 2 points.
    EXPECT_TRUE(GuessClose(3, 1.5));
    // 4 is 2.5 points from 1.5, while 3 is 1.5 points away and passes.
    EXPECT_FALSE(GuessClose(4, 1.5));
    // Above 5 % the group has a tenth of the prevalence, never below 0.1 %.
    Problem common = problem;
    common.prevalence = 300;
    EXPECT_EQ(ChangedPrevalence(common), 30);
    common.prevalence = 55;
    // A tenth of 55 is 5.5, which rounds up to 6 per thousand.
    EXPECT_EQ(ChangedPrevalence(common), 6);
    // At the ends one group is empty: with nobody ill the share is exactly 0, and with everybody
    // ill exactly 1, so plain equality will do.
    EXPECT_EQ(PositivePredictiveValue(common, 0), 0);
    EXPECT_EQ(PositivePredictiveValue(common, 1), 1);
}

TEST(Prediction, ASecondPositiveMammogram)
{
    // 7.76 % after one; the same test again: 80 % against 9.6 %, odds times
    // 8.33 again: 41.2 %.
    const Problem problem = FromExample(Example::Mammography, Asked::Positive, Given::Probabilities);
    // 0.01 × 0.8 × 0.8 = 0.0064 against 0.99 × 0.096 × 0.096 = 0.009124, which makes 41.23 %.
    const double twice = 100 * AfterSecondPositive(problem);
    EXPECT_NEAR(twice, 41.23, 0.005);
    EXPECT_EQ(Change(TreeOf(problem).answerPercent, twice), Direction::Higher);
}

TEST(Prediction, TheSecondAndThirdOfEachSixAskForOne)
{
    // Two rounds of six show that the pattern repeats: positions 1 and 7 ask about a changed
    // prevalence, 2 and 8 about a second positive.
    const std::vector<Problem> problems = ProblemSet(9, 12);
    for (std::size_t index = 0; index < problems.size(); ++index) {
        const Prediction expected = index % 6 == 1   ? Prediction::PrevalenceChange
                                    : index % 6 == 2 ? Prediction::SecondPositive
                                                     : Prediction::None;
        EXPECT_EQ(problems[index].prediction, expected) << index;
        if (expected != Prediction::None) {
            // Both predictions start from the chance of the disorder after a positive result, so
            // the problem itself must ask for that.
            EXPECT_EQ(problems[index].asked, Asked::Positive);
        }
    }
}
