#include "BaseSharedMemory.h"

#include <atomic>
#include <cstring>

#include "ConfigControl.h"
#include "SharedBlockGuard.h"
#include "TextFunctions.h"

namespace {
constexpr std::size_t kVersionField = 64;
constexpr const char* kMismatch = "Shared Memory Version Mismatch\nPlease rebuild software";
}  // namespace

BaseSharedMemory::BaseSharedMemory() {
    static bool registered = false;
    RegisterClassIdents(registered, "Base Shared Memory Class ",
                        {"%Z% BaseSharedMemory KT2082:02 BaseSharedMemory $Revision: 1.3 $",
                         "%Z% BaseSharedMemory KT2082:01 BaseSharedMemory $Revision: 1.7 $ "});
}

BaseSharedMemory::~BaseSharedMemory() {
    if (mapping_.IsOpen()) mapping_.KeepUntilExit();
}

bool BaseSharedMemory::Open() { return TakeView(mapping_.Open(name_.c_str(), size_), "OpenFileMapping"); }

bool BaseSharedMemory::Create() { return TakeView(mapping_.Create(name_.c_str(), size_), "Creating Shared memory"); }

bool BaseSharedMemory::TakeView(bool mapped, const char* step) {
    if (!mapped) {
        char text[64];
        FormatText(text, sizeof(text), "%s (Code: %d)",
                   mapping_.FailedStep() == SharedBlock::Step::Map ? "MapViewOfFile" : step, mapping_.Error());
        SetErrorText(text);
        view_ = nullptr;
        return false;
    }
    view_ = mapping_.View();
    return true;
}

void BaseSharedMemory::Close() {
    mapping_.Close();
    view_ = nullptr;
}

bool BaseSharedMemory::Zero(std::uint32_t n) {
    if (n == 0 || !view_ || n > size_) return false;
    std::memset(view_, 0, n);
    return true;
}

std::string BaseSharedMemory::VersionFromIdent(const char* ident, const char* marker) {
    const char* at = ident && marker && *marker ? std::strstr(ident, marker) : nullptr;
    if (!at) return marker ? marker : "";
    return at + std::strlen(marker);
}

bool BaseSharedMemory::CheckVersion() const {
    if (!checkView_) return false;
    const char* bytes = static_cast<const char*>(checkView_);
    std::size_t n = strnlen(bytes, kVersionField);
    return std::strlen(versionText_) == n && std::memcmp(bytes, versionText_, n) == 0;
}

std::uint32_t BaseSharedMemory::GetUsers() const {
    if (!view_) return 0;
    auto* word = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(view_) + counterOffset_);
    return std::atomic_ref<std::uint32_t>(*word).load();
}

void BaseSharedMemory::SetUsers(std::uint32_t users) {
    auto* word = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(view_) + counterOffset_);
    std::atomic_ref<std::uint32_t>(*word).store(users);
}

std::uint32_t BaseSharedMemory::CountUsers(bool attaching) {
    // Each user holds a slot lock of the block, which ends with its process;
    // the counter is set from the live slots at every attach and detach, so
    // users killed while attached are no longer counted. Without a slot (none
    // free) this user is counted by hand.
    std::uint32_t users;
    if (attaching) {
        const bool slot = mapping_.TakeUserSlot();
        users = mapping_.CountUsers() + (slot ? 0 : 1);
    } else {
        mapping_.ReleaseUserSlot();
        users = mapping_.CountUsers();
    }
    SetUsers(users);
    return users;
}

bool BaseSharedMemory::AttachBlock(const char* name, std::uint32_t size, std::size_t counterOffset,
                                   const char* versionText, const char* constructorName) {
    static_assert(std::atomic_ref<std::uint32_t>::is_always_lock_free);
    name_ = name;
    size_ = size;
    counterOffset_ = counterOffset;
    versionText_ = versionText;
    attached_ = false;
    versionEqual_ = false;

    // Attaches of all programs go one at a time, so a block is created once
    // and the counter never loses a count.
    SharedBlockGuard guard(SharedBlock::PosixName(name));

    bool opened = Open();
    bool created = false;
    if (!opened && Create()) {
        created = mapping_.Created();
        opened = !created;  // a live block the open did not see: take it as opened
    }
    if (opened) {
        checkView_ = view_;
        attached_ = true;
        versionEqual_ = CheckVersion();
        if (versionEqual_)
            CountUsers(true);
        else
            SetError(constructorName, kMismatch);
        return false;
    }
    if (created) {
        checkView_ = view_;
        Zero(size_);
        CopyText(static_cast<char*>(view_), versionText_, kVersionField);
        CountUsers(true);
        attached_ = true;
        versionEqual_ = true;
        return true;
    }
    SetError(constructorName, std::strerror(mapping_.Error()));
    return false;
}

void BaseSharedMemory::DetachBlock() {
    if (!attached_ || !versionEqual_ || !view_) return;
    SharedBlockGuard guard(SharedBlock::PosixName(name_.c_str()));
    if (CountUsers(false) == 0) Close();
    // else the view stays mapped until the process ends
}
