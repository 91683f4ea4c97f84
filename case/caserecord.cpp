/*
 * Holds one case in memory and mirrors part of it in QSettings. The constructor reads the kept
 * values through checks that put empty ones in place of those that fail. Most setters then pass
 * the current members and one new value to set(), which normalises, compares, stores, writes
 * through Keep() and emits changed() once. Entries and practice problems bypass set() and so are
 * not written. An unchanged value ends set(), setEntries() and setPractice() without a signal, so
 * a listener that writes back what it was shown starts no loop.
 */
#include "caserecord.h"

#include "keyfilter.h"
#include "prevalencetext.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Values from earlier runs are found by these names; under a changed name the old value would stay
// unread.
const QString kWhatIfKey = u"Details/whatIf"_s;
const QString kSecondTestKey = u"Details/secondTest"_s;
const QString kTitleKey = u"Details/title"_s;
const QString kNoteKey = u"Details/note"_s;
const QString kLevelsKey = u"Levels/rows"_s; // label, with, without, row after row
const QString kLevelsPrevalenceKey = u"Levels/prevalence"_s;
const QString kPairedCountsKey = u"Compare/counts"_s;
const QString kTestNamesKey = u"Compare/names"_s;
constexpr qsizetype kSecondTestTexts = 6;
constexpr qsizetype kPairedCounts = 8;
constexpr qsizetype kEntryTexts = 7;

bool IsTypedPercent(const QString &text) { return calc::IsTypedPercent(text.toStdString()); }

// Six texts, as the fields hold them: four counts, then two percentages.
QStringList SixTexts(QStringList texts)
{
    // Missing texts become empty and surplus ones are cut, so indices 4 and 5 exist for the loop.
    texts.resize(kSecondTestTexts);
    for (qsizetype i = 4; i < kSecondTestTexts; ++i)
        texts[i] = KeptPercent(texts[i]);
    return texts;
}

// The second test as kept, or nothing when one of its texts fails the rules
// of its field.
QStringList KeptSecondTest(const QStringList &kept)
{
    if (kept.size() != kSecondTestTexts)
        return SixTexts({});
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QString &text = kept[i];
        // Empty fields pass, since a half-filled test is kept too. One bad text drops all six, so
        // that no partial set looks like the one typed.
        const bool typed = text.isEmpty() || (i < 4 ? calc::IsTypedCount(text.toStdString()) : IsTypedPercent(text));
        if (!typed)
            return SixTexts({});
    }
    return SixTexts(kept);
}

// The levels as kept, or none when a count is not one a key could type.
QList<scenario::LevelRow> KeptLevels(const QStringList &kept)
{
    // Three texts make a row: 6 give two rows, 7 fit no whole number of rows and give none.
    if (kept.size() % 3 != 0 || kept.size() / 3 > scenario::kMostLevelRows)
        return {};
    QList<scenario::LevelRow> levels;
    for (qsizetype i = 0; i < kept.size(); i += 3) {
        const scenario::LevelRow row{kept[i], kept[i + 1], kept[i + 2]};
        // Only the two counts are checked; a label may be any text.
        for (const QString &count : {row.withDisorder, row.withoutDisorder}) {
            if (!count.isEmpty() && !calc::IsTypedCount(count.toStdString()))
                return {};
        }
        levels.append(row);
    }
    return levels;
}

QStringList Sized(QStringList texts, qsizetype size)
{
    texts.resize(size);
    return texts;
}

// The paired counts as kept, or none when one is not a count a key could type.
QStringList KeptPairedCounts(const QStringList &kept)
{
    // The size is tested first, so a list of the wrong length is dropped, not padded into the
    // wrong cells.
    const bool typed = kept.size() == kPairedCounts && std::ranges::all_of(kept, [](const QString &text) {
                           return text.isEmpty() || calc::IsTypedCount(text.toStdString());
                       });
    return typed ? kept : Sized({}, kPairedCounts);
}

// The order must match the one KeptLevels() reads back, three texts to a row.
QStringList Flattened(const QList<scenario::LevelRow> &levels)
{
    QStringList texts;
    for (const scenario::LevelRow &row : levels)
        texts << row.label << row.withDisorder << row.withoutDisorder;
    return texts;
}

} // namespace

QString KeptPercent(QString percent) { return percent.replace(u',', u'.'); }

// Members are initialised in the order the class declares them, so m_settings must stay declared
// before those that read from it. The entries start as seven empty texts.
CaseRecord::CaseRecord(QObject *parent)
    : QObject(parent), m_settings(u"Quorvane"_s, u"Quorvane"_s), m_entries(kEntryTexts),
      m_secondTest(KeptSecondTest(m_settings.value(kSecondTestKey).toStringList())),
      m_title(m_settings.value(kTitleKey).toString()), m_note(m_settings.value(kNoteKey).toString()),
      m_levels(KeptLevels(m_settings.value(kLevelsKey).toStringList())),
      m_pairedCounts(KeptPairedCounts(m_settings.value(kPairedCountsKey).toStringList())),
      m_testNames(Sized(m_settings.value(kTestNamesKey).toStringList(), 2))
{
    if (const QString kept = m_settings.value(kWhatIfKey).toString(); PrevalenceText::isKept(kept))
        m_whatIf = PrevalenceText::kept(kept);
    if (const QString kept = m_settings.value(kLevelsPrevalenceKey).toString(); PrevalenceText::isKept(kept))
        m_levelsPrevalence = PrevalenceText::kept(kept);
}

