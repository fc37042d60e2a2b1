#pragma once
// Offsets.Dat, the airport datum offsets of the earth viewer: its writer and
// its backup copy. The reader is the airport table's ReadElevationFile.
#include <string>

class AirportManager;

class OffsetsFile {
public:
    static constexpr const char* kHeader = ";\n;Airport ground level datum offsets for Google Earth \n\n";
    static constexpr int kLineSize = 128;

    // The table's airports (slot 1 on), one line each after the header,
    // replacing the file whole; false with the reason on failure.
    static bool Write(AirportManager& airports, const std::string& path, std::string& error);
    // A copy of the file as it stands (none when there is no file yet).
    static bool Backup(const std::string& from, const std::string& to, std::string& error);
};
