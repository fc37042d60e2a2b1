/*
 * Turns mouse events and lamp states into the press state of a button and the image that shows it.
 * Initialise builds the file names and lets the base load them; each Process call then sets the
 * lamp code, picks the image and passes the event to HandleMouse. Image numbers come from press
 * state and lamp code together, so the file tables must keep their order.
 */
#include "CButtonClass.h"

namespace {
constexpr const char* kIdent1 = "%Z% KT-P-0001-02 KT-P-0001-03-2101 CButtonClass $Revision: 1.6 $ ";
constexpr const char* kIdent2 = "%Z% KT-P-0001-02 KT-P-0001-02-1200 CButtonClass.h $Revision: 1.2 $ ";
constexpr const char* kTwoLampFiles[8] = {"\\TopIn.bmp",  "\\BotIn.bmp",  "\\BothIn.bmp",  "\\NoneIn.bmp",
                                          "\\TopOut.bmp", "\\BotOut.bmp", "\\BothOut.bmp", "\\NoneOut.bmp"};
constexpr const char* kOneLampFiles[4] = {"\\OnIn.bmp", "\\OffIn.bmp", "\\OnOut.bmp", "\\OffOut.bmp"};
}  // namespace

CButtonClass::CButtonClass() : CBaseCockpitControl(kIdent1, kIdent2) {}

CButtonClass::CButtonClass(const char* ident1, const char* ident2) : CBaseCockpitControl(ident1, ident2) {}

bool CButtonClass::Initialise(const PanelButtonDesc& desc) {
    SetScale(desc.scale);
    CockpitControlDesc control;
    control.type = kButton;
    control.fourImages = desc.singleLamp ? 1 : 0;
    const int count = desc.singleLamp ? 4 : 8;
    for (int i = 0; i < count; ++i)
        BuildControlPath(control.imageFiles[i], CockpitControlDesc::kPathSize, desc.folder, desc.name,
                         desc.singleLamp ? kOneLampFiles[i] : kTwoLampFiles[i]);
    // The scale must already be set here. The origin is added unscaled: 40 at a scale of 1.5 plus
    // an origin of 100 gives 160.
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    momentary_ = desc.momentary;
    singleLamp_ = desc.singleLamp;
    const bool ok = CBaseCockpitControl::Initialise(control);
    id_ = desc.id;
    return ok;
}

void CButtonClass::ShowPressState() {
    const bool in = pressState_ != kReleased;
    if (singleLamp_) {
        const bool lit = lampCode_ == kUpperLit;
        currentImage_ = in ? (lit ? 0 : 1) : (lit ? 2 : 3);
    } else {
        // With only the lower lamp lit the code is 1: slot 1 pushed in, slot 5 released. Held and
        // latched look the same.
        currentImage_ = in ? lampCode_ : 4 + lampCode_;
    }
}

void CButtonClass::Process(const CockpitMouseEvent* event, bool top, bool bottom, bool test) {
    if (singleLamp_) {
        ProcessOnOff(event, top, test);
        return;
    }
    if (test || (top && bottom)) lampCode_ = kBothLit;
    else if (top) lampCode_ = kUpperLit;
    else if (bottom) lampCode_ = kLowerLit;
    else lampCode_ = kNoneLit;
    if (!event) return;
    // The image is chosen before the event is handled, so a press in this event shows from the
    // next call on.
    ShowPressState();
    HandleMouse(*event);
}

void CButtonClass::ProcessOnOff(const CockpitMouseEvent* event, bool lamp, bool test) {
    lampCode_ = lamp || test ? kUpperLit : kNoneLit;
    if (!event) return;
    ShowPressState();
    HandleMouse(*event);
}

void CButtonClass::SetLamps(bool lamp1, bool lamp2) {
    lampCode_ = lamp1 || lamp2 ? kUpperLit : kNoneLit;
    ShowPressState();
}

void CButtonClass::SetPressed(bool on) {
    // A latching key set in stands latched, so that the next press takes it out
    // (held, it would only latch at that press's release).
    pressState_ = on ? (momentary_ ? kHeld : kLatched) : kReleased;
    ShowPressState();
}

void CButtonClass::HandleMouse(const CockpitMouseEvent& event) {
    if (disabled_) return;
    draw::Point p;
    ToLocalPoint(p, &event);
    if (p.x < 0 || p.x > bitmapWidth_ || p.y < 0 || p.y > bitmapHeight_) {
        if (momentary_) pressState_ = kReleased;
        return;
    }
    // Only changes between type 1 and another type count. A latching key goes to held on the
    // press, latched on the release and released on the next press; a momentary one is released as
    // soon as the type changes back.
    switch (pressState_) {
        case kReleased:
            if (event.type == 1 && previousType_ != 1) pressState_ = kHeld;
            break;
        case kHeld:
            if (event.type != 1 && previousType_ == 1) pressState_ = momentary_ ? kReleased : kLatched;
            break;
        case kLatched:
            if (event.type == 1 && previousType_ != 1) pressState_ = kReleased;
            break;
        default: break;
    }
    // Stored after the switch, whose cases compare with the event before.
    previousType_ = event.type;
}

void CButtonClass::DrawButton(draw::Canvas* dc) { CBaseCockpitControl::Draw(dc); }
