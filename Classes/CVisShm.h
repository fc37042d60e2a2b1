#pragma once
// Attachment to the "VisualInterface" shared block.
#include <cstddef>
#include <cstdint>

#include "BaseSharedMemory.h"

class CVisShm : public BaseSharedMemory {
public:
    static constexpr const char* kName = "VisualInterface";

    // Opens the block, or creates it when no program holds it.
    CVisShm();
    // Counts this object out of the users counter; the last one unmaps.
    ~CVisShm() override;

    using BaseSharedMemory::CheckVersion;
    using BaseSharedMemory::IsValid;
    // The block's version text, derived from its header ident.
    static const char* VersionText();
    const char* GetVersionText() const { return VersionText(); }
};
