/*
 * Turns a JSON array of practice problems into checked PracticeProblem records, and writes such
 * records back as JSON text. ReadPractice first settles what kind a problem is (one test, a named
 * example, two tests, or a result at several levels) and refuses members of another kind. It then
 * gathers the figures as whole tenths of a per cent in a calc::practice::Problem, from which the
 * tree of people is worked out. The record's figures are written from those tenths, so
 * PracticeValue puts out normalised texts that ReadPractice takes again. The first fault ends the
 * reading with one sentence.
 */
#include "practicemember.h"

#include "practice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scenario {

namespace {

// The members of all kinds of problem together; which of them may stand side by side is checked
// later in ReadPractice. A new member has to be added here, or files that use it are refused as
// unknown.
constexpr std::array<QLatin1StringView, 12> kMembers = {"asked"_L1,
                                                        "given"_L1,
                                                        "example"_L1,
                                                        "prevalence"_L1,
                                                        "sensitivity"_L1,
                                                        "falsePositiveRate"_L1,
                                                        "tests"_L1,
                                                        "secondSensitivity"_L1,
                                                        "secondFalsePositiveRate"_L1,
                                                        "level"_L1,
                                                        "levelShareWithDisorder"_L1,
                                                        "levelShareWithoutDisorder"_L1};

// From the most positive, as calc::practice's levels count them.
const QStringList &LevelNames()
{
    static const QStringList names = {u"clearly-positive"_s, u"unclear"_s, u"negative"_s};
    return names;
}

// In the order of calc::practice::kExamples.
const QStringList &ExampleNames()
{
    static const QStringList names = {u"mammography"_s, u"colorectal-cancer"_s, u"gynaecologists"_s,
                                      u"harvard-medical-school"_s};
    return names;
}

// Lets a file give 2 or "2" alike, since both become the same text. A missing member becomes an
// empty text, which the callers take as "not given".
QString Text(const QJsonValue &value)
{
    // A JSON number as its shortest decimal text: 9.6, not 9.5999999999999996.
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString().trimmed();
}

// Tenths of a per cent, from a text of at most one decimal.
std::optional<int> Tenths(QString text)
{
    // A decimal comma is taken too: "7,5" becomes "7.5" and gives 75. The pattern keeps out signs,
    // exponents, a second decimal and the empty text, but lets through up to 999.9, so the caller
    // has to check the range.
    text.replace(u',', u'.');
    static const QRegularExpression kRate(u"^\\d{1,3}(\\.\\d)?$"_s);
    if (!kRate.match(text).hasMatch())
        return std::nullopt;
    // Rounded, not cut off, so that a product a hair below a whole number would not lose a tenth.
    return int(std::lround(text.toDouble() * 10));
}

// The inverse of Tenths, in one spelling for each value: 75 gives "7.5", 100 gives "10" and 1000
// gives "100". Four significant digits hold every figure up to 100 with its one decimal.
QString Figure(int tenths) { return QString::number(tenths / 10.0, 'g', 4); }

} // namespace

QStringList PracticeExampleNames() { return ExampleNames(); }

QStringList PracticeLevelNames() { return LevelNames(); }

