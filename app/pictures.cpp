/*
 * Loads PNG files from the resource folder and keeps each picture after its first successful read.
 * Info32() and Calc96() each hold their own static PictureCache, which calls ReadPng().
 */
#include "pictures.h"

#include "resourcefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

using namespace Qt::StringLiterals;

PictureCache::PictureCache(QString folder, QString fileName)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName))
{}

QPixmap PictureCache::picture()
{
    if (!m_picture.isNull())
        return m_picture;

    const QDir folder(m_folder);
    QPixmap picture = ReadPng(folder.filePath(m_fileName));
    if (!picture.isNull() && qGuiApp->devicePixelRatio() > 1) {
        QPixmap doubleSize = ReadPng(folder.filePath(QFileInfo(m_fileName).completeBaseName() + u"@2x.png"_s));
        if (!doubleSize.isNull()) {
            // With a ratio of 2, an image 64 pixels wide takes up 32 in the layout, the same as
            // the normal one.
            doubleSize.setDevicePixelRatio(2);
            picture = doubleSize;
        }
    }
    m_picture = picture;
    return m_picture;
}

QPixmap ReadPng(const QString &path)
{
    // With format detection on, even a reader told "png" first loads every
    // image-format plugin (GIF, ICO, JPEG and libjpeg) to probe the content.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap Info32()
{
    static PictureCache cache(ResourceFolder(), u"Info32.png"_s);
    return cache.picture();
}

QPixmap Calc96()
{
    static PictureCache cache(ResourceFolder(), u"Calc96.png"_s);
    return cache.picture();
}
