#pragma once
// Opening files that programs read from outside: only regular files. A
// device, a FIFO or a socket named by a setting is refused at once (it would
// block the open or never end), with kNotRegularFile as the error.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {

// The errno value for a path that names neither a regular file nor nothing;
// SystemErrorText gives its text.
constexpr int kNotRegularFile = 0x10000 + 1;

// The text for kNotRegularFile.
const char* NotRegularFileText();

// Opens a regular file for reading with the stdio mode ("r", "rb"); the open
// itself never waits. Null with errno set (EISDIR for a folder,
// kNotRegularFile for anything else that is not a regular file).
FILE* OpenRegularFile(const std::string& path, const char* mode);

// The descriptor form: a regular file opened read-only, or -1 with errno set.
int OpenRegularFileDescriptor(const std::string& path);

// 0 when the path names a regular file or nothing; else EISDIR or
// kNotRegularFile.
int NotRegularFileError(const std::string& path);

// The file's bytes, read whole; false with the reason (the system's text,
// "not a regular file" or "larger than N MB") when it cannot be read whole
// within limit bytes.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& problem);

// A file's bytes in a buffer of their own, for large files read once: the
// buffer is not filled before the read writes it. Empty on failure.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// The same as above into such a buffer.
bool ReadRegularFile(const std::string& path, std::size_t limit, FileBytes& bytes, std::string& problem);

}  // namespace platform
