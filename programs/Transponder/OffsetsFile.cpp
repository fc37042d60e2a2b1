#include "OffsetsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "AirportManager.h"
#include "AtomicFile.h"
#include "CLocale.h"
#include "TextFunctions.h"

namespace {
bool Fail(std::string& error, const std::string& path, int code) {
    error = path + " : " + std::strerror(code ? code : EIO);
    return false;
}
}  // namespace

bool OffsetsFile::Backup(const std::string& from, const std::string& to, std::string& error) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return errno == ENOENT || Fail(error, from, errno);
    AtomicFile backup;
    bool ok = backup.Begin(to, AtomicFile::Start::Empty, "wb");
    char buffer[4096];
    std::size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) ok = std::fwrite(buffer, 1, n, backup.Stream()) == n;
    ok = ok && !std::ferror(in) && backup.Commit();
    std::fclose(in);
    return ok || Fail(error, to, backup.Error());
}

bool OffsetsFile::Write(AirportManager& airports, const std::string& path, std::string& error) {
    AtomicFile file;
    if (!file.Begin(path, AtomicFile::Start::Empty, "w")) return Fail(error, path, file.Error());
    platform::ScopedCLocale numbers;
    FILE* out = file.Stream();
    bool ok = std::fputs(kHeader, out) >= 0;
    // Slot 0 of the table is its reserved empty record: airports start at 1.
    const int count = airports.GetNumberOfAirports();
    for (int i = 1; ok && i < count; ++i) {
        AirportRecord record;
        if (!airports.GetAirportRecordFt(i, &record) || !record.ident[0]) continue;
        // The reader keeps the blank after the bar: it is not doubled, nor
        // added to a name that would then lose its last character.
        const bool full = std::strlen(record.name) >= static_cast<std::size_t>(AirportManager::kNameLimit);
        const char* gap = record.name[0] == ' ' || full ? "" : " ";
        char line[kLineSize];
        FormatText(line, sizeof line, "%s| %6.1f|%s%s\n", record.ident, record.elevation, gap, record.name);
        ok = std::fputs(line, out) >= 0;
    }
    // The lines the reader refused go back as they were.
    for (int i = 0; ok && i < airports.GetNumberOfBadLines(); ++i) {
        const char* kept = airports.GetBadLine(i);
        if (kept && kept[std::strspn(kept, " \t")]) ok = std::fputs(kept, out) >= 0 && std::fputc('\n', out) != EOF;
    }
    return (ok && file.Commit()) || Fail(error, path, file.Error());
}
