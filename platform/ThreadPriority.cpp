#include "ThreadPriority.h"

#include <sched.h>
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

// The thread id 0 names the calling thread; the flag keeps a program or a
// thread started from it from inheriting a policy it never asked for.
bool UseRealTimeScheduling(int priority) {
    const sched_param param{std::clamp(priority, sched_get_priority_min(SCHED_RR), sched_get_priority_max(SCHED_RR))};
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

void LeaveRealTimeScheduling() {
    const sched_param param{0};
    sched_setscheduler(0, SCHED_OTHER, &param);
}

}  // namespace platform
