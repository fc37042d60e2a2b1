/*
 * Path helpers that leave a folder ending in its separator.
 */
#include <cstring>
#include <string>

#include "ProcessInfo.h"
#include "TextFunctions.h"

char* CutFileName(char* path) {
    if (!path) return nullptr;
    // Paths taken from Windows ini files keep their backslashes.
    char* backslash = std::strrchr(path, '\\');
    char* slash = std::strrchr(path, '/');
    char* last = backslash > slash ? backslash : slash;
    // Cuts in place after the later separator, so "/data/a.ini" becomes "/data/"; a bare name
    // stays whole.
    if (last) last[1] = '\0';
    return path;
}

char* GetProgramFolder(char* destination, int n) {
    if (!destination || n < 1) return nullptr;
    // Cleared first so that an unknown folder leaves an empty text.
    destination[0] = '\0';
    std::string folder = platform::ProgramFolder();
    if (folder.empty()) return nullptr;
    if (folder.back() != '/') folder += '/';
    return CopyText(destination, folder.c_str(), n);
}
