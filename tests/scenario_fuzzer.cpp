// libFuzzer over the scenario file: Read never crashes; a refusal always has
// its sentence; what Read takes comes back through Write and Read the same,
// and Write's bytes are then stable. Both ways of choosing a language are
// tried: the asked one, and English or the first.

#include "scenario.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void Check(const QByteArray &bytes, const QString &language)
{
    const scenario::Reading reading = scenario::Read(bytes, language);
    Require(reading.scenario.has_value() == reading.error.isEmpty());
    if (!reading.scenario) {
        Require(reading.error.endsWith(u'.'));
        return;
    }
    const scenario::Scenario &read = *reading.scenario;
    Require(read.entries.size() == scenario::kEntryCount && read.secondTest.size() == scenario::kSecondTestCount);
    const QByteArray written = scenario::Write(read, u"3.0"_s);
    const scenario::Reading again = scenario::Read(written, language);
    Require(again.scenario.has_value() && *again.scenario == read);
    Require(scenario::Write(*again.scenario, u"3.0"_s) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Check(bytes, {});
    Check(bytes, u"fr"_s);
    return 0;
}
