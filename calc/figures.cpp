#include "figures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace calc {

namespace {

// Figures are written with at most this many decimals; smaller ones say so
// with "<" (and those that close to 100, with ">").
constexpr int kMostDecimals = 9;
// Ratios from 10^15 on are written in scientific notation, as are those too
// small for three significant figures in kMostDecimals decimals.
constexpr int kMostWholeDigits = 15;
// Where figures span many powers of ten, fewer whole digits than that.
constexpr int kMostWholeDigitsAnyScale = 6;

// Room for the 309 integer digits of the largest double, sign, point and decimals.
using Buffer = std::array<char, 330>;

std::string Digits(double value, int decimals)
{
    Buffer digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    return {digits.data(), result.ptr};
}

// A whole number (>= 1) as it was typed: the shortest digits that read back
// as it, so that 10^300 is a 1 and 300 zeros, not the digits of the double
// nearest to it.
std::string WholeDigits(double value)
{
    Buffer buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view shortest(buffer.data(), std::size_t(result.ptr - buffer.data())); // "1.25e+02"
    const std::size_t e = shortest.find('e');
    std::string digits;
    for (const char c : shortest.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    const int exponent = std::stoi(std::string(shortest.substr(e + 1)));
    return digits + std::string(std::size_t(exponent + 1) - digits.size(), '0');
}

// The decimals that write value (> 0) with `figures` significant figures;
// negative ones round to tens, hundreds, ...
int SignificantDecimals(double value, int figures)
{
    int decimals = figures - 1 - static_cast<int>(std::floor(std::log10(value)));
    // Rounding can carry into one more figure: 9.996 to three figures is 10.0.
    if (std::round(value * std::pow(10.0, decimals)) >= std::pow(10.0, figures))
        --decimals;
    return decimals;
}

// value rounded to decimals, ties away from zero, trailing zeros kept.
std::string Fixed(double value, int decimals)
{
    if (decimals < 0) {
        const double unit = std::pow(10.0, -decimals);
        const std::string whole = Digits(std::round(value / unit), 0);
        return whole == "0" ? whole : whole + std::string(std::size_t(-decimals), '0');
    }
    const double scale = std::pow(10.0, decimals); // exact up to 10^22
    if (std::abs(value) * scale < 0x1p52)
        value = std::round(value * scale) / scale;
    return Digits(value, decimals);
}

// value (> 0) with three significant figures in scientific notation,
// "1.41e-9", "4.50e17": the exponent as a plain integer.
std::string Scientific(double value)
{
    Buffer buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 2);
    std::string text(buffer.data(), result.ptr); // "1.41e-09"
    if (!std::isfinite(std::strtod(text.c_str(), nullptr))) {
        // Rounded up, the largest doubles would read as infinite ("1.80e+308"):
        // their third figure is cut instead.
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
        const std::string digits(buffer.data(), result.ptr); // "1.7976931348623157e+308"
        text = digits.substr(0, digits.find('.') + 3) + digits.substr(digits.find('e'));
    }
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    return text.substr(0, e + 1) + std::to_string(exponent);
}

// value (> 0) with decimals, or as many as can be written: "<0.000000001"
// for a value below the smallest that can.
std::string AtLeast(int decimals, double value)
{
    if (decimals <= kMostDecimals)
        return Fixed(value, decimals);
    const double smallest = std::pow(10.0, -kMostDecimals);
    return value < smallest ? "<" + Fixed(smallest, kMostDecimals) : Fixed(value, kMostDecimals);
}

} // namespace

std::string PercentFigure(double percent)
{
    if (!std::isfinite(percent))
        return {};
    if (percent == 0)
        return "0";
    if (percent == 100)
        return "100";
    int decimals = std::max(1, SignificantDecimals(std::abs(percent), 3));
    if (percent > 50 && percent < 100) {
        const int nearHundred = SignificantDecimals(100 - percent, 2);
        if (nearHundred > kMostDecimals)
            return ">" + Fixed(100 - std::pow(10.0, -kMostDecimals), kMostDecimals);
        decimals = std::max(decimals, nearHundred);
    }
    return AtLeast(decimals, percent);
}

std::string RatioFigure(double ratio)
{
    if (!std::isfinite(ratio))
        return {};
    if (ratio == 0)
        return "0";
    const int decimals = SignificantDecimals(ratio, 3);
    if (ratio >= std::pow(10.0, kMostWholeDigits) || decimals > kMostDecimals)
        return Scientific(ratio);
    return Fixed(ratio, decimals);
}

std::string PercentFigureAnyScale(double percent)
{
    if (!std::isfinite(percent) || percent == 0 || percent > 50)
        return PercentFigure(percent);
    if (SignificantDecimals(std::abs(percent), 3) > kMostDecimals)
        return Scientific(percent);
    return PercentFigure(percent);
}

std::string RatioFigureAnyScale(double ratio)
{
    // Whole digits after rounding: 999999 rounds to 1000000, seven.
    if (std::isfinite(ratio) && ratio > 0 && 3 - SignificantDecimals(ratio, 3) > kMostWholeDigitsAnyScale)
        return Scientific(ratio);
    return RatioFigure(ratio);
}

std::string CountFigure(double count)
{
    if (!std::isfinite(count))
        return {};
    if (std::floor(count) == count)
        return count == 0 ? "0" : WholeDigits(count);
    return AtLeast(std::max(1, SignificantDecimals(std::abs(count), 3)), count);
}

std::string ShortestFigure(double number)
{
    if (!std::isfinite(number))
        return {};
    if (std::floor(number) == number)
        return number == 0 ? "0" : (number < 0 ? "-" : "") + WholeDigits(std::abs(number));
    Buffer digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    return {digits.data(), result.ptr};
}

} // namespace calc
