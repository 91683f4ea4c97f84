#pragma once

// The sentences of Window > Practice, composed from calc/practice.h's
// problems and trees with tr(), each a whole sentence for the translator:
//   Problem --problem()--> the problem as a textbook states it, in
//       probabilities or natural frequencies; a shipped example's own
//       disorder and test, a generated one's "a disorder" and "a test"
//   Problem, Box --hint()--> the step that gives the box, without its count
//               --howTo()--> the step worked out, after a second wrong try
//   progress --progress(), summary()--> the counts and time in words
// A problem of two tests in a row, and one of a result at several levels,
// have sentences of their own (practicetwotests.cpp, practicelevels.cpp), to
// which these hand them.

#include "practice.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class PracticeWording {
    Q_DECLARE_TR_FUNCTIONS(PracticeWording)

public:
    // The problem's figures and its question.
    [[nodiscard]] static QString problem(const calc::practice::Problem &problem);
    // What to do with the tree, naming the people it is drawn for.
    [[nodiscard]] static QString instruction(const calc::practice::Problem &problem);
    // Where a shipped example's figures come from; empty for a generated one.
    [[nodiscard]] static QString source(calc::practice::Example example);

    // A box's label, which is also its name for a screen reader.
    [[nodiscard]] static QString boxName(calc::practice::Box box, const calc::practice::Problem &problem);
    // The question the answer boxes answer.
    [[nodiscard]] static QString answerQuestion(const calc::practice::Problem &problem);

    // After a wrong first try: the step, with the figures it starts from.
    [[nodiscard]] static QString hint(const calc::practice::Problem &problem, calc::practice::Box box);
    // After a second: the step worked out.
    [[nodiscard]] static QString howTo(const calc::practice::Problem &problem, calc::practice::Box box);
    // What a box takes, when what was typed is no number it could hold.
    [[nodiscard]] static QString notANumber(calc::practice::Box box);
    [[nodiscard]] static QString right();
    // The answer in words, once every box is right.
    [[nodiscard]] static QString solved(const calc::practice::Problem &problem);

    // Once solved: what another group's prevalence does to the answer, asked
    // before it is shown.
    [[nodiscard]] static QString predictQuestion(const calc::practice::Problem &problem);
    // What it does, and how the prediction (and the guess in per cent, when
    // one was typed) went.
    [[nodiscard]] static QString predictionResult(const calc::practice::Problem &problem,
                                                  calc::practice::Direction said, std::optional<double> guess);
    [[nodiscard]] static QString chooseADirection();
    // Both results positive, in natural frequencies; empty where the figures
    // give none.
    [[nodiscard]] static QString twiceInFrequencies(const calc::practice::Problem &problem);
    // The answer at the slider's prevalence (a fraction), in natural
    // frequencies too.
    [[nodiscard]] static QString atPrevalence(const calc::practice::Problem &problem, double prevalence);

    // A set put into the case to be saved and handed out; a set read from a
    // file.
    [[nodiscard]] static QString handedOut();
    [[nodiscard]] static QString fromTheFile();

    // "Problem 2 of 5."
    [[nodiscard]] static QString problemNumber(int number, int setSize);
    // Problems done, how many right at the first try, and the time they took.
    [[nodiscard]] static QString progress(int done, int firstTry, qint64 seconds);
    // At the end of a set: how it went.
    [[nodiscard]] static QString summary(int done, int firstTry, qint64 seconds);
    // "3 min 5 s".
    [[nodiscard]] static QString duration(qint64 seconds);

    // A level's result, "unclear"; 0 is the most positive.
    [[nodiscard]] static QString levelName(int level);

    // A rate in tenths of a per cent as a percentage: 96 --> "9.6 %".
    [[nodiscard]] static QString rate(int tenths);

private:
    // The same for a problem of two tests, where it says something else;
    // empty where the one-test sentence holds.
    [[nodiscard]] static QString twoTestsProblem(const calc::practice::Problem &problem);
    [[nodiscard]] static QString twoTestsBoxName(calc::practice::Box box);
    [[nodiscard]] static QString twoTestsHint(const calc::practice::Problem &problem, calc::practice::Box box);
    [[nodiscard]] static QString twoTestsHowTo(const calc::practice::Problem &problem, calc::practice::Box box);
    [[nodiscard]] static QString twoTestsSolved(const calc::practice::Problem &problem);
    // The same for a problem of a result at several levels.
    [[nodiscard]] static QString levelsProblem(const calc::practice::Problem &problem);
    [[nodiscard]] static QString levelsBoxName(calc::practice::Box box);
    [[nodiscard]] static QString levelsHint(const calc::practice::Problem &problem, calc::practice::Box box);
    [[nodiscard]] static QString levelsHowTo(const calc::practice::Problem &problem, calc::practice::Box box);
    [[nodiscard]] static QString levelsSolved(const calc::practice::Problem &problem);
    // "1 % of 1,000 is 1,000 × 1 ÷ 100 = 10."
    [[nodiscard]] static QString share(int tenths, std::int64_t of, std::int64_t result);
};
