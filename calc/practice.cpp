/*
 * Makes exercises on what a test result means, works out their counts and judges typed answers.
 * Rates are whole tenths of a per cent, so 10 is 1 %. The generators draw rates until
 * WholePopulation finds a population that keeps the counts whole; TreeOf turns a problem into
 * those counts, and Check compares them with what was typed. ProblemSet mixes the kinds of problem
 * from one random engine, so each draw affects the problems after it. The functions at the end
 * work with shares and percentages instead of counts, for predictions and guesses.
 */
#include "practice.h"

#include <algorithm>
#include <cmath>

namespace calc::practice {

namespace {

// ReadCount tests against this after each digit, so value * 10 + 9 stays far inside 64 bits.
constexpr std::int64_t kMostCount = 1'000'000'000'000;

// The first candidates of each rate are the round ones a textbook uses.
constexpr std::array kPrevalences = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  15,  20,  25,
                                     30, 40, 50, 60, 70, 80, 90, 100, 120, 150, 200, 250, 300};

struct ExampleRates {
    Example example;
    int prevalence, sensitivity, falsePositiveRate;
};
// As scenario/examples/*.quorvane give them (the tests compare).
constexpr std::array kExampleRates = {
    ExampleRates{Example::Mammography, 10, 800, 96},
    ExampleRates{Example::ColorectalCancer, 3, 500, 30},
    ExampleRates{Example::Gynaecologists, 10, 900, 90},
    ExampleRates{Example::HarvardMedicalSchool, 1, 1000, 50},
};

// Each level's shares of those with and without the disorder, in tenths of
// a per cent: a clearly positive result is common with the disorder and
// rare without it, a negative one the other way round.
struct LevelShares {
    // Both ends can be drawn: each range is a multiple of its step in GenerateLevels, 10 with the
    // disorder and 5 without.
    int leastWith, mostWith, leastWithout, mostWithout;
};
// Indexed by Problem::level, from the clearly positive result down to the negative one.
constexpr std::array<LevelShares, kLevels> kLevelShares = {{
    {400, 800, 10, 100},
    {100, 400, 50, 200},
    {50, 300, 700, 950},
}};

// count × rate / 1000 when it is whole.
std::optional<std::int64_t> Share(std::int64_t count, int rate)
{
    // Kept in integers so that the test for a whole count is exact: 1,000 at rate 3 is 3, while
    // 100 at rate 3 would be 0.3 and gives none.
    const std::int64_t tenths = count * rate;
    if (tenths % 1000 != 0)
        return std::nullopt;
    return tenths / 1000;
}

int Draw(std::mt19937 &random, int least, int most, int step)
{
    // Draws the number of steps, not the value: 400 to 800 by 10 is 0 to 40 steps, both ends
    // included. Were the range no multiple of the step, most could not come up.
    return least + step * std::uniform_int_distribution<int>(0, (most - least) / step)(random);
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::int64_t Tree::count(Box box) const
{
    switch (box) {
    case Box::Population:
        return population;
    case Box::WithDisorder:
        return withDisorder;
    case Box::WithoutDisorder:
        return withoutDisorder;
    case Box::TruePositive:
        return truePositive;
    case Box::FalseNegative:
        return falseNegative;
    case Box::FalsePositive:
        return falsePositive;
    case Box::TrueNegative:
        return trueNegative;
    case Box::SecondTruePositive:
        return secondTruePositive;
    case Box::SecondFalsePositive:
        return secondFalsePositive;
    case Box::AnswerOf:
        return answerOf;
    case Box::AnswerOutOf:
        return answerOutOf;
    // A percentage, not a count. Check compares it apart and does not ask for it here.
    case Box::AnswerPercent:
        break;
    }
    return 0;
}

std::optional<std::int64_t> WholePopulation(int prevalence, int sensitivity, int falsePositiveRate)
{
    // The first population that fits wins, so the order of kPopulations matters. For rates 10, 800
    // and 95, 10,000 fails because 9,900 × 95 / 1000 is 940.5; 100,000 fits with 1,000, 800 and
    // 9,405. The remaining boxes are differences of whole counts and need no test.
    for (const std::int64_t population : kPopulations) {
        const auto with = Share(population, prevalence);
        if (with && Share(*with, sensitivity) && Share(population - *with, falsePositiveRate))
            return population;
    }
    return std::nullopt;
}

std::optional<std::int64_t> WholePopulation(const Problem &problem)
{
    if (problem.tests != 2)
        return WholePopulation(problem.prevalence, problem.sensitivity, problem.falsePositiveRate);
    for (const std::int64_t population : kPopulations) {
        const auto with = Share(population, problem.prevalence);
        if (!with)
            continue;
        const auto positive = Share(*with, problem.sensitivity);
        const auto falsePositive = Share(population - *with, problem.falsePositiveRate);
        // The second test is given only to those positive on the first, so its rates apply to
        // these two counts and not to the whole groups.
        if (positive && falsePositive && Share(*positive, problem.secondSensitivity) &&
            Share(*falsePositive, problem.secondFalsePositiveRate))
            return population;
    }
    return std::nullopt;
}

bool HasBox(const Problem &problem, Box box)
{
    return problem.tests == 2 || (box != Box::SecondTruePositive && box != Box::SecondFalsePositive);
}

Tree TreeOf(const Problem &problem)
{
    Tree tree;
    tree.population = problem.population;
    // Rounded only where a problem's population does not make them whole.
    tree.withDisorder = std::llround(double(problem.population) * problem.prevalence / 1000);
    // One branch of each pair is rounded and the other is the remainder, so the two add up to
    // their parent even after rounding: 9,900 without the disorder at rate 95 give 941 false
    // positives and 8,959 true negatives.
    tree.withoutDisorder = tree.population - tree.withDisorder;
    tree.truePositive = std::llround(double(tree.withDisorder) * problem.sensitivity / 1000);
    tree.falseNegative = tree.withDisorder - tree.truePositive;
    tree.falsePositive = std::llround(double(tree.withoutDisorder) * problem.falsePositiveRate / 1000);
    tree.trueNegative = tree.withoutDisorder - tree.falsePositive;
    // With two tests the answer is about people positive twice, whatever problem.asked says.
    if (problem.tests == 2) {
        tree.secondTruePositive = std::llround(double(tree.truePositive) * problem.secondSensitivity / 1000);
        tree.secondFalsePositive = std::llround(double(tree.falsePositive) * problem.secondFalsePositiveRate / 1000);
        tree.answerOf = tree.secondTruePositive;
        tree.answerOutOf = tree.secondTruePositive + tree.secondFalsePositive;
    } else if (problem.asked == Asked::Positive) {
        tree.answerOf = tree.truePositive;
        tree.answerOutOf = tree.truePositive + tree.falsePositive;
    } else {
        // For a negative result the answer is the share of those testing negative who are without
        // the disorder.
        tree.answerOf = tree.trueNegative;
        tree.answerOutOf = tree.trueNegative + tree.falseNegative;
    }
    // Nobody with the result asked about would mean dividing by 0. For rates 10, 800 and 95 in
    // 100,000 it is 800 of 10,205, about 7.84 %.
    tree.answerPercent = tree.answerOutOf > 0 ? 100.0 * double(tree.answerOf) / double(tree.answerOutOf) : 0;
    return tree;
}

Problem Generate(std::mt19937 &random, Asked asked, Given given)
{
    Problem problem;
    problem.asked = asked;
    problem.given = given;
    // Most draws give whole counts in 100,000 at least; should a thousand
    // in a row not, rates that do stand in.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        problem.prevalence =
            kPrevalences[std::uniform_int_distribution<std::size_t>(0, kPrevalences.size() - 1)(random)];
        problem.sensitivity = Draw(random, kLeastSensitivity, kMostSensitivity, 10);
        problem.falsePositiveRate = Draw(random, kLeastFalsePositiveRate, kMostFalsePositiveRate, 5);
        if (const auto population =
                WholePopulation(problem.prevalence, problem.sensitivity, problem.falsePositiveRate)) {
            problem.population = *population;
            const Tree tree = TreeOf(problem);
            // Whole counts may still be 0, and a tree with an empty box is drawn again. TreeOf
            // reads problem.population, so that is set first.
            if (tree.truePositive > 0 && tree.falseNegative > 0 && tree.falsePositive > 0 && tree.trueNegative > 0)
                return problem;
        }
    }
    // In 100,000 these rates give 1,000 with the disorder, 800 of them positive, and 9,405 false
    // positives.
    problem.prevalence = 10;
    problem.sensitivity = 800;
    problem.falsePositiveRate = 95;
    problem.population = 100000;
    return problem;
}

Problem GenerateTwoTests(std::mt19937 &random, Given given)
{
    Problem problem;
    problem.given = given;
    // Has to be set before the loop: WholePopulation and TreeOf both look at it to include the
    // second test.
    problem.tests = 2;
    // Fewer draws than with one test give whole counts at the second level
    // too: more attempts, then rates that do.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        problem.prevalence =
            kPrevalences[std::uniform_int_distribution<std::size_t>(0, kPrevalences.size() - 1)(random)];
        problem.sensitivity = Draw(random, kLeastSensitivity, kMostSensitivity, 10);
        problem.falsePositiveRate = Draw(random, kLeastFalsePositiveRate, kMostFalsePositiveRate, 5);
        problem.secondSensitivity = Draw(random, kLeastSensitivity, kMostSensitivity, 10);
        problem.secondFalsePositiveRate = Draw(random, kLeastFalsePositiveRate, kMostFalsePositiveRate, 5);
        if (const auto population = WholePopulation(problem)) {
            problem.population = *population;
            const Tree tree = TreeOf(problem);
            // Beyond empty boxes this refuses a second test that finds everybody the first one
            // found. The first test's positives need no check of their own, as the second's are
            // among them.
            if (tree.falseNegative > 0 && tree.trueNegative > 0 && tree.secondTruePositive > 0 &&
                tree.secondFalsePositive > 0 && tree.secondTruePositive < tree.truePositive)
                return problem;
        }
    }
    // 1 %, 90 % and 10 %, then 80 % and 5 %: in 100,000, 1,000 with the
    // disorder, 900 positive, 720 twice; 99,000 without, 9,900, 495.
    problem.prevalence = 10;
    problem.sensitivity = 900;
    problem.falsePositiveRate = 100;
    problem.secondSensitivity = 800;
    problem.secondFalsePositiveRate = 50;
    problem.population = 100000;
    return problem;
}

