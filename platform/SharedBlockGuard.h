#pragma once
// Serialises attaching and detaching a named shared block across processes:
// an exclusive flock on the companion object "<posix name>.lock". Re-entrant
// within a process, so an attach protocol may hold it around the block's own
// open and create steps.
#include <string>

class SharedBlockGuard {
public:
    explicit SharedBlockGuard(const std::string& posixName);
    ~SharedBlockGuard();
    SharedBlockGuard(const SharedBlockGuard&) = delete;
    SharedBlockGuard& operator=(const SharedBlockGuard&) = delete;

    bool Held() const { return held_; }
    int Error() const { return error_; }  // errno when not held

    // Removes the lock file when the outermost guard of this process lets go,
    // if the block is then held by nobody (and the block's file with it). The
    // lock file must stay while an outer guard still holds it: removed
    // earlier, another process would make a new one and attach alongside.
    void RemoveWhenReleased() const;

private:
    std::string lockName_;
    bool held_ = false;
    int error_ = 0;
};
