#pragma once

// The figures of the last successful calculation, kept for the Details window
// whether it is open or not:
//   Calculate succeeds --record(texts)--> calc::ComputeMeasures --> changed()
//   Clear              --clear()------------------------------> changed()
// A Calculate that shows a message records nothing and leaves the figures.

#include "measures.h"

#include <QObject>
#include <QStringList>

#include <optional>

class CalculationRecord : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Empty before the first calculation and after Clear.
    [[nodiscard]] const std::optional<calc::Measures> &measures() const { return m_measures; }
    // The entry texts of that calculation, as the person typed them.
    [[nodiscard]] const QStringList &entryTexts() const { return m_entryTexts; }

    // The seven entry texts in the order Calculate reads them.
    void record(const QStringList &entryTexts);
    void clear();

signals:
    void changed();

private:
    std::optional<calc::Measures> m_measures;
    QStringList m_entryTexts;
};

// The one record, made at the first call; it lives as long as the application.
CalculationRecord *LastCalculation();
