#pragma once

// What an action on the entry fields does to them: texts to write, in order,
// and either a message to show (then a field to focus) or nothing more.

#include <optional>
#include <string>
#include <vector>

namespace calc {

// The eight entry fields of the calculator window.
enum class Field { tpFld, fpFld, fnFld, tnFld, preFld, dtFld, tFld, pppFld };

struct FieldWrite {
    Field field;
    std::string text;

    bool operator==(const FieldWrite &) const = default;
};

struct FieldUpdate {
    std::vector<FieldWrite> writes; // applied in list order
    std::string message;            // empty for none
    std::optional<Field> focus;     // focused after the message and the writes
};

} // namespace calc
