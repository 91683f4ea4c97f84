// A prevalence from a sample: checking its counts, the intervals it widens,
// and the Jeffreys intervals of the predictive values against R and against a
// seeded simulation.

#include "beta.h"
#include "levels.h"
#include "prevalence.h"
#include "secondtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace calc;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

Measures Table(const char *tp, const char *fp, const char *fn, const char *tn)
{
    return *ComputeMeasures({.tp = tp, .fp = fp, .fn = fn, .tn = tn});
}

Measures Rates(const char *pre, const char *dt, const char *t)
{
    return *ComputeMeasures({.pre = pre, .dt = dt, .t = t});
}

Prevalence Sampled(double x, double n) { return {.fraction = x / n, .sample = PrevalenceSample{.x = x, .n = n}}; }

// R's figures have seven significant figures.
void ExpectNear(const std::optional<double> &value, const std::optional<Interval> &interval, double expected,
                double low, double high)
{
    ASSERT_TRUE(value && interval);
    EXPECT_NEAR(*value, expected, 1e-6 * expected);
    EXPECT_NEAR(interval->low, low, 1e-6 * low);
    EXPECT_NEAR(interval->high, high, 1e-6 * high);
}

// The 2.5 % and 97.5 % quantiles of a seeded simulation of the posterior, with
// their own standard errors: half the spread of the order statistics one
// binomial standard deviation either side.
struct Quantile {
    double value = 0, error = 0;
};
struct SimulatedInterval {
    Quantile low, high;
};
struct Simulation {
    SimulatedInterval ppv, npv;
};

Simulation Simulate(const Entries &e, double x, double n)
{
    std::mt19937_64 random(20270103);
    const auto beta = [&random](double a, double b) {
        std::gamma_distribution<double> ga(a), gb(b);
        return [&random, ga, gb]() mutable {
            const double u = ga(random);
            return u / (u + gb(random));
        };
    };
    auto prevalence = beta(x + 0.5, n - x + 0.5);
    auto sensitivity = beta(e.tp + 0.5, e.fn + 0.5);
    auto specificity = beta(e.tn + 0.5, e.fp + 0.5);
    constexpr std::size_t kDraws = 1000000;
    std::vector<double> ppv(kDraws), npv(kDraws);
    for (std::size_t i = 0; i < kDraws; ++i) {
        const double p = prevalence();
        const double se = sensitivity();
        const double sp = specificity();
        ppv[i] = p * se / (p * se + (1 - p) * (1 - sp));
        npv[i] = (1 - p) * sp / ((1 - p) * sp + p * (1 - se));
    }
    const auto spread = static_cast<std::size_t>(std::sqrt(kDraws * 0.025 * 0.975));
    const auto quantile = [spread](const std::vector<double> &draws, std::size_t k) {
        return Quantile{draws[k], (draws[k + spread] - draws[k - spread]) / 2};
    };
    const auto interval = [&](std::vector<double> &draws) {
        std::ranges::sort(draws);
        return SimulatedInterval{quantile(draws, kDraws / 40), quantile(draws, kDraws - kDraws / 40)};
    };
    return {.ppv = interval(ppv), .npv = interval(npv)};
}

void ExpectInterval(const std::optional<Interval> &actual, const Interval &expected, double tolerance)
{
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->low, expected.low, tolerance);
    EXPECT_NEAR(actual->high, expected.high, tolerance);
}

// Within 0.0005 of the simulation, give or take three of its standard errors:
// with a posterior as wide as that of 3 1 1 4 those are a few 10^-4 themselves.
void ExpectSimulated(const std::optional<Interval> &actual, const SimulatedInterval &simulated)
{
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->low, simulated.low.value, 5e-4 + 3 * simulated.low.error);
    EXPECT_NEAR(actual->high, simulated.high.value, 5e-4 + 3 * simulated.high.error);
}

} // namespace

