#pragma once
// Work done beside one thread (the gate's owner: the thread that posts it)
// only while that thread holds the gate open, and at no other time.
//
// The main program's toolkit may fork a helper process from any of its
// calls; a child forked while another thread held a lock of the memory
// allocator would wait on it for ever. The owner opens the gate only around
// code that makes no toolkit call (the models, the tables, waiting for the
// work), so no fork happens while the worker runs; Close returns only once
// the worker holds nothing: stopped at a checkpoint, idle or gone.
//
// The work is cut into steps by Checkpoint(), which the work calls between
// them (a line of a file) and where it waits while the gate is closed. No
// lock may be held across a checkpoint. The worker's thread starts at the
// first Open with work waiting and ends once the work is done; Close and
// Finish wait for its end.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class GatedWorker {
public:
    GatedWorker() = default;
    // Lets the work run to its end and waits for the thread.
    ~GatedWorker();
    GatedWorker(const GatedWorker&) = delete;
    GatedWorker& operator=(const GatedWorker&) = delete;

    // The process's worker (never destroyed: work left at the program's end
    // is not waited for).
    static GatedWorker& Shared();

    // Work run after the work posted before it; gives its number (1 the
    // first). The calling thread becomes the gate's owner.
    std::uint64_t Post(std::function<void()> work);
    // Owner only (others: nothing): the worker may run until Close.
    void Open();
    // Owner only: returns once the worker is stopped at a checkpoint, or
    // has done all the work and its thread has ended.
    void Close();
    // Owner only: the posted work done up to the one of that number (all of
    // it by default), the gate open while it waits and as it was afterwards.
    // Elsewhere nothing: another thread that needs the work's result does
    // the work itself.
    void Finish(std::uint64_t upTo = UINT64_MAX);
    // Work posted and not yet done.
    bool Pending() const { return pending_.load(std::memory_order_acquire) > 0; }
    bool IsOwner() const;

    // Called by the work between its steps; waits while the gate is closed.
    // Nothing on any other thread than a worker's.
    static void Checkpoint();

    // The gate open for a scope.
    class Section {
    public:
        explicit Section(GatedWorker& worker) : worker_(worker) { worker_.Open(); }
        ~Section() { worker_.Close(); }
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;

    private:
        GatedWorker& worker_;
    };

private:
    void Run();
    void Wait(std::unique_lock<std::mutex>& lock);
    void CloseLocked(std::unique_lock<std::mutex>& lock);
    // Joins the thread that has ended, the lock released meanwhile.
    void JoinEnded(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    std::atomic<int> pending_{0};
    std::atomic<bool> alive_{false};  // a thread was started and not yet waited for
    std::uint64_t posted_ = 0;
    std::uint64_t done_ = 0;
    std::thread thread_;
    std::thread::id owner_;
    bool open_ = false;
    bool stopped_ = true;  // the worker waits at a checkpoint (or has no thread)
    bool ended_ = false;   // the worker's thread has left its work for good
};

}  // namespace platform
