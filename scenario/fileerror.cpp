/*
 * Turns errno values into translated sentences, with separate switches for reading and writing
 * because one number can call for different words: ENOENT is a missing file when reading, but a
 * missing folder when writing.
 */
#include "fileerror.h"

#include <cerrno>

QString FileError::readRefused(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return tr("You are not allowed to read it.");
    case ENOENT:
    case ENOTDIR:
        return tr("There is no such file.");
    case ENAMETOOLONG:
        return tr("The file’s name is too long.");
    // Zero is no error number, so this sentence leaves it out instead of ending in "(error 0)".
    case 0:
        return tr("The system could not read the file.");
    default:
        //: %1 is the system's error number.
        return tr("The system could not read the file (error %1).").arg(error);
    }
}

QString FileError::writeRefused(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return tr("You are not allowed to write there.");
    case EROFS:
        return tr("The disk is read-only.");
    case ENOSPC:
    // A used-up quota is told as a full disk, though the disk itself may have room.
    case EDQUOT:
        return tr("The disk is full.");
    case ENOENT:
    case ENOTDIR:
        return tr("The folder does not exist.");
    case ENAMETOOLONG:
        return tr("The file’s name is too long.");
    case EISDIR:
        return tr("A folder has that name.");
    case 0:
        return tr("The system refused to write the file.");
    default:
        //: %1 is the system's error number.
        return tr("The system refused to write the file (error %1).").arg(error);
    }
}
