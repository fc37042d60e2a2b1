#pragma once
// The two strip bitmaps of the altitude window, drawn when they are loaded:
// the drum digit strip (resource 166) and the tens strip (resource 167).
// Green digits on black, drawn without antialiasing so that recolouring every
// non-black pixel gives a clean amber.
#include "DrawTypes.h"

namespace draw {
class Picture;
}

class AltTapeBitmaps {
public:
    static constexpr int kDrumStrip = 166;
    static constexpr int kTensStrip = 167;

    // Drum strip: 9 x 272, the digits 3, 2, 1, 0, 9, ... 0, 9, 8 downwards
    // every 16 rows (digit k centred on row 16 k), then a red mark.
    static constexpr int kDrumWidth = 9;
    static constexpr int kDrumHeight = 272;
    static constexpr int kDrumPitch = 16;
    // Tens strip: 13 x 151 over 300 ft, "00", "80", "60", "40", "20" repeated
    // every 20 ft downwards from 200 ft at the top edge.
    static constexpr int kTensWidth = 13;
    static constexpr int kTensHeight = 151;

    // Draws the resource into the picture; false for another resource or
    // when the picture cannot be made.
    static bool Load(int resource, draw::Picture& picture);

    // Every non-black pixel of the picture in the colour.
    static void Recolour(draw::Picture& picture, draw::Colour colour);
    // The ink of a strip: scanning column by column, the first pixel above
    // 255 (not the red mark); a column is left at its first non-black pixel.
    // Black when there is none.
    static draw::Colour InkColour(const draw::Picture& picture);
};
