#pragma once

// Practice problems of one test, of two in a row, or of a test read at
// several levels, worked out as a tree of natural frequencies.
//   a seed --Generate--> Problem (rates in tenths of a per cent, a population
//       of 1,000, 10,000 or 100,000 that makes every count of the tree whole)
//   a shipped example's rates --FromExample--> the same
//   Problem --Tree--> the count each box of the tree must hold and the answer
//   a typed box --Check--> right, wrong or not a number
//   a solved problem that asks for a prediction --ChangedPrevalence-->
//       another group's prevalence --PositivePredictiveValue--> (or
//       AfterSecondPositive) what the learner predicted, judged by Change
//       and GuessClose
// No sentences here: reporting/practicewording.h says them.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace calc::practice {

// Which predictive value the problem asks for.
enum class Asked { Positive, Negative };
// How the problem states its figures.
enum class Given { Probabilities, Frequencies };

// The boxes the learner fills in, in the order of the tree, then the answer.
enum class Box {
    Population,
    WithDisorder,
    WithoutDisorder,
    TruePositive,  // with the disorder, testing positive
    FalseNegative, // with the disorder, testing negative
    FalsePositive, // without the disorder, testing positive
    TrueNegative,  // without the disorder, testing negative
    // Only in a problem of two tests: of those positive on the first, those
    // positive on the second too.
    SecondTruePositive,
    SecondFalsePositive,
    AnswerOf,    // the x of "x of y"
    AnswerOutOf, // the y
    AnswerPercent,
};
inline constexpr std::array kBoxes = {Box::Population,   Box::WithDisorder,       Box::WithoutDisorder,
                                      Box::TruePositive, Box::FalseNegative,      Box::FalsePositive,
                                      Box::TrueNegative, Box::SecondTruePositive, Box::SecondFalsePositive,
                                      Box::AnswerOf,     Box::AnswerOutOf,        Box::AnswerPercent};

// The ranges generated problems keep to, in tenths of a per cent.
inline constexpr int kLeastPrevalence = 1, kMostPrevalence = 300;
inline constexpr int kLeastSensitivity = 500, kMostSensitivity = 990;
inline constexpr int kLeastFalsePositiveRate = 10, kMostFalsePositiveRate = 200;
inline constexpr std::array<std::int64_t, 3> kPopulations = {1000, 10000, 100000};

// What a solved problem asks the learner to predict, before it is shown:
// what another group's prevalence does to the answer, or a second positive
// result from the same test.
enum class Prediction { None, PrevalenceChange, SecondPositive };

// The shipped examples a problem can come from; None for a generated one,
// which names no real disorder or test.
enum class Example { None, Mammography, ColorectalCancer, Gynaecologists, HarvardMedicalSchool };

struct Problem {
    Example example = Example::None;
    Asked asked = Asked::Positive;
    Given given = Given::Probabilities;
    // Tenths of a per cent: 96 is 9.6 %.
    int prevalence = 10;
    int sensitivity = 800;
    int falsePositiveRate = 96;
    std::int64_t population = 100000;
    Prediction prediction = Prediction::None;
    // 2: everyone positive on the first test takes a second, independent of
    // the first given the disorder, and the question is about those positive
    // on both. Its rates in tenths of a per cent too.
    int tests = 1;
    int secondSensitivity = 0;
    int secondFalsePositiveRate = 0;
    // kLevels: the test gives one of kLevels results, and the question is
    // about those whose result is the level (0 the most positive). Then
    // sensitivity and falsePositiveRate hold the share of those with and
    // of those without the disorder who get that result, and the tree's
    // "positive" boxes are those with it.
    int levels = 0;
    int level = 0;

    friend bool operator==(const Problem &, const Problem &) = default;
};

// The counts of a problem's tree and its answer.
struct Tree {
    std::int64_t population = 0, withDisorder = 0, withoutDisorder = 0;
    std::int64_t truePositive = 0, falseNegative = 0, falsePositive = 0, trueNegative = 0;
    std::int64_t secondTruePositive = 0, secondFalsePositive = 0; // 0 with one test
    std::int64_t answerOf = 0, answerOutOf = 0;
    double answerPercent = 0;

    [[nodiscard]] std::int64_t count(Box box) const;
};

