/*
 * Computes the measures from seven typed texts and replaces figures and texts together, only on
 * success, so the two stay matched.
 */
#include "calculationrecord.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>
#include <string>

void CalculationRecord::record(const QStringList &entryTexts)
{
    std::array<std::string, 7> texts;
    for (std::size_t i = 0; i < texts.size() && i < std::size_t(entryTexts.size()); ++i)
        texts[i] = entryTexts[qsizetype(i)].toStdString();
    const auto measures = calc::ComputeMeasures({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
    if (!measures)
        return;
    m_measures = measures;
    m_entryTexts = entryTexts;
    emit changed();
}

void CalculationRecord::clear()
{
    m_measures.reset();
    m_entryTexts.clear();
    emit changed();
}

CalculationRecord *LastCalculation()
{
    // The QPointer turns null when the application deletes the record, so no dangling pointer is
    // handed out.
    static QPointer<CalculationRecord> record;
    if (!record)
        record = new CalculationRecord(QCoreApplication::instance());
    return record;
}
