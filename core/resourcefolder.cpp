#include "resourcefolder.h"

#include <QCoreApplication>
#include <QDir>

QString ResourceFolder()
{
    // The same relative path leads from the program to its pictures in the
    // build tree and wherever it is installed.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUORVANE_RESOURCE_FOLDER));
}
