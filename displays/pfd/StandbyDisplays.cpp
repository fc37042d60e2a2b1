// The standby displays: altimeter, airspeed indicator and horizon.
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "StandbyRecord.h"
#include "StndbyAlt.h"
#include "StndbyAsi.h"
#include "StndbyAtt.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::ClampToInt;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMs = 1.94384;
constexpr int kGreyNeedle = 0x006E6E6E;

// PolarToXY gives an offset from the origin, which is then moved to the centre.
draw::Point Polar(const draw::Point& centre, int length, double angle) {
    draw::Point p;
    BaseDisplay::PolarToXY(p, length, angle);
    return draw::Point{Sum(centre.x, p.x), Sum(centre.y, p.y)};
}

// Uses the length the pointer was drawn with and the angle of the last frame. At 6 pixels wide it
// also removes the edges of the 4-pixel outer half.
void ErasePointer(BaseDisplay& d, const draw::Point& c, int length, double previous) {
    const draw::Point old = Polar(c, length, previous);
    d.DrawLine(c.x, c.y, old.x, old.y, 6, Black);
}

// The pointer: a white outer half and a grey inner half.
void DrawPointer(BaseDisplay& d, const draw::Point& c, int length, int half, double angle) {
    const draw::Point mid = Polar(c, half, angle), tip = Polar(c, length, angle);
    d.DrawLine(mid.x, mid.y, tip.x, tip.y, 4, White);
    d.DrawLine(c.x, c.y, mid.x, mid.y, 2, kGreyNeedle);
}

draw::Point CentreOf(const draw::Rect& r) {
    // Subtracting in 64 bits keeps rectangles with extreme coordinates from overflowing an int.
    return draw::Point{ClampToInt(r.left + (static_cast<long long>(r.right) - r.left) / 2),
                       ClampToInt(r.top + (static_cast<long long>(r.bottom) - r.top) / 2)};
}
}  // namespace

// ---- Altimeter ----

void StndbyAlt::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    InflateFillRect(2);
    const draw::Rect& r = displayRect_;
    const int L = r.left, T = r.top;
    centre_ = CentreOf(r);
    // A face 320 pixels wide gets a pointer of 100 pixels, with the colour change at 50. The drum
    // and window positions below are fixed pixel offsets and do not scale with it.
    length_ = ClampToInt((static_cast<long long>(r.right) - L) * 100 / 320);
    halfLength_ = length_ / 2;
    tenThousandsPoint_ = draw::Point{Sum(L, 18), Sum(T, 25)};
    thousandsPoint_ = draw::Point{Sum(L, 28), Sum(T, 22)};
    hundredsPoint_ = draw::Point{Sum(L, 41), Sum(T, 25)};
    pressurePoint_ = draw::Point{centre_.x, Sum(T, 52)};
    flag_ = draw::Rect{Sum(L, 18), Sum(T, 25), Sum(L, 33), Sum(T, 37)};
    divider_[0] = draw::Rect{Sum(L, 23), Sum(T, 24), Sum(L, 27), Sum(T, 38)};
    divider_[1] = draw::Rect{Sum(L, 39), Sum(T, 24), Sum(L, 40), Sum(T, 38)};
    previousAngle_ = angle_ = 0.0;
    SetUpSelfTestText();
    initialised_ = 1;
}

// Only the part below a full thousand turns the pointer. 1250 ft leaves 250 ft, or 90 degrees, so
// the result is 180 - 90 = 90 degrees in radians. Zero feet, and any non-finite altitude, stands
// at 180 degrees.
double StndbyAlt::PointerAngle(double metres) {
    const double feet = std::isfinite(metres) ? metres * kFeetPerMetre : 0.0;
    const double thousands = std::trunc(feet / 1000.0);
    const double rest = feet - thousands * 1000.0;
    return (180.0 - kDegreesPerFoot * rest) * kDegToRad;
}

void StndbyAlt::DrawDrums(const StandbyRecord& record, double feet) {
    // The limits keep the text at exactly five characters, sign included, which the split into
    // drums relies on: 12345 becomes 1, 2 and 345, and -500 becomes -, 0 and 500.
    const int n = Trunc(Limit(-9999.0, feet, 99999.0));
    char digits[12];
    FormatText(digits, sizeof digits, "%05d", n);
    drum_[0][0] = digits[0];
    drum_[0][1] = '\0';
    drum_[1][0] = digits[1];
    drum_[1][1] = '\0';
    CopyText(drum_[2], digits + 2, sizeof drum_[2]);

    DisplayTextItem item;
    item.background = Black;
    item.lineColour = White;
    item.x = tenThousandsPoint_.x;
    item.y = tenThousandsPoint_.y;
    item.text = drum_[0];
    // A leading zero is written black on black, so it can't be seen but still replaces the digit
    // of the frame before.
    item.colour = digits[0] == '0' ? Black : White;
    item.flags = DisplayItemFlag::Box | DisplayItemFlag::Font160;
    display_->DrawTextItem(item);
    item.x = thousandsPoint_.x;
    item.y = thousandsPoint_.y;
    item.text = drum_[1];
    // This zero is hidden only when the one before it is too: 500 ft shows just 500, while 10500
    // ft shows 1, 0 and 500.
    item.colour = digits[0] == '0' && digits[1] == '0' ? Black : White;
    item.flags = DisplayItemFlag::Box | DisplayItemFlag::Font213;
    display_->DrawTextItem(item);
    item.x = hundredsPoint_.x;
    item.y = hundredsPoint_.y;
    item.text = drum_[2];
    item.colour = White;
    item.flags = DisplayItemFlag::Box | DisplayItemFlag::Font160;
    display_->DrawTextItem(item);
    // The dividers come after the drum texts because they cover parts of the same area.
    display_->DrawFilledRectangle(divider_[0], Black);
    display_->DrawFilledRectangle(divider_[1], Black);
    // Red is painted in every invalid frame, but black only in the first valid one after it.
    // lastValid_ starts at 0, so the very first valid frame paints black as well.
    if (!record.altimeterValid)
        display_->DrawFilledRectangle(flag_, Red);
    else if (!lastValid_)
        display_->DrawFilledRectangle(flag_, Black);
    lastValid_ = record.altimeterValid;
    FormatText(pressureText_, sizeof pressureText_, "%d", record.pressure);
    item.x = pressurePoint_.x;
    item.y = pressurePoint_.y;
    item.text = pressureText_;
    item.flags = DisplayItemFlag::Centred | DisplayItemFlag::Box | DisplayItemFlag::Font160;
    display_->DrawTextItem(item);
}

