// The scenario file: what Write puts out and Read takes back, every fault
// Read and ReadFile refuse with the sentence that names it, real files in
// any script, and the shipped examples against the answers their sources
// state.

#include "calculate.h"
#include "number.h"
#include "scenario.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace scenario;

QT_BEGIN_NAMESPACE
// Readable failures.
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QByteArray &bytes, std::ostream *out) { *out << bytes.toStdString(); }
QT_END_NAMESPACE

namespace scenario {
void PrintTo(const Scenario &s, std::ostream *out) { *out << Write(s, u"test"_s).toStdString(); }
void PrintTo(const LevelRow &row, std::ostream *out)
{
    *out << '{' << row.label.toStdString() << " | " << row.withDisorder.toStdString() << " | "
         << row.withoutDisorder.toStdString() << '}';
}
} // namespace scenario

namespace {

const QString kVersion = u"3.0"_s;

// A file with the header every scenario needs, then `members`.
QByteArray Document(const QByteArray &members)
{
    QByteArray bytes = R"({"format": "quorvane-scenario", "version": 1)";
    if (!members.isEmpty())
        bytes += ", " + members;
    return bytes + "}";
}

// The colorectal table with its percentages, a chosen prevalence and a second
// test: every member filled.
Scenario Colorectal()
{
    Scenario s;
    s.title = u"Colorectal cancer screening"_s;
    s.note = u"Hoffrage, Lindsey, Hertwig & Gigerenzer, Science 2000;290:2261\u20132262"_s;
    s.entries = {u"15"_s, u"299"_s, u"15"_s, u"9671"_s, u"0.3"_s, u"50"_s, u"3"_s};
    s.whatIf = u"10"_s;
    s.secondTest = {u"90"_s, u"0"_s, u"10"_s, u"880"_s, u""_s, u""_s};
    return s;
}

// Every number text of a scenario in file order: 7 entries, what-if, 6 of
// the second test.
QStringList Numbers(const Scenario &s) { return s.entries + QStringList{s.whatIf} + s.secondTest; }

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A valid file padded with spaces to `size` bytes.
QByteArray PaddedTo(qsizetype size)
{
    QByteArray bytes = Document({});
    return bytes + QByteArray(size - bytes.size(), ' ');
}

// A "levels" member of `count` copies of `row`.
QByteArray Rows(int count, const QByteArray &row)
{
    QByteArrayList rows;
    for (int i = 0; i < count; ++i)
        rows.append(row);
    return R"("levels": [)" + rows.join(", ") + "]";
}

} // namespace

// The layout a person sees and may copy: members in their order, nested
// objects on one line, 4 spaces, a final newline.
TEST(ScenarioWrite, WritesTheDocumentedLayout)
{
    const QByteArray expected = R"({
    "format": "quorvane-scenario",
    "version": 1,
    "program": "Quorvane 3.0",
    "title": "Colorectal cancer screening",
    "note": "Hoffrage, Lindsey, Hertwig & Gigerenzer, Science 2000;290:2261–2262",
    "counts": {"tp": "15", "fp": "299", "fn": "15", "tn": "9671"},
    "percentages": {"prevalence": "0.3", "sensitivity": "50", "falsePositiveRate": "3"},
    "whatIf": "10",
    "secondTest": {"counts": {"tp": "90", "fp": "0", "fn": "10", "tn": "880"}, "percentages": {"sensitivity": "", "falsePositiveRate": ""}}
}
)";
    EXPECT_EQ(Write(Colorectal(), kVersion), expected);
    // Empty members are written too, so that the bytes never depend on what was filled in.
    const QByteArray empty = Write(Scenario{}, kVersion);
    EXPECT_EQ(empty.count('\n'), expected.count('\n')) << empty.toStdString();
    EXPECT_TRUE(empty.contains(R"("secondTest": {"counts": {"tp": "", "fp": "", "fn": "", "tn": ""})"));
}

