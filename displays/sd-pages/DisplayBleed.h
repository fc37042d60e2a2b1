#pragma once
// The BLEED page of the system display (code 7): for each engine the IP and
// HP ports, the HP and bleed valves, the bleed box, the pack valve and the
// pack; in the middle the APU bleed, cross-bleed, ground connection and
// ram-air valves and the outlet triangles; the wing anti-ice at the sides.
// The narrow-body BLEED page derives from it and calls its parts.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayPack.h"
#include "DisplayValve.h"
#include "SdTitle.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

class BaseDisplay;

class DisplayBleed {
public:
    enum Line { kA, kB, kD, kE, kF, kEngineLines };
    enum CrossLine { kLeftStub, kLeftLong, kRightStub, kRightLong, kCrossLines };

    DisplayBleed();
    ~DisplayBleed();
    DisplayBleed(const DisplayBleed&) = delete;
    DisplayBleed& operator=(const DisplayBleed&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    // Placement parts, each from the page's item placement.
    void PlaceTitle(const DisplayItemPlacement& p);
    void PlaceEngineValves(const DisplayItemPlacement& p);
    void PlaceBleedBoxes(const DisplayItemPlacement& p);
    void PlaceCrossBleed(const DisplayItemPlacement& p);
    void PlacePackValves(const DisplayItemPlacement& p);
    void PlaceEngineDucts(const DisplayItemPlacement& p);
    void PlacePackValveDucts(const DisplayItemPlacement& p);
    void PlaceApuValve(const DisplayItemPlacement& p);
    void PlaceApuDuct(const DisplayItemPlacement& p);
    void PlacePacks(const DisplayItemPlacement& p);
    void PlacePackOutletDucts(const DisplayItemPlacement& p);
    void PlaceOutletTriangles(const DisplayItemPlacement& p);
    void PlaceGndTriangle(const DisplayItemPlacement& p);
    void PlacePressurisedDucts(const DisplayItemPlacement& p);
    void PlaceRamAir(const DisplayItemPlacement& p);

    // Drawing parts; valve states as the record carries them.
    void DrawEngineValves(int engine, bool running, int bleedState, int hpState);
    void DrawEngineDucts(int engine, bool running, int bleedState, int hpState);
    void DrawEngineLabels(bool running1, bool running2);
    void DrawBleedBoxes(const unsigned char* record);
    // One engine's box from its 12 bytes {temperature, pressure in Pa,
    // temperature normal, pressure normal}, framed in the colour.
    void DrawBleedBox(int engine, const unsigned char* box, draw::Colour frame);
    void DrawPacks(const unsigned char* record);
    void DrawPackValves(int state1, int state2);
    void DrawPackOutletDucts(const unsigned char* record);
    void DrawOutletTriangles(const unsigned char* record);
    void DrawApu(bool shown, int state);
    void DrawGnd(bool shown);
    void DrawGndColoured(bool green, bool shown);
    void DrawCrossBleed(const unsigned char* record);
    void DrawWingAntiIce(int side, bool on, bool pressureNormal);
    void DrawRamAir(int state);

    DisplayValve& GetEngineValve(int engine, bool hp) { return engineValve_[(engine & 1) * 2 + (hp ? 0 : 1)]; }
    DisplayValve& GetPackValve(int i) { return packValve_[i & 1]; }
    DisplayValve& GetApuValve() { return apuValve_; }
    DisplayValve& GetCrossBleedValve() { return crossValve_; }
    DisplayValve& GetRamAirValve() { return ramAirValve_; }
    SystemLine& GetEngineLine(int engine, int line) { return engineLine_[engine & 1][line]; }
    SystemLine& GetPackValveLine(int engine) { return packValveLine_[engine & 1]; }
    SystemLine& GetPressurisedLine(int engine) { return pressurisedLine_[engine & 1]; }
    SystemLine& GetApuDuct() { return apuDuct_; }
    SystemLine& GetOutletLine(int i) { return outletLine_[i]; }
    SystemBox& GetBleedBox(int engine) { return bleedBox_[engine & 1]; }
    DisplayPack& GetPack(int i) { return pack_[i & 1]; }
    SystemTriangle& GetOutletTriangle(int i) { return outletTriangle_[i & 3]; }
    SystemTriangle& GetGndTriangle() { return gndTriangle_; }
    SystemTriangle& GetAntiIceTriangle(int side, int i) { return antiIce_[side & 1][i & 1]; }
    const draw::Rect& GetCrossLine(int i) const { return crossLine_[i]; }
    const draw::Point& GetEngineNumberPoint(int engine) const { return number_[engine & 1]; }
    const draw::Point& GetApuPoint() const { return apuPoint_; }
    const draw::Point& GetAntiPoint(int side) const { return antiPoint_[side & 1]; }
    bool IsApuValveOpen() const { return apuValveOpen_; }

protected:
    // An 800-unit point of the page in pixels.
    draw::Point At(double x, double y) const;

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* page_ = nullptr;
    bool usable_ = false;
    double scale_ = 0.0;
    draw::Point origin_;
    double labelOffset_ = 80.0;
    // Layout parameter: the narrow body's three outlet triangles in place of four.
    bool threeOutletTriangles_ = false;
    int thin_ = 1;
    draw::Point number_[2];
    draw::Point port_[4];  // HP 1, IP 1, HP 2, IP 2
    SdTitle title_;
    DisplayValve engineValve_[4];  // HP 1, bleed 1, HP 2, bleed 2
    SystemLine engineLine_[2][kEngineLines];
    SystemBox bleedBox_[2];
    DisplayValve packValve_[2];
    SystemLine packValveLine_[2];
    DisplayValve apuValve_;
    SystemLine apuDuct_;
    SystemLine pressurisedLine_[2];
    DisplayPack pack_[2];
    SystemLine outletLine_[3];
    SystemTriangle outletTriangle_[4];
    SystemTriangle gndTriangle_;
    DisplayValve crossValve_;
    draw::Rect crossLine_[kCrossLines];
    SystemTriangle antiIce_[2][2];
    DisplayValve ramAirValve_;
    SystemLine ramAirDuct_;
    draw::Point antiPoint_[2], icePoint_[2], apuPoint_, gndPoint_, ramAirPoint_, psiPoint_[2], degreePoint_[2];
    bool apuValveOpen_ = false;
};
