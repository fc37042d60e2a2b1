#pragma once
// The narrow-body CRUISE page of the system display: the wide-body cruise
// page's cabin items in a narrow-body layout, and an engine section with
// the fuel used and oil quantity per engine and the vibrations, drawn by an
// ENGINE page object of its own.
#include "CZ15SdEng.h"
#include "CenterDash.h"
#include "DisplayCruise.h"
#include "DisplayFuelUsed.h"
#include "DisplaySdValue.h"
#include "SdCrossMark.h"
#include "SdPage.h"
#include "SdText.h"
#include "SystemBox.h"

class Z15_Crz : public SdPage, public DisplayCruise {
public:
    Z15_Crz();
    ~Z15_Crz() override;
    void ReportVersion() override;
    void Initialise(const DisplayHeadPlacement& placement) override;
    void Update();

    DisplaySdValue& GetOil(int e) { return narrowOil_[e & 1]; }
    DisplayFuelUsed& GetNarrowFuelUsed(int e) { return narrowFuelUsed_[e & 1]; }
    CenterDash& GetDash(int k) { return dash_[k & 1]; }
    DisplaySdValue& GetRateValue() { return rateItem_; }
    DisplaySdValue& GetAltitudeValue() { return altitudeValueItem_; }
    SdText& GetRateTitle() { return rateTitle_; }
    CZ15SdEng& GetEngine() { return engine_; }

private:
    CZ15SdEng engine_;
    BaseDisplay* narrowDisplay_ = nullptr;
    void* narrowBlock_ = nullptr;
    DisplayFuelUsed narrowFuelUsed_[2];
    DisplaySdValue narrowOil_[2];
    CenterDash dash_[2];
    SdText rateTitle_, rateUnit_;
    DisplaySdValue rateItem_;
    SdText altitudeTitle_, altitudeUnit_;
    DisplaySdValue altitudeValueItem_;
    SdCrossMark separator_;
    SystemBox box_[2];
};
