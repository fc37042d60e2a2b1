/*
 * Decides whether the recorded drawing of a panel still stands in its picture, and opens and
 * closes a recording. CanSkip is the test made before a dry pass, Begin sets the shared pass state
 * for a dry or a real pass, and End closes a real one.
 */
#include "DrawnSequence.h"

#include "CBaseCockpitControl.h"
#include "Canvas.h"
#include "Picture.h"

bool DrawnSequence::CanSkip(const draw::Canvas* dc) const {
    const draw::Picture* target = dc ? dc->GetPicture() : nullptr;
    if (!CBaseCockpitControl::IsReusingShownImages() || !target || target != target_ || !(dc->GetClipRect() == clip_))
        return false;
    // Each image's own area: what others draw between the controls is not the panel's.
    for (const Op& op : ops_)
        if (!target->UnwrittenSince(stamp_, op.area)) return false;
    return true;
}

void DrawnSequence::Begin(const draw::Canvas* dc, bool dry) {
    active_ = this;
    dry_ = dry;
    differs_ = false;
    next_ = 0;
    depth_ = 0;
    // A dry pass compares with the operations, target and clip of the last real drawing, so they
    // must survive it.
    if (dry) return;
    ops_.clear();
    target_ = dc ? dc->GetPicture() : nullptr;
    clip_ = dc ? dc->GetClipRect() : draw::Rect{};
}

void DrawnSequence::End(const draw::Canvas*) {
    active_ = nullptr;
    // Taken after the drawing, so that its own writes do not count as later ones.
    stamp_ = draw::Picture::Stamp();
}

std::uint64_t DrawnSequence::LastWrite(const draw::Canvas* dc) {
    const draw::Picture* target = dc ? dc->GetPicture() : nullptr;
    return target ? target->LastWrite() : 0;
}

draw::Rect DrawnSequence::ClipOf(const draw::Canvas* dc) { return dc ? dc->GetClipRect() : draw::Rect{}; }