Problem GenerateLevels(std::mt19937 &random, Given given)
{
    Problem problem;
    problem.given = given;
    problem.levels = kLevels;
    // Drawn once and kept through the attempts, so that a level whose rates seldom give whole
    // counts does not become rarer.
    problem.level = std::uniform_int_distribution<int>(0, kLevels - 1)(random);
    const LevelShares &shares = kLevelShares[std::size_t(problem.level)];
    for (int attempt = 0; attempt < 1000; ++attempt) {
        problem.prevalence =
            kPrevalences[std::uniform_int_distribution<std::size_t>(0, kPrevalences.size() - 1)(random)];
        // Here the two rates are the shares of people who get this very level, with and without
        // the disorder; the tree's positives are the people at that level.
        problem.sensitivity = Draw(random, shares.leastWith, shares.mostWith, 10);
        problem.falsePositiveRate = Draw(random, shares.leastWithout, shares.mostWithout, 5);
        if (const auto population =
                WholePopulation(problem.prevalence, problem.sensitivity, problem.falsePositiveRate)) {
            problem.population = *population;
            const Tree tree = TreeOf(problem);
            if (tree.truePositive > 0 && tree.falseNegative > 0 && tree.falsePositive > 0 && tree.trueNegative > 0)
                return problem;
        }
    }
    // 2 % of 10,000 is 200, and 30 % of them 60; 10 % of the 9,800 is 980.
    problem.level = 1;
    // 300 and 100 lie in the middle row of kLevelShares, which is why the drawn level is replaced
    // along with the rates.
    problem.prevalence = 20;
    problem.sensitivity = 300;
    problem.falsePositiveRate = 100;
    problem.population = 10000;
    return problem;
}

