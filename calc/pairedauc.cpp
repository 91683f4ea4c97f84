/*
 * Compares two tests given to the same people by the areas under their ROC curves, and lays the
 * same people out as curves and paired tables. ComparePairedAreas goes over the people twice: it
 * first fills one list for each test and group, then looks up each person's level in the other
 * group's list. The mean of these placements is a test's area, and their scatter gives the
 * variances and the covariance.
 */
#include "pairedauc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace calc {

namespace {

// The weighted share of values below x, ties half: a person's placement
// among the other group's results. sorted holds (value, running weight).
class Placements {
public:
    // finish has to follow the last add and precede below: until then the values are unsorted and
    // the running weights are 0.
    void add(double value, double count) { m_values.push_back({value, count}); }
    void finish()
    {
        std::ranges::sort(m_values, {}, &Entry::value);
        double running = 0;
        for (Entry &entry : m_values) {
            running += entry.count;
            entry.through = running;
        }
        m_total = running;
    }
    [[nodiscard]] double total() const { return m_total; }
    // Share of values below x plus half the share equal to x.
    [[nodiscard]] double below(double x) const
    {
        // Ties form the run from first to last. With values 1, 2, 2 and counts 3, 1, 4 the running
        // weights are 3, 4, 8, so below(2) is (3 + 5 / 2) / 8 = 0.6875.
        const auto first = std::ranges::lower_bound(m_values, x, {}, &Entry::value);
        const auto last = std::ranges::upper_bound(m_values, x, {}, &Entry::value);
        const double under = first == m_values.begin() ? 0 : std::prev(first)->through;
        const double through = last == m_values.begin() ? 0 : std::prev(last)->through;
        return (under + (through - under) / 2) / m_total;
    }

private:
    struct Entry {
        double value = 0, count = 0, through = 0;
    };
    std::vector<Entry> m_values;
    double m_total = 0;
};

// The weighted covariance matrix of two placements, divided by n - 1.
std::array<double, 3> Spread(const std::vector<std::array<double, 3>> &rows, double n, double meanA, double meanB)
{
    // A row with count 5 weighs as five people, so n is the sum of the counts, not the number of
    // rows; it has to exceed 1.
    std::array<double, 3> s{}; // aa, bb, ab
    for (const auto &[a, b, count] : rows) {
        s[0] += count * (a - meanA) * (a - meanA);
        s[1] += count * (b - meanB) * (b - meanB);
        s[2] += count * (a - meanA) * (b - meanB);
    }
    for (double &value : s)
        value /= n - 1;
    return s;
}

Interval Clamped(double value, double variance)
{
    const double margin = kZ95 * std::sqrt(std::max(variance, 0.0));
    return {std::max(value - margin, 0.0), std::min(value + margin, 1.0)};
}

} // namespace

PairedAreas ComparePairedAreas(std::span<const LevelPair> people)
{
    // Each test's results among those without (for the placements of those
    // with the disorder) and among those with it.
    std::array<Placements, 2> without, with;
    double n1 = 0;
    double n0 = 0;
    for (const LevelPair &p : people) {
        // Written as a negation so that a count that is not a number is passed over too, besides 0
        // and negative ones.
        if (!(p.count > 0))
            continue;
        (p.disorder ? with : without)[0].add(p.a, p.count);
        (p.disorder ? with : without)[1].add(p.b, p.count);
        (p.disorder ? n1 : n0) += p.count;
    }
    PairedAreas result;
    // Spread divides by n - 1 and below by its group's total, so smaller groups leave here with
    // defined still false.
    if (n1 < 2 || n0 < 2)
        return result;
    for (Placements *group : {&without[0], &without[1], &with[0], &with[1]})
        group->finish();

    // V10: a person with the disorder, above those without; V01: a person
    // without it, below those with it (1 - their share below).
    std::vector<std::array<double, 3>> v10, v01;
    double sumA = 0;
    double sumB = 0;
    for (const LevelPair &p : people) {
        if (!(p.count > 0))
            continue;
        if (p.disorder) {
            v10.push_back({without[0].below(p.a), without[1].below(p.b), p.count});
            sumA += p.count * v10.back()[0];
            sumB += p.count * v10.back()[1];
        } else {
            v01.push_back({1 - with[0].below(p.a), 1 - with[1].below(p.b), p.count});
        }
    }
    result.defined = true;
    // Levels 3 and 1 with the disorder against 2 and 1 without it give placements 1 and 0.25, mean
    // 0.625. Seen from those without they are 0.5 and 0.75, the same mean, which is why one area
    // serves both Spread calls.
    result.areaA = std::clamp(sumA / n1, 0.0, 1.0);
    result.areaB = std::clamp(sumB / n1, 0.0, 1.0);
    const std::array<double, 3> s10 = Spread(v10, n1, result.areaA, result.areaB);
    const std::array<double, 3> s01 = Spread(v01, n0, result.areaA, result.areaB);
    const double varA = s10[0] / n1 + s01[0] / n0;
    const double varB = s10[1] / n1 + s01[1] / n0;
    const double cov = s10[2] / n1 + s01[2] / n0;
    result.intervalA = Clamped(result.areaA, varA);
    result.intervalB = Clamped(result.areaB, varB);
    result.difference = result.areaA - result.areaB;
    const double variance = varA + varB - 2 * cov;
    // Tests that place everybody alike have a variance of 0 but for rounding. z would then divide
    // by next to nothing, so the interval, z and p stay empty.
    if (variance > 1e-15) {
        const double margin = kZ95 * std::sqrt(variance);
        result.differenceInterval = Interval{result.difference - margin, result.difference + margin};
        result.z = result.difference / std::sqrt(variance);
        // The two-sided p of the normal distribution: z = 1.96 gives about 0.05.
        result.p = std::erfc(std::abs(*result.z) / std::numbers::sqrt2);
    }
    return result;
}

std::vector<double> LevelsOf(std::span<const LevelPair> people, bool testB)
{
    std::vector<double> levels;
    for (const LevelPair &p : people)
        levels.push_back(testB ? p.b : p.a);
    std::sort(levels.begin(), levels.end());
    // unique drops only equal neighbours, which is why the sort comes first.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

std::vector<RocPoint> RocPointsOf(std::span<const LevelPair> people, bool testB)
{
    double with = 0;
    double without = 0;
    for (const LevelPair &p : people)
        (p.disorder ? with : without) += std::max(p.count, 0.0);
    if (!(with > 0) || !(without > 0))
        return {};
    std::vector<RocPoint> points{{0, 0}};
    std::vector<double> levels = LevelsOf(people, testB);
    std::reverse(levels.begin(), levels.end()); // the most suggestive first
    // Each cut-off counts everybody afresh, so the work grows with levels times people.
    for (const double cutOff : levels) {
        double truePositives = 0;
        double falsePositives = 0;
        for (const LevelPair &p : people) {
            if ((testB ? p.b : p.a) >= cutOff)
                (p.disorder ? truePositives : falsePositives) += std::max(p.count, 0.0);
        }
        points.push_back({falsePositives / without, truePositives / with});
    }
    return points;
}

PairedTable CutOffTable(std::span<const LevelPair> people, double cutOffA, double cutOffB)
{
    PairedTable table;
    for (const LevelPair &p : people) {
        PairedCounts &group = p.disorder ? table.with : table.without;
        const bool a = p.a >= cutOffA;
        const bool b = p.b >= cutOffB;
        (a ? (b ? group.bothPositive : group.onlyA) : (b ? group.onlyB : group.bothNegative)) += p.count;
    }
    return table;
}

} // namespace calc