TEST(ScenarioWrite, ThenReadGivesTheSameScenario)
{
    Scenario scripts;
    scripts.title = u"Σενάριο · فحص الدم · 大腸がん検診 😀"_s;
    scripts.note = u"\"quoted\" back\\slash\nnew line\ttab \u0001\u001f\u007f end"_s;
    Scenario surrogate; // no UTF-8 for it: it must be written as an escape
    surrogate.title = QString(QChar(0xD800)) + u"x"_s;
    Scenario translated;
    translated.titles = {{u"de"_s, u"Titel"_s}, {u"en"_s, u"Title"_s}};
    translated.title = u"Title"_s;
    translated.notes = {{u"en"_s, u""_s}, {u"fr"_s, u"Note\n« 2\u202f% »"_s}};
    translated.note = u""_s;
    Scenario onlyWhatIf;
    onlyWhatIf.whatIf = u"0.5"_s;
    Scenario levels = Colorectal();
    levels.levels = {
        {u"< 15 \"low\""_s, u"30"_s, u"0"_s},
        {u"15–30 μέτριο متوسط 中等 😀"_s, u""_s, u"1000000000000"_s},
        {u"back\\slash\nline\ttab\u0001\u007f"_s + QChar(0xDC00), u"007"_s, u"8"_s},
        {},
    };
    Scenario levelsAtAPrevalence = levels;
    levelsAtAPrevalence.levelsPrevalence = u"2.50"_s;
    Scenario onlyLevelsPrevalence;
    onlyLevelsPrevalence.levelsPrevalence = u"99.9"_s;
    Scenario compared = levelsAtAPrevalence;
    compared.pairedCounts = {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"1000000000000"_s};
    compared.testNames = {u"FIT \"stool\""_s, u"gFOBT 😀"_s};
    Scenario onlyNames;
    onlyNames.testNames = {QString(), u"B"_s};
    Scenario mostLevels;
    mostLevels.levels = QList<LevelRow>(kMostLevelRows, {u"x"_s.repeated(200), u"1"_s, u"2"_s});

    const std::pair<const char *, Scenario> cases[] = {
        {"empty", Scenario{}},
        {"every member", Colorectal()},
        {"scripts and escapes", scripts},
        {"a lone surrogate", surrogate},
        {"translations", translated},
        {"only a what-if", onlyWhatIf},
        {"levels in any script, with escapes and counts of 0", levels},
        {"the most levels, with the longest labels", mostLevels},
        {"levels at a typed prevalence", levelsAtAPrevalence},
        {"only the levels' prevalence", onlyLevelsPrevalence},
        {"two tests compared, after the levels", compared},
        {"only a test's name", onlyNames},
    };
    for (const auto &[name, s] : cases) {
        SCOPED_TRACE(name);
        const QByteArray bytes = Write(s, kVersion);
        const Reading reading = Read(bytes);
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_EQ(*reading.scenario, s);
        EXPECT_EQ(Write(*reading.scenario, kVersion), bytes);
    }
}

// Only what JSON needs is escaped; any script stays readable UTF-8. Qt's own
// parser, which Read does not use for this check, reads the same text.
TEST(ScenarioWrite, EscapesOnlyWhatJsonNeeds)
{
    Scenario s;
    s.title = u"\"a\" \\ b\nc\td\u0001 Σ فحص 検査 😀"_s;
    const QByteArray bytes = Write(s, kVersion);
    for (const char *escaped : {R"(\"a\")", R"( \\ b)", R"(b\nc)", R"(c\td)", R"(\u0001)"})
        EXPECT_TRUE(bytes.contains(escaped)) << escaped;
    EXPECT_TRUE(bytes.contains(u"Σ فحص 検査 😀"_s.toUtf8()));
    for (const char c : bytes)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "a raw control character";
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value("title"_L1).toString(), s.title);
}

// Levels come last, one row a line, and only in a file of version 2: without
// them the file stays version 1, byte for byte as before there were levels.
TEST(ScenarioWrite, WritesLevelsLastInVersion2)
{
    Scenario s;
    s.levels = {{u"< 15"_s, u"30"_s, u"2"_s}, {u"15–30"_s, u"20"_s, u""_s}};
    const QByteArray expected = R"({
    "format": "quorvane-scenario",
    "version": 2,
    "program": "Quorvane 3.0",
    "title": "",
    "note": "",
    "counts": {"tp": "", "fp": "", "fn": "", "tn": ""},
    "percentages": {"prevalence": "", "sensitivity": "", "falsePositiveRate": ""},
    "whatIf": "",
    "secondTest": {"counts": {"tp": "", "fp": "", "fn": "", "tn": ""}, "percentages": {"sensitivity": "", "falsePositiveRate": ""}},
    "levels": [
        {"label": "< 15", "withDisorder": "30", "withoutDisorder": "2"},
        {"label": "15–30", "withDisorder": "20", "withoutDisorder": ""}
    ]
}
)";
    EXPECT_EQ(Write(s, kVersion), expected);

    const QByteArray none = Write(Scenario{}, kVersion);
    EXPECT_TRUE(none.contains(R"("version": 1,)")) << none.toStdString();
    EXPECT_FALSE(none.contains("levels")) << none.toStdString();
}

// The levels' prevalence comes after the levels, in a file of version 3,
// which a program that reads only version 2 calls newer instead of refusing
// the member as unknown; a file without it keeps the version it had.
TEST(ScenarioWrite, WritesTheLevelsPrevalenceLastInVersion3)
{
    Scenario s;
    s.levels = {{u"high"_s, u"30"_s, u"2"_s}, {u"low"_s, u"20"_s, u"40"_s}};
    s.levelsPrevalence = u"2.5"_s;
    const QByteArray bytes = Write(s, kVersion);
    EXPECT_TRUE(bytes.contains(R"("version": 3,)")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(R"(        {"label": "low", "withDisorder": "20", "withoutDisorder": "40"}
    ],
    "levelsPrevalence": "2.5"
}
)")) << bytes.toStdString();

    s.levels.clear();
    const QByteArray alone = Write(s, kVersion);
    EXPECT_TRUE(alone.contains(R"("version": 3,)")) << alone.toStdString();
    EXPECT_FALSE(alone.contains(R"("levels")")) << alone.toStdString();
    EXPECT_TRUE(alone.endsWith(R"("falsePositiveRate": ""}},
    "levelsPrevalence": "2.5"
}
)")) << alone.toStdString();

    s.levelsPrevalence.clear();
    s.levels = {{u"high"_s, u"30"_s, u"2"_s}};
    EXPECT_TRUE(Write(s, kVersion).contains(R"("version": 2,)"));
    EXPECT_FALSE(Write(s, kVersion).contains("levelsPrevalence"));
}

