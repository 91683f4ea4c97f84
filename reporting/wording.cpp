/*
 * Puts the figures of one or two tests into whole, translatable sentences, along with the labels,
 * definitions and method notes around them. A sentence builder goes through its cases from the
 * special (nobody, exactly one person) to the general, picks one message and fills its markers
 * with figures that FigureText has formatted. agreement() supplies the number that chooses a
 * plural form, and PlainWords() picks from tables of sentences by the kind of fraction. Nothing is
 * kept between calls, but the order of the branches matters, as later ones rely on what earlier
 * ones have ruled out.
 */
#include "wording.h"

#include "figures.h"
#include "figuretext.h"
#include "number.h"

#include <cmath>

using namespace Qt::StringLiterals;
using calc::PlainFraction;
using calc::Row;

// Gives tr() an integer to choose the plural form by. A whole count from 0 to below 1e9 is used as
// it is, so 3 gives 3. A count such as 2.5, a negative one, a NaN or one too large gives 1000000,
// which stands for "many" and is never shown. The upper limit also keeps the cast within the range
// of int.
int Wording::agreement(double count)
{
    return std::floor(count) == count && count >= 0 && count < 1e9 ? static_cast<int>(count) : 1000000;
}

QString Wording::heading(Section section)
{
    // There is no default: each section returns its own heading. A new Section needs a case here,
    // because control that reaches Q_UNREACHABLE() is undefined behaviour in a release build. The
    // other switches that end this way follow the same rule.
    switch (section) {
    case Section::Inputs:
        return tr("Inputs");
    case Section::NaturalFrequencies:
        return tr("In natural frequencies");
    case Section::PlainWords:
        return tr("In plain words");
    case Section::Measures:
        return tr("Measures of the test");
    case Section::AnotherGroup:
        return tr("In another group");
    case Section::SecondTest:
        return tr("Second test");
    case Section::Methods:
        return tr("Methods");
    }
    Q_UNREACHABLE();
}

QString Wording::name(Row row)
{
    // The report takes the labels of its input rows from here as well as those of the measures, so
    // a changed text shows in both tables.
    switch (row) {
    case Row::Prevalence:
        return tr("Prevalence");
    case Row::Sensitivity:
        return tr("Sensitivity");
    case Row::Specificity:
        return tr("Specificity");
    case Row::FalsePositiveRate:
        return tr("False-positive rate");
    case Row::PositivePredictiveValue:
        return tr("Positive predictive value");
    case Row::NegativePredictiveValue:
        return tr("Negative predictive value");
    case Row::PositiveLikelihoodRatio:
        return tr("Positive likelihood ratio");
    case Row::NegativeLikelihoodRatio:
        return tr("Negative likelihood ratio");
    case Row::Accuracy:
        return tr("Accuracy");
    }
    Q_UNREACHABLE();
}

QString Wording::definition(Row row)
{
    // The shares differ in whom they divide by: sensitivity by the people with the disorder, a
    // predictive value by those with the same test result. The ratios compare two shares. With a
    // sensitivity of 90 % and a false-positive rate of 9 %, the positive ratio is 90 / 9 = 10, and
    // the negative one is 10 / 91, about 0.11, hence "below 1, less often".
    switch (row) {
    case Row::Prevalence:
        return tr("The share of people who have the disorder.");
    case Row::Sensitivity:
        return tr("The share of people with the disorder who test positive.");
    case Row::Specificity:
        return tr("The share of people without the disorder who test negative.");
    case Row::FalsePositiveRate:
        return tr("The share of people without the disorder who test positive.");
    case Row::PositivePredictiveValue:
        return tr("The share of people who test positive who have the disorder.");
    case Row::NegativePredictiveValue:
        return tr("The share of people who test negative who do not have the disorder.");
    case Row::PositiveLikelihoodRatio:
        return tr("How many times as often people with the disorder test positive as people without it.");
    case Row::NegativeLikelihoodRatio:
        return tr("How many times as often people with the disorder test negative as people without it; below 1, "
                  "less often.");
    case Row::Accuracy:
        return tr("The share of people whose test result is right.");
    }
    Q_UNREACHABLE();
}

QString Wording::whyUndefined(calc::Undefined why)
{
    // An empty text means that the measure is defined. The first two reasons are divisions by
    // zero: the negative predictive value divides by the people who test negative, the negative
    // likelihood ratio by the specificity.
    switch (why) {
    case calc::Undefined::No:
        return {};
    case calc::Undefined::NobodyTestsNegative:
        return tr("Nobody tests negative.");
    case calc::Undefined::NoTrueNegatives:
        return tr("Nobody without the disorder tests negative: the specificity is 0\u00a0%.");
    case calc::Undefined::TooLarge:
        return tr("Too large to write as a number.");
    }
    Q_UNREACHABLE();
}

QString Wording::notDefined() { return tr("not defined"); }

