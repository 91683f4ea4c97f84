/*
 * Keeps a person's additions to a calculation in memory and writes them through to QSettings. The
 * constructor reads them back, passing the percentages and the second test through the checks for
 * typed text. The single setters hand the other current values to set(), which normalises,
 * compares, stores, writes and then emits changed(), in that order, so a listener finds both the
 * record and the settings up to date.
 */
#include "caserecord.h"

#include "keyfilter.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kWhatIfKey = u"Details/whatIf"_s;
const QString kSecondTestKey = u"Details/secondTest"_s;
const QString kTitleKey = u"Details/title"_s;
const QString kNoteKey = u"Details/note"_s;
constexpr qsizetype kSecondTestTexts = 6;

bool IsTypedPercent(const QString &text) { return calc::IsTypedPercent(text.toStdString()); }

// Six texts, as the fields hold them: four counts, then two percentages.
QStringList SixTexts(QStringList texts)
{
    // Pads a short or empty list with empty texts and cuts a long one, so that entries 4 and 5
    // exist for the loop below.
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
        // A blank text passes, so a half-filled test is kept too. Entries 0 to 3 are held to the
        // rule for counts, 4 and 5 to the one for percentages, before SixTexts turns their commas
        // into points.
        const bool typed = text.isEmpty() || (i < 4 ? calc::IsTypedCount(text.toStdString()) : IsTypedPercent(text));
        if (!typed)
            return SixTexts({});
    }
    return SixTexts(kept);
}

} // namespace

QString KeptPercent(QString percent) { return percent.replace(u',', u'.'); }

CaseRecord::CaseRecord(QObject *parent)
    : QObject(parent), m_settings(u"Quorvane"_s, u"Quorvane"_s),
      m_secondTest(KeptSecondTest(m_settings.value(kSecondTestKey).toStringList())),
      m_title(m_settings.value(kTitleKey).toString()), m_note(m_settings.value(kNoteKey).toString())
{
    if (const QString kept = m_settings.value(kWhatIfKey).toString(); IsTypedPercent(kept))
        m_whatIf = KeptPercent(kept);
}

void CaseRecord::setWhatIf(const QString &percent) { set(percent, m_secondTest, m_title, m_note); }

void CaseRecord::setSecondTest(const QStringList &texts) { set(m_whatIf, texts, m_title, m_note); }

void CaseRecord::setTitle(const QString &title) { set(m_whatIf, m_secondTest, title, m_note); }

void CaseRecord::setNote(const QString &note) { set(m_whatIf, m_secondTest, m_title, note); }

void CaseRecord::set(const QString &whatIf, const QStringList &secondTest, const QString &title, const QString &note)
{
    const QString kept = KeptPercent(whatIf.trimmed());
    const QStringList texts = SixTexts(secondTest);
    // Compares the normalised texts: "0,3" set over a kept "0.3" changes nothing. It also ends the
    // round when a listener to changed() sets the same values again.
    if (kept == m_whatIf && texts == m_secondTest && title == m_title && note == m_note)
        return;
    m_whatIf = kept;
    m_secondTest = texts;
    m_title = title;
    m_note = note;
    Keep();
    emit changed();
}

void CaseRecord::Keep()
{
    const auto keep = [this](const QString &key, const QVariant &value, bool empty) {
        if (empty)
            m_settings.remove(key);
        else
            m_settings.setValue(key, value);
    };
    keep(kWhatIfKey, m_whatIf, m_whatIf.isEmpty());
    // The list has six entries even when all are blank, so emptiness is judged on the joined
    // texts, not on its size.
    keep(kSecondTestKey, m_secondTest, m_secondTest.join(QString()).isEmpty());
    keep(kTitleKey, m_title, m_title.isEmpty());
    keep(kNoteKey, m_note, m_note.isEmpty());
}

CaseRecord *TheCase()
{
    // The pointer turns null when the application object deletes the record as its child, so a
    // later call makes a new one instead of returning a dead one.
    static QPointer<CaseRecord> record;
    if (!record)
        record = new CaseRecord(QCoreApplication::instance());
    return record;
}
