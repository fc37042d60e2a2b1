#pragma once
// The narrow-body FUEL page of the system display: the standard layout or,
// while the page data's option byte is set, the second layout. Both are
// laid out at start-up, so the layout may change from one paint to the next.
#include "SdPage.h"
#include "Z15FuelDisplay.h"
#include "Z15FuelDisplaySd2.h"

class Z15_Fuel : public SdPage {
public:
    Z15_Fuel();
    ~Z15_Fuel() override;
    void ReportVersion() override;
    void Initialise(const DisplayHeadPlacement& placement) override;
    void Update();

    Z15FuelDisplay& GetStandard() { return standard_; }
    Z15FuelDisplaySd2& GetSecond() { return second_; }
    // The layout the last paint drew.
    const Z15FuelDisplay* GetShown() const { return shown_; }

private:
    Z15FuelDisplay standard_;
    Z15FuelDisplaySd2 second_;
    void* block_ = nullptr;
    const Z15FuelDisplay* shown_ = nullptr;
};
