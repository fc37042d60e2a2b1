#pragma once
// The thrust lever panel of the pedestal (layout id 27): the two thrust
// levers. A click moves a lever to the detent zone under the mouse by
// writing its lever value, which the throttle box reads; a right click also
// switches the joystick's hold on that lever. Each lever is drawn at the
// detent the throttle box computes, so it shows where the throttle box sees it.
#include <cstdint>

#include "BasePanel.h"
#include "LightClass.h"
#include "PedestalPanelAreas.h"

class CThrustLever : public BasePanel {
public:
    enum Picture : int { kIdle = 0, kClimb, kMct, kToga, kReverse, kPictureCount };
    static constexpr int kTogaLimit = 120;   // zones below the top of the TO picture
    static constexpr int kMctLimit = 200;
    static constexpr int kClimbLimit = 360;

    CThrustLever();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode: with thrust_lever_fields::kExternalMode clear the levers follow the words the hardware wrote.
    void RefreshFromBlock() override;
    void Draw(draw::Canvas* dc) override;
    std::uint8_t GetJoystickLeverFlag(int lever) const;

    // The picture a throttle-box detent code shows; -1 for none.
    static int PictureOf(std::int32_t code);
    // The lever value of the detent a code names; false for a code that names none.
    static bool AngleOf(std::int32_t code, double& angle);
    // The lever value a click at height y (local to the TO picture) selects.
    double ZoneValue(double current, int y) const;
    const LightClass& GetPicture(int picture, int lever) const;
    std::int32_t GetDetentState(int lever) const { return detent_[lever == 1 ? 1 : 0]; }
    int GetLastDrawn(int lever) const { return lastDrawn_[lever == 1 ? 1 : 0]; }
    int GetZoneBottom() const { return zoneBottom_; }

private:
    void RefreshDetents();
    double ReadLever(int lever) const;
    void WriteLever(int lever, double value);

    LightClass pictures_[kPictureCount][2];
    std::int32_t detent_[2] = {};
    ThrustLeverWords* words_ = nullptr;
    int zoneTop_ = 0;
    int zoneBottom_ = 0;
    draw::Rect hit_[2];
    int lastDrawn_[2] = {1, 1};
    std::uint8_t joystickFlags_[4] = {1, 1, 1, 1};
    std::int32_t lastType_ = 0;  // a right button held acts once
};
