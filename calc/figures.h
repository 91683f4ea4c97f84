#pragma once

// How the Details figures are written, as plain decimal texts: "." before the
// decimals, no thousands separators (the window adds the reader's own), ties
// rounded away from zero, trailing zeros kept so that figures of one kind read
// with one precision. A figure reads "0" or "100" only when it is exactly
// that; a percentage too small to write reads "<" and the smallest that can
// be written.

#include <string>

namespace calc {

// A percentage, 0 to 100: three significant figures and at least one decimal,
// and near 100 enough decimals to tell two significant figures of the distance
// to 100: "4.78", "0.300", "96.0", "99.85", "99.990".
[[nodiscard]] std::string PercentFigure(double percent);

// A ratio: three significant figures, "16.7", "0.000100", "4530000"; below
// 10^-7 and from 10^15 on in scientific notation, "1.41e-9", "4.50e17".
[[nodiscard]] std::string RatioFigure(double ratio);

// The same for a table whose figures may span many powers of ten (a test
// read in levels, with counts up to 10^12): three significant figures
// always, in scientific notation where plain digits would need more than
// 9 decimals or more than 6 whole digits: "1.00e-8" (per cent), "1.00e12".
// Near 100 % as PercentFigure: ">99.999999999".
[[nodiscard]] std::string PercentFigureAnyScale(double percent);
[[nodiscard]] std::string RatioFigureAnyScale(double ratio);

// A number of people: whole ones as they are, others with three significant
// figures and at least one decimal: "10000", "12.5", "0.00500".
[[nodiscard]] std::string CountFigure(double count);

// A number as a person typed it: the shortest digits that read back as it,
// "0.0001", "12.5", "9671".
[[nodiscard]] std::string ShortestFigure(double number);

} // namespace calc
