#pragma once

// The document types the application declares. It opens and saves no files,
// so nothing reads them beyond start-up, which builds them once.

#include <QString>

#include <vector>

struct FileType {
    QString name{};
    QString extensions{};
    QString macType{};    // four-character type code
    QString macCreator{}; // four-character creator code
    QString mimeType{};
    QString conformsTo{};
    bool imported = false;
};

class FileTypes {
public:
    static void Initialize(); // builds the records; later calls change nothing

    [[nodiscard]] static const FileType &Text();
    [[nodiscard]] static const FileType &UntitledType();
    [[nodiscard]] static const std::vector<FileType> &all();

private:
    static std::vector<FileType> pAllFileTypes;
};
