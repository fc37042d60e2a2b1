#pragma once
// The CLB page (ids 19 and 91): the speed mode, cost index, managed climb
// speed and Mach, the climb speed preselection, the PRED TO level with the
// time and distance to reach it, the climb derate and the phase prompts. It
// computes one of its three predictions (managed, selected, expedite) per
// frame. In CRUISE it gives way to the CRZ page.
#include <cstdint>

#include "CClbDesPage.h"

class CClimbPage : public CClbDesPage {
public:
    CClimbPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;
    void UpdateData() override;
    // The reset of the climb speed preselection.
    void ResetSpeedTarget();

private:
    void ShowDerate();
    void DoKey(int key, const char* text);

    std::int32_t rotation_ = 0;
};