// Stops at the first fault, with the problems before it already in the list, so a caller must look
// at the returned sentence before it uses them.
QString ReadPractice(const QJsonValue &value, QList<PracticeProblem> &problems)
{
    problems.clear();
    // Only a missing member counts as no problems; an explicit null is not undefined and is
    // refused below as not an array.
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        return QCoreApplication::translate("Scenario", "The member “%1” is not an array.").arg(u"practice"_s);
    const QJsonArray array = value.toArray();
    if (array.size() > kMostPracticeProblems)
        //: %1 is the member's name, %2 how many problems it has, %3 the most there may be.
        return QCoreApplication::translate("Scenario", "The member “%1” has %2 problems, more than the %3 Quorvane "
                                                       "takes.")
            .arg(u"practice"_s, QString::number(array.size()), QString::number(kMostPracticeProblems));
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Counted from 0, as in JSON paths: the first problem is "practice[0]".
        const QString path = u"practice[%1]"_s.arg(i);
        if (!array[i].isObject())
            return QCoreApplication::translate("Scenario", "The member “%1” is not an object.").arg(path);
        const QJsonObject object = array[i].toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(kMembers.begin(), kMembers.end(), it.key()) == kMembers.end())
                return QCoreApplication::translate("Scenario", "The file has a member “%1” that Quorvane does "
                                                               "not know.")
                    .arg(path + u'.' + it.key());
        }
        // Puts the member's text into the problem and returns the error sentence, empty when the
        // text is allowed. The text is set even when it is refused, because the message quotes it.
        const auto oneOf = [&](QLatin1StringView name, const QStringList &allowed, bool mayBeEmpty,
                               QString &text) -> QString {
            text = Text(object.value(name));
            if (allowed.contains(text) || (mayBeEmpty && text.isEmpty()))
                return {};
            //: %1 is the member's name, %2 its text, %3 the texts it may have, "“positive”, “negative”".
            return QCoreApplication::translate("Scenario", "The member “%1” is “%2”, which is not one of %3.")
                .arg(path + u'.' + name, text, u"“"_s + allowed.join(u"”, “"_s) + u"”"_s);
        };
        PracticeProblem problem;
        if (QString error = oneOf("asked"_L1, {u"positive"_s, u"negative"_s}, false, problem.asked); !error.isEmpty())
            return error;
        if (QString error = oneOf("given"_L1, {u"probabilities"_s, u"frequencies"_s}, false, problem.given);
            !error.isEmpty())
            return error;
        if (QString error = oneOf("example"_L1, ExampleNames(), true, problem.example); !error.isEmpty())
            return error;
        if (QString error = oneOf("tests"_L1, {u"1"_s, u"2"_s}, true, problem.tests); !error.isEmpty())
            return error;
        // A missing "tests" and "1" both mean one test.
        const bool twoTests = problem.tests == u"2"_s;
        if (twoTests && !problem.example.isEmpty())
            //: %1 is the problem's member name, %2 the example's name.
            return QCoreApplication::translate("Scenario", "The problem “%1” names the example “%2”, which has one "
                                                           "test, but asks for two.")
                .arg(path, problem.example);
        if (!twoTests && (object.contains("secondSensitivity"_L1) || object.contains("secondFalsePositiveRate"_L1)))
            //: %1 is the problem's member name, %2 the member "tests".
            return QCoreApplication::translate("Scenario", "The problem “%1” gives a second test’s figures without "
                                                           "“%2”: 2.")
                .arg(path, u"tests"_s);
        // "1" is stored as empty, so a one-test problem has a single form, and PracticeValue
        // leaves the member out.
        problem.tests = twoTests ? u"2"_s : QString();
        if (QString error = oneOf("level"_L1, LevelNames(), true, problem.level); !error.isEmpty())
            return error;
        const bool levels = !problem.level.isEmpty();
        // A result at several levels is one test's, named by no example, and
        // gives its shares under their own names.
        if (levels && (twoTests || !problem.example.isEmpty() || object.contains("sensitivity"_L1) ||
                       object.contains("falsePositiveRate"_L1)))
            //: %1 is the problem's member name, %2 the member "level".
            return QCoreApplication::translate("Scenario", "The problem “%1” gives “%2” with members that belong to "
                                                           "another kind of problem.")
                .arg(path, u"level"_s);
        if (!levels &&
            (object.contains("levelShareWithDisorder"_L1) || object.contains("levelShareWithoutDisorder"_L1)))
            //: %1 is the problem's member name, %2 the member "level".
            return QCoreApplication::translate("Scenario", "The problem “%1” gives a result’s shares without “%2”.")
                .arg(path, u"level"_s);
        // Two tests in a row ask about those positive on both, a result at
        // several levels about those with it.
        if ((twoTests || levels) && problem.asked != u"positive"_s)
            return QCoreApplication::translate("Scenario", "The member “%1” is “%2”, which is not one of %3.")
                .arg(path + u".asked"_s, problem.asked, u"“positive”"_s);

        // The figures in tenths of a per cent. An example's own figures are put in first, so that
        // the loop below can compare the file's with them. The example is found by its position in
        // ExampleNames, so a different order there would silently pick another example's figures.
        // The question passed here is replaced further down by the one the file asks.
        calc::practice::Problem rates;
        if (!problem.example.isEmpty())
            rates = calc::practice::FromExample(
                calc::practice::kExamples[std::size_t(ExampleNames().indexOf(problem.example))],
                calc::practice::Asked::Positive, calc::practice::Given::Probabilities);
        rates.tests = twoTests ? 2 : 1;
        // Each member name with the field it fills. The shares of a level go into the fields for
        // sensitivity and false positive rate, so that the checks and the tree below treat all
        // kinds of problem alike.
        const std::array<std::pair<QLatin1StringView, int *>, 5> figures = {
            {{"prevalence"_L1, &rates.prevalence},
             {levels ? "levelShareWithDisorder"_L1 : "sensitivity"_L1, &rates.sensitivity},
             {levels ? "levelShareWithoutDisorder"_L1 : "falsePositiveRate"_L1, &rates.falsePositiveRate},
             {"secondSensitivity"_L1, &rates.secondSensitivity},
             {"secondFalsePositiveRate"_L1, &rates.secondFalsePositiveRate}}};
        for (const auto &[name, tenths] : figures) {
            // One test has no second figures to require; any that were given have been refused
            // above.
            if (!twoTests && name.startsWith("second"_L1))
                continue;
            const QString text = Text(object.value(name));
            // An example's figures are its own: missing, or the same.
            if (text.isEmpty() && !problem.example.isEmpty())
                continue;
            // Without an example a missing figure arrives here as an empty text, which Tenths
            // refuses, so every figure of the problem's kind is required.
            const std::optional<int> typed = Tenths(text);
            // In tenths: a prevalence runs from 0.1 to 99.9 per cent, so that neither people with
            // the disorder nor people without it are missing altogether, while the other rates may
            // be 0 or 100. The test of typed comes first because the comparisons read its value.
            const bool inRange = typed && *typed >= (name == "prevalence"_L1 ? 1 : 0) &&
                                 *typed <= (name == "prevalence"_L1 ? 999 : 1000);
            if (!inRange)
                //: %1 is the member's name, %2 its text.
                return QCoreApplication::translate("Scenario", "The member “%1” is “%2”, which is not a percentage "
                                                               "from 0 to 100 with at most one decimal.")
                    .arg(path + u'.' + name, text);
            if (!problem.example.isEmpty() && *typed != *tenths)
                //: %1 is the problem's member name, %2 the example's name.
                return QCoreApplication::translate("Scenario", "The problem “%1” names the example “%2” but gives "
                                                               "other figures.")
                    .arg(path, problem.example);
            *tenths = *typed;
        }
        // Written from the tenths, not from the file's text, so "10,0" is stored as "10", and an
        // example's omitted figures are filled in. Written out beside the example's name, they
        // still match it when they are read again.
        problem.prevalence = Figure(rates.prevalence);
        problem.sensitivity = Figure(rates.sensitivity);
        problem.falsePositiveRate = Figure(rates.falsePositiveRate);
        if (twoTests) {
            problem.secondSensitivity = Figure(rates.secondSensitivity);
            problem.secondFalsePositiveRate = Figure(rates.secondFalsePositiveRate);
        }
        // The group has to be large enough for whole people. With a prevalence of 0.3 % and a
        // sensitivity of 50 %, 1,000 people would give 3 with the disorder and 1.5 of them
        // positive; 10,000 give 30 and 15.
        const std::optional<std::int64_t> population = calc::practice::WholePopulation(rates);
        if (!population)
            //: %1 is the problem's member name.
            return QCoreApplication::translate("Scenario", "The problem “%1” gives no tree of 1,000, 10,000 or 100,000 "
                                                           "people in whole numbers.")
                .arg(path);
        // The group's size and the question must both be set before TreeOf is called, since it
        // works from rates alone.
        rates.population = *population;
        rates.asked =
            problem.asked == u"positive"_s ? calc::practice::Asked::Positive : calc::practice::Asked::Negative;
        // Rates that are each in range can still leave nobody to ask about: with a sensitivity and
        // a false positive rate of 0, no one tests positive, and the answer would be a share of
        // zero people.
        if (calc::practice::TreeOf(rates).answerOutOf == 0)
            //: %1 is the problem's member name.
            return QCoreApplication::translate("Scenario", "The problem “%1” has nobody its question is about.")
                .arg(path);
        problems.append(problem);
    }
    return {};
}

