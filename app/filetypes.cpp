/*
 * Builds a static table of two records once and hands out references to it.
 */
#include "filetypes.h"

using namespace Qt::StringLiterals;

std::vector<FileType> FileTypes::pAllFileTypes;

void FileTypes::Initialize()
{
    if (!pAllFileTypes.empty())
        return;
    // The order matters: Text() reads index 0 and UntitledType() index 1.
    pAllFileTypes.push_back({.name = u"text"_s, .macType = u"TEXT"_s, .macCreator = u"R*ch"_s, .imported = true});
    pAllFileTypes.push_back({.imported = true});
}

const FileType &FileTypes::Text() { return pAllFileTypes.at(0); }

const FileType &FileTypes::UntitledType() { return pAllFileTypes.at(1); }

const std::vector<FileType> &FileTypes::all() { return pAllFileTypes; }
