// Every fault Read and ReadFile refuse, with the sentence that names it: of
// the levels, of the file's bytes, members and values, and of the file
// itself, with real files.

#include "scenario.h"
#include "scenariofixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace scenario;

namespace {

// A valid file padded with spaces to `size` bytes.
QByteArray PaddedTo(qsizetype size)
{
    // Document({}) is the smallest valid file the fixture builds, and spaces after a JSON object
    // are plain whitespace, so padding changes the size and nothing else. That lets the size limit
    // be tested from both sides: kMostBytes must be read, and kMostBytes + 1 refused.
    QByteArray bytes = Document({});
    // The size asked for must be at least the length of the bare document. A smaller one gives no
    // padding, and the result would then be longer than `size`.
    return bytes + QByteArray(size - bytes.size(), ' ');
}

} // namespace

// Each fault of "levels", with its whole sentence: the member's path, as a
// person finds it in the file, and the rule it breaks.
TEST(ScenarioRead, RefusesEachFaultOfLevelsWithItsSentence)
{
    // One faulty "levels" member and the complete error it must give. The test compares `error`
    // for equality, so a change of wording, quotation marks or the closing full stop in Read has
    // to be made here too.
    struct Case {
        const char *name;
        // Spliced into an otherwise valid document by Document, so the fault in this member is the
        // one Read has to report.
        QByteArray members;
        QString error;
    };
    // Rows in a path count from 0: [{}, {}, {"withDisorder": "-3"}] is refused at levels[2], which
    // also shows that the two empty rows before it raise no fault. Limits are tried just past
    // their edge: 201 characters against 200, 10^12 + 1 against 10^12, and kMostLevelRows + 1 = 21
    // rows against 20. A text is quoted back as written, so "1,5" keeps its comma, while the JSON
    // number 1e13 is written out in full as 10000000000000.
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
    // The checks are EXPECT, not ASSERT, so a failing row does not hide those after it, and the
    // trace puts the row's name into the failure message.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = Read(Document(c.members));
        // A refused file must yield no scenario at all, not one filled in up to the fault.
        EXPECT_FALSE(reading.scenario);
        EXPECT_EQ(reading.error, c.error);
    }
}

