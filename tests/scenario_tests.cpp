// The scenario file as Write puts it out and Read takes it back: the layout a
// person sees, the same scenario and bytes again, only what JSON needs
// escaped, levels and their prevalence in the versions that have them, an
// edited title, and numbers under a German locale.

#include "scenario.h"
#include "scenariofixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace scenario;

// The layout a person sees and may copy: members in their order, nested
// objects on one line, 4 spaces, a final newline.
TEST(ScenarioWrite, WritesTheDocumentedLayout)
{
    // The raw string ends after a line break, so the final newline is part of the comparison. The
    // en dash in the note stands here as UTF-8 and in Colorectal() as an escape; both must give
    // the same bytes.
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
    // Equal line counts show that a scenario with nothing filled in loses no line against a full
    // one. The next check looks inside a line, at the nested counts of the second test.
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
    Scenario sampled = levels;
    sampled.whatIf = u"8/400"_s;
    sampled.levelsPrevalence = u"0/1000000000000000"_s;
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
        {"prevalences from samples, none of the largest one with the disorder", sampled},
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
    // These are raw strings, so each one holds the backslash itself: the third is the four
    // characters b, \, n, c, and not a line break.
    for (const char *escaped : {R"(\"a\")", R"( \\ b)", R"(b\nc)", R"(c\td)", R"(\u0001)"})
        EXPECT_TRUE(bytes.contains(escaped)) << escaped;
    EXPECT_TRUE(bytes.contains(u"Σ فحص 検査 😀"_s.toUtf8()));
    // The cast matters where char is signed: the bytes of Greek or Japanese text are 0x80 and
    // above, would be negative, and would wrongly count as less than 0x20.
    for (const char c : bytes)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "a raw control character";
    // Checking with an independent parser catches an escape that Write and Read might both get
    // wrong in the same way, which a round trip cannot show.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value("title"_L1).toString(), s.title);
}

// Levels come last, one row a line, and only in a file of version 2: without
// them the file stays version 1, byte for byte as before there were levels.
TEST(ScenarioWrite, WritesLevelsLastInVersion2)
{
    Scenario s;
    s.levels = {{u"< 15"_s, u"30"_s, u"2"_s}, {u"15–30"_s, u"20"_s, u""_s}};
    // The second row has one count left empty. It is written as "" like any other empty member, so
    // every row has the same three members.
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

    // The version follows from the content of the scenario and not from the program version passed
    // in, which is the same in both calls.
    const QByteArray none = Write(Scenario{}, kVersion);
    EXPECT_TRUE(none.contains(R"("version": 1,)")) << none.toStdString();
    EXPECT_FALSE(none.contains("levels")) << none.toStdString();
}

// A prevalence from a sample, which a program that reads only version 6
// would refuse as no percentage, makes the file version 7; the same case as
// a percentage keeps its version.
TEST(ScenarioWrite, APrevalenceFromASampleIsVersion7)
{
    Scenario s;
    s.pairedCounts = {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s};
    for (const auto &[whatIf, levelsPrevalence, version] : {std::tuple{u"2"_s, QString(), R"("version": 5,)"},
                                                            {u"8/400"_s, QString(), R"("version": 7,)"},
                                                            {u"2"_s, u"12/200"_s, R"("version": 7,)"}}) {
        s.whatIf = whatIf;
        s.levelsPrevalence = levelsPrevalence;
        const QByteArray bytes = Write(s, kVersion);
        EXPECT_TRUE(bytes.contains(version)) << bytes.toStdString();
        EXPECT_TRUE(bytes.contains(R"("whatIf": ")" + whatIf.toUtf8() + '"')) << bytes.toStdString();
    }
}

// A handed-out set of practice problems comes last, in a file of version 4,
// which a program that reads only version 3 calls newer; read back as written,
// an example's figures filled in from the example.
TEST(ScenarioWrite, WritesPracticeProblemsLastInVersion4)
{
    Scenario s;
    s.practice = {{u"positive"_s, u"probabilities"_s, {}, u"2"_s, u"90"_s, u"5"_s, {}, {}, {}, {}},
                  {u"negative"_s, u"frequencies"_s, u"mammography"_s, u"1"_s, u"80"_s, u"9.6"_s, {}, {}, {}, {}},
                  {u"positive"_s, u"frequencies"_s, {}, u"1"_s, u"90"_s, u"10"_s, u"2"_s, u"80"_s, u"5"_s, {}}};
    const QByteArray bytes = Write(s, kVersion);
    EXPECT_TRUE(bytes.contains(R"("version": 4,)")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(R"(    "practice": [
        {"asked": "positive", "given": "probabilities", "prevalence": "2", "sensitivity": "90", "falsePositiveRate": "5"},
        {"asked": "negative", "given": "frequencies", "example": "mammography", "prevalence": "1", "sensitivity": "80", "falsePositiveRate": "9.6"},
        {"asked": "positive", "given": "frequencies", "prevalence": "1", "sensitivity": "90", "falsePositiveRate": "10", "tests": 2, "secondSensitivity": "80", "secondFalsePositiveRate": "5"}
    ]
}
)")) << bytes.toStdString();
    const Reading back = Read(bytes);
    ASSERT_TRUE(back.scenario) << back.error.toStdString();
    EXPECT_EQ(back.scenario->practice, s.practice);

    const Reading example = Read(R"({"format": "quorvane-scenario", "version": 4, "practice": [
        {"asked": "positive", "given": "frequencies", "example": "colorectal-cancer"}, {"asked": "negative",
        "given": "probabilities", "prevalence": 0.5, "sensitivity": "90,2", "falsePositiveRate": 4}]})");
    ASSERT_TRUE(example.scenario) << example.error.toStdString();
    ASSERT_EQ(example.scenario->practice.size(), 2);
    EXPECT_EQ(example.scenario->practice[0].prevalence, u"0.3"_s);
    EXPECT_EQ(example.scenario->practice[0].falsePositiveRate, u"3"_s);
    EXPECT_EQ(example.scenario->practice[1].prevalence, u"0.5"_s);
    EXPECT_EQ(example.scenario->practice[1].sensitivity, u"90.2"_s);
}

