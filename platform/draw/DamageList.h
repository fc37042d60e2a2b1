#pragma once
// The parts of a picture drawn again since they were last shown: a short list
// of rectangles that drawers add to and the window's repaint takes. Rectangles
// that overlap or touch are merged; when the list is full a new one is merged
// with the rectangle it grows least, so the list always covers everything
// added, with a little more at worst.
#include "DrawTypes.h"

namespace draw {

class DamageList {
public:
    static constexpr int kCapacity = 32;

    // Empty rectangles are ignored.
    void Add(const Rect& rect);
    void Clear() { count_ = 0; }
    bool IsEmpty() const { return count_ == 0; }
    int Count() const { return count_; }
    const Rect& operator[](int i) const { return rects_[i]; }
    // The smallest rectangle holding them all; empty for none.
    Rect Bounds() const;

private:
    void Remove(int i);

    Rect rects_[kCapacity];
    int count_ = 0;
};

}  // namespace draw
