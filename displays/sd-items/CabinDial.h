#pragma once
// What the three cabin pressure dials share: a square dial a third of the
// way down the item, the readout and the labels placed in per cent of the
// item. SdCAbAlt, SdCabVs and SdDeltaP give their scale, ticks and labels.
#include "BaseDisplayItem.h"
#include "DisplayDial.h"
#include "DisplaySdValue.h"
#include "SdText.h"
#include "SystemTriangle.h"

class CabinDial : public BaseDisplayItem {
public:
    static constexpr int kLabels = 4;
    struct Label {
        const char* text;
        double x, y;  // per cent of the item; x < 0 centred
        bool large;
        bool units;   // cyan
    };
    struct TickSetUp {
        double value;
        draw::Colour colour;
        int link;
    };
    struct SetUp {
        int type;
        double minimum, maximum;
        TickSetUp ticks[5];
        int tickCount;
        double readoutX, readoutY;
        bool tenths;
        Label labels[kLabels];
        bool triangle;  // the delta sign before the title
    };

    CabinDial(const char* cppIdent, const char* headerIdent, const SetUp& setUp);
    void Layout() override;

    DisplayDial& GetDial() { return dial_; }
    DisplaySdValue& GetReadout() { return readout_; }
    SdText& GetLabel(int i) { return label_[i < 0 ? 0 : (i >= kLabels ? kLabels - 1 : i)]; }

protected:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    // A readout as the float the value item draws: beyond the float range is no number.
    static float Shown(double v);
    // The dial, the readout unless the state is 4, the labels (the first two,
    // title and units, only when `titled`).
    void DrawDial(double dialValue, float readout, int state, draw::Colour arc, draw::Colour needle, bool titled);

    const SetUp& setUp_;
    DisplayDial dial_;
    DisplaySdValue readout_;
    SdText label_[kLabels];
    SystemTriangle delta_;
};
