// The calculation without any window: Calculate, Val, Format, the key filters and Clear.

#include "calculate.h"
#include "keyfilter.h"
#include "number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

using namespace calc;

namespace {

// The writes that empty the other set, then the result.
std::vector<FieldWrite> CountsEmptiedThen(const std::string &result)
{
    // The order counts, since the tests compare the lists entry by entry: the four counts first,
    // the result last.
    return {{Field::tpFld, ""}, {Field::fpFld, ""}, {Field::fnFld, ""}, {Field::tnFld, ""}, {Field::pppFld, result}};
}

// Expected when the result comes from the counts: the three percentages are emptied, and the
// counts themselves are not written.
std::vector<FieldWrite> PercentagesEmptiedThen(const std::string &result)
{
    return {{Field::preFld, ""}, {Field::dtFld, ""}, {Field::tFld, ""}, {Field::pppFld, result}};
}

} // namespace

namespace calc {
// GoogleTest finds this function through the namespace of its argument, so it has to stand in
// calc. Failed comparisons then show the field's number and text instead of raw bytes.
void PrintTo(const FieldWrite &write, std::ostream *os)
{
    *os << "{field " << static_cast<int>(write.field) << ", \"" << write.text << "\"}";
}
} // namespace calc

TEST(Calculate, ResultsAndWrites)
{
    const std::string kHugeCount(308, '9'); // 1e308: two of them overflow a double
    struct Case {
        const char *name;
        EntryTexts texts;
        std::vector<FieldWrite> writes;
    };
    // The first row works out as 0.3 x 50 = 15 against 99.7 x 3 = 299.1, and 15 / 314.1 is 4.8
    // percent. The table of counts gives 15 / (15 + 299), also 4.8; fn and tn do not enter that
    // quotient but must be there and not zero. A row with an empty list expects the message for
    // incomplete input.
    const Case cases[] = {
        {"colorectal percentages", {.pre = "0.3", .dt = "50", .t = "3"}, CountsEmptiedThen("4.8")},
        {"ten percent prevalence", {.pre = "10", .dt = "90", .t = "9"}, CountsEmptiedThen("52.6")},
        {"colorectal table", {"15", "299", "15", "9671"}, PercentagesEmptiedThen("4.8")},
        {"fn and tn only choose the method", {"15", "299", "1", "1"}, PercentagesEmptiedThen("4.8")},
        {"counts win over percentages", {"15", "299", "15", "9671", "10", "90", "9"}, PercentagesEmptiedThen("4.8")},
        {"partial counts are emptied",
         {.tp = "7", .fn = "3", .pre = "10", .dt = "90", .t = "9"},
         CountsEmptiedThen("52.6")},
        {"a zero cell is no table", {"15", "0", "15", "9671", "10", "90", "9"}, CountsEmptiedThen("52.6")},
        {"whole number has no decimal", {.pre = "10", .dt = "80", .t = "5"}, CountsEmptiedThen("64")},
        {"prevalence of 100", {.pre = "100", .dt = "1", .t = "100"}, CountsEmptiedThen("100")},
        {"below one percent", {"1", "199", "1", "1"}, PercentagesEmptiedThen("0.5")},
        {"all positives diseased", {"5", "0.0000001", "1", "1"}, PercentagesEmptiedThen("100")},
        {"exponents are no numbers", {"1e3", "1e3", "1", "1"}, {}}, // the message
        {"huge counts whose sum overflows", {kHugeCount, kHugeCount, "1", "1"}, PercentagesEmptiedThen("50")},
        {"white space and a line break around counts",
         {" 15\n", "299\r\n", "15", "9671\n"},
         PercentagesEmptiedThen("4.8")},
        // A pasted decimal comma is read as the point, never as a tenfold prevalence.
        {"decimal commas in percentages", {.pre = "0,3", .dt = "50", .t = "3"}, CountsEmptiedThen("4.8")},
        {"a comma in a count is no number", {"15", "1,820", "15", "9671"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FieldUpdate update = Calculate(c.texts);
        // An empty list marks a row that expects the message, because a result comes with at least
        // the write to pppFld.
        if (c.writes.empty()) {
            EXPECT_EQ(update.message, kIncompleteInputMessage);
            continue;
        }
        EXPECT_EQ(update.writes, c.writes);
        EXPECT_EQ(update.message, "");
        // A result leaves the focus where it was; a message moves it.
        EXPECT_FALSE(update.focus.has_value());
    }
}

TEST(Calculate, MessagesWriteNothing)
{
    struct Case {
        const char *name;
        EntryTexts texts;
        std::string_view message;
        Field focus;
    };
    // For incomplete input the focus goes to the first count, and for a percentage above 100 to
    // the first offending field. In the row about the divisor, 200 x 10 + (100 - 200) x 20 is 0,
    // so the range has to be checked before dividing. 100.01 sits just above the limit.
    const Case cases[] = {
        {"all empty", {}, kIncompleteInputMessage, Field::tpFld},
        {"three counts", {"15", "299", "15", ""}, kIncompleteInputMessage, Field::tpFld},
        {"fourth count zero", {"15", "299", "15", "0"}, kIncompleteInputMessage, Field::tpFld},
        {"zero cell without percentages", {"15", "0", "15", "9671"}, kIncompleteInputMessage, Field::tpFld},
        {"two percentages", {.pre = "10", .dt = "90"}, kIncompleteInputMessage, Field::tpFld},
        {"negative pasted", {.pre = "-5", .dt = "90", .t = "9"}, kIncompleteInputMessage, Field::tpFld},
        {"second point", {.pre = "1.2.3", .dt = "90", .t = "9"}, kIncompleteInputMessage, Field::tpFld},
        {"prevalence above 100", {.pre = "150", .dt = "90", .t = "9"}, kPercentOutOfRangeMessage, Field::preFld},
        {"divisor would be zero", {.pre = "200", .dt = "10", .t = "20"}, kPercentOutOfRangeMessage, Field::preFld},
        {"first field above 100 wins", {.pre = "50", .dt = "101", .t = "300"}, kPercentOutOfRangeMessage, Field::dtFld},
        {"false-positive rate above 100",
         {.pre = "50", .dt = "100", .t = "100.01"},
         kPercentOutOfRangeMessage,
         Field::tFld},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FieldUpdate update = Calculate(c.texts);
        EXPECT_EQ(update.message, c.message);
        EXPECT_EQ(update.focus, c.focus);
        // A message must leave the entries alone, so that the user can correct them.
        EXPECT_TRUE(update.writes.empty());
    }
}

TEST(Calculate, CountsIgnorePercentagesAboveHundred)
{
    // With four usable counts the percentages are not even checked for range: 500 and 900 are
    // emptied, not reported.
    const FieldUpdate update = Calculate({"15", "299", "15", "9671", "500", "900", "900"});
    EXPECT_EQ(update.writes, PercentagesEmptiedThen("4.8"));
}

TEST(Val, PercentagesAlsoReadADecimalComma)
{
    struct Case {
        const char *text;
        double value; // NaN: not a number
    };
    const double nan = std::nan("");
    // One separator is allowed, either a comma or a point, so "1,2.3" is no number while ",5" and
    // "5," are. Empty text reads as 0, and a comma does not bring exponents with it.
    const Case cases[] = {
        {"0,3", 0.3}, {"0.3", 0.3},   {",5", 0.5},    {"5,", 5},      {" 12,5\n", 12.5}, {"-0,3", -0.3},
        {"", 0},      {"1,2,3", nan}, {"1,2.3", nan}, {"1.2,3", nan}, {",", nan},        {"1,5e3", nan},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const double value = PercentVal(c.text);
        // NaN is not equal even to itself, so rows that expect it need a test of their own.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(value)) << value;
        else
            EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(std::isnan(Val("0,3"))) << "counts read no comma";
}

TEST(Val, Grammar)
{
    struct Case {
        const char *text;
        double value; // NaN: not a number
    };
    const double nan = std::nan("");
    // Text that is empty or just white space is 0, and white space around a number is ignored, but
    // not inside it or after its sign. Exponents, hexadecimal, "inf" and "nan" are refused,
    // although strtod would take them.
    const Case cases[] = {
        {"", 0},      {"0.3", 0.3},  {"9671", 9671},    {".5", 0.5},  {"5.", 5},      {"  12\n", 12}, {"\r\n7\t", 7},
        {"-5", -5},   {"+2.5", 2.5}, {" \n ", 0},       {".", nan},   {"1.2.3", nan}, {"1e3", nan},   {"12abc", nan},
        {"abc", nan}, {"1 2", nan},  {"1,5", nan},      {"--1", nan}, {"-", nan},     {"0x10", nan},  {"inf", nan},
        {"nan", nan}, {"- 5", nan},  {"\xd9\xa3", nan}, // Arabic-Indic three
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const double value = Val(c.text);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(value)) << value;
        else
            EXPECT_EQ(value, c.value);
    }
    // A 1 with 400 zeros is past the largest double, about 1.8e308; it must come out as NaN and
    // not as infinity.
    EXPECT_TRUE(std::isnan(Val("1" + std::string(400, '0')))) << "too large for a double";
}

// CTest builds the German locale into the build tree and points LOCPATH at it.
TEST(Val, IgnoresProcessLocale)
{
    // Without the locale the checks below would pass for the wrong reason, so its absence ends the
    // test here.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    // Proves that the locale really took effect: strtod would stop at the comma and give 0 under
    // the C locale.
    ASSERT_EQ(std::strtod("0,3", nullptr), 0.3) << "the C library now reads a decimal comma";
    EXPECT_EQ(Val("0.3"), 0.3);
    EXPECT_TRUE(std::isnan(Val("0,3")));
    EXPECT_EQ(Format(4.77554, kPercentMask), "4.8");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(Format, PercentMask)
{
    struct Case {
        double value;
        const char *text;
    };
    // Halves go away from zero: 0.25 gives 0.3 and -2.25 gives -2.3, where rounding to even would
    // give 0.2 and -2.2. A decimal that rounds to zero is dropped along with its point, so 19.04
    // is "19" and 99.96 is "100", and -0.04 loses its sign too.
    const Case cases[] = {
        {4.77554, "4.8"},      {52.63157, "52.6"}, {64, "64"},   {100, "100"},
        {19.04, "19"},         {0.5, "0.5"},       {0.04, "0"},  {0.05, "0.1"},
        {0.25, "0.3"},         {4.75, "4.8"},      {-0.04, "0"}, {-2.25, "-2.3"},
        {12345.67, "12345.7"}, {99.96, "100"},     {0, "0"},     {1e20, "100000000000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Format(c.value, kPercentMask), c.text);
    }
}

TEST(KeyFilter, CountAndPercentKeys)
{
    struct Case {
        const char *name;
        // The text that a key press delivers: several bytes for a character outside ASCII, and
        // nothing for keys such as the arrows.
        std::string key;
        bool count;
        bool percent;
    };
    // Control characters and the empty text must pass, or editing and moving about in a field
    // would stop working. The slash and the colon are the ASCII neighbours of 0 and 9 and catch a
    // range that is one too wide. "a1" shows that one bad character spoils the whole text.
    const Case cases[] = {
        {"digit 0", "0", true, true},
        {"digit 9", "9", true, true},
        {"point", ".", false, true},
        {"backspace", "\b", true, true},
        {"tab", "\t", true, true},
        {"return", "\r", true, true},
        {"escape", "\x1b", true, true},
        {"delete", "\x7f", true, true},
        {"empty (arrows, modifiers)", "", true, true},
        {"minus", "-", false, false},
        {"plus", "+", false, false},
        {"comma", ",", false, false}, // IsDecimalCommaKey: the percentage fields turn it into "."
        {"space", " ", false, false},
        {"letter", "a", false, false},
        {"colon after 9", ":", false, false},
        {"slash before 0", "/", false, false},
        {"several digits", "12", true, true},
        {"letter then digit", "a1", false, false},
        {"point then digit", ".5", false, true},
        {"non-ASCII digit", "\xd9\xa3", false, false},
        {"e acute", "\xc3\xa9", false, false},
        {"lone continuation byte", "\x80", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsCountKey(c.key), c.count);
        EXPECT_EQ(IsPercentKey(c.key), c.percent);
    }
}

TEST(KeyFilter, DecimalComma)
{
    EXPECT_TRUE(IsDecimalCommaKey(","));
    // The text must be exactly one comma; ",5" is not turned into a point, and neither is empty
    // text.
    for (const char *key : {".", "1", ",5", "", ";"})
        EXPECT_FALSE(IsDecimalCommaKey(key)) << key;
}

TEST(KeyFilter, ClearFieldsEmptiesAllEightThenFocusesFirstCell)
{
    const FieldUpdate update = ClearFields();
    // Unlike the writes of a calculation, these empty both sets of entries and the result as well.
    const std::vector<FieldWrite> expected = {{Field::tpFld, ""}, {Field::fpFld, ""},  {Field::fnFld, ""},
                                              {Field::tnFld, ""}, {Field::preFld, ""}, {Field::dtFld, ""},
                                              {Field::tFld, ""},  {Field::pppFld, ""}};
    EXPECT_EQ(update.writes, expected);
    EXPECT_EQ(update.message, "");
    EXPECT_EQ(update.focus, Field::tpFld);
}

// Every outcome is a message with a focus and no writes, or writes that end
// with pppFld holding a number in [0, 100].
TEST(Calculate, PropertyOverRandomAndAdversarialTexts)
{
    // A fixed seed gives the same texts on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(20261213);
    // Among the pieces are 310 nines, too large for a double, and a 1 after 330 zeros, too small
    // for one. The last piece is built by length because a literal "\0" would turn into an empty
    // string.
    const std::vector<std::string> pieces = {"",
                                             "0",
                                             "1",
                                             "9",
                                             ".",
                                             "-",
                                             "+",
                                             " ",
                                             "\n",
                                             "\r\n",
                                             "100",
                                             "100.0000001",
                                             "1e308",
                                             "1e-5",
                                             "0.000",
                                             "nan",
                                             "inf",
                                             "99.99",
                                             "5.",
                                             ".5",
                                             "x",
                                             "\t",
                                             "1,5",
                                             std::string(310, '9'),
                                             "0." + std::string(330, '0') + "1",
                                             "4.9e-324",
                                             "\xc3\xa9",
                                             std::string(1, '\0')};
    // Joins up to three pieces, so that odd combinations such as "-" and "1e-5" meet; a text with
    // no pieces is empty, which at least a quarter of them are.
    auto text = [&] {
        std::string s;
        // The number of pieces is drawn once, when the loop starts, and then counted down.
        for (int n = std::uniform_int_distribution(0, 3)(random); n > 0; --n)
            s += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        // The strings are kept here so that they outlive the call that reads them. Braces evaluate
        // from left to right, which fixes the order of the draws.
        const std::string t[7] = {text(), text(), text(), text(), text(), text(), text()};
        const FieldUpdate update = Calculate({t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
        // Either side of this test has to be complete: a message with a focus and no writes, or
        // writes with no focus.
        if (!update.message.empty()) {
            ASSERT_TRUE(update.focus.has_value());
            ASSERT_TRUE(update.writes.empty());
            continue;
        }
        ASSERT_FALSE(update.focus.has_value());
        ASSERT_FALSE(update.writes.empty());
        ASSERT_EQ(update.writes.back().field, Field::pppFld);
        const double percent = Val(update.writes.back().text);
        // Both comparisons are false for NaN, so a result that cannot be read fails too. The
        // output leaves out t[2] and t[3], the fn and tn counts, which only help to choose the
        // method.
        ASSERT_TRUE(percent >= 0 && percent <= 100) << update.writes.back().text << " from " << t[0] << "|" << t[1]
                                                    << "|" << t[4] << "|" << t[5] << "|" << t[6];
    }
}
