// What Read takes from a scenario file: the levels' prevalence, a hand-written
// file normalised once, missing members, every field and the levels up to
// their bounds, and the title and note in the asked language.

#include "scenario.h"
#include "scenariofixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scenario;

namespace {

// Every number text of a scenario in file order: 7 entries, what-if, 6 of
// the second test.
QStringList Numbers(const Scenario &s) { return s.entries + QStringList{s.whatIf} + s.secondTest; }

} // namespace

// The levels' prevalence follows the rules of the "what if" prevalence: a
// percentage above 0 and below 100, "." for a ",", in a file of any version.
TEST(ScenarioRead, ReadsTheLevelsPrevalence)
{
    // The pairs cover a decimal comma turned into a point, a JSON number turned into text, spaces
    // trimmed with the trailing zero of 0.30 kept, a version 3 header, and a file without the
    // member, which reads as an empty text.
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
        // ASSERT leaves the test at the first file that is refused, because the lines after it
        // dereference the scenario.
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_EQ(reading.scenario->levelsPrevalence, text);
        // The two prevalences are separate members: filling the levels' one must leave the "what
        // if" one empty.
        EXPECT_TRUE(reading.scenario->whatIf.isEmpty());
    }
}

// Hand-written: compact, numbers as JSON numbers, members missing. Writing
// normalises it once; from then on the bytes stay.
TEST(ScenarioRead, HandWrittenFileIsNormalisedOnce)
{
    // The members stand in another order than the fixture writes them, with version before format.
    // The counts 299.0 and 1.5e1 are whole numbers in other spellings and must come out as 299 and
    // 15. A JSON number carries no trailing zero, so 0.30 becomes 0.3, while the text "0.30" would
    // keep it.
    const QByteArray hand = R"({"version":1,"format":"quorvane-scenario",
        "percentages":{"prevalence":0.30,"sensitivity":50,"falsePositiveRate":3},
        "counts":{"tp":15,"fp":299.0,"fn":1.5e1,"tn":9671},
        "secondTest":{"counts":{"fp":0}},"whatIf":10})";
    const Reading first = Read(hand);
    ASSERT_TRUE(first.scenario) << first.error.toStdString();
    const QByteArray normalised = Write(*first.scenario, kVersion);
    // Numbers are written as JSON strings, in the fixed order tp, fp, fn, tn, whatever form the
    // file had.
    EXPECT_TRUE(normalised.contains(R"("counts": {"tp": "15", "fp": "299", "fn": "15", "tn": "9671"})"));
    EXPECT_TRUE(normalised.contains(R"("prevalence": "0.3", "sensitivity": "50", "falsePositiveRate": "3")"));
    // Counts the file left out are written as empty strings and not dropped. The searched text
    // ends at the brace that closes the counts, so more members of the second test may follow it.
    EXPECT_TRUE(normalised.contains(R"("secondTest": {"counts": {"tp": "", "fp": "0", "fn": "", "tn": ""})"));
    const Reading second = Read(normalised);
    ASSERT_TRUE(second.scenario);
    // Both comparisons are needed: the first shows that writing loses nothing of the scenario, the
    // second that a further round gives the same bytes.
    EXPECT_EQ(*second.scenario, *first.scenario);
    EXPECT_EQ(Write(*second.scenario, kVersion), normalised);
}

// A file with only the header gives a default scenario; a file with some members gives those and
// leaves the others empty. An empty percentages object counts as missing percentages and is no
// error.
TEST(ScenarioRead, MissingMembersReadAsEmpty)
{
    const Reading bare = Read(Document({}));
    ASSERT_TRUE(bare.scenario) << bare.error.toStdString();
    EXPECT_EQ(*bare.scenario, Scenario{});
    // The lists have their full length even when nothing was read, which is what lets Numbers and
    // the tests below index them by position.
    EXPECT_EQ(bare.scenario->entries.size(), kEntryCount);
    EXPECT_EQ(bare.scenario->secondTest.size(), kSecondTestCount);

    const Reading some = Read(Document(R"("counts": {"fn": "7"}, "secondTest": {"percentages": {}})"));
    ASSERT_TRUE(some.scenario) << some.error.toStdString();
    const QStringList numbers = Numbers(*some.scenario);
    EXPECT_EQ(numbers[2], u"7"_s);
    // Joining all the texts gives "7" only if the other thirteen are empty, so one comparison
    // covers them all.
    EXPECT_EQ(numbers.join(QString()), u"7"_s);
}

// Texts and JSON numbers at the edges of what each field takes: the text
// Read keeps.
TEST(ScenarioRead, AcceptsEveryFieldUpToItsBounds)
{
    // One member per case, so that a wrong place or a second filled place can be told from the
    // result.
    struct Case {
        const char *name;
        QByteArray members;
        int index; // in Numbers()
        QString text;
    };
    // Places in Numbers: 0 to 3 are the counts tp, fp, fn, tn; 4 to 6 prevalence, sensitivity and
    // false-positive rate; 7 the what-if; 8 to 11 the second test's counts; 12 and 13 its rates.
    // So the second test's tn is 8 + 3 = 11. Texts keep their zeros ("0000000000000000000007",
    // "100,0" as "100.0"); JSON numbers come out without an exponent, 1e-7 as "0.0000001".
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
        // This pins the place and the next line the rest: the joined text alone would also match
        // if the number had landed in another field.
        EXPECT_EQ(numbers[c.index], c.text);
        EXPECT_EQ(numbers.join(QString()), c.text) << "another member was filled";
    }
}

// Levels at the edges of what the levels table takes, in a file of either
// version: the rows Read keeps, and nothing else filled.
TEST(ScenarioRead, AcceptsLevelsUpToTheirBounds)
{
    // A label limit counted in UTF-16 units would see 400 here and not 200, so this row tells the
    // two ways of counting apart.
    const QString emoji = u"😀"_s.repeated(200); // 200 characters, 400 UTF-16 units
    struct Case {
        const char *name;
        QByteArray bytes;
        QList<LevelRow> levels;
    };
    // Counts lose the spaces around them but keep leading zeros, while a label keeps everything,
    // line break included. In the last case chopped(1) takes the closing bracket off the list of
    // kMostLevelRows - 1 equal rows, so that one labelled row can be added: exactly kMostLevelRows
    // in all, with the different row last to show that the order is kept.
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
        // Levels must not spill into the fourteen number fields, so all of those have to stay
        // empty.
        EXPECT_EQ(Numbers(*reading.scenario).join(QString()), QString()) << "another member was filled";
    }
}

TEST(ScenarioRead, PicksTheAskedLanguageElseEnglishElseTheFirst)
{
    // The note has no French or Spanish text, so asking for those gives a French or Spanish title
    // together with the English note: each member falls back on its own.
    const QByteArray all = Document(R"("title": {"fr": "Titre", "en": "Title", "es": "Título", "de": "Titel"},
                                       "note": {"de": "Notiz", "en": "Note"})");
    // French is written first here, yet the expected fallback is the Spanish title: "first" goes
    // by the sorted keys, "es" before "fr", and not by the order in the file.
    const QByteArray noEnglish = Document(R"("title": {"fr": "Titre", "es": "Título"})");
    struct Case {
        QString language;
        QString title, note; // of `all`
        QString noEnglishTitle;
    };
    // The empty language and "it" have no text of their own and fall back to English. A region is
    // ignored after an underscore as after a hyphen: "de_AT" reads "de" and "fr-CA" reads "fr".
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
