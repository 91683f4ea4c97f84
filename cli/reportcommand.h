#pragma once

// quorvane-report's command line, read by QCommandLineParser:
//   quorvane-report [--format text|tsv|json] FILE…
// Every file is read and reported (reportedcase.h) and the reports are
// written to standard output in the format asked for (output.h); a file that
// cannot be reported is named on standard error with the reason, and the
// others are still reported. --help and --version print and end the program.
// Output that cannot be written whole (a full device, a closed pipe) is an
// error like a bad file: said on standard error, status 1.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

class ReportCommand {
    Q_DECLARE_TR_FUNCTIONS(ReportCommand)

public:
    enum Status {
        AllReported = 0,
        NotAllReported = 1, // a file not reported, or the output not written
        UsageError = 2,     // no file, an unknown option or format
    };

    // arguments as QCoreApplication::arguments() has them; language the one
    // the translations were installed in, which a shipped example's title
    // and note are read in. The program writes to stdout and stderr; tests
    // pass other streams.
    [[nodiscard]] static int Run(const QStringList &arguments, const QString &language, std::FILE *out = stdout,
                                 std::FILE *err = stderr);
};
