#pragma once

// Keystroke filters of the entry fields, and Clear. A key arrives as the text
// its key press produced (UTF-8); the filters judge each key alone.

#include "fieldupdate.h"

#include <string_view>

namespace calc {

// Digits, control codes below 32 (backspace, tab, return, ...) and delete (127).
[[nodiscard]] bool IsCountKey(std::string_view key);

// What IsCountKey accepts, and ".".
[[nodiscard]] bool IsPercentKey(std::string_view key);

// A comma, which German, French and Spanish keyboards type for the decimal
// point: the percentage fields take it as ".".
[[nodiscard]] bool IsDecimalCommaKey(std::string_view key);

// Whether a kept text could have come from typing: a count is digits only; a
// percentage digits with one decimal point ("." or ",") at most. Empty texts
// are not counts or percentages.
[[nodiscard]] bool IsTypedCount(std::string_view text);
[[nodiscard]] bool IsTypedPercent(std::string_view text);

// Empties all eight fields, then focuses tpFld.
[[nodiscard]] FieldUpdate ClearFields();

} // namespace calc
