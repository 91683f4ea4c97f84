#pragma once

// The two pictures the windows show, files in the resource folder
// (resourcefolder.h).

#include <QPixmap>
#include <QString>

// One picture file: loaded once when found, looked up again on every call
// while it is missing or unreadable. On a high-DPI screen the "@2x" file
// beside it is used when present.
class PictureCache {
public:
    PictureCache(QString folder, QString fileName);

    [[nodiscard]] QPixmap picture(); // null while not found

private:
    QString m_folder;
    QString m_fileName;
    QPixmap m_picture;
};

// A PNG file read by Qt's own reader, without loading the image-format
// plugins that Qt otherwise loads to probe a file's content; null when
// missing or unreadable.
[[nodiscard]] QPixmap ReadPng(const QString &path);

[[nodiscard]] QPixmap Info32(); // 32 x 32 information symbol
[[nodiscard]] QPixmap Calc96(); // the About box's picture