// A problem of a result at several levels makes the file version 6, whose
// shares a program that reads only version 5 would take for a test's
// sensitivity: it calls the file newer. Read back as written; without such
// a problem the file keeps version 4, a comparison beside it version 5.
TEST(ScenarioWrite, WritesALevelPracticeProblemInVersion6)
{
    Scenario s;
    s.practice = {{u"positive"_s, u"probabilities"_s, {}, u"2"_s, u"90"_s, u"5"_s, {}, {}, {}, {}},
                  {u"positive"_s, u"frequencies"_s, {}, u"2"_s, u"30"_s, u"10"_s, {}, {}, {}, u"unclear"_s}};
    s.pairedCounts = {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s};
    const QByteArray bytes = Write(s, kVersion);
    EXPECT_TRUE(bytes.contains(R"("version": 6,)")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(
        R"({"asked": "positive", "given": "frequencies", "prevalence": "2", "level": "unclear", "levelShareWithDisorder": "30", "levelShareWithoutDisorder": "10"})"))
        << bytes.toStdString();
    const Reading back = Read(bytes);
    ASSERT_TRUE(back.scenario) << back.error.toStdString();
    EXPECT_EQ(back.scenario->practice, s.practice);

    s.practice.removeLast();
    EXPECT_TRUE(Write(s, kVersion).contains(R"("version": 5,)"));
    s.pairedCounts = QStringList(kPairedCountCount);
    EXPECT_TRUE(Write(s, kVersion).contains(R"("version": 4,)"));
}

// The levels' prevalence comes after the levels, in a file of version 3,
// which a program that reads only version 2 calls newer instead of refusing
// the member as unknown; a file without it keeps the version it had.
TEST(ScenarioWrite, WritesTheLevelsPrevalenceLastInVersion3)
{
    Scenario s;
    // Both levels and their prevalence are filled here; the prevalence alone and the levels alone
    // follow below, each with the version it calls for.
    s.levels = {{u"high"_s, u"30"_s, u"2"_s}, {u"low"_s, u"20"_s, u"40"_s}};
    s.levelsPrevalence = u"2.5"_s;
    const QByteArray bytes = Write(s, kVersion);
    EXPECT_TRUE(bytes.contains(R"("version": 3,)")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(R"(        {"label": "low", "withDisorder": "20", "withoutDisorder": "40"}
    ],
    "levelsPrevalence": "2.5"
}
)")) << bytes.toStdString();

    // With the rows gone the prevalence still calls for version 3, and the "levels" member
    // disappears altogether instead of being written as an empty list.
    s.levels.clear();
    const QByteArray alone = Write(s, kVersion);
    EXPECT_TRUE(alone.contains(R"("version": 3,)")) << alone.toStdString();
    // The quotes belong to the search: without them it would also match the start of
    // "levelsPrevalence", which must be present.
    EXPECT_FALSE(alone.contains(R"("levels")")) << alone.toStdString();
    EXPECT_TRUE(alone.endsWith(R"("falsePositiveRate": ""}},
    "levelsPrevalence": "2.5"
}
)")) << alone.toStdString();

    // Reusing the same object shows that the version is worked out anew on each Write: 3 with a
    // prevalence, back to 2 with rows alone.
    s.levelsPrevalence.clear();
    s.levels = {{u"high"_s, u"30"_s, u"2"_s}};
    EXPECT_TRUE(Write(s, kVersion).contains(R"("version": 2,)"));
    EXPECT_FALSE(Write(s, kVersion).contains("levelsPrevalence"));
}

