/*
 * Puts into words the figures already held in m_c and m_areas; what is decided here is wording,
 * sign and rounding. The sentences on sensitivity and specificity come from one shared builder and
 * those on the two predictive values from another, with a flag that picks the wording. An optional
 * without a value means that a test, ratio or area could not be given, and the builders settle
 * that case first with a sentence of its own. Sensitivity and specificity are told as test B
 * against test A, but the predictive ratio and the difference in areas as A against B.
 */
#include "comparisonreport.h"

#include "comparisonfigures.h"
#include "figuretext.h"
#include "wording.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace comparisonfigures;

// Of every 100 people: "2 to 26 fewer", "1 fewer to 5 more", with the
// bounds of B - A (a difference in what B finds right, or in false alarms).
QString ComparisonReport::intervalWords(const calc::Interval &interval) const
{
    // The whole interval is at or below 0, so its upper bound is the smaller number of people and
    // is named first: -0.26 to -0.02 reads "2 to 26 fewer". The direction is in the words alone,
    // so this relies on Per100 giving a size without a sign. An interval of exactly 0 to 0 also
    // ends here.
    if (interval.high <= 0)
        //: Of every 100 people: %1 and %2 are numbers of people, the smaller first.
        return tr("%1 to %2 fewer").arg(Per100(interval.high), Per100(interval.low));
    // Here the upper bound is above 0, so the bounds already stand with the smaller first: 0.02 to
    // 0.26 reads "2 to 26 more".
    if (interval.low >= 0)
        return tr("%1 to %2 more").arg(Per100(interval.low), Per100(interval.high));
    // The interval lies on both sides of 0, so each bound needs its own direction: -0.01 to 0.05
    // reads "1 fewer to 5 more".
    return tr("%1 fewer to %2 more").arg(Per100(interval.low), Per100(interval.high));
}

// Sensitivity: B - A of every 100 with the disorder that each finds.
// Specificity: said as false alarms, FPR_B - FPR_A = -(specificity B - A),
// of every 100 without the disorder.
QString ComparisonReport::differenceSentence(const calc::PairedDifference &d, bool sensitivity) const
{
    // Without a McNemar result there is no p-value to quote, so this must return before d.mcnemar
    // and d.interval are read below. The code after it takes for granted that an interval is there
    // whenever the test is.
    if (!d.mcnemar) {
        return sensitivity ? tr("%1 and %2 agree on every person with the disorder: there is no difference in "
                                "sensitivity to test.")
                                 .arg(m_a, m_b)
                           : tr("%1 and %2 agree on every person without the disorder: there is no difference in "
                                "specificity to test.")
                                 .arg(m_a, m_b);
    }
    // A gain in specificity is a fall in false alarms, so the sign turns. If B's specificity is
    // 0.05 higher, change is -0.05 and the sentence says 5 fewer false alarms of every 100.
    const double change = sensitivity ? d.difference : -d.difference;
    // Negating an interval also swaps its ends; without the swap, low would exceed high and
    // intervalWords would choose the wrong phrase. A specificity difference of 0.01 to 0.09
    // becomes -0.09 to -0.01, which reads "1 to 9 fewer".
    const calc::Interval interval = sensitivity ? *d.interval : calc::Interval{-d.interval->high, -d.interval->low};
    //: %1 is a range of people of every 100 ("2 to 26 fewer"), %2 a p-value ("p = 0.041").
    const QString brackets =
        tr("95\u00a0% interval %1; McNemar exact %2").arg(intervalWords(interval), PWords(d.mcnemar->exactP));
    const QString amount = Per100(change);
    if (sensitivity) {
        // Compares the printed figures, not the numbers: a difference too small to show would
        // otherwise read as "0 fewer" or "0 more". The interval and p-value still follow in the
        // brackets.
        if (amount == Per100(0))
            return tr("%1 finds as many of the people with the disorder as %2 (%3).").arg(m_b, m_a, brackets);
        return (change < 0 ? tr("%1 finds %2 fewer of every 100 people with the disorder than %3 (%4).")
                           : tr("%1 finds %2 more of every 100 people with the disorder than %3 (%4)."))
            .arg(m_b, amount, m_a, brackets);
    }
    if (amount == Per100(0))
        return tr("%1 raises as many false alarms among the people without the disorder as %2 (%3).")
            .arg(m_b, m_a, brackets);
    return (change < 0
                ? tr("%1 raises a false alarm in %2 fewer of every 100 people without the disorder than %3 (%4).")
                : tr("%1 raises a false alarm in %2 more of every 100 people without the disorder than %3 (%4)."))
        .arg(m_b, amount, m_a, brackets);
}