// The comparison comes last, in a file of version 4, which a program that
// reads only version 3 calls newer; a file without it keeps its version and
// its bytes.
TEST(ScenarioWrite, WritesTheComparisonLastInVersion4)
{
    Scenario s;
    s.levelsPrevalence = u"2.5"_s;
    const QByteArray without = Write(s, kVersion);
    s.pairedCounts = {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s};
    s.testNames = {u"FIT"_s, QString()};
    const QByteArray bytes = Write(s, kVersion);
    EXPECT_TRUE(bytes.contains(R"("version": 4,)")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(R"("levelsPrevalence": "2.5",
    "comparison": {
        "testA": "FIT",
        "testB": "",
        "withDisorder": {"bothPositive": "40", "onlyA": "15", "onlyB": "5", "bothNegative": "10"},
        "withoutDisorder": {"bothPositive": "8", "onlyA": "4", "onlyB": "12", "bothNegative": "176"}
    }
}
)")) << bytes.toStdString();

    s.pairedCounts = QStringList(kPairedCountCount);
    s.testNames = QStringList(2);
    EXPECT_EQ(Write(s, kVersion), without);
    EXPECT_TRUE(without.contains(R"("version": 3,)"));
    EXPECT_FALSE(without.contains("comparison"));
}

// The comparison's counts take the levels' rules, its names any text; a
// member it does not know is refused.
TEST(ScenarioRead, ReadsTheComparisonByItsRules)
{
    const Reading reading =
        Read(Document(R"("comparison": {"testB": "B", "withoutDisorder": {"onlyB": 12, "bothNegative": " 176 "}})"));
    ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
    EXPECT_EQ(reading.scenario->pairedCounts, (QStringList{{}, {}, {}, {}, {}, {}, u"12"_s, u"176"_s}));
    EXPECT_EQ(reading.scenario->testNames, (QStringList{{}, u"B"_s}));

    const std::pair<QByteArray, const char *> refused[] = {
        {Document(R"("comparison": {"testC": ""})"), "“comparison.testC” that Quorvane does not know"},
        {Document(R"("comparison": {"withDisorder": {"onlyC": "1"}})"),
         "“comparison.withDisorder…” that Quorvane does not know"},
        {Document(R"("comparison": {"testA": 3})"), "“comparison.testA” is not a text"},
        {Document(R"("comparison": {"withDisorder": {"onlyA": "1.5"}})"), "“comparison.withDisorder.onlyA” is “1.5”"},
        {Document(R"("comparison": [])"), "“comparison” is not an object"},
    };
    for (const auto &[bytes, says] : refused) {
        SCOPED_TRACE(bytes.toStdString());
        const Reading refusal = Read(bytes);
        EXPECT_FALSE(refusal.scenario);
        EXPECT_TRUE(refusal.error.contains(QString::fromUtf8(says))) << refusal.error.toStdString();
    }
}

// The levels' prevalence follows the rules of the "what if" prevalence: a
// percentage above 0 and below 100, "." for a ",", in a file of any version.
TEST(ScenarioRead, ReadsTheLevelsPrevalence)
{
    const std::pair<QByteArray, QString> read[] = {
        {Document(R"("levelsPrevalence": "2,5")"), u"2.5"_s},
        {Document(R"("levelsPrevalence": 10)"), u"10"_s},
        {Document(R"("levelsPrevalence": " 0.30 ")"), u"0.30"_s},
        {R"({"format": "quorvane-scenario", "version": 3, "levelsPrevalence": "99.99"})", u"99.99"_s},
        {Document({}), QString()},
    };
    for (const auto &[bytes, text] : read) {
        SCOPED_TRACE(bytes.toStdString());
        const Reading reading = Read(bytes);
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_EQ(reading.scenario->levelsPrevalence, text);
        EXPECT_TRUE(reading.scenario->whatIf.isEmpty());
    }
}

// A translated title is written back in every language while it is one of
// them; once edited, the edit replaces them.
TEST(ScenarioWrite, AnEditedTitleReplacesItsTranslations)
{
    const QByteArray bytes = Document(R"("title": {"en": "Screening", "de": "Früherkennung"})");
    Scenario s = *Read(bytes, u"de"_s).scenario;
    ASSERT_EQ(s.title, u"Früherkennung"_s);
    EXPECT_EQ(Read(Write(s, kVersion), u"en"_s).scenario->title, u"Screening"_s);

    s.title = u"My screening"_s;
    const Scenario edited = *Read(Write(s, kVersion), u"de"_s).scenario;
    EXPECT_EQ(edited.title, u"My screening"_s);
    EXPECT_TRUE(edited.titles.isEmpty());
}

