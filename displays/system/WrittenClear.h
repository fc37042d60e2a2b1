#pragma once
// A display area's clear that refills only what was written on it since its
// last clear: most of a unit is black between its items, which move little
// from one frame to the next. Whatever wrote there since (the items, a
// picture, another page's drawing) stamped what it wrote on the picture.
#include <cstdint>

#include "BaseDisplay.h"

namespace draw {
class Picture;
class RowCover;
}

class WrittenClear {
public:
    // Clears the rectangle, within the display's clip: only what was written
    // since the last clear where the picture, its size, the rectangle and the
    // part of it inside the clip are those of that clear; else all of it.
    // A refill leaves the cover alone: what the drawing that follows the
    // clear is known to write over in full.
    void Clear(BaseDisplay& display, const BaseDisplay::Rect& rect, BaseDisplay::Colour colour,
               const draw::RowCover* cover = nullptr);
    // Off: every clear fills all of its rectangle (for comparison).
    void SetWrittenOnly(bool on) { writtenOnly_ = on; }

private:
    struct Last {
        const draw::Picture* picture = nullptr;
        int width = 0;
        int height = 0;
        BaseDisplay::Rect rect;
        BaseDisplay::Rect area;
        std::uint64_t stamp = 0;
    };
    Last last_;
    bool writtenOnly_ = true;
};
