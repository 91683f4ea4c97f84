// Write: a Scenario as the bytes of a scenario file, in a fixed order and
// layout that Read gives back as it was:
//   the texts --Quoted: JSON strings--> the members, one a line, a table's
//   counts or percentages on one line, a level a line, a title or note with
//   its translations a language a line --> UTF-8, in the oldest format
//   version that has every member written

#include "scenario.h"

#include "members.h"
#include "practicemember.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace scenario {

namespace {

// Read refuses a member it does not know, so a file is written in the
// oldest format that has all its members: an earlier program then calls it
// newer instead of refusing the member as unknown. The first format is
// every earlier program's; the second added "levels", the third
// "levelsPrevalence", the fourth "practice", the fifth "comparison", the
// sixth practice problems of a result at several levels, the seventh a
// prevalence from a sample ("12/200") in "whatIf" or "levelsPrevalence".
constexpr int kVersionWithoutLevels = 1;
constexpr int kVersionWithLevels = 2;
constexpr int kVersionWithLevelsPrevalence = 3;
constexpr int kVersionWithPractice = 4;
constexpr int kVersionWithComparison = 5;
constexpr int kVersionWithLevelPractice = 6;
constexpr int kVersionWithSample = 7;
static_assert(kVersionWithSample == kFormatVersion);

// A JSON string: quotes, backslashes and control characters escaped, and
// unpaired surrogates, which UTF-8 cannot hold; everything else as it is.
QString Quoted(const QString &text)
{
    QString quoted(u'"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            quoted += c;
            quoted += text[++i];
        } else if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c == u'\n') {
            quoted += u"\\n"_s;
        } else if (c == u'\t') {
            quoted += u"\\t"_s;
        } else if (c == u'\r') {
            quoted += u"\\r"_s;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate()) {
            quoted += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        } else {
            quoted += c;
        }
    }
    return quoted + u'"';
}

// "name": value
QString Member(const QString &name, const QString &value) { return Quoted(name) + u": "_s + value; }

// {"tp": "15", "fp": "299"} on one line; texts missing from a short list are empty.
template <std::size_t N>
QString Inline(const std::array<QLatin1StringView, N> &names, const QStringList &texts, qsizetype first)
{
    QStringList members;
    for (std::size_t i = 0; i < N; ++i)
        members.append(Member(names[i], Quoted(texts.value(first + static_cast<qsizetype>(i)))));
    return u'{' + members.join(u", "_s) + u'}';
}

// Plain text, or the translations one a line when the text is one of them.
QString TextValue(const QString &text, QList<Translation> translations)
{
    const auto isText = [&text](const Translation &translation) { return translation.text == text; };
    if (std::none_of(translations.begin(), translations.end(), isText))
        return Quoted(text);
    std::stable_sort(translations.begin(), translations.end(),
                     [](const Translation &a, const Translation &b) { return a.language < b.language; });
    QStringList lines;
    for (const Translation &translation : translations)
        lines.append(u"        "_s + Member(translation.language, Quoted(translation.text)));
    return u"{\n"_s + lines.join(u",\n"_s) + u"\n    }"_s;
}

// One row a line, in the order given.
QString LevelsValue(const QList<LevelRow> &levels)
{
    QStringList lines;
    for (const LevelRow &row : levels)
        lines.append(u"        "_s + Inline(kLevelMembers, {row.label, row.withDisorder, row.withoutDisorder}, 0));
    return u"[\n"_s + lines.join(u",\n"_s) + u"\n    ]"_s;
}

// The names, then each group's four cells on a line.
QString ComparisonValue(const Scenario &scenario)
{
    const QStringList lines = {
        Member(kComparisonMembers[0], Quoted(scenario.testNames.value(0))),
        Member(kComparisonMembers[1], Quoted(scenario.testNames.value(1))),
        Member(kComparisonMembers[2], Inline(kPairedCells, scenario.pairedCounts, 0)),
        Member(kComparisonMembers[3], Inline(kPairedCells, scenario.pairedCounts, std::ssize(kPairedCells))),
    };
    return u"{\n        "_s + lines.join(u",\n        "_s) + u"\n    }"_s;
}

} // namespace

bool Scenario::hasComparison() const
{
    return std::ranges::any_of(pairedCounts, [](const QString &text) { return !text.isEmpty(); }) ||
           std::ranges::any_of(testNames, [](const QString &text) { return !text.isEmpty(); });
}

QByteArray Write(const Scenario &scenario, const QString &programVersion)
{
    const QString secondTest =
        u'{' + Member(kSecondTestMembers[0], Inline(kCounts, scenario.secondTest, 0)) + u", "_s +
        Member(kSecondTestMembers[1], Inline(kSecondTestPercentages, scenario.secondTest, std::ssize(kCounts))) + u'}';
    const bool sample = scenario.whatIf.contains(u'/') || scenario.levelsPrevalence.contains(u'/');
    const bool levelPractice =
        std::ranges::any_of(scenario.practice, [](const PracticeProblem &problem) { return !problem.level.isEmpty(); });
    const int version = sample                                 ? kVersionWithSample
                        : levelPractice                        ? kVersionWithLevelPractice
                        : scenario.hasComparison()             ? kVersionWithComparison
                        : !scenario.practice.isEmpty()         ? kVersionWithPractice
                        : !scenario.levelsPrevalence.isEmpty() ? kVersionWithLevelsPrevalence
                        : !scenario.levels.isEmpty()           ? kVersionWithLevels
                                                               : kVersionWithoutLevels;
    const std::array<QString, kRootMembers.size()> values = {
        Quoted(kFormat),
        QString::number(version),
        Quoted(u"Quorvane "_s + programVersion),
        TextValue(scenario.title, scenario.titles),
        TextValue(scenario.note, scenario.notes),
        Inline(kCounts, scenario.entries, 0),
        Inline(kPercentages, scenario.entries, std::ssize(kCounts)),
        Quoted(scenario.whatIf),
        secondTest,
        LevelsValue(scenario.levels),
        Quoted(scenario.levelsPrevalence),
        PracticeValue(scenario.practice),
        ComparisonValue(scenario),
    };
    // Without them, the bytes of a file from before there were levels.
    const auto written = [&scenario](std::size_t member) {
        switch (member) {
        case kLevelsMember:
            return !scenario.levels.isEmpty();
        case kLevelsPrevalenceMember:
            return !scenario.levelsPrevalence.isEmpty();
        case kPracticeMember:
            return !scenario.practice.isEmpty();
        case kComparisonMember:
            return scenario.hasComparison();
        default:
            return true;
        }
    };
    QStringList members;
    for (std::size_t i = 0; i < kRootMembers.size(); ++i) {
        if (written(i))
            members.append(u"    "_s + Member(kRootMembers[i], values[i]));
    }
    return (u"{\n"_s + members.join(u",\n"_s) + u"\n}\n"_s).toUtf8();
}

} // namespace scenario
