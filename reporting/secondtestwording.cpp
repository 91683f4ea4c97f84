// The sentences about a second test after a positive first one, in Wording's
// translation context and in the manner of wording.cpp's, each a whole message:
//   calc::TwoTestFrequencies --> the sentence under the two tests' tree, the
//       natural-frequency sentence
//   calc::TwoTests, calc::SecondTest, the group --> the probabilities after
//       both results, why one cannot be given, the plain words
//   calc::SecondTestInput --> why the second test's fields give no second test

#include "wording.h"

#include "figuretext.h"
#include "plainwords.h"

using namespace Qt::StringLiterals;

QString Wording::treeSentence(const calc::TwoTestFrequencies &f)
{
    const double positives = f.bothPositive + f.falseBothPositive;
    const QString percent = FigureText::percentage(f.ppv);
    if (!(positives > 0))
        return tr("Nobody tests positive on both tests.");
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

// The people who test positive on both tests, and those who test positive,
// then negative: who have the disorder.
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

} // namespace

QString Wording::group(GroupKind kind, const QString &percentText)
{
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
    switch (why) {
    case NoProbability::No:
        return {};
    case NoProbability::RatioInfinite:
        reason = positive
                     ? tr("No probability can be given after two positive results: a false-positive rate of "
                          "0\u00a0% makes the second test's positive likelihood ratio infinite, a certainty that no "
                          "study can show.")
                     : tr("No probability can be given after a positive, then a negative result: a "
                          "false-positive rate of 100\u00a0% makes the second test's negative likelihood ratio "
                          "infinite, a certainty that no study can show.");
        break;
    case NoProbability::RatioZero:
        reason = positive
                     ? tr("No probability can be given after two positive results: a sensitivity of 0\u00a0% makes "
                          "the second test's positive likelihood ratio 0, a certainty that no study can show.")
                     : tr("No probability can be given after a positive, then a negative result: a sensitivity "
                          "of 100\u00a0% makes the second test's negative likelihood ratio 0, a certainty that no "
                          "study can show.");
        break;
    case NoProbability::RatioUndefined:
        reason = positive ? tr("No probability can be given after two positive results: with a sensitivity and a "
                               "false-positive rate of 0\u00a0%, the second test's positive likelihood ratio is not "
                               "defined.")
                          : tr("No probability can be given after a positive, then a negative result: with a "
                               "sensitivity and a false-positive rate of 100\u00a0%, the second test's negative "
                               "likelihood ratio is not defined.");
        break;
    }
    return reason + u' ' +
           tr("Enter the counts of the second test's study instead: with them, a count of 0 is allowed for.");
}

QString Wording::twoTestsSentence(const calc::TwoTests &tests, const calc::SecondTest &second, const QString &group)
{
    QString text;
    const QString both =
        tests.bothPositive ? WithLogitInterval(*tests.bothPositive, tests.bothPositiveInterval) : QString();
    const QString then = tests.positiveThenNegative
                             ? WithLogitInterval(*tests.positiveThenNegative, tests.positiveThenNegativeInterval)
                             : QString();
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
    for (const QString &why :
         {NoProbabilityAfter(true, tests.bothPositiveWhy), NoProbabilityAfter(false, tests.positiveThenNegativeWhy)}) {
        if (!why.isEmpty())
            text += (text.isEmpty() ? QString() : u" "_s) + why;
    }
    if (second.corrected)
        text += u' ' + tr("One of the second test's counts is 0, so 0.5 was added to each of its four counts "
                          "(the Haldane–Anscombe correction) to keep its likelihood ratios finite.");
    return text;
}

QString Wording::twoTestsFrequencySentence(const calc::TwoTestFrequencies &f)
{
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
    if (f.withoutDisorder == 0) {
        noDisorder = tr("Nobody is without the disorder.");
    } else if (f.whole && f.withoutDisorder == 1) {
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
    if (tests.bothPositive)
        words = PlainWords(kBothPositive, *tests.bothPositive);
    if (tests.positiveThenNegative)
        words +=
            (words.isEmpty() ? QString() : u" "_s) + PlainWords(kPositiveThenNegative, *tests.positiveThenNegative);
    return words;
}

QString Wording::twoTestsAssumption()
{
    return tr("These figures assume that the two tests err independently of each other, in people with the disorder "
              "and in people without it. Tests that look at the same thing, such as two imaging tests, tend to err "
              "together, and then the second result adds less than these figures say.");
}

QString Wording::secondTestProblem(calc::SecondTestInput input)
{
    switch (input) {
    case calc::SecondTestInput::None:
    case calc::SecondTestInput::Given:
        return {};
    case calc::SecondTestInput::Incomplete:
        return tr("Enter the second test's four counts, or its sensitivity and false-positive rate.");
    case calc::SecondTestInput::OutOfRange:
        return tr("The second test's percentages must be between 0 and 100.");
    case calc::SecondTestInput::EmptyColumn:
        return tr("The second test's counts need people with the disorder and people without it.");
    }
    Q_UNREACHABLE();
}

QString Wording::bothPositiveRule() { return tr("Positive only when both tests are"); }

QString Wording::eitherPositiveRule() { return tr("Positive when either test is"); }
