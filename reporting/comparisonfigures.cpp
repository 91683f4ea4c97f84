#include "comparisonfigures.h"

#include "figures.h"
#include "figuretext.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace {

QString Minus(QString text, bool forSpreadsheet, const QLocale &locale)
{
    return forSpreadsheet ? text : text.replace(locale.negativeSign(), u"\u2212"_s);
}

} // namespace

namespace comparisonfigures {

// A difference of two fractions in percentage points: "−14.3".
QString Points(double fraction, bool forSpreadsheet, const QLocale &locale)
{
    const double points = 100 * fraction;
    return Minus(locale.toString(std::abs(points) < 0.05 ? 0.0 : points, 'f', 1), forSpreadsheet, locale);
}

// A number of people of every 100, as the sentences say it: whole from 1
// on, one significant figure below.
QString Per100(double fraction)
{
    const double people = std::abs(100 * fraction);
    if (people >= 0.995)
        return QLocale().toString(std::round(people), 'f', 0);
    if (people == 0)
        return QLocale().toString(0);
    return QLocale().toString(people, 'f', std::max(0, -int(std::floor(std::log10(people)))));
}

// A p-value to significant figures: three in the tables, two in words; below
// the smallest the figures can show, "< 0.0001".
QString PFigure(double p, int figures, bool forSpreadsheet, const QLocale &locale)
{
    const double smallest = figures >= 3 ? 1e-4 : 1e-3;
    if (p < smallest)
        return (forSpreadsheet ? u"<"_s : u"<\u00a0"_s) + locale.toString(smallest, 'f', figures >= 3 ? 4 : 3);
    const int decimals = std::max(figures - 1 - int(std::floor(std::log10(p))), 1);
    return locale.toString(p, 'f', std::min(decimals, 6));
}

// "p = 0.041", "p < 0.001".
QString PWords(double p)
{
    const QString figure = PFigure(p, 2);
    return figure.startsWith(u'<') ? u"p\u00a0"_s + figure : u"p\u00a0=\u00a0"_s + figure;
}

QString Ratio(double ratio, bool forSpreadsheet, const QLocale &locale)
{
    return Minus(locale.toString(ratio, 'f', 2), forSpreadsheet, locale);
}

QString Chi(double chi, const QLocale &locale) { return locale.toString(chi, 'f', 2); }

QString Percent(double fraction, bool forSpreadsheet)
{
    const std::string digits = calc::PercentFigure(100 * fraction);
    return forSpreadsheet ? FigureText::plain(digits) : FigureText::withPercentSign(FigureText::localized(digits));
}

} // namespace comparisonfigures
