#pragma once
// The APU bleed group of the APU page: the bleed valve, under it the "BLEED"
// box with the pressure in PSI, and the green line that joins them.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DisplayValve.h"
#include "SystemBox.h"
#include "SystemTriangle.h"

class ApuBleed : public BaseDisplayItem {
public:
    ApuBleed();

    void Layout() override;
    // Pressure in pascals; status 2 shows "XX" in a green frame without title.
    void Draw(bool valveOpen, float pressure, std::int32_t status);

    SystemBox& GetBox() { return box_; }
    DisplayValve& GetValve() { return valve_; }

private:
    DisplayValve valve_;
    SystemBox box_;
    SystemTriangle triangle_;
    draw::Point top_;
};
