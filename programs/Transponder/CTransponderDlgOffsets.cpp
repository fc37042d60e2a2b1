// Save: Offsets.Dat rewritten from the airport table, the file before kept as Offsets_old.Dat.
#include <string>

#include "CTransponderDlg.h"
#include "OffsetsFile.h"
#include "PathResolver.h"

void CTransponderDlg::SaveOffsets() {
    // Both names resolve to the one file, whatever the case of the name on disk.
    const std::string path = platform::ResolvePath(kOffsetsName);
    std::string error;
    if (!OffsetsFile::Backup(path, platform::ResolvePath(kOffsetsBackupName), error) ||
        !OffsetsFile::Write(airports_, path, error))
        view_->ShowMessage(error.c_str(), "CTransponderDlg::SaveOffsets");
}
