#pragma once
// The one main program of a set of shared blocks: it holds an exclusive lock
// on the object "<namespace>VeltraneMainProgram" (beside the blocks in
// /dev/shm) for as long as its process lives, with its process id written in
// it. A second main program finds the lock taken and the holder's id; the
// companion programs look at it to learn whether the main program's process
// is still there. The kernel lets go of the lock when the process ends, also
// by a kill, so a stale object never counts as a live main program.
#include <string>

class MainProgramLock {
public:
    MainProgramLock() = default;
    ~MainProgramLock();  // Release
    MainProgramLock(const MainProgramLock&) = delete;
    MainProgramLock& operator=(const MainProgramLock&) = delete;

    // Takes the lock for this process; false when another process holds it
    // (its id in holderPid, 0 when it cannot be read) or on a system error
    // (error() tells which).
    bool Take(int* holderPid = nullptr);
    // Lets go and removes the object.
    void Release();
    bool Held() const { return fd_ >= 0; }
    int Error() const { return error_; }

    // Whether some process holds the lock now.
    static bool IsHeld();
    // The holder's process name ("Veltrane"), or its id when the name cannot
    // be read.
    static std::string DescribeProcess(int pid);
    // Removes the object when nobody holds it (a main program that was killed).
    static void RemoveStale();

private:
    int fd_ = -1;
    int error_ = 0;
};
