#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ProcessInfo.h"

namespace platform {

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& problem) {
    bytes.clear();
    // Opened without blocking, so that opening a pipe never waits for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return problem = SystemErrorText(errno), false;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return problem = "not a regular file", false;
    }
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        close(fd);
        return problem = "larger than " + std::to_string(limit >> 20) + " MB", false;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    int error = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    if (error != 0) return problem = SystemErrorText(error), false;
    bytes.resize(got);  // a file that shrank while it was read
    return true;
}

}  // namespace platform
