#pragma once
// The DES page (ids 21 and 93): the speed mode, destination time and EFOB,
// cost index, the managed descent speed and Mach with the crew's descent
// speed, the PRED TO level and the phase prompts. In APPROACH it gives way
// to the APPR page, in GO AROUND to the GO AROUND page.
#include <cstdint>

#include "CAtmosphere.h"
#include "CClbDesPage.h"

class CDesPage : public CClbDesPage {
public:
    static constexpr double kDefaultMach = 0.6;

    CDesPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;
    void UpdateData() override;

private:
    void DoKey(int key, const char* text);
    void DescentSpeedEntry(const char* text);
    // The altitude of the plan's T/D, 10000 m without one.
    double TodAltitude();

    CAtmosphere atmosphere_;
    double keptMach_ = kDefaultMach;
    std::uint8_t machTaken_ = 0;
};
