/*
 * Paints the digit strips of the altitude window in code. Load picks a painter by resource number;
 * the painter creates the picture and PlaceText adds the labels one by one, positioned by their
 * ink and not by their font box. Recolour and InkColour work on a finished strip and take black,
 * value 0, as background.
 */
#include "AltTapeBitmaps.h"

#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "DisplayColours.h"
#include "Font.h"
#include "Picture.h"

namespace {

constexpr int kScratchHeight = 48;
constexpr int kScratchTop = 16;

draw::Font MakeFont(int charHeight) {
    draw::FontDesc desc;
    desc.face = "Arial";
    desc.height = -charHeight;
    desc.weight = 700;
    return draw::Font(desc);
}

// Writes the text centred across the strip with the middle of its ink on
// the given row; rows outside the strip are left out.
void PlaceText(draw::Picture& strip, const draw::Font& font, const char* text, int middleRow) {
    // The text goes to a scratch picture first, since the blank rows the font leaves above a glyph
    // have to be measured before the ink can be centred.
    draw::Picture scratch(strip.Width(), kScratchHeight);
    draw::Canvas canvas(&scratch);
    canvas.SelectFont(&font);
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    canvas.SetTextColour(DisplayColour::Green);
    const int width = canvas.GetTextExtent(text).cx;
    canvas.TextOut((strip.Width() - width) / 2, kScratchTop, text);
    int top = -1, bottom = -1;
    for (int y = 0; y < kScratchHeight; ++y)
        for (int x = 0; x < scratch.Width(); ++x)
            if (scratch.GetPixel(x, y) != 0) {
                if (top < 0) top = y;
                bottom = y;
            }
    if (top < 0) return;
    // Ink on rows 18 to 27 has its middle at 22, so a target row of 32 gives a shift of 10.
    const int shift = middleRow - (top + bottom) / 2;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < scratch.Width(); ++x) {
            const draw::Colour c = scratch.GetPixel(x, y);
            if (c != 0) strip.SetPixel(x, y + shift, c);
        }
}

bool DrawDrumStrip(draw::Picture& p) {
    if (!p.Create(AltTapeBitmaps::kDrumWidth, AltTapeBitmaps::kDrumHeight)) return false;
    const draw::Font font = MakeFont(13);
    // Digit k stands for the drum position 13 - k: 3, 2, 1, 0, 9, ... 8.
    for (int k = 0; k < 16; ++k) {
        // The 20 keeps the remainder from going negative: k = 15 gives 18 % 10 = 8.
        const char text[2] = {static_cast<char>('0' + (13 - k + 20) % 10), '\0'};
        PlaceText(p, font, text, k * AltTapeBitmaps::kDrumPitch);
    }
    draw::Canvas canvas(&p);
    const int mark = 16 * AltTapeBitmaps::kDrumPitch;
    canvas.FillSolidRect(draw::Rect{1, mark - 4, AltTapeBitmaps::kDrumWidth - 1, mark + 5}, DisplayColour::Red);
    return true;
}

bool DrawTensStrip(draw::Picture& p) {
    if (!p.Create(AltTapeBitmaps::kTensWidth, AltTapeBitmaps::kTensHeight)) return false;
    const draw::Font font = MakeFont(10);
    static const char* const kLabels[5] = {"00", "80", "60", "40", "20"};
    const double pixelsPerFoot = AltTapeBitmaps::kTensHeight / 300.0;
    // Rounding from the product keeps errors from adding up. j = 1 lands on row 10; j = 15 lands
    // on row 151, just past the last row, so the strip ends in the upper part of a "00".
    for (int j = 0; j <= 15; ++j)
        PlaceText(p, font, kLabels[j % 5], static_cast<int>(std::lround(20.0 * j * pixelsPerFoot)));
    return true;
}

}  // namespace

bool AltTapeBitmaps::Load(int resource, draw::Picture& picture) {
    switch (resource) {
        case kDrumStrip: return DrawDrumStrip(picture);
        case kTensStrip: return DrawTensStrip(picture);
        default: picture.Release(); return false;
    }
}

void AltTapeBitmaps::Recolour(draw::Picture& picture, draw::Colour colour) {
    if (!picture.IsValid()) return;
    const std::uint32_t ink = draw::Picture::ToPixel(colour);
    picture.BeginAccess();
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint32_t* row = picture.Row(y);
        // The mask leaves the top byte out of the test. The red mark is not black, so it changes
        // colour too.
        for (int x = 0; x < picture.Width(); ++x)
            if ((row[x] & 0x00FFFFFFu) != 0) row[x] = ink;
    }
    picture.EndAccess(0, 0, picture.Width(), picture.Height());
}

draw::Colour AltTapeBitmaps::InkColour(const draw::Picture& picture) {
    for (int x = 0; x < picture.Width(); ++x)
        for (int y = 0; y < picture.Height(); ++y) {
            const draw::Colour c = picture.GetPixel(x, y);
            if (c == 0) continue;
            // Red fills the low byte, so a value above 255 has green or blue in it.
            if (c > 255) return c;
            break;
        }
    return 0;
}
