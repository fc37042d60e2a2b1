#pragma once
// A real generic block for the fuel and air models: the areas they read
// cleared, the start-up pauses off, and the inoperative-system texts they post.
#include <cstring>
#include <string>
#include <utility>

#include "GenericBlockMap.h"
#include "GenericSimBlockFixture.h"
#include "StartupPause.h"
#include "SystemFaultArea.h"

class FuelAirBlockTest : public testsupport::GenericSimBlockTest {
public:
    explicit FuelAirBlockTest(const char* stem) : GenericSimBlockTest(stem) {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        SetStartupPause(NoPause);
    }
    void TearDown() override {
        SetStartupPause(nullptr);
        GenericSimBlockTest::TearDown();
    }

    // The aircraft, cockpit, malfunction, bus and simulator-control areas zeroed.
    void ClearAreas() {
        for (auto [begin, end] : {std::pair{GenericBlock::kAircraftArea, GenericBlock::kAircraftAreaEnd},
                                  std::pair{GenericBlock::kCockpitArea, GenericBlock::kCockpitAreaEnd},
                                  std::pair{GenericBlock::kMalfunctionArea, GenericBlock::kMalfunctionAreaEnd},
                                  std::pair{GenericBlock::kArincBusArea, GenericBlock::kArincBusAreaEnd},
                                  std::pair{GenericBlock::kSimControlArea, GenericBlock::kSimControlAreaEnd}})
            std::memset(Bytes() + begin, 0, end - begin);
    }
    // The inoperative-system text listed under the id (and its level), empty when none.
    std::string Inop(int id, int* level = nullptr) const {
        const auto* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
        for (const FaultList& list : area->faultLists)
            for (const FaultEntry& e : list.entries)
                if (e.id == id) {
                    if (level) *level = e.level;
                    return std::string(e.name, strnlen(e.name, SystemFault::kNameSize));
                }
        return {};
    }

private:
    static void NoPause(int) {}
};
