#include "prevalence.h"

#include "beta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace calc {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLowTail = 0.025, kHighTail = 0.975;

double Expit(double logit) { return 1 / (1 + std::exp(-logit)); }

// Gauss-Legendre nodes and weights on (0, 1), after a change of variable.
constexpr std::size_t kNodes = 32;
struct Rule {
    std::array<double, kNodes> node{}, weight{};
};

Rule MakeRule()
{
    Rule rule;
    const int n = static_cast<int>(kNodes);
    for (int i = 0; i < n; ++i) {
        // Newton's method on P_n from Tricomi's first guess.
        double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
        double derivative = 1;
        for (int step = 0; step < 100; ++step) {
            double previous = 1;
            double current = x;
            for (int k = 2; k <= n; ++k) {
                const double next = ((2 * k - 1) * x * current - (k - 1) * previous) / k;
                previous = current;
                current = next;
            }
            derivative = n * (x * current - previous) / (x * x - 1);
            const double dx = current / derivative;
            x -= dx;
            if (std::abs(dx) < 1e-16)
                break;
        }
        // u = (1 - cos(pi v)) / 2 crowds the nodes into both ends, where a
        // quantile function has its power-law singularities.
        const double v = (1 - x) / 2;
        const auto at = static_cast<std::size_t>(i);
        rule.node[at] = (1 - std::cos(std::numbers::pi * v)) / 2;
        rule.weight[at] =
            std::numbers::pi / 2 * std::sin(std::numbers::pi * v) / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

const Rule &Legendre()
{
    static const Rule rule = MakeRule();
    return rule;
}

// The distribution function of a Beta variable's logit, tabulated between
// its 10^-12 and 1 - 10^-12 quantiles and interpolated by cubic Hermite pieces
// with the exact density as slope: incomplete beta functions cost too much to
// call for each node of the integral at each step of the search.
class LogitCdf {
public:
    LogitCdf(double a, double b) : m_low(BetaLogitQuantile(a, b, 1e-12))
    {
        const double high = BetaLogitQuantile(a, b, 1 - 1e-12);
        m_step = (high - m_low) / kPieces;
        for (std::size_t i = 0; i <= kPieces; ++i) {
            const double y = m_low + m_step * static_cast<double>(i);
            m_cdf[i] = BetaLogitCdf(a, b, y);
            m_slope[i] = m_step * BetaLogitDensity(a, b, y);
        }
    }

    [[nodiscard]] double low() const { return m_low; }
    [[nodiscard]] double high() const { return m_low + m_step * kPieces; }

    [[nodiscard]] double operator()(double y) const
    {
        const double t = (y - m_low) / m_step;
        if (!(t > 0))
            return 0;
        if (!(t < kPieces))
            return 1;
        const auto i = static_cast<std::size_t>(t);
        const double s = t - static_cast<double>(i);
        const double r = 1 - s;
        const double value = (1 + 2 * s) * r * r * m_cdf[i] + s * r * r * m_slope[i] +
                             s * s * (3 - 2 * s) * m_cdf[i + 1] - s * s * r * m_slope[i + 1];
        return std::clamp(value, 0.0, 1.0);
    }

private:
    static constexpr std::size_t kPieces = 256;
    double m_low = 0, m_step = 1;
    std::array<double, kPieces + 1> m_cdf{}, m_slope{};
};

// A term of logit(predictive value): sign * h(Z), Z the logit of a
// Beta(a, b) variable p and h increasing: Z itself, ln p, or -ln(1 - p).
enum class Map { Logit, LogShare, LogOfRest };
struct Term {
    double a = 1, b = 1;
    Map map = Map::Logit;
    double sign = 1;
};

double Apply(Map map, double z)
{
    switch (map) {
    case Map::LogShare:
        return -Softplus(-z);
    case Map::LogOfRest:
        return Softplus(z);
    case Map::Logit:
        break;
    }
    return z;
}

// The z with Apply(map, z) = t, infinite past h's range.
double Invert(Map map, double t)
{
    switch (map) {
    case Map::LogShare:
        return t < 0 ? t - std::log(-std::expm1(t)) : kInfinity;
    case Map::LogOfRest:
        return t > 0 ? std::log(std::expm1(t)) : -kInfinity;
    case Map::Logit:
        break;
    }
    return t;
}

// The term's values at the rule's nodes.
std::array<double, kNodes> Nodes(const Term &term)
{
    std::array<double, kNodes> values{};
    for (std::size_t i = 0; i < kNodes; ++i)
        values[i] = term.sign * Apply(term.map, BetaLogitQuantile(term.a, term.b, Legendre().node[i]));
    return values;
}

double Spread(const Term &term)
{
    return std::abs(Apply(term.map, BetaLogitQuantile(term.a, term.b, kHighTail)) -
                    Apply(term.map, BetaLogitQuantile(term.a, term.b, kLowTail)));
}

// The c where the increasing cdf(c) reaches q, by bisection in [low, high].
double Solve(const std::function<double(double)> &cdf, double q, double low, double high)
{
    for (int step = 0; step < 200 && high - low > 1e-9 * (1 + std::abs(low)); ++step) {
        const double middle = (low + high) / 2;
        (cdf(middle) < q ? low : high) = middle;
    }
    return (low + high) / 2;
}

// The 2.5 % and 97.5 % quantiles of the sum of three independent terms: the
// widest is taken exactly, from its tabulated distribution function, the other
// two by the product rule over their quantiles. A narrow term taken by the
// rule would make the sum's distribution function a staircase of its nodes.
std::optional<Interval> Quantiles(std::array<Term, 3> terms)
{
    std::ranges::sort(terms, std::greater<>(), Spread);
    const Term &exact = terms[0];
    const std::array<double, kNodes> first = Nodes(terms[1]);
    const std::array<double, kNodes> second = Nodes(terms[2]);
    std::vector<double> shift, weight;
    for (std::size_t i = 0; i < kNodes; ++i) {
        for (std::size_t j = 0; j < kNodes; ++j) {
            shift.push_back(first[i] + second[j]);
            weight.push_back(Legendre().weight[i] * Legendre().weight[j]);
        }
    }
    const LogitCdf table(exact.a, exact.b);
    // P(sign * h(Z) <= t).
    const auto below = [&](double t) {
        return exact.sign > 0 ? table(Invert(exact.map, t)) : 1 - table(Invert(exact.map, -t));
    };
    const auto cdf = [&](double c) {
        double sum = 0;
        for (std::size_t k = 0; k < shift.size(); ++k)
            sum += weight[k] * below(c - shift[k]);
        return sum;
    };
    const double ends[] = {exact.sign * Apply(exact.map, table.low()), exact.sign * Apply(exact.map, table.high())};
    const auto [least, most] = std::ranges::minmax(shift);
    const double low = std::min(ends[0], ends[1]) + least;
    const double high = std::max(ends[0], ends[1]) + most;
    if (!std::isfinite(low) || !std::isfinite(high))
        return std::nullopt;
    return Interval{Expit(Solve(cdf, kLowTail, low, high)), Expit(Solve(cdf, kHighTail, low, high))};
}

// With percentages only the prevalence varies, and each predictive value is
// monotone in it: the exact transforms of its quantiles.
BayesianIntervals FixedTest(const Measures &measures, double a, double b)
{
    const LogRatios ratios = LikelihoodRatios(measures.method, measures.entries);
    const double low = BetaLogitQuantile(a, b, kLowTail);
    const double high = BetaLogitQuantile(a, b, kHighTail);
    const auto interval = [](double from, double to) -> std::optional<Interval> {
        if (!std::isfinite(from) || !std::isfinite(to))
            return std::nullopt;
        return Interval{Expit(from), Expit(to)};
    };
    return {.ppv = interval(low + ratios.positive.log, high + ratios.positive.log),
            .npv = interval(-(high + ratios.negative.log), -(low + ratios.negative.log))};
}

} // namespace

SampleFault CheckSample(double x, double n)
{
    if (x < 0 || n < 0)
        return SampleFault::Negative;
    if (n > kMostSamplePeople)
        return SampleFault::TooLarge;
    if (std::floor(x) != x || std::floor(n) != n)
        return SampleFault::NotWhole; // NaN too
    if (n == 0)
        return SampleFault::NoPeople;
    if (x > n)
        return SampleFault::MoreThanAll;
    return SampleFault::None;
}

Interval WilsonInterval(const PrevalenceSample &sample) { return WilsonInterval(sample.x / sample.n, sample.n); }

double Prevalence::logitVariance() const
{
    if (!sample)
        return 0;
    const double x = sample->x;
    const double rest = sample->n - sample->x;
    if (x == 0 || rest == 0)
        return kInfinity;
    return 1 / x + 1 / rest;
}

PredictiveValues PredictiveValuesAt(const Measures &measures, const Prevalence &prevalence)
{
    return PredictiveValuesWidened(measures, prevalence.fraction, prevalence.logitVariance());
}

TwoTests CombineTests(const Measures &first, const SecondTest &second, const Prevalence &prevalence)
{
    const double fraction = prevalence.fraction;
    if (fraction > 0 && fraction < 1)
        return CombineTestsWidened(first, second, fraction, prevalence.logitVariance());
    // No odds to start from: the rules alone, which do not depend on it.
    const TwoTests rules = CombineTests(first, second, 0.5);
    return {.prevalence = fraction,
            .bothPositive = std::nullopt,
            .positiveThenNegative = std::nullopt,
            .bothPositiveWhy = rules.bothPositiveWhy,
            .positiveThenNegativeWhy = rules.positiveThenNegativeWhy,
            .bothPositiveInterval = std::nullopt,
            .positiveThenNegativeInterval = std::nullopt,
            .frequencies = {},
            .bothPositiveRule = rules.bothPositiveRule,
            .eitherPositiveRule = rules.eitherPositiveRule};
}

std::optional<PostTest> PostTestAt(const Level &level, const Prevalence &prevalence)
{
    const std::optional<double> probability = PostTestProbability(level, prevalence.fraction);
    if (!probability)
        return std::nullopt;
    PostTest result{.probability = *probability, .interval = std::nullopt};
    const double logit = std::log(prevalence.fraction) - std::log1p(-prevalence.fraction) + std::log(level.ratio);
    if (std::isfinite(logit)) {
        std::optional<double> value;
        SetFromLogit(logit, level.logRatioVariance + prevalence.logitVariance(), value, result.interval);
    }
    return result;
}

// logit PPV = logit(prevalence) + ln se - ln(1 - sp) and
// logit NPV = -logit(prevalence) + ln sp - ln(1 - se): sums of three
// independent terms, whose distribution functions are means over two of them
// of the third's, on a product Gauss-Legendre rule over their quantiles, so
// that every node weighs what it stands for.
BayesianIntervals JeffreysIntervals(const Measures &measures, const PrevalenceSample &sample)
{
    if (CheckSample(sample.x, sample.n) != SampleFault::None)
        return {};
    const double a = sample.x + 0.5;
    const double b = sample.n - sample.x + 0.5;
    if (measures.method == Method::Percentages)
        return FixedTest(measures, a, b);

    const Entries &e = measures.entries;
    const Term prevalence{.a = a, .b = b, .map = Map::Logit, .sign = 1};
    const Term notPrevalence{.a = a, .b = b, .map = Map::Logit, .sign = -1};
    const Term logSensitivity{.a = e.tp + 0.5, .b = e.fn + 0.5, .map = Map::LogShare, .sign = 1};
    const Term logSpecificity{.a = e.tn + 0.5, .b = e.fp + 0.5, .map = Map::LogShare, .sign = 1};
    const Term minusLogFalseNegatives{.a = e.tp + 0.5, .b = e.fn + 0.5, .map = Map::LogOfRest, .sign = 1};
    const Term minusLogFalsePositives{.a = e.tn + 0.5, .b = e.fp + 0.5, .map = Map::LogOfRest, .sign = 1};
    return {.ppv = Quantiles({prevalence, logSensitivity, minusLogFalsePositives}),
            .npv = Quantiles({notPrevalence, logSpecificity, minusLogFalseNegatives})};
}

} // namespace calc