// Each fault, with the words of its sentence that name it.
TEST(ScenarioRead, RefusesAPracticeProblemThatCannotBeWorkedOut)
{
    // `problem` is a single element of the "practice" array, as raw JSON, so it need not be an
    // object: "one" is a bare text. `said` is only a part of the expected sentence, and the words
    // around it may change freely. Where a problem has more than one fault, the row also fixes
    // which is reported: the one with the misspelt "prevalance" lacks its figures too, yet the
    // unknown member must be named.
    const struct {
        // For the two-test row without a whole tree, take 100,000 people: 1 % is 1,000 with the
        // disorder and 99,000 without. The first test finds 90 % of the 1,000, which is 900, and 9
        // % of the 99,000, which is 8,910. The second finds 80 % of 900, which is 720, but 5 % of
        // 8,910 is 445.5, so even the largest tree fails. With one test, 0.1 % is 100 people, and
        // 33.3 % of them is 33.3.
        const char *problem;
        // A member left out is quoted as an empty text, as for "secondFalsePositiveRate" and
        // "levelShareWithoutDisorder", so a missing figure and an empty one get the same sentence.
        // The choices listed for "asked" depend on the kind of problem: with two tests or a level,
        // "positive" is the only one.
        const char *said;
    } cases[] = {
        {R"({"asked": "both", "given": "frequencies", "prevalence": "1", "sensitivity": "80", "falsePositiveRate": "9"})",
         "“practice[0].asked” is “both”, which is not one of “positive”, “negative”"},
        {R"({"asked": "positive", "given": "frequencies", "example": "flu"})", "“practice[0].example” is “flu”"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "1.25", "sensitivity": "80", "falsePositiveRate": "9"})",
         "“practice[0].prevalence” is “1.25”, which is not a percentage from 0 to 100 with at most one decimal"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "1e400", "sensitivity": "80", "falsePositiveRate": "9"})",
         "“practice[0].prevalence” is “1e400”"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "0", "sensitivity": "80", "falsePositiveRate": "9"})",
         "“practice[0].prevalence” is “0”"},
        {R"({"asked": "positive", "given": "frequencies", "example": "mammography", "prevalence": "2"})",
         "“practice[0]” names the example “mammography” but gives other figures"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "0.1", "sensitivity": "33.3", "falsePositiveRate": "9"})",
         "“practice[0]” gives no tree of 1,000, 10,000 or 100,000 people in whole numbers"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "10", "sensitivity": "0", "falsePositiveRate": "0"})",
         "“practice[0]” has nobody its question is about"},
        {R"({"asked": "positive", "given": "frequencies", "prevalance": "1"})", "“practice[0].prevalance”"},
        {R"("one")", "“practice[0]” is not an object"},
        // Two tests in a row: whole at the second level too, asked about
        // those positive on both, with a generated problem's words.
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "1", "sensitivity": "90", "falsePositiveRate": "9", "tests": 2, "secondSensitivity": "80", "secondFalsePositiveRate": "5"})",
         "“practice[0]” gives no tree of 1,000, 10,000 or 100,000 people in whole numbers"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "1", "sensitivity": "90", "falsePositiveRate": "10", "tests": 3})",
         "“practice[0].tests” is “3”, which is not one of “1”, “2”"},
        {R"({"asked": "negative", "given": "frequencies", "prevalence": "1", "sensitivity": "90", "falsePositiveRate": "10", "tests": 2, "secondSensitivity": "80", "secondFalsePositiveRate": "5"})",
         "“practice[0].asked” is “negative”, which is not one of “positive”"},
        {R"({"asked": "positive", "given": "frequencies", "example": "mammography", "tests": 2, "secondSensitivity": "80", "secondFalsePositiveRate": "5"})",
         "“practice[0]” names the example “mammography”, which has one test, but asks for two"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "1", "sensitivity": "90", "falsePositiveRate": "10", "secondSensitivity": "80"})",
         "“practice[0]” gives a second test’s figures without “tests”: 2"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "1", "sensitivity": "90", "falsePositiveRate": "10", "tests": 2, "secondSensitivity": "80"})",
         "“practice[0].secondFalsePositiveRate” is “”, which is not a percentage"},
        // A result at several levels: a level named, its shares under their
        // own names, asked about those with it.
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "2", "level": "doubtful", "levelShareWithDisorder": "30", "levelShareWithoutDisorder": "10"})",
         "“practice[0].level” is “doubtful”, which is not one of “clearly-positive”, “unclear”, “negative”"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "2", "level": "unclear", "sensitivity": "30", "falsePositiveRate": "10"})",
         "“practice[0]” gives “level” with members that belong to another kind of problem"},
        {R"({"asked": "positive", "given": "frequencies", "example": "mammography", "level": "unclear"})",
         "“practice[0]” gives “level” with members that belong to another kind of problem"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "2", "levelShareWithDisorder": "30", "levelShareWithoutDisorder": "10"})",
         "“practice[0]” gives a result’s shares without “level”"},
        {R"({"asked": "negative", "given": "frequencies", "prevalence": "2", "level": "unclear", "levelShareWithDisorder": "30", "levelShareWithoutDisorder": "10"})",
         "“practice[0].asked” is “negative”, which is not one of “positive”"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "0.1", "level": "unclear", "levelShareWithDisorder": "33.3", "levelShareWithoutDisorder": "10"})",
         "“practice[0]” gives no tree of 1,000, 10,000 or 100,000 people in whole numbers"},
        {R"({"asked": "positive", "given": "frequencies", "prevalence": "2", "level": "unclear", "levelShareWithDisorder": "30"})",
         "“practice[0].levelShareWithoutDisorder” is “”, which is not a percentage"},
    };
    for (const auto &c : cases) {
        // The file is put together by hand around the one problem, so each path in the expected
        // words starts with practice[0]. The version has to be one that knows "practice", or
        // another fault could be reported first.
        const QByteArray bytes =
            QByteArray(R"({"format": "quorvane-scenario", "version": 4, "practice": [)") + c.problem + "]}";
        const Reading reading = Read(bytes);
        // There is no SCOPED_TRACE in this loop, so the problem itself is printed to tell which
        // row failed.
        EXPECT_FALSE(reading.scenario) << c.problem;
        // The expected words are narrow literals with curly quotation marks, which take several
        // bytes each in UTF-8. They must be decoded with fromUtf8 before they can match the
        // QString.
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.said))) << reading.error.toStdString();
    }
    // The limit on the number of problems needs an array of its own, as the rows above hold one
    // problem each.
    QByteArray many = R"({"format": "quorvane-scenario", "version": 4, "practice": [)";
    // The loop runs up to and including kMostPracticeProblems, which makes one problem more than
    // the limit: i from 0 to 50 gives the 51 named in the sentence. The comma goes before every
    // problem but the first, since JSON allows none at the end.
    for (int i = 0; i <= kMostPracticeProblems; ++i)
        many += QByteArray(i ? "," : "") + R"({"asked": "positive", "given": "frequencies", "example": "mammography"})";
    EXPECT_TRUE(Read(many + "]}").error.contains(u"has 51 problems, more than the 50"_s))
        << Read(many + "]}").error.toStdString();
}

