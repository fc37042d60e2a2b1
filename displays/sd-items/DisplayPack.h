#pragma once
// One air-conditioning pack of the BLEED page: a house-shaped outline with
// the cold-hot gauge ("C", "H") and the flow gauge ("LO", "HI") inside, and
// the pack's two temperatures at its right. The wide-body symbol is white;
// the narrow-body one grey, with other needle limits and amber thresholds.
#include "BaseDisplayItem.h"
#include "DisplaySdValue.h"
#include "SemiCircle.h"

// What a pack symbol shows, four floats in the record's order.
struct PackIndication {
    float coldHot;           // fraction 0..1
    float flow;              // on a 0..300 scale
    float lowerTemperature;  // degrees C
    float upperTemperature;  // degrees C
};
static_assert(sizeof(PackIndication) == 16);

class DisplayPack : public BaseDisplayItem {
public:
    static constexpr double kNarrowUpperAmber = 90.0, kNarrowLowerAmber = 230.0;
    enum Label { kC, kH, kLo, kHi, kLabels };

    DisplayPack();
    void Layout() override;
    void Draw(const PackIndication& pack);
    void DrawNarrow(const PackIndication& pack);

    SemiCircle& GetUpperGauge() { return upper_; }
    SemiCircle& GetLowerGauge() { return lower_; }
    DisplaySdValue& GetUpperValue() { return upperValue_; }
    DisplaySdValue& GetLowerValue() { return lowerValue_; }
    const draw::Point& GetLabelPoint(int i) const { return label_[i]; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawLabels();

    SemiCircle upper_, lower_;
    DisplaySdValue upperValue_, lowerValue_;
    draw::Rect wide_[8], narrow_[8];
    draw::Rect triangle_[4];  // A, B, C, D
    draw::Rect mask_[4];      // G, H, E, F
    draw::Rect circle_;
    draw::Point label_[kLabels];
};
