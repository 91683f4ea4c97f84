#include "figuretext.h"

#include "figures.h"

#include <QLocale>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// "10⁻⁹": a power of ten with its exponent in superscript digits.
QString PowerOfTen(int exponent)
{
    static constexpr char16_t kSuperscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString power = u"10"_s;
    if (exponent < 0)
        power += u'⁻';
    const QString digits = QString::number(std::abs(exponent));
    for (const QChar digit : digits)
        power += QChar(kSuperscripts[digit.digitValue()]);
    return power;
}

// "<0.000000001" and ">99.999999999": the sign, then the number. "1.41e-9"
// is written "1.41 × 10⁻⁹" for a person and "1.41e-09" for a spreadsheet.
QString Localize(const std::string &digits, bool grouping)
{
    const QLocale locale;
    QString text = QString::fromStdString(digits);
    if (const qsizetype e = text.indexOf(u'e'); e >= 0) {
        const int exponent = QStringView(text).mid(e + 1).toInt();
        const QString mantissa = text.left(e).replace(u'.', locale.decimalPoint());
        if (grouping)
            //: A number in scientific notation: %1 is "1.41", %2 a power of ten, "10⁻⁹".
            return FigureText::tr("%1 × %2").arg(mantissa, PowerOfTen(exponent));
        return mantissa + u'e' + (exponent < 0 ? u'-' : u'+') + u"%1"_s.arg(std::abs(exponent), 2, 10, QChar(u'0'));
    }
    QString sign;
    if (text.startsWith(u'<') || text.startsWith(u'>') || text.startsWith(u'-')) {
        sign = text.front() == u'-' ? locale.negativeSign() : QString(text.front());
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : locale.decimalPoint() + text.mid(point + 1);
    // Groups of three; a locale that writes 1000 ungrouped (Spanish) still
    // groups 1.000.000, which Qt 6.4's QLocale writes "1000.000".
    const bool groupsFourDigits = locale.toString(1000).size() > 4;
    if (grouping && (whole.size() > 4 || (whole.size() == 4 && groupsFourDigits))) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, locale.groupSeparator());
    }
    return sign + whole + decimals;
}

} // namespace

QString FigureText::localized(const std::string &digits) { return Localize(digits, true); }

QString FigureText::plain(const std::string &digits) { return Localize(digits, false); }

QString FigureText::percent(double percent) { return localized(calc::PercentFigure(percent)); }

QString FigureText::fraction(double fraction) { return percent(100 * fraction); }

QString FigureText::ratio(double ratio) { return localized(calc::RatioFigure(ratio)); }

QString FigureText::count(double count) { return localized(calc::CountFigure(count)); }

QString FigureText::withPercentSign(const QString &number)
{
    //: A percentage: the number, then the per cent sign as your language writes it.
    return tr("%1\u00a0%").arg(number);
}

QString FigureText::percentage(double fraction) { return withPercentSign(FigureText::fraction(fraction)); }

QString FigureText::range(const QString &low, const QString &high)
{
    //: A range of two numbers, as in "2.91–7.73".
    return tr("%1–%2").arg(low, high);
}

QString FigureText::value(const calc::Measure &measure)
{
    return measure.value ? localized(measure.figure(*measure.value)) : QString();
}

QString FigureText::interval(const calc::Measure &measure)
{
    if (!measure.interval)
        return {};
    return range(localized(measure.figure(measure.interval->low)), localized(measure.figure(measure.interval->high)));
}

QString FigureText::fractionRange(const calc::Interval &interval)
{
    return range(fraction(interval.low), fraction(interval.high));
}
