#pragma once
// The TCAS intruder symbol of the navigation display, so far its three
// shapes: a filled square and a filled circle of a half-size about the
// symbol's centre, and a line in blue. Each draws on the symbol's drawing
// base and keeps the box it last computed.
#include "DrawTypes.h"

class BaseDisplay;

class IntruderDiamond {
public:
    static constexpr draw::Colour kLineColour = 0xFF0000;  // blue (colour values are 0x00BBGGRR)

    explicit IntruderDiamond(BaseDisplay* display, int penWidth = 1) : display_(display), penWidth_(penWidth) {}

    void DrawFilledSquare(int x, int y, int r, draw::Colour colour);
    void DrawFilledCircle(int x, int y, int r, draw::Colour colour);
    void DrawLine(int x1, int y1, int x2, int y2);

    const draw::Rect& GetBox() const { return box_; }

private:
    void BoxAbout(int x, int y, int r);

    BaseDisplay* display_;
    int penWidth_;
    draw::Rect box_{};
};