// Covers the whole way through Read, from raw bytes over JSON syntax, format and version to single
// members and their values. Each row states the part of the sentence that identifies the fault,
// and the loop then holds every sentence to the same form: it ends with a full stop and stays
// short.
TEST(ScenarioRead, RefusesEachFaultWithASentenceThatNamesIt)
{
    // One byte past the limit, and otherwise a valid file, so that size is the only reason to
    // refuse it.
    const QByteArray tooLarge = PaddedTo(kMostBytes + 1);
    struct Case {
        const char *name;
        // The complete file, not a member as in the levels test, because many faults lie outside
        // any member. A QByteArray carries its own length, so the row with a NUL byte really holds
        // one: it is appended as a char, where a C string would have ended at it.
        QByteArray bytes;
        // A fragment the sentence must contain, in UTF-8. It holds the member's path or value
        // wherever there is one, so a refusal for some other reason does not pass.
        const char *names;
    };
    // The columns can be checked by hand. In "    "title"" the quotation mark is column 5 and the
    // t column 6. In the Greek row, the title's opening quotation mark is column 10, its seven
    // letters are 11 to 17, the closing mark 18, a space 19, the next mark 20 and the n 21.
    // Counted in bytes it would be 28, as each of those letters takes two. The rules also differ
    // by member: "counts" refuses 0, while "secondTest.counts" takes 0 or more, and both stop at
    // 10^15.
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
        {"a newer version", R"({"format": "quorvane-scenario", "version": 8, "future": []})",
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
        {"a sample with more with the disorder than people", Document(R"("whatIf": "5/3")"),
         "“whatIf” is “5/3”, which is neither a percentage greater than 0 and less than 100 nor a sample’s people"},
        {"a sample of nobody", Document(R"("whatIf": "0/0")"), "“whatIf” is “0/0”"},
        {"a sample with a fraction", Document(R"("levelsPrevalence": "1.5/10")"), "“levelsPrevalence” is “1.5/10”"},
        {"a sample past 10^15", Document(R"("whatIf": "1/2000000000000000")"), "“whatIf” is “1/2000000000000000”"},
        {"a sample of words", Document(R"("whatIf": "8 of 400")"), "“whatIf” is “8 of 400”"},
        {"a levels' prevalence that is a list", Document(R"("levelsPrevalence": [])"),
         "“levelsPrevalence” is neither a text nor a number"},
        {"a long value, shortened", Document(R"("counts": {"tp": ")" + QByteArray(5000, 'x') + R"("})"),
         "“xxxxxxxxxxxxxxxxxxxxxxx\u2026”"},
    };
    // Every row runs even when an earlier one fails, with its name in the trace.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = Read(c.bytes);
        EXPECT_FALSE(reading.scenario);
        // On failure the full sentence is printed, since the fragment alone would not show what
        // Read said instead.
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.names))) << reading.error.toStdString();
        EXPECT_TRUE(reading.error.endsWith(u'.')) << reading.error.toStdString();
        // The length is in UTF-16 units and must stay below 160. The row with a value of 5,000
        // characters meets this only because Read cuts the quoted value and ends it with an
        // ellipsis.
        EXPECT_LT(reading.error.size(), 160) << "one short sentence";
    }
}

