/*
 * Judges input for the entry fields in two ways. Key filters look at one key press, mostly through
 * the code point Asc decodes, while the typed-text checks scan a whole string. Nothing here holds
 * state, and ClearFields only returns a list of writes for its caller to apply.
 */
#include "keyfilter.h"

namespace calc {

namespace {

// Code point of the first character of a UTF-8 text; 0 for the empty text.
// A malformed sequence gives its first byte, which no filter accepts above 127.
char32_t Asc(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 1 || length == 0 || text.size() < static_cast<std::size_t>(length))
        return lead;
    // Keeps the lead byte's payload bits, five for length 2: bytes C3 A9 give 3, then 3 * 64 +
    // 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return code;
}

} // namespace

bool IsCountKey(std::string_view key)
{
    const bool digit = key >= "0" && key <= "9";
    const char32_t code = Asc(key);
    // A key press without text passes too, since Asc gives 0 for it.
    return digit || code < 32 || code == 127;
}

bool IsPercentKey(std::string_view key) { return IsCountKey(key) || Asc(key) == '.'; }

bool IsDecimalCommaKey(std::string_view key) { return key == ","; }

bool IsTypedCount(std::string_view text)
{
    // An empty text has no offending character either, hence the separate test.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsTypedPercent(std::string_view text)
{
    const std::size_t point = text.find_first_of(".,");
    // The second condition demands a digit, so "." fails while ".5" and "5," pass; the third
    // rejects "1.2,3".
    return text.find_first_not_of("0123456789.,") == std::string_view::npos &&
           text.find_first_not_of(".,") != std::string_view::npos &&
           (point == std::string_view::npos || text.find_first_of(".,", point + 1) == std::string_view::npos);
}

FieldUpdate ClearFields()
{
    FieldUpdate update;
    for (const Field field : {Field::tpFld, Field::fpFld, Field::fnFld, Field::tnFld, Field::preFld, Field::dtFld,
                              Field::tFld, Field::pppFld})
        update.writes.push_back({field, ""});
    update.focus = Field::tpFld;
    return update;
}

} // namespace calc