TEST(CheckSample, Faults)
{
    const struct {
        double x, n;
        SampleFault fault;
    } cases[] = {
        {8, 400, SampleFault::None},
        {0, 1, SampleFault::None},
        {5, 5, SampleFault::None},
        {1e15, 1e15, SampleFault::None},
        {1, 1e15 + 2, SampleFault::TooLarge},
        {0, 0, SampleFault::NoPeople},
        {6, 5, SampleFault::MoreThanAll},
        {-1, 5, SampleFault::Negative},
        {1, -5, SampleFault::Negative},
        {1.5, 5, SampleFault::NotWhole},
        {1, 5.5, SampleFault::NotWhole},
        {std::nan(""), 5, SampleFault::NotWhole},
        {1, kInf, SampleFault::TooLarge},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckSample(c.x, c.n), c.fault) << c.x << " of " << c.n;
}

TEST(Prevalence, LogitVariance)
{
    EXPECT_EQ(Known(0.3).logitVariance(), 0);
    EXPECT_DOUBLE_EQ(Sampled(8, 400).logitVariance(), 1.0 / 8 + 1.0 / 392);
    EXPECT_EQ(Sampled(0, 400).logitVariance(), kInf);
    EXPECT_EQ(Sampled(400, 400).logitVariance(), kInf);
}

// Without a sample the figures are those of the fraction alone, to the bit.
TEST(Prevalence, ExactIsTodays)
{
    for (const Measures &m : {Table("45", "6", "5", "144"), Rates("0.3", "50", "3")}) {
        const PredictiveValues today = PredictiveValuesAt(m, 0.02);
        const PredictiveValues exact = PredictiveValuesAt(m, Known(0.02));
        EXPECT_EQ(exact.ppv, today.ppv);
        EXPECT_EQ(exact.npv, today.npv);
        ASSERT_EQ(exact.ppvInterval.has_value(), today.ppvInterval.has_value());
        ASSERT_EQ(exact.npvInterval.has_value(), today.npvInterval.has_value());
        if (today.ppvInterval) {
            EXPECT_EQ(exact.ppvInterval->low, today.ppvInterval->low);
            EXPECT_EQ(exact.ppvInterval->high, today.ppvInterval->high);
            EXPECT_EQ(exact.npvInterval->low, today.npvInterval->low);
            EXPECT_EQ(exact.npvInterval->high, today.npvInterval->high);
        }
    }
}

// z <- qnorm(0.975); ci <- function(l, v) plogis(l + c(0, -1, 1) * z * sqrt(v))
// lp <- qlogis(8/400) + log((45/50) / (6/150)); vp <- 1/45 - 1/50 + 1/6 - 1/150
// ln <- -(qlogis(8/400) + log((5/50) / (144/150))); vn <- 1/5 - 1/50 + 1/144 - 1/150
// vx <- 1/8 + 1/392; ci(lp, vp); ci(lp, vp + vx); ci(ln, vn + vx)
// colorectal: lc <- qlogis(30/10000) + log(0.5 / 0.03); ci(lc, 1/30 + 1/9970)
// nc <- -(qlogis(30/10000) + log(0.5 / 0.97)); ci(nc, 1/30 + 1/9970)
TEST(Prevalence, WidenedIntervals)
{
    const Measures table = Table("45", "6", "5", "144");
    const PredictiveValues known = PredictiveValuesAt(table, 0.02);
    ExpectNear(known.ppv, known.ppvInterval, 0.3146853, 0.1725422, 0.5027765);
    const PredictiveValues sampled = PredictiveValuesAt(table, Sampled(8, 400));
    ExpectNear(sampled.ppv, sampled.ppvInterval, 0.3146853, 0.1378379, 0.5687505);
    ExpectNear(sampled.npv, sampled.npvInterval, 0.9978787, 0.9937329, 0.9992839);

    // The colorectal table at 30 in 10,000: tp 15, fp 299, fn 15, tn 9671 in
    // the commands above give lp, vp: ci(lp, vp) and ci(lp, vp + 1/30 + 1/9970).
    const Measures screened = Table("15", "299", "15", "9671");
    const PredictiveValues screenedKnown = PredictiveValuesAt(screened, 0.003);
    ExpectNear(screenedKnown.ppv, screenedKnown.ppvInterval, 0.04777070, 0.03333509, 0.06801773);
    const PredictiveValues screenedSampled = PredictiveValuesAt(screened, Sampled(30, 10000));
    ExpectNear(screenedSampled.ppv, screenedSampled.ppvInterval, 0.04777070, 0.02900108, 0.07771583);

    const Measures colorectal = Rates("0.3", "50", "3");
    EXPECT_FALSE(PredictiveValuesAt(colorectal, 0.003).ppvInterval);
    const PredictiveValues rates = PredictiveValuesAt(colorectal, Sampled(30, 10000));
    ExpectNear(rates.ppv, rates.ppvInterval, 0.04775549, 0.03385901, 0.0669601);
    ExpectNear(rates.npv, rates.npvInterval, 0.9984514, 0.9977854, 0.9989173);

    for (const double x : {0.0, 400.0}) {
        const PredictiveValues none = PredictiveValuesAt(table, Sampled(x, 400));
        EXPECT_FALSE(none.ppv || none.npv || none.ppvInterval || none.npvInterval) << x;
    }
}

