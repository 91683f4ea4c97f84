#include "beta.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr double kTiny = 1e-300;
constexpr double kEpsilon = 1e-15;
constexpr int kMaxTerms = 1000000;

// ln of x^a (1 - x)^b / B(a, b), x = expit(y).
double LogFront(double a, double b, double y)
{
    const double logBeta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    return -a * Softplus(-y) - b * Softplus(y) - logBeta;
}

// The continued fraction of I_x(a, b) (Numerical Recipes' betacf), by the
// modified Lentz method; it converges fast for x < (a + 1) / (a + b + 2).
double BetaFraction(double a, double b, double x)
{
    const auto guard = [](double v) { return std::abs(v) < kTiny ? kTiny : v; };
    double c = 1;
    double d = 1 / guard(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m <= kMaxTerms; ++m) {
        const double m2 = 2.0 * m;
        const double even = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
        d = 1 / guard(1 + even * d);
        c = guard(1 + even / c);
        h *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2));
        d = 1 / guard(1 + odd * d);
        c = guard(1 + odd / c);
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < kEpsilon)
            break;
    }
    return h;
}

} // namespace

double Softplus(double t) { return t > 0 ? t + std::log1p(std::exp(-t)) : std::log1p(std::exp(t)); }

double BetaLogitCdf(double a, double b, double y)
{
    if (std::isnan(y))
        return y;
    const double front = std::exp(LogFront(a, b, y));
    const double x = 1 / (1 + std::exp(-y));
    if (x < (a + 1) / (a + b + 2))
        return front * BetaFraction(a, b, x) / a;
    // The other tail, from 1 - x = expit(-y) with its own precision.
    return 1 - front * BetaFraction(b, a, 1 / (1 + std::exp(y))) / b;
}

double BetaLogitDensity(double a, double b, double y) { return std::exp(LogFront(a, b, y)); }

// Newton's method on the logit scale, kept inside a bracket that bisection
// narrows whenever a step would leave it.
double BetaLogitQuantile(double a, double b, double q)
{
    if (!(q > 0))
        return -std::numeric_limits<double>::infinity();
    if (!(q < 1))
        return std::numeric_limits<double>::infinity();
    double low = -750;
    double high = 750;
    double y = std::log(a) - std::log(b); // about the mode of logit p
    for (int step = 0; step < 200; ++step) {
        const double cdf = BetaLogitCdf(a, b, y);
        if (cdf < q)
            low = y;
        else
            high = y;
        const double density = BetaLogitDensity(a, b, y);
        double next = y - (cdf - q) / density;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        if (std::abs(next - y) <= 1e-13 * (1 + std::abs(y)) || high - low <= 1e-13 * (1 + std::abs(y)))
            return next;
        y = next;
    }
    return y;
}

} // namespace calc
