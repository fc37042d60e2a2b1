#pragma once
// The cabin outline of the COND pages: the fuselage with its nose and tail
// curves, the zone partitions, the zone names and temperatures. The wide
// body has four zones (CKPT, FWD, MID, AFT), the narrow body three.
#include "BaseDisplayItem.h"
#include "DisplaySdValue.h"
#include "SdText.h"

class AirframeCond : public BaseDisplayItem {
public:
    static constexpr int kZones = 4;
    struct ZoneSet {
        draw::Rect lines[5];
        int lineCount = 0;
        draw::Rect tailArc, noseArc, ellipse;
        draw::Point tailFrom, tailTo, noseFrom, noseTo;
        draw::Rect masks[3];
        SdText label[kZones];
        DisplaySdValue value[kZones];
        int zones = kZones;
    };

    AirframeCond();
    void Layout() override;
    // CKPT, FWD, MID and AFT temperatures; `invalid` shows each as amber "XX".
    void Draw(const float* temperatures, bool invalid = false);
    void DrawThreeZones(float cockpit, float forward, float aft);

    ZoneSet& GetWide() { return wide_; }
    ZoneSet& GetNarrow() { return narrow_; }

private:
    void LayoutSet(ZoneSet& s, bool wide);
    void DrawZoneOutline(ZoneSet& s);

    ZoneSet wide_, narrow_;
};
