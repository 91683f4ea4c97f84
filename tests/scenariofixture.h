#pragma once

// What the suites of the scenario file share: readable failures, the version
// files are written by, a file built from its members, the colorectal case,
// and files written to disk.

#include "scenario.h"

#include <QByteArray>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
// Readable failures.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
QT_END_NAMESPACE

namespace scenario {
void PrintTo(const Scenario &s, std::ostream *out);
void PrintTo(const LevelRow &row, std::ostream *out);
} // namespace scenario

// The program's version, as a file names it.
extern const QString kVersion;

// A file with the header every scenario needs, then `members`.
[[nodiscard]] QByteArray Document(const QByteArray &members);

// The colorectal table with its percentages, a chosen prevalence and a second
// test: every member filled.
[[nodiscard]] scenario::Scenario Colorectal();

[[nodiscard]] bool WriteBytes(const QString &path, const QByteArray &bytes);

// A "levels" member of `count` copies of `row`.
[[nodiscard]] QByteArray Rows(int count, const QByteArray &row);
