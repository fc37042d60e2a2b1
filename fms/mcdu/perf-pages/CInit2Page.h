#pragma once
// The INIT B page (ids 17 and 79): taxi fuel, ZFW and its CG, block fuel,
// route reserve, alternate and final fuel, trip wind; the fuel planning that
// proposes a block fuel; the trip, extra, take-off and landing figures of
// the performance manager. Masses are tonnes in the entries, shown in tonnes
// or thousands of pounds.
#include <cstdint>

#include "CMcduBasePage.h"

class CInit2Page : public CMcduBasePage {
public:
    // Fuel planning states the performance side writes.
    enum PlanningState { kIdle = 0, kRequested, kComputing, kComputed, kFailed };

    CInit2Page();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    // Writes a wind of this component (m/s, negative head) into every cruise
    // waypoint; nothing while a climb, cruise or descent wind is entered.
    void ApplyTripWind(double component);

private:
    void ShowPage();
    void ShowFuelTime(int row, const FuelTimeEntry& entry, int colour);
    void DoKey(int key);
    void EnterZfw();
    void EnterBlock();
    void FuelPlanningKey();
    bool FuelFlowing() const;
    std::int32_t& PlanningStateWord() const;

    std::uint8_t mode_ = 0;  // 0 none, 1 prediction, 2 planning
    std::uint8_t taxiEntered_ = 0;
    std::uint8_t planUsable_ = 0;
    std::uint8_t previousNoKey_ = 1;
};