// The flag must match the field passed: it chooses the words and also whether the sign is turned
// into false alarms.
QString ComparisonReport::sensitivitySentence() const { return differenceSentence(m_c.sensitivity, true); }

QString ComparisonReport::specificitySentence() const { return differenceSentence(m_c.specificity, false); }

// Each predictive value is a probability among the people that test calls
// positive (negative); the ratio compares two such probabilities, Kosinski's
// test their difference.
QString ComparisonReport::relativeSentence(const calc::RelativeValue &r, bool positive) const
{
    // A predictive value has no denominator when nobody has that result, so either one missing
    // ends the sentence here. Everything below, scoreWords included, can count on both values.
    if (!r.a || !r.b)
        return positive ? tr("One of the tests gives nobody a positive result: the positive predictive values cannot "
                             "be compared.")
                        : tr("One of the tests gives nobody a negative result: the negative predictive values cannot "
                             "be compared.");
    const QString values =
        positive ? tr("Of the people who test positive with %1, %2 have the disorder; of those who test positive with "
                      "%3, %4.")
                       .arg(m_a, Percent(*r.a), m_b, Percent(*r.b))
                 : tr("Of the people who test negative with %1, %2 are without the disorder; of those who test "
                      "negative with %3, %4.")
                       .arg(m_a, Percent(*r.a), m_b, Percent(*r.b));
    // The ratio and the score test are worded apart because either can fail alone: with a
    // predictive value of 0 there is no ratio, yet the score test compares a difference and may
    // still have a result.
    return values + u' ' + ratioWords(r, positive) + u' ' + scoreWords(r.score, positive);
}

QString ComparisonReport::ratioWords(const calc::RelativeValue &r, bool positive) const
{
    // The ratio is A's value over B's, the other way round from the differences in sensitivity:
    // 0.60 for A and 0.40 for B reads as A's being 1.5 times B's.
    if (!r.ratio)
        return tr("With a predictive value of 0\u00a0%, no ratio can be given.");
    // Has no full stop yet, since either the remark on the missing test or the interval with its
    // p-value is added to it.
    const QString ratio =
        positive ? tr("The positive predictive value of %1 is %2 times that of %3").arg(m_a, Ratio(*r.ratio), m_b)
                 : tr("The negative predictive value of %1 is %2 times that of %3").arg(m_a, Ratio(*r.ratio), m_b);
    // The interval is read only past this point, so it has to be present whenever the p-value is.
    if (!r.p)
        return ratio + u' ' + tr("(no test: the predictive values cannot vary).");
    //: %1 is the ratio's sentence, %2 its 95 % interval, %3 a p-value ("p = 0.012").
    return tr("%1 (95\u00a0% interval %2; %3).")
        .arg(ratio, FigureText::range(Ratio(r.interval->low), Ratio(r.interval->high)), PWords(*r.p));
}

// Only called with both predictive values, so the one way the test can fail
// is a variance of 0.
QString ComparisonReport::scoreWords(const calc::ScoreTest &score, bool positive) const
{
    // The p-value is read below without a check of its own: it must come with the chi-square.
    if (!score.chiSquare)
        return tr("Kosinski’s weighted generalized score test cannot be computed: its estimated variance is 0.");
    //: %1 is a chi-square ("6.95"), %2 a p-value ("p = 0.0084").
    return (positive ? tr("Kosinski’s weighted generalized score test of equal positive predictive values gives "
                          "χ²\u00a0=\u00a0%1 (%2).")
                     : tr("Kosinski’s weighted generalized score test of equal negative predictive values gives "
                          "χ²\u00a0=\u00a0%1 (%2)."))
        .arg(Chi(*score.chiSquare), PWords(*score.p));
}

