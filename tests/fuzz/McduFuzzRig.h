#pragma once
// The flight-management object of the MCDU page harnesses on a block of the
// process's own (made once, kept for every run), with the FMS input block and
// the wide-body key record another program would write. The start-up pauses
// are skipped.
#include <cstddef>
#include <vector>

#include "CDualFmc.h"
#include "FmsInputBlock.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"

struct McduFuzzRig {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    CDualFmc* fmc = nullptr;

    // `paths` fills path slots before the object reads them.
    explicit McduFuzzRig(void (*paths)(char* slots) = nullptr) {
        SetStartupPause([](int) {});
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
