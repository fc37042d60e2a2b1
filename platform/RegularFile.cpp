/*
 * Opens paths for reading and turns away whatever is not a regular file. OpenRegularFileDescriptor
 * does the check, and both the stdio form and the whole-file readers go through it. The two
 * ReadRegularFile overloads share ReadWhole and differ in the buffer they hand it.
 * NotRegularFileError looks at the path alone and opens nothing.
 */
#include "RegularFile.h"

#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ProcessInfo.h"

namespace platform {

const char* NotRegularFileText() { return "Not a regular file (a device, a pipe or a socket)"; }

int OpenRegularFileDescriptor(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading does not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    // The check is on the open descriptor, not the path, so a path renamed in between cannot swap
    // in a file that was not checked.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
        close(fd);
        // Set after close, which may change errno itself.
        errno = error;
        return -1;
    }
    // Non-blocking mode was needed for the open alone; callers get a descriptor with the flag
    // cleared.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FILE* OpenRegularFile(const std::string& path, const char* mode) {
    const int fd = OpenRegularFileDescriptor(path);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, mode ? mode : "r");
    if (!file) {
        // A failed fdopen leaves the descriptor open, so it is closed here; after success it
        // belongs to the FILE and fclose ends it.
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

int NotRegularFileError(const std::string& path) {
    struct stat st {};
    // Any stat failure gives 0 too, so 0 does not promise that the path can be opened.
    if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
}

namespace {

// Opens the file and reads it whole into the buffer that place(size) gives;
// got is what was read (less than the size for a file that shrank meanwhile).
template <typename Place>
bool ReadWhole(const std::string& path, std::size_t limit, std::size_t& got, std::string& problem, Place place) {
    got = 0;
    const int fd = OpenRegularFileDescriptor(path);
    if (fd < 0) {
        problem = errno == kNotRegularFile || errno == EISDIR ? "not a regular file" : SystemErrorText(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        problem = SystemErrorText(errno);
        close(fd);
        return false;
    }
    // A file of exactly limit bytes passes. With a limit of 5242880 the message says 5 MB, as the
    // shift drops any fraction.
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        close(fd);
        return problem = "larger than " + std::to_string(limit >> 20) + " MB", false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    char* buffer = place(size);
    int error = 0;
    // One read may return less than asked, so it goes on until size bytes are in. A file that grew
    // is read only up to the size seen by fstat.
    while (got < size) {
        const ssize_t n = read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    if (error != 0) return problem = SystemErrorText(error), false;
    return true;
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& problem) {
    bytes.clear();
    std::size_t got = 0;
    const bool ok = ReadWhole(path, limit, got, problem, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    bytes.resize(ok ? got : 0);  // a file that shrank while it was read
    return ok;
}

bool ReadRegularFile(const std::string& path, std::size_t limit, FileBytes& bytes, std::string& problem) {
    bytes = FileBytes{};
    std::size_t got = 0;
    const bool ok = ReadWhole(path, limit, got, problem, [&bytes](std::size_t size) {
        // Not filled first: every byte kept is one the read wrote.
        bytes.data = std::make_unique_for_overwrite<char[]>(size > 0 ? size : 1);
        return bytes.data.get();
    });
    if (!ok) bytes.data.reset();
    bytes.size = ok ? got : 0;
    return ok;
}

}  // namespace platform
