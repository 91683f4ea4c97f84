#include "levels.h"

#include "keyfilter.h"
#include "number.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace calc {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r"; // what Val skips around a number

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == std::string_view::npos; }

// Digits and nothing else once the white space around them is gone.
bool IsDigits(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return false;
    const std::string_view digits = text.substr(first, last - first + 1);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double Expit(double logit) { return 1 / (1 + std::exp(-logit)); }

// The ratio of a level against all other levels, as the positive likelihood
// ratio of that 2x2 table. A count of 0 gets 0.5 added to both of the level's
// counts, and so to the totals, which keeps the ratio and its log-method
// variance 1/a - 1/A + 1/b - 1/B finite.
void SetRatio(Level &level, double with, double without)
{
    double a = level.withDisorder;
    double b = level.withoutDisorder;
    level.corrected = a == 0 || b == 0;
    if (level.corrected) {
        a += 0.5;
        b += 0.5;
        with += 0.5;
        without += 0.5;
    }
    level.ratio = a * without / (with * b);
    const LogRatios logs = LikelihoodRatios(Method::Counts, {.tp = a, .fp = b, .fn = with - a, .tn = without - b});
    level.logRatioVariance = logs.positive.variance;
    // Counts from 0.5 to a few times 10^13 keep both bounds finite.
    if (const std::optional<Interval> interval = LogInterval(level.ratio, logs.positive))
        level.ratioInterval = *interval;
}

CutOff MakeCutOff(double tp, double fp, double with, double without)
{
    CutOff c;
    c.tp = tp;
    c.fp = fp;
    c.fn = with - tp;
    c.tn = without - fp;
    c.sensitivity = tp / with;
    c.specificity = c.tn / without;
    c.sensitivityInterval = WilsonInterval(c.sensitivity, with);
    c.specificityInterval = WilsonInterval(c.specificity, without);
    // A ratio of 0 has an infinite log variance, and so no interval.
    const LogRatios logs = LikelihoodRatios(Method::Counts, {.tp = c.tp, .fp = c.fp, .fn = c.fn, .tn = c.tn});
    if (c.fp > 0) {
        c.positiveRatio = c.tp * without / (with * c.fp);
        c.positiveRatioInterval = LogInterval(*c.positiveRatio, logs.positive);
    }
    if (c.tn > 0) {
        c.negativeRatio = c.fn * without / (with * c.tn);
        c.negativeRatioInterval = LogInterval(*c.negativeRatio, logs.negative);
    }
    c.youden = c.sensitivity + c.specificity - 1;
    return c;
}

// The Mann-Whitney area and DeLong's interval over grouped data. Everybody at
// a level shares one placement: a person with the disorder outranks the share
// of those without it at less suggestive levels and ties with those at the
// same level, who count half; likewise for a person without the disorder.
// The structural components are the spreads of these placements, weighted by
// the people at each level.
void SetArea(Levels &result)
{
    const double with = result.withDisorder;
    const double without = result.withoutDisorder;
    std::vector<double> placementWith;    // of a person with the disorder at each level
    std::vector<double> placementWithout; // of a person without it
    double above = 0;                     // with the disorder, at more suggestive levels
    double below = without;               // without it, at this level or less suggestive ones
    double area = 0;
    for (const Level &level : result.levels) {
        below -= level.withoutDisorder;
        placementWith.push_back((below + level.withoutDisorder / 2) / without);
        placementWithout.push_back((above + level.withDisorder / 2) / with);
        above += level.withDisorder;
        area += level.withDisorder * placementWith.back();
    }
    result.auc = std::clamp(area / with, 0.0, 1.0);
    if (with < 2 || without < 2)
        return;
    double spreadWith = 0;
    double spreadWithout = 0;
    for (std::size_t i = 0; i < result.levels.size(); ++i) {
        spreadWith += result.levels[i].withDisorder * std::pow(placementWith[i] - result.auc, 2);
        spreadWithout += result.levels[i].withoutDisorder * std::pow(placementWithout[i] - result.auc, 2);
    }
    const double variance = spreadWith / (with - 1) / with + spreadWithout / (without - 1) / without;
    const double margin = kZ95 * std::sqrt(variance);
    result.aucInterval = Interval{std::max(result.auc - margin, 0.0), std::min(result.auc + margin, 1.0)};
}

} // namespace

