// PlainWords: a fraction --calc::Plain--> its kind and numbers --> the
// group's sentence for that kind, translated in Wording's context, with the
// numbers put in.

#include "plainwords.h"

#include "figuretext.h"
#include "measures.h"

#include <QCoreApplication>

using calc::PlainFraction;

QString PlainWords(const PlainSentences &sentences, double fraction)
{
    const calc::PlainFraction plain = calc::Plain(fraction);
    const auto translate = [](const char *text, int n = -1) {
        return QCoreApplication::translate("Wording", text, nullptr, n);
    };
    switch (plain.kind) {
    case PlainFraction::Kind::None:
        return translate(sentences.none);
    case PlainFraction::Kind::All:
        return translate(sentences.all);
    case PlainFraction::Kind::OneIn:
        return translate(plain.fewer ? sentences.fewerThanOneIn : sentences.oneIn).arg(FigureText::count(plain.n));
    case PlainFraction::Kind::AllButOneIn:
        return translate(plain.fewer ? sentences.allButFewerThanOneIn : sentences.allButOneIn)
            .arg(FigureText::count(plain.n));
    case PlainFraction::Kind::KInM:
        return translate(sentences.kInM, plain.k).arg(plain.k).arg(plain.m);
    }
    Q_UNREACHABLE();
}