Problem FromExample(Example example, Asked asked, Given given)
{
    Problem problem;
    problem.example = example;
    problem.asked = asked;
    problem.given = given;
    // Uses no random draws, and unlike the generators accepts empty boxes: a sensitivity of 1000
    // leaves no false negatives.
    for (const ExampleRates &rates : kExampleRates) {
        if (rates.example == example) {
            problem.prevalence = rates.prevalence;
            problem.sensitivity = rates.sensitivity;
            problem.falsePositiveRate = rates.falsePositiveRate;
        }
    }
    // Should no population keep the counts whole, 100,000 stands in and TreeOf rounds.
    problem.population =
        WholePopulation(problem.prevalence, problem.sensitivity, problem.falsePositiveRate).value_or(100000);
    return problem;
}

std::vector<Problem> ProblemSet(std::uint32_t seed, int size)
{
    // The engine's sequence is fixed by the C++ standard but the distributions' results are not,
    // so a seed repeats its set only with the same library.
    std::mt19937 random(seed);
    std::vector<Problem> problems;
    for (int index = 0; index < size; ++index) {
        // The negative predictive value, the harder question, comes later in
        // each six.
        const Asked asked = index % 6 < 3 ? Asked::Positive : Asked::Negative;
        const Given given = index % 2 == 0 ? Given::Probabilities : Given::Frequencies;
        // The fifth and sixth of each six have an even and an odd index respectively, so going by
        // index would give each of these kinds one format for ever. The seed's parity varies it
        // between sets.
        const Given bySeed = seed % 2 == 0 ? Given::Probabilities : Given::Frequencies;
        // These two places are decided first, so an example that falls on one of them is left out,
        // not put off.
        if (index % 6 == 4)
            problems.push_back(GenerateTwoTests(random, bySeed));
        else if (index % 6 == 5)
            problems.push_back(GenerateLevels(random, bySeed));
        else if (index % kExamplesEvery == kExamplesEvery - 1)
            problems.push_back(
                FromExample(kExamples[std::size_t(index / kExamplesEvery) % kExamples.size()], asked, given));
        else
            problems.push_back(Generate(random, asked, given));
        // The second and third of each six ask about a positive result and have one test without
        // levels, so the predictions fall on plain problems or examples.
        if (index % 6 == 1)
            problems.back().prediction = Prediction::PrevalenceChange;
        else if (index % 6 == 2)
            problems.back().prediction = Prediction::SecondPositive;
    }
    return problems;
}

