// Real scenario files: named in any script, and the shipped examples, each
// giving the answer its source states, in every language and keeping their
// bytes.

#include "calculate.h"
#include "number.h"
#include "scenario.h"
#include "scenariofixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Qt::StringLiterals;
using namespace scenario;

// Folder and file named in Greek, Arabic and Japanese, with spaces.
TEST(ScenarioFileNames, InAnyScript)
{
    // Holds everything the test makes and removes it at the end, so it must outlive every read
    // below.
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // Not const, because cd moves it into the new folder. From then on, folder.path() has the
    // Greek, Arabic and Japanese name in it too.
    QDir folder(temporary.path());
    const QString name = u"Σενάριο فحص 検査"_s;
    ASSERT_TRUE(folder.mkdir(name) && folder.cd(name));
    const QString path = folder.filePath(u"μαστογραφία تصوير 乳房 1.quorvane"_s);
    // Bytes made by Write itself, so reading them back must give a scenario equal to the one
    // written.
    const QByteArray bytes = Write(Colorectal(), kVersion);
    ASSERT_TRUE(WriteBytes(path, bytes));

    const Reading reading = ReadFile(path);
    ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
    EXPECT_EQ(*reading.scenario, Colorectal());
    // The two failures are tried under the same names: a path that is a folder, and one where
    // nothing exists.
    EXPECT_EQ(ReadFile(folder.path()).error, u"It is a folder, not a file."_s);
    EXPECT_EQ(ReadFile(folder.filePath(u"ελλείπον.quorvane"_s)).error, u"There is no such file."_s);
}

// --- The shipped examples --------------------------------------------------

namespace {

// Gives no bytes when the file cannot be opened. Read refuses an empty file, so the caller's
// ASSERT still fails.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ExamplePath(const char *file)
{
    // The macro has to be a string literal set when the tests are built, as QStringLiteral takes
    // nothing else.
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
    // Collects the names as they are checked, to be compared with the folder's content at the end.
    QStringList files;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        files.append(QString::fromUtf8(c.file));
        const Reading reading = ReadFile(ExamplePath(c.file));
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        // Calculate takes views or texts by position, so the entries keep their order from the
        // scenario.
        std::string texts[kEntryCount];
        for (qsizetype i = 0; i < kEntryCount; ++i)
            texts[i] = reading.scenario->entries[i].toStdString();
        const calc::FieldUpdate update =
            calc::Calculate({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
        // A message means there is no answer to compare, and writes.back() below needs at least
        // one write.
        ASSERT_TRUE(update.message.empty()) << update.message;
        const double scale = std::pow(10, c.decimals);
        // Rounds to the source's decimals: 9 of 98 is 9.18 %, times 10 and rounded is 92, and 92 /
        // 10 is 9.2. Dividing a whole number by a power of ten gives the same double as the
        // literal, so exact equality works.
        EXPECT_EQ(std::round(calc::Val(update.writes.back().text) * scale) / scale, c.stated)
            << update.writes.back().text;
    }
    // No example goes unchecked.
    files.sort();
    // Both lists are sorted, since the comparison minds the order. A new example in the folder
    // fails here until it has a row above.
    EXPECT_EQ(QDir(QStringLiteral(QUORVANE_SCENARIO_EXAMPLES)).entryList({u"*.quorvane"_s}, QDir::Files, QDir::Name),
              files);
}

TEST(ScenarioExamples, HaveEveryLanguageAndKeepTheirBytes)
{
    for (const char *file : {"colorectal-cancer.quorvane", "mammography.quorvane", "harvard-medical-school.quorvane",
                             "gynaecologists.quorvane"}) {
        SCOPED_TRACE(file);
        const QByteArray bytes = ReadBytes(ExamplePath(file));
        // Asking for French must not drop the other translations, which the checks below look for.
        const Reading reading = Read(bytes, u"fr"_s);
        ASSERT_TRUE(reading.scenario) << reading.error.toStdString();
        const Scenario &s = *reading.scenario;
        for (const QList<Translation> *texts : {&s.titles, &s.notes}) {
            QStringList languages;
            for (const Translation &translation : *texts) {
                languages.append(translation.language);
                EXPECT_FALSE(translation.text.trimmed().isEmpty()) << translation.language.toStdString();
            }
            // Fixes the order as well as the set, so a missing, repeated or misplaced language
            // fails.
            EXPECT_EQ(languages, (QStringList{u"de"_s, u"en"_s, u"es"_s, u"fr"_s}));
        }
        QStringList titles;
        for (const Translation &translation : s.titles)
            titles.append(translation.text);
        QStringList distinct = titles;
        // Keeps the first of equal titles, so the lists differ as soon as two languages share one.
        distinct.removeDuplicates();
        EXPECT_EQ(distinct, titles) << "a title left in another language";
        // The shipped files must be exactly what Write produces for kVersion, down to spaces and
        // line ends.
        EXPECT_EQ(Write(s, kVersion), bytes);
    }
}
