#pragma once

// Positions on a logarithmic axis and the ticks to label it with, without
// Qt: the pictures map values to positions with it, and a slider maps its
// positions back to values.

#include <algorithm>
#include <cmath>
#include <vector>

// Maps values from low to high (both above 0) log-linearly onto positions
// from `from` to `to`; `to` may be less than `from`, as for an axis that
// grows upwards on screen. Values and positions outside are clamped.
class LogScale {
public:
    LogScale(double low, double high, double from, double to)
        : m_low(low), m_high(high), m_from(from), m_to(to), m_logLow(std::log(low)), m_logHigh(std::log(high))
    {}

    [[nodiscard]] double low() const { return m_low; }
    [[nodiscard]] double high() const { return m_high; }

    // NaN clamps to low.
    [[nodiscard]] double clamp(double value) const
    {
        if (!(value > m_low))
            return m_low;
        return value < m_high ? value : m_high;
    }

    [[nodiscard]] double map(double value) const
    {
        return m_from + (m_to - m_from) * (std::log(clamp(value)) - m_logLow) / (m_logHigh - m_logLow);
    }

    [[nodiscard]] double invert(double position) const
    {
        const double t = (position - m_from) / (m_to - m_from);
        if (!(t > 0))
            return m_low;
        if (t >= 1)
            return m_high;
        return clamp(std::exp(m_logLow + t * (m_logHigh - m_logLow)));
    }

private:
    double m_low, m_high, m_from, m_to, m_logLow, m_logHigh;
};

namespace logscale_detail {

// m * 10^exponent, as exact as the literal written out: a division by an
// exact power of ten for negative exponents.
inline double Scaled(int mantissa, int exponent)
{
    return exponent < 0 ? mantissa / std::pow(10.0, -exponent) : mantissa * std::pow(10.0, exponent);
}

} // namespace logscale_detail

// The values m * 10^k from low to high, both included, for each m of
// mantissas (each from 1 to 9), ascending: LogTicks(0.1, 99.9) is 0.1, 0.2,
// 0.5, 1, 2, 5, 10, 20, 50.
[[nodiscard]] inline std::vector<double> LogTicks(double low, double high,
                                                  const std::vector<int> &mantissas = {1, 2, 5})
{
    std::vector<double> ticks;
    const int first = static_cast<int>(std::floor(std::log10(low))) - 1;
    const int last = static_cast<int>(std::ceil(std::log10(high)));
    for (int exponent = first; exponent <= last; ++exponent) {
        for (const int mantissa : mantissas) {
            const double tick = logscale_detail::Scaled(mantissa, exponent);
            if (tick >= low && tick <= high)
                ticks.push_back(tick);
        }
    }
    return ticks;
}

// Per cent ticks for a logit axis, which stretches both ends alike: the
// 1-2-5 ticks up to 50 and their mirror images 100 - t above it, from low to
// high: ProbabilityTicks(0.1, 99) is 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 80,
// 90, 95, 98, 99.
[[nodiscard]] inline std::vector<double> ProbabilityTicks(double low, double high)
{
    std::vector<double> ticks = LogTicks(low, 50);
    std::vector<double> mirrored = LogTicks(100 - high, 20);
    std::reverse(mirrored.begin(), mirrored.end());
    for (const double tick : mirrored)
        ticks.push_back(100 - tick);
    return ticks;
}
