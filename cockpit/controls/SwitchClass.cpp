/*
 * Keeps a two- or three-position switch whose position is also its picture index. Initialise loads
 * the pictures and lays out click zones for the switch kind, and HandleMouse looks up the zone
 * under the mouse. For kinds 5 and 6, GetPosition starts a return count and GetUpDown runs it
 * down, so a spring switch goes back to the centre only if GetUpDown is called regularly.
 */
#include "SwitchClass.h"

#include "TextFunctions.h"

namespace {
// The zone order differs from Position: down is zone 1 but position 2, and centre is zone 2 but
// position 1. The tables in HandleMouse translate between them, so neither enum can be used in
// place of the other.
enum Zone : int { kZoneUp = 0, kZoneDown, kZoneCentre, kZoneLeft, kZoneRight };
constexpr int kSpringCount = 10;
constexpr int kIdle = -2;  // below -1: no return pending

bool Inside(const draw::Rect& r, const draw::Point& p) {
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}
}  // namespace

SwitchClass::SwitchClass()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2107 SwitchClass $Revision: 1.5 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-03-2107 BaseDisplay.h $Revision: 1.1 $ ") {}

bool SwitchClass::Initialise(const SwitchDesc& desc) {
    SetScale(desc.scale);
    CockpitControlDesc control;
    control.type = kSwitch;
    control.switchKind = desc.kind;
    for (int i = 0; i < 3; ++i)
        BuildControlPath(control.imageFiles[i], CockpitControlDesc::kPathSize, desc.folder, "Switches\\",
                         desc.names[i]);
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    kind_ = desc.kind;
    initialised_ = CBaseCockpitControl::Initialise(control);
    if (initialised_) BuildZones();
    return initialised_;
}

bool SwitchClass::InitialiseFromTable(const SwitchTableEntry& entry) {
    SetScale(entry.scale);
    id_ = entry.id;
    SwitchDesc desc;
    desc.folder = entry.folder;
    desc.kind = entry.kind;
    for (int i = 0; i < 3; ++i) CopyText(desc.names[i], entry.names[i], SwitchDesc::kNameSize);
    desc.originX = entry.originX;
    desc.originY = entry.originY;
    desc.x = entry.x;
    desc.y = entry.y;
    desc.scale = entry.scale;
    return Initialise(desc);
}

void SwitchClass::BuildZones() {
    const int w = bitmapWidth_;
    const int h = bitmapHeight_;
    // Zones the kind does not use stay empty, and the strict test in Inside finds no point in
    // them. That keeps the mouse from setting the centre on the two-position kinds 2 and 4.
    for (draw::Rect& z : zones_) z = {};
    switch (kind_) {
        case 1:
        case 5:
            zones_[kZoneUp] = {0, 0, w, h / 3};
            zones_[kZoneCentre] = {0, h / 3, w, 2 * (h / 3)};
            // The last band takes the remainder of the division: a height of 100 gives 0 to 33, 33
            // to 66 and 66 to 100.
            zones_[kZoneDown] = {0, 2 * (h / 3), w, h};
            break;
        case 2:
            zones_[kZoneUp] = {0, 0, w, h / 2};
            zones_[kZoneDown] = {0, h / 2, w, h};
            break;
        case 3:
        case 6:
            zones_[kZoneLeft] = {0, 0, w / 3, h};
            zones_[kZoneCentre] = {w / 3, 0, 2 * (w / 3), h};
            zones_[kZoneRight] = {2 * (w / 3), 0, w, h};
            break;
        case 4:
            zones_[kZoneLeft] = {0, 0, w / 2, h};
            zones_[kZoneRight] = {w / 2, 0, w, h};
            break;
        default: break;
    }
}

void SwitchClass::HandleMouse(const CockpitMouseEvent& event) {
    if (event.type != 1 || !initialised_) return;
    draw::Point p;
    ToLocalPoint(p, &event);
    struct Test {
        int zone;
        int position;
    };
    static constexpr Test kVertical[] = {{kZoneUp, kUp}, {kZoneCentre, kCentre}, {kZoneDown, kDown}};
    static constexpr Test kHorizontal[] = {{kZoneLeft, kUp}, {kZoneCentre, kCentre}, {kZoneRight, kDown}};
    const bool horizontal = kind_ == 3 || kind_ == 4 || kind_ == 6;
    for (const Test& t : horizontal ? kHorizontal : kVertical)
        if (Inside(zones_[t.zone], p)) {
            currentImage_ = t.position;
            return;
        }
}

int SwitchClass::GetPosition() {
    if (!initialised_) return -1;
    if (IsSpring() && currentImage_ != kCentre && returnCount_ < -1) returnCount_ = kSpringCount;
    return currentImage_;
}

void SwitchClass::GetUpDown(bool& up, bool& down) {
    if (!initialised_) return;
    const int position = GetPosition();
    up = position == kUp;
    down = position == kDown;
    // From idle, the first call with the switch up sets the count to 10 and leaves 9; the eleventh
    // leaves -1 and centres the picture. The flags were read before that, so all eleven calls
    // report up. While the button is held, HandleMouse sets the position again after each return.
    if (returnCount_ > kIdle) --returnCount_;
    if (returnCount_ < 0 && IsSpring()) currentImage_ = kCentre;
}

void SwitchClass::SetPosition(int position) {
    if (initialised_ && kind_ >= 1 && kind_ <= 6) ForcePosition(position);
}

void SwitchClass::ForcePosition(int position) {
    // Unlike SetPosition, this works before Initialise; other values are ignored.
    if (position >= 0 && position <= 2) currentImage_ = position;
}

// If both flags are set, up wins.
void SwitchClass::SetFromFlags(bool up, bool down) { currentImage_ = up ? kUp : (down ? kDown : kCentre); }