std::optional<std::int64_t> ReadCount(std::string_view text)
{
    text = Trimmed(text);
    // A digit at both ends rules out signs and separators there, and means that at least one digit
    // precedes the first separator.
    if (text.empty() || text.size() > 24 || !IsDigit(text.front()) || !IsDigit(text.back()))
        return std::nullopt;
    // Either no separator, or one kind of separator before each group of three.
    char separator = 0;
    // The digits since the last separator. 12,345 has groups of 2 and 3 and reads as 12345; 1.000
    // is a thousand, not a decimal; 1,23 and 1234,567 are refused.
    int groupDigits = 0;
    bool grouped = false;
    std::int64_t value = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            value = value * 10 + (c - '0');
            ++groupDigits;
            if (value > kMostCount)
                return std::nullopt;
            continue;
        }
        if (c != ',' && c != '.' && c != '\'' && c != ' ')
            return std::nullopt;
        // The first group may have one to three digits, each later one exactly three; two
        // separators in a row fail because the group between them has none.
        if ((separator != 0 && c != separator) || (grouped && groupDigits != 3) || groupDigits > 3)
            return std::nullopt;
        separator = c;
        grouped = true;
        groupDigits = 0;
    }
    // No separator follows the last group, so its length is checked here.
    if (grouped && groupDigits != 3)
        return std::nullopt;
    return value;
}

