#include "SystemTriangle.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% SystemTriangle KT-P-0001-03-1904 SystemTriangle.cpp 1.3";
const char kHeaderIdent[] = "%Z% SystemTriangle KT-P-0001-03-1904 SystemTriangle.h 1.1";
constexpr int kLabelFont = DisplayFont::Small;
// Orientation codes of the drawing base's filled triangles: up, down, left, right.
constexpr int kFilledCode[4] = {4, 5, 9, 8};
}  // namespace

SystemTriangle::SystemTriangle() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SystemTriangle::SetLabelTexts(const char* first, const char* second, bool firstShown, bool secondShown,
                                   bool above) {
    CopyText(label_[0], first ? first : "", kLabelSize);
    if (second) CopyText(label_[1], second, kLabelSize);
    shown_[0] = firstShown ? 1 : 0;
    shown_[1] = secondShown ? 1 : 0;
    above_ = above ? 1 : 0;
    labelHeight_ = display_ ? display_->GetTextHeight(kLabelFont, label_[0]) : 0;
}

void SystemTriangle::SetLabel(const char* text) { SetLabelTexts(text, nullptr, true, false, false); }

void SystemTriangle::SetLabels(const char* first, const char* second) {
    SetLabelTexts(first, second, true, true, false);
}

void SystemTriangle::SetLabelPlaced(const char* text, bool above) { SetLabelTexts(text, nullptr, true, false, above); }

void SystemTriangle::SetLabelsPlaced(const char* first, const char* second, bool above) {
    SetLabelTexts(first, second, true, true, above);
}

void SystemTriangle::Draw(draw::Colour colour) { DrawColour(colour, White); }

void SystemTriangle::DrawColour(draw::Colour colour, draw::Colour labelColour) {
    if (!display_ || scale_ <= 0.0 || kind_ < kUp || kind_ > kRightFilled) return;
    labelColour_ = labelColour;
    DrawTriangle(colour);
    DrawLabels();
}

void SystemTriangle::DrawLabelled(draw::Colour colour, draw::Colour labelColour, const char* first) {
    CopyText(label_[0], first ? first : "", kLabelSize);
    DrawColour(colour, labelColour);
}

void SystemTriangle::DrawTriangle(draw::Colour colour) {
    const draw::Rect r = GetRect();
    if (kind_ % 2 == 1) {
        display_->DrawFilledTriangleWidth(r, 1, kFilledCode[kind_ / 2], colour);
        return;
    }
    const int mx = Sum(r.left, (static_cast<long long>(r.right) - r.left) / 2);
    const int my = Sum(r.top, (static_cast<long long>(r.bottom) - r.top) / 2);
    // The apex, then the two ends of the base.
    draw::Point p[3];
    switch (kind_) {
        case kUp: p[0] = {mx, r.top}; p[1] = {r.left, r.bottom}; p[2] = {r.right, r.bottom}; break;
        case kDown: p[0] = {mx, r.bottom}; p[1] = {r.left, r.top}; p[2] = {r.right, r.top}; break;
        case kLeft: p[0] = {r.left, my}; p[1] = {r.right, r.top}; p[2] = {r.right, r.bottom}; break;
        default: p[0] = {r.right, my}; p[1] = {r.left, r.top}; p[2] = {r.left, r.bottom}; break;
    }
    for (int i = 0; i < 3; ++i)
        display_->DrawLine(p[i].x, p[i].y, p[(i + 1) % 3].x, p[(i + 1) % 3].y, thinLineWidth_, colour);
}

void SystemTriangle::DrawLabels() {
    const draw::Rect r = GetRect();
    const int x = Sum(r.left, (static_cast<long long>(r.right) - r.left) / 2);
    const int y = above_ ? Sum(r.top, -2, -static_cast<long long>(labelHeight_)) : Sum(r.bottom, 2);
    if (shown_[0]) display_->DrawCentredText(draw::Point{x, y}, label_[0], Black, labelColour_, kLabelFont);
    if (!shown_[1]) return;
    const int y2 = above_ ? Sum(y, -static_cast<long long>(labelHeight_))
                          : Sum(y, display_->GetTextHeight(DisplayFont::Main, label_[1]));
    display_->DrawCentredText(draw::Point{x, y2}, label_[1], Black, labelColour_, kLabelFont);
}