// one: 45 6 5 144, two: 40 10 10 90, prevalence 8 of 400, ci and vx as above;
// lr <- function(tp, fp, fn, tn) c(log(tp/(tp+fn)) - log(fp/(fp+tn)), 1/tp - 1/(tp+fn) + 1/fp - 1/(fp+tn),
//                                 log(fn/(tp+fn)) - log(tn/(fp+tn)), 1/fn - 1/(tp+fn) + 1/tn - 1/(fp+tn))
// a <- lr(45, 6, 5, 144); b <- lr(40, 10, 10, 90); l0 <- qlogis(0.02) + a[1]
// ci(l0 + b[1], a[2] + b[2] + vx); ci(l0 + b[3], a[2] + b[4] + vx)
TEST(Prevalence, TwoTests)
{
    const Measures first = Table("45", "6", "5", "144");
    const SecondTest second = *ReadSecondTest({.tp = "40", .fp = "10", .fn = "10", .tn = "90"}).test;
    const TwoTests both = CombineTests(first, second, Sampled(8, 400));
    ExpectNear(both.bothPositive, both.bothPositiveInterval, 0.7860262, 0.5213293, 0.9253184);
    ExpectNear(both.positiveThenNegative, both.positiveThenNegativeInterval, 0.09259259, 0.0300027, 0.2518521);

    const TwoTests today = CombineTests(first, second, 0.02);
    const TwoTests exact = CombineTests(first, second, Known(0.02));
    EXPECT_EQ(exact.bothPositive, today.bothPositive);
    EXPECT_EQ(exact.bothPositiveInterval->low, today.bothPositiveInterval->low);
    EXPECT_EQ(exact.positiveThenNegativeInterval->high, today.positiveThenNegativeInterval->high);

    const TwoTests none = CombineTests(first, second, Sampled(0, 400));
    EXPECT_FALSE(none.bothPositive || none.positiveThenNegative || none.bothPositiveInterval);
    EXPECT_EQ(none.bothPositiveRule.sensitivity, today.bothPositiveRule.sensitivity);
}

// Levels with 30 20 10 0 with and 5 15 40 60 without the disorder; a level
// with a 0 gets 0.5 added to both of its counts and to the totals:
// lv <- function(a, b, A, B) c(log(a/A) - log(b/B), 1/a - 1/A + 1/b - 1/B)
// r <- lv(30, 5, 60, 120); ci(qlogis(0.02) + r[1], r[2] + vx); ci(qlogis(0.1) + r[1], r[2])
// r <- lv(0.5, 60.5, 60.5, 120.5); the same two
TEST(Prevalence, PostTest)
{
    const LevelTexts rows[] = {{"30", "5"}, {"20", "15"}, {"10", "40"}, {"0", "60"}};
    const Levels levels = ComputeLevels(rows);
    ASSERT_EQ(levels.problem, LevelsProblem::None);
    const struct {
        std::size_t level;
        Prevalence prevalence;
        double probability, low, high;
    } cases[] = {
        {0, Sampled(8, 400), 0.1967213, 0.07291025, 0.4326601},
        {0, Known(0.1), 0.5714286, 0.3527632, 0.7653574},
        {3, Sampled(8, 400), 0.0003358183, 1.936833e-05, 0.005792643},
        {3, Known(0.1), 0.001825619, 0.0001150464, 0.0282513},
    };
    for (const auto &c : cases) {
        const std::optional<PostTest> post = PostTestAt(levels.levels[c.level], c.prevalence);
        ASSERT_TRUE(post);
        EXPECT_EQ(post->probability, PostTestProbability(levels.levels[c.level], c.prevalence.fraction));
        ExpectNear(post->probability, post->interval, c.probability, c.low, c.high);
    }
    EXPECT_FALSE(PostTestAt(levels.levels[0], Sampled(0, 400)));
}

