#pragma once
// Whole seconds of simulation time measured against a start mark. The clock
// is the simulated UTC time in seconds of the generic block, so a delay runs
// with the simulated time. Every test is false while not attached.
#include <cstdint>

class KtDelay {
public:
    KtDelay() = default;
    explicit KtDelay(void* block) : block_(block) {}
    ~KtDelay() = default;

    // Attaches and sets the start to now.
    void Start(void* block);
    // Start = now when attached, else 0.
    void Restart();
    bool IsAttached() const { return block_ != nullptr; }
    // now > start + duration.
    bool Elapsed(std::int32_t duration) const;
    bool Expired(std::int32_t duration) const { return Elapsed(duration); }
    // now <= start + duration.
    bool Running(std::int32_t duration) const;
    // start + from <= now <= start + to.
    bool InWindow(std::int32_t from, std::int32_t to) const;

    std::int32_t GetStart() const { return start_; }

    static void RegisterRevisions();

private:
    std::int32_t Now() const;

    void* block_ = nullptr;
    std::int32_t start_ = 0;
};
