/*
 * Draws the permanent data line: Layout turns fixed per cent positions into stored points, and
 * Draw puts labels and values at them. Draw works on a local copy of the data and builds its
 * numbers in one shared buffer, which is drawn before the next value overwrites it. A value that
 * fails its check gives way to a fixed text in another colour, while its label stays.
 */
#include "StandardSd.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
bool identsRegistered = false;
constexpr std::int32_t kValid = 1;
constexpr std::int32_t kNoWeight = 4;
}  // namespace

StandardSd::StandardSd()
    : BaseDisplayItem("%Z% StandardSd KT-P-0001-03-1116 StandardSd.cpp 1.2",
                      "%Z% StandardSd KT-P-0001-03-1116 StandardSd.h 1.1") {}

void StandardSd::RegisterIdents() { RegisterClassIdents(identsRegistered, "StandardSd", {cppIdent_, headerIdent_}); }

void StandardSd::Layout() {
    tatLabel_ = PercentToPoint(2, 20);
    tatValue_ = PercentToPoint(15, 20);
    satLabel_ = PercentToPoint(2, 65);
    satValue_ = PercentToPoint(15, 65);
    hours_ = PercentToPoint(40, 65);
    minutes_ = PercentToPoint(54, 65);
    h_ = PercentToPoint(48, 65);
    gwLabel_ = PercentToPoint(68, 20);
    gwValue_ = PercentToPoint(86, 20);
    cgLabel_ = PercentToPoint(68, 65);
    cgValue_ = PercentToPoint(86, 65);
}

// Does not check the display itself, so Draw has to test it first.
void StandardSd::Text(const draw::Point& at, const char* text, draw::Colour colour) {
    display_->DrawText(at, text, Black, colour, fontCode_);
}

// A temperature shows only while its status says valid: an invalid one is
// "XXX", never a number.
void StandardSd::DrawTemperature(const draw::Point& label, const char* name, const draw::Point& at, float value,
                                 std::int32_t status) {
    DrawWhiteText(label, name);
    if (status == kValid && std::isfinite(value)) {
        // Sign and zero padding fill three places: 5 gives "+05" and -12.4 gives "-12".
        FormatText(text_, sizeof text_, "%+03.0f", static_cast<double>(value));
        Text(at, text_, Green);
    } else {
        Text(at, "XXX", Amber);
    }
}

void StandardSd::Draw(const SdPermanentData* data) {
    if (draws_ < INT32_MAX) ++draws_;
    data_ = data;
    // The negated comparison also turns away a scale that is not a number.
    if (!data || !display_ || !(scale_ > 0.0)) return;
    SdPermanentData d;
    std::memcpy(&d, data, sizeof d);

    const draw::Rect r = GetRect();
    // Widened first, since right minus left can overflow an int.
    const int third = static_cast<int>((static_cast<long long>(r.right) - r.left) / 3);
    display_->DrawLine(r.left, r.top, r.right, r.top, thickLineWidth_, White);
    display_->DrawLine(Sum(r.left, third), r.top, Sum(r.left, third), r.bottom, thickLineWidth_, White);
    display_->DrawLine(Sum(r.right, -third), r.top, Sum(r.right, -third), r.bottom, thickLineWidth_, White);

    DrawTemperature(satLabel_, "SAT", satValue_, d.sat, d.satStatus);
    DrawTemperature(tatLabel_, "TAT", tatValue_, d.tat, d.tatStatus);

    DrawWhiteText(gwLabel_, "GW");
    if (d.grossWeightStatus == kNoWeight) {
        Text(gwValue_, "----", Cyan);
    } else if (!std::isfinite(d.grossWeight) || std::fabs(d.grossWeight) > 2.0e9f) {
        Text(gwValue_, "XX", Amber);
    } else {
        // Rounds to tens: 61236 plus 5 is 61241, a tenth of it truncates to 6124, which gives
        // 61240. The 2.0e9 limit above keeps this within an int.
        const int n = 10 * static_cast<int>(std::trunc((static_cast<double>(d.grossWeight) + 5.0) / 10.0));
        // A status other than 1 or 4 drops the last two digits: 61240 shows as 612 and two dashes.
        if (d.grossWeightStatus == kValid)
            FormatText(text_, sizeof text_, "% 6d", n);
        else
            FormatText(text_, sizeof text_, "% 4d--", n / 100);
        Text(gwValue_, text_, Green);
    }

    DrawWhiteText(cgLabel_, "GWCG");
    // Below a million the text has at most nine characters, sign included, and fits the buffer.
    if (d.cgStatus == kValid && std::isfinite(d.cg) && std::fabs(d.cg) < 1.0e6f) {
        FormatText(text_, sizeof text_, "%5.1f", static_cast<double>(d.cg));
        Text(cgValue_, text_, Green);
    } else {
        Text(cgValue_, "XXX", Yellow);
    }

    // Hour 24 and minute 60 still pass; one value out of range replaces both.
    if (d.hours < 25 && d.minutes < 61) {
        FormatText(text_, sizeof text_, "%02d", d.hours);
        Text(hours_, text_, Green);
        FormatText(text_, sizeof text_, "%02d", d.minutes);
        Text(minutes_, text_, Green);
    } else {
        Text(hours_, "XX", Amber);
        Text(minutes_, "XX", Amber);
    }
    DrawCyanText(h_, "H");
}
