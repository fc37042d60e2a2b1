#pragma once
// The waypoint inspector "WYPT :: " (CFDS id 52): one slot of the active
// plan with its targets, predictions and leg geometry; left and right step
// through the slots, up and down scroll the fields.
#include <cstdint>

#include "CMcduBasePage.h"

class CCmsWaypointPage : public CMcduBasePage {
public:
    static constexpr int kFields = 10;
    static constexpr int kMaxTop = 14;

    CCmsWaypointPage();

    int Process(int key, const char* scratchPad, int pageId);
    int GetShownSlot() const { return slot_; }

private:
    void ShowField(int field, int row, const waypoint& w, double predicted, double fob);

    std::uint8_t released_ = 1;
    std::int32_t top_ = 0;
    std::int32_t slot_ = 0;
};
