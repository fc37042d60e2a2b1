/*
 * Turns mouse events into one of eight lever positions, whose index in currentImage_ doubles as
 * the picture slot. Initialise must come first: it loads the pictures and converts the percentages
 * into click areas. Process then changes the index, either by a click in an area or by a wheel
 * step to the next present position, and SetPosition sets the same index directly.
 */
#include "Lever.h"

#include <cstring>

#include "LimitFunctions.h"

namespace {
// A percentage of a picture side, in whole pixels toward zero.
int Scaled(double percent, int side) { return static_cast<int>(Limit(-1.0e6, percent / 100.0 * side, 1.0e6)); }
}  // namespace

Lever::Lever()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2108 Lever $Revision: 1.2 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-03-2108 BaseDisplay.h $Revision: 1.2 $ ") {}

bool Lever::Initialise(const LeverDesc& desc) {
    desc_ = desc;
    hitOrigin_ = {desc.originX + desc.x, desc.originY + desc.y};
    CockpitControlDesc control;
    control.type = kLever;
    for (int i = 0; i < kPositionCount; ++i) {
        LeverPosition& p = desc_.positions[i];
        if (!p.name || std::strlen(p.name) < 3) {
            // An absent position names no file: its slot stays empty.
            p.present = 0;
            continue;
        }
        BuildControlPath(control.imageFiles[i], CockpitControlDesc::kPathSize, desc.folder, "Levers\\", p.name);
    }
    SetScale(desc.scale);
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    if (!CBaseCockpitControl::Initialise(control)) return false;
    const int w = bitmapWidth_;
    const int h = bitmapHeight_;
    for (int i = 0; i < kPositionCount; ++i) {
        const LeverPosition& p = desc_.positions[i];
        if (!p.present) continue;
        // The offset hitOrigin_ is also what Process adds to the local point, so it cancels out in
        // the comparison. For a picture 200 wide, left 25 and right 50 give hitOrigin_.x + 50 and
        // + 100.
        areas_[i] = {hitOrigin_.x + Scaled(p.left, w), hitOrigin_.y + Scaled(p.top, h), hitOrigin_.x + Scaled(p.right, w),
                     hitOrigin_.y + Scaled(p.bottom, h)};
    }
    return true;
}

void Lever::SetPosition(int n) {
    if (n >= 0 && n < kPositionCount) currentImage_ = n;
}

bool Lever::IsInPositionArea(int n, int x, int y) const {
    if (n < 0 || n >= kPositionCount) return false;
    const draw::Rect& r = areas_[n];
    // A point on an edge shared by two areas belongs to neither.
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

void Lever::Process(const CockpitMouseEvent& event) {
    draw::Point p;
    ToLocalPoint(p, &event);
    p.x += hitOrigin_.x;
    p.y += hitOrigin_.y;
    const bool fresh = event.type != lastType_;
    // Stored before the hit test, so a wheel turn that began off the lever no longer counts as
    // fresh once the mouse is over it.
    lastType_ = event.type;
    if (IsPointInRect(p.x, p.y) && fresh) {
        if (event.type == 3) {
            // With 0, 2 and 5 present, a step from 2 goes to 5; at 5 nothing changes.
            for (int n = currentImage_ + 1; n < kPositionCount; ++n)
                if (desc_.positions[n].present) {
                    currentImage_ = n;
                    break;
                }
            return;
        }
        if (event.type == 4) {
            for (int n = currentImage_ - 1; n >= 0; --n)
                if (desc_.positions[n].present) {
                    currentImage_ = n;
                    break;
                }
            return;
        }
    }
    if (event.type != 1) return;
    for (int n = 0; n < kPositionCount; ++n)
        if (desc_.positions[n].present && IsInPositionArea(n, p.x, p.y)) {
            currentImage_ = n;
            return;
        }
}
