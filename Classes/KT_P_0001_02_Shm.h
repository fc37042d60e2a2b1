#pragma once
// Attachment to the "GenericSimSharedMemory" shared block.
#include <cstddef>
#include <cstdint>

#include "BaseSharedMemory.h"

class KT_P_0001_02_Shm : public BaseSharedMemory {
public:
    static constexpr const char* kName = "GenericSimSharedMemory";

    // Opens the block, or creates it when no program holds it.
    KT_P_0001_02_Shm();
    // Counts this object out of the users counter; the last one unmaps.
    ~KT_P_0001_02_Shm() override;

    using BaseSharedMemory::CheckVersion;
    using BaseSharedMemory::IsValid;
    // The block's version text, derived from its header ident.
    static const char* VersionText();
    const char* GetVersionText() const { return VersionText(); }

    // Writes the ten sub-area address words at +2008: addresses inside this
    // process's own mapping, cut to their low 32 bits. Valid only here.
    void InitSubAreaPointers();
};
