#pragma once

// Why the system refused to read or write a file, from the error number it
// gave (errno), as one sentence in the person's language: the system's own
// sentence would be English whatever the language.

#include <QCoreApplication>
#include <QString>

class FileError {
    Q_DECLARE_TR_FUNCTIONS(FileError)

public:
    [[nodiscard]] static QString readRefused(int error);
    [[nodiscard]] static QString writeRefused(int error);
};