QString ComparisonReport::ppvSentence() const { return relativeSentence(m_c.ppv, true); }

QString ComparisonReport::npvSentence() const { return relativeSentence(m_c.npv, false); }

QString ComparisonReport::independenceSentence() const
{
    const calc::PairedTable &o = m_c.table;
    const calc::PairedTable &e = m_c.independent;
    // Observed counts are whole people, but the expected ones are products of proportions and keep
    // one decimal. If 70 of 90 people with the disorder test positive with A and 60 with B,
    // independence predicts 70 × 60 / 90, shown as 46.7.
    return tr("Details’ second test assumes that the two tests err independently, among the people with the disorder "
              "and among those without it. Here, of the %1 people with the disorder, %2 test positive with both; "
              "independence predicts %3. Of the %4 without it, %5 test positive with both; independence predicts "
              "%6.")
        .arg(FigureText::count(o.with.total()), FigureText::count(o.with.bothPositive),
             QLocale().toString(e.with.bothPositive, 'f', 1), FigureText::count(o.without.total()),
             FigureText::count(o.without.bothPositive), QLocale().toString(e.without.bothPositive, 'f', 1));
}

QString ComparisonReport::rowsSentence(const calc::PairedRows &rows) const
{
    const QString line = QString::number(rows.line);
    // The quoted cell comes from pasted text; simplified() trims it and turns tabs and line breaks
    // into single spaces, so that it fits inside the sentence.
    const QString field = QString::fromStdString(rows.text).simplified();
    // There is no default case, so that a compiler can warn when a new RowsProblem has no sentence
    // here.
    switch (rows.problem) {
    case calc::RowsProblem::None:
        // %Ln writes the count in the locale's digits and lets the translation choose its plural
        // form. tr takes an int for that, hence the conversion of the count through
        // Wording::agreement.
        if (rows.levels)
            return tr("Read %Ln people, one row each, with results in levels: the areas under their ROC curves are "
                      "below.",
                      nullptr, Wording::agreement(double(rows.people)));
        //: %n people were read, one row each.
        return rows.headerSkipped
                   ? tr("Read %Ln people, one row each; the first row was taken as a header.", nullptr,
                        Wording::agreement(double(rows.people)))
                   : tr("Read %Ln people, one row each.", nullptr, Wording::agreement(double(rows.people)));
    case calc::RowsProblem::NoPeople:
        return tr("The pasted text holds no row of a person: the disorder (yes or no), then the results of test A and "
                  "of test B.");
    case calc::RowsProblem::TooFewFields:
        return tr("Row %1 has fewer than three cells: the disorder, then the results of test A and of test B.")
            .arg(line);
    case calc::RowsProblem::NotADisorder:
        return tr("Row %1: “%2” is not yes or no for the disorder.").arg(line, field);
    // Both problems share one sentence and differ only in the test's name, picked by the problem
    // itself.
    case calc::RowsProblem::NotAResultA:
    case calc::RowsProblem::NotAResultB:
        //: %3 is test A's or test B's name.
        return tr("Row %1: “%2” is not a result of %3: positive or negative, or a number for a level.")
            .arg(line, field, rows.problem == calc::RowsProblem::NotAResultB ? m_b : m_a);
    case calc::RowsProblem::UnequalKinds:
        return tr("Row %1 mixes kinds of results: every result must be positive or negative, or every one a "
                  "level.")
            .arg(line);
    case calc::RowsProblem::NoOrder:
        return tr("The results are words, not numbered levels: their order is needed to read them as levels.");
    case calc::RowsProblem::TooManyRows:
        return tr("More than %1 rows: too many to read.").arg(FigureText::count(double(calc::kMostPairedRows)));
    }
    // Each case above returns. Reaching this line is undefined behaviour, so a new problem needs
    // its case first.
    Q_UNREACHABLE();
}

