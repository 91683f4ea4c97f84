#include "calculate.h"

#include "number.h"

#include <cmath>

namespace calc {

namespace {

constexpr double kPopulation = 10000;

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

FieldUpdate Calculate(const EntryTexts &texts)
{
    const double tp = Val(texts.tp);
    const double fp = Val(texts.fp);
    const double fn = Val(texts.fn);
    const double tn = Val(texts.tn);
    const double pre = Val(texts.pre);
    const double dt = Val(texts.dt);
    const double t = Val(texts.t);

    const bool countsComplete = tp > 0 && fp > 0 && fn > 0 && tn > 0;
    const bool percentagesComplete = pre > 0 && dt > 0 && t > 0;

    FieldUpdate update;
    double p = 0;
    if (countsComplete) {
        update.writes = {{Field::preFld, ""}, {Field::dtFld, ""}, {Field::tFld, ""}};
        p = FrequencyMethod(tp, fp);
    } else if (percentagesComplete) {
        // Above 100 the population has a negative part and p leaves [0, 1].
        for (const auto &[value, field] : {std::pair{pre, Field::preFld}, {dt, Field::dtFld}, {t, Field::tFld}}) {
            if (value > 100)
                return Message(kPercentOutOfRangeMessage, field);
        }
        update.writes = {{Field::tpFld, ""}, {Field::fpFld, ""}, {Field::fnFld, ""}, {Field::tnFld, ""}};
        p = PercentageMethod(pre, dt, t);
    } else {
        return Message(kIncompleteInputMessage, Field::tpFld);
    }

    update.writes.push_back({Field::pppFld, Format(100 * p, kPercentMask)});
    return update;
}

} // namespace calc
