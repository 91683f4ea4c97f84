/*
 * Works out where a cell's text or a row's name may break, and measures it by the same rule.
 * Unbreakable marks the places that must hold together. The two measuring functions and
 * FittedLines all pass their text through it, so a width measured by one holds when another wraps.
 * Text already marked goes through unchanged, which lets them hand marked text on to TextWidth.
 */
#include "fittedtext.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kWordJoiner = u'\u2060';
constexpr QChar kNoBreakSpace = u'\u00a0';

// Superscripts and fractions such as "½" count too, through Number_Other. An index off either end
// is no digit, so the neighbours of the first and last characters may be asked about.
bool IsDigit(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && (text[at].isDigit() || text[at].category() == QChar::Number_Other);
}

bool IsSuperscript(QChar c) { return u"⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁺"_s.contains(c); }

// Signs that belong to the number after them: "< 15", "≥ 35", "± 2".
bool IsLoneSign(QChar c) { return u"<>≤≥±~=≈"_s.contains(c); }

} // namespace

QString Unbreakable(const QString &text)
{
    QString joined;
    joined.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool betweenDigits = IsDigit(text, i - 1) && IsDigit(text, i + 1);
        // "0.564", "1,000": a break after the point or the comma. An
        // interval ("9.18–153") may break after its dash, between numbers.
        if (betweenDigits && (c == u'.' || c == u',')) {
            joined += c;
            joined += kWordJoiner;
            continue;
        }
        // "1.00 × 10⁻¹²": the spaces around the times sign, and the exponent.
        if (c == u' ' && (text.mid(i + 1, 1) == u"×"_s || text.mid(i - 1, 1) == u"×"_s)) {
            joined += kNoBreakSpace;
            continue;
        }
        // "10⁻¹²" gets a joiner before "⁻", "¹" and "²", so none of them starts a line.
        if (IsSuperscript(c) && i > 0 && (IsDigit(text, i - 1) || IsSuperscript(text[i - 1])))
            joined += kWordJoiner;
        // "< 15": the sign stays with its number, where it stands alone.
        if (c == u' ' && i > 0 && IsLoneSign(text[i - 1]) && (i == 1 || text[i - 2].isSpace()) && i + 1 < text.size() &&
            !text[i + 1].isSpace()) {
            joined += kNoBreakSpace;
            continue;
        }
        joined += c;
    }
    return joined;
}

int TextWidth(const QFontMetrics &metrics, const QString &text)
{
    return int(std::ceil(QFontMetricsF(metrics).horizontalAdvance(Unbreakable(text))));
}

// The last boundary is the end of the text, so the final piece counts too; empty text gives 0.
// "9.18–153" is measured as "9.18–" and "153", and the wider one wins.
int LongestWord(const QFontMetrics &metrics, const QString &text)
{
    const QString joined = Unbreakable(text);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, joined);
    int widest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        widest = std::max(widest, TextWidth(metrics, joined.mid(start, breaks.position() - start).trimmed()));
        start = breaks.position();
    }
    return widest;
}

QStringList FittedLines(const QFont &font, const QString &text, int width, int mostLines)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    const QString joined = Unbreakable(text);
    for (const QString &paragraph : joined.split(u'\n')) {
        // As wide as it was measured, a line stays whole.
        if (TextWidth(metrics, paragraph) <= width) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(mostLines > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // At least one pixel, as a section narrower than its margins leaves a width of zero or
            // less.
            line.setLineWidth(std::max(1, width));
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    if (mostLines > 0 && lines.size() > mostLines) {
        // Taken before the cut: with mostLines 3 and five lines, the third to the fifth are
        // joined, and the third shows as much of them as fits.
        const QString rest = lines.mid(mostLines - 1).join(u' ');
        lines.resize(mostLines);
        lines.last() = metrics.elidedText(rest, Qt::ElideRight, width);
    }
    return lines;
}
