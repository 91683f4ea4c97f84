#pragma once

// The Details figures in the reader's language: calc/figures.h decides the
// digits, this adds the locale's decimal point and thousands separators.
//   calc::PercentFigure(4.777) "4.78" --Localized--> "4.78" (English), "4,78" (German)
//   calc::CountFigure(10000) "10000"  --Localized--> "10,000", "10.000"
//   --Plain--> "4,78" and "10000" for a spreadsheet of the reader's locale

#include "measures.h"

#include <QCoreApplication>
#include <QString>

#include <string>

class FigureText {
    Q_DECLARE_TR_FUNCTIONS(FigureText)

public:
    // digits as calc writes them, with the locale's decimal point and
    // thousands separators.
    [[nodiscard]] static QString localized(const std::string &digits);
    // The same without thousands separators, as a spreadsheet reads a number.
    [[nodiscard]] static QString plain(const std::string &digits);

    [[nodiscard]] static QString percent(double percent);   // "4.78"
    [[nodiscard]] static QString fraction(double fraction); // a fraction as a percentage: "4.78"
    [[nodiscard]] static QString ratio(double ratio);       // "16.7"
    [[nodiscard]] static QString count(double count);       // "10,000"

    // "4.78 %": the number with the per cent sign as the language writes it.
    [[nodiscard]] static QString withPercentSign(const QString &number);
    // A fraction as a percentage with its sign: "4.78 %".
    [[nodiscard]] static QString percentage(double fraction);
    // "2.91–7.73": two figures joined as a range.
    [[nodiscard]] static QString range(const QString &low, const QString &high);
    // A row's value or interval: "4.78", "2.91–7.73"; empty when there is none.
    [[nodiscard]] static QString value(const calc::Measure &measure);
    [[nodiscard]] static QString interval(const calc::Measure &measure);
    // A fraction's interval as percentages: "2.91–7.73".
    [[nodiscard]] static QString fractionRange(const calc::Interval &interval);
};