QString Wording::people(double count)
{
    // The number goes in twice: agreement(count) only chooses between "person" and "people" forms,
    // and arg() writes the visible figure. The messages use %1 and not %n, since %n would print
    // agreement()'s number, 1000000 for a count of 2.5.
    return tr("%1 people", nullptr, agreement(count)).arg(FigureText::count(count));
}

// Each sentence is a whole message, its article and its noun inside it, so
// that every language writes its own agreement. Exactly one whole person, or
// none, has sentences of its own: "1 of them" after one person, or "the 0
// people", read as no one writes.

QString Wording::frequencySentence(const calc::Frequencies &f)
{
    // Three sentences are built one after the other and joined at the end: those with the
    // disorder, those without it, and all who test positive. With 10,000 people, 30 with the
    // disorder and 15 of them positive, 299 false positives among the other 9,970, the last one
    // says that 15 of 314 have it: 4.78 %.
    const QString population = people(f.population);
    QString disorder;
    if (f.withDisorder == 0) {
        //: %1 is "10,000 people".
        disorder = tr("Of %1, nobody has the disorder.").arg(population);
    } else if (f.whole && f.withDisorder == 1) {
        // With whole counts, the one person tests either positive or negative, so truePositive is
        // 1 or 0. Without the test of f.whole, one expected person with 0.8 true positives would
        // be told as a person who tests negative.
        disorder = f.truePositive == 1
                       //: %1 is "10,000 people".
                       ? tr("Of %1, one has the disorder and tests positive.").arg(population)
                       : tr("Of %1, one has the disorder and tests negative.").arg(population);
    } else if (f.truePositive == 0) {
        //: %1 is "10,000 people", %2 the number with the disorder.
        disorder = tr("Of %1, %2 have the disorder, and none of them tests positive.")
                       .arg(population, FigureText::count(f.withDisorder));
    } else {
        //: %1 is "10,000 people", %2 the number with the disorder, %3 the number of them who test
        //: positive, which chooses the plural form.
        disorder = tr("Of %1, %2 have the disorder, and %3 of them test positive.", nullptr, agreement(f.truePositive))
                       .arg(population, FigureText::count(f.withDisorder), FigureText::count(f.truePositive));
    }
    QString noDisorder;
    const QString without = FigureText::count(f.withoutDisorder);
    // The same ladder as above for the people without the disorder: nobody, one whole person, none
    // positive, then the general messages.
    if (f.withoutDisorder == 0) {
        noDisorder = tr("Nobody is without the disorder.");
    } else if (f.whole && f.withoutDisorder == 1) {
        // "Also" refers back to a positive person in the sentence before. It is used only when
        // truePositive is above 0, and the general case below makes the same distinction.
        noDisorder = f.falsePositive == 1
                         ? (f.truePositive > 0 ? tr("The one person without the disorder also tests positive.")
                                               : tr("The one person without the disorder tests positive."))
                         : tr("The one person without the disorder tests negative.");
    } else if (f.falsePositive == 0) {
        //: %1 is the number without the disorder.
        noDisorder = tr("Of the %1 people without the disorder, none tests positive.").arg(without);
    } else if (f.truePositive == 0) {
        //: %1 is the number without the disorder, %2 the number of them who test positive, which
        //: chooses the plural form.
        noDisorder = tr("Of the %1 people without the disorder, %2 test positive.", nullptr, agreement(f.falsePositive))
                         .arg(without, FigureText::count(f.falsePositive));
    } else {
        //: %1 is the number without the disorder, %2 the number of them who test positive, which
        //: chooses the plural form.
        noDisorder =
            tr("Of the %1 people without the disorder, %2 also test positive.", nullptr, agreement(f.falsePositive))
                .arg(without, FigureText::count(f.falsePositive));
    }
    QString positives;
    const QString percent = FigureText::percentage(f.ppv);
    // Written as a negation so that a NaN counts as nobody too; every comparison with NaN is
    // false. The branches below may then take it that someone tests positive.
    if (!(f.testPositive > 0)) {
        positives = tr("So nobody tests positive.");
    } else if (f.whole && f.testPositive == 1) {
        // One positive person either has the disorder or does not, so the percentage that ends the
        // sentence is 100 or 0.
        positives = f.truePositive == 1
                        //: %1 is a percentage, "100 %".
                        ? tr("So the one person who tests positive has the disorder: %1.").arg(percent)
                        : tr("So the one person who tests positive does not have the disorder: %1.").arg(percent);
    } else if (f.truePositive == 0) {
        //: %1 is the number who test positive, %2 a percentage, "0 %".
        positives = tr("So none of the %1 people who test positive has the disorder: %2.")
                        .arg(FigureText::count(f.testPositive), percent);
    } else {
        //: %1 is the number who test positive, %2 the number of them with the disorder, which chooses
        //: the plural form, %3 a percentage, "4.78 %".
        positives =
            tr("So of the %1 people who test positive, %2 have the disorder: %3.", nullptr, agreement(f.truePositive))
                .arg(FigureText::count(f.testPositive), FigureText::count(f.truePositive), percent);
    }
    return disorder + u' ' + noDisorder + u' ' + positives;
}

