/*
 * Finds the ini file to use and fills the folders and the map script source from it. Read tries
 * the candidates in their order and hands the first that opens to ReadFrom, which opens it again
 * and takes the three folder values in turn. Both report failure through the error text and leave
 * iniFile at the file last tried.
 */
#include "RoutelaneSettings.h"

#include "Ini_File_Reader.h"
#include "MapPages.h"

const char* const RoutelaneSettings::kCandidates[kCandidateCount] = {
    "C:\\Program Files\\Kestrane\\Navelle\\Executable\\VentaroMcdu.ini",
    "C:\\Program Files\\Kestrane\\Veltrane\\Executable\\Veltrane.ini",
    "VentaroDisplay.ini",
    "C:\\Program Files\\Kestrane\\Corvanel\\Executable\\Corvanel.ini",
    "C:\\Program Files\\Kestrane\\routes\\CoRoute.ini",
    "C:\\Program Files\\Kestrane\\Z15Corvanel\\Executable\\Z15Corvanel.ini",
    "C:\\Program Files\\Kestrane\\Z15\\Executable\\Z15.ini",
};

namespace {
// A folder as this system's paths take it: "\" separators become "/",
// leading blanks go.
std::string Folder(std::string value) {
    // A value of only blanks becomes empty. Trailing separators go too, so that "/" and a name can
    // be appended: " C:\Routes\" gives "C:/Routes", while a lone "/" stays.
    const auto first = value.find_first_not_of(" \t");
    value = first == std::string::npos ? std::string() : value.substr(first);
    for (char& c : value)
        if (c == '\\') c = '/';
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    return value;
}
}  // namespace

bool RoutelaneSettings::Read(std::string* error) {
    for (const char* candidate : kCandidates) {
        iniFile = candidate;
        Ini_File_Reader reader;
        // The first file that opens settles the search, even when it lacks a key; later candidates
        // are not tried then.
        if (reader.OpenFile(candidate)) return ReadFrom(candidate, error);
    }
    scriptService = MapPages::ScriptService(nullptr);
    *error = kNoIniFile;
    return false;
}

bool RoutelaneSettings::ReadFrom(const std::string& file, std::string* error) {
    iniFile = file;
    scriptService = MapPages::ScriptService(file.c_str());
    Ini_File_Reader reader;
    if (!reader.OpenFile(file)) {
        *error = kNoIniFile;
        return false;
    }
    struct Key {
        const char* name;
        std::string* into;
    };
    const Key keys[] = {{"CompanyRoutes", &routeFolder}, {"LogFilePath", &logFolder}, {"NavData", &navDataFolder}};
    for (const Key& key : keys) {
        std::string value;
        if (!reader.LookForValue("DIRECTORY_PATHS", key.name, value)) {
            *error = reader.GetErrorText();
            return false;
        }
        *key.into = Folder(value);
    }
    return true;
}
