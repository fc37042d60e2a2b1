#include "SharedBlockGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct HeldLock {
    int fd = -1;
    int depth = 0;
    bool removeWhenReleased = false;
};

// One process-wide lock for all names keeps threads of one process in order;
// the flock keeps processes in order. Both are never destroyed: block holders
// that end during static destruction still attach and detach through them.
std::recursive_mutex& ProcessMutex() {
    static auto* m = new std::recursive_mutex;
    return *m;
}
std::map<std::string, HeldLock>& HeldLocks() {
    static auto* held = new std::map<std::string, HeldLock>;
    return *held;
}

// True when the lock file that fd has open is still the one of that name: the
// last holder of a block removes the lock file while holding it, and whoever
// waited on the removed file must take the new one.
bool StillNamed(int fd, const std::string& name) {
    struct stat held;
    struct stat named;
    if (fstat(fd, &held) != 0) return false;
    const int current = shm_open(name.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (current < 0) return false;
    const bool same = fstat(current, &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev;
    close(current);
    return same;
}
// Under the lock: the block of the lock file and the lock file go when no
// process holds the block.
void RemoveUnheld(const std::string& lockName) {
    const std::string block = lockName.substr(0, lockName.size() - 5);  // without ".lock"
    const int fd = shm_open(block.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd >= 0) {
        const bool unheld = flock(fd, LOCK_EX | LOCK_NB) == 0;
        close(fd);  // drops the probe's lock
        if (!unheld) return;
        shm_unlink(block.c_str());
    } else if (errno != ENOENT) {
        return;
    }
    shm_unlink(lockName.c_str());
}
}  // namespace

void SharedBlockGuard::RemoveWhenReleased() const {
    if (held_) HeldLocks()[lockName_].removeWhenReleased = true;
}

SharedBlockGuard::SharedBlockGuard(const std::string& posixName) : lockName_(posixName + ".lock") {
    ProcessMutex().lock();
    HeldLock& lock = HeldLocks()[lockName_];
    while (lock.depth == 0) {
        int fd = shm_open(lockName_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            error_ = errno;
            ProcessMutex().unlock();
            return;
        }
        int rc;
        do {
            rc = flock(fd, LOCK_EX);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            error_ = errno;
            close(fd);
            ProcessMutex().unlock();
            return;
        }
        if (StillNamed(fd, lockName_)) {
            lock.fd = fd;
            break;
        }
        close(fd);
    }
    ++lock.depth;
    held_ = true;
}

SharedBlockGuard::~SharedBlockGuard() {
    if (!held_) return;
    HeldLock& lock = HeldLocks()[lockName_];
    if (--lock.depth == 0) {
        if (lock.removeWhenReleased) RemoveUnheld(lockName_);
        lock.removeWhenReleased = false;
        flock(lock.fd, LOCK_UN);
        close(lock.fd);
        lock.fd = -1;
    }
    ProcessMutex().unlock();
}
