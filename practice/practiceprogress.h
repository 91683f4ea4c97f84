#pragma once

// How far a learner has come, kept across runs in the settings' Practice/
// group: the problems solved, how many right at the first try, the time they
// took, and the set under way (its seed, the problem reached, and its own counts).
//   a problem solved --solved()--> the counts, written at once
//   a set finished and Next Problem --nextProblem()--> the next set's seed
//   Reset --reset()--> all counts gone, a new seed

#include <QtGlobal>

class PracticeProgress {
public:
    // Problems in a set, after which a summary is shown.
    static constexpr int kSetSize = 6;

    // As kept, or a new start with a random seed.
    PracticeProgress();

    [[nodiscard]] int done() const { return m_done; }
    [[nodiscard]] int firstTry() const { return m_firstTry; }
    [[nodiscard]] qint64 seconds() const { return m_seconds; }
    [[nodiscard]] quint32 seed() const { return m_seed; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] int setDone() const { return m_setDone; }
    [[nodiscard]] int setFirstTry() const { return m_setFirstTry; }
    [[nodiscard]] qint64 setSeconds() const { return m_setSeconds; }
    [[nodiscard]] bool setFinished() const { return m_index == kSetSize - 1; }

    void solved(bool firstTry, qint64 seconds);
    // The next problem of the set, or the first of a new one.
    void nextProblem();
    void reset();

private:
    void Keep() const;

    int m_done = 0;
    int m_firstTry = 0;
    qint64 m_seconds = 0;
    quint32 m_seed = 0;
    int m_index = 0;
    int m_setDone = 0;
    int m_setFirstTry = 0;
    qint64 m_setSeconds = 0;
};
