#pragma once

// How a table lays out the text of a cell or a row's name in its width, the
// same when it measures the cell and when it paints it:
//   text --> Unbreakable: no break inside a number ("0.564", "1,000",
//   "1.00 × 10¹²") or after a lone sign ("< 15")
//   --> FittedLines: wrapped at the breaks left, a label wrapped anywhere
//   and elided where it has more lines than a cell shows.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

// text with word joiners and no-break spaces where a layout could break a
// number or part a sign from its number.
[[nodiscard]] QString Unbreakable(const QString &text);

// The width text takes on one line, a fraction of a pixel rounded up.
[[nodiscard]] int TextWidth(const QFontMetrics &metrics, const QString &text);

// The widest piece of text between two places where a line may break.
[[nodiscard]] int LongestWord(const QFontMetrics &metrics, const QString &text);

// text wrapped to width, one entry a line. A figure's text breaks only
// where Unbreakable leaves a break: a piece wider than width stays whole on
// its line. A label's (mostLines given) breaks anywhere where it must, and a
// label of more lines ends in an ellipsis on its last.
[[nodiscard]] QStringList FittedLines(const QFont &font, const QString &text, int width, int mostLines = 0);
