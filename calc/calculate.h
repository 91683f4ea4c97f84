#pragma once

// The calculation: seven entry texts in, a FieldUpdate out.
//
//   texts --Val--> seven numbers --flags--> frequency method  (complete counts)
//                                        or percentage method (complete percentages)
//                                        or a message         (neither)
//   method --> p --Format("###.#")--> text of pppFld, after emptying the other set.

#include "fieldupdate.h"

#include <string_view>

namespace calc {

inline constexpr std::string_view kIncompleteInputMessage = "Enter the 4 frequencies OR the 3 percentages.";
inline constexpr std::string_view kPercentOutOfRangeMessage = "Percentages must be greater than 0 and at most 100.";
inline constexpr std::string_view kPercentMask = "###.#";

// The texts of the seven input fields, in the order Calculate reads them.
struct EntryTexts {
    std::string_view tp{}, fp{}, fn{}, tn{};
    std::string_view pre{}, dt{}, t{};
};

[[nodiscard]] FieldUpdate Calculate(const EntryTexts &texts);

} // namespace calc
