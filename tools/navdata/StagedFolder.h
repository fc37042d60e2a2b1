#pragma once
// A set of files written together: they go into a hidden folder inside the
// target folder and are moved into the target only when all are written, so
// that a failed conversion leaves the target as it was (no table half written,
// no set of tables from two conversions).
#include <string>

class StagedFolder {
public:
    explicit StagedFolder(std::string target);
    // Removes the hidden folder with what it still holds.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Makes the target folder (with its parents) when missing, and the hidden
    // folder in it; false with the reason.
    bool Begin(std::string& error);
    // The folder to write the files into.
    const std::string& Path() const { return stage_; }
    // Moves every file written into the target, over files of the same names.
    bool Commit(std::string& error);

private:
    std::string target_;
    std::string stage_;
};
