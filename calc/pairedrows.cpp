/*
 * Reads pasted rows of a disorder and two results into either a paired table or a list of each
 * person's levels. ReadPairedRows makes one pass over the lines: Fields splits a line, Disorder
 * and ReadResult interpret its fields, and the kind of the first person's results binds all later
 * lines. The first line that does not fit ends the reading with a Problem. After the pass it is
 * settled whether words still need an order and whether numbers are really positive and negative
 * results.
 */
#include "pairedrows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace calc {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\v\f";

std::string_view Trimmed(std::string_view text)
{
    // Quotation marks go as well as spaces, so a quoted field reads like a bare one. Tabs need no
    // place here: a line that has one is split at its tabs.
    const std::size_t first = text.find_first_not_of(" \r\v\f\"");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \r\v\f\"");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // tolower is defined only for the values of an unsigned char and EOF, hence the parameter's
    // type for bytes above 127.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool OneOf(const std::string &text, std::initializer_list<std::string_view> words)
{
    // Compares exactly, so the caller passes text already in lower case.
    return std::ranges::find(words, text) != words.end();
}

std::optional<bool> Disorder(std::string_view field)
{
    const std::string word = Lower(field);
    if (OneOf(word, {"yes", "y", "1", "true"}))
        return true;
    if (OneOf(word, {"no", "n", "0", "false"}))
        return false;
    return std::nullopt;
}

// A result: positive or negative, a level's number, or a word for a level.
enum class Kind { Result, Level, Label };
// The defaults make a negative result, which ReadResult relies on when it returns Result{}.
struct Result {
    Kind kind = Kind::Result;
    bool positive = false;
    double value = 0;
};

