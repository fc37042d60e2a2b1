#pragma once
// The flight-management object of the MCDU page harnesses on a block of the
// process's own (made once, kept for every run), with the FMS input block and
// the wide-body key record another program would write. The start-up pauses
// are skipped. The log folder, where the flight reports go, is the harness's
// own temporary folder, never the folder the harness runs in.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "CDualFmc.h"
#include "FmsInputBlock.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"

// Names the harness's own folder as the block's log folder.
inline void LogToOwnFolder(void* block) {
    char* slot = static_cast<char*>(block) + PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath);
    const std::string& folder = fuzz::Folder();
    std::memset(slot, 0, PathSlotArea::kSlot);
    std::memcpy(slot, folder.c_str(), std::min(folder.size(), PathSlotArea::kSlot - 1));
}

struct McduFuzzRig {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    CDualFmc* fmc = nullptr;

    // `paths` fills path slots before the object reads them (the log folder
    // too, if it likes).
    explicit McduFuzzRig(void (*paths)(char* slots) = nullptr) {
        SetStartupPause([](int) {});
        LogToOwnFolder(block);
        if (paths) paths(static_cast<char*>(block) + PathSlotArea::kOffset);
        fmc = new CDualFmc(block, 0);
    }
    FmsInputBlock& Input() {
        return *reinterpret_cast<FmsInputBlock*>(static_cast<unsigned char*>(block) + FmsInputBlock::kOffset);
    }
    McduKeyRecord& Keys() {
        return *reinterpret_cast<McduKeyRecord*>(static_cast<unsigned char*>(block) + McduKeyRecord::kWideBodyOffset);
    }
};