// The smallest of kPopulations in which every count of the tree is whole;
// none when there is none.
[[nodiscard]] std::optional<std::int64_t> WholePopulation(int prevalence, int sensitivity, int falsePositiveRate);

// The same for a problem of two tests: the second level whole too.
[[nodiscard]] std::optional<std::int64_t> WholePopulation(const Problem &problem);

// Whether the problem has the box: the second level only with two tests.
[[nodiscard]] bool HasBox(const Problem &problem, Box box);

[[nodiscard]] Tree TreeOf(const Problem &problem);

// A problem with rates in the generated ranges, drawn from random, whose tree
// has whole counts and at least one person in each of its boxes.
[[nodiscard]] Problem Generate(std::mt19937 &random, Asked asked, Given given);
// The same with two tests in a row, asked for the positive predictive value
// after both; the second test's rates in the same ranges as the first's.
[[nodiscard]] Problem GenerateTwoTests(std::mt19937 &random, Given given);

// A problem of a test read at kLevels levels, asked about a level drawn
// from random; each level's shares in ranges a test of its kind gives.
inline constexpr int kLevels = 3;
[[nodiscard]] Problem GenerateLevels(std::mt19937 &random, Given given);

// The problem of a shipped example (its rates as the example file gives them).
[[nodiscard]] Problem FromExample(Example example, Asked asked, Given given);
inline constexpr std::array kExamples = {Example::Mammography, Example::ColorectalCancer, Example::Gynaecologists,
                                         Example::HarvardMedicalSchool};

// A set of count problems: every kExamplesEvery-th from the shipped examples in
// turn, the others generated; asked for the positive and the negative
// predictive value and given in probabilities and frequencies in turn; the
// second of each six asks what another group's prevalence does, the third
// what a second positive result does. The step of difficulty goes one test
// (the positive predictive value), then the negative one, then two tests in
// a row, then a result at several levels: the fifth of each six is a
// generated problem of two tests, the sixth one of levels, each given in
// probabilities in a set of an even seed and in frequencies in the next.
inline constexpr int kExamplesEvery = 3;
[[nodiscard]] std::vector<Problem> ProblemSet(std::uint32_t seed, int size);

// What a typed box was found to be.
enum class Verdict { Right, Wrong, NotANumber };

// A count as a person types it: digits, optionally grouped in threes by ",",
// ".", "'" or a space ("10,000", "10.000", "10 000"), spaces around; whole
// and at most 10^12. None for anything else ("", "abc", "-3", "1e400", "2.5").
[[nodiscard]] std::optional<std::int64_t> ReadCount(std::string_view text);

// A percentage as a person types it: digits with one "." or "," before the
// decimals, an optional "%" after, spaces around, 0 to 100; with how many
// decimals were typed. None for anything else.
struct TypedPercent {
    double value = 0;
    int decimals = 0;
};
[[nodiscard]] std::optional<TypedPercent> ReadPercent(std::string_view text);

// Right when the typed percentage is the exact one rounded as far as the
// person wrote it (4.78 may be "4.78", "4.8" or "5"), is no farther from it
// than a twentieth of it, and reads 0 or 100 only when it is exactly that.
[[nodiscard]] bool PercentCloseEnough(TypedPercent typed, double exact);

// A box as typed, against the tree.
[[nodiscard]] Verdict Check(const Tree &tree, Box box, std::string_view typed);

// The prevalence a prediction asks about, in tenths of a per cent: ten times
// the problem's up to 5 %, a tenth of it above.
[[nodiscard]] int ChangedPrevalence(const Problem &problem);

// The share of those who test positive who have the disorder (a fraction),
// with the problem's test, at prevalence (a fraction, 0 to 1).
[[nodiscard]] double PositivePredictiveValue(const Problem &problem, double prevalence);

// The share of those who test positive twice who have the disorder, with
// the problem's test used twice, the two results independent of each other
// in people with the disorder and in those without.
[[nodiscard]] double AfterSecondPositive(const Problem &problem);

enum class Direction { Higher, Lower, Same };
// Same within a tenth of a percentage point, as a person would read it.
[[nodiscard]] Direction Change(double beforePercent, double afterPercent);

// A guess of a percentage is close when within a quarter of it, or within 2
// percentage points of a small one.
[[nodiscard]] bool GuessClose(double guessPercent, double actualPercent);

} // namespace calc::practice