// Sets the member's text by hand, a problem a line, with the indents of a member directly under
// the file's root object. An empty list gives an empty array.
QString PracticeValue(const QList<PracticeProblem> &problems)
{
    // Every text was read or made by the rules above: plain ASCII, nothing to escape.
    QStringList lines;
    for (const PracticeProblem &problem : problems) {
        QStringList members = {u"\"asked\": \"%1\""_s.arg(problem.asked), u"\"given\": \"%1\""_s.arg(problem.given)};
        if (!problem.example.isEmpty())
            members.append(u"\"example\": \"%1\""_s.arg(problem.example));
        members.append(u"\"prevalence\": \"%1\""_s.arg(problem.prevalence));
        // The shares of a level go back under their own names, because ReadPractice refuses
        // "sensitivity" and "falsePositiveRate" beside "level".
        if (problem.level.isEmpty()) {
            members.append(u"\"sensitivity\": \"%1\""_s.arg(problem.sensitivity));
            members.append(u"\"falsePositiveRate\": \"%1\""_s.arg(problem.falsePositiveRate));
        } else {
            members.append(u"\"level\": \"%1\""_s.arg(problem.level));
            members.append(u"\"levelShareWithDisorder\": \"%1\""_s.arg(problem.sensitivity));
            members.append(u"\"levelShareWithoutDisorder\": \"%1\""_s.arg(problem.falsePositiveRate));
        }
        // The second figures are written only together with "tests", without which ReadPractice
        // would refuse them.
        if (problem.tests == u"2"_s) {
            members.append(u"\"tests\": 2"_s);
            members.append(u"\"secondSensitivity\": \"%1\""_s.arg(problem.secondSensitivity));
            members.append(u"\"secondFalsePositiveRate\": \"%1\""_s.arg(problem.secondFalsePositiveRate));
        }
        lines.append(u"        {"_s + members.join(u", "_s) + u'}');
    }
    return u"[\n"_s + lines.join(u",\n"_s) + u"\n    ]"_s;
}

} // namespace scenario