// A count field takes only count keys; a paste may also bring spaces, which
// Val skips around the digits, as it reads a blank text as 0. Val gives NaN
// for a control code among the digits, and for digits beyond a double.
CountReading ReadCount(std::string_view text)
{
    const bool keys =
        std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || IsCountKey(std::string_view(&c, 1)); });
    const double count = Val(text);
    if (!keys || (std::isnan(count) && !IsDigits(text)))
        return {.problem = LevelsProblem::NotACount};
    if (!(count <= kMaxLevelCount))
        return {.problem = LevelsProblem::CountTooLarge};
    return {.count = count};
}

Levels ComputeLevels(std::span<const LevelTexts> rows)
{
    Levels result;
    std::vector<Level> levels;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const LevelTexts &texts = rows[row];
        if (IsBlank(texts.withDisorder) && IsBlank(texts.withoutDisorder))
            continue;
        Level level;
        level.row = row;
        for (const auto &[text, column, count] :
             {std::tuple{texts.withDisorder, LevelColumn::WithDisorder, &level.withDisorder},
              std::tuple{texts.withoutDisorder, LevelColumn::WithoutDisorder, &level.withoutDisorder}}) {
            const CountReading reading = ReadCount(text);
            if (reading.problem != LevelsProblem::None) {
                result.problem = reading.problem;
                result.field = LevelField{.row = row, .column = column};
                return result;
            }
            *count = reading.count;
        }
        if (level.withDisorder == 0 && level.withoutDisorder == 0)
            result.leftOut.push_back(row);
        else
            levels.push_back(level);
    }

    for (const Level &level : levels) {
        result.withDisorder += level.withDisorder;
        result.withoutDisorder += level.withoutDisorder;
    }
    if (levels.size() < kMinLevels)
        result.problem = LevelsProblem::TooFewLevels;
    else if (levels.size() > kMaxLevels)
        result.problem = LevelsProblem::TooManyLevels;
    else if (result.withDisorder == 0)
        result.problem = LevelsProblem::NobodyWithDisorder;
    else if (result.withoutDisorder == 0)
        result.problem = LevelsProblem::NobodyWithoutDisorder;
    if (result.problem != LevelsProblem::None) {
        result.withDisorder = result.withoutDisorder = 0;
        return result;
    }

    const double with = result.withDisorder;
    const double without = result.withoutDisorder;
    result.prevalence = with / (with + without);
    const double logPriorOdds = std::log(with) - std::log(without);
    for (Level &level : levels) {
        level.shareWith = level.withDisorder / with;
        level.shareWithout = level.withoutDisorder / without;
        SetRatio(level, with, without);
        level.postTest = Expit(logPriorOdds + std::log(level.ratio));
    }
    result.levels = std::move(levels);

    result.roc.push_back({0, 0});
    double tp = 0;
    double fp = 0;
    for (std::size_t k = 0; k + 1 < result.levels.size(); ++k) {
        tp += result.levels[k].withDisorder;
        fp += result.levels[k].withoutDisorder;
        result.cutOffs.push_back(MakeCutOff(tp, fp, with, without));
        result.roc.push_back({.falsePositiveRate = fp / without, .sensitivity = tp / with});
    }
    result.roc.push_back({1, 1});
    SetArea(result);
    return result;
}

std::optional<double> PostTestProbability(const Level &level, double prevalence)
{
    if (!(prevalence > 0 && prevalence < 1))
        return std::nullopt;
    return Expit(std::log(prevalence) - std::log1p(-prevalence) + std::log(level.ratio));
}

} // namespace calc
