#pragma once
// The CAB PRESS page of the system display (code 8): the differential
// pressure, cabin vertical speed and cabin altitude dials, the landing
// elevation with its AUTO or MAN selection, the pressurised hull with its
// valves and controller systems, both outflow valves and the pack inlets.
// The narrow-body pressure page derives from it and replaces some parts.
#include "BaseDisplayHead.h"
#include "DisplaySdValue.h"
#include "SdCAbAlt.h"
#include "SdCabVs.h"
#include "SdDeltaP.h"
#include "SdOutFlow.h"
#include "SdPressOutline.h"
#include "SdText.h"
#include "SdTitle.h"
#include "SystemTriangle.h"

class BaseDisplay;

class DisplayCabPressure {
public:
    DisplayCabPressure();
    virtual ~DisplayCabPressure();
    DisplayCabPressure(const DisplayCabPressure&) = delete;
    DisplayCabPressure& operator=(const DisplayCabPressure&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    void InitTitle(const DisplayItemPlacement& p);
    void InitDeltaP(const DisplayItemPlacement& p);
    void InitCabinVs(const DisplayItemPlacement& p);
    void InitCabinAltitude(const DisplayItemPlacement& p);
    void InitOutline(const DisplayItemPlacement& p);
    void InitOutflowValves(const DisplayItemPlacement& p);
    void InitLandingElevation(const DisplayItemPlacement& p);
    void InitPacks(const DisplayItemPlacement& p);

    // Draw parts, each from the page's copy of the SD record.
    virtual void DrawDeltaP(const unsigned char* d);
    virtual void DrawCabinVs(const unsigned char* d);
    virtual void DrawCabinAltitude(const unsigned char* d);
    virtual void DrawOutline(const unsigned char* d);
    virtual void DrawOutflowValves(const unsigned char* d);
    virtual void DrawLandingElevation(const unsigned char* d);
    virtual void DrawPacks(const unsigned char* d);

    SdDeltaP& GetDeltaP() { return deltaP_; }
    SdCabVs& GetCabinVs() { return cabinVs_; }
    SdCAbAlt& GetCabinAltitude() { return cabinAltitude_; }
    SdPressOutline& GetOutline() { return outline_; }
    SdOutFlow& GetOutflow(int aft) { return outflow_[aft ? 1 : 0]; }
    SdText& GetSelection() { return selection_; }
    DisplaySdValue& GetElevation() { return elevation_; }
    SystemTriangle& GetPackTriangle(int i) { return packTriangle_[i & 1]; }

protected:
    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* page_ = nullptr;
    bool usable_ = false;
    SdOutFlow outflow_[2];
    SdPressOutline outline_;
    SdCAbAlt cabinAltitude_;
    SdCabVs cabinVs_;
    SdDeltaP deltaP_;
    SdText elevationLabel_, selection_;
    DisplaySdValue elevation_;
    SdTitle title_;
    SdText packLabel_[2];
    SystemTriangle packTriangle_[2];
};
