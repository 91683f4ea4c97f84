// libFuzzer over the calculation: Val, Format, Calculate and the key filters.
// The input is split at NUL bytes into the seven entry texts; the same bytes
// are also read as one text and, when there are eight of them, as a double.

#include "calculate.h"
#include "keyfilter.h"
#include "number.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void CheckCalculate(std::string_view data)
{
    std::string_view texts[7];
    for (std::string_view &text : texts) {
        const auto end = data.find('\0');
        text = data.substr(0, end);
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    const calc::FieldUpdate update =
        calc::Calculate({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckCalculate(text);
    CheckFormat(data, size);
    const double value = calc::Val(text);
    Require(std::isnan(value) || std::isfinite(value));
    Require(!calc::IsCountKey(text) || calc::IsPercentKey(text));
    return 0;
}
