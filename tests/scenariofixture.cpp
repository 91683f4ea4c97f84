/*
 * Builds scenario files as bytes, writes them to disk and gives GoogleTest readable text for Qt
 * strings, scenarios and level rows. Rows makes a member that Document then wraps in the version 1
 * header.
 */
#include "scenariofixture.h"

#include <QByteArrayList>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace scenario;

// GoogleTest finds PrintTo by argument-dependent lookup, so each overload stands in its type's own
// namespace.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QByteArray &bytes, std::ostream *out) { *out << bytes.toStdString(); }
QT_END_NAMESPACE

namespace scenario {
void PrintTo(const Scenario &s, std::ostream *out) { *out << Write(s, u"test"_s).toStdString(); }
void PrintTo(const LevelRow &row, std::ostream *out)
{
    *out << '{' << row.label.toStdString() << " | " << row.withDisorder.toStdString() << " | "
         << row.withoutDisorder.toStdString() << '}';
}
} // namespace scenario

const QString kVersion = u"3.0"_s;

QByteArray Document(const QByteArray &members)
{
    QByteArray bytes = R"({"format": "quorvane-scenario", "version": 1)";
    // The comma comes only with members: a trailing one would be invalid JSON.
    if (!members.isEmpty())
        bytes += ", " + members;
    return bytes + "}";
}

Scenario Colorectal()
{
    Scenario s;
    s.title = u"Colorectal cancer screening"_s;
    s.note = u"Hoffrage, Lindsey, Hertwig & Gigerenzer, Science 2000;290:2261\u20132262"_s;
    // Order: tp, fp, fn, tn, then prevalence, sensitivity and false-positive rate.
    s.entries = {u"15"_s, u"299"_s, u"15"_s, u"9671"_s, u"0.3"_s, u"50"_s, u"3"_s};
    s.whatIf = u"10"_s;
    s.secondTest = {u"90"_s, u"0"_s, u"10"_s, u"880"_s, u""_s, u""_s};
    return s;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A write that takes fewer bytes than given counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Rows(int count, const QByteArray &row)
{
    QByteArrayList rows;
    for (int i = 0; i < count; ++i)
        rows.append(row);
    return R"("levels": [)" + rows.join(", ") + "]";
}