// Hand-written: compact, numbers as JSON numbers, members missing. Writing
// normalises it once; from then on the bytes stay.
TEST(ScenarioRead, HandWrittenFileIsNormalisedOnce)
{
    const QByteArray hand = R"({"version":1,"format":"quorvane-scenario",
        "percentages":{"prevalence":0.30,"sensitivity":50,"falsePositiveRate":3},
        "counts":{"tp":15,"fp":299.0,"fn":1.5e1,"tn":9671},
        "secondTest":{"counts":{"fp":0}},"whatIf":10})";
    const Reading first = Read(hand);
    ASSERT_TRUE(first.scenario) << first.error.toStdString();
    const QByteArray normalised = Write(*first.scenario, kVersion);
    EXPECT_TRUE(normalised.contains(R"("counts": {"tp": "15", "fp": "299", "fn": "15", "tn": "9671"})"));
    EXPECT_TRUE(normalised.contains(R"("prevalence": "0.3", "sensitivity": "50", "falsePositiveRate": "3")"));
    EXPECT_TRUE(normalised.contains(R"("secondTest": {"counts": {"tp": "", "fp": "0", "fn": "", "tn": ""})"));
    const Reading second = Read(normalised);
    ASSERT_TRUE(second.scenario);
    EXPECT_EQ(*second.scenario, *first.scenario);
    EXPECT_EQ(Write(*second.scenario, kVersion), normalised);
}

TEST(ScenarioRead, MissingMembersReadAsEmpty)
{
    const Reading bare = Read(Document({}));
    ASSERT_TRUE(bare.scenario) << bare.error.toStdString();
    EXPECT_EQ(*bare.scenario, Scenario{});
    EXPECT_EQ(bare.scenario->entries.size(), kEntryCount);
    EXPECT_EQ(bare.scenario->secondTest.size(), kSecondTestCount);

    const Reading some = Read(Document(R"("counts": {"fn": "7"}, "secondTest": {"percentages": {}})"));
    ASSERT_TRUE(some.scenario) << some.error.toStdString();
    const QStringList numbers = Numbers(*some.scenario);
    EXPECT_EQ(numbers[2], u"7"_s);
    EXPECT_EQ(numbers.join(QString()), u"7"_s);
}

