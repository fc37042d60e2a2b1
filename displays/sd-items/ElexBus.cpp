/*
 * Shows a bus name in one of two forms and reports the points where lines can join it. SetName
 * prepares the plain form, placed by its text position, and Initialise the framed form, placed by
 * its centre; whichever ran last sets framed_, which decides how the join points are worked out.
 * Draw and DrawOrInvalid use the position from SetName, while DrawFramed needs Initialise.
 */
#include "ElexBus.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% ElexBus KT-P-0001-03-1104 ElexBus.cpp 1.2";
const char kHeaderIdent[] = "%Z% ElexBus KT-P-0001-03-1104 ElexBus.h 1.1";
constexpr int kFont = DisplayFont::Main;
const char kInvalid[] = "      XX       ";

// A scale that is not finite or not positive becomes 0, which makes the drawing methods do
// nothing; anything above 1 is held at 1.
double Usable(double scale) { return std::isfinite(scale) && scale > 0.0 ? (scale > 1.0 ? 1.0 : scale) : 0.0; }
}  // namespace

ElexBus::ElexBus() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {
    // Fills 28 characters with blanks; the last two stay zero from the member's initialiser, so
    // the name is terminated.
    for (int i = 0; i < kNameSize - 2; ++i) name_[i] = ' ';
}

void ElexBus::SetName(const BusNamePlacement& p) {
    CopyText(name_, p.name ? p.name : "", kNameSize);
    display_ = p.display;
    scale_ = Usable(p.scale);
    // The percentage refers to a square of 800 units: 25 percent is 200 pixels from the origin at
    // scale 1 and 100 at scale 0.5.
    x_ = Sum(p.originX, Trunc(p.x / 100.0 * 800.0 * scale_));
    y_ = Sum(p.originY, Trunc(p.y / 100.0 * 800.0 * scale_));
    // Centring measures the stored text, so the name and the display have to be set before this
    // line.
    if (p.centre && display_) x_ = Sum(x_, -static_cast<long long>(NameWidth() / 2));
    framed_ = false;
}

void ElexBus::Initialise(const BusBoxPlacement& p) {
    CopyText(name_, p.name ? p.name : "", kNameSize);
    display_ = p.display;
    scale_ = Usable(p.scale);
    const int w = BaseDisplay::ScaleValue(p.width, scale_);
    const int h = BaseDisplay::ScaleValue(p.height, scale_);
    centreX_ = p.centreX;
    centreY_ = p.centreY;
    // Each half is rounded down separately, so an odd width loses a pixel: 61 gives 30 on either
    // side.
    plate_ = draw::Rect{Sum(centreX_, -static_cast<long long>(w / 2)), Sum(centreY_, -static_cast<long long>(h / 2)),
                        Sum(centreX_, w / 2), Sum(centreY_, h / 2)};
    // The anchor is raised by half the text height, because the text is centred by its flag only
    // across the plate.
    const int textHeight = display_ ? display_->GetTextHeight(kFont, name_) : 0;
    anchor_ = draw::Point{centreX_, Sum(centreY_, -static_cast<long long>(textHeight / 2))};
    framed_ = true;
}

int ElexBus::NameWidth() const { return display_ ? display_->GetTextWidth(kFont, name_) : 0; }
int ElexBus::LetterHeight() const { return display_ ? display_->GetTextHeight(kFont, "X") : 0; }

void ElexBus::Draw(bool powered) {
    if (display_ && scale_ > 0.0) display_->DrawTextXY(x_, y_, name_, Grey, powered ? Green : Amber, kFont);
}

void ElexBus::DrawOrInvalid(bool powered, bool invalid) {
    // Invalid takes precedence over powered: the replacement text is amber in either case.
    if (!invalid) return Draw(powered);
    if (display_ && scale_ > 0.0) display_->DrawTextXY(x_, y_, kInvalid, Grey, Amber, kFont);
}

void ElexBus::DrawFramed(bool powered) {
    if (!framed_ || !display_ || !(scale_ > 0.0)) return;
    display_->DrawFilledRectangle(plate_, Grey);
    DisplayTextItem text;
    text.x = anchor_.x;
    text.y = anchor_.y;
    text.text = name_;
    text.background = Grey;
    text.colour = powered ? Green : Amber;
    text.flags = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
    display_->DrawTextItem(text);
}

// The plain form has no stored plate, so the join points are measured from the name and the font
// at each call. Without a display these measures are 0 and the points collapse onto the text
// position.
void ElexBus::GetTopCentre(draw::Point& point) {
    point = framed_ ? draw::Point{centreX_, plate_.top} : draw::Point{Sum(x_, NameWidth() / 2), y_};
}

void ElexBus::GetBottomCentre(draw::Point& point) {
    point = framed_ ? draw::Point{centreX_, plate_.bottom}
                    : draw::Point{Sum(x_, NameWidth() / 2), Sum(y_, LetterHeight())};
}

void ElexBus::GetLeftCentre(draw::Point& point) {
    point = framed_ ? draw::Point{plate_.left, centreY_} : draw::Point{x_, Sum(y_, LetterHeight() / 2)};
}

void ElexBus::GetRightCentre(draw::Point& point) {
    point = framed_ ? draw::Point{plate_.right, centreY_}
                    : draw::Point{Sum(x_, NameWidth()), Sum(y_, LetterHeight() / 2)};
}
