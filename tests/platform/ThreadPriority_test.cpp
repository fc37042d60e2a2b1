// The calling thread's priority for the real-time loop: raised as far as
// allowed, never lowered, and given back; real-time scheduling where the
// system gives it, never passed on to the threads it starts.
#include "ThreadPriority.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

using namespace platform;

namespace {

int OwnNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); }

TEST(ThreadPriority, RaisedAsFarAsAllowedNeverLoweredAndGivenBackOnItsOwnThreadAlone) {
    const int main = OwnNice();
    int before = 0, raised = 0, was = 0, restored = 0, kept = 0, wasAgain = 0;
    // On a thread of its own: the change stays on the thread that asked.
    std::thread([&] {
        before = OwnNice();
        was = RaiseThreadPriority(before - 5);
        raised = OwnNice();
        // A thread already higher keeps its priority.
        wasAgain = RaiseThreadPriority(raised + 3);
        kept = OwnNice();
        RestoreThreadPriority(was);
        restored = OwnNice();
    }).join();
    EXPECT_EQ(was, before);
    EXPECT_LE(raised, before);
    EXPECT_GE(raised, before - 5);
    EXPECT_EQ(wasAgain, raised);
    EXPECT_EQ(kept, raised);
    EXPECT_EQ(restored, before);
    EXPECT_EQ(OwnNice(), main) << "the other threads keep theirs";
    // An administrator may always raise it.
    if (geteuid() == 0) {
        EXPECT_EQ(raised, before - 5);
    }
}

TEST(ThreadPriority, RealTimeSchedulingStaysOnItsThreadAndIsGivenBack) {
    int policy = -1, started = -1, after = -1, niceBefore = 0, niceAfter = 0;
    bool given = false;
    std::thread([&] {
        niceBefore = OwnNice();
        given = UseRealTimeScheduling(1);
        policy = sched_getscheduler(0);
        std::thread([&] { started = sched_getscheduler(0); }).join();
        if (given) LeaveRealTimeScheduling();
        after = sched_getscheduler(0);
        niceAfter = OwnNice();
    }).join();
    if (given) {
        EXPECT_EQ(policy, SCHED_RR | SCHED_RESET_ON_FORK);
    } else {
        EXPECT_EQ(policy, SCHED_OTHER) << "a refusal changes nothing";
    }
    EXPECT_EQ(started, SCHED_OTHER) << "a thread it starts";
    EXPECT_EQ(after, SCHED_OTHER);
    EXPECT_EQ(niceAfter, niceBefore);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER) << "the other threads";
}

}  // namespace
