#include "paired.h"

#include "figures.h"
#include "levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace calc {

namespace {

// The eight cells in the order of the texts, as bits of a set of cells.
enum Cell : unsigned {
    WithBoth = 1U << 0,
    WithOnlyA = 1U << 1,
    WithOnlyB = 1U << 2,
    WithNeither = 1U << 3,
    WithoutBoth = 1U << 4,
    WithoutOnlyA = 1U << 5,
    WithoutOnlyB = 1U << 6,
    WithoutNeither = 1U << 7,
};

double CountOf(const PairedTable &t, unsigned cells)
{
    const double counts[] = {t.with.bothPositive,    t.with.onlyA,    t.with.onlyB,    t.with.bothNegative,
                             t.without.bothPositive, t.without.onlyA, t.without.onlyB, t.without.bothNegative};
    double sum = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (cells & (1U << i))
            sum += counts[i];
    }
    return sum;
}

// The two-sided p of a standard normal z.
double NormalP(double z) { return std::erfc(std::abs(z) / std::numbers::sqrt2); }

// The p of a chi-square with one degree of freedom.
double ChiSquareP(double x) { return std::erfc(std::sqrt(x / 2)); }

McNemar McNemarTest(double onlyA, double onlyB)
{
    const double n = onlyA + onlyB;
    McNemar test;
    test.exactP = ExactMcNemarP(std::min(onlyA, onlyB), n);
    if (n < kFewestForChiSquare) {
        test.chiSquareWhy = NoTest::TooFewForChiSquare;
        return test;
    }
    const double difference = std::abs(onlyA - onlyB);
    test.chiSquare = difference * difference / n;
    test.chiSquareP = ChiSquareP(*test.chiSquare);
    const double corrected = std::max(difference - 1, 0.0);
    test.correctedChiSquare = corrected * corrected / n;
    test.correctedP = ChiSquareP(*test.correctedChiSquare);
    return test;
}

// a and b the two proportions of a group of n; onlyA and onlyB the people
// whom only A, only B classify right. The Wald variance of the paired
// difference is ((onlyA + onlyB) - (onlyB - onlyA)^2 / n) / n^2.
PairedDifference Difference(double a, double b, double onlyA, double onlyB, double n)
{
    PairedDifference d;
    d.a = a;
    d.b = b;
    d.difference = b - a;
    d.onlyA = onlyA;
    d.onlyB = onlyB;
    if (onlyA + onlyB == 0) {
        d.why = NoTest::NoDiscordantPairs;
        return d;
    }
    const double spread = (onlyB - onlyA) / n;
    const double variance = ((onlyA + onlyB) / n - spread * spread) / n;
    const double margin = kZ95 * std::sqrt(std::max(variance, 0.0));
    d.interval = Interval{std::max(d.difference - margin, -1.0), std::min(d.difference + margin, 1.0)};
    d.mcnemar = McNemarTest(onlyA, onlyB);
    return d;
}

// The ratio of two proportions of sums of cells, (numA / denA) / (numB / denB),
// of one multinomial sample. By the delta method, cov(ln S, ln T) is
// n(S and T) / (S T) - 1 / N for sums S and T of cells; the -1 / N terms
// cancel as the signs of the four logs sum to 0 (Moskowitz & Pepe 2006).
RelativeValue Relative(const PairedTable &t, unsigned numA, unsigned denA, unsigned numB, unsigned denB)
{
    RelativeValue r;
    const unsigned sets[] = {numA, denA, numB, denB};
    const double signs[] = {1, -1, -1, 1};
    double sums[4];
    for (int i = 0; i < 4; ++i)
        sums[i] = CountOf(t, sets[i]);
    if (sums[1] == 0 || sums[3] == 0) {
        r.why = NoTest::NobodyPositive;
        return r;
    }
    r.a = sums[0] / sums[1];
    r.b = sums[2] / sums[3];
    if (sums[0] == 0 || sums[2] == 0) {
        r.why = NoTest::ZeroValue;
        return r;
    }
    r.ratio = (sums[0] * sums[3]) / (sums[1] * sums[2]);
    double variance = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            variance += signs[i] * signs[j] * CountOf(t, sets[i] & sets[j]) / (sums[i] * sums[j]);
    }
    // Rounding leaves a last bit where the tests agree on everybody who counts.
    if (!(variance > 1e-12 / sums[0])) {
        r.why = NoTest::NoVariance;
        return r;
    }
    const double log = std::log(*r.ratio);
    const double margin = kZ95 * std::sqrt(variance);
    r.interval = Interval{std::exp(log - margin), std::exp(log + margin)};
    r.z = log / std::sqrt(variance);
    r.p = NormalP(*r.z);
    return r;
}

// The cells that count for one predictive value: among the people it is
// about (with the disorder for PPV, without it for NPV) and among the others,
// those with that result (positive for PPV, negative for NPV) by both tests,
// by A only, by B only.
struct ScoreCells {
    double rightBoth, rightA, rightB, wrongBoth, wrongA, wrongB;
};

