#pragma once
// The APU page of the system display (code 13): the APU generator box, the
// speed and EGT dials, the bleed valve with its pressure and the status
// texts AVAIL, FLAP OPEN, FUEL LO PR and LOW OIL LEVEL. The wide-body EGT
// dial shows with aircraft fit 8, the narrow-body one otherwise.
#include <cstdint>

#include "ApuBleed.h"
#include "ApuN1.h"
#include "BaseDisplayHead.h"
#include "Generator.h"
#include "SdTitle.h"
#include "SystemLine.h"
#include "SystemTriangle.h"
#include "TextBox.h"
#include "Z15ApuEgt.h"
#include "Z26ApuEgt.h"

class BaseDisplay;

class DisplayApu {
public:
    enum Text { kN1Text, kPercentText, kEgtText, kDegreeText, kFuelLoPrText, kFlapOpenText, kLowOilText, kAvailText, kTexts };

    DisplayApu();
    ~DisplayApu();
    DisplayApu(const DisplayApu&) = delete;
    DisplayApu& operator=(const DisplayApu&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void SetFit8() { fit8_ = true; }
    bool IsFit8() const { return fit8_; }
    void Update();

    ApuN1& GetSpeedDial() { return speed_; }
    Z15ApuEgt& GetEgtDial() { return fit8_ ? static_cast<Z15ApuEgt&>(wideEgt_) : narrowEgt_; }
    ApuBleed& GetBleed() { return bleed_; }
    Generator& GetGenerator() { return generator_; }
    TextBox& GetText(int i) { return text_[i]; }

private:
    // From the SD record in the block.
    void DrawGenerator(const unsigned char* record);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    bool fit8_ = false;
    SdTitle title_;
    ApuN1 speed_;
    Z15ApuEgt narrowEgt_;
    Z26ApuEgt wideEgt_;
    ApuBleed bleed_;
    Generator generator_;
    SystemTriangle triangle_;
    SystemLine line_[3];
    TextBox text_[kTexts];
};
