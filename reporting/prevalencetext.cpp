/*
 * Reads a prevalence typed either as a percentage or as people of a sample, and turns it into the
 * form that is stored, the form that is shown and the messages about it. Everything rests on
 * read(): kept() normalizes what it recognizes, isKept() checks that a stored text is already
 * normalized, and shown() writes a stored sample in words that read() must understand again. The
 * remaining functions word a sample's faults, its interval and its missing logit.
 */
#include "prevalencetext.h"

#include "figures.h"
#include "figuretext.h"
#include "keyfilter.h"
#include "number.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// x, the word or slash between, n. Each language's word is taken in every
// language: a text pasted from a German report reads the same in English.
const QRegularExpression &SampleForm()
{
    // A slash may stand without spaces, but a word needs white space on both sides: "12/200" and
    // "12 of 200" match, "12of200" does not and is read as a percentage. The groups take any
    // characters that are not spaces, so "12.5 of 200" still counts as an attempt at a sample and
    // gets a message about samples. A translation of shown() that uses another word needs that
    // word added here.
    static const QRegularExpression form(uR"(^\s*(\S+?)\s*(?:/|\s(?:of|in|von|sur|de)\s)\s*(\S+)\s*$)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    return form;
}

// Accepts the digits 0 to 9 alone, so signs, decimals and grouped numbers such as "1,000" are
// refused. The test for empty text is needed because all_of is true for an empty range.
bool IsDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Sorts the text into a form first and sets a prevalence only when the figures allow one, so a
// caller has to check both.
PrevalenceReading PrevalenceText::read(const QString &text)
{
    PrevalenceReading reading;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return reading;
    const QRegularExpressionMatch match = SampleForm().match(trimmed);
    if (!match.hasMatch()) {
        reading.form = PrevalenceReading::Form::Percent;
        const double fraction = calc::PercentVal(trimmed.toStdString()) / 100;
        // Leaves out 0 % and 100 %, and a NaN as well, since it fails both comparisons. The form
        // stays Percent, so problem() has no message for these.
        if (fraction > 0 && fraction < 1)
            reading.prevalence = calc::Known(fraction);
        return reading;
    }
    const QString x = match.captured(1);
    const QString n = match.captured(2);
    if (!IsDigits(x) || !IsDigits(n)) {
        reading.form = PrevalenceReading::Form::NotCounted;
        return reading;
    }
    // Stored before the check, so that problem() can quote the numbers of a sample that is
    // refused.
    reading.x = calc::Val(x.toStdString());
    reading.n = calc::Val(n.toStdString());
    // Has to come before the division below, which needs a sample that has people in it.
    reading.fault = calc::CheckSample(reading.x, reading.n);
    if (reading.fault != calc::SampleFault::None) {
        reading.form = PrevalenceReading::Form::BadSample;
        return reading;
    }
    reading.form = PrevalenceReading::Form::Sample;
    // Keeps the counts beside the fraction, because 12 of 200 and 6 of 100 are both 0.06 but
    // differ in their intervals.
    reading.prevalence = calc::Prevalence{.fraction = reading.x / reading.n,
                                          .sample = calc::PrevalenceSample{.x = reading.x, .n = reading.n}};
    return reading;
}

// A sample becomes "12/200" whatever word or spacing was typed, which makes the stored text
// independent of the language. Other text is only trimmed and given a decimal point: "12,5"
// becomes "12.5".
QString PrevalenceText::kept(const QString &typed)
{
    const PrevalenceReading reading = read(typed);
    if (reading.form == PrevalenceReading::Form::Sample)
        return QString::fromStdString(calc::CountFigure(reading.x) + '/' + calc::CountFigure(reading.n));
    return typed.trimmed().replace(u',', u'.');
}

bool PrevalenceText::isKept(const QString &kept)
{
    // A sample must come out of kept() unchanged, so "12 / 200" is readable but is not in the
    // stored form.
    if (kept.contains(u'/'))
        return read(kept).form == PrevalenceReading::Form::Sample && PrevalenceText::kept(kept) == kept;
    return calc::IsTypedPercent(kept.toStdString());
}

QString PrevalenceText::shown(const QString &kept)
{
    const PrevalenceReading reading = read(kept);
    if (reading.form != PrevalenceReading::Form::Sample)
        return kept;
    //: A prevalence typed as people of a sample: "12 of 200". The word (or a
    //: slash) between two whole numbers is what the field reads back.
    return tr("%1 of %2")
        .arg(QString::fromStdString(calc::CountFigure(reading.x)),
             QString::fromStdString(calc::CountFigure(reading.n)));
}

QString PrevalenceText::problem(const PrevalenceReading &reading)
{
    using Form = PrevalenceReading::Form;
    // The fault is looked at only for a bad sample. Text that is not digits and a count that is
    // not whole or is negative get the same advice.
    if (reading.form == Form::NotCounted ||
        (reading.form == Form::BadSample &&
         (reading.fault == calc::SampleFault::NotWhole || reading.fault == calc::SampleFault::Negative)))
        return tr("Give the people of a sample as two whole numbers, such as “12 of 200”.");
    if (reading.form != Form::BadSample)
        return {};
    switch (reading.fault) {
    case calc::SampleFault::NoPeople:
        return tr("A sample of 0 people tells nothing about the prevalence.");
    case calc::SampleFault::MoreThanAll:
        //: %1 and %2 are whole numbers of people, "5 of 3".
        return tr("%1 of %2 cannot be: a sample cannot have more people with the disorder than it has people.")
            .arg(FigureText::count(reading.x), FigureText::count(reading.n));
    case calc::SampleFault::TooLarge:
        return tr("A sample can have at most 10^15 people.");
    case calc::SampleFault::None:
    case calc::SampleFault::NotWhole:
    case calc::SampleFault::Negative:
        break;
    }
    return {};
}

// Meant for a sample in which nobody or everybody has the disorder: any x other than 0 is worded
// as everybody, so the caller must rule out the cases between.
QString PrevalenceText::infiniteLogit(const calc::PrevalenceSample &sample)
{
    return sample.x == 0 ? tr("Nobody in the sample has the disorder, so the logit of the group’s prevalence is "
                              "infinite and there are no logit intervals.")
                         : tr("Everybody in the sample has the disorder, so the logit of the group’s prevalence is "
                              "infinite and there are no logit intervals.");
}

// Converting a double too large for int is undefined behaviour, and a sample can have up to 10^15
// people, so the value is capped at 1e9. Use it to choose a plural form, not as a count to show.
int PrevalenceText::pluralCount(double people) { return static_cast<int>(std::min(people, 1e9)); }

QString PrevalenceText::intervalOnly()
{
    return tr("The interval only: the estimate is the predictive value’s, above.");
}

// Needs a sample with people in it, since it divides by n. The true count is put in by arg(),
// while the capped one only picks the plural form. For 12 of 200 the share is 6.00 % and the
// interval 3.47–10.2 %.
QString PrevalenceText::sampleSentence(const calc::PrevalenceSample &sample)
{
    const calc::Interval wilson = calc::WilsonInterval(sample);
    //: %1 is the people of the sample (the plural form follows it), %2 those of them with the disorder, %3 their
    //: share, "6.00 %", %4 its interval, "3.47–10.2 %".
    return tr("A sample of %1 people from the group has %2 with the disorder: %3 (Wilson 95\u00a0% interval %4).",
              nullptr, PrevalenceText::pluralCount(sample.n))
        .arg(FigureText::count(sample.n), FigureText::count(sample.x), FigureText::percentage(sample.x / sample.n),
             FigureText::withPercentSign(FigureText::fractionRange(wilson)));
}
