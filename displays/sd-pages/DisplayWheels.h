#pragma once
// The wide-body WHEEL page of the system display (code 16): the spoiler
// row, the nose and main gear legs and doors, eight main wheels with brake
// temperature and tyre pressure, the nose wheels' tyre pressures, the unit
// captions and the brake, steering, autobrake and gear texts. It draws from
// the page area the WHEEL builder writes and keeps nothing between frames.
#include "BaseDisplayHead.h"
#include "SdTitle.h"
#include "Spoilers.h"
#include "TextBox.h"
#include "UDoor.h"
#include "UcLeg.h"
#include "Wheel.h"
#include "WheelUnits.h"

class BaseDisplay;

class DisplayWheels {
public:
    static constexpr int kWheelItems = 10, kUnitItems = 5, kLegItems = 6, kDoorItems = 4;
    enum Text { kNormBrkText, kNwStrgText, kAntiSkidText, kAutoBrakeText, kModeText, kLgCtlText, kTexts };

    DisplayWheels() = default;
    DisplayWheels(const DisplayWheels&) = delete;
    DisplayWheels& operator=(const DisplayWheels&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    Wheel& GetWheel(int i) { return wheel_[i]; }
    UcLeg& GetLeg(int i) { return leg_[i]; }
    UDoor& GetDoor(int i) { return door_[i]; }
    TextBox& GetText(int i) { return text_[i]; }
    TextBox& GetUpLock(int i) { return upLock_[i]; }
    Spoilers& GetSpoilers() { return spoilers_; }

private:
    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    SdTitle title_;
    Spoilers spoilers_;
    Wheel wheel_[kWheelItems];
    WheelUnits units_[kUnitItems];
    UcLeg leg_[kLegItems];
    TextBox text_[kTexts];
    TextBox upLock_[3];
    UDoor door_[kDoorItems];
};
