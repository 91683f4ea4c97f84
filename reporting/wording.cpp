/*
 * Turns calculated figures into translated sentences, labels and method notes. Each function first
 * picks a whole message by the case the numbers fall in, then fills in figures already formatted
 * by FigureText, so no sentence is glued together from fragments. The fractions go in as 0 to 1
 * and are written as percentages. The number formatting, the plural choice through agreement, and
 * the interval text are helpers shared with the sentences about a second test, and the longer
 * texts join complete sentences with a space.
 */
#include "wording.h"

#include "figures.h"
#include "figuretext.h"
#include "number.h"
#include "plainwords.h"

#include <cmath>

using calc::Row;

// Gives tr() the integer that chooses a plural form; the digits shown come from FigureText::count.
// A whole count from 0 up to but not including 1e9 passes through, so 1 takes the singular.
// Anything else, such as 1.5, 2e9, a negative number, NaN or infinity, becomes 1000000 and takes
// that number's form. The upper bound also keeps the cast within the range of int.
int Wording::agreement(double count)
{
    return std::floor(count) == count && count >= 0 && count < 1e9 ? static_cast<int>(count) : 1000000;
}

QString Wording::heading(Section section)
{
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
    // The switch has no default label, so a compiler can warn when a new Section lacks its
    // heading. A value outside the enumeration must not get here: that would be undefined
    // behaviour.
    Q_UNREACHABLE();
}

