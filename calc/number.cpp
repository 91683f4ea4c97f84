#include "number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one ".", and at least one digit.
bool IsUnsignedDecimal(std::string_view text)
{
    const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
    const auto points = std::count(text.begin(), text.end(), '.');
    return digits > 0 && points <= 1 && digits + points == static_cast<std::ptrdiff_t>(text.size());
}

} // namespace

double Val(std::string_view text)
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return 0.0;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!IsUnsignedDecimal(text))
        return notANumber;

    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return notANumber;
    return negative ? -value : value;
}

std::string Format(double value, std::string_view mask)
{
    const auto point = mask.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(std::count(mask.begin() + point, mask.end(), '#'));

    // Ties go away from zero. Beyond 2^52 a double has no fraction left to
    // round, and past 15 decimals to_chars' own exact rounding is as good.
    if (std::isfinite(value) && std::abs(value) < 0x1p52 && decimals <= 15) {
        const double scale = std::pow(10.0, decimals);
        value = std::round(value * scale) / scale;
    }
    if (value == 0.0)
        value = 0.0; // no "-0"

    // Room for the 309 integer digits of the largest double, sign, point and decimals.
    std::string text(static_cast<std::size_t>(312 + decimals), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));

    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace calc
