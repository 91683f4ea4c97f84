// Read and ReadFile: a scenario file's bytes, checked as a whole, then member
// by member, each number by the rules of the entry field it came from:
//   file --ReadFile: a folder, the system's refusal, more than kMostBytes--> bytes
//   bytes --Reader: empty, binary, UTF-8, JSON, "format" and "version", a
//         member it does not know, each member's type and value--> Scenario,
//         or the first fault as one sentence that names the member

#include "scenario.h"

#include "fileerror.h"
#include "keyfilter.h"
#include "levels.h"
#include "members.h"
#include "number.h"
#include "practicemember.h"
#include "prevalence.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace scenario {

namespace {

constexpr qsizetype kMostLabel = 200; // characters

// The largest count: beyond it a double no longer holds every whole number
// with room to add them up.
constexpr std::string_view kMostCount = "1000000000000000";
// A level's count, as the levels table takes it.
constexpr std::string_view kMostLevelCount = "1000000000000";
static_assert(calc::kMaxLevelCount == 1e12, "kMostLevelCount spells calc::kMaxLevelCount");

// Which numbers a member may hold, by the rules of the field it came from.
enum class Rule {
    Count,                // the calculator's table: 1 to 10^15
    SecondTestCount,      // the second test's study: 0 to 10^15
    LevelCount,           // the levels table: 0 to 10^12
    Percentage,           // the calculator's: above 0, at most 100
    SecondTestPercentage, // 0 to 100
    WhatIf,               // a prevalence: above 0, below 100
};

QString TooLargeMessage()
{
    return QCoreApplication::translate("Scenario", "The file is larger than 1 MiB, too large for a scenario.");
}

// A text quoted in a message, kept short and on one line.
QString Shown(const QString &text)
{
    constexpr qsizetype kMostShown = 24;
    const QString line = text.simplified();
    return line.size() <= kMostShown ? line : line.left(kMostShown - 1) + u'\u2026';
}

// A JSON number as the shortest decimal text that reads back as it, never
// with an exponent: 15, not 15.0 or 1.5e1.
QString ShortestText(double value)
{
    std::array<char, 400> digits{}; // 5e-324 takes 326 characters, the largest double 309
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

// Line and column, from 1, of a byte offset; columns count characters.
std::pair<qsizetype, qsizetype> Position(const QByteArray &bytes, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// The text for `language`, its base language ("de" for "de_AT"), English,
// or else the first.
QString Pick(const QList<Translation> &translations, const QString &language)
{
    qsizetype base = 0;
    while (base < language.size() && language[base].isLetter())
        ++base;
    for (const QString &code : {language, language.left(base), u"en"_s}) {
        for (const Translation &translation : translations) {
            if (!code.isEmpty() && translation.language == code)
                return translation.text;
        }
    }
    return translations.isEmpty() ? QString() : translations.front().text;
}

class Reader {
public:
    explicit Reader(QString language) : m_language(std::move(language)) {}

    Reading read(const QByteArray &bytes)
    {
        Scenario scenario;
        if (readDocument(bytes, scenario))
            return {.scenario = std::move(scenario), .error = {}};
        return {.scenario = std::nullopt, .error = m_error};
    }

private:
    bool fail(const QString &error)
    {
        m_error = error;
        return false;
    }

    bool readDocument(const QByteArray &bytes, Scenario &scenario)
    {
        if (bytes.isEmpty())
            return fail(QCoreApplication::translate("Scenario", "The file is empty."));
        if (bytes.size() > kMostBytes)
            return fail(TooLargeMessage());
        if (bytes.contains('\0'))
            return fail(QCoreApplication::translate("Scenario", "The file holds binary data, not text."));
        if (!bytes.isValidUtf8())
            return fail(QCoreApplication::translate("Scenario", "The file is not UTF-8 text."));
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            const auto [line, column] = Position(bytes, parseError.offset);
            //: %1 is the JSON parser's own reason, such as "unterminated object".
            return fail(QCoreApplication::translate("Scenario", "The file is not valid JSON: %1 at line %2, column %3.")
                            .arg(parseError.errorString(), QString::number(line), QString::number(column)));
        }
        if (!document.isObject())
            return fail(QCoreApplication::translate("Scenario",
                                                    "The file is not a Quorvane scenario: it holds no JSON object."));
        const QJsonObject root = document.object();
        return readHeader(root) && onlyKnown(root, {}, kRootMembers) && readTexts(root, scenario) &&
               readEntries(root, scenario) && readSecondTest(root, scenario) && readLevels(root, scenario) &&
               readPractice(root, scenario) && readComparison(root, scenario);
    }

    bool readHeader(const QJsonObject &root)
    {
        if (!root.contains("format"_L1))
            return fail(QCoreApplication::translate("Scenario",
                                                    "The file is not a Quorvane scenario: it has no “format” member."));
        if (root.value("format"_L1).toString() != kFormat)
            return fail(QCoreApplication::translate(
                "Scenario", "The file is not a Quorvane scenario: its “format” is not “quorvane-scenario”."));
        if (!root.contains("version"_L1))
            return fail(QCoreApplication::translate("Scenario", "The file has no “version” member."));
        const QJsonValue version = root.value("version"_L1);
        const double number = version.toDouble(0);
        if (!version.isDouble() || number < 1 || number != std::floor(number))
            return fail(
                QCoreApplication::translate("Scenario", "The file’s “version” is not a whole number of 1 or more."));
        if (number > kFormatVersion)
            //: %1 is the file's format version, a whole number.
            return fail(QCoreApplication::translate("Scenario",
                                                    "The file was written by a newer version of Quorvane, "
                                                    "in scenario format %1, which this version cannot read.")
                            .arg(Shown(ShortestText(number))));
        if (root.contains("program"_L1) && !root.value("program"_L1).isString())
            return wrongType("program"_L1, QCoreApplication::translate("Scenario", "The member “%1” is not a text."));
        return true;
    }

    // %1 of message is the member's path.
    bool wrongType(const QString &path, const QString &message) { return fail(message.arg(path)); }

    // A misspelt member would otherwise read as empty without a word.
    template <std::size_t N>
    bool onlyKnown(const QJsonObject &object, const QString &path, const std::array<QLatin1StringView, N> &names)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(names.begin(), names.end(), it.key()) == names.end())
                //: %1 is a member's name as the file has it, such as "percentages.prevalance".
                return fail(QCoreApplication::translate("Scenario", "The file has a member “%1” that Quorvane does "
                                                                    "not know.")
                                .arg(Shown(path + it.key())));
        }
        return true;
    }

    // Missing reads as an empty object.
    bool object(const QJsonObject &parent, QLatin1StringView name, const QString &path, QJsonObject &object)
    {
        const QJsonValue value = parent.value(name);
        if (value.isUndefined()) {
            object = {};
            return true;
        }
        if (!value.isObject())
            return wrongType(path + name, QCoreApplication::translate("Scenario", "The member “%1” is not an object."));
        object = value.toObject();
        return true;
    }

    bool readTexts(const QJsonObject &root, Scenario &scenario)
    {
        return readText(root, "title"_L1, scenario.title, scenario.titles) &&
               readText(root, "note"_L1, scenario.note, scenario.notes);
    }

    // Plain text, or an object of texts by language code.
    bool readText(const QJsonObject &root, QLatin1StringView name, QString &text, QList<Translation> &translations)
    {
        const QJsonValue value = root.value(name);
        if (value.isUndefined() || value.isString()) {
            text = value.toString();
            return true;
        }
        if (!value.isObject())
            return wrongType(name,
                             QCoreApplication::translate(
                                 "Scenario", "The member “%1” is neither a text nor an object of texts by language."));
        const QJsonObject byLanguage = value.toObject();
        for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it) {
            if (!it.value().isString())
                return wrongType(Shown(QString(name) + u'.' + it.key()),
                                 QCoreApplication::translate("Scenario", "The member “%1” is not a text."));
            translations.append({.language = it.key(), .text = it.value().toString()});
        }
        std::sort(translations.begin(), translations.end(),
                  [](const Translation &a, const Translation &b) { return a.language < b.language; });
        text = Pick(translations, m_language);
        return true;
    }

    bool readEntries(const QJsonObject &root, Scenario &scenario)
    {
        QJsonObject counts;
        QJsonObject percentages;
        if (!object(root, "counts"_L1, {}, counts) || !onlyKnown(counts, u"counts."_s, kCounts) ||
            !object(root, "percentages"_L1, {}, percentages) ||
            !onlyKnown(percentages, u"percentages."_s, kPercentages))
            return false;
        for (qsizetype i = 0; i < std::ssize(kCounts); ++i) {
            if (!number(counts, kCounts[i], u"counts."_s, Rule::Count, scenario.entries[i]))
                return false;
        }
        for (qsizetype i = 0; i < std::ssize(kPercentages); ++i) {
            if (!number(percentages, kPercentages[i], u"percentages."_s, Rule::Percentage,
                        scenario.entries[std::ssize(kCounts) + i]))
                return false;
        }
        return number(root, "whatIf"_L1, {}, Rule::WhatIf, scenario.whatIf) &&
               number(root, "levelsPrevalence"_L1, {}, Rule::WhatIf, scenario.levelsPrevalence);
    }

    bool readSecondTest(const QJsonObject &root, Scenario &scenario)
    {
        QJsonObject test;
        QJsonObject counts;
        QJsonObject percentages;
        const QString path = u"secondTest."_s;
        if (!object(root, "secondTest"_L1, {}, test) || !onlyKnown(test, path, kSecondTestMembers) ||
            !object(test, "counts"_L1, path, counts) || !onlyKnown(counts, path + "counts."_L1, kCounts) ||
            !object(test, "percentages"_L1, path, percentages) ||
            !onlyKnown(percentages, path + "percentages."_L1, kSecondTestPercentages))
            return false;
        for (qsizetype i = 0; i < std::ssize(kCounts); ++i) {
            if (!number(counts, kCounts[i], path + "counts."_L1, Rule::SecondTestCount, scenario.secondTest[i]))
                return false;
        }
        for (qsizetype i = 0; i < std::ssize(kSecondTestPercentages); ++i) {
            if (!number(percentages, kSecondTestPercentages[i], path + "percentages."_L1, Rule::SecondTestPercentage,
                        scenario.secondTest[std::ssize(kCounts) + i]))
                return false;
        }
        return true;
    }

    bool readPractice(const QJsonObject &root, Scenario &scenario)
    {
        const QString error = ReadPractice(root.value("practice"_L1), scenario.practice);
        return error.isEmpty() || fail(error);
    }

    // Missing reads as no comparison; the counts take the levels' rules.
    bool readComparison(const QJsonObject &root, Scenario &scenario)
    {
        QJsonObject comparison;
        const QString path = u"comparison."_s;
        if (!object(root, "comparison"_L1, {}, comparison) || !onlyKnown(comparison, path, kComparisonMembers))
            return false;
        for (qsizetype i = 0; i < 2; ++i) {
            const QJsonValue name = comparison.value(kComparisonMembers[i]);
            if (!name.isUndefined() && !name.isString())
                return wrongType(path + kComparisonMembers[i],
                                 QCoreApplication::translate("Scenario", "The member “%1” is not a text."));
            scenario.testNames[i] = name.toString();
        }
        for (qsizetype group = 0; group < 2; ++group) {
            QJsonObject cells;
            const QLatin1StringView member = kComparisonMembers[2 + group];
            const QString cellPath = path + member + u'.';
            if (!object(comparison, member, path, cells) || !onlyKnown(cells, cellPath, kPairedCells))
                return false;
            for (qsizetype i = 0; i < std::ssize(kPairedCells); ++i) {
                if (!number(cells, kPairedCells[i], cellPath, Rule::LevelCount,
                            scenario.pairedCounts[group * std::ssize(kPairedCells) + i]))
                    return false;
            }
        }
        return true;
    }

    // Missing reads as no levels.
    bool readLevels(const QJsonObject &root, Scenario &scenario)
    {
        const QJsonValue value = root.value("levels"_L1);
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return wrongType(u"levels"_s, QCoreApplication::translate("Scenario", "The member “%1” is not an array."));
        const QJsonArray rows = value.toArray();
        if (rows.size() > kMostLevelRows)
            //: %1 is the member's name, %2 how many rows it has, %3 the most there may be.
            return fail(QCoreApplication::translate("Scenario", "The member “%1” has %2 rows, more than the %3 "
                                                                "Quorvane takes.")
                            .arg(u"levels"_s, QString::number(rows.size()), QString::number(kMostLevelRows)));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString path = u"levels[%1]"_s.arg(i);
            if (!rows[i].isObject())
                return wrongType(path, QCoreApplication::translate("Scenario", "The member “%1” is not an object."));
            const QJsonObject row = rows[i].toObject();
            LevelRow level;
            if (!onlyKnown(row, path + u'.', kLevelMembers) || !label(row, path + u'.', level.label) ||
                !number(row, kLevelMembers[1], path + u'.', Rule::LevelCount, level.withDisorder) ||
                !number(row, kLevelMembers[2], path + u'.', Rule::LevelCount, level.withoutDisorder))
                return false;
            scenario.levels.append(level);
        }
        return true;
    }

    // Any text as it is; missing reads as empty.
    bool label(const QJsonObject &row, const QString &path, QString &text)
    {
        const QJsonValue value = row.value(kLevelMembers[0]);
        if (!value.isUndefined() && !value.isString())
            return wrongType(path + kLevelMembers[0],
                             QCoreApplication::translate("Scenario", "The member “%1” is not a text."));
        text = value.toString();
        // Characters as a person counts them: an emoji is one, not two UTF-16 units.
        if (text.toUcs4().size() > kMostLabel)
            //: %1 is the member's name, %2 the most characters it may have.
            return fail(QCoreApplication::translate("Scenario", "The member “%1” is longer than %2 characters.")
                            .arg(path + kLevelMembers[0], QString::number(kMostLabel)));
        return true;
    }

    // A number member: a text or a JSON number, trimmed, with "." for a
    // percentage's ",", and held to its field's rule. Missing reads as empty.
    bool number(const QJsonObject &parent, QLatin1StringView name, const QString &path, Rule rule, QString &text)
    {
        const QJsonValue value = parent.value(name);
        if (value.isDouble())
            text = ShortestText(value.toDouble());
        else if (value.isString() || value.isUndefined())
            text = value.toString().trimmed();
        else
            return wrongType(path + name, QCoreApplication::translate(
                                              "Scenario", "The member “%1” is neither a text nor a number."));
        if (text.isEmpty())
            return true;
        if (rule == Rule::WhatIf && text.contains(u'/'))
            return checkSample(path + name, text);
        const bool count = rule == Rule::Count || rule == Rule::SecondTestCount || rule == Rule::LevelCount;
        const std::string typed = text.toStdString();
        if (count ? calc::IsTypedCount(typed) : calc::IsTypedPercent(typed)) {
            if (count)
                return checkCount(path + name, text, rule);
            text.replace(u',', u'.');
            return checkPercentage(path + name, text, rule);
        }
        return fail(valueMessage(rule).arg(path + name, Shown(text)));
    }

    bool checkCount(const QString &path, const QString &text, Rule rule)
    {
        const std::string digits = text.toStdString();
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos)
            return rule != Rule::Count || fail(valueMessage(rule).arg(path, Shown(text)));
        const std::string_view significant = std::string_view(digits).substr(first);
        const std::string_view most = rule == Rule::LevelCount ? kMostLevelCount : kMostCount;
        if (significant.size() < most.size() || (significant.size() == most.size() && significant <= most))
            return true;
        if (rule == Rule::LevelCount)
            //: %1 is the member's name, %2 its count.
            return fail(QCoreApplication::translate("Scenario", "The member “%1” is “%2”, which is more than 10^12.")
                            .arg(path, Shown(text)));
        //: %1 is the member's name, %2 its count.
        return fail(QCoreApplication::translate("Scenario", "The member “%1” is “%2”, which is more than 10^15.")
                        .arg(path, Shown(text)));
    }

    // A prevalence from a sample: "12/200", two whole numbers of people.
    bool checkSample(const QString &path, const QString &text)
    {
        const QStringList sides = text.split(u'/');
        const bool counts = sides.size() == 2 && calc::IsTypedCount(sides[0].toStdString()) &&
                            calc::IsTypedCount(sides[1].toStdString());
        if (counts && calc::CheckSample(calc::Val(sides[0].toStdString()), calc::Val(sides[1].toStdString())) ==
                          calc::SampleFault::None)
            return true;
        //: %1 is the member's name, %2 its text.
        return fail(QCoreApplication::translate("Scenario",
                                                "The member “%1” is “%2”, which is neither a percentage greater than "
                                                "0 and less than 100 nor a sample’s people, such as “12/200”.")
                        .arg(path, Shown(text)));
    }

    bool checkPercentage(const QString &path, const QString &text, Rule rule)
    {
        const double value = calc::Val(text.toStdString());
        const bool inRange = rule == Rule::Percentage             ? value > 0 && value <= 100
                             : rule == Rule::SecondTestPercentage ? value >= 0 && value <= 100
                                                                  : value > 0 && value < 100;
        return inRange || fail(valueMessage(rule).arg(path, Shown(text)));
    }

    // %1 is the member's name, %2 its text.
    static QString valueMessage(Rule rule)
    {
        switch (rule) {
        case Rule::Count:
            return QCoreApplication::translate("Scenario",
                                               "The member “%1” is “%2”, which is not a whole number greater than 0.");
        case Rule::SecondTestCount:
        case Rule::LevelCount:
            return QCoreApplication::translate("Scenario",
                                               "The member “%1” is “%2”, which is not a whole number of 0 or more.");
        case Rule::Percentage:
            return QCoreApplication::translate(
                "Scenario", "The member “%1” is “%2”, which is not a percentage greater than 0 and at most 100.");
        case Rule::SecondTestPercentage:
            return QCoreApplication::translate("Scenario",
                                               "The member “%1” is “%2”, which is not a percentage from 0 to 100.");
        case Rule::WhatIf:
            return QCoreApplication::translate(
                "Scenario", "The member “%1” is “%2”, which is not a percentage greater than 0 and less than 100.");
        }
        return {};
    }

    QString m_language;
    QString m_error;
};

} // namespace

Reading Read(const QByteArray &bytes, const QString &language) { return Reader(language).read(bytes); }

Reading ReadFile(const QString &path, const QString &language)
{
    if (QFileInfo(path).isDir())
        return {.scenario = std::nullopt,
                .error = QCoreApplication::translate("Scenario", "It is a folder, not a file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.scenario = std::nullopt, .error = FileError::readRefused(errno)};
    if (file.size() > kMostBytes)
        return {.scenario = std::nullopt, .error = TooLargeMessage()};
    // One byte more than the most tells a file that is too large from one
    // that is not, where the size is unknown (a device, /proc).
    const QByteArray bytes = file.read(kMostBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {.scenario = std::nullopt, .error = FileError::readRefused(errno)};
    return Read(bytes, language);
}

} // namespace scenario
