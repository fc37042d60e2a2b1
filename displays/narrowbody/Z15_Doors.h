#pragma once
// The narrow-body DOOR/OXY page of the system display (code 25): the
// fuselage in plan view with the doors that the aircraft fit has (green
// frames when closed, "SLIDE" beside an armed passenger door, filled amber
// with "CABIN" or "CARGO" when open), the over-wing exits, the cabin vertical
// speed and the cockpit oxygen readout, from the page data alone.
#include <cstddef>
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayOxygen.h"
#include "DoorsFuselage.h"
#include "SdDoorsFields.h"
#include "SdPageData.h"
#include "SdTitle.h"

class BaseDisplay;

class Z15_Doors {
public:
    static constexpr int kDoors = 12;
    // Page-data offsets (from the page data at record +56).
    struct Fields {
        static constexpr std::size_t kVerticalSpeed =
            sdpage::InPageArea(sdpage::doors::narrow::kVerticalSpeed);                     // f32 m/s, i32 status
        static constexpr std::size_t kOxygen = sdpage::InPageArea(sdpage::doors::narrow::kOxygen);  // OxygenData
        static constexpr std::size_t kFit = sdpage::InPageArea(sdpage::doors::narrow::kFit);        // i32
        // A byte per door slot.
        static constexpr std::size_t kOpen = sdpage::InPageArea(sdpage::doors::narrow::kFirst),
                                     kSlide = sdpage::InPageArea(sdpage::doors::narrow::kSecond);
        static constexpr std::size_t kHideVerticalSpeed = sdpage::InPageArea(sdpage::doors::narrow::kOnGround),
                                     kPanel = sdpage::InPageArea(sdpage::doors::narrow::kDoorFlag),
                                     kRegulatorLow = sdpage::InPageArea(sdpage::doors::narrow::kBoxed);
    };
    using Door = DoorBox;

    Z15_Doors();
    ~Z15_Doors();
    Z15_Doors(const Z15_Doors&) = delete;
    Z15_Doors& operator=(const Z15_Doors&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    // Whether the aircraft fit has the door of an id (ids 4 and 5 never).
    static bool FitHasDoor(std::int32_t fit, int id);
    // The label of an open door.
    static const char* OpenText(bool right, bool cargo);

    Door& GetDoor(int slot) { return door_[slot < 0 ? 0 : (slot >= kDoors ? kDoors - 1 : slot)]; }
    const draw::Rect& GetExit(int i) const { return exit_[i & 3]; }
    const draw::Rect& GetNoseSide(int i) const { return noseSide_[i & 1]; }
    const draw::Rect& GetPanel() const { return panel_; }
    const draw::Point& GetExitSlidePoint(int i) const { return exitSlide_[i & 1]; }
    DisplaySdValue& GetVerticalSpeed() { return fuselage_.verticalSpeed; }
    TextBox& GetVsCaption() { return fuselage_.vsCaption; }
    TextBox& GetVsUnits() { return fuselage_.vsUnits; }
    DisplayOxygen& GetOxygen() { return oxygen_; }
    int GetLabelWidth() const { return labelWidth_; }
    int GetSlideWidth() const { return spacedSlideWidth_; }
    int GetLabelHeight() const { return labelHeight_; }

private:
    void DrawDoor(Door& door, bool open, bool slide);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* data_ = nullptr;
    bool usable_ = false;
    DisplayOxygen oxygen_;
    SdTitle title_;
    DoorsFuselage fuselage_;  // with the VS line
    Door door_[kDoors];
    draw::Point exitSlide_[2];
    draw::Rect noseSide_[2], exit_[4], panel_, window_[2];
    int spacedSlideWidth_ = 0, slideWidth_ = 0, labelWidth_ = 0, labelHeight_ = 0;
};
