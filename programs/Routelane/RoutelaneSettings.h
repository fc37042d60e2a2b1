#pragma once
// Routelane's folders: the first ini file of the candidates that opens gives
// the route folder, the log folder and the navigation-data folder of its
// [DIRECTORY_PATHS] section.
#include <string>

struct RoutelaneSettings {
    static constexpr int kCandidateCount = 7;
    static const char* const kCandidates[kCandidateCount];
    static constexpr const char* kNoIniFile = "Can not find an INI file to read";

    std::string iniFile;  // the last candidate tried
    std::string routeFolder, logFolder, navDataFolder;
    // Where the route page loads its map script from: [WEB_MAP] ScriptService
    // of the same ini file, as the main program's maps take it; the web
    // service when the file does not name one.
    std::string scriptService;

    // False with the error text when no candidate opens or a value is missing;
    // the values read before that stay set.
    bool Read(std::string* error);
    // Reads the one file (a test or a user's choice).
    bool ReadFrom(const std::string& file, std::string* error);

    std::string AirportFile() const { return navDataFolder + "/KPXAPT.dat"; }
    std::string UsingLine() const { return "Using the ini file  -->" + iniFile + " "; }
};