// The conclusion of frequencySentence() alone, worded for the picture: it names the thick orange
// boxes. The cases come in the same order, so both texts tell the same story for the same counts.
QString Wording::treeSentence(const calc::Frequencies &f)
{
    const QString percent = FigureText::percentage(f.ppv);
    // The percentage ends each message below, so a predictive value that is not finite is also
    // answered here, before its text can be used.
    if (!(f.testPositive > 0) || !std::isfinite(f.ppv))
        return tr("Nobody tests positive.");
    if (f.whole && f.testPositive == 1) {
        //: Under the frequency tree; %1 is a percentage.
        return f.truePositive == 1
                   ? tr("The one person who tests positive (thick orange box) has the disorder: %1.").arg(percent)
                   : tr("The one person who tests positive (thick orange box) does not have the "
                        "disorder: %1.")
                         .arg(percent);
    }
    // Follows the one-person case, which has its own way of saying that the person does not have
    // the disorder; here several people, or a fractional number, test positive.
    if (f.truePositive == 0) {
        //: Under the frequency tree; %1 is the number who test positive, %2 a percentage, "0 %".
        return tr("None of the %1 people who test positive (thick orange boxes) has the disorder: %2.")
            .arg(FigureText::count(f.testPositive), percent);
    }
    //: Under the frequency tree; %1 is the number who test positive, %2 the number of them with the
    //: disorder, which chooses the plural form, %3 a percentage.
    return tr("Of the %1 people who test positive (thick orange boxes), %2 have the disorder: %3.", nullptr,
              agreement(f.truePositive))
        .arg(FigureText::count(f.testPositive), FigureText::count(f.truePositive), percent);
}

QString Wording::treeSentence(const calc::TwoTestFrequencies &f)
{
    // The people positive on both tests are added up here from those with the disorder and those
    // without it. With 135 and 150, the sentence speaks of 285 people, 135 of whom have the
    // disorder.
    const double positives = f.bothPositive + f.falseBothPositive;
    const QString percent = FigureText::percentage(f.ppv);
    if (!(positives > 0))
        return tr("Nobody tests positive on both tests.");
    // The sum is compared with exactly 1, and only for whole counts: two halves, 0.5 with and 0.5
    // without the disorder, also add up to 1 but are no single person.
    if (f.whole && positives == 1) {
        //: Under the frequency tree of two tests; %1 is a percentage.
        return f.bothPositive == 1 ? tr("The one person positive on both tests (thick orange box) has the "
                                        "disorder: %1.")
                                         .arg(percent)
                                   : tr("The one person positive on both tests (thick orange box) does not have "
                                        "the disorder: %1.")
                                         .arg(percent);
    }
    if (f.bothPositive == 0) {
        //: Under the frequency tree of two tests; %1 is the number positive on both tests, %2 a
        //: percentage, "0 %".
        return tr("None of the %1 people positive on both tests (thick orange boxes) has the disorder: %2.")
            .arg(FigureText::count(positives), percent);
    }
    //: Under the frequency tree of two tests; %1 is the number positive on both tests, %2 the number
    //: of them with the disorder, which chooses the plural form, %3 a percentage.
    return tr("Of the %1 people positive on both tests (thick orange boxes), %2 have the disorder: %3.", nullptr,
              agreement(f.bothPositive))
        .arg(FigureText::count(positives), FigureText::count(f.bothPositive), percent);
}

