/*
 * Keeps a two-state cover and picks its picture: image 1, "Down.bmp", while closed and image 0,
 * "Up.bmp", while open. Initialise places the cover and loads both pictures, HandleMouse changes
 * state and image together, and Draw leaves the copying to the base class.
 */
#include "GuardedCover.h"

GuardedCover::GuardedCover()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2109 GuardedCover.h $Revision: 1.2 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-1200 GuardedCover.h $Revision: 1.1 $ ") {}

GuardedCover::GuardedCover(const char* ident1, const char* ident2) : CBaseCockpitControl(ident1, ident2) {}

bool GuardedCover::Initialise(const PanelButtonDesc& desc) {
    SetScale(desc.scale);
    CockpitControlDesc control;
    control.type = kCover;
    control.fourImages = 1;
    BuildControlPath(control.imageFiles[0], CockpitControlDesc::kPathSize, desc.folder, desc.name, "\\Up.bmp");
    BuildControlPath(control.imageFiles[1], CockpitControlDesc::kPathSize, desc.folder, desc.name, "\\Down.bmp");
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    const bool ok = CBaseCockpitControl::Initialise(control);
    state_ = kClosed;
    currentImage_ = 1;
    return ok;
}

void GuardedCover::HandleMouse(const CockpitMouseEvent& event) {
    if (event.type == 0) {
        // An event of type 0 arms the cover; the toggle below disarms it, so a held button cannot
        // flip it back and forth.
        armed_ = true;
        return;
    }
    if (event.type != 2 || !armed_) return;
    draw::Point p;
    ToLocalPoint(p, &event);
    // The border pixels at 0 do not count as a hit, and a miss leaves the cover armed.
    if (!(0 < p.x && p.x < bitmapWidth_ && 0 < p.y && p.y < bitmapHeight_)) return;
    state_ = state_ == kClosed ? kOpen : kClosed;
    currentImage_ = state_ == kClosed ? 1 : 0;
    armed_ = false;
}

void GuardedCover::Draw(draw::Canvas* dc) { CBaseCockpitControl::Draw(dc); }