// Texts and JSON numbers at the edges of what each field takes: the text
// Read keeps.
TEST(ScenarioRead, AcceptsEveryFieldUpToItsBounds)
{
    struct Case {
        const char *name;
        QByteArray members;
        int index; // in Numbers()
        QString text;
    };
    const Case cases[] = {
        {"count of 10^15", R"("counts": {"tp": "1000000000000000"})", 0, u"1000000000000000"_s},
        {"count with leading zeros", R"("counts": {"fp": "0000000000000000000007"})", 1, u"0000000000000000000007"_s},
        {"count among spaces and line breaks", R"("counts": {"fn": " 15\r\n"})", 2, u"15"_s},
        {"count as a JSON number", R"("counts": {"tn": 9671})", 3, u"9671"_s},
        {"count as a JSON number with a fraction of 0", R"("counts": {"tp": 15.0})", 0, u"15"_s},
        {"count as a JSON number with an exponent", R"("counts": {"tp": 1e15})", 0, u"1000000000000000"_s},
        {"prevalence keeps its trailing zero", R"("percentages": {"prevalence": "0.30"})", 4, u"0.30"_s},
        {"prevalence with a decimal comma", R"("percentages": {"prevalence": "0,3"})", 4, u"0.3"_s},
        {"prevalence as the point's keys type it", R"("percentages": {"prevalence": ",5"})", 4, u".5"_s},
        {"prevalence as a JSON number", R"("percentages": {"prevalence": 0.30})", 4, u"0.3"_s},
        {"tiny prevalence as a JSON number", R"("percentages": {"prevalence": 1e-7})", 4, u"0.0000001"_s},
        {"sensitivity of 100", R"("percentages": {"sensitivity": "100"})", 5, u"100"_s},
        {"false-positive rate as a JSON number", R"("percentages": {"falsePositiveRate": 9.6})", 6, u"9.6"_s},
        {"what-if just below 100", R"("whatIf": "99.99")", 7, u"99.99"_s},
        {"what-if with a decimal comma", R"("whatIf": "2,5")", 7, u"2.5"_s},
        {"second test's count of 0", R"("secondTest": {"counts": {"tp": "0"}})", 8, u"0"_s},
        {"second test's count of 10^15", R"("secondTest": {"counts": {"tn": 1000000000000000}})", 11,
         u"1000000000000000"_s},
        {"second test's sensitivity of 0", R"("secondTest": {"percentages": {"sensitivity": "0"}})", 12, u"0"_s},
        {"second test's false-positive rate of 100", R"("secondTest": {"percentages": {"falsePositiveRate": "100,0"}})",
         13, u"100.0"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = Read(Document(c.members));
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        const QStringList numbers = Numbers(*reading.scenario);
        EXPECT_EQ(numbers[c.index], c.text);
        EXPECT_EQ(numbers.join(QString()), c.text) << "another member was filled";
    }
}

// Levels at the edges of what the levels table takes, in a file of either
// version: the rows Read keeps, and nothing else filled.
TEST(ScenarioRead, AcceptsLevelsUpToTheirBounds)
{
    const QString emoji = u"😀"_s.repeated(200); // 200 characters, 400 UTF-16 units
    struct Case {
        const char *name;
        QByteArray bytes;
        QList<LevelRow> levels;
    };
    const Case cases[] = {
        {"no member", Document({}), {}},
        {"an empty list", Document(R"("levels": [])"), {}},
        {"a row without members", Document(R"("levels": [{}])"), {LevelRow{}}},
        {"in version 2",
         R"({"format": "quorvane-scenario", "version": 2, "levels": [{"label": "a"}]})",
         {{u"a"_s, u""_s, u""_s}}},
        {"counts of 0 and 10^12",
         Document(R"("levels": [{"withDisorder": "0", "withoutDisorder": "1000000000000"}])"),
         {{u""_s, u"0"_s, u"1000000000000"_s}}},
        {"counts as JSON numbers",
         Document(R"("levels": [{"withDisorder": 30.0, "withoutDisorder": 1e12}])"),
         {{u""_s, u"30"_s, u"1000000000000"_s}}},
        {"counts with leading zeros among spaces",
         Document(R"("levels": [{"withDisorder": " 007
", "withoutDisorder": "00000000000000000001000000000000"}])"),
         {{u""_s, u"007"_s, u"00000000000000000001000000000000"_s}}},
        {"a label kept as it is, spaces and all",
         Document(R"("levels": [{"label": "  < 15 \"low\"\n"}])"),
         {{u"  < 15 \"low\"\n"_s, u""_s, u""_s}}},
        {"a label of 200 emoji",
         Document(R"("levels": [{"label": ")" + emoji.toUtf8() + R"("}])"),
         {{emoji, u""_s, u""_s}}},
        {"the most rows, in their order",
         Document(Rows(kMostLevelRows - 1, R"({"withDisorder": "1"})").chopped(1) + R"(, {"label": "last"}])"),
         QList<LevelRow>(kMostLevelRows - 1, {u""_s, u"1"_s, u""_s}) + QList<LevelRow>{{u"last"_s, u""_s, u""_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = Read(c.bytes);
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_EQ(reading.scenario->levels, c.levels);
        EXPECT_EQ(Numbers(*reading.scenario).join(QString()), QString()) << "another member was filled";
    }
}

// Each fault of "levels", with its whole sentence: the member's path, as a
// person finds it in the file, and the rule it breaks.
TEST(ScenarioRead, RefusesEachFaultOfLevelsWithItsSentence)
{
    struct Case {
        const char *name;
        QByteArray members;
        QString error;
    };
    const Case cases[] = {
        {"an object", R"("levels": {"label": "< 15"})", u"The member “levels” is not an array."_s},
        {"null", R"("levels": null)", u"The member “levels” is not an array."_s},
        {"a row that is a list", R"("levels": [{}, ["< 15", "30", "2"]])",
         u"The member “levels[1]” is not an object."_s},
        {"a row that is a text", R"("levels": ["< 15"])", u"The member “levels[0]” is not an object."_s},
        {"an unknown member", R"("levels": [{"label": "a", "withDisease": "1"}])",
         u"The file has a member “levels[0].withDisease” that Quorvane does not know."_s},
        {"a label that is a number", R"("levels": [{"label": 15}])", u"The member “levels[0].label” is not a text."_s},
        {"a label of 201 characters", R"("levels": [{"label": ")" + QByteArray(201, 'x') + R"("}])",
         u"The member “levels[0].label” is longer than 200 characters."_s},
        {"a count that is true", R"("levels": [{"withoutDisorder": true}])",
         u"The member “levels[0].withoutDisorder” is neither a text nor a number."_s},
        {"a negative count", R"("levels": [{}, {}, {"withDisorder": "-3"}])",
         u"The member “levels[2].withDisorder” is “-3”, which is not a whole number of 0 or more."_s},
        {"a count with a decimal comma", R"("levels": [{"withoutDisorder": "1,5"}])",
         u"The member “levels[0].withoutDisorder” is “1,5”, which is not a whole number of 0 or more."_s},
        {"a JSON number with a fraction", R"("levels": [{"withDisorder": 2.5}])",
         u"The member “levels[0].withDisorder” is “2.5”, which is not a whole number of 0 or more."_s},
        {"a count just above 10^12", R"("levels": [{"withDisorder": "1000000000001"}])",
         u"The member “levels[0].withDisorder” is “1000000000001”, which is more than 10^12."_s},
        {"a JSON number above 10^12", R"("levels": [{"withoutDisorder": 1e13}])",
         u"The member “levels[0].withoutDisorder” is “10000000000000”, which is more than 10^12."_s},
        {"a count the other tables take", R"("levels": [{"withDisorder": "1000000000000000"}])",
         u"The member “levels[0].withDisorder” is “1000000000000000”, which is more than 10^12."_s},
        {"one row too many", Rows(kMostLevelRows + 1, "{}"),
         u"The member “levels” has 21 rows, more than the 20 Quorvane takes."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = Read(Document(c.members));
        EXPECT_FALSE(reading.scenario);
        EXPECT_EQ(reading.error, c.error);
    }
}

TEST(ScenarioRead, PicksTheAskedLanguageElseEnglishElseTheFirst)
{
    const QByteArray all = Document(R"("title": {"fr": "Titre", "en": "Title", "es": "Título", "de": "Titel"},
                                       "note": {"de": "Notiz", "en": "Note"})");
    const QByteArray noEnglish = Document(R"("title": {"fr": "Titre", "es": "Título"})");
    struct Case {
        QString language;
        QString title, note; // of `all`
        QString noEnglishTitle;
    };
    const Case cases[] = {
        {u"de"_s, u"Titel"_s, u"Notiz"_s, u"Título"_s},    {u"fr"_s, u"Titre"_s, u"Note"_s, u"Titre"_s},
        {u"es"_s, u"Título"_s, u"Note"_s, u"Título"_s},    {u"en"_s, u"Title"_s, u"Note"_s, u"Título"_s},
        {u""_s, u"Title"_s, u"Note"_s, u"Título"_s},       {u"it"_s, u"Title"_s, u"Note"_s, u"Título"_s},
        {u"de_AT"_s, u"Titel"_s, u"Notiz"_s, u"Título"_s}, {u"fr-CA"_s, u"Titre"_s, u"Note"_s, u"Titre"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const Reading reading = Read(all, c.language);
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_EQ(reading.scenario->title, c.title);
        EXPECT_EQ(reading.scenario->note, c.note);
        EXPECT_EQ(Read(noEnglish, c.language).scenario->title, c.noEnglishTitle);
    }
}

// Each fault, with the words of its sentence that name it.
TEST(ScenarioRead, RefusesEachFaultWithASentenceThatNamesIt)
{
    const QByteArray tooLarge = PaddedTo(kMostBytes + 1);
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *names;
    };
    const Case cases[] = {
        {"empty", "", "The file is empty."},
        {"too large", tooLarge, "larger than 1 MiB"},
        {"a NUL byte", QByteArray(R"({"format": )") + '\0' + "}", "binary data"},
        {"Latin-1 text", Document("\"title\": \"Pr\xe4valenz\""), "not UTF-8"},
        {"an overlong UTF-8 sequence", Document("\"title\": \"\xc0\xaf\""), "not UTF-8"},
        {"a surrogate in UTF-8", Document("\"title\": \"\xed\xa0\x80\""), "not UTF-8"},
        // Qt's parser places the fault just inside the next member's name; columns count characters.
        {"a missing comma, placed", "{\"format\": \"quorvane-scenario\",\n    \"version\": 1\n    \"title\": \"\"}",
         "not valid JSON: unterminated object at line 3, column 6."},
        {"a missing comma after Greek", Document({}).chopped(1) + ",\n\"title\": \"Σενάριο\" \"note\": \"\"}",
         "at line 2, column 21."},
        {"text after the object", Document({}) + " x", "not valid JSON"},
        {"a list", R"([{"format": "quorvane-scenario"}])", "holds no JSON object"},
        {"no format", R"({"version": 1})", "has no “format” member"},
        {"another format", R"({"format": "quorvane", "version": 1})", "not “quorvane-scenario”"},
        {"a format that is a number", R"({"format": 1, "version": 1})", "not “quorvane-scenario”"},
        {"no version", R"({"format": "quorvane-scenario"})", "has no “version” member"},
        {"a version as text", R"({"format": "quorvane-scenario", "version": "1"})", "“version” is not a whole"},
        {"a version with a fraction", R"({"format": "quorvane-scenario", "version": 1.5})", "“version” is not a whole"},
        {"version 0", R"({"format": "quorvane-scenario", "version": 0})", "“version” is not a whole"},
        {"a newer version", R"({"format": "quorvane-scenario", "version": 5, "future": []})",
         "was written by a newer version of Quorvane"},
        {"an unknown member", Document(R"("prevalence": "1")"), "member “prevalence” that Quorvane does not know"},
        {"a misspelt member", Document(R"("percentages": {"prevalance": "1"})"), "“percentages.prevalance”"},
        {"a misspelt second-test member", Document(R"("secondTest": {"count": {}})"), "“secondTest.count”"},
        {"a program that is a number", Document(R"("program": 3)"), "“program” is not a text"},
        {"a title that is a list", Document(R"("title": ["a"])"), "“title” is neither a text nor an object"},
        {"a translation that is a number", Document(R"("note": {"de": 1})"), "“note.de” is not a text"},
        {"counts that are a list", Document(R"("counts": ["15"])"), "“counts” is not an object"},
        {"second-test counts that are a text", Document(R"("secondTest": {"counts": "0"})"),
         "“secondTest.counts” is not an object"},
        {"a count that is true", Document(R"("counts": {"tp": true})"), "“counts.tp” is neither a text nor a number"},
        {"a what-if that is null", Document(R"("whatIf": null)"), "“whatIf” is neither a text nor a number"},
        {"a count of 0", Document(R"("counts": {"tp": "000"})"),
         "“counts.tp” is “000”, which is not a whole number greater than 0"},
        {"a negative count", Document(R"("counts": {"fp": "-5"})"), "“counts.fp” is “-5”, which is not a whole"},
        {"a count with a fraction", Document(R"("counts": {"fn": "1.5"})"), "“counts.fn” is “1.5”"},
        {"a JSON number with a fraction", Document(R"("counts": {"tn": 15.5})"), "“counts.tn” is “15.5”"},
        {"a count with an exponent", Document(R"("counts": {"tp": "1e3"})"), "“counts.tp” is “1e3”"},
        {"a count with a space inside", Document(R"("counts": {"tp": "1 5"})"), "“counts.tp” is “1 5”"},
        {"a count in Arabic-Indic digits", Document(R"("counts": {"tp": "١٥"})"), "which is not a whole number"},
        {"a count above 10^15", Document(R"("counts": {"tp": "1000000000000001"})"),
         "“counts.tp” is “1000000000000001”, which is more than 10^15"},
        {"a JSON number above 10^15", Document(R"("counts": {"fp": 1e16})"), "“counts.fp” is “10000000000000000”"},
        {"a negative second-test count", Document(R"("secondTest": {"counts": {"tp": "-1"}})"),
         "“secondTest.counts.tp” is “-1”, which is not a whole number of 0 or more"},
        {"a second-test count above 10^15", Document(R"("secondTest": {"counts": {"fn": "9999999999999999"}})"),
         "“secondTest.counts.fn” is “9999999999999999”, which is more than 10^15"},
        {"a prevalence of 0", Document(R"("percentages": {"prevalence": "0.0"})"),
         "“percentages.prevalence” is “0.0”, which is not a percentage greater than 0 and at most 100"},
        {"a sensitivity above 100", Document(R"("percentages": {"sensitivity": "100.1"})"),
         "“percentages.sensitivity” is “100.1”"},
        {"a negative percentage", Document(R"("percentages": {"sensitivity": -5})"), "is “-5”, which is not a perc"},
        {"two decimal separators", Document(R"("percentages": {"falsePositiveRate": "1,2.3"})"),
         "“percentages.falsePositiveRate” is “1,2.3”"},
        {"a point alone", Document(R"("percentages": {"prevalence": "."})"), "“percentages.prevalence” is “.”"},
        {"a per cent sign", Document(R"("percentages": {"prevalence": "5 %"})"), "is “5 %”"},
        {"a second-test sensitivity above 100", Document(R"("secondTest": {"percentages": {"sensitivity": "100.5"}})"),
         "“secondTest.percentages.sensitivity” is “100.5”, which is not a percentage from 0 to 100"},
        {"a what-if of 100", Document(R"("whatIf": "100")"),
         "“whatIf” is “100”, which is not a percentage greater than 0 and less than 100"},
        {"a what-if of 0", Document(R"("whatIf": 0)"), "“whatIf” is “0”"},
        {"a levels' prevalence of 100", Document(R"("levelsPrevalence": "100")"),
         "“levelsPrevalence” is “100”, which is not a percentage greater than 0 and less than 100"},
        {"a levels' prevalence of 0", Document(R"("levelsPrevalence": "0,0")"), "“levelsPrevalence” is “0.0”"},
        {"a levels' prevalence that is a list", Document(R"("levelsPrevalence": [])"),
         "“levelsPrevalence” is neither a text nor a number"},
        {"a long value, shortened", Document(R"("counts": {"tp": ")" + QByteArray(5000, 'x') + R"("})"),
         "“xxxxxxxxxxxxxxxxxxxxxxx\u2026”"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = Read(c.bytes);
        EXPECT_FALSE(reading.scenario);
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.names))) << reading.error.toStdString();
        EXPECT_TRUE(reading.error.endsWith(u'.')) << reading.error.toStdString();
        EXPECT_LT(reading.error.size(), 160) << "one short sentence";
    }
}

// Whatever the process locale and Qt's default locale, numbers are read and
// written with ".". CTest builds the German locale and points LOCPATH at it.
TEST(ScenarioLocale, GermanLocaleChangesNoNumber)
{
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().toString(0.3), u"0,3"_s) << "Qt now writes a decimal comma";

    const Reading german = Read(Document(R"("percentages": {"prevalence": 0.3, "sensitivity": "0.5"}, "whatIf": 2.5)"));
    const QByteArray written = german.scenario ? Write(*german.scenario, kVersion) : QByteArray();
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    ASSERT_TRUE(german.scenario) << german.error.toStdString();
    EXPECT_EQ(german.scenario->entries[4], u"0.3"_s);
    EXPECT_EQ(german.scenario->entries[5], u"0.5"_s);
    EXPECT_EQ(german.scenario->whatIf, u"2.5"_s);
    EXPECT_TRUE(written.contains(R"("prevalence": "0.3", "sensitivity": "0.5")")) << written.toStdString();
    const Reading here = Read(written);
    ASSERT_TRUE(here.scenario);
    EXPECT_EQ(*here.scenario, *german.scenario);
}

