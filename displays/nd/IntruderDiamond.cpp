#include "IntruderDiamond.h"

#include "BaseDisplay.h"

void IntruderDiamond::BoxAbout(int x, int y, int r) { box_ = {x - r, y - r, x + r, y + r}; }

void IntruderDiamond::DrawFilledSquare(int x, int y, int r, draw::Colour colour) {
    BoxAbout(x, y, r);
    if (display_) display_->DrawFilledRectangle(box_, colour);
}

void IntruderDiamond::DrawFilledCircle(int x, int y, int r, draw::Colour colour) {
    BoxAbout(x, y, r);
    if (display_) display_->DrawFilledCircle(box_, colour);
}

void IntruderDiamond::DrawLine(int x1, int y1, int x2, int y2) {
    box_ = {x1, y1, x2, y2};
    if (display_) display_->DrawLine(x1, y1, x2, y2, penWidth_, kLineColour);
}
