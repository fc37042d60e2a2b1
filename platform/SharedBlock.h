#pragma once
// A named block of shared memory over POSIX shm_open and mmap, with the
// lifetime of a Windows named file mapping: the block exists while some
// process holds it. Every holder keeps a shared flock on the block object;
// when the last holder ends, normally or by a crash, its locks go with it and
// the next Create makes a fresh zeroed block, even though the file in /dev/shm
// is still there.
//
// The POSIX name is "/" followed by the block name. The environment variable
// VELTRANE_SHM_NAMESPACE, empty by default, is put in front of the block name,
// so that parallel tests do not share the real blocks.
//
// The last holder removes the block's file and its lock file when it lets go
// (at the latest when its process ends normally), so a clean exit leaves
// nothing behind; after a crash the files stay and the next Create finds them
// unheld and starts afresh.
#include <cstdint>
#include <string>

class SharedBlock {
public:
    enum class Step { None, Open, Create, Map };

    SharedBlock() = default;
    ~SharedBlock();  // Close
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    // Attaches the live block of that name. Fails with ENOENT when no process
    // holds it, and with EINVAL when the live block is smaller than size.
    bool Open(const char* name, std::uint32_t size);
    // Attaches the live block of that name, or, when none is live, creates a
    // fresh zeroed one (Created() then tells so). Either way this process holds
    // the block from then on until it ends, whatever becomes of this object.
    bool Create(const char* name, std::uint32_t size);
    // Unmaps the view and lets go of this object's hold.
    void Close();
    // Leaves the view mapped and the block held until the process ends.
    void KeepUntilExit();

    // A user of the block holds a slot: a lock of its own on the block that
    // goes with its descriptor, so a killed user is never counted. Call these
    // under the block's SharedBlockGuard.
    bool TakeUserSlot();
    void ReleaseUserSlot();
    // The live users of the block, this object's slot included.
    std::uint32_t CountUsers() const;

    void* View() const { return view_; }
    std::uint32_t Size() const { return size_; }
    bool IsOpen() const { return view_ != nullptr; }
    bool Created() const { return created_; }
    int Error() const { return error_; }       // errno of the last failure
    Step FailedStep() const { return failedStep_; }

    // "/" + namespace + name.
    static std::string PosixName(const char* name);
    // Removes the block object and its lock object (tests and tools only: a
    // live holder keeps its own mapping).
    static void Remove(const char* name);
    // Removes the block object and its lock object when no process holds the
    // block (its holders were killed); a live block is left alone.
    static void RemoveIfUnheld(const char* name);
    // Run at exit (registered by the first hold): every hold of this process
    // is let go and each block nobody else holds is removed.
    static void LetGoAtExit();

private:
    bool Fail(Step step, int error);
    bool MapView(std::uint32_t size);

    std::string posix_;
    int fd_ = -1;
    int slot_ = -1;
    void* view_ = nullptr;
    std::uint32_t size_ = 0;
    bool created_ = false;
    int error_ = 0;
    Step failedStep_ = Step::None;
};
