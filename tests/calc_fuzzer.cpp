// libFuzzer over the calculation: Val, PercentVal, Format, Calculate, the
// measures of the Details window, how their figures are written, and the key
// filters, a second test after the first, and a table of results at several
// levels. The input is split at NUL bytes into the seven entry texts, the
// second test's six and, in pairs, the rows of the table of levels; the same
// bytes are also read as one text and, when there are eight of them, as a
// double.

#include "calculate.h"
#include "figures.h"
#include "keyfilter.h"
#include "levels.h"
#include "measures.h"
#include "number.h"
#include "secondtest.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool Contains(const calc::Interval &interval, double value, double top)
{
    return interval.low >= 0 && interval.low <= value && value <= interval.high && interval.high <= top;
}

// A figure is written, and reads 0 only for exactly 0; a percentage reads
// 100 only for exactly 100.
bool Truthful(const std::string &figure, double value, bool percentage)
{
    if (figure.empty())
        return false;
    if (figure.front() == '<' || figure.front() == '>')
        return true;
    // Ratios far from 1 are written in scientific notation, "1.41e-9".
    const double read =
        figure.find('e') == std::string::npos ? calc::Val(figure) : std::strtod(figure.c_str(), nullptr);
    return std::isfinite(read) && (read != 0 || value == 0) && (!percentage || read != 100 || value == 100);
}

bool Truthful(const calc::Measure &row, double value) { return Truthful(row.figure(value), value, !row.isRatio()); }

// Defined whenever Calculate has a result, with its PPV text; intervals hold
// their values, here and at other prevalences.
void CheckMeasures(const calc::EntryTexts &texts, const calc::FieldUpdate &update)
{
    const std::optional<calc::Measures> measures = calc::ComputeMeasures(texts);
    Require(measures.has_value() == update.message.empty());
    if (!measures)
        return;
    for (const calc::Measure &row : measures->table) {
        if (row.row == calc::Row::PositivePredictiveValue)
            Require(calc::Format(*row.value, calc::kPercentMask) == update.writes.back().text);
        if (row.value)
            Require(Truthful(row, *row.value));
        if (row.interval) {
            Require(row.value && Contains(*row.interval, *row.value, row.isRatio() ? HUGE_VAL : 100));
            Require(Truthful(row, row.interval->low) && Truthful(row, row.interval->high));
        }
    }
    for (const double prevalence : {1e-9, 0.03, 0.5, 0.999, measures->prevalence}) {
        const calc::PredictiveValues values = calc::PredictiveValuesAt(*measures, prevalence);
        if (values.ppv)
            Require(Truthful(calc::PercentFigure(100 * *values.ppv), 100 * *values.ppv, true));
        if (values.ppvInterval)
            Require(values.ppv && Contains(*values.ppvInterval, *values.ppv, 1));
        if (values.npvInterval)
            Require(values.npv && Contains(*values.npvInterval, *values.npv, 1));
    }
}

// A second test, when given, combines with the first: its values lie in
// [0, 1], inside their intervals.
void CheckSecondTest(const calc::EntryTexts &firstTexts, const calc::SecondTestTexts &texts)
{
    const calc::SecondTestReading reading = calc::ReadSecondTest(texts);
    Require(reading.test.has_value() == (reading.input == calc::SecondTestInput::Given));
    const std::optional<calc::Measures> first = calc::ComputeMeasures(firstTexts);
    if (!first || !reading.test)
        return;
    for (const double prevalence : {1e-9, 0.003, 0.5, 0.999}) {
        const calc::TwoTests both = calc::CombineTests(*first, *reading.test, prevalence);
        for (const auto &[value, interval] :
             {std::pair{both.bothPositive, both.bothPositiveInterval},
              std::pair{both.positiveThenNegative, both.positiveThenNegativeInterval}}) {
            if (value)
                Require(*value >= 0 && *value <= 1);
            if (interval)
                Require(value && Contains(*interval, *value, 1));
        }
        for (const double count :
             {both.frequencies.population, both.frequencies.bothPositive, both.frequencies.falseBothPositive})
            Require(count >= 0 && std::isfinite(count));
    }
}