std::optional<TypedPercent> ReadPercent(std::string_view text)
{
    text = Trimmed(text);
    // Takes off one sign and the spaces before it, so 7.8 % and 7.8% read alike.
    if (!text.empty() && text.back() == '%')
        text = Trimmed(text.substr(0, text.size() - 1));
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    TypedPercent typed;
    bool point = false;
    bool digits = false;
    double scale = 1;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits = true;
            if (point) {
                scale /= 10;
                typed.value += scale * (c - '0');
                // Counts zeros too: 8.0 has one decimal and PercentCloseEnough holds it to a finer
                // rounding than 8. The input 4,75 gives 4 + 0.7 + 0.05 and two decimals.
                ++typed.decimals;
            } else {
                typed.value = typed.value * 10 + (c - '0');
            }
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
        // Checked at each character, so the value never grows far: 100 passes, 100.5 does not.
        if (typed.value > 100)
            return std::nullopt;
    }
    // A lone point or comma gets this far without being a number.
    if (!digits)
        return std::nullopt;
    return typed;
}

bool PercentCloseEnough(TypedPercent typed, double exact)
{
    if (!std::isfinite(typed.value) || !std::isfinite(exact))
        return false;
    // 0 and 100 claim certainty: 100 typed for 99.8 would pass as rounding, yet counts only when
    // exact.
    if ((typed.value == 0 || typed.value == 100) && typed.value != exact)
        return false;
    const double distance = std::abs(typed.value - exact);
    // A hair over the half unit: 4.75 typed as 4.8 is rounded right, but
    // binary fractions make the distance 0.05000000001.
    const double halfUnit = 0.5 * std::pow(10.0, -typed.decimals) * (1 + 1e-9);
    // The answer must be right to the decimals typed and within a twentieth of the exact value.
    // For 7.84, 8 passes, off by 0.16 with 0.392 allowed; for 1.4, 1 fails, off by 0.4 with only
    // 0.07 allowed.
    return distance <= halfUnit && distance <= exact / 20;
}

Verdict Check(const Tree &tree, Box box, std::string_view typed)
{
    if (box == Box::AnswerPercent) {
        // Unreadable input gets a verdict of its own, apart from a wrong answer. Percentages may
        // be rounded, while counts below have to match exactly.
        const auto percent = ReadPercent(typed);
        if (!percent)
            return Verdict::NotANumber;
        return PercentCloseEnough(*percent, tree.answerPercent) ? Verdict::Right : Verdict::Wrong;
    }
    const auto count = ReadCount(typed);
    if (!count)
        return Verdict::NotANumber;
    return *count == tree.count(box) ? Verdict::Right : Verdict::Wrong;
}

int ChangedPrevalence(const Problem &problem)
{
    // Up to 5 % the prevalence becomes ten times as high, above that a tenth, rounded half up: 50
    // gives 500, 60 gives 6 and 75 would give 8. The result thus stays a possible rate below 1000.
    return problem.prevalence <= 50 ? problem.prevalence * 10 : std::max(1, (problem.prevalence + 5) / 10);
}

double PositivePredictiveValue(const Problem &problem, double prevalence)
{
    // prevalence is a share from 0 to 1 here, unlike the rates in thousandths. With 0.01, 800 and
    // 95 it is 0.008 / (0.008 + 0.09405), about 0.078.
    const double positive = prevalence * problem.sensitivity / 1000;
    const double falsePositive = (1 - prevalence) * problem.falsePositiveRate / 1000;
    return positive + falsePositive > 0 ? positive / (positive + falsePositive) : 0;
}

double AfterSecondPositive(const Problem &problem)
{
    // The share after one positive result is the prevalence the second one meets.
    return PositivePredictiveValue(problem, PositivePredictiveValue(problem, problem.prevalence / 1000.0));
}

Direction Change(double beforePercent, double afterPercent)
{
    // Takes percentages, not shares: less than a tenth of a percentage point counts as no change.
    if (std::abs(afterPercent - beforePercent) < 0.1)
        return Direction::Same;
    return afterPercent > beforePercent ? Direction::Higher : Direction::Lower;
}

bool GuessClose(double guessPercent, double actualPercent)
{
    // Allows a quarter of the actual value but never less than 2 points: 10 either way at 40 %, 2
    // at 4 %. The allowance is the fixed 2 up to 8 %.
    return std::isfinite(guessPercent) && std::abs(guessPercent - actualPercent) <= std::max(2.0, actualPercent / 4);
}

} // namespace calc::practice
