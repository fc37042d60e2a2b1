#pragma once
// The mechanism of a named shared-memory block (name, size, mapping, view)
// and the attach protocol that the four block classes share: open or create,
// version text in the first 64 bytes, a users counter inside the block (the
// live users, counted from their slot locks at every attach and detach).
#include <cstddef>
#include <cstdint>
#include <string>

#include "KT_ErrorReport.h"
#include "SharedBlock.h"

class BaseSharedMemory : public KT_ErrorReport {
public:
    BaseSharedMemory();
    // An object that did not Close leaves its view mapped, and the block held,
    // until the process ends.
    virtual ~BaseSharedMemory();
    BaseSharedMemory(const BaseSharedMemory&) = delete;
    BaseSharedMemory& operator=(const BaseSharedMemory&) = delete;

    // Creates the named block (or finds the live one) and maps it.
    bool Create();
    // Opens the live named block and maps it.
    bool Open();
    // Unmaps the view and lets go of the block.
    void Close();
    void* GetView() const { return view_; }
    // n zero bytes from the start of the view; false when n is 0, larger
    // than the block or nothing is mapped.
    bool Zero(std::uint32_t n);

    const char* GetName() const { return name_.c_str(); }
    std::uint32_t GetSize() const { return size_; }
    // The users counter, 0 when nothing is mapped.
    std::uint32_t GetUsers() const;

    // The text after the first occurrence of the marker in the ident; the
    // marker itself when it does not occur.
    static std::string VersionFromIdent(const char* ident, const char* marker);

protected:
    // The open-or-create protocol of the block classes' constructors. True when
    // this object created the block afresh.
    bool AttachBlock(const char* name, std::uint32_t size, std::size_t counterOffset,
                     const char* versionText, const char* constructorName);
    // The detach protocol of their destructors.
    void DetachBlock();

    bool IsValid() const { return attached_ && versionEqual_; }
    bool CheckVersion() const;

private:
    // The view after an open or create; on failure the error text names the
    // failed step (the map, or the step before it) and the code.
    bool TakeView(bool mapped, const char* step);
    void SetUsers(std::uint32_t users);
    // Takes (attaching) or gives back this object's user slot and writes the
    // count of live users into the counter; the count.
    std::uint32_t CountUsers(bool attaching);

    std::string name_;
    std::uint32_t size_ = 0;
    SharedBlock mapping_;
    void* view_ = nullptr;

    bool attached_ = false;
    bool versionEqual_ = false;
    void* checkView_ = nullptr;  // the view the version check reads
    std::size_t counterOffset_ = 0;
    const char* versionText_ = "";
};
