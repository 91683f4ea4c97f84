// The sentences of a prevalence known from a sample of the group.

#include "figuretext.h"
#include "prevalencetext.h"
#include "wording.h"

// Words what the report says about a group whose prevalence comes from a sample, x people with the
// disorder among n. The group phrase stands alone. The other two methods each build one paragraph
// sentence by sentence from the same measures and sample. Both can report Jeffreys intervals from
// calc::JeffreysIntervals: the what-if paragraph only when no positive predictive value comes
// back, the methods paragraph whenever both intervals exist. Wilson and logit intervals are named
// or shown alongside.
QString Wording::sampledGroup(const calc::PrevalenceSample &sample)
{
    //: Follows "In" in the second test's sentence; %1 is the people of a sample (the plural form follows it), %2
    //: those of them with the disorder.
    return tr("a group whose sample of %1 people has %2 with the disorder", nullptr,
              PrevalenceText::pluralCount(sample.n))
        .arg(FigureText::count(sample.n), FigureText::count(sample.x));
}

QString Wording::SampledWhatIfSentence(const calc::Measures &measures, const calc::PrevalenceSample &sample)
{
    QString text = PrevalenceText::sampleSentence(sample);
    // The fraction is worked out here, so sample.n must not be zero: 12 of 200 gives 0.06. The
    // sample travels with it, since the fraction alone would not tell how many people stand behind
    // it.
    const calc::PredictiveValues values =
        calc::PredictiveValuesAt(measures, calc::Prevalence{.fraction = sample.x / sample.n, .sample = sample});
    // Without a positive predictive value the paragraph ends in this branch. That return is what
    // lets the code below dereference values.ppv without another test.
    if (!values.ppv) {
        const calc::BayesianIntervals bayes = calc::JeffreysIntervals(measures, sample);
        text += u' ' + PrevalenceText::infiniteLogit(sample);
        // The Bayesian sentence names both intervals, so one alone is not enough; the paragraph
        // then stops after the reason for the missing logit interval.
        if (bayes.ppv && bayes.npv) {
            //: %1 and %2 are ranges of percentages, "0.00–12.3 %".
            text += u' ' + tr("With Jeffreys priors, the 95\u00a0% Bayesian credible interval of the positive "
                              "predictive value in the group is %1, and that of the negative predictive value %2.")
                               .arg(FigureText::withPercentSign(FigureText::fractionRange(*bayes.ppv)),
                                    FigureText::withPercentSign(FigureText::fractionRange(*bayes.npv)));
        }
        return text;
    }
    text += u' ';
    // The negative predictive value can be missing while the positive one exists, for example when
    // nobody tests negative, so it has its own test and its own sentence.
    if (values.npv) {
        //: %1 and %2 are percentages with their intervals.
        text += tr("In the group, %1 of those who test positive have the disorder, and %2 of those who test negative "
                   "do not.")
                    .arg(WithLogitInterval(*values.ppv, values.ppvInterval),
                         WithLogitInterval(*values.npv, values.npvInterval));
    } else {
        text += tr("In the group, %1 of those who test positive have the disorder; the negative predictive value is "
                   "not defined.")
                    .arg(WithLogitInterval(*values.ppv, values.ppvInterval));
    }
    text += u' ' + PlainWordsOf(values) + u' ';
    // Only a table of counts has a sample size of its own. Measures entered as percentages add no
    // uncertainty, and the sentence must not claim that they do.
    text += measures.method == calc::Method::Counts
                ? tr("These intervals carry the uncertainty of both samples: the table’s and the group’s.")
                : tr("These intervals carry the uncertainty of the group’s sample alone: percentages come without a "
                     "sample size.");
    return text;
}

QString Wording::prevalenceMethods(const calc::Measures &measures, const calc::PrevalenceSample &sample)
{
    // For 12 of 200 the added variance is 1/12 + 1/188, about 0.089. It has no finite value when x
    // is 0 or n.
    QString text = tr("The group’s prevalence comes from a sample: its 95\u00a0% interval is Wilson’s, and on the "
                      "logit scale its variance, 1/x + 1/(n − x) for x of n people, is added to that of the "
                      "predictive values (the delta method).");
    const calc::BayesianIntervals bayes = calc::JeffreysIntervals(measures, sample);
    if (!bayes.ppv || !bayes.npv)
        return text;
    // Becomes %1 of the sentence below. For 12 of 200 the prevalence has Beta(12.5, 188.5). With
    // percentages it is the only quantity that varies, hence the shorter wording.
    const QString priors = measures.method == calc::Method::Counts
                               ? tr("Beta(x + ½, n − x + ½) for the prevalence, and likewise for the sensitivity and "
                                    "the specificity from the table’s counts")
                               : tr("Beta(x + ½, n − x + ½) for the prevalence, the test’s percentages taken as "
                                    "known");
    //: %1 says which priors; %2 and %3 are ranges of percentages, "13.9–57.3 %".
    text += u' ' + tr("With Jeffreys priors (%1), computed by numerical integration, the 95\u00a0% Bayesian credible "
                      "intervals are %2 for the positive predictive value and %3 for the negative one.")
                       .arg(priors, FigureText::withPercentSign(FigureText::fractionRange(*bayes.ppv)),
                            FigureText::withPercentSign(FigureText::fractionRange(*bayes.npv)));
    return text;
}