// Covers the same rows as definition below; a new Row needs a case in both, since each ends in
// Q_UNREACHABLE.
QString Wording::name(Row row)
{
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

// The proportions are told as shares of a named group, and that group is the denominator:
// sensitivity is out of those with the disorder, the positive predictive value out of those who
// test positive. The two likelihood ratios are not shares and can exceed 1, so they are told as
// "how many times as often".
QString Wording::definition(Row row)
{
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

// An empty string means there is nothing to explain, because the measure has a value.
QString Wording::whyUndefined(calc::Undefined why)
{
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

// The count is used twice: agreement(count) selects the plural form and FigureText::count writes
// the number. That is why the message holds %1 and not Qt's %n, which would print the integer used
// for agreement.
QString Wording::people(double count)
{
    return tr("%1 people", nullptr, agreement(count)).arg(FigureText::count(count));
}

// Each sentence is a whole message, its article and its noun inside it, so
// that every language writes its own agreement. Exactly one whole person, or
// none, has sentences of its own: "1 of them" after one person, or "the 0
// people", read as no one writes.

QString Wording::frequencySentence(const calc::Frequencies &f)
{
    // Builds three sentences that follow the tree: those with the disorder, those without it, then
    // the positives from both. With 10 of 1,000 having the disorder, 9 of them positive, and 89 of
    // the other 990 positive, the last sentence says that 9 of 98 have it, followed by the ppv.
    const QString population = people(f.population);
    QString disorder;
    // The order of these cases matters. With nobody affected, truePositive is 0 too, so this test
    // must precede the one for "none of them tests positive", which would otherwise speak of 0
    // people with the disorder.
    if (f.withDisorder == 0) {
        //: %1 is "10,000 people".
        disorder = tr("Of %1, nobody has the disorder.").arg(population);
    } else if (f.whole && f.withDisorder == 1) {
        // With whole counts and one person affected, truePositive can only be 1 or 0, so two
        // messages cover the case.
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
    // The same ladder for the people without the disorder: nobody, one whole person, none
    // positive, then the general case.
    QString noDisorder;
    const QString without = FigureText::count(f.withoutDisorder);
    if (f.withoutDisorder == 0) {
        noDisorder = tr("Nobody is without the disorder.");
    } else if (f.whole && f.withoutDisorder == 1) {
        // "Also" needs an earlier positive to refer to. It is used only when truePositive is above
        // 0, here and in the general case further down, where truePositive == 0 selects the
        // message without it.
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
    // Written as a negation so that NaN counts as nobody too. It comes first because the ppv has
    // no meaning without positives, and this sentence does not use percent.
    if (!(f.testPositive > 0)) {
        positives = tr("So nobody tests positive.");
    } else if (f.whole && f.testPositive == 1) {
        // Of a single positive person, truePositive says which kind it is: 1 is a true positive, 0
        // a false one.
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

// Tells the last of frequencySentence's three steps on its own, with the boxes of the drawing
// named. The cases run in the same order: nobody, one whole person, no true positives, then the
// general sentence with its plural form.
QString Wording::treeSentence(const calc::Frequencies &f)
{
    const QString percent = FigureText::percentage(f.ppv);
    // A ppv that is not finite ends here as well, so the sentences below have a real percentage to
    // show.
    if (!(f.testPositive > 0) || !std::isfinite(f.ppv))
        return tr("Nobody tests positive.");
    // f.whole is needed beside the comparison with 1: when the counts are not whole people, a
    // total of 1 may be made up of fractions of a true and a false positive.
    if (f.whole && f.testPositive == 1) {
        //: Under the frequency tree; %1 is a percentage.
        return f.truePositive == 1
                   ? tr("The one person who tests positive (thick orange box) has the disorder: %1.").arg(percent)
                   : tr("The one person who tests positive (thick orange box) does not have the "
                        "disorder: %1.")
                         .arg(percent);
    }
    // Kept apart from the general sentence so that it reads "None of the" and not "0 have the
    // disorder".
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

namespace {

// The people who test positive (who have the disorder) and those who test
// negative (who have it all the same).
const PlainSentences kPositive = {
    QT_TRANSLATE_NOOP("Wording", "None of the people who test positive has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All the people who test positive have the disorder."),
    QT_TRANSLATE_NOOP("Wording", "About 1 in %1 people who test positive has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "Fewer than 1 in %1 people who test positive has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All but about 1 in %1 people who test positive have the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All but fewer than 1 in %1 people who test positive have the disorder."),
    QT_TRANSLATE_N_NOOP("Wording", "About %1 in %2 people who test positive have the disorder."),
};

// The entries stand in the same order as in kPositive, and their position decides when each is
// used, so they must not be rearranged. The macros only mark the strings for extraction under the
// "Wording" context; translation happens later. The last entry uses the plural-aware macro because
// its %1 can vary in number.
const PlainSentences kNegative = {
    QT_TRANSLATE_NOOP("Wording", "None of the people who test negative has the disorder."),
    QT_TRANSLATE_NOOP("Wording", "All the people who test negative have it all the same."),
    QT_TRANSLATE_NOOP("Wording", "About 1 in %1 people who test negative has it all the same."),
    QT_TRANSLATE_NOOP("Wording", "Fewer than 1 in %1 people who test negative has it all the same."),
    QT_TRANSLATE_NOOP("Wording", "All but about 1 in %1 people who test negative have it all the same."),
    QT_TRANSLATE_NOOP("Wording", "All but fewer than 1 in %1 people who test negative have it all the same."),
    QT_TRANSLATE_N_NOOP("Wording", "About %1 in %2 people who test negative have it all the same."),
};

} // namespace

QString Wording::plainWordsPositive(double ppv) { return PlainWords(kPositive, ppv); }

// The sentences tell who has the disorder despite a negative test, while npv is the share who do
// not, hence the complement: an npv of 0.998 becomes 0.002, which is 1 in 500.
QString Wording::plainWordsNegative(double npv) { return PlainWords(kNegative, 1 - npv); }

QString Wording::plainWords(const calc::Measures &measures)
{
    // The two values come in different units: frequencies.ppv is already a fraction, whereas the
    // measure found by row is a percentage and is divided by 100 below, so 99.8 becomes 0.998.
    QString words = plainWordsPositive(measures.frequencies.ppv);
    const calc::Measure *npv = measures.find(Row::NegativePredictiveValue);
    // The second sentence is left out both when the measures have no such row and when the row has
    // no value, as when nobody tests negative.
    if (npv && npv->value)
        words += u' ' + plainWordsNegative(*npv->value / 100);
    return words;
}

// Without an interval the bare percentage is returned, so callers can put the result into their
// sentences whether or not an interval exists.
QString Wording::WithLogitInterval(double fraction, const std::optional<calc::Interval> &interval)
{
    QString value = FigureText::percentage(fraction);
    if (!interval)
        return value;
    //: %1 is a percentage, %2 its interval: "7.10 % (95 % logit interval 5.91–8.58 %)".
    return tr("%1 (95\u00a0% logit interval %2)")
        .arg(value, FigureText::withPercentSign(FigureText::fractionRange(*interval)));
}

// Both ends are excluded: at 0 % or 100 % the answer is settled before the test is taken.
QString Wording::chooseAPrevalence() { return tr("Choose a prevalence above 0\u00a0% and below 100\u00a0%."); }

QString Wording::whatIfSentence(const calc::Measures &measures, const calc::Prevalence &prevalence,
                                const QString &prevalenceText)
{
    // A prevalence that carries a sample is handed over before its fraction is looked at; the rest
    // of this function treats the prevalence as a fixed number.
    if (prevalence.sample)
        return SampledWhatIfSentence(measures, *prevalence.sample);
    const double fraction = prevalence.fraction;
    // The negated form also sends NaN to the request for a prevalence.
    if (!(fraction > 0 && fraction < 1))
        return chooseAPrevalence();
    const calc::PredictiveValues values = calc::PredictiveValuesAt(measures, fraction);
    // The group is described with the caller's text, not with a figure made anew from the
    // fraction, so the sentence shows the prevalence as the caller wrote it.
    const QString group = FigureText::withPercentSign(prevalenceText);
    QString text;
    if (values.npv) {
        //: %1 is the prevalence, "3 %"; %2 and %3 percentages, perhaps with intervals.
        text = tr("In a group where %1 have the disorder, %2 of those who test positive have it, and %3 of those who "
                  "test negative do not.")
                   .arg(group, WithLogitInterval(*values.ppv, values.ppvInterval),
                        WithLogitInterval(*values.npv, values.npvInterval));
    } else {
        // Without an npv the sentence says so outright, and PlainWordsOf leaves out its second
        // half to match.
        text = tr("In a group where %1 have the disorder, %2 of those who test positive have it; the negative "
                  "predictive value is not defined.")
                   .arg(group, WithLogitInterval(*values.ppv, values.ppvInterval));
    }
    text += u' ' + PlainWordsOf(values) + u' ';
    // Only counts give a sample size, and so intervals. With counts, the note explains why these
    // intervals differ in kind from the table's; with percentages, it explains why none are shown.
    text += measures.method == calc::Method::Counts
                ? tr("These intervals take the group's prevalence as known; the table's intervals do not.")
                : tr("There are no intervals: percentages come without a sample size.");
    return text;
}

QString Wording::PlainWordsOf(const calc::PredictiveValues &values)
{
    // Needs a ppv; the npv may be absent. Both are fractions here, so there is no division by 100
    // as in plainWords.
    QString text = plainWordsPositive(*values.ppv);
    if (values.npv)
        text += u' ' + plainWordsNegative(*values.npv);
    return text;
}

QString Wording::whatIfSummary(const calc::Measures &measures, double prevalence)
{
    // The range is not tested here: a missing ppv in the result is what tells that the prevalence
    // cannot be used. The figures are given without intervals, which keeps the summary to one
    // sentence.
    const calc::PredictiveValues values = calc::PredictiveValuesAt(measures, prevalence);
    if (!values.ppv)
        return chooseAPrevalence();
    const QString ppv = FigureText::percentage(*values.ppv);
    if (!values.npv)
        return tr("%1 of those who test positive have the disorder.").arg(ppv);
    //: %1 and %2 are percentages.
    return tr("%1 of those who test positive have the disorder, %2 of those who test negative do not.")
        .arg(ppv, FigureText::percentage(*values.npv));
}

QString Wording::methods(const calc::Measures &measures, const std::optional<calc::SecondTest> &second)
{
    // The account of the first test always comes first; a second test only adds to it.
    QString text = OneTestMethods(measures);
    if (!second)
        return text;
    // Adding logarithms multiplies the odds: prior odds of 0.01 with ratios of 10 and 5 give 0.5,
    // a probability of one third. The text must change together with the calculation it describes.
    text += u' ' + tr("A second test is combined with the first by adding the logarithms of their likelihood "
                      "ratios to the logarithm of the prior odds, with the sum of their variances (two "
                      "independent studies); this assumes that the tests err independently of each other "
                      "(conditional independence; Vacek, Biometrics 1985;41:959–968).");
    // Told only when the correction was really applied, so the methods match the figures reported.
    if (second->corrected)
        text += u' ' + tr("As one of the second test's counts is 0, 0.5 is added to each of its four counts before "
                          "its likelihood ratios, their intervals and its rates are computed (the Haldane–Anscombe "
                          "correction; Haldane, Annals of Human Genetics 1956;20:309–311).");
    return text;
}

QString Wording::OneTestMethods(const calc::Measures &measures)
{
    // The method decides which account is true: intervals are described only for counts. The text
    // for percentages names the population from the frequencies, so it agrees with the
    // natural-frequency sentences.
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
    // The typed text is turned into a number and written out again, so what is shown follows from
    // the value and not from the characters typed. Localizing comes last, on the finished figure.
    return FigureText::localized(calc::ShortestFigure(calc::PercentVal(typed.toStdString())));
}