// Faults of the file itself, with real files.
struct FileCase {
    const char *name;
    // Makes the file in the folder and gives its path.
    std::function<QString(const QDir &)> make;
    QString error; // empty: the file is read
    bool rootReadsIt = false;
};

void PrintTo(const FileCase &c, std::ostream *out) { *out << c.name; }

class ScenarioFile : public testing::TestWithParam<FileCase> {};

TEST_P(ScenarioFile, ReadsOrSaysWhy)
{
    const FileCase &c = GetParam();
    // Root reads any file whatever its mode, so there is no fault to see.
    if (c.rootReadsIt && geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file of mode 000";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = c.make(QDir(folder.path()));
    const Reading reading = ReadFile(path);
    if (c.error.isEmpty()) {
        EXPECT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_TRUE(reading.error.isEmpty());
    } else {
        EXPECT_FALSE(reading.scenario);
        EXPECT_TRUE(reading.error.contains(c.error)) << reading.error.toStdString();
    }
}

// A file of `bytes` called "case.quorvane".
std::function<QString(const QDir &)> FileOf(const QByteArray &bytes)
{
    return [bytes](const QDir &folder) {
        QString path = folder.filePath(u"case.quorvane"_s);
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    };
}

// GoogleTest's registration is a static object by design.
INSTANTIATE_TEST_SUITE_P( // clazy:exclude=non-pod-global-static
    Faults, ScenarioFile,
    testing::Values(FileCase{"folder",
                             [](const QDir &folder) {
                                 EXPECT_TRUE(folder.mkdir(u"case.quorvane"_s));
                                 return folder.filePath(u"case.quorvane"_s);
                             },
                             u"It is a folder, not a file."_s},
                    FileCase{"missing", [](const QDir &folder) { return folder.filePath(u"none.quorvane"_s); },
                             u"There is no such file."_s},
                    FileCase{"unreadable",
                             [](const QDir &folder) {
                                 QString path = FileOf(Document({}))(folder);
                                 EXPECT_TRUE(QFile::setPermissions(path, {}));
                                 return path;
                             },
                             u"You are not allowed to read it."_s, true},
                    FileCase{"exactly_the_most", FileOf(PaddedTo(kMostBytes)), {}},
                    FileCase{"one_byte_too_large", FileOf(PaddedTo(kMostBytes + 1)), u"larger than 1 MiB"_s},
                    // Endless, and of size 0 to stat: ReadFile must stop after the most.
                    FileCase{"endless", [](const QDir &) { return u"/dev/zero"_s; }, u"larger than 1 MiB"_s},
                    FileCase{"empty", FileOf({}), u"The file is empty."_s},
                    FileCase{"binary", FileOf(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), u"binary data"_s}),
    [](const testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

// Folder and file named in Greek, Arabic and Japanese, with spaces.
TEST(ScenarioFileNames, InAnyScript)
{
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QDir folder(temporary.path());
    const QString name = u"Σενάριο فحص 検査"_s;
    ASSERT_TRUE(folder.mkdir(name) && folder.cd(name));
    const QString path = folder.filePath(u"μαστογραφία تصوير 乳房 1.quorvane"_s);
    const QByteArray bytes = Write(Colorectal(), kVersion);
    ASSERT_TRUE(WriteBytes(path, bytes));

    const Reading reading = ReadFile(path);
    ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
    EXPECT_EQ(*reading.scenario, Colorectal());
    EXPECT_EQ(ReadFile(folder.path()).error, u"It is a folder, not a file."_s);
    EXPECT_EQ(ReadFile(folder.filePath(u"ελλείπον.quorvane"_s)).error, u"There is no such file."_s);
}

// --- The shipped examples --------------------------------------------------

namespace {

QString ExamplePath(const char *file)
{
    return QDir(QStringLiteral(QUORVANE_SCENARIO_EXAMPLES)).filePath(QString::fromUtf8(file));
}

} // namespace

// Each example, through the calculation, gives the answer its source states.
TEST(ScenarioExamples, GiveTheAnswerTheirSourceStates)
{
    struct Case {
        const char *file;
        double stated; // per cent
        int decimals;  // as the source rounds it
    };
    const Case cases[] = {
        {"colorectal-cancer.quorvane", 4.8, 1},
        {"mammography.quorvane", 7.8, 1},
        // "about 2 %": 1.96 % with the sensitivity taken as 100 %.
        {"harvard-medical-school.quorvane", 2, 0},
        // "about 1 in 10": 9 of the 98 women in 1,000 who test positive.
        {"gynaecologists.quorvane", 9.2, 1},
    };
    QStringList files;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        files.append(QString::fromUtf8(c.file));
        const Reading reading = ReadFile(ExamplePath(c.file));
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        std::string texts[kEntryCount];
        for (qsizetype i = 0; i < kEntryCount; ++i)
            texts[i] = reading.scenario->entries[i].toStdString();
        const calc::FieldUpdate update =
            calc::Calculate({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
        ASSERT_TRUE(update.message.empty()) << update.message;
        const double scale = std::pow(10, c.decimals);
        EXPECT_EQ(std::round(calc::Val(update.writes.back().text) * scale) / scale, c.stated)
            << update.writes.back().text;
    }
    // No example goes unchecked.
    files.sort();
    EXPECT_EQ(QDir(QStringLiteral(QUORVANE_SCENARIO_EXAMPLES)).entryList({u"*.quorvane"_s}, QDir::Files, QDir::Name),
              files);
}

TEST(ScenarioExamples, HaveEveryLanguageAndKeepTheirBytes)
{
    for (const char *file : {"colorectal-cancer.quorvane", "mammography.quorvane", "harvard-medical-school.quorvane",
                             "gynaecologists.quorvane"}) {
        SCOPED_TRACE(file);
        const QByteArray bytes = ReadBytes(ExamplePath(file));
        const Reading reading = Read(bytes, u"fr"_s);
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        const Scenario &s = *reading.scenario;
        for (const QList<Translation> *texts : {&s.titles, &s.notes}) {
            QStringList languages;
            for (const Translation &translation : *texts) {
                languages.append(translation.language);
                EXPECT_FALSE(translation.text.trimmed().isEmpty()) << translation.language.toStdString();
            }
            EXPECT_EQ(languages, (QStringList{u"de"_s, u"en"_s, u"es"_s, u"fr"_s}));
        }
        QStringList titles;
        for (const Translation &translation : s.titles)
            titles.append(translation.text);
        QStringList distinct = titles;
        distinct.removeDuplicates();
        EXPECT_EQ(distinct, titles) << "a title left in another language";
        EXPECT_EQ(Write(s, kVersion), bytes);
    }
}
