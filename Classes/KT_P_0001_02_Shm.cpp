/*
 * Attaches the object to a named shared block through its base class and, only when that succeeds,
 * fills in the address words inside the mapped view. The destructor detaches again.
 */
#include "KT_P_0001_02_Shm.h"

#include <string>

#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"

const char* KT_P_0001_02_Shm::VersionText() {
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid.
    static const std::string text = VersionFromIdent(GenericBlock::kHeaderIdent, "KT1010");
    return text.c_str();
}

KT_P_0001_02_Shm::KT_P_0001_02_Shm() {
    static bool registered = false;
    RegisterClassIdents(registered, "KT_P_0001_02_Shm",
                        {"%Z% Classes KT2146 KT_P_0001_02_Shm $Revision: 1.4 $ ",
                         "%Z% Classes KT2146 KT_P_0001_02_Shm $Revision: 1.2 $"});
    if (AttachBlock(kName, GenericBlock::kSize, GenericBlock::kUsersCounter, VersionText(),
                    "KT_P_0001_02_Shm::KT_P_0001_02_Shm"))
        InitSubAreaPointers();
}

KT_P_0001_02_Shm::~KT_P_0001_02_Shm() { DetachBlock(); }

void KT_P_0001_02_Shm::InitSubAreaPointers() {
    unsigned char* view = static_cast<unsigned char*>(GetView());
    if (!view) return;
    // Offsets of the areas the ten words point at; the ninth stays zero.
    constexpr const std::size_t (&kTargets)[GenericBlock::kSubAreaAddressCount] = GenericBlock::kSubAreaTargets;
    for (int i = 0; i < GenericBlock::kSubAreaAddressCount; ++i) {
        std::uint32_t word = 0;
        if (i != 8)
            word = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(view + kTargets[i]));
        // The words lie four bytes apart, so i = 3 is written 12 bytes after the first. Index 8 is
        // written too, as zero.
        SetField<std::uint32_t>(view, GenericBlock::kSubAreaAddresses + 4 * i, word);
    }
}
