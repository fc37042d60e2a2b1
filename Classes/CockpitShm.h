#pragma once
// Attachment to the "KtCockpitShm" shared block.
#include <cstddef>
#include <cstdint>

#include "BaseSharedMemory.h"

class CockpitShm : public BaseSharedMemory {
public:
    static constexpr const char* kName = "KtCockpitShm";

    static constexpr std::uint32_t kBlockSize = 2312;
    static constexpr std::size_t kUsersCounter = 2296;
    static constexpr const char* kHeaderIdent = "EXTERNAL_SHM 1.0.0";

    // Opens the block, or creates it when no program holds it.
    CockpitShm();
    // Counts this object out of the users counter; the last one unmaps.
    ~CockpitShm() override;

    using BaseSharedMemory::CheckVersion;
    using BaseSharedMemory::IsValid;
    // The block's version text, derived from its header ident.
    static const char* VersionText();
    const char* GetVersionText() const { return VersionText(); }
};
