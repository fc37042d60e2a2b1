// The gated worker runs only while its owner holds the gate open, stops at
// a checkpoint when the gate closes, and a process forked while the gate is
// closed finds no lock the worker held.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GatedWorker.h"

namespace {
using platform::GatedWorker;

// Work of many steps that counts them and notes any step taken while the
// owner said the gate was closed.
struct StepWork {
    std::atomic<bool> gateOpen{false};
    std::atomic<int> steps{0};
    std::atomic<int> stepsWhileClosed{0};
    void operator()(int count) {
        for (int i = 0; i < count; ++i) {
            GatedWorker::Checkpoint();
            if (!gateOpen.load()) ++stepsWhileClosed;
            std::vector<std::string> garbage(8, std::string(64, 'x'));  // the allocator in use
            ++steps;
        }
    }
};

bool WaitFor(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(GatedWorkerTest, WorkRunsOnlyWhileTheGateIsOpenAndFinishRunsItToItsEnd) {
    GatedWorker worker;
    StepWork work;
    constexpr int kSteps = 200000;
    worker.Post([&work] { work(kSteps); });
    EXPECT_TRUE(worker.Pending());
    // Opened and closed in turns: the owner's note of the gate is set before
    // Open and cleared after Close, so a step outside it is one the worker
    // took while closed.
    for (int round = 0; round < 50 && work.steps.load() < kSteps; ++round) {
        work.gateOpen = true;
        worker.Open();
        const int before = work.steps.load();
        ASSERT_TRUE(WaitFor([&] { return work.steps.load() > before || work.steps.load() >= kSteps; }));
        worker.Close();
        work.gateOpen = false;
    }
    EXPECT_EQ(work.stepsWhileClosed.load(), 0);
    EXPECT_GT(work.steps.load(), 0);
    // The rest, waited for by the owner, the gate closed again afterwards.
    work.gateOpen = true;
    worker.Finish();
    work.gateOpen = false;
    EXPECT_EQ(work.steps.load(), kSteps);
    EXPECT_FALSE(worker.Pending());
    // Later work starts a thread of its own.
    std::atomic<int> later{0};
    worker.Post([&later] { ++later; });
    worker.Finish();
    EXPECT_EQ(later.load(), 1);
}

TEST(GatedWorkerTest, FinishUpToANumberLeavesTheLaterWorkWaiting) {
    GatedWorker worker;
    std::atomic<int> done{0};
    const std::uint64_t first = worker.Post([&done] { ++done; });
    worker.Post([&done] {
        for (int i = 0; i < 1000; ++i) GatedWorker::Checkpoint();
        done += 10;
    });
    worker.Finish(first);
    EXPECT_GE(done.load(), 1);
    worker.Finish();
    EXPECT_EQ(done.load(), 11);
}

TEST(GatedWorkerTest, AnotherThreadNeitherOpensTheGateNorWaits) {
    GatedWorker worker;
    StepWork work;
    worker.Post([&work] { work(1000); });
    std::thread other([&worker] {
        worker.Open();
        worker.Finish();  // returns at once: not the owner
    });
    other.join();
    EXPECT_EQ(work.steps.load(), 0) << "the gate was opened by a thread that does not own it";
    work.gateOpen = true;
    worker.Finish();
    EXPECT_EQ(work.steps.load(), 1000);
    EXPECT_EQ(work.stepsWhileClosed.load(), 0);
}

// The reason for the gate: a child forked while the worker is stopped
// allocates and ends (a worker stopped inside the allocator would leave the
// child waiting on its lock for ever).
TEST(GatedWorkerTest, AProcessForkedWhileTheGateIsClosedAllocatesAndEnds) {
    GatedWorker worker;
    StepWork work;
    constexpr int kSteps = 2000000;
    worker.Post([&work] { work(kSteps); });
    for (int round = 0; round < 20; ++round) {
        work.gateOpen = true;
        worker.Open();
        std::this_thread::yield();
        worker.Close();
        work.gateOpen = false;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            void* p = std::malloc(1000);
            std::free(p);
            _exit(p ? 0 : 1);
        }
        int status = -1;
        ASSERT_TRUE(WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; })) << "the child hangs";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(work.stepsWhileClosed.load(), 0);
    work.gateOpen = true;
    worker.Finish();
    EXPECT_EQ(work.steps.load(), kSteps);
}

}  // namespace
