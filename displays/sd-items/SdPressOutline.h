#pragma once
// The pressurised hull of the CAB PRESS pages: a white rectangle with the
// outlet, safety and ground-cooling (narrow body: inlet) valves on its
// edges, "VENT", and the active or faulty pressure controller systems.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "SdText.h"

class SdPressOutline : public BaseDisplayItem {
public:
    enum ValveIndex { kOutlet, kSafety, kGndCool, kInlet, kValves };
    enum Flap { kClosed, kOpen, kPartly, kFlaps };
    struct Valve {
        draw::Rect frame;
        SdText label;
        draw::Rect sides[2];
        draw::Rect pivot;
        draw::Rect flap[kFlaps];
        bool partly = false;
    };

    SdPressOutline();
    void SetNarrowBody() { narrow_ = true; }
    void Layout() override;
    // The CAB PRESS bytes of the SD record, from the record's start.
    void Draw(const unsigned char* record);

    Valve& GetValve(int v) { return valve_[v < 0 ? 0 : (v >= kValves ? kValves - 1 : v)]; }
    SdText& GetVent() { return vent_; }
    SdText& GetSystem(int i) { return system_[i & 1]; }
    SdText& GetMan() { return man_; }
    bool IsNarrowBody() const { return narrow_; }

private:
    void LayoutValve(Valve& v, int index);
    void DrawValve(Valve& v, draw::Colour label, int flap);

    bool narrow_ = false;
    Valve valve_[kValves];
    SdText vent_, system_[2], man_;
};
