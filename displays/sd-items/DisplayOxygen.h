#pragma once
// The cockpit oxygen readout of the door pages: "CKPT OXY", the crew bottle
// pressure in psi with "PSI", and "REGUL LO PR", shown by the state code
// that the SD formatter computes.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DisplaySdValue.h"
#include "SdText.h"

// The oxygen part of the door pages' SD record.
struct OxygenData {
    float pressure;      // Pa
    std::int32_t state;  // 1, 3, 4, 5 shown; 8 alternating; others no value
};
static_assert(sizeof(OxygenData) == 8);

class DisplayOxygen : public BaseDisplayItem {
public:
    static constexpr double kPsiPerPascal = 0.0001450399562340815;

    DisplayOxygen();
    void Layout() override;
    void Update(const OxygenData& data, bool alternate, bool boxed);

    SdText& GetCaption() { return caption_; }
    DisplaySdValue& GetValue() { return value_; }
    SdText& GetUnit() { return unit_; }
    SdText& GetWarning() { return warning_; }

private:
    SdText caption_;
    DisplaySdValue value_;
    SdText unit_, warning_;
};
