#include "prevalence.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

SampleFault CheckSample(double x, double n)
{
    if (x < 0 || n < 0)
        return SampleFault::Negative;
    if (std::isinf(x) || std::isinf(n))
        return SampleFault::TooLarge;
    if (std::floor(x) != x || std::floor(n) != n)
        return SampleFault::NotWhole; // NaN too
    if (n == 0)
        return SampleFault::NoPeople;
    if (x > n)
        return SampleFault::MoreThanAll;
    return SampleFault::None;
}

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
    return CombineTestsWidened(first, second, prevalence.fraction, prevalence.logitVariance());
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

} // namespace calc
