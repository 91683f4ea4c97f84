#pragma once

// Conversions between entry-field texts and numbers. They ignore the process
// locale: "." is the decimal separator, on input and on output, and a
// percentage may have a "," instead.

#include <string>
#include <string_view>

namespace calc {

// Reads the whole text as a decimal number: white space around it, an optional
// sign, then digits with at most one "." (".5" and "5." count, "." alone does
// not). The empty text reads as 0. Any other text, or a number too large for
// a double, gives NaN, which is greater than nothing.
[[nodiscard]] double Val(std::string_view text);

// Reads a percentage as Val does, with a "," as the decimal point when the
// text has no "." (German, French and Spanish write "0,3"): "0,3" is 0.3,
// while "1,234.5" and "1,2,3" give NaN.
[[nodiscard]] double PercentVal(std::string_view text);

// Writes value through a digit mask of "#" placeholders and an optional ".":
// rounded to as many decimals as the mask has "#" after its ".", ties away
// from zero, trailing zero decimals dropped with their point, a leading zero
// before the point, no thousands separators. At most 17 decimals are written.
[[nodiscard]] std::string Format(double value, std::string_view mask);

} // namespace calc
