#pragma once

// The calculation: seven entry texts in, a FieldUpdate out.
//
//   texts --Val, PercentVal--> seven numbers --flags--> frequency method  (complete counts)
//                                        or percentage method (complete percentages)
//                                        or a message         (neither)
//   method --> p --Format("###.#")--> text of pppFld, after emptying the other set.
//
// Choose and PositivePredictiveValue are the first and second step on their
// own, for code that needs the same decision and the same p (measures.h).

#include "fieldupdate.h"

#include <optional>
#include <string_view>

namespace calc {

inline constexpr std::string_view kIncompleteInputMessage = "Enter the 4 frequencies OR the 3 percentages.";
inline constexpr std::string_view kPercentOutOfRangeMessage = "Percentages must be greater than 0 and at most 100.";
inline constexpr std::string_view kPercentMask = "###.#";
// The notional population of the percentage method.
inline constexpr double kPopulation = 10000;

// The texts of the seven input fields, in the order Calculate reads them.
struct EntryTexts {
    std::string_view tp{}, fp{}, fn{}, tn{};
    std::string_view pre{}, dt{}, t{};
};

enum class Method { Counts, Percentages };

// The seven numbers read from the texts: the counts by Val, the percentages
// by PercentVal.
struct Entries {
    double tp = 0, fp = 0, fn = 0, tn = 0;
    double pre = 0, dt = 0, t = 0;
};

// The method the entries choose, or else the message Calculate shows and the
// field it focuses.
struct Choice {
    Entries entries;
    std::optional<Method> method;
    std::string_view message;
    Field focus = Field::tpFld;
};

[[nodiscard]] Choice Choose(const EntryTexts &texts);

// p as a fraction, by the chosen method.
[[nodiscard]] double PositivePredictiveValue(Method method, const Entries &entries);

[[nodiscard]] FieldUpdate Calculate(const EntryTexts &texts);

} // namespace calc