QString ComparisonReport::areasSentence() const
{
    if (!m_areas)
        return {};
    const calc::PairedAreas &a = *m_areas;
    // The areas were asked for but cannot be estimated; this differs from having none at all,
    // which gives an empty string above.
    if (!a.defined)
        return tr("The areas under the ROC curves need at least two people with the disorder and two without it.");
    // Differences can be negative, so the locale's sign is replaced by the true minus sign:
    // "−0.030".
    const auto decimals = [](double value) {
        return QLocale().toString(value, 'f', 3).replace(QLocale().negativeSign(), u"\u2212"_s);
    };
    // Joined with "to", because a dash next to a minus sign would be hard to read.
    const auto range = [&decimals](const calc::Interval &i) {
        //: A range of two numbers that may be negative, as in "−26.4 to −2.2".
        return tr("%1 to %2").arg(decimals(i.low), decimals(i.high));
    };
    //: %1 and %4 are the tests' names, %2 and %5 their areas, %3 and %6 the areas' intervals.
    QString words = tr("Area under the ROC curve of %1: %2 (95\u00a0% interval %3); of %4: %5 (95\u00a0% interval "
                       "%6). The area is the probability that a person with the disorder has a result more suggestive "
                       "of it than a person without it, ties counted half.")
                        .arg(m_a, decimals(a.areaA), range(a.intervalA), m_b, decimals(a.areaB), range(a.intervalB));
    // The difference is A − B: areas of 0.850 and 0.880 give −0.030. Its interval and p-value are
    // read without further checks, so they must be there whenever z is; without z there is no test
    // to report.
    if (a.z) {
        //: %1 − %2 names the difference, %3 is it, %4 its interval, %5 DeLong's z, %6 a p-value ("p = 0.48").
        words += u' ' +
                 tr("The difference %1 − %2 is %3 (95\u00a0% interval %4; paired DeLong test z\u00a0=\u00a0%5, "
                    "%6).")
                     .arg(m_a, m_b, decimals(a.difference), range(*a.differenceInterval), decimals(*a.z), PWords(*a.p));
    } else {
        words += u' ' + tr("The two tests rank everybody alike: their areas cannot differ.");
    }
    // The method goes on a line of its own, and it is added whether or not the test could be done.
    return words + u'\n' +
           tr("Areas: Mann–Whitney, ties counted half, with DeLong’s intervals and the paired DeLong test (DeLong, "
              "DeLong & Clarke-Pearson, Biometrics 1988;44:837–845).");
}

QString ComparisonReport::sentSentence() const
{
    // These are test B's totals whatever A said: its true positives are the people with the
    // disorder who are A+B+ or A−B+, so 40 and 8 give 48.
    const calc::Entries b = calc::TestBEntries(m_c.table);
    return tr("%1 is now Details’ second test, with its own counts from these people: of those with the disorder, "
              "%2 test positive and %3 negative; of those without it, %4 test positive and %5 negative. Details "
              "combines it with the calculator’s test as if the two erred independently.")
        .arg(m_b, FigureText::count(b.tp), FigureText::count(b.fn), FigureText::count(b.fp), FigureText::count(b.tn));
}

QString ComparisonReport::methods() const
{
    // arg() applies to the first text only, before the second is joined to it. The minimum of
    // discordant pairs comes from calc's own constant, so the stated rule follows a change there.
    return tr("Each test alone as in Details: Wilson score intervals for proportions, log-method intervals for "
              "likelihood ratios. Differences in sensitivity and specificity: Wald intervals for paired proportions; "
              "McNemar’s test on the discordant pairs, exact (binomial, two-sided, at most 1) and as χ² with and "
              "without continuity correction, the χ² only with at least %1 discordant pairs. Relative predictive "
              "values: intervals and test on the log scale by the delta method (Moskowitz & Pepe, Clin Trials "
              "2006;3:272–279). A p-value is the probability of a difference at least this large if the two tests "
              "were equally good in such people; it is not the probability that they are.")
               .arg(calc::kFewestForChiSquare) +
           u' ' +
           tr("Equal predictive values: Kosinski’s weighted generalized score test, a χ² with 1 degree of freedom "
              "(Kosinski, Stat Med 2013;32:964–977).");
}
