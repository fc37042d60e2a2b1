#pragma once
// The drawing fixture of the ND tests at the ND test scale (0.4625, a
// 370-pixel unit), with a check that a text stands at a point.
#include "../system/DisplayFixture.h"

struct NdFixture : DisplayFixture {
    static constexpr double kScale = 0.4625;

    // A drawing base that knows the scale (the base takes it only before its fonts).
    BaseDisplay scaled;

    NdFixture() {
        scaled.SetScale(kScale);
        scaled.SetDCAndBlock(&canvas, block.data());
        scaled.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    }

    static int S(int n) { return static_cast<int>(n * kScale); }

    // True when the text drawn at the point (or centred on it) in the colour and font is all there.
    bool Shows(const draw::Point& p, const char* text, draw::Colour colour, int font, bool centred = false) {
        draw::Picture reference(picture.Width(), picture.Height());
        draw::Canvas c(&reference);
        display.SetDC(&c);
        if (centred)
            display.DrawCentredText(p, text, DisplayColour::Black, colour, font);
        else
            display.DrawText(p, text, DisplayColour::Black, colour, font);
        display.SetDC(&canvas);
        int ink = 0;
        for (int y = 0; y < reference.Height(); ++y)
            for (int x = 0; x < reference.Width(); ++x)
                if (reference.GetPixel(x, y) == colour) {
                    ++ink;
                    if (picture.GetPixel(x, y) != colour) return false;
                }
        return ink > 0;
    }

    DisplayItemPlacement Placement(double w, double h, double x, double y) {
        DisplayItemPlacement p;
        p.width = w;
        p.height = h;
        p.x = x;
        p.y = y;
        p.scale = kScale;
        p.display = &display;
        return p;
    }
};
