#pragma once

// How the comparison of two tests writes its figures, shared by its tables
// and its sentences: differences in percentage points, ratios and
// chi-squares with two decimals, p-values to significant figures, people of
// every 100; with U+2212 for a person and the locale's own sign for a
// spreadsheet. locale: the reader's unless told, QLocale::c() for a program.

#include <QLocale>
#include <QString>

namespace comparisonfigures {

// A difference of two fractions in percentage points: "−14.3".
[[nodiscard]] QString Points(double fraction, bool forSpreadsheet = false, const QLocale &locale = {});
// A number of people of every 100, as the sentences say it: whole from 1
// on, one significant figure below: "14", "0.4".
[[nodiscard]] QString Per100(double fraction);
// A p-value to significant figures: three in the tables, two in words; below
// the smallest the figures can show, "< 0.0001" ("< 0.001").
[[nodiscard]] QString PFigure(double p, int figures, bool forSpreadsheet = false, const QLocale &locale = {});
// "p = 0.041", "p < 0.001".
[[nodiscard]] QString PWords(double p);
[[nodiscard]] QString Ratio(double ratio, bool forSpreadsheet = false, const QLocale &locale = {}); // "1.19"
[[nodiscard]] QString Chi(double chi, const QLocale &locale = {});                                  // "5.00"
// A fraction as a percentage as Details writes it: "78.6 %", or "78.6".
[[nodiscard]] QString Percent(double fraction, bool forSpreadsheet = false);

} // namespace comparisonfigures
