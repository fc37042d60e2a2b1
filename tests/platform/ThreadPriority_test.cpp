// The calling thread's priority for the real-time loop: raised as far as
// allowed, never lowered, and given back.
#include "ThreadPriority.h"

#include <gtest/gtest.h>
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
    if (geteuid() == 0) EXPECT_EQ(raised, before - 5);
}

}  // namespace
