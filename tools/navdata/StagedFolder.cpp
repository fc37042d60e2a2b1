/*
 * Collects output files in a temporary folder inside the target and then moves them out by rename.
 * Begin must succeed before Path is used or Commit is called, since it sets stage_, which the
 * other methods and the destructor work on.
 */
#include "StagedFolder.h"

#include <stdlib.h>

#include <cerrno>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

StagedFolder::StagedFolder(std::string target) : target_(std::move(target)) {}

// An empty stage_ means Begin never made a folder, so there is nothing to remove. After a full
// Commit the folder is still there, but empty.
StagedFolder::~StagedFolder() {
    if (stage_.empty()) return;
    std::error_code ec;
    fs::remove_all(stage_, ec);
}

bool StagedFolder::Begin(std::string& error) {
    std::error_code ec;
    fs::create_directories(target_, ec);
    if (ec || !fs::is_directory(target_, ec)) {
        error = target_ + ": cannot make the folder (" + (ec ? ec.message() : "not a folder") + ")";
        return false;
    }
    // Being inside the target keeps the stage on the same file system, which rename needs.
    std::string pattern = (fs::path(target_) / ".navdata_convert-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        error = target_ + ": cannot write in the folder (" + std::generic_category().message(errno) + ")";
        return false;
    }
    stage_ = name.data();
    return true;
}

bool StagedFolder::Commit(std::string& error) {
    std::error_code ec;
    // The names are gathered before the first rename, because moving entries out during the
    // iteration could disturb it.
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(stage_, ec)) files.push_back(e.path());
    if (ec) {
        error = stage_ + ": " + ec.message();
        return false;
    }
    for (const fs::path& f : files) {
        fs::rename(f, fs::path(target_) / f.filename(), ec);
        if (ec) {
            error = (fs::path(target_) / f.filename()).string() + ": cannot be replaced (" + ec.message() + ")";
            return false;
        }
    }
    return true;
}
