#pragma once
// The DOOR/OXY page of the system display (code 15): the fuselage in plan
// view with its twelve doors (green frames when closed, "SLIDE" beside an
// armed cabin door, filled amber with "CABIN" or "CARGO" when open), the
// cabin vertical speed while airborne and the cockpit oxygen readout.
#include "BaseDisplayHead.h"
#include "DisplayOxygen.h"
#include "DisplayPartElipse.h"
#include "DisplaySdValue.h"
#include "SdTitle.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "TextBox.h"

class BaseDisplay;

class DisplayDoors {
public:
    static constexpr int kDoors = 12;
    struct Door {
        SystemBox box;
        draw::Rect rect;
        draw::Point label, slide;
        bool right = false, cargo = false;
    };

    DisplayDoors();
    ~DisplayDoors();
    DisplayDoors(const DisplayDoors&) = delete;
    DisplayDoors& operator=(const DisplayDoors&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    Door& GetDoor(int i) { return door_[i < 0 ? 0 : (i >= kDoors ? kDoors - 1 : i)]; }
    DisplayOxygen& GetOxygen() { return oxygen_; }
    DisplaySdValue& GetVerticalSpeed() { return verticalSpeed_; }
    TextBox& GetVsCaption() { return vsCaption_; }
    // The label text of an open door.
    static const char* OpenText(bool right, bool cargo);

private:
    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* page_ = nullptr;
    bool usable_ = false;
    SdTitle title_;
    TextBox vsCaption_, vsUnits_;
    DisplaySdValue verticalSpeed_;
    DisplayOxygen oxygen_;
    SystemLine side_[2], wing_[2];
    Door door_[kDoors];
    DisplayPartElipse nose_[2], tail_[2];
    draw::Rect fill_;
};
