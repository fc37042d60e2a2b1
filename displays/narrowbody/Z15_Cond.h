#pragma once
// The narrow-body COND page of the system display (code 24): the wide-body
// page's cabin outline and three of its zone controls, placed lower, on a
// hot-air duct with its valve, the mode text, the two FAN warnings, the
// temperature unit and the forward and aft cargo compartments, all from the
// narrow-body conditioning bytes that the SD formatter copies unchanged.
#include <cstddef>

#include "DisplayCond.h"
#include "SdCondFields.h"
#include "SdPageData.h"

class Z15_Cond : public DisplayCond {
public:
    // Page-data offsets (from the page data at record +56).
    struct Fields {
        // i32: 3 open, 4 closed
        static constexpr std::size_t kHotAirValve = sdpage::InPageArea(sdpage::cond::narrow::kHotAirValve);
        // Text up to the fan bytes.
        static constexpr std::size_t kModeText = sdpage::InPageArea(sdpage::cond::narrow::kModeText);
        static constexpr std::size_t kModeTextSize = sdpage::cond::narrow::kFan - sdpage::cond::narrow::kModeText;
        // Bytes: 0 fan fault.
        static constexpr std::size_t kFan = sdpage::InPageArea(sdpage::cond::narrow::kFan);
        // i32 + 8 z
        static constexpr std::size_t kZoneTemperature = sdpage::InPageArea(sdpage::cond::narrow::kZoneTemperature);
        // f32 + 4 z
        static constexpr std::size_t kZonePosition = sdpage::InPageArea(sdpage::cond::narrow::kZonePosition);
        static constexpr std::size_t kFahrenheit = sdpage::InPageArea(sdpage::cond::narrow::kFahrenheit);
        static constexpr std::size_t kForwardShown = sdpage::InPageArea(sdpage::cond::narrow::kForwardShown);
        static constexpr std::size_t kAftShown = sdpage::InPageArea(sdpage::cond::narrow::kAftShown);
        static constexpr std::size_t kHotAirValve2 = sdpage::InPageArea(sdpage::cond::narrow::kHotAirValve2);  // i32
        // A compartment: i32 temperature, f32 valve position, i32 second value,
        // i32 inlet and second valve codes, the amber flag byte.
        static constexpr std::size_t kForward = sdpage::InPageArea(sdpage::cond::narrow::kForward);
        static constexpr std::size_t kAft = sdpage::InPageArea(sdpage::cond::narrow::kAft);
        static constexpr std::size_t kTemperature = sdpage::cond::narrow::kTemperature;
        static constexpr std::size_t kPosition = sdpage::cond::narrow::kPosition;
        static constexpr std::size_t kSecondValue = sdpage::cond::narrow::kSecondValue;
        static constexpr std::size_t kInlet = sdpage::cond::narrow::kInlet;
        static constexpr std::size_t kSecond = sdpage::cond::narrow::kSecond;
        static constexpr std::size_t kAmber = sdpage::cond::narrow::kAmber;
    };
    enum Compartment { kAftCargo, kForwardCargo, kCompartments };
    struct Cargo {
        TempCtl control;
        SystemLine branch[2];  // horizontal from the riser, then up to the control
        DisplayValve inlet, second;
        SdText name, spare;
        draw::Rect outline;
        draw::Point value[2];
    };

    Z15_Cond();
    ~Z15_Cond() override;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();
    // Zone z (0..2) on the base's controls 0, 2 and 4.
    void DrawTempCtl(int zone) override;

    // The mode text of the page data, at most its field's characters.
    static const char* ModeText(const unsigned char* data, char (&out)[Fields::kModeTextSize + 1]);

    Cargo& GetCargo(int c) { return cargo_[c ? kForwardCargo : kAftCargo]; }
    DisplayValve& GetNarrowHotAirValve(int i) { return i ? hotAirValve2_ : hotAirValve1_; }
    SystemLine& GetHotAirDuct() { return hotAirDuct_; }
    SystemLine& GetRiser() { return riser_; }
    SdText& GetModeText() { return mode_; }
    SdText& GetFan(int i) { return fan_[i & 1]; }
    SdText& GetHotLabel(int i) { return i ? air_ : hot_; }
    const draw::Point& GetTempPoint() const { return tempPoint_; }

private:
    void PlaceCargo(Cargo& c, const DisplayItemPlacement& base, double column, const char* name);
    void DrawCargo(Cargo& c, const unsigned char* fields, draw::Colour colour);
    void DrawValue(const draw::Point& at, float value, int status);

    SystemLine hotAirDuct_;
    DisplayValve hotAirValve1_, hotAirValve2_;
    SdText mode_, hot_, air_;
    SdText fan_[2];
    SystemLine riser_;
    draw::Point tempPoint_, riserPoint_;
    const unsigned char* data_ = nullptr;
    bool hotAirOpen_ = false;
    Cargo cargo_[kCompartments];
};