// A translated title is written back in every language while it is one of
// them; once edited, the edit replaces them.
// The comparison comes last, in a file of version 5, which a program that
// reads only version 4 calls newer; a file without it keeps its version and
// its bytes.
TEST(ScenarioWrite, WritesTheComparisonLastInVersion5)
{
    Scenario s;
    s.levelsPrevalence = u"2.5"_s;
    const QByteArray without = Write(s, kVersion);
    s.pairedCounts = {u"40"_s, u"15"_s, u"5"_s, u"10"_s, u"8"_s, u"4"_s, u"12"_s, u"176"_s};
    s.testNames = {u"FIT"_s, QString()};
    const QByteArray bytes = Write(s, kVersion);
    EXPECT_TRUE(bytes.contains(R"("version": 5,)")) << bytes.toStdString();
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

// A translated title is written back in every language while it is one of
// them; once edited, the edit replaces them.
TEST(ScenarioWrite, AnEditedTitleReplacesItsTranslations)
{
    // The title is an object with one text per language. Read keeps the whole list in titles and
    // puts the text of the chosen language in title.
    const QByteArray bytes = Document(R"("title": {"en": "Screening", "de": "Früherkennung"})");
    Scenario s = *Read(bytes, u"de"_s).scenario;
    ASSERT_EQ(s.title, u"Früherkennung"_s);
    // The title still equals the German translation, so Write puts out both languages, and the
    // English one can be read back.
    EXPECT_EQ(Read(Write(s, kVersion), u"en"_s).scenario->title, u"Screening"_s);

    // This text matches none of the translations, so Write drops them and puts out a plain text.
    // Asking for German afterwards must give the edit and not the old German title.
    s.title = u"My screening"_s;
    const Scenario edited = *Read(Write(s, kVersion), u"de"_s).scenario;
    EXPECT_EQ(edited.title, u"My screening"_s);
    EXPECT_TRUE(edited.titles.isEmpty());
}

// Whatever the process locale and Qt's default locale, numbers are read and
// written with ".". CTest builds the German locale and points LOCPATH at it.
TEST(ScenarioLocale, GermanLocaleChangesNoNumber)
{
    // Sets the locale of the C library; the next line sets Qt's own default, which is separate.
    // Both have to be German for the test to mean anything.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Makes sure the setting has taken effect. Without this check the test would also pass in a
    // locale that writes a point anyway.
    ASSERT_EQ(QLocale().toString(0.3), u"0,3"_s) << "Qt now writes a decimal comma";

    // Covers a JSON number, a text and the what-if, all read while both locales are German. Checks
    // wait until the locales are restored.
    const Reading german = Read(Document(R"("percentages": {"prevalence": 0.3, "sensitivity": "0.5"}, "whatIf": 2.5)"));
    // Written while the locale is still German, because Write is tested as much as Read. The
    // condition avoids dereferencing a failed reading before the ASSERT below can report it.
    const QByteArray written = german.scenario ? Write(*german.scenario, kVersion) : QByteArray();
    // Restored before the checks that follow, since a failing ASSERT leaves the function at once
    // and the tests after this one would then run with German settings.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    ASSERT_TRUE(german.scenario) << german.error.toStdString();
    EXPECT_EQ(german.scenario->entries[4], u"0.3"_s);
    EXPECT_EQ(german.scenario->entries[5], u"0.5"_s);
    EXPECT_EQ(german.scenario->whatIf, u"2.5"_s);
    EXPECT_TRUE(written.contains(R"("prevalence": "0.3", "sensitivity": "0.5")")) << written.toStdString();
    // The same bytes read under the C locale must give the same scenario, so a file saved on a
    // German system opens unchanged elsewhere.
    const Reading here = Read(written);
    ASSERT_TRUE(here.scenario);
    EXPECT_EQ(*here.scenario, *german.scenario);
}
