#include "SharedBlock.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <vector>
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

// The holds this process keeps until it ends: the creation hold of each block
// it created (the Windows creation handle) and the descriptors of views left
// mapped. The table is never destroyed, so holders that end during static
// destruction still find it; at exit the holds are let go and a block nobody
// else holds is removed.
struct ProcessHolds {
    std::mutex mutex;
    std::set<std::string> created;
    std::map<std::string, std::vector<int>> fds;
    std::set<SharedBlock*> open;  // objects that hold a block now
    bool cleanupRegistered = false;
    bool exited = false;  // the exit clean-up has run
};

ProcessHolds& Holds() {
    static ProcessHolds* holds = new ProcessHolds;
    return *holds;
}

// Removes the block's file and lock file when nobody holds the block. Must
// run under the guard, so nobody attaches meanwhile.
void RemoveIfUnheld(const std::string& posix) {
    int fd = shm_open(posix.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd >= 0) {
        const bool unheld = HeldByAnyone(fd) == 0;
        close(fd);
        if (!unheld) return;
        shm_unlink(posix.c_str());
    } else if (errno != ENOENT) {
        return;
    }
    shm_unlink((posix + ".lock").c_str());
}

}  // namespace

// Objects still holding a block when the process ends (never destroyed, or
// destroyed later in the exit) let go here: their views stay mapped, their
// descriptors are closed.
void SharedBlock::LetGoAtExit() {
    ProcessHolds& holds = Holds();
    std::map<std::string, std::vector<int>> fds;
    {
        std::lock_guard<std::mutex> lock(holds.mutex);
        fds.swap(holds.fds);
        holds.created.clear();
        for (SharedBlock* block : holds.open) {
            fds[block->posix_].push_back(block->fd_);
            block->fd_ = -1;
            block->slot_ = -1;
        }
        holds.open.clear();
        holds.exited = true;
    }
    for (auto& [posix, list] : fds) {
        SharedBlockGuard guard(posix);
        for (int fd : list) close(fd);
        if (guard.Held()) RemoveIfUnheld(posix);
    }
}

namespace {

void RegisterCleanup(ProcessHolds& holds) {
    if (!holds.cleanupRegistered) {
        holds.cleanupRegistered = true;
        std::atexit(SharedBlock::LetGoAtExit);
    }
}

// After the exit clean-up a descriptor let go of is closed at once.
void KeepFd(const std::string& posix, int fd) {
    ProcessHolds& holds = Holds();
    {
        std::lock_guard<std::mutex> lock(holds.mutex);
        if (!holds.exited) {
            holds.fds[posix].push_back(fd);
            RegisterCleanup(holds);
            return;
        }
    }
    SharedBlockGuard guard(posix);
    close(fd);
    if (guard.Held()) RemoveIfUnheld(posix);
}

void Track(SharedBlock* block, bool open) {
    ProcessHolds& holds = Holds();
    std::lock_guard<std::mutex> lock(holds.mutex);
    if (open) {
        holds.open.insert(block);
        RegisterCleanup(holds);
    } else {
        holds.open.erase(block);
    }
}

bool Exited() {
    ProcessHolds& holds = Holds();
    std::lock_guard<std::mutex> lock(holds.mutex);
    return holds.exited;
}

void KeepCreationHold(const std::string& posix) {
    {
        ProcessHolds& holds = Holds();
        std::lock_guard<std::mutex> lock(holds.mutex);
        if (!holds.created.insert(posix).second) return;
    }
    int fd = shm_open(posix.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) return;
    if (FlockRetry(fd, LOCK_SH) != 0) {
        close(fd);
        return;
    }
    KeepFd(posix, fd);  // open until the process ends
}

// User slots: one-byte OFD write locks in a range of the block object. They
// are apart from the flocks and go with the descriptor that took them.
constexpr off_t kSlotBase = 0;
constexpr int kSlots = 4096;

struct flock SlotLock(short type, off_t start, off_t length) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    return fl;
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
    Track(this, true);
    return true;
}

bool SharedBlock::Open(const char* name, std::uint32_t size) {
    Close();
    created_ = false;
    if (size == 0) return Fail(Step::Open, EINVAL);
    std::string posix = PosixName(name);
    posix_ = posix;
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
    posix_ = posix;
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
    view_ = nullptr;
    size_ = 0;
    slot_ = -1;
    Track(this, false);
    // After the exit clean-up took the descriptor, a detach may still have
    // made the lock file again.
    if (fd_ < 0 && !(Exited() && !posix_.empty())) return;
    SharedBlockGuard guard(posix_);
    if (fd_ >= 0) close(fd_);  // closing drops this object's flock and slot
    fd_ = -1;
    if (guard.Held()) RemoveIfUnheld(posix_);
}

void SharedBlock::KeepUntilExit() {
    // The mapping is left to the end of the process; the descriptor is let go
    // at exit, when the last holder removes the block.
    Track(this, false);
    if (fd_ >= 0) KeepFd(posix_, fd_);
    view_ = nullptr;
    fd_ = -1;
    size_ = 0;
    slot_ = -1;
}

bool SharedBlock::TakeUserSlot() {
    if (fd_ < 0) return false;
    if (slot_ >= 0) return true;
    for (int i = 0; i < kSlots; ++i) {
        struct flock fl = SlotLock(F_WRLCK, kSlotBase + i, 1);
        if (fcntl(fd_, F_OFD_SETLK, &fl) == 0) {
            slot_ = i;
            return true;
        }
        if (errno != EAGAIN && errno != EACCES) return false;
    }
    return false;
}

void SharedBlock::ReleaseUserSlot() {
    if (fd_ < 0 || slot_ < 0) return;
    struct flock fl = SlotLock(F_UNLCK, kSlotBase + slot_, 1);
    fcntl(fd_, F_OFD_SETLK, &fl);
    slot_ = -1;
}

std::uint32_t SharedBlock::CountUsers() const {
    if (fd_ < 0) return 0;
    // A probe of a range finds one slot in it held by another descriptor (not
    // necessarily the first), so the ranges on either side are probed again.
    std::uint32_t users = slot_ >= 0 ? 1 : 0;
    std::vector<std::pair<off_t, off_t>> ranges{{kSlotBase, kSlotBase + kSlots}};
    while (!ranges.empty()) {
        const auto [begin, end] = ranges.back();
        ranges.pop_back();
        if (begin >= end) continue;
        struct flock fl = SlotLock(F_WRLCK, begin, end - begin);
        if (fcntl(fd_, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) continue;
        const off_t lockEnd = fl.l_len > 0 ? fl.l_start + fl.l_len : end;
        users += static_cast<std::uint32_t>(std::min(lockEnd, end) - std::max(fl.l_start, begin));
        ranges.emplace_back(begin, std::max(fl.l_start, begin));
        ranges.emplace_back(std::min(lockEnd, end), end);
    }
    return users;
}
