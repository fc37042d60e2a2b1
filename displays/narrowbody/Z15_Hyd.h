#pragma once
// The narrow-body HYD page of the system display (code 23): the GREEN, BLUE
// and YELLOW systems side by side with their pressures in PSI, the engine
// numbers, the blue and yellow electric pumps with their overheat warnings,
// the RAT, the PTU symbol across the systems, a status triangle per system
// and the YELLOW system's side triangle, from the page data alone.
#include <cstddef>

#include "BaseDisplayHead.h"
#include "DisplaySdValue.h"
#include "HydSdRecord.h"
#include "HydSysLine.h"
#include "SdHydFields.h"
#include "SdText.h"
#include "SdTitle.h"
#include "SdTriangleGroup.h"
#include "SystemTriangle.h"

class BaseDisplay;

class Z15_Hyd {
public:
    enum System { kGreen, kBlue, kYellow, kSystems };
    // Page-data offsets (from the page data at record +56).
    struct Fields {
        static constexpr std::size_t kPtu = sdpage::InPageArea(sdpage::hyd::narrow::kPtu);  // bytes: modes 1, 2, 3
        static constexpr std::size_t kRatShown = sdpage::InPageArea(sdpage::hyd::narrow::kRatShown),
                                     kRatDeployed = sdpage::InPageArea(sdpage::hyd::narrow::kRatDeployed),
                                     kRatAbnormal = sdpage::InPageArea(sdpage::hyd::narrow::kRatAbnormal);
        static constexpr std::size_t kEngineNormal = sdpage::InPageArea(sdpage::hyd::narrow::kEngineRunning);  // + e
        // bytes: spare, overheat, normal
        static constexpr std::size_t kYellowPump = sdpage::InPageArea(sdpage::hyd::narrow::kYellowPump),
                                     kBluePump = sdpage::InPageArea(sdpage::hyd::narrow::kBluePump);
        static constexpr std::size_t kSystemRecords = sdpage::InPageArea(sdpage::hyd::narrow::kSystems);  // + 76 s
    };
    static constexpr float kPsiPerBar = 14.504f;

    Z15_Hyd();
    ~Z15_Hyd();
    Z15_Hyd(const Z15_Hyd&) = delete;
    Z15_Hyd& operator=(const Z15_Hyd&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    // The pressure shown for one in bar: to the nearest 10 PSI, 0 below 20.
    static float ShownPressure(float bar);
    // The PTU symbol's mode from the three mode bytes.
    static int PtuMode(const unsigned char* data);

    HydSysLine& GetSystemLine(int s) { return line_[Index(s)]; }
    DisplaySdValue& GetPressure(int s) { return pressure_[Index(s)]; }
    SystemTriangle& GetSystemTriangle(int s) { return systemTriangle_[Index(s)]; }
    SystemTriangle& GetYellowSideTriangle() { return yellowSide_; }
    SystemTriangle& GetRatTriangle() { return ratTriangle_; }
    SdTriangleGroup& GetPtu() { return ptu_; }
    SdText& GetPumpText(int pump, int row) { return pumpText_[pump & 1][row & 1]; }
    SdText& GetEngineText(int e) { return engine_[e & 1]; }
    SdText& GetRatText() { return rat_; }
    const draw::Point& GetNamePoint(int s) const { return name_[Index(s)]; }

private:
    static int Index(int s) { return s < 0 ? 0 : (s >= kSystems ? kSystems - 1 : s); }
    void DrawPump(int pump, const unsigned char* bytes);
    void DrawRat(const unsigned char* d);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* data_ = nullptr;
    bool usable_ = false;
    SdTitle title_;
    HydSysLine line_[kSystems];
    DisplaySdValue pressure_[kSystems];
    SdText psi_[2];
    SdText engine_[2];
    SdText pumpText_[2][2];  // blue, yellow: "ELEC", "OVHT"
    SdText rat_;
    SystemTriangle yellowSide_, ratTriangle_;
    SystemTriangle systemTriangle_[kSystems];
    SdTriangleGroup ptu_;
    draw::Point name_[kSystems];
};