// R: pbeta(plogis(y), a, b) and qlogis(qbeta(q, a, b)).
TEST(Beta, AgreesWithR)
{
    const struct {
        double a, b, y, cdf;
    } cdfs[] = {
        {0.5, 0.5, 0, 0.5},
        {8.5, 392.5, -4, 0.360194597827556},
        {0.5, 400.5, -12, 0.0559110080627549},
        {30.5, 9970.5, -5.8, 0.501299300864483},
        {45.5, 5.5, 3, 0.947476619834433},
        {1e4, 1e6, -4.6, 0.697830073669096},
    };
    for (const auto &c : cdfs)
        EXPECT_NEAR(BetaLogitCdf(c.a, c.b, c.y), c.cdf, 1e-8 * c.cdf) << c.a << ", " << c.b << " at " << c.y;
    const struct {
        double a, b, q, y;
    } quantiles[] = {
        {8.5, 392.5, 0.025, -4.64696499008113},
        {0.5, 50.5, 1e-9, -45.6051190712681},
        {50.5, 0.5, 0.975, 11.5360140888494},
        {3.5, 1.5, 0.5, 0.985475167794426},
    };
    for (const auto &c : quantiles)
        EXPECT_NEAR(BetaLogitQuantile(c.a, c.b, c.q), c.y, 1e-9 * std::abs(c.y)) << c.a << ", " << c.b << " at " << c.q;
}

TEST(JeffreysIntervals, AgreeWithSimulation)
{
    const struct {
        const char *tp, *fp, *fn, *tn;
        double x, n;
    } cases[] = {
        {"45", "6", "5", "144", 8, 400},
        {"10", "3", "2", "20", 0, 50},
        {"10", "3", "2", "20", 50, 50},
        {"3", "1", "1", "4", 2, 9},
        {"1", "1", "1", "1", 1, 3},
        // A prevalence far more certain than the test.
        {"3", "1", "1", "4", 5000, 10000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tp << " " << c.fp << " " << c.fn << " " << c.tn << ", " << c.x << " of "
                                        << c.n);
        const Measures m = Table(c.tp, c.fp, c.fn, c.tn);
        const Simulation simulated = Simulate(m.entries, c.x, c.n);
        const BayesianIntervals computed = JeffreysIntervals(m, {.x = c.x, .n = c.n});
        ExpectSimulated(computed.ppv, simulated.ppv);
        ExpectSimulated(computed.npv, simulated.npv);
    }
}

// R, 4 * 10^6 draws: set.seed(20270103); P <- rbeta(4e6, 8.5, 392.5);
// SE <- rbeta(4e6, 45.5, 5.5); SP <- rbeta(4e6, 144.5, 6.5)
// quantile(P*SE/(P*SE+(1-P)*(1-SP)), c(.025, .975)); likewise the NPV.
// Percentages: q <- qbeta(c(.025, .975), 30.5, 9970.5);
// q*.5/(q*.5+(1-q)*.03); (1-q)*.97/((1-q)*.97+q*.5)
TEST(JeffreysIntervals, AgreeWithR)
{
    const BayesianIntervals table = JeffreysIntervals(Table("45", "6", "5", "144"), {.x = 8, .n = 400});
    ExpectInterval(table.ppv, {0.1387733, 0.572571}, 5e-4);
    ExpectInterval(table.npv, {0.9942566, 0.9993425}, 5e-4);
    const BayesianIntervals rates = JeffreysIntervals(Rates("0.3", "50", "3"), {.x = 30, .n = 10000});
    ExpectInterval(rates.ppv, {0.03335488, 0.06598831}, 1e-7);
    ExpectInterval(rates.npv, {0.9978197, 0.9989339}, 1e-7);
    EXPECT_FALSE(JeffreysIntervals(Rates("0.3", "50", "3"), {.x = 3, .n = 2}).ppv);
}
