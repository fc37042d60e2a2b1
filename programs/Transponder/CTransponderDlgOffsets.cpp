// Offsets.Dat: each airport's datum offset for the earth viewer, saved with
// the file before kept as Offsets_old.Dat.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "AtomicFile.h"
#include "CLocale.h"
#include "CTransponderDlg.h"
#include "PathResolver.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineSize = 128;
}

void CTransponderDlg::SaveOffsets() {
    std::string error;
    if (!CopyOffsetsBackup(error) || !WriteOffsets(error))
        view_->ShowMessage(error.c_str(), "CTransponderDlg::SaveOffsets");
}

// The file as it stands becomes the backup (a plain copy, no shell); no file yet, no backup.
bool CTransponderDlg::CopyOffsetsBackup(std::string& error) {
    const std::string source = platform::ResolvePath(kOffsetsName);
    FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) return errno == ENOENT || (error = source + " : " + std::strerror(errno), false);
    AtomicFile backup;
    bool ok = backup.Begin(platform::ResolvePath(kOffsetsBackupName), AtomicFile::Start::Empty, "wb");
    char buffer[4096];
    std::size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) ok = std::fwrite(buffer, 1, n, backup.Stream()) == n;
    ok = ok && !std::ferror(in) && backup.Commit();
    std::fclose(in);
    if (!ok) error = platform::ResolvePath(kOffsetsBackupName) + " : " + std::strerror(backup.Error() ? backup.Error() : EIO);
    return ok;
}

bool CTransponderDlg::WriteOffsets(std::string& error) {
    const std::string path = platform::ResolvePath(kOffsetsName);
    AtomicFile file;
    if (!file.Begin(path, AtomicFile::Start::Empty, "w")) {
        error = path + " : " + std::strerror(file.Error());
        return false;
    }
    platform::ScopedCLocale numbers;
    FILE* out = file.Stream();
    bool ok = std::fputs(";\n;Airport ground level datum offsets for Google Earth \n\n", out) >= 0;
    // Slot 0 of the table is its reserved empty record: airports start at 1.
    const int count = airports_.GetNumberOfAirports();
    for (int i = 1; ok && i < count; ++i) {
        AirportRecord record;
        if (!airports_.GetAirportRecordFt(i, &record) || !record.ident[0]) continue;
        // The reader keeps the blank after the bar: it is not doubled.
        const char* gap = record.name[0] == ' ' ? "" : " ";
        char line[kLineSize];
        FormatText(line, sizeof line, "%s| %6.1f|%s%s\n", record.ident, record.elevation, gap, record.name);
        ok = std::fputs(line, out) >= 0;
    }
    if (ok && file.Commit()) return true;
    error = path + " : " + std::strerror(file.Error() ? file.Error() : EIO);
    return false;
}