// Faults of the file itself, with real files.
struct FileCase {
    // Becomes the last part of the test's name through the generator at the end of the file, so it
    // must be unique among the cases and hold only letters, digits and underscores, as GoogleTest
    // requires.
    const char *name;
    // Makes the file in the folder and gives its path.
    std::function<QString(const QDir &)> make;
    QString error; // empty: the file is read
    // Set for a case whose fault comes from the file's permissions. The default lets the other
    // cases leave it out.
    bool rootReadsIt = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// FileCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const FileCase &c, std::ostream *out) { *out << c.name; }

// Carries only the parameter type. The folder is made in the test body, so the cases share no
// state.
class ScenarioFile : public testing::TestWithParam<FileCase> {};

TEST_P(ScenarioFile, ReadsOrSaysWhy)
{
    const FileCase &c = GetParam();
    // Root reads any file whatever its mode, so there is no fault to see.
    if (c.rootReadsIt && geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file of mode 000";
    // Each case gets its own folder, removed with its contents when the test ends, which is why
    // the cases can all use the same file name.
    const QTemporaryDir folder;
    // Without a folder nothing after this means anything, so the test stops here.
    ASSERT_TRUE(folder.isValid());
    // The file is made only now, after the check for root, so a skipped case leaves nothing
    // behind. An EXPECT that fails inside `make` counts against this test.
    const QString path = c.make(QDir(folder.path()));
    const Reading reading = ReadFile(path);
    // An empty `error` stands for success, and then both halves are checked: there is a scenario,
    // and no sentence with it.
    if (c.error.isEmpty()) {
        EXPECT_TRUE(reading.scenario) << reading.error.toStdString();
        EXPECT_TRUE(reading.error.isEmpty());
    } else {
        EXPECT_FALSE(reading.scenario);
        // Only a part is compared, so that a case can give the words that matter, such as "larger
        // than 1 MiB".
        EXPECT_TRUE(reading.error.contains(c.error)) << reading.error.toStdString();
    }
}

// A file of `bytes` called "case.quorvane".
std::function<QString(const QDir &)> FileOf(const QByteArray &bytes)
{
    // The bytes are captured by value because the function runs much later, when the test does,
    // and the argument is often a temporary that is gone by then.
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
                                 // The folder takes the name a scenario file would have, so the
                                 // name gives no hint and ReadFile has to look at what is there.
                                 EXPECT_TRUE(folder.mkdir(u"case.quorvane"_s));
                                 return folder.filePath(u"case.quorvane"_s);
                             },
                             u"It is a folder, not a file."_s},
                    FileCase{"missing", [](const QDir &folder) { return folder.filePath(u"none.quorvane"_s); },
                             u"There is no such file."_s},
                    FileCase{"unreadable",
                             [](const QDir &folder) {
                                 // FileOf returns a maker, and the second pair of brackets runs it
                                 // at once. The content is a valid document, so the missing
                                 // permission is the only fault.
                                 QString path = FileOf(Document({}))(folder);
                                 // An empty set of flags takes away every permission, which is
                                 // mode 000. This must come after the writing, which would
                                 // otherwise fail.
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