namespace {

// The sentences of PlainFraction's kinds, for the people who test positive
// (who have the disorder) or negative (who have it all the same).
struct PlainSentences {
    // PlainWords() relies on the markers of each kind: none and all have no marker, the four "1
    // in" sentences have %1 for the size of the group, and kInM has %1 for the people and %2 for
    // the group. A translation must keep them.
    const char *none, *all, *oneIn, *fewerThanOneIn, *allButOneIn, *allButFewerThanOneIn, *kInM;
};

// The texts are matched to the fields by position alone, and as all are const char *, two swapped
// lines would still compile. The macros only mark the texts for the translation tools; the
// translation itself is looked up in PlainWords(), so it follows the language in use at the time
// of the call.
const PlainSentences kPositive = {
    QT_TRANSLATE_NOOP("Wording", "None of the people who test positive has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All the people who test positive have the disorder."),
    QT_TRANSLATE_NOOP("Wording", "About 1 in %1 people who test positive has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "Fewer than 1 in %1 people who test positive has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All but about 1 in %1 people who test positive have the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All but fewer than 1 in %1 people who test positive have the disorder."),
    QT_TRANSLATE_N_NOOP("Wording", "About %1 in %2 people who test positive have the disorder."),
};

// These sentences tell how many of the people who test negative have the disorder, the opposite
// share of the negative predictive value. Whoever passes a fraction in must turn it round first,
// as plainWordsNegative() does.
const PlainSentences kNegative = {
    QT_TRANSLATE_NOOP("Wording", "None of the people who test negative has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All the people who test negative have it all the same."),
    QT_TRANSLATE_NOOP("Wording", "About 1 in %1 people who test negative has it all the same."),
    QT_TRANSLATE_NOOP("Wording", "Fewer than 1 in %1 people who test negative has it all the same."),
    QT_TRANSLATE_NOOP("Wording", "All but about 1 in %1 people who test negative have it all the same."),
    QT_TRANSLATE_NOOP("Wording", "All but fewer than 1 in %1 people who test negative have it all the same."),
    QT_TRANSLATE_N_NOOP("Wording", "About %1 in %2 people who test negative have it all the same."),
};

// For the share with the disorder after two positive results; the fraction is passed in as it is.
const PlainSentences kBothPositive = {
    QT_TRANSLATE_NOOP("Wording", "None of the people who test positive on both tests has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All the people who test positive on both tests have the disorder."),
    QT_TRANSLATE_NOOP("Wording", "About 1 in %1 people who test positive on both tests has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "Fewer than 1 in %1 people who test positive on both tests has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All but about 1 in %1 people who test positive on both tests have the disorder."),
    QT_TRANSLATE_NOOP("Wording",
                      "All but fewer than 1 in %1 people who test positive on both tests have the disorder."),
    QT_TRANSLATE_N_NOOP("Wording", "About %1 in %2 people who test positive on both tests have the disorder."),
};

// Also counts the people with the disorder, although the last result is negative. So this fraction
// is not turned round, unlike the one for kNegative.
const PlainSentences kPositiveThenNegative = {
    QT_TRANSLATE_NOOP("Wording", "None of the people who test positive, then negative, has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All the people who test positive, then negative, have the disorder."),
    QT_TRANSLATE_NOOP("Wording", "About 1 in %1 people who test positive, then negative, has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "Fewer than 1 in %1 people who test positive, then negative, has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All but about 1 in %1 people who test positive, then negative, have the disorder."),
    QT_TRANSLATE_NOOP("Wording",
                      "All but fewer than 1 in %1 people who test positive, then negative, have the disorder."),
    QT_TRANSLATE_N_NOOP("Wording", "About %1 in %2 people who test positive, then negative, have the disorder."),
};

QString PlainWords(const PlainSentences &sentences, double fraction)
{
    // calc::Plain() chooses the kind and its numbers; the code below only finds the matching
    // sentence and fills it in.
    const calc::PlainFraction plain = calc::Plain(fraction);
    // The context must be "Wording", the one the texts were marked with, or the lookup finds
    // nothing and the English text comes back. With n left at -1, no plural form is chosen; only
    // the kInM sentences need one.
    const auto translate = [](const char *text, int n = -1) {
        return QCoreApplication::translate("Wording", text, nullptr, n);
    };
    switch (plain.kind) {
    case PlainFraction::Kind::None:
        return translate(sentences.none);
    case PlainFraction::Kind::All:
        return translate(sentences.all);
    case PlainFraction::Kind::OneIn:
        // The flag "fewer" changes the wording, not the number: with n at 1,000 the sentence reads
        // either "About 1 in 1,000" or "Fewer than 1 in 1,000".
        return translate(plain.fewer ? sentences.fewerThanOneIn : sentences.oneIn).arg(FigureText::count(plain.n));
    case PlainFraction::Kind::AllButOneIn:
        return translate(plain.fewer ? sentences.allButFewerThanOneIn : sentences.allButOneIn)
            .arg(FigureText::count(plain.n));
    case PlainFraction::Kind::KInM:
        // plain.k serves twice: it chooses the plural form and it fills %1. Each arg() replaces
        // the lowest marker that is left, so the order counts: k before m gives "About 3 in 10"
        // for 3 and 10, the other way round "About 10 in 3".
        return translate(sentences.kInM, plain.k).arg(plain.k).arg(plain.m);
    }
    Q_UNREACHABLE();
}

} // namespace

QString Wording::plainWordsPositive(double ppv) { return PlainWords(kPositive, ppv); }

// Turns the value round, because the sentences count the people who have the disorder in spite of
// a negative test. A predictive value of 0.98 becomes 0.02, or 1 in 50.
QString Wording::plainWordsNegative(double npv) { return PlainWords(kNegative, 1 - npv); }

QString Wording::plainWords(const calc::Measures &measures)
{
    // The two values come in different units: frequencies.ppv is a fraction, while the table holds
    // percentages, so the negative one is divided by 100 first. A table value of 98 goes on as
    // 0.98.
    QString words = plainWordsPositive(measures.frequencies.ppv);
    const calc::Measure *npv = measures.find(Row::NegativePredictiveValue);
    // The measure can be absent from the table or be there without a value; in both cases the text
    // ends after the sentence on positive tests.
    if (npv && npv->value)
        words += u' ' + plainWordsNegative(*npv->value / 100);
    return words;
}

QString Wording::WithLogitInterval(double fraction, const std::optional<calc::Interval> &interval)
{
    // Without an interval the percentage stands alone, so the callers can put the result into the
    // same sentence in both cases.
    QString value = FigureText::percentage(fraction);
    if (!interval)
        return value;
    //: %1 is a percentage, %2 its interval: "7.10 % (95 % logit interval 5.91–8.58 %)".
    return tr("%1 (95\u00a0% logit interval %2)")
        .arg(value, FigureText::withPercentSign(FigureText::fractionRange(*interval)));
}

QString Wording::chooseAPrevalence() { return tr("Choose a prevalence above 0\u00a0% and below 100\u00a0%."); }

QString Wording::whatIfSentence(const calc::Measures &measures, double prevalence, const QString &prevalenceText)
{
    // ppv is dereferenced further down without a check, so a prevalence outside the open range
    // must leave here. The negated form sends a NaN out as well.
    if (!(prevalence > 0 && prevalence < 1))
        return chooseAPrevalence();
    const calc::PredictiveValues values = calc::PredictiveValuesAt(measures, prevalence);
    // The group is named by the text handed in, not by the fraction, so a typed percentage is not
    // rounded on its way into the sentence.
    const QString group = FigureText::withPercentSign(prevalenceText);
    QString text;
    // The negative predictive value can be missing where the positive one is there. That case has
    // a message of its own, as a sentence with a gap could not be translated.
    if (values.npv) {
        //: %1 is the prevalence, "3 %"; %2 and %3 percentages, perhaps with intervals.
        text = tr("In a group where %1 have the disorder, %2 of those who test positive have it, and %3 of those who "
                  "test negative do not.")
                   .arg(group, WithLogitInterval(*values.ppv, values.ppvInterval),
                        WithLogitInterval(*values.npv, values.npvInterval));
    } else {
        text = tr("In a group where %1 have the disorder, %2 of those who test positive have it; the negative "
                  "predictive value is not defined.")
                   .arg(group, WithLogitInterval(*values.ppv, values.ppvInterval));
    }
    // The plain words follow the figures in the same order, positive before negative, and the
    // negative sentence is left out under the same condition as its figure above.
    text += u' ' + plainWordsPositive(*values.ppv);
    if (values.npv)
        text += u' ' + plainWordsNegative(*values.npv);
    text += u' ';
    // The closing remark depends on how the first test was entered: counts explain what the
    // intervals take as known, percentages explain why there are none.
    text += measures.method == calc::Method::Counts
                ? tr("These intervals take the group's prevalence as known; the table's intervals do not.")
                : tr("There are no intervals: percentages come without a sample size.");
    return text;
}

QString Wording::whatIfSummary(const calc::Measures &measures, double prevalence)
{
    const calc::PredictiveValues values = calc::PredictiveValuesAt(measures, prevalence);
    // The short form has no range check of its own: a missing positive predictive value leads to
    // the request for a usable prevalence. It leaves out the intervals, the group and the plain
    // words of whatIfSentence().
    if (!values.ppv)
        return chooseAPrevalence();
    const QString ppv = FigureText::percentage(*values.ppv);
    if (!values.npv)
        return tr("%1 of those who test positive have the disorder.").arg(ppv);
    //: %1 and %2 are percentages.
    return tr("%1 of those who test positive have the disorder, %2 of those who test negative do not.")
        .arg(ppv, FigureText::percentage(*values.npv));
}

QString Wording::group(GroupKind kind, const QString &percentText)
{
    // percentText comes without its sign, which is added here once for all three phrases. Each
    // phrase is a part of a sentence, to be placed after "In" by twoTestsSentence(), so it has
    // neither a capital nor a full stop.
    const QString prevalence = FigureText::withPercentSign(percentText);
    switch (kind) {
    case GroupKind::Study:
        //: Follows "In" in the second test's sentence; %1 is a percentage, "0.300 %".
        return tr("this study's group, where %1 have the disorder").arg(prevalence);
    case GroupKind::Entered:
        //: Follows "In" in the second test's sentence; %1 is a percentage, "0.3 %".
        return tr("the group entered in the calculator, where %1 have the disorder").arg(prevalence);
    case GroupKind::Chosen:
        //: Follows "In" in the second test's sentence; %1 is a percentage, "10 %".
        return tr("a group where %1 have the disorder").arg(prevalence);
    }
    Q_UNREACHABLE();
}

// Why there is no probability after "positive, positive" (the second test's
// positive likelihood ratio) or after "positive, negative" (its negative one).
QString Wording::NoProbabilityAfter(bool positive, calc::NoProbability why)
{
    using calc::NoProbability;
    QString reason;
    // The reasons follow from the two ratios: the positive one is sensitivity / false-positive
    // rate, the negative one (1 - sensitivity) / (1 - false-positive rate). Each reason therefore
    // has two wordings, with 0 % in one where the other has 100 %.
    switch (why) {
    // Returns before the closing advice is added, so that a result which has its probability gets
    // an empty text; the caller tells the two cases apart by that.
    case NoProbability::No:
        return {};
    // A divisor of 0 under a numerator above 0: a sensitivity of 90 % over a false-positive rate
    // of 0 %, or 10 % of missed cases over a specificity of 0 %.
    case NoProbability::RatioInfinite:
        reason = positive
                     ? tr("No probability can be given after two positive results: a false-positive rate of "
                          "0\u00a0% makes the second test's positive likelihood ratio infinite, a certainty that no "
                          "study can show.")
                     : tr("No probability can be given after a positive, then a negative result: a "
                          "false-positive rate of 100\u00a0% makes the second test's negative likelihood ratio "
                          "infinite, a certainty that no study can show.");
        break;
    // A numerator of 0 over a divisor above 0. A ratio of 0 would make the odds 0 whatever the
    // prevalence, so the answer would be a flat "nobody".
    case NoProbability::RatioZero:
        reason = positive
                     ? tr("No probability can be given after two positive results: a sensitivity of 0\u00a0% makes "
                          "the second test's positive likelihood ratio 0, a certainty that no study can show.")
                     : tr("No probability can be given after a positive, then a negative result: a sensitivity "
                          "of 100\u00a0% makes the second test's negative likelihood ratio 0, a certainty that no "
                          "study can show.");
        break;
    // Both the numerator and the divisor are 0, and 0 / 0 has no value at all.
    case NoProbability::RatioUndefined:
        reason = positive ? tr("No probability can be given after two positive results: with a sensitivity and a "
                               "false-positive rate of 0\u00a0%, the second test's positive likelihood ratio is not "
                               "defined.")
                          : tr("No probability can be given after a positive, then a negative result: with a "
                               "sensitivity and a false-positive rate of 100\u00a0%, the second test's negative "
                               "likelihood ratio is not defined.");
        break;
    }
    // The advice fits each of the reasons, since they arise from percentages of exactly 0 or 100.
    // Counts with a 0 among them get 0.5 added to each, which keeps the ratios finite and above 0.
    return reason + u' ' +
           tr("Enter the counts of the second test's study instead: with them, a count of 0 is allowed for.");
}

QString Wording::twoTestsSentence(const calc::TwoTests &tests, const calc::SecondTest &second, const QString &group)
{
    QString text;
    // This text and the next stay empty when their probability is missing; the branches below use
    // each one only where its probability is there.
    const QString both =
        tests.bothPositive ? WithLogitInterval(*tests.bothPositive, tests.bothPositiveInterval) : QString();
    const QString then = tests.positiveThenNegative
                             ? WithLogitInterval(*tests.positiveThenNegative, tests.positiveThenNegativeInterval)
                             : QString();
    // Each of the two probabilities can be missing on its own, which gives three messages. If both
    // are missing, text stays empty and the reasons below make up the whole answer.
    if (tests.bothPositive && tests.positiveThenNegative) {
        //: %1 is a group, "this study's group, where 0.300 % have the disorder"; %2 and %3 are percentages,
        //: perhaps with their intervals.
        text = tr("In %1, of the people who test positive on the first test and positive on the second, %2 have the "
                  "disorder; of those who test positive, then negative, %3 have it.")
                   .arg(group, both, then);
    } else if (tests.bothPositive) {
        //: %1 is a group, "a group where 10 % have the disorder"; %2 a percentage, perhaps with its interval.
        text = tr("In %1, of the people who test positive on the first test and positive on the second, %2 have the "
                  "disorder.")
                   .arg(group, both);
    } else if (tests.positiveThenNegative) {
        //: %1 is a group, "a group where 10 % have the disorder"; %2 a percentage, perhaps with its interval.
        text = tr("In %1, of the people who test positive on the first test, then negative on the second, %2 have "
                  "the disorder.")
                   .arg(group, then);
    }
    // The reasons come in the order of the results, two positives first, and only for a
    // probability that is missing. With one probability given and one not, the reader gets the
    // figure and then the explanation.
    for (const QString &why :
         {NoProbabilityAfter(true, tests.bothPositiveWhy), NoProbabilityAfter(false, tests.positiveThenNegativeWhy)}) {
        // The space is added only after earlier text, so an answer made of reasons alone does not
        // begin with a blank.
        if (!why.isEmpty())
            text += (text.isEmpty() ? QString() : u" "_s) + why;
    }
    // An example of the effect: counts of 18, 0, 2 and 80 have a false-positive rate of 0 / 80 and
    // so an infinite positive ratio. With 0.5 added to each count the ratio is (18.5 / 21) / (0.5
    // / 81), about 143.
    if (second.corrected)
        text += u' ' + tr("One of the second test's counts is 0, so 0.5 was added to each of its four counts "
                          "(the Haldane–Anscombe correction) to keep its likelihood ratios finite.");
    return text;
}

QString Wording::twoTestsFrequencySentence(const calc::TwoTestFrequencies &f)
{
    // Built like frequencySentence(), with one more step: the people positive on the first test,
    // and among them those positive on both. With 135 people with the disorder and 150 without it
    // positive on both, the last sentence says that 135 of 285 have it, which is 47.4 %.
    const QString population = people(f.population);
    QString disorder;
    if (f.withDisorder == 0) {
        disorder = tr("Of %1, nobody has the disorder.").arg(population);
    } else if (f.whole && f.withDisorder == 1) {
        //: %1 is "10,000 people".
        disorder = f.bothPositive == 1    ? tr("Of %1, one has the disorder and tests positive on both tests.")
                   : f.firstPositive == 1 ? tr("Of %1, one has the disorder and tests positive on the first "
                                               "test, then negative on the second.")
                                          : tr("Of %1, one has the disorder and tests negative on the first test.");
        // The three messages share the single marker %1, so it is filled in once, after the
        // choice.
        disorder = disorder.arg(population);
    } else if (f.firstPositive == 0) {
        //: %1 is "100,000 people", %2 the number with the disorder.
        disorder = tr("Of %1, %2 have the disorder, and none of them tests positive on the first test.")
                       .arg(population, FigureText::count(f.withDisorder));
    } else if (f.bothPositive == 0) {
        //: %1 is "100,000 people", %2 the number with the disorder, %3 the number of them positive on the
        //: first test, which chooses the plural form.
        disorder = tr("Of %1, %2 have the disorder, and %3 of them test positive on the first test but none on both.",
                      nullptr, agreement(f.firstPositive))
                       .arg(population, FigureText::count(f.withDisorder), FigureText::count(f.firstPositive));
    } else {
        //: %1 is "100,000 people", %2 the number with the disorder, %3 the number of them positive on the
        //: first test, which chooses the plural form, %4 the number positive on both.
        disorder = tr("Of %1, %2 have the disorder, and %3 of them test positive on the first test and %4 on both.",
                      nullptr, agreement(f.firstPositive))
                       .arg(population, FigureText::count(f.withDisorder), FigureText::count(f.firstPositive),
                            FigureText::count(f.bothPositive));
    }
    QString noDisorder;
    // The same steps for the people without the disorder. Nobody positive on the first test is
    // ruled out before "none on both" is considered, because the latter sentence names how many
    // were positive on the first.
    if (f.withoutDisorder == 0) {
        noDisorder = tr("Nobody is without the disorder.");
    } else if (f.whole && f.withoutDisorder == 1) {
        // As above, positive on both is checked before positive on the first alone.
        noDisorder = f.falseBothPositive == 1 ? tr("The one person without the disorder tests positive on both tests.")
                     : f.falseFirstPositive == 1 ? tr("The one person without the disorder tests positive on the "
                                                      "first test, then negative on the second.")
                                                 : tr("The one person without the disorder tests negative on the "
                                                      "first test.");
    } else if (f.falseFirstPositive == 0) {
        //: %1 is the number without the disorder.
        noDisorder = tr("Of the %1 people without the disorder, none tests positive on the first test.")
                         .arg(FigureText::count(f.withoutDisorder));
    } else if (f.falseBothPositive == 0) {
        //: %1 is the number without the disorder, %2 the number of them positive on the first test,
        //: which chooses the plural form.
        noDisorder = tr("Of the %1 people without the disorder, %2 test positive on the first test but none on "
                        "both.",
                        nullptr, agreement(f.falseFirstPositive))
                         .arg(FigureText::count(f.withoutDisorder), FigureText::count(f.falseFirstPositive));
    } else {
        //: %1 is the number without the disorder, %2 the number of them positive on the first test,
        //: which chooses the plural form, %3 the number positive on both.
        noDisorder = tr("Of the %1 people without the disorder, %2 test positive on the first test and %3 on both.",
                        nullptr, agreement(f.falseFirstPositive))
                         .arg(FigureText::count(f.withoutDisorder), FigureText::count(f.falseFirstPositive),
                              FigureText::count(f.falseBothPositive));
    }
    // The total of two positive results is the sum of both groups. It decides the case below, so
    // that "nobody" and "the one person" refer to all who are positive twice, with or without the
    // disorder.
    const double positives = f.bothPositive + f.falseBothPositive;
    const QString percent = FigureText::percentage(f.ppv);
    QString both;
    if (!(positives > 0)) {
        both = tr("So nobody has two positive results.");
    } else if (f.whole && positives == 1) {
        //: %1 is a percentage.
        both = f.bothPositive == 1
                   ? tr("So the one person with two positive results has the disorder: %1.").arg(percent)
                   : tr("So the one person with two positive results does not have the disorder: %1.").arg(percent);
    } else if (f.bothPositive == 0) {
        //: %1 is the number with two positive results, %2 a percentage, "0 %".
        both = tr("So none of the %1 people with two positive results has the disorder: %2.")
                   .arg(FigureText::count(positives), percent);
    } else {
        //: %1 is the number with two positive results, %2 the number of them with the disorder, which
        //: chooses the plural form, %3 a percentage, "47.4 %".
        both = tr("So of the %1 people with two positive results, %2 have the disorder: %3.", nullptr,
                  agreement(f.bothPositive))
                   .arg(FigureText::count(positives), FigureText::count(f.bothPositive), percent);
    }
    return disorder + u' ' + noDisorder + u' ' + both;
}

QString Wording::twoTestsPlainWords(const calc::TwoTests &tests)
{
    QString words;
    // Either sentence can be missing, and if both are, the result is empty. The report checks for
    // that, so that it adds no blank paragraph.
    if (tests.bothPositive)
        words = PlainWords(kBothPositive, *tests.bothPositive);
    if (tests.positiveThenNegative)
        words +=
            (words.isEmpty() ? QString() : u" "_s) + PlainWords(kPositiveThenNegative, *tests.positiveThenNegative);
    return words;
}

QString Wording::twoTestsAssumption()
{
    // Independence is what allows both ratios to be applied in full. If the second test tends to
    // repeat the errors of the first, its result carries less news, and the real probability after
    // two positive results is lower than the one shown.
    return tr("These figures assume that the two tests err independently of each other, in people with the disorder "
              "and in people without it. Tests that look at the same thing, such as two imaging tests, tend to err "
              "together, and then the second result adds less than these figures say.");
}

QString Wording::secondTestProblem(calc::SecondTestInput input)
{
    // An empty text means that there is nothing to complain about, either because no second test
    // was entered or because it can be used.
    switch (input) {
    case calc::SecondTestInput::None:
    case calc::SecondTestInput::Given:
        return {};
    case calc::SecondTestInput::Incomplete:
        return tr("Enter the second test's four counts, or its sensitivity and false-positive rate.");
    case calc::SecondTestInput::OutOfRange:
        return tr("The second test's percentages must be between 0 and 100.");
    // Sensitivity divides by the people with the disorder, the false-positive rate by those
    // without it. If either column of the counts adds up to 0, that rate cannot be computed.
    case calc::SecondTestInput::EmptyColumn:
        return tr("The second test's counts need people with the disorder and people without it.");
    }
    Q_UNREACHABLE();
}

// Names a row in the report's table of rules, and the rates beside it complete the phrase. For two
// independent tests, each with 90 % sensitivity and specificity, this rule has 0.9 * 0.9 = 81 %
// sensitivity and 1 - 0.1 * 0.1 = 99 % specificity.
QString Wording::bothPositiveRule() { return tr("Positive only when both tests are"); }

// The mirror image of the rule above: the same two tests reach 99 % sensitivity but only 81 %
// specificity, since one false alarm is enough.
QString Wording::eitherPositiveRule() { return tr("Positive when either test is"); }

QString Wording::methods(const calc::Measures &measures, const std::optional<calc::SecondTest> &second)
{
    // The first test's methods come first in any case; the rest is added only for a second test
    // that was given.
    QString text = OneTestMethods(measures);
    if (!second)
        return text;
    // Adding logarithms is the same as multiplying the odds by both ratios. At a prevalence of 10
    // % the prior odds are 1 to 9; two positive results with a ratio of 10 each make them 100 to
    // 9, a probability of about 91.7 %.
    text += u' ' + tr("A second test is combined with the first by adding the logarithms of their likelihood "
                      "ratios to the logarithm of the prior odds, with the sum of their variances (two "
                      "independent studies); this assumes that the tests err independently of each other "
                      "(conditional independence; Vacek, Biometrics 1985;41:959–968).");
    if (second->corrected)
        text += u' ' + tr("As one of the second test's counts is 0, 0.5 is added to each of its four counts before "
                          "its likelihood ratios, their intervals and its rates are computed (the Haldane–Anscombe "
                          "correction; Haldane, Annals of Human Genetics 1956;20:309–311).");
    return text;
}

QString Wording::OneTestMethods(const calc::Measures &measures)
{
    // The text must match what was computed: it names interval methods for counts only. For
    // percentages it gives the size of the population instead, the one on which the natural
    // frequencies are based.
    if (measures.method == calc::Method::Counts) {
        return tr("95\u00a0% confidence intervals by the Wilson score method for the proportions (Newcombe, "
                  "Statistics in Medicine 1998;17:857–872), by the log method for the likelihood ratios (Simel, "
                  "Samsa & Matchar, Journal of Clinical Epidemiology 1991;44:763–770), and by the standard logit "
                  "method for the predictive values at another prevalence, which takes that prevalence as known "
                  "(Mercaldo, Lau & Zhou, Statistics in Medicine 2007;26:2170–2183). Values are percentages, except "
                  "the likelihood ratios.");
    }
    //: %1 is the number of people the natural frequencies are told for, "1,000".
    return tr("Bayes' theorem, told in natural frequencies for a population of %1 people. Percentages come "
              "without a sample size, so there are no confidence intervals. Values are percentages, except the "
              "likelihood ratios.")
        .arg(FigureText::count(measures.frequencies.population));
}

QString Wording::typedPercent(const QString &typed)
{
    // The text is read as a number and written anew, so the sentences show the value the
    // calculation used, in the reader's locale. The result has no percent sign; group() and
    // whatIfSentence() add it.
    return FigureText::localized(calc::ShortestFigure(calc::PercentVal(typed.toStdString())));
}
