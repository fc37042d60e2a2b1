#pragma once
// Writes a replacement for a file into a temporary file in the same folder;
// Commit flushes it to disk and renames it over the file, so the file is
// always either the old one or the whole new one.
#include <cstdio>
#include <string>

class AtomicFile {
public:
    enum class Start {
        Empty,         // the new content starts empty ("w")
        CopyExisting,  // starts as a copy of the file, which need not exist ("a")
        CopyRequired,  // starts as a copy of the file, which must exist ("r+")
    };

    AtomicFile() = default;
    ~AtomicFile();  // discards an uncommitted replacement
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file and opens it with the stdio mode ("w", "r+",
    // "a", "w+" ...). False with Error() set (an errno value) on failure.
    bool Begin(const std::string& path, Start start, const char* mode);
    FILE* Stream() const { return stream_; }
    const std::string& TargetPath() const { return target_; }
    const std::string& TempPath() const { return temp_; }

    // Flush, fsync, close, rename over the target, fsync the folder.
    bool Commit();
    // A file made again whenever it is wanted (a web page drawn from the
    // plan) need not reach the disk before Commit returns: it is still
    // replaced whole, but without the two fsyncs.
    void SetDurable(bool durable) { durable_ = durable; }
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();
    int Error() const { return error_; }

    // At start-up: removes from the folder the temporaries of saves whose
    // process was killed, and the files ending in stagingSuffix (another
    // writer's staging copies, left by a killed save; none when null).
    static void RemoveStaleIn(const std::string& folder, const char* stagingSuffix = nullptr);

private:
    FILE* stream_ = nullptr;
    std::string target_;
    std::string temp_;
    int error_ = 0;
    bool durable_ = true;
};
