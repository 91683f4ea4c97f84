#include "reportcommand.h"

#include "output.h"
#include "reportedcase.h"

#include <QCommandLineParser>
#include <QDateTime>

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

void Write(std::FILE *stream, const QByteArray &bytes) { std::fwrite(bytes.constData(), 1, bytes.size(), stream); }

// A line on standard error as QCommandLineParser writes its own:
// "quorvane-report: message".
void Complain(const QString &message)
{
    Write(stderr, (QCoreApplication::applicationName() + u": "_s + message + u'\n').toUtf8());
}

} // namespace

int ReportCommand::Run(const QStringList &arguments, const QString &language)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Writes the Details report of each scenario file: as text, as a table of the measures or as JSON."));
    parser.addHelpOption();
    parser.addVersionOption();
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

    // An unknown option is a usage error like the others; then process()
    // answers --help, --help-all and --version as Qt words them, and exits.
    if (!parser.parse(arguments)) {
        Complain(parser.errorText());
        return UsageError;
    }
    parser.process(arguments);
    const QString formatName = parser.value(formatOption);
    const std::optional<Output::Format> format = Output::FormatNamed(formatName);
    if (!format) {
        //: %1 is what the person typed; text, tsv and json are what they can type: keep them as they are.
        Complain(tr("Unknown format “%1”: choose text, tsv or json.").arg(formatName));
        return UsageError;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        Complain(tr("Name at least one scenario file."));
        return UsageError;
    }

    QList<ReportedCase> reported;
    for (const QString &file : files) {
        CaseReading reading = ReadCase(file, language);
        if (reading.reported)
            reported.append(std::move(*reading.reported));
        else
            Complain(file + u": "_s + reading.error);
    }
    switch (*format) {
    case Output::Format::Text:
        Write(stdout, Output::Text(reported, files.size() > 1, QDateTime::currentDateTime()).toUtf8());
        break;
    case Output::Format::Tsv:
        Write(stdout, Output::Tsv(reported).toUtf8());
        break;
    case Output::Format::Json:
        Write(stdout, Output::Json(reported));
        break;
    }
    return reported.size() == files.size() ? AllReported : NotAllReported;
}
