#pragma once
// The SD items drawn on a display-unit-sized picture: an item placed by per
// cent of the reference square at a scale, and the picture cleared between
// draws.
#include "../system/DisplayFixture.h"
#include "BaseDisplayItem.h"

struct SdItemFixture : DisplayFixture {
    static constexpr double kScale = 0.4625;  // a 370-pixel unit

    // x, y, width, height in per cent of the 800-unit square.
    template <class Item>
    void Place(Item& item, double x, double y, double width, double height, double scale = kScale) {
        DisplayItemPlacement p;
        p.x = x;
        p.y = y;
        p.width = width;
        p.height = height;
        p.scale = scale;
        p.display = &display;
        item.Initialise(p);
    }
    // Draws into a picture cleared as every SD paint begins, by the blank
    // (which leaves the black brush selected), and returns the ink.
    template <class F>
    probe::Box Drawn(F draw) {
        display.FillRect(draw::Rect{0, 0, picture.Width(), picture.Height()}, DisplayColour::Black);
        draw();
        return Ink();
    }
};
