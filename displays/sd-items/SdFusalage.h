#pragma once
// The fuselage of the CRUISE pages in side view, divided into the cabin
// temperature zones, with the zone names and one temperature per zone. The
// wide body shows four cabin zones and the two lower compartments; the
// narrow body three cabin zones.
#include "BaseDisplayItem.h"
#include "DisplaySdValue.h"
#include "SdText.h"

class SdFusalage : public BaseDisplayItem {
public:
    enum Label { kCkpt, kFwd, kMid, kAft, kNarrowAft, kLabels };
    enum Readout { kZone1, kZone2, kZone3, kZone4, kNarrowAftZone, kForwardLower, kAftLower, kReadouts };
    enum Line { kRoofWide, kRoofNarrow, kFloorWide, kFloorNarrow, kLowerForward, kLowerAft, kBulkheadWide,
                kForwardWall, kAftWall, kBulkheadNarrow, kZoneWallNarrow, kMask1, kMask2, kLines };
    struct Zone {
        float temperature;
        std::int32_t state;
    };

    SdFusalage();
    void Layout() override;
    // Zones 1 to 4, the forward and aft lower compartments.
    void DrawWideBody(const Zone* zones);
    // Of the four pairs: zone 1, zone 2 and (the fourth) the aft zone.
    void DrawNarrowBody(const Zone* zones);

    DisplaySdValue& GetReadout(int r) { return readout_[r < 0 ? 0 : (r >= kReadouts ? kReadouts - 1 : r)]; }
    SdText& GetLabel(int l) { return label_[l < 0 ? 0 : (l >= kLabels ? kLabels - 1 : l)]; }

private:
    struct Tail {
        draw::Rect arc, mask;
        draw::Point from, to;
    };
    void DrawLines(const int* lines, int count);
    void DrawTail(const Tail& t);

    SdText label_[kLabels];
    DisplaySdValue readout_[kReadouts];
    draw::Rect line_[kLines];
    Tail wideTail_, narrowTail_;
    draw::Rect nose_;
    draw::Point noseFrom_, noseTo_;
};
