#pragma once
// The COND page of the system display (code 14): the cabin outline with the
// zone temperatures, seven zone temperature controls on two hot-air
// manifolds, the hot-air valves and the valve between the manifolds, and the
// forward and bulk cargo compartments with their controls and the cold-air
// valve. The narrow-body COND page derives from it.
#include <cstdint>

#include "AirframeCond.h"
#include "BaseDisplayHead.h"
#include "DisplayValve.h"
#include "SdText.h"
#include "SdTitle.h"
#include "SystemLine.h"
#include "SystemTriangle.h"
#include "TempCtl.h"

class BaseDisplay;

class DisplayCond {
public:
    static constexpr int kZoneControls = 7;
    enum Manifold2 { kM2Line, kM2Riser, kM2Feed, kM2Lines };
    enum Manifold1 { kM1Line, kM1Riser1, kM1Riser4, kM1Riser6, kM1ValveRiser, kM1CargoRiser, kM1CargoLine, kM1Feed,
                     kM1Lines };

    DisplayCond();
    virtual ~DisplayCond();
    DisplayCond(const DisplayCond&) = delete;
    DisplayCond& operator=(const DisplayCond&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();
    // Zone control c from the record's fields of control c, duct green.
    virtual void DrawTempCtl(int c);
    // The narrow-body form: the three-zone outline from the floats at 28, 32
    // and 36 of the narrow-body page data, and the first three controls.
    void DrawZoneTemperatures(const unsigned char* narrowData);

    AirframeCond& GetOutline() { return outline_; }
    TempCtl& GetControl(int c) { return control_[c < 0 ? 0 : (c >= kZoneControls ? kZoneControls - 1 : c)]; }
    TempCtl& GetForwardCargoControl() { return forwardControl_; }
    TempCtl& GetBulkControl() { return bulkControl_; }
    DisplayValve& GetHotAirValve(int i) { return hotAirValve_[i & 1]; }
    DisplayValve& GetManifoldValve() { return manifoldValve_; }
    DisplayValve& GetColdAirValve() { return coldAirValve_; }
    SdText& GetHotAirLabel(int i, int k) { return hotAirLabel_[i & 1][k % 3]; }
    SystemLine& GetManifold1(int k) { return manifold1_[k]; }
    SystemLine& GetManifold2(int k) { return manifold2_[k]; }
    const draw::Rect& GetManifoldValveLine(int k) const { return valveLine_[k & 1]; }
    const draw::Point& GetCargoPoint(int k) const { return cargoPoint_[k & 3]; }

protected:
    void DrawDucts(const unsigned char* d);
    void DrawValves(const unsigned char* d);
    void DrawCargo(const unsigned char* d);
    void DrawCargoValue(const draw::Point& at, float value, std::uint16_t flags, bool invalid);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* page_ = nullptr;
    bool usable_ = false;
    double outlineX_ = 1.0, outlineY_ = 8.0, controlX_ = 0.0, controlY_ = 23.0;
    AirframeCond outline_;
    TempCtl control_[kZoneControls];
    TempCtl bulkControl_, forwardControl_;
    DisplayValve hotAirValve_[2];
    SdText hotAirLabel_[2][3];
    DisplayValve manifoldValve_, coldAirValve_;
    SdText fwdLabel_, bulkLabel_, coldLabel_, airLabel_;
    SystemLine coldAirLine_[4];
    draw::Rect forwardCargo_, bulkCargo_, bulkFrame_;
    draw::Point cargoPoint_[4];  // forward temperature, forward duct, bulk temperature, bulk duct
    SdTitle title_;
    SystemTriangle anchor_;
    draw::Rect crossing_[3];
    draw::Rect clear_[kZoneControls];
    SystemLine manifold1_[kM1Lines];
    SystemLine manifold2_[kM2Lines];
    draw::Rect valveLine_[2], bulkLine_;
    draw::Rect cargoClear_[3];
    int thin_ = 1;
};
