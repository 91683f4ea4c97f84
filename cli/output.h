#pragma once

// What quorvane-report writes for the cases it reported, in one of three
// formats:
//   text  each Report::text(), as Details' Copy gives it, then the levels'
//         and the comparison's, as their windows' Copy gives them
//   tsv   one table of every figure (casefigures.h) of every case, the file
//         in the first column: the measures as Report::measureRows has them,
//         the "what if" group, the second test, the levels, the comparison
//         of two tests; a value column holds a number or nothing, and the
//         last column says why nothing
//   json  an array with an object per case: its file, title, note and method,
//         each figure as the number shown, the exact number and the text
//         shown, the "what if" group, the second test, the levels and the
//         comparison of two tests
// Text and tsv follow the reader's language and locale as Copy does; JSON
// keys are stable English names and its numbers have a "." point.

#include "reportedcase.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Output {
    Q_DECLARE_TR_FUNCTIONS(Output)

public:
    enum class Format { Text, Tsv, Json };
    // "text", "tsv" or "json"; nullopt for any other name.
    [[nodiscard]] static std::optional<Format> FormatNamed(const QString &name);

    // With headed, each report comes after a line naming its file, and an
    // empty line separates the reports.
    [[nodiscard]] static QString Text(const QList<ReportedCase> &cases, bool headed, const QDateTime &created);
    [[nodiscard]] static QStringList TsvHeader(); // file, measure, value, lower, upper, unit, note
    [[nodiscard]] static QString Tsv(const QList<ReportedCase> &cases);
    [[nodiscard]] static QByteArray Json(const QList<ReportedCase> &cases); // jsonoutput.cpp
};
