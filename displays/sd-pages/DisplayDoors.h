#pragma once
// The DOOR/OXY page of the system display (code 15): the fuselage in plan
// view with its twelve doors (green frames when closed, "SLIDE" beside an
// armed cabin door, filled amber with "CABIN" or "CARGO" when open), the
// cabin vertical speed while airborne and the cockpit oxygen readout.
#include "BaseDisplayHead.h"
#include "DisplayOxygen.h"
#include "DoorsFuselage.h"
#include "SdTitle.h"

class BaseDisplay;

class DisplayDoors {
public:
    static constexpr int kDoors = 12;
    using Door = DoorBox;

    DisplayDoors();
    ~DisplayDoors();
    DisplayDoors(const DisplayDoors&) = delete;
    DisplayDoors& operator=(const DisplayDoors&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    Door& GetDoor(int i) { return door_[i < 0 ? 0 : (i >= kDoors ? kDoors - 1 : i)]; }
    DisplayOxygen& GetOxygen() { return oxygen_; }
    DisplaySdValue& GetVerticalSpeed() { return fuselage_.verticalSpeed; }
    TextBox& GetVsCaption() { return fuselage_.vsCaption; }
    // The label text of an open door.
    static const char* OpenText(bool right, bool cargo);

private:
    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* page_ = nullptr;
    bool usable_ = false;
    SdTitle title_;
    DoorsFuselage fuselage_;
    DisplayOxygen oxygen_;
    Door door_[kDoors];
};
