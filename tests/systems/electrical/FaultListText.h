#pragma once
// What the fault lists of a generic block hold under an inoperative-system id.
#include <cstring>
#include <string>

#include "GenericBlockMap.h"
#include "SystemFaultArea.h"

namespace testsupport {
// The text listed under the id, empty when none; level, when given, receives its list.
inline std::string InopText(const void* block, int id, int* level = nullptr) {
    const auto* area = GenericBlock::AreaAt<SystemFaultArea>(block);
    for (int l = 0; l < SystemFault::kLevelLists; ++l)
        for (const FaultEntry& e : area->faultLists[l].entries)
            if (e.id == id) {
                if (level) *level = l;
                return std::string(e.name, strnlen(e.name, SystemFault::kNameSize));
            }
    return {};
}
}  // namespace testsupport
