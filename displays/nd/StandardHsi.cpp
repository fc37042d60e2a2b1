/*
 * Reads one side's navigation data out of the shared block by byte offset and feeds it to the wind
 * item, the marker values and the message box. Initialise fixes the side, the block pointer and
 * the screen places, and the later calls rely on them. Without a block, the wind and message calls
 * do nothing.
 */
#include "StandardHsi.h"

#include <cmath>

#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayBaseHsi.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
float F32(const unsigned char* p, std::size_t at) { return GetField<float>(p, at); }
std::int32_t I32(const unsigned char* p, std::size_t at) { return GetField<std::int32_t>(p, at); }

struct MessageLine {
    std::size_t byte;
    const char* text;
    draw::Colour colour;
};
}  // namespace

StandardHsi::StandardHsi() {
    changeModeTitle_.SetColour(Red);
    reduceRangeTitle_.SetColour(Red);
}

void StandardHsi::Initialise(const DisplayHeadPlacement& p) {
    display_ = p.display;
    block_ = static_cast<const unsigned char*>(p.block);
    // Unit 3 gives side 1, and a negative instance falls back to side 0.
    side_ = static_cast<std::uint32_t>(p.instance < 0 ? 0 : p.instance % 2);
    // Points 16 bytes into the side's record. ReadWind takes the same 16 off again, so both
    // numbers have to change together.
    ndInputs_ = block_ ? block_ + DuRecord::NdOffset(static_cast<int>(side_)) + 16 : nullptr;
    DisplayItemPlacement item;
    item.scale = p.scale;
    item.originX = p.left;
    item.originY = p.top;
    item.display = p.display;
    item.width = 28.0;
    item.height = 11.0;
    windItem_.Initialise(item);
    item.width = 100.0;
    item.height = 10.0;
    item.x = 30.0;
    item.y = 40.0;
    changeModeTitle_.Initialise(item);
    reduceRangeTitle_.Initialise(item);
    // Limits the scale to 0..1 for the message box, while the items above receive it as given. At
    // 0.5 the box runs from 40 to 360 across and from 372 to 390 down, relative to the display's
    // corner.
    const double s = p.scale < 0.0 ? 0.0 : (p.scale > 1.0 ? 1.0 : p.scale);
    const auto S = [s](int n) { return displaymath::Trunc(n * s); };
    messageBox_ = {p.left + S(80), p.top + S(745), p.left + S(720), p.top + S(780)};
    messagePoint_ = {(messageBox_.left + messageBox_.right) / 2, messageBox_.top + S(5)};
}

void StandardHsi::CopyMarkerValues(const void* ndRecord) {
    // A null record leaves the marker values of the previous call in place.
    if (!ndRecord) return;
    const auto* r = static_cast<const unsigned char*>(ndRecord);
    heading_ = DisplayBaseHsi::MarkerValue(r, 24);
    selectedHeading_ = DisplayBaseHsi::MarkerValue(r, 48);
    track_ = DisplayBaseHsi::MarkerValue(r, 56);
    selectedCourse_ = DisplayBaseHsi::MarkerValue(r, 64);
}

void StandardHsi::ReadWind(bool northUp, double heading) {
    if (!ndInputs_) return;
    // Back to the start of the record, so the offsets below count from there, as in
    // CopyMarkerValues.
    const unsigned char* r = ndInputs_ - 16;
    wind_.groundSpeed = F32(r, 32);
    wind_.groundSpeedStatus = I32(r, 36);
    wind_.trueAirspeed = F32(r, 40);
    wind_.trueAirspeedStatus = I32(r, 44);
    // With north up, the caller's heading replaces the record's and is marked valid with status 1,
    // whatever the record's own status says.
    wind_.heading = northUp ? static_cast<float>(heading) : F32(r, 24);
    wind_.headingStatus = northUp ? 1 : I32(r, 28);
    wind_.track = F32(r, 56);
    wind_.trackStatus = I32(r, 60);
    wind_.windSpeed = DisplayWind::Whole(F32(r, 72));
    wind_.windDirection = DisplayWind::Whole(F32(r, 76));
    windItem_.Update(wind_);
}

void StandardHsi::UpdateWind() { ReadWind(false, 0.0); }

void StandardHsi::UpdateWindNorthUp(double heading) { ReadWind(true, heading); }

bool StandardHsi::DrawNdMessage(int side) {
    if (!block_ || !display_) return false;
    const unsigned char* bus = block_ + DuRecord::NdAuxOffset(side == 1 ? 1 : 0);
    // The order is the priority: the loop returns at the first line that is on, so a lower one
    // stays hidden until those above it are off.
    static const MessageLine kLines[] = {{128, "OFFSIDE FM CNTL", White},
                                         {129, "NAV ACCUR DOWNGRADE", Amber},
                                         {134, "SELECT OFFSIDE RNG/MODE", Amber},
                                         {130, "GPS PRIMARY LOST", Amber},
                                         {56, "TA ONLY", White}};
    for (const MessageLine& line : kLines) {
        // Byte 134 is compared with the side number; the other bytes switch their line on when not
        // zero.
        const bool on = line.byte == 134 ? bus[134] == static_cast<unsigned>(side) : bus[line.byte] != 0;
        if (!on) continue;
        // The longest text, "SELECT OFFSIDE RNG/MODE", has 23 characters and fills the 24-byte
        // buffer with its terminator. A longer line needs a larger buffer.
        CopyText(messageText_, line.text, sizeof messageText_);
        display_->DrawCentredText(messagePoint_, messageText_, Black, line.colour, 213);
        display_->DrawRectangle(messageBox_, 1, line.colour);
        return true;
    }
    return false;
}

void StandardHsi::DrawTcasReduceRange(std::int16_t range, bool flag) {
    if (flag && range >= 80) reduceRangeTitle_.DrawTitle("TCAS:REDUCE RANGE", false);
}

void StandardHsi::DrawTcasChangeMode() { changeModeTitle_.DrawTitle("TCAS:CHANGE MODE", false); }
