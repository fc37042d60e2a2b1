#include "SharedBlock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SharedBlockGuard.h"

namespace {

int FlockRetry(int fd, int op) {
    int rc;
    do {
        rc = flock(fd, op);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// 1 when some process holds the block, 0 when nobody does, -1 on error.
// Must run under the guard, so no holder comes or goes meanwhile.
int HeldByAnyone(int fd) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);
        return 0;
    }
    return errno == EWOULDBLOCK ? 1 : -1;
}

// The hold that a creating process keeps for the rest of its life, as the
// creation handle of a Windows file mapping does. One per block name.
void KeepCreationHold(const std::string& posix) {
    static std::mutex m;
    static std::set<std::string> kept;
    std::lock_guard<std::mutex> lock(m);
    if (kept.count(posix)) return;
    int fd = shm_open(posix.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) return;
    if (FlockRetry(fd, LOCK_SH) != 0) {
        close(fd);
        return;
    }
    kept.insert(posix);  // fd stays open until the process ends
}

}  // namespace

SharedBlock::~SharedBlock() { Close(); }

std::string SharedBlock::PosixName(const char* name) {
    const char* ns = std::getenv("VELTRANE_SHM_NAMESPACE");
    std::string tail = std::string(ns ? ns : "") + (name ? name : "");
    for (char& c : tail)
        if (c == '/') c = '_';
    return "/" + tail;
}

void SharedBlock::Remove(const char* name) {
    std::string posix = PosixName(name);
    shm_unlink(posix.c_str());
    shm_unlink((posix + ".lock").c_str());
}

bool SharedBlock::Fail(Step step, int error) {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    error_ = error;
    failedStep_ = step;
    return false;
}

bool SharedBlock::MapView(std::uint32_t size) {
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (view == MAP_FAILED) return Fail(Step::Map, errno);
    view_ = view;
    size_ = size;
    failedStep_ = Step::None;
    return true;
}

bool SharedBlock::Open(const char* name, std::uint32_t size) {
    Close();
    created_ = false;
    if (size == 0) return Fail(Step::Open, EINVAL);
    std::string posix = PosixName(name);
    SharedBlockGuard guard(posix);
    if (!guard.Held()) return Fail(Step::Open, guard.Error());

    fd_ = shm_open(posix.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd_ < 0) return Fail(Step::Open, errno);
    int held = HeldByAnyone(fd_);
    if (held < 0) return Fail(Step::Open, errno);
    if (held == 0) return Fail(Step::Open, ENOENT);  // a file left behind, not a live block
    if (FlockRetry(fd_, LOCK_SH) != 0) return Fail(Step::Open, errno);
    struct stat st;
    if (fstat(fd_, &st) != 0) return Fail(Step::Open, errno);
    if (st.st_size < static_cast<off_t>(size)) return Fail(Step::Open, EINVAL);
    return MapView(size);
}

bool SharedBlock::Create(const char* name, std::uint32_t size) {
    Close();
    created_ = false;
    if (size == 0) return Fail(Step::Create, EINVAL);
    std::string posix = PosixName(name);
    SharedBlockGuard guard(posix);
    if (!guard.Held()) return Fail(Step::Create, guard.Error());

    fd_ = shm_open(posix.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return Fail(Step::Create, errno);
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        // Nobody holds it: whatever the file holds is stale. Cut it to nothing
        // and grow it again, which leaves it all zeros.
        if (ftruncate(fd_, 0) != 0 || ftruncate(fd_, static_cast<off_t>(size)) != 0)
            return Fail(Step::Create, errno);
        if (FlockRetry(fd_, LOCK_SH) != 0) return Fail(Step::Create, errno);
        created_ = true;
    } else if (errno != EWOULDBLOCK) {
        return Fail(Step::Create, errno);
    } else {
        if (FlockRetry(fd_, LOCK_SH) != 0) return Fail(Step::Create, errno);
        struct stat st;
        if (fstat(fd_, &st) != 0) return Fail(Step::Create, errno);
        if (st.st_size < static_cast<off_t>(size)) return Fail(Step::Create, EINVAL);
    }
    if (!MapView(size)) {
        created_ = false;
        return false;
    }
    KeepCreationHold(posix);
    return true;
}

void SharedBlock::Close() {
    if (view_) munmap(view_, size_);
    if (fd_ >= 0) close(fd_);  // closing drops this object's flock
    view_ = nullptr;
    fd_ = -1;
    size_ = 0;
}

void SharedBlock::KeepUntilExit() {
    // The descriptor and the mapping are left to the end of the process.
    view_ = nullptr;
    fd_ = -1;
    size_ = 0;
}