// A word found in order is the level of its place there; without an order,
// a label still to be ordered.
std::optional<Result> ReadResult(std::string_view field, const std::vector<std::string> &order)
{
    const std::string word = Lower(field);
    if (OneOf(word, {"positive", "pos", "+"}))
        return Result{.positive = true};
    if (OneOf(word, {"negative", "neg", "-", "\u2212"}))
        return Result{};
    // from_chars knows only the point, so 2,5 becomes 2.5. Such a field survives only in lines
    // split at tabs or semicolons.
    std::string number(field);
    std::ranges::replace(number, ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number has to fill the whole field: 3x goes on as a word. Infinity and not-a-number do
    // parse, and are refused here instead of becoming labels.
    if (error == std::errc() && end == number.data() + number.size())
        return std::isfinite(value) ? std::optional(Result{.kind = Kind::Level, .value = value}) : std::nullopt;
    if (word.empty())
        return std::nullopt;
    // With the order low, medium, high, the field HIGH is found at index 2 and gets level 3.
    const auto found = std::ranges::find_if(order, [&word](const std::string &label) { return Lower(label) == word; });
    if (found != order.end())
        return Result{.kind = Kind::Label, .value = double(found - order.begin() + 1)};
    return order.empty() ? std::optional(Result{.kind = Kind::Label}) : std::nullopt;
}

void NoteLabel(std::vector<std::string> &labels, std::string_view field)
{
    const std::string word = Lower(field);
    // Low and low are one label, kept in the spelling met first.
    if (std::ranges::none_of(labels, [&word](const std::string &label) { return Lower(label) == word; }))
        labels.emplace_back(field);
}

// The fields of a line: at tabs, else at semicolons, else at commas.
std::vector<std::string_view> Fields(std::string_view line)
{
    char separator = ',';
    if (line.find('\t') != std::string_view::npos)
        separator = '\t';
    else if (line.find(';') != std::string_view::npos)
        separator = ';';
    std::vector<std::string_view> fields;
    // A separator at the end of the line still yields a last, empty field, which ReadResult then
    // refuses.
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(Trimmed(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

PairedRows Problem(RowsProblem problem, std::size_t line, std::string_view text)
{
    // Starts from an empty PairedRows, so that nothing counted before the problem reaches the
    // caller.
    PairedRows rows;
    rows.problem = problem;
    rows.line = line;
    rows.text = std::string(text);
    return rows;
}

void Count(PairedTable &table, bool disorder, bool a, bool b)
{
    PairedCounts &group = disorder ? table.with : table.without;
    (a ? (b ? group.bothPositive : group.onlyA) : (b ? group.onlyB : group.bothNegative)) += 1;
}

} // namespace

PairedRows ReadPairedRows(std::string_view text, const std::vector<std::string> &order)
{
    PairedRows rows;
    std::optional<Kind> kind; // of the lines so far
    std::size_t number = 0;
    // Without a further line break end is the text's size, and start then passes it, which ends
    // the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.find_first_not_of(kWhiteSpace) == std::string_view::npos)
            continue;
        const std::vector<std::string_view> fields = Fields(line);
        // Holds until a header or a person has been read, so at most one line can pass as the
        // header; blank lines before it do not matter.
        const bool first = rows.people == 0 && !rows.headerSkipped;
        const std::optional<bool> disorder = fields.size() >= 3 ? Disorder(fields[0]) : std::nullopt;
        // A first line that is no person is the spreadsheet's header.
        if (first && !disorder && fields.size() >= 3) {
            rows.headerSkipped = true;
            continue;
        }
        // Has to precede the reading of fields[1] and fields[2]. A short first line ends up here
        // too, not as a header.
        if (fields.size() < 3)
            return Problem(RowsProblem::TooFewFields, number, line);
        if (!disorder)
            return Problem(RowsProblem::NotADisorder, number, fields[0]);
        const std::optional<Result> a = ReadResult(fields[1], order);
        if (!a)
            return Problem(RowsProblem::NotAResultA, number, fields[1]);
        const std::optional<Result> b = ReadResult(fields[2], order);
        if (!b)
            return Problem(RowsProblem::NotAResultB, number, fields[2]);
        // A word among positive and negative results is a mistyped one.
        const bool amongResults = a->kind == Kind::Result || b->kind == Kind::Result || kind == Kind::Result;
        // Comes before the comparison of kinds so that the misspelt field is named: yes;positiv;+
        // reports A's field, not unequal kinds.
        if (amongResults && a->kind == Kind::Label)
            return Problem(RowsProblem::NotAResultA, number, fields[1]);
        if (amongResults && b->kind == Kind::Label)
            return Problem(RowsProblem::NotAResultB, number, fields[2]);
        if (a->kind != b->kind || (kind && *kind != a->kind))
            return Problem(RowsProblem::UnequalKinds, number, line);
        kind = a->kind;
        if (++rows.people > kMostPairedRows)
            return Problem(RowsProblem::TooManyRows, number, {});
        if (a->kind == Kind::Result) {
            Count(rows.table, *disorder, a->positive, b->positive);
        } else if (a->kind == Kind::Label && order.empty()) {
            // Without an order only the words are gathered, no levels; the caller has to read the
            // text again with the order.
            NoteLabel(rows.labels, fields[1]);
            NoteLabel(rows.labels, fields[2]);
        } else {
            rows.persons.push_back({.disorder = *disorder, .a = a->value, .b = b->value});
        }
    }
    if (rows.people == 0)
        return Problem(RowsProblem::NoPeople, number, {});
    if (!rows.labels.empty()) {
        PairedRows unordered = Problem(RowsProblem::NoOrder, 0, {});
        unordered.labels = std::move(rows.labels);
        return unordered;
    }
    rows.levels = kind != Kind::Result;
    // Results coded 1 and 0 only are positive and negative; words are levels.
    if (kind == Kind::Level && std::ranges::all_of(rows.persons, [](const PersonLevels &p) {
            return (p.a == 0 || p.a == 1) && (p.b == 0 || p.b == 1);
        })) {
        // The people move from persons to the table, so that only one of the two is filled. A
        // single 2 in either test keeps all of them as levels.
        for (const PersonLevels &p : rows.persons)
            Count(rows.table, p.disorder, p.a == 1, p.b == 1);
        rows.persons.clear();
        rows.levels = false;
    }
    return rows;
}

} // namespace calc
