/*
 * Builds the shared huge count once and writes fractions through PercentFigure, so a value and its
 * interval's bounds are rounded alike.
 */
#include "measuresfixture.h"

#include "figures.h"

using namespace calc;

const std::string &HugeCount()
{
    static const std::string count(308, '9');
    return count;
}

std::string Percent(double fraction) { return PercentFigure(100 * fraction); }

std::string IntervalPercent(const Interval &interval)
{
    return Percent(interval.low) + "\u2013" + Percent(interval.high);
}
