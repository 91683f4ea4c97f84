#pragma once

// What the suites of the figures without any window share: counts too large
// for a double, and fractions written as the Details window writes them.

#include "measures.h"

#include <string>

// 1e308: two of them overflow a double.
[[nodiscard]] const std::string &HugeCount();

// "4.78" for a fraction of 0.04777.
[[nodiscard]] std::string Percent(double fraction);

// "2.92–7.73" for an interval of 0.0292 to 0.0773.
[[nodiscard]] std::string IntervalPercent(const calc::Interval &interval);
