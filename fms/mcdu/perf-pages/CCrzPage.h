#pragma once
// The CRZ page (ids 20 and 92): the speed mode, destination time and EFOB,
// cost index, managed cruise Mach, the cruise speed preselection, the next
// step of the cruise, the descent cabin rate and the phase prompts. In
// DESCENT it gives way to the DES page.
#include <cstdint>

#include "CClbDesPage.h"

class CCrzPage : public CClbDesPage {
public:
    static constexpr std::int32_t kDefaultCabinRate = 350;  // ft/min

    CCrzPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;
    // The reset of the cruise speed preselection.
    void ResetSpeedTarget();

private:
    // The slot of the first step's waypoint, -1 when there is none.
    int StepSlot() const;
    void ShowStep(int slot);
};
