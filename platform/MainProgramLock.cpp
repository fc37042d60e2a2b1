#include "MainProgramLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "SharedBlock.h"

namespace {
constexpr const char* kName = "VeltraneMainProgram";

std::string PosixName() { return SharedBlock::PosixName(kName); }

int LockRetry(int fd, int op) {
    int rc;
    do {
        rc = flock(fd, op);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

int ReadPid(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? std::atoi(text) : 0;
}
}  // namespace

MainProgramLock::~MainProgramLock() { Release(); }

bool MainProgramLock::Take(int* holderPid) {
    if (holderPid) *holderPid = 0;
    if (fd_ >= 0) return true;
    const std::string posix = PosixName();
    const int fd = shm_open(posix.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    if (LockRetry(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno;
        if (holderPid && error_ == EWOULDBLOCK) *holderPid = ReadPid(fd);
        close(fd);
        return false;
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%d\n", static_cast<int>(getpid()));
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text, static_cast<std::size_t>(n), 0) != n) {
        error_ = errno;
        close(fd);
        return false;
    }
    fd_ = fd;
    error_ = 0;
    return true;
}

void MainProgramLock::Release() {
    if (fd_ < 0) return;
    shm_unlink(PosixName().c_str());
    close(fd_);
    fd_ = -1;
}

bool MainProgramLock::IsHeld() {
    const int fd = shm_open(PosixName().c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

std::string MainProgramLock::DescribeProcess(int pid) {
    if (pid <= 0) return "another process";
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return (name.empty() ? std::string("process") : name) + " (process " + std::to_string(pid) + ")";
}

void MainProgramLock::RemoveStale() {
    const std::string posix = PosixName();
    const int fd = shm_open(posix.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) shm_unlink(posix.c_str());
    close(fd);
}
