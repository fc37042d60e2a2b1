/*
 * Keeps the process-wide scroll and mouse point beside each object's own position, size and view
 * rectangle, and derives local mouse coordinates from them.
 */
#include "CockpitCanvas.h"

void CockpitCanvas::SetPictureSize(int width, int height) {
    pictureWidth_ = width;
    pictureHeight_ = height;
}

void CockpitCanvas::SetScrollAndMouse(int scrollX, int scrollY, int mouseX, int mouseY) {
    scrollX_ = scrollX;
    scrollY_ = scrollY;
    mouseX_ = mouseX;
    mouseY_ = mouseY;
}

void CockpitCanvas::GetMousePoint(int& x, int& y) {
    // Scroll and mouse stay within the picture and the window, far from overflow.
    x = scrollX_ + mouseX_;
    y = scrollY_ + mouseY_;
}

void CockpitCanvas::SetViewRect(int left, int top, int right, int bottom) { view_ = {left, top, right, bottom}; }

void CockpitCanvas::SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void CockpitCanvas::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// With scroll 700, mouse 250 and position 898 the local x is 700 + 250 - 898 = 52; left of the
// object it is negative.
void CockpitCanvas::GetMouseLocalPoint(int& x, int& y) const {
    GetMousePoint(x, y);
    x -= x_;
    y -= y_;
}