// A table of levels has figures only between its bounds, and then every
// figure is a finite number inside its interval; a text that is no count is
// named, and the rows left out are rows of the table.
void CheckLevels(const std::vector<calc::LevelTexts> &rows)
{
    const calc::Levels l = calc::ComputeLevels(rows);
    const bool badText = l.problem == calc::LevelsProblem::NotACount || l.problem == calc::LevelsProblem::CountTooLarge;
    Require(l.field.has_value() == badText && (!l.field || l.field->row < rows.size()));
    for (const std::size_t row : l.leftOut)
        Require(row < rows.size());
    if (l.problem != calc::LevelsProblem::None) {
        Require(l.levels.empty() && l.cutOffs.empty() && l.roc.empty());
        return;
    }
    Require(l.levels.size() >= calc::kMinLevels && l.levels.size() <= calc::kMaxLevels);
    Require(l.cutOffs.size() + 1 == l.levels.size() && l.roc.size() == l.levels.size() + 1);
    for (const calc::Level &level : l.levels) {
        Require(std::isfinite(level.ratio) && Contains(level.ratioInterval, level.ratio, HUGE_VAL));
        Require(std::isfinite(level.ratioInterval.high));
        Require(level.postTest >= 0 && level.postTest <= 1);
        for (const double prevalence : {1e-9, 0.5, 0.999}) {
            const std::optional<double> post = calc::PostTestProbability(level, prevalence);
            Require(post && *post >= 0 && *post <= 1);
        }
    }
    for (const calc::CutOff &c : l.cutOffs) {
        Require(Contains(c.sensitivityInterval, c.sensitivity, 1) && Contains(c.specificityInterval, c.specificity, 1));
        Require(std::isfinite(c.youden));
        for (const auto &[ratio, interval] : {std::pair{c.positiveRatio, c.positiveRatioInterval},
                                              std::pair{c.negativeRatio, c.negativeRatioInterval}}) {
            if (ratio)
                Require(std::isfinite(*ratio) && *ratio >= 0);
            if (interval)
                Require(ratio && Contains(*interval, *ratio, HUGE_VAL) && std::isfinite(interval->high));
        }
    }
    for (std::size_t i = 1; i < l.roc.size(); ++i)
        Require(l.roc[i - 1].falsePositiveRate <= l.roc[i].falsePositiveRate &&
                l.roc[i - 1].sensitivity <= l.roc[i].sensitivity);
    Require(l.auc >= 0 && l.auc <= 1);
    if (l.aucInterval)
        Require(Contains(*l.aucInterval, l.auc, 1));
}

void CheckCalculate(std::string_view data)
{
    std::vector<std::string_view> texts;
    while (texts.size() < 13 || !data.empty()) {
        const auto end = data.find('\0');
        texts.push_back(data.substr(0, end));
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    const calc::EntryTexts entries = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
    const calc::FieldUpdate update = calc::Calculate(entries);
    CheckMeasures(entries, update);
    CheckSecondTest(entries, {texts[7], texts[8], texts[9], texts[10], texts[11], texts[12]});
    std::vector<calc::LevelTexts> rows;
    for (std::size_t i = 13; i + 1 < texts.size(); i += 2)
        rows.push_back({texts[i], texts[i + 1]});
    CheckLevels(rows);
    if (!update.message.empty()) {
        Require(update.focus.has_value() && update.writes.empty());
        return;
    }
    Require(!update.focus.has_value() && !update.writes.empty());
    Require(update.writes.back().field == calc::Field::pppFld);
    const double percent = calc::Val(update.writes.back().text);
    Require(percent >= 0 && percent <= 100);
}

void CheckFormat(const uint8_t *data, size_t size)
{
    if (size < sizeof(double))
        return;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const std::string text = calc::Format(value, calc::kPercentMask);
    if (!std::isfinite(value))
        return;
    const double back = calc::Val(text);
    Require(std::isfinite(back) && std::abs(back - value) <= 0.05 + std::abs(value) * 1e-15);
    if (value >= 0 && value <= 100)
        Require(Truthful(calc::PercentFigure(value), value, true));
    if (value >= 0)
        Require(Truthful(calc::RatioFigure(value), value, false) && Truthful(calc::CountFigure(value), value, false));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckCalculate(text);
    CheckFormat(data, size);
    const double value = calc::Val(text);
    Require(std::isnan(value) || std::isfinite(value));
    const double percent = calc::PercentVal(text);
    Require(std::isnan(percent) || std::isfinite(percent));
    Require(std::isnan(value) || percent == value);
    Require(!calc::IsCountKey(text) || calc::IsPercentKey(text));
    return 0;
}
