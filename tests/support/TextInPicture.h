#pragma once
// How much of a text stands in a picture where a drawing put it: the text
// drawn in black on white with the same font at the same point, and the share
// of the pixels it blackens wholly that are black in the picture too (0 for a
// text that blackens none). Pixels the text only partly covers are left out,
// as their colour depends on what lies under them; lines drawn over the text
// take a few of the others. A text shown gives nearly 1, another text of the
// same length at the same place clearly less.
#include <string>

#include "Canvas.h"
#include "Font.h"
#include "Picture.h"

namespace testsupport {

inline double TextCoverage(const draw::Picture& picture, const draw::FontDesc& desc, int x, int y,
                           const std::string& text) {
    draw::Font font(desc);
    // Room enough for any text of the size: a character is never wider than it is high.
    const int cell = desc.height < 0 ? -desc.height * 2 : desc.height > 0 ? desc.height * 2 : 32;
    const int width = cell * static_cast<int>(text.size() + 1), height = cell * 2;
    draw::Picture reference(width, height);
    draw::Canvas canvas(&reference);
    canvas.FillSolidRect(draw::Rect{0, 0, width, height}, draw::Rgb(255, 255, 255));
    canvas.SelectFont(&font);
    canvas.SetTextColour(draw::Rgb(0, 0, 0));
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    canvas.TextOut(0, 0, text.c_str());
    int black = 0, matched = 0;
    for (int ry = 0; ry < height; ++ry)
        for (int rx = 0; rx < width; ++rx) {
            if (reference.GetPixel(rx, ry) != draw::Rgb(0, 0, 0)) continue;
            ++black;
            const int px = x + rx, py = y + ry;
            matched += px >= 0 && py >= 0 && px < picture.Width() && py < picture.Height() &&
                       picture.GetPixel(px, py) == draw::Rgb(0, 0, 0);
        }
    return black > 0 ? static_cast<double>(matched) / black : 0.0;
}

}  // namespace testsupport
