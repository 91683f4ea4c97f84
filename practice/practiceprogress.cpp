/*
 * Keeps a learner's lifetime counts and the state of the current set in QSettings. The constructor
 * loads them, or starts afresh through reset(), and each change writes everything back through
 * Keep(). solved() counts a problem but does not move on; nextProblem() does that, so the caller
 * must report each problem once, before advancing.
 */
#include "practiceprogress.h"

#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QSettings Settings() { return QSettings(u"Quorvane"_s, u"Quorvane"_s); }

const QString kGroup = u"Practice/"_s;

// A kept number that was edited by hand, or from a newer program, stays
// within what the window can show.
int Count(const QSettings &settings, const QString &key, int most)
{
    return std::clamp(settings.value(kGroup + key).toInt(), 0, most);
}

} // namespace

PracticeProgress::PracticeProgress()
{
    const QSettings settings = Settings();
    // Keep() always writes the seed, so its absence means nothing has been kept yet.
    if (!settings.contains(kGroup + u"seed"_s)) {
        reset();
        return;
    }
    constexpr int kMost = 1'000'000'000;
    m_done = Count(settings, u"done"_s, kMost);
    // The order of loading matters, as later values are capped by earlier ones: 12 first tries
    // with 10 done become 10.
    m_firstTry = std::min(Count(settings, u"firstTry"_s, kMost), m_done);
    m_seconds = std::clamp(settings.value(kGroup + u"seconds"_s).toLongLong(), 0LL, qint64(kMost) * 100);
    m_seed = settings.value(kGroup + u"seed"_s).toUInt();
    m_index = Count(settings, u"index"_s, kSetSize - 1);
    // The problem at index 2 is the third, so at most 3 can be done.
    m_setDone = std::min(Count(settings, u"setDone"_s, kSetSize), m_index + 1);
    m_setFirstTry = std::min(Count(settings, u"setFirstTry"_s, kSetSize), m_setDone);
    m_setSeconds = std::clamp(settings.value(kGroup + u"setSeconds"_s).toLongLong(), 0LL, m_seconds);
}

void PracticeProgress::solved(bool firstTry, qint64 seconds)
{
    ++m_done;
    ++m_setDone;
    m_firstTry += firstTry;
    m_setFirstTry += firstTry;
    m_seconds += seconds;
    m_setSeconds += seconds;
    Keep();
}

void PracticeProgress::nextProblem()
{
    // Tested before the index changes: index 4 moves to 5, while 5, the last, starts a new set.
    // The lifetime counts stay.
    if (setFinished()) {
        ++m_seed;
        m_index = 0;
        m_setDone = 0;
        m_setFirstTry = 0;
        m_setSeconds = 0;
    } else {
        ++m_index;
    }
    Keep();
}

void PracticeProgress::reset()
{
    m_done = m_firstTry = m_index = m_setDone = m_setFirstTry = 0;
    m_seconds = m_setSeconds = 0;
    // Later sets count up from this random start; the unsigned seed wraps to 0 after its largest
    // value.
    m_seed = QRandomGenerator::global()->generate();
    Keep();
}

void PracticeProgress::Keep() const
{
    QSettings settings = Settings();
    settings.setValue(kGroup + u"done"_s, m_done);
    settings.setValue(kGroup + u"firstTry"_s, m_firstTry);
    settings.setValue(kGroup + u"seconds"_s, m_seconds);
    settings.setValue(kGroup + u"seed"_s, m_seed);
    settings.setValue(kGroup + u"index"_s, m_index);
    settings.setValue(kGroup + u"setDone"_s, m_setDone);
    settings.setValue(kGroup + u"setFirstTry"_s, m_setFirstTry);
    settings.setValue(kGroup + u"setSeconds"_s, m_setSeconds);
}
