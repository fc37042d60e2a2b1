#include "ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {
// A nice value on Linux belongs to the thread that is named by its own id.
id_t ThreadId() { return static_cast<id_t>(syscall(SYS_gettid)); }

// The highest priority the resource limit allows (20 - limit).
int HighestAllowedNice() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0) return 20;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= 40) return -20;
    return 20 - static_cast<int>(limit.rlim_cur);
}
}  // namespace

int RaiseThreadPriority(int nice) {
    const id_t thread = ThreadId();
    errno = 0;
    const int was = getpriority(PRIO_PROCESS, thread);
    if (was == -1 && errno != 0) return 0;
    nice = std::clamp(nice, -20, 19);
    if (nice >= was) return was;
    if (setpriority(PRIO_PROCESS, thread, nice) == 0) return was;
    const int allowed = std::max(nice, HighestAllowedNice());
    if (allowed < was) setpriority(PRIO_PROCESS, thread, allowed);
    return was;
}

void RestoreThreadPriority(int nice) { setpriority(PRIO_PROCESS, ThreadId(), std::clamp(nice, -20, 19)); }

}  // namespace platform
