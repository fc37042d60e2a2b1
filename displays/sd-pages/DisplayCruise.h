#pragma once
// The CRUISE page of the system display (code 20), the page shown when no
// other is chosen: per engine the fuel used, oil quantity and vibrations
// ("ENG"); the landing elevation, cabin differential pressure, vertical
// speed and altitude and the zone temperatures on the fuselage ("AIR").
// The narrow-body cruise page derives from it and calls its parts.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "CenterDash.h"
#include "DisplaySdValue.h"
#include "SdCabVs.h"
#include "SdFusalage.h"
#include "SdText.h"
#include "SdTitle.h"
#include "SystemTriangle.h"
#include "UpDnArrow.h"

class BaseDisplay;

class DisplayCruise {
public:
    enum Caption { kFuelCaption, kOilCaption, kN1Caption, kN2Caption, kN3Caption, kVibCaption, kCaptions };
    enum Readout { kVibN1, kVibN2, kVibN3, kVibRows };

    DisplayCruise();
    virtual ~DisplayCruise();
    DisplayCruise(const DisplayCruise&) = delete;
    DisplayCruise& operator=(const DisplayCruise&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    void InitTitle(const DisplayItemPlacement& p);
    void DrawCabinVs(const unsigned char* d);
    void DrawDeltaP(const unsigned char* d);
    void DrawLandingElevation(const unsigned char* d);
    // The cabin readouts' values and states from the record.
    virtual void PrepareCabinValues(const unsigned char* d);

    DisplaySdValue& GetFuelUsed(int e) { return fuelUsed_[e & 1]; }
    DisplaySdValue& GetTotalFuelUsed() { return totalFuelUsed_; }
    DisplaySdValue& GetVibration(int row, int e) { return vib_[row % kVibRows][e & 1]; }
    DisplaySdValue& GetCabinAltitude() { return cabinAltitude_; }
    DisplaySdValue& GetCabinRate() { return cabinRate_; }
    DisplaySdValue& GetDifferential() { return differential_; }
    CenterDash& GetCaption(int k) { return caption_[k]; }
    SdCabVs& GetCompactDial() { return compactVs_; }
    UpDnArrow& GetArrow() { return arrow_; }
    SdFusalage& GetFuselage() { return fuselage_; }
    int GetLastTotalState() const { return totalState_; }

protected:
    // Where the cabin groups lie, per cent of the reference square; a page
    // that derives from this one sets them before Initialise.
    struct CruiseLayout {
        double deltaLeft = 40, deltaLabelLeft = 44, deltaValueLeft = 46, deltaTop = 55;
        double elevationTop = 50;
        double cabinTitleLeft = 80, cabinValueLeft = 72, rateTop = 72, altitudeTop = 82;
        double arrowLeft = 70, arrowTop = 73, pointerLeft = 68, pointerTop = 65;
    };
    CruiseLayout layout_;

    void DrawEngines(const unsigned char* d);
    void DrawCabinValues(const unsigned char* d);
    void DrawFuselage(const unsigned char* d);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    const unsigned char* page_ = nullptr;
    bool usable_ = false;
    SdTitle title_, airTitle_, engTitle_;
    CenterDash caption_[kCaptions];
    DisplaySdValue fuelUsed_[2], totalFuelUsed_, oil_[2], vib_[kVibRows][2];
    SdText cabinRateLabel_, cabinAltitudeLabel_, elevationLabel_, selection_, deltaLabel_;
    DisplaySdValue cabinRate_, cabinAltitude_, elevation_, differential_;
    SystemTriangle delta_;
    SdFusalage fuselage_;
    UpDnArrow arrow_;
    SdCabVs compactVs_;
    draw::Rect mask_;
    float rateValue_ = 0.0f, altitudeValue_ = 0.0f;
    std::int32_t rateState_ = 1, altitudeState_ = 1, totalState_ = 1;
};
