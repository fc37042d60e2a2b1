#include "GatedWorker.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// The worker whose work the calling thread runs; null on every other thread.
thread_local GatedWorker* tWorker = nullptr;
}  // namespace

GatedWorker::~GatedWorker() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!thread_.joinable() && work_.empty()) return;
    open_ = true;
    if (!thread_.joinable()) {
        stopped_ = false;
        ended_ = false;
        thread_ = std::thread(&GatedWorker::Run, this);
    }
    changed_.notify_all();
    std::thread thread = std::move(thread_);
    lock.unlock();
    thread.join();
}

GatedWorker& GatedWorker::Shared() {
    static GatedWorker* worker = new GatedWorker();
    return *worker;
}

std::uint64_t GatedWorker::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    owner_ = std::this_thread::get_id();
    work_.push_back(std::move(work));
    pending_.fetch_add(1, std::memory_order_acq_rel);
    return ++posted_;
}

bool GatedWorker::IsOwner() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_ == std::this_thread::get_id();
}

void GatedWorker::Open() {
    // Nothing to do and no thread (the loop's every wait asks).
    if (!Pending() && !alive_.load(std::memory_order_acquire)) return;
    std::unique_lock<std::mutex> lock(mutex_);
    if (owner_ != std::this_thread::get_id()) return;
    open_ = true;
    // A thread that ended after the last Close is waited for here, while
    // the gate is open, before one starts for the work posted since.
    if (ended_ && thread_.joinable()) {
        JoinEnded(lock);
    }
    if (!thread_.joinable() && !work_.empty()) {
        stopped_ = false;
        ended_ = false;
        alive_.store(true, std::memory_order_release);
        thread_ = std::thread(&GatedWorker::Run, this);
    }
    changed_.notify_all();
}

void GatedWorker::Close() {
    if (!Pending() && !alive_.load(std::memory_order_acquire)) {
        // Only the owner starts a thread: none can have started since its look.
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (owner_ != std::this_thread::get_id()) return;
    CloseLocked(lock);
}

void GatedWorker::CloseLocked(std::unique_lock<std::mutex>& lock) {
    open_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopped_ || ended_ || !thread_.joinable(); });
    if (ended_ && thread_.joinable()) {
        // Its end (the thread's own clean-up) is over before the owner goes on.
        JoinEnded(lock);
    }
}

void GatedWorker::JoinEnded(std::unique_lock<std::mutex>& lock) {
    std::thread thread = std::move(thread_);
    lock.unlock();
    thread.join();
    lock.lock();
    ended_ = false;
    stopped_ = true;
    alive_.store(false, std::memory_order_release);
}

void GatedWorker::Finish(std::uint64_t upTo) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (owner_ != std::this_thread::get_id()) return;
    const std::uint64_t until = std::min(upTo, posted_);
    if (done_ >= until) return;
    const bool wasOpen = open_;
    lock.unlock();
    Open();
    lock.lock();
    changed_.wait(lock, [this, until] { return done_ >= until; });
    if (!wasOpen) CloseLocked(lock);
}

void GatedWorker::Wait(std::unique_lock<std::mutex>& lock) {
    while (!open_) {
        stopped_ = true;
        changed_.notify_all();
        changed_.wait(lock);
    }
    stopped_ = false;
}

void GatedWorker::Checkpoint() {
    GatedWorker* worker = tWorker;
    if (!worker) return;
    std::unique_lock<std::mutex> lock(worker->mutex_);
    worker->Wait(lock);
}

void GatedWorker::Run() {
    tWorker = this;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        Wait(lock);
        if (work_.empty()) break;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
        ++done_;
        pending_.fetch_sub(1, std::memory_order_acq_rel);
        changed_.notify_all();
        if (work_.empty()) break;
    }
    ended_ = true;
    changed_.notify_all();
    tWorker = nullptr;
}

}  // namespace platform
