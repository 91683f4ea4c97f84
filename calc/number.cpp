/*
 * Turns typed text into doubles and doubles back into short decimal text. Reading is strict: blank
 * text counts as 0, and text that is not a plain decimal becomes NaN, which callers must test for.
 * Writing rounds to the decimals a mask allows, then drops the zeros that carry nothing. No state
 * is kept between calls.
 */
#include "number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace calc {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one ".", and at least one digit.
bool IsUnsignedDecimal(std::string_view text)
{
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (IsDigit(c))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

double Val(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return 0.0;

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    // Checked before from_chars, which would itself take "inf", "nan" or a second minus sign, as
    // in "--5".
    if (!IsUnsignedDecimal(text))
        return notANumber;

    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A number outside the range of a double, such as 400 nines, also ends as NaN rather than
    // infinity.
    if (error != std::errc() || end != text.data() + text.size())
        return notANumber;
    return negative ? -value : value;
}

double PercentVal(std::string_view text)
{
    // A lone comma is read as the decimal point, so "1,5" gives 1.5 and "1,234" gives 1.234. With
    // a point or a second comma the text goes to Val unchanged, where the comma makes it NaN.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find('.') != std::string_view::npos ||
        text.find(',', comma + 1) != std::string_view::npos)
        return Val(text);
    std::string point(text);
    point[comma] = '.';
    return Val(point);
}

std::string Format(double value, std::string_view mask)
{
    const auto point = mask.find('.');
    // Only "#" after the point counts: "###.##" gives 2, a mask without a point 0.
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(std::count(mask.begin() + point, mask.end(), '#'));

    // Ties go away from zero. Beyond 2^52 a double has no fraction left to
    // round, and past 15 decimals to_chars' own exact rounding is as good.
    if (std::isfinite(value) && std::abs(value) < 0x1p52 && decimals < std::ssize(kPowersOfTen)) {
        // With two decimals 0.125 becomes 12.5, then 13, then 0.13; to_chars alone would give
        // 0.12. The bound on decimals also keeps this index inside the table.
        const double scale = kPowersOfTen[decimals];
        value = std::round(value * scale) / scale;
    }
    if (value == 0.0)
        value = 0.0; // no "-0"

    // Room for the 309 integer digits of the largest double, sign, point and 17 decimals.
    std::array<char, 330> digits{};
    std::string text;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                                      std::min(decimals, 17));
    text.assign(digits.data(), result.ptr);

    // Without a point the zeros are part of the integer, and trimming would turn "100" into "1".
    // With one, "2.50" becomes "2.5" and "3.00" becomes "3." and then "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace calc
