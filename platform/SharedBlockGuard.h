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

private:
    std::string lockName_;
    bool held_ = false;
    int error_ = 0;
};
