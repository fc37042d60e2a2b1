#pragma once
// The narrow-body WHEEL page of the system display (code 26): both position
// indicators and the doors of each gear, the four main wheels with their
// brake temperatures and the hottest-brake arcs, the two nose wheels, the ten
// spoiler panels, the braking, anti-skid, accumulator and autobrake texts and
// the nose-wheel steering warning, from the page data. The only state kept
// between paints is the countdown of the AUTO BRK flashing.
#include <cstddef>
#include <cstdint>

#include "BaseDisplayHead.h"
#include "FltCtlsSysId.h"
#include "GearPosInd.h"
#include "SdTitle.h"
#include "SdWheelFields.h"
#include "Spoilers.h"
#include "TextBox.h"
#include "Wheel.h"
#include "WheelUnits.h"
#include "Z15UDoor.h"

class BaseDisplay;

class Z15_SdWheels {
public:
    static constexpr int kMainWheels = 4, kSpoilerPanels = 10, kFlashPaints = 20;
    enum Gear { kNose, kLeft, kRight, kGears };
    enum Text {
        kSteering, kLgCtl, kAntiSkid, kAntiSkidChannels, kNormBrk, kAltnBrk, kAccuPr, kAccuOnly, kAccuPress,
        kAutoBrk, kAutoBrkMode, kGBox, kYBox, kTexts
    };
    // Page-data offsets (from the page data at record +56).
    struct Fields {
        static constexpr std::size_t kWheels = sdpage::InPageArea(sdpage::wheel::kWheels);  // WheelData + 20 w
        // The doors and indicators: an i32 per gear.
        static constexpr std::size_t kDoors = sdpage::InPageArea(sdpage::wheel::narrow::kDoors);
        static constexpr std::size_t kIndicators = sdpage::InPageArea(sdpage::wheel::narrow::kIndicators);
        // The extended and valid bytes of each spoiler panel.
        static constexpr std::size_t kSpoilers = sdpage::InPageArea(sdpage::wheel::narrow::kSpoilers);
        static constexpr std::size_t kAutoBrakeMode = sdpage::InPageArea(sdpage::wheel::narrow::kAutoBrakeMode);  // i32
        static constexpr std::size_t kDecel = sdpage::InPageArea(sdpage::wheel::narrow::kDecel);  // i32
        static constexpr std::size_t kLgCtlFault = sdpage::InPageArea(sdpage::wheel::narrow::kLgCtlFault);
        static constexpr std::size_t kSource1 = sdpage::InPageArea(sdpage::wheel::narrow::kSource1);
        static constexpr std::size_t kSource2 = sdpage::InPageArea(sdpage::wheel::narrow::kSource2);
        static constexpr std::size_t kAccuLow = sdpage::InPageArea(sdpage::wheel::narrow::kAccuLow);
        static constexpr std::size_t kBrakeB = sdpage::InPageArea(sdpage::wheel::narrow::kBrakeB);
        static constexpr std::size_t kAltnSelected = sdpage::InPageArea(sdpage::wheel::narrow::kAltnSelected);
        static constexpr std::size_t kAntiSkid = sdpage::InPageArea(sdpage::wheel::narrow::kAntiSkid);
        static constexpr std::size_t kChannel1 = sdpage::InPageArea(sdpage::wheel::narrow::kChannel1);
        static constexpr std::size_t kChannel2 = sdpage::InPageArea(sdpage::wheel::narrow::kChannel2);
        static constexpr std::size_t kBrakeA = sdpage::InPageArea(sdpage::wheel::narrow::kBrakeA);
        static constexpr std::size_t kBrakeC = sdpage::InPageArea(sdpage::wheel::narrow::kBrakeC);
        static constexpr std::size_t kAltnAvailable = sdpage::InPageArea(sdpage::wheel::narrow::kAltnAvailable);
        static constexpr std::size_t kAltnPressurised = sdpage::InPageArea(sdpage::wheel::narrow::kAltnPressurised);
        static constexpr std::size_t kSteering1 = sdpage::InPageArea(sdpage::wheel::narrow::kSteering1);
        static constexpr std::size_t kSteering2 = sdpage::InPageArea(sdpage::wheel::narrow::kSteering2);
    };

    Z15_SdWheels() = default;
    Z15_SdWheels(const Z15_SdWheels&) = delete;
    Z15_SdWheels& operator=(const Z15_SdWheels&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    int GetFlashCountdown() const { return flashCountdown_; }
    Wheel& GetMainWheel(int i) { return wheel_[i & 3]; }
    Wheel& GetArc(int i) { return arc_[i & 3]; }
    Wheel& GetNoseWheel(int i) { return noseWheel_[i & 1]; }
    GearPosInd& GetIndicator(int gear, int k) { return indicator_[GearIndex(gear)][k & 1]; }
    Z15UDoor& GetDoor(int i) { return door_[i & 3]; }
    TextBox& GetText(int t) { return text_[t < 0 || t >= kTexts ? 0 : t]; }
    Spoilers& GetSpoilers() { return spoilers_; }
    FltCtlsSysId& GetSteeringSource() { return steeringSource_; }
    // The arrow of "ACCU PR" (0) or "   ACCU ONLY" (1): shaft, bend, two head strokes.
    const draw::Rect& GetArrow(int a, int i) const { return arrow_[a & 1][i & 3]; }

private:
    static int GearIndex(int g) { return g < 0 ? 0 : (g >= kGears ? kGears - 1 : g); }
    void PlaceArrows();
    void DrawArrow(int a);
    void DrawAntiSkid(const unsigned char* d);
    void DrawNormalBraking(const unsigned char* d);
    void DrawAutoBrake(const unsigned char* d);
    void DrawAlternateBraking(const unsigned char* d);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* data_ = nullptr;
    bool usable_ = false;
    std::int32_t flashCountdown_ = 0;
    draw::Point gearPoint_[kGears + 1];  // nose left, nose right, left, right
    draw::Rect arrow_[2][4];
    SdTitle title_;
    GearPosInd indicator_[kGears][2];
    Z15UDoor door_[4];  // nose left, nose right, left main, right main
    Wheel wheel_[kMainWheels];
    Wheel arc_[kMainWheels];
    Wheel noseWheel_[2];
    WheelUnits units_[2];
    Spoilers spoilers_;
    FltCtlsSysId steeringSource_;
    TextBox text_[kTexts];
};
