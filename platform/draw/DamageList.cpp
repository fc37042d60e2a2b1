/*
 * Keeps damage as a bounded set of rectangles, none touching another: Add absorbs those the new
 * one meets and, when the array is full, joins it to the one that wastes least area.
 */
#include "DamageList.h"

#include <algorithm>

namespace draw {

namespace {
Rect Union(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
bool Meet(const Rect& a, const Rect& b) {
    // Touching edges count: spans 0 to 10 and 10 to 20 meet.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
long long Area(const Rect& r) { return static_cast<long long>(r.Width()) * r.Height(); }
}  // namespace

// The last rectangle fills the hole, so a scan must restart afterwards.
void DamageList::Remove(int i) { rects_[i] = rects_[--count_]; }

void DamageList::Add(const Rect& rect) {
    if (rect.IsEmpty()) return;
    Rect r = rect;
    // A merged rectangle may now meet others: merge until it meets none.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < count_; ++i)
            if (Meet(rects_[i], r)) {
                r = Union(rects_[i], r);
                Remove(i);
                merged = true;
                break;
            }
    }
    if (count_ < kCapacity) {
        rects_[count_++] = r;
        return;
    }
    int best = 0;
    long long growth = -1;
    for (int i = 0; i < count_; ++i) {
        // Never negative, since r meets none here, so -1 can mark no choice yet.
        const long long g = Area(Union(rects_[i], r)) - Area(rects_[i]) - Area(r);
        if (growth < 0 || g < growth) {
            growth = g;
            best = i;
        }
    }
    r = Union(rects_[best], r);
    Remove(best);
    // The grown r may meet others; the freed slot bounds the recursion.
    Add(r);
}

Rect DamageList::Bounds() const {
    if (count_ == 0) return Rect{};
    Rect b = rects_[0];
    for (int i = 1; i < count_; ++i) b = Union(b, rects_[i]);
    return b;
}

}  // namespace draw
