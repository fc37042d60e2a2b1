#include "SharedBlockGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
struct HeldLock {
    int fd = -1;
    int depth = 0;
};

// One process-wide lock for all names keeps threads of one process in order;
// the flock keeps processes in order.
std::recursive_mutex& ProcessMutex() {
    static std::recursive_mutex m;
    return m;
}
std::map<std::string, HeldLock>& HeldLocks() {
    static std::map<std::string, HeldLock> held;
    return held;
}
}  // namespace

SharedBlockGuard::SharedBlockGuard(const std::string& posixName) : lockName_(posixName + ".lock") {
    ProcessMutex().lock();
    HeldLock& lock = HeldLocks()[lockName_];
    if (lock.depth == 0) {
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
        lock.fd = fd;
    }
    ++lock.depth;
    held_ = true;
}

SharedBlockGuard::~SharedBlockGuard() {
    if (!held_) return;
    HeldLock& lock = HeldLocks()[lockName_];
    if (--lock.depth == 0) {
        flock(lock.fd, LOCK_UN);
        close(lock.fd);
        lock.fd = -1;
    }
    ProcessMutex().unlock();
}