// Kosinski (Stat Med 2013;32:964-977), eq. for the weighted generalized
// score statistic: the squared difference of the two predictive values over
// its variance under equal values, pooled over both tests' results, less
// twice the share of the people counted in both.
ScoreTest KosinskiTest(const ScoreCells &c)
{
    ScoreTest test;
    const double resultsA = c.rightBoth + c.rightA + c.wrongBoth + c.wrongA;
    const double resultsB = c.rightBoth + c.rightB + c.wrongBoth + c.wrongB;
    if (resultsA == 0 || resultsB == 0) {
        test.why = NoTest::NobodyPositive;
        return test;
    }
    const double all = resultsA + resultsB;
    const double pooled = (2 * c.rightBoth + c.rightA + c.rightB) / all;
    const double shared = (c.rightBoth * (1 - pooled) * (1 - pooled) + c.wrongBoth * pooled * pooled) / all;
    const double spread = pooled * (1 - pooled) - 2 * shared;
    // Rounding leaves a last bit where both results agree on everybody.
    if (!(spread > 1e-12)) {
        test.why = NoTest::NoVariance;
        return test;
    }
    const double difference = (c.rightBoth + c.rightB) / resultsB - (c.rightBoth + c.rightA) / resultsA;
    test.chiSquare = difference * difference / (spread * (1 / resultsA + 1 / resultsB));
    test.p = ChiSquareP(*test.chiSquare);
    return test;
}

std::optional<Measures> MeasuresOf(const Entries &e)
{
    const std::string tp = ShortestFigure(e.tp), fp = ShortestFigure(e.fp), fn = ShortestFigure(e.fn),
                      tn = ShortestFigure(e.tn);
    return ComputeMeasures({.tp = tp, .fp = fp, .fn = fn, .tn = tn});
}

PairedCounts Independent(double n, double a, double b)
{
    return {n * a * b, n * a * (1 - b), n * (1 - a) * b, n * (1 - a) * (1 - b)};
}

} // namespace

Entries TestAEntries(const PairedTable &t)
{
    return {.tp = t.with.positiveA(),
            .fp = t.without.positiveA(),
            .fn = t.with.total() - t.with.positiveA(),
            .tn = t.without.total() - t.without.positiveA()};
}

Entries TestBEntries(const PairedTable &t)
{
    return {.tp = t.with.positiveB(),
            .fp = t.without.positiveB(),
            .fn = t.with.total() - t.with.positiveB(),
            .tn = t.without.total() - t.without.positiveB()};
}

// The terms C(n, i) / 2^n from i = k down, each the one before times
// i / (n - i + 1); the sum stops once they no longer change it, within a few
// standard deviations even for 10^12 pairs.
double ExactMcNemarP(double k, double n)
{
    if (!(n > 0) || 2 * k >= n)
        return 1;
    double term = std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) - n * std::numbers::ln2);
    double sum = 0;
    for (double i = k; i >= 0 && term > 0; --i) {
        sum += term;
        if (term < sum * 1e-17)
            break;
        term *= i / (n - i + 1);
    }
    return std::min(2 * sum, 1.0);
}

PairedComparison ComparePaired(const PairedTexts &texts)
{
    PairedComparison c;
    double counts[8];
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CountReading reading = ReadCount(texts[i]);
        if (reading.problem == LevelsProblem::NotACount || reading.problem == LevelsProblem::CountTooLarge) {
            c.problem =
                reading.problem == LevelsProblem::NotACount ? PairedProblem::NotACount : PairedProblem::CountTooLarge;
            c.field = i;
            return c;
        }
        counts[i] = reading.count;
    }
    PairedTable &t = c.table;
    t.with = {counts[0], counts[1], counts[2], counts[3]};
    t.without = {counts[4], counts[5], counts[6], counts[7]};
    const double with = t.with.total();
    const double without = t.without.total();
    if (with == 0 || without == 0) {
        c.problem = with == 0 ? PairedProblem::NobodyWithDisorder : PairedProblem::NobodyWithoutDisorder;
        return c;
    }

    c.testA = MeasuresOf(TestAEntries(t));
    c.testB = MeasuresOf(TestBEntries(t));
    const double sensitivityA = t.with.positiveA() / with;
    const double sensitivityB = t.with.positiveB() / with;
    const double positiveRateA = t.without.positiveA() / without;
    const double positiveRateB = t.without.positiveB() / without;
    c.sensitivity = Difference(sensitivityA, sensitivityB, t.with.onlyA, t.with.onlyB, with);
    // Without the disorder a test is right when negative: A alone is right in A-B+.
    c.specificity = Difference(1 - positiveRateA, 1 - positiveRateB, t.without.onlyB, t.without.onlyA, without);

    c.ppv = Relative(t, WithBoth | WithOnlyA, WithBoth | WithOnlyA | WithoutBoth | WithoutOnlyA, WithBoth | WithOnlyB,
                     WithBoth | WithOnlyB | WithoutBoth | WithoutOnlyB);
    c.npv = Relative(t, WithoutOnlyB | WithoutNeither, WithoutOnlyB | WithoutNeither | WithOnlyB | WithNeither,
                     WithoutOnlyA | WithoutNeither, WithoutOnlyA | WithoutNeither | WithOnlyA | WithNeither);
    c.ppv.score = KosinskiTest(
        {t.with.bothPositive, t.with.onlyA, t.with.onlyB, t.without.bothPositive, t.without.onlyA, t.without.onlyB});
    // A negative by A alone is A-B+.
    c.npv.score = KosinskiTest(
        {t.without.bothNegative, t.without.onlyB, t.without.onlyA, t.with.bothNegative, t.with.onlyB, t.with.onlyA});

    c.bothPositive = {.sensitivity = t.with.bothPositive / with, .specificity = 1 - t.without.bothPositive / without};
    c.eitherPositive = {.sensitivity = 1 - t.with.bothNegative / with, .specificity = t.without.bothNegative / without};
    c.independent.with = Independent(with, sensitivityA, sensitivityB);
    c.independent.without = Independent(without, positiveRateA, positiveRateB);
    return c;
}

} // namespace calc
