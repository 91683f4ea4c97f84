#include "calculate.h"

#include "number.h"

#include <cmath>

namespace calc {

namespace {

FieldUpdate Message(std::string_view text, Field focus)
{
    return {.writes = {}, .message = std::string(text), .focus = focus};
}

// p = tp / (tp + fp). Counts whose sum overflows are halved first: scaling by
// a power of two is exact, so the quotient is the same.
double FrequencyMethod(double tp, double fp)
{
    if (std::isinf(tp + fp)) {
        tp /= 2;
        fp /= 2;
    }
    return tp / (tp + fp);
}

// Bayes' theorem over a notional population; A and B keep their common factor
// of 100 because dt and t enter as percentages.
double PercentageMethod(double pre, double dt, double t)
{
    const double D = (pre / 100) * kPopulation;
    const double A = D * dt;
    const double W = kPopulation - D;
    const double B = W * t;
    return A / (A + B);
}

} // namespace

Choice Choose(const EntryTexts &texts)
{
    Choice choice;
    Entries &e = choice.entries;
    e.tp = Val(texts.tp);
    e.fp = Val(texts.fp);
    e.fn = Val(texts.fn);
    e.tn = Val(texts.tn);
    e.pre = PercentVal(texts.pre);
    e.dt = PercentVal(texts.dt);
    e.t = PercentVal(texts.t);

    const bool countsComplete = e.tp > 0 && e.fp > 0 && e.fn > 0 && e.tn > 0;
    const bool percentagesComplete = e.pre > 0 && e.dt > 0 && e.t > 0;

    if (countsComplete) {
        choice.method = Method::Counts;
        return choice;
    }
    if (!percentagesComplete) {
        choice.message = kIncompleteInputMessage;
        return choice;
    }
    // Above 100 the population has a negative part and p leaves [0, 1].
    for (const auto &[value, field] : {std::pair{e.pre, Field::preFld}, {e.dt, Field::dtFld}, {e.t, Field::tFld}}) {
        if (value > 100) {
            choice.message = kPercentOutOfRangeMessage;
            choice.focus = field;
            return choice;
        }
    }
    choice.method = Method::Percentages;
    return choice;
}

double PositivePredictiveValue(Method method, const Entries &entries)
{
    return method == Method::Counts ? FrequencyMethod(entries.tp, entries.fp)
                                    : PercentageMethod(entries.pre, entries.dt, entries.t);
}

FieldUpdate Calculate(const EntryTexts &texts)
{
    const Choice choice = Choose(texts);
    if (!choice.method)
        return Message(choice.message, choice.focus);

    FieldUpdate update;
    if (*choice.method == Method::Counts)
        update.writes = {{Field::preFld, ""}, {Field::dtFld, ""}, {Field::tFld, ""}};
    else
        update.writes = {{Field::tpFld, ""}, {Field::fpFld, ""}, {Field::fnFld, ""}, {Field::tnFld, ""}};
    const double p = PositivePredictiveValue(*choice.method, choice.entries);
    update.writes.push_back({Field::pppFld, Format(100 * p, kPercentMask)});
    return update;
}

} // namespace calc
