#include "CockpitCanvas.h"

void CockpitCanvas::SetPictureSize(int width, int height) {
    pictureWidth_ = width;
    pictureHeight_ = height;
}

void CockpitCanvas::SetScrollAndMouse(int viewX, int viewY, int mouseX, int mouseY) {
    scrollX_ = viewX;
    scrollY_ = viewY;
    mouseX_ = mouseX;
    mouseY_ = mouseY;
}

void CockpitCanvas::GetMousePoint(int& x, int& y) {
    x = scrollX_ + mouseX_;
    y = scrollY_ + mouseY_;
}

void CockpitCanvas::SetViewRect(int left, int top, int right, int bottom) {
    view_.left = left;
    view_.top = top;
    view_.right = right;
    view_.bottom = bottom;
}
