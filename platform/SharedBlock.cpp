#include "SharedBlock.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A descriptor this process keeps until it ends, with the view left mapped
// over it (none for a creation hold).
struct Hold {
    int fd;
    void* view;
    std::uint32_t size;
};

// The holds this process keeps until it ends: the creation hold of each block
// it created (the Windows creation handle) and the views left mapped. The
// table is never destroyed, so holders that end during static destruction
// still find it; at exit the holds are let go and a block nobody else holds
// is removed.
struct ProcessHolds {
    std::mutex mutex;
    std::set<std::string> created;
    std::map<std::string, std::vector<Hold>> kept;
    std::set<SharedBlock*> open;  // objects that hold a block now
    bool cleanupRegistered = false;
    bool exited = false;  // the exit clean-up has run
};

ProcessHolds& Holds() {
    static ProcessHolds* holds = new ProcessHolds;
    return *holds;
}

// A mapping of the block keeps the open file description alive, and with it
// its flock and slot lock, whatever becomes of the descriptor. At exit a view
// still mapped becomes a private copy at the same address: code that runs
// later in the exit still reads and writes there, but the block is let go.
void MakePrivate(void* view, std::uint32_t size) {
    void* copy = std::malloc(size);
    if (!copy) return;  // the view, and the block, stay until the process ends
    std::memcpy(copy, view, size);
    if (mmap(view, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
        std::memcpy(view, copy, size);
    std::free(copy);
}

// Lets go of holds of one block and removes it when nobody else holds it.
void LetGo(const std::string& posix, const std::vector<Hold>& holds) {
    SharedBlockGuard guard(posix);
    for (const Hold& hold : holds) {
        if (hold.view) MakePrivate(hold.view, hold.size);
        if (hold.fd >= 0) close(hold.fd);
    }
    if (guard.Held()) guard.RemoveWhenReleased();
}

}  // namespace

// Objects still holding a block when the process ends (never destroyed, or
// destroyed later in the exit) let go here: their views stay at their
// addresses as private copies, their descriptors are closed.
void SharedBlock::LetGoAtExit() {
    ProcessHolds& holds = Holds();
    std::map<std::string, std::vector<Hold>> kept;
    {
        std::lock_guard<std::mutex> lock(holds.mutex);
        kept.swap(holds.kept);
        holds.created.clear();
        for (SharedBlock* block : holds.open) {
            kept[block->posix_].push_back({block->fd_, block->view_, block->size_});
            block->fd_ = -1;
            block->slot_ = -1;
        }
        holds.open.clear();
        holds.exited = true;
    }
    for (const auto& [posix, list] : kept) LetGo(posix, list);
}

namespace {

void RegisterCleanup(ProcessHolds& holds) {
    if (!holds.cleanupRegistered) {
        holds.cleanupRegistered = true;
        std::atexit(SharedBlock::LetGoAtExit);
    }
}

// After the exit clean-up a hold is let go of at once.
void Keep(const std::string& posix, const Hold& hold) {
    ProcessHolds& holds = Holds();
    {
        std::lock_guard<std::mutex> lock(holds.mutex);
        if (!holds.exited) {
            holds.kept[posix].push_back(hold);
            RegisterCleanup(holds);
            return;
        }
    }
    LetGo(posix, {hold});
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
    Keep(posix, {fd, nullptr, 0});  // open until the process ends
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

void SharedBlock::RemoveIfUnheld(const char* name) {
    SharedBlockGuard guard(PosixName(name));
    if (guard.Held()) guard.RemoveWhenReleased();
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
    int held = fd_ < 0 ? (errno == ENOENT ? 0 : -1) : HeldByAnyone(fd_);
    if (held < 0) return Fail(Step::Open, errno);
    if (held == 0) {
        // No block, or a file left behind by a crash: not a live block. The
        // lock file the guard made, and such a file, go.
        Fail(Step::Open, ENOENT);
        guard.RemoveWhenReleased();
        return false;
    }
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
    if (guard.Held()) guard.RemoveWhenReleased();
}

void SharedBlock::KeepUntilExit() {
    // The mapping and the descriptor are let go at exit, when the last holder
    // removes the block.
    Track(this, false);
    if (fd_ >= 0) Keep(posix_, {fd_, view_, size_});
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