void StndbyAlt::Draw(const StandbyRecord& record) {
    if (suspended_ || !initialised_ || !display_) return;
    const double feet = std::isfinite(record.altitude) ? record.altitude * kFeetPerMetre : 0.0;
    // The old pointer may cross the drums, so it is erased before they are drawn, and the new
    // pointer goes on top of them. Erasing later would cut through fresh digits.
    ErasePointer(*display_, centre_, length_, previousAngle_);
    DrawDrums(record, feet);
    thousands_ = Trunc(feet / 1000.0);
    angle_ = PointerAngle(record.altitude);
    DrawPointer(*display_, centre_, length_, halfLength_, angle_);
    previousAngle_ = angle_;
}

// ---- Airspeed indicator ----

void StndbyAsi::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    InflateFillRect(2);
    centre_ = CentreOf(displayRect_);
    length_ = ClampToInt((static_cast<long long>(displayRect_.right) - displayRect_.left) * 100 / 360);
    halfLength_ = length_ / 2;
    previousAngle_ = angle_ = 0.0;
    SetUpSelfTestText();
    initialised_ = 1;
}

// 115 kt is a quarter of the 460 kt turn and gives 180 - 90 = 90 degrees. Nothing wraps the angle,
// so higher speeds simply run on into a second turn.
double StndbyAsi::PointerAngle(double metresPerSecond) {
    const double knots = std::isfinite(metresPerSecond) ? metresPerSecond * kKnotsPerMs : 0.0;
    return (180.0 - knots * 360.0 / kKnotsPerTurn) * kDegToRad;
}

void StndbyAsi::Draw(const StandbyRecord& record) {
    if (suspended_ || !initialised_ || !display_) return;
    ErasePointer(*display_, centre_, length_, previousAngle_);
    angle_ = PointerAngle(record.airspeed);
    DrawPointer(*display_, centre_, length_, halfLength_, angle_);
    // Kept for the next frame, which must erase exactly this line.
    previousAngle_ = angle_;
}

// ---- Horizon ----

void StndbyAtt::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    InflateFillRect(2);
    DisplayItemPlacement p;
    p.width = 19.0;
    p.height = 19.0;
    p.x = 10.0;
    p.y = 10.0;
    p.scale = placement.scale;
    p.originX = displayRect_.left;
    p.originY = displayRect_.top;
    p.display = display_;
    p.vertical = 1;
    adi_.Initialise(p);
    // The geometry is read back from the ball after its set-up, so the ring and the symbol fit the
    // ball as placed. With the left centre at (100, 150) and the top centre at (150, 100), the
    // radius is 50 and the square runs from 100 to 200 both ways.
    draw::Point leftCentre, topCentre;
    adi_.GetLeftCentre(leftCentre);
    adi_.GetTopCentre(topCentre);
    const int left = leftCentre.x, top = topCentre.y;
    radius_ = leftCentre.y - top;
    square_ = draw::Rect{left, top, Sum(left, 2 * radius_), Sum(top, 2 * radius_)};
    centre_ = draw::Point{Sum(left, radius_), Sum(top, radius_)};
    const int x = centre_.x, y = centre_.y;
    // The points form one connected line from the ball's right edge inwards. Draw joins neighbours
    // into five segments, so their order matters.
    symbol_[0] = draw::Point{Sum(left, 2 * radius_), y + 2};
    symbol_[1] = draw::Point{x + 10, y + 2};
    symbol_[2] = draw::Point{x + 5, y - 3};
    symbol_[3] = draw::Point{x, y + 7};
    symbol_[4] = draw::Point{x - 5, y - 3};
    symbol_[5] = draw::Point{x - 10, y + 7};
    // Holds the two ends of a diagonal line, not an area, which is why left is greater than right.
    flagLine_ = draw::Rect{x + 25, y - 25, x + 15, y - 15};
    SetUpSelfTestText();
    initialised_ = 1;
}

void StndbyAtt::Draw(const StandbyRecord& record) {
    if (suspended_ || !initialised_ || !display_) return;
    const double roll = Limit(-70.0, record.roll, 70.0);
    const double pitch = Limit(-15.0, record.pitch, 32.0);
    // The ball is drawn first, the ring over its rim, then the symbol, and the flag last so that
    // nothing hides it.
    adi_.DrawStandby(pitch, roll);
    display_->DrawFullArcWidth(square_, 10, Black);
    for (int i = 0; i < 5; ++i)
        display_->DrawLine(symbol_[i].x, symbol_[i].y, symbol_[i + 1].x, symbol_[i + 1].y, 3, Black);
    if (!record.horizonValid) display_->DrawLine(flagLine_, 30, Red);
}
