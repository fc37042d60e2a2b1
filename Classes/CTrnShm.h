#pragma once
// Attachment to the "TrnShmSpace" shared block.
#include <cstddef>
#include <cstdint>

#include "BaseSharedMemory.h"

class CTrnShm : public BaseSharedMemory {
public:
    static constexpr const char* kName = "TrnShmSpace";

    // Opens the block, or creates it when no program holds it.
    CTrnShm();
    // Counts this object out of the users counter; the last one unmaps.
    ~CTrnShm() override;

    using BaseSharedMemory::CheckVersion;
    using BaseSharedMemory::IsValid;
    // The block's version text, derived from its header ident.
    static const char* VersionText();
    const char* GetVersionText() const { return VersionText(); }
};
