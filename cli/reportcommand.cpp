#include "reportcommand.h"

#include "output.h"
#include "reportedcase.h"

#include <QCommandLineParser>
#include <QDateTime>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The system's reason for errno, as a sentence: "No space left on device."
QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)) + u'.'; }

// Whether all of bytes reached stream: written and flushed, so that a full
// device or a closed pipe shows here and not after the program has ended.
bool Written(std::FILE *stream, const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

} // namespace

int ReportCommand::Run(const QStringList &arguments, const QString &language, std::FILE *out, std::FILE *err)
{
    // A reader that stops early (head, a closed SSH session) would otherwise
    // end the program with SIGPIPE, silently: a script then cannot tell a
    // report cut short from a whole one unless it checks for the signal.
    // Ignored, the write fails with EPIPE and is reported as any other
    // failed write, with status 1 (which `set -o pipefail` sees).
    std::signal(SIGPIPE, SIG_IGN);

    // A line on standard error as QCommandLineParser writes its own:
    // "quorvane-report: message".
    const auto complain = [err](const QString &message) {
        (void)Written(err, (QCoreApplication::applicationName() + u": "_s + message + u'\n').toUtf8());
    };
    const auto print = [out, &complain](const QByteArray &bytes) {
        if (Written(out, bytes))
            return true;
        const int error = errno;
        //: %1 is the system's reason, a sentence: "No space left on device."
        complain(tr("Cannot write to standard output: %1").arg(Reason(error)));
        return false;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Writes the Details report of each scenario file: as text, as a table of the measures or as JSON."));
    // The program's own help and version options rather than Qt's, whose
    // descriptions Qt's translations leave in English for some languages.
    const QCommandLineOption helpOption({u"h"_s, u"help"_s}, tr("Shows this help."));
    const QCommandLineOption versionOption({u"v"_s, u"version"_s}, tr("Shows the program's version."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    const QCommandLineOption formatOption(
        u"format"_s,
        //: text, tsv and json are what the person types: keep them as they are.
        tr("Output format: text (the whole report, the default), tsv (the measures, tab-separated) or json."),
        //: The placeholder of the option's value in --help: "--format <format>".
        tr("format"), u"text"_s);
    parser.addOption(formatOption);
    parser.addPositionalArgument(
        //: The placeholder of a file's name in --help, in capitals as command-line help writes it.
        tr("FILE"), tr("A scenario file (.quorvane)."),
        //: The files in the usage line of --help: "Usage: quorvane-report [options] FILE…".
        tr("FILE…"));

    if (!parser.parse(arguments)) {
        complain(parser.errorText());
        return UsageError;
    }
    if (parser.isSet(helpOption)) {
        // Qt names the program by the path it was started from
        // ("Usage: /usr/bin/quorvane-report"); the usage line names it as a
        // person types it.
        QString help = parser.helpText();
        const QString startedAs = arguments.value(0);
        if (const qsizetype at = help.indexOf(startedAs); !startedAs.isEmpty() && at >= 0)
            help.replace(at, startedAs.size(), QCoreApplication::applicationName());
        return print(help.toUtf8()) ? AllReported : NotAllReported;
    }
    if (parser.isSet(versionOption)) {
        const QString version = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
        return print((version + u'\n').toUtf8()) ? AllReported : NotAllReported;
    }
    const QString formatName = parser.value(formatOption);
    const std::optional<Output::Format> format = Output::FormatNamed(formatName);
    if (!format) {
        //: %1 is what the person typed; text, tsv and json are what they can type: keep them as they are.
        complain(tr("Unknown format “%1”: choose text, tsv or json.").arg(formatName));
        return UsageError;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        complain(tr("Name at least one scenario file."));
        return UsageError;
    }

    QList<ReportedCase> reported;
    for (const QString &file : files) {
        CaseReading reading = ReadCase(file, language);
        if (reading.reported)
            reported.append(std::move(*reading.reported));
        else
            complain(file + u": "_s + reading.error);
    }
    QByteArray bytes;
    switch (*format) {
    case Output::Format::Text:
        bytes = Output::Text(reported, files.size() > 1, QDateTime::currentDateTime()).toUtf8();
        break;
    case Output::Format::Tsv:
        bytes = Output::Tsv(reported).toUtf8();
        break;
    case Output::Format::Json:
        bytes = Output::Json(reported);
        break;
    }
    const bool written = print(bytes);
    return written && reported.size() == files.size() ? AllReported : NotAllReported;
}