void CaseRecord::setEntries(const QStringList &texts)
{
    QStringList entries = texts;
    entries.resize(kEntryTexts);
    // Compared after the resize, so a shorter list that differs only by missing empty texts counts
    // as unchanged.
    if (entries == m_entries)
        return;
    m_entries = entries;
    emit entriesEdited();
}

// The calculator, where it exists, takes them into its fields at once; where
// it does not yet, it shows them once it does.
void CaseRecord::sendEntries(const QStringList &texts)
{
    QStringList entries = texts;
    entries.resize(kEntryTexts);
    // Sent even when the texts equal the current ones. If a directly connected receiver calls
    // setEntries() with them, the call below finds no difference and entriesEdited() is emitted
    // only once.
    emit entriesSent(entries);
    setEntries(entries);
}

// The other arguments refer to the members themselves; set() assigns only after its comparison,
// and assigning a member to itself changes nothing.
void CaseRecord::setWhatIf(const QString &percent)
{
    set(percent, m_secondTest, m_title, m_note, m_levels, m_levelsPrevalence, m_pairedCounts, m_testNames);
}

void CaseRecord::setSecondTest(const QStringList &texts)
{
    set(m_whatIf, texts, m_title, m_note, m_levels, m_levelsPrevalence, m_pairedCounts, m_testNames);
}

void CaseRecord::setTitle(const QString &title)
{
    set(m_whatIf, m_secondTest, title, m_note, m_levels, m_levelsPrevalence, m_pairedCounts, m_testNames);
}

void CaseRecord::setNote(const QString &note)
{
    set(m_whatIf, m_secondTest, m_title, note, m_levels, m_levelsPrevalence, m_pairedCounts, m_testNames);
}

void CaseRecord::setLevels(const QList<scenario::LevelRow> &levels)
{
    set(m_whatIf, m_secondTest, m_title, m_note, levels, m_levelsPrevalence, m_pairedCounts, m_testNames);
}

void CaseRecord::setLevelsPrevalence(const QString &percent)
{
    set(m_whatIf, m_secondTest, m_title, m_note, m_levels, percent, m_pairedCounts, m_testNames);
}

void CaseRecord::setComparison(const QStringList &pairedCounts, const QStringList &testNames)
{
    set(m_whatIf, m_secondTest, m_title, m_note, m_levels, m_levelsPrevalence, pairedCounts, testNames);
}

// set() does not carry the problems, so replacing a whole case takes this call as well.
void CaseRecord::setPractice(const QList<scenario::PracticeProblem> &problems)
{
    if (problems == m_practice)
        return;
    m_practice = problems;
    emit changed();
}

void CaseRecord::set(const QString &whatIf, const QStringList &secondTest, const QString &title, const QString &note,
                     const QList<scenario::LevelRow> &levels, const QString &levelsPrevalence,
                     const QStringList &pairedCounts, const QStringList &testNames)
{
    // Normalising comes before comparing: a second test's "2,5" over a kept "2.5" is no change.
    const QString kept = PrevalenceText::kept(whatIf);
    const QStringList texts = SixTexts(secondTest);
    const QString keptLevelsPrevalence = PrevalenceText::kept(levelsPrevalence);
    const QStringList counts = Sized(pairedCounts, kPairedCounts);
    const QStringList names = Sized(testNames, 2);
    if (kept == m_whatIf && texts == m_secondTest && title == m_title && note == m_note && levels == m_levels &&
        keptLevelsPrevalence == m_levelsPrevalence && counts == m_pairedCounts && names == m_testNames)
        return;
    m_pairedCounts = counts;
    m_testNames = names;
    m_whatIf = kept;
    m_levelsPrevalence = keptLevelsPrevalence;
    m_secondTest = texts;
    m_title = title;
    m_note = note;
    m_levels = levels;
    // Members and settings are both up to date before changed() goes out, so a slot that reads any
    // getter sees the whole new case.
    Keep();
    emit changed();
}

void CaseRecord::Keep()
{
    // An empty value removes its key, which the next run reads as an empty default.
    const auto keep = [this](const QString &key, const QVariant &value, bool empty) {
        if (empty)
            m_settings.remove(key);
        else
            m_settings.setValue(key, value);
    };
    keep(kWhatIfKey, m_whatIf, m_whatIf.isEmpty());
    // The list holds six texts even when all are empty, so its own isEmpty() would be false;
    // joining them shows whether anything was typed.
    keep(kSecondTestKey, m_secondTest, m_secondTest.join(QString()).isEmpty());
    keep(kTitleKey, m_title, m_title.isEmpty());
    keep(kNoteKey, m_note, m_note.isEmpty());
    keep(kLevelsKey, Flattened(m_levels), m_levels.isEmpty());
    keep(kLevelsPrevalenceKey, m_levelsPrevalence, m_levelsPrevalence.isEmpty());
    keep(kPairedCountsKey, m_pairedCounts, m_pairedCounts.join(QString()).isEmpty());
    keep(kTestNamesKey, m_testNames, m_testNames.join(QString()).isEmpty());
}

CaseRecord *TheCase()
{
    static QPointer<CaseRecord> record;
    if (!record)
        record = new CaseRecord(QCoreApplication::instance());
    return record;
}
