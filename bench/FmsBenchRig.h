#pragma once
// The flight-management object of the MCDU page benchmarks, on an in-process
// block whose path slots name the sample navigation data (NAVDATA_SAMPLE_DIR
// of the benchmark's target), with a runway table and the binding a page is
// initialised with. The start-up pauses are skipped while it lives.
#include <cstddef>
#include <memory>
#include <vector>

#include "CDualFmc.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "RunwayManager.h"
#include "StartupPause.h"
#include "TextFunctions.h"

struct FmsBenchRig {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    std::unique_ptr<CDualFmc> fmc;
    RunwayManager runways;

    // `morePaths` names further path slots before the object reads them.
    explicit FmsBenchRig(void (*morePaths)(char* slots) = nullptr) {
        SetStartupPause([](int) {});
        char* slots = static_cast<char*>(block) + PathSlotArea::kOffset;
        SetPath(slots, offsetof(PathSlotArea, navData), NAVDATA_SAMPLE_DIR);
        SetPath(slots, offsetof(PathSlotArea, fixData), NAVDATA_SAMPLE_DIR "/FixesList.dat");
        if (morePaths) morePaths(slots);
        fmc = std::make_unique<CDualFmc>(block, 0);
    }
    ~FmsBenchRig() { SetStartupPause(nullptr); }
    FmsBenchRig(const FmsBenchRig&) = delete;
    FmsBenchRig& operator=(const FmsBenchRig&) = delete;

    static void SetPath(char* slots, std::size_t field, const char* path) {
        CopyText(slots + field, path, GenericBlock::kPathSlotSize);
    }
    FmcSharedData& Data() { return fmc->Active().data; }
    CMcduBasePage::BindRecord Binding() {
        CDualFmc::Plan& p = fmc->Active();
        return {0, 0, &p.data, &p.route.GetWayPointManager(), &p.route.GetAirportManager(), &runways, &p.route,
                &p.performance};
    }
};
