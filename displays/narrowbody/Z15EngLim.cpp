/*
 * Draws the thrust-limit line of the engine display: mode text, limit value and flexible
 * temperature. Layout derives the positions from percent points and scaled lengths and has to run
 * before Draw uses them. Draw tests the limit status first and the engine type later, with one
 * path for EPR-rated types and one for the rest, and keeps the rating it found for IsEprRating.
 */
#include "Z15EngLim.h"

#include <cstdio>
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "EwdRecordFields.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Sum;
using ewdfield::At;

namespace {
const char kSourceIdent[] = "%Z% Z15EngLim KT-P-0001-03-4102 Z15EngLim.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z15EngLim KT-P-0001-03-4102 Z15EngLim.h 1.2";
constexpr std::uint16_t kCentred213 = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
}  // namespace

Z15EngLim::Z15EngLim() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z15EngLim::ModeText(const EwdDuRecord& ewd, char (&text)[kModeField]) {
    static_assert(kModeOffset + kModeField <= sizeof(EwdDuRecord));
    std::memcpy(text, reinterpret_cast<const unsigned char*>(&ewd) + kModeOffset, kModeField);
    // Without this a field filled to its end would leave the string unterminated for the text
    // drawing; its last character is given up.
    text[kModeField - 1] = '\0';
}

void Z15EngLim::Layout() {
    modePoint_ = PercentToPoint(10, 50);
    valuePoint_ = PercentToPoint(45, 50);
    flexPoint_ = PercentToPoint(77, 50);
    flexLabelPoint_ = PercentToPoint(90, 55);
    const int x = valuePoint_.x, y = valuePoint_.y;
    n1ModeBox_ = draw::Rect{Sum(x, -ScaleLength(50)), Sum(y, -ScaleLength(50)), Sum(x, ScaleLength(52)),
                            Sum(y, ScaleLength(50))};
    // The band is wider than the box but not as high. At unit scale with the value at (200, 100),
    // the box covers 150 to 252 across and 50 to 150 down, the band 148 to 257 and 80 to 130.
    band_ = draw::Rect{Sum(n1ModeBox_.left, -ScaleLength(2)), Sum(n1ModeBox_.top, ScaleLength(30)),
                       Sum(n1ModeBox_.right, ScaleLength(5)), Sum(n1ModeBox_.bottom, -ScaleLength(20))};
    n1ModeTextPoint_ = draw::Point{x, Sum(n1ModeBox_.top, ScaleLength(3))};
    eprPercentPoint_ = draw::Point{Sum(x, ScaleLength(33)), Sum(y, ScaleLength(5))};
    n1PercentPoint_ = eprPercentPoint_;
}

void Z15EngLim::Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags) {
    gauge::Text(*display_, at, text, colour, flags, White);
}

void Z15EngLim::DrawFlex(float temperature) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", WholeInt(temperature));
    Text(flexPoint_, text, Green, kCentred213);
    Text(flexLabelPoint_, "&", Cyan, DisplayItemFlag::Font160);
}

void Z15EngLim::Draw(const EwdDuRecord& r) {
    if (!display_) return;
    const std::int32_t type = At<std::int32_t, 16>(r);
    // The range test is needed because -2 % 2 is also 0 in C++; the codes 0, 2, 4 and 6 count as
    // EPR-rated.
    eprRating_ = type >= 0 && type < 7 && type % 2 == 0;
    const std::int32_t status = At<std::int32_t, 152>(r);
    if (status == 5) {
        Text(modePoint_, " XX     XX ", Amber, kCentred213);
        return;
    }
    const bool n1Mode = At<std::uint8_t, 325>(r) != 0;
    const bool flexValid = At<std::uint8_t, 324>(r) != 0;
    const float flex = At<float, 320>(r);
    if (n1Mode) {
        // The order matters: the black band wipes the middle of both side lines, which leaves a
        // gap for the limit value drawn later.
        display_->DrawRectangle(n1ModeBox_, 1, White);
        display_->FillRect(band_, Black);
        Text(n1ModeTextPoint_, "N1 MODE", White, DisplayItemFlag::Centred | DisplayItemFlag::Font160);
    } else if (flexValid) {
        DrawFlex(flex);
    }
    char mode[kModeField];
    ModeText(r, mode);
    if (eprRating_) {
        Text(modePoint_, mode, status == 1 ? Cyan : Amber, kCentred213);
        if (status == 1) {
            char value[32];
            // The bounds also limit the printed length: -9999 with three decimals takes nine
            // characters, well inside the buffer. In N1 mode the same field is printed with one
            // decimal, as 85.5, otherwise with three, as 1.400.
            const double limit = Limit(-9999.0, At<float, 248>(r), 9999.0);
            std::snprintf(value, sizeof value, n1Mode ? "%5.1f" : "%5.3f", limit);
            Text(valuePoint_, value, Green, kCentred213);
            if (n1Mode) Text(eprPercentPoint_, "%", Cyan, DisplayItemFlag::Font160);
        } else {
            Text(valuePoint_, " XX ", Amber, kCentred213);
        }
        return;
    }
    // Engines that are not EPR-rated show neither mode text nor value unless the status is 1,
    // where EPR-rated ones show both places in amber.
    if (status != 1) return;
    Text(modePoint_, mode, Cyan, kCentred213);
    EcamValueItem v;
    v.x = valuePoint_.x;
    v.y = valuePoint_.y;
    v.value = static_cast<float>(Limit(-9999.0, At<float, 244>(r), 9999.0));
    v.status = 1;
    v.background = Black;
    v.flags = kCentred213 | DisplayItemFlag::Tenths;
    v.lineColour = White;
    display_->DrawEcamValue(v);
    Text(n1PercentPoint_, "%", Cyan, DisplayItemFlag::Font160);
    if (flexValid) DrawFlex(flex);
}
