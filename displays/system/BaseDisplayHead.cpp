/*
 * Draws the pictures that take over a whole display (blank, self-test text, no-data line) and
 * times the self-test. SetPlacement comes first, since it supplies the drawing base and
 * rectangles, and the drawing methods do nothing while the drawing base is null. SetUpSelfTestText
 * then derives the text points from that rectangle for DrawSelfTest. UpdateSelfTest only keeps
 * state; its result is read through IsInSelfTest.
 */
#include "BaseDisplayHead.h"

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FlasherReads.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::ClampToInt;
using displaymath::Trunc;

void* BaseDisplayHead::block_ = nullptr;

BaseDisplayHead::BaseDisplayHead() {
    // The drawing-time counter counts nanoseconds of the monotonic clock.
    tickPeriod_ = 1.0e-9;
    FormatText(selfTestText_[0], kTextSize, "%s", "SELF TEST IN PROGRESS");
    FormatText(selfTestText_[1], kTextSize, "%s", "(MAX 40 SEC)");
}

void BaseDisplayHead::SetPlacement(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    // The block pointer is static, so placing one head replaces the block that every head reads
    // its flashers and frame counter from.
    block_ = placement.block;
    SetDisplayRect(placement.left, placement.top, placement.right, placement.bottom);
}

void BaseDisplayHead::SetDisplayRect(int left, int top, int right, int bottom) {
    displayRect_ = draw::Rect{left, top, right, bottom};
    width_ = ClampToInt(static_cast<long long>(right) - left);
    height_ = ClampToInt(static_cast<long long>(bottom) - top);
    fillRect_ = displayRect_;
}

// Grows from the display rectangle, not from the current fill rectangle, so repeated calls do not
// add up. SetDisplayRect resets the result, so inflate after it.
void BaseDisplayHead::InflateFillRect(int by) {
    fillRect_ = draw::Rect{ClampToInt(static_cast<long long>(displayRect_.left) - by),
                           ClampToInt(static_cast<long long>(displayRect_.top) - by),
                           ClampToInt(static_cast<long long>(displayRect_.right) + by),
                           ClampToInt(static_cast<long long>(displayRect_.bottom) + by)};
}

void BaseDisplayHead::DrawBlank() {
    if (display_) display_->FillRect(fillRect_, Black);
}

void BaseDisplayHead::DrawSelfTest() {
    if (!display_) return;
    // DrawBlank is virtual, so a derived head's own blank becomes the background here.
    DrawBlank();
    display_->DrawCentredText(selfTestPoint_[0], selfTestText_[0], Black, Green, 213);
    display_->DrawCentredText(selfTestPoint_[1], selfTestText_[1], Black, Green, 213);
}

void BaseDisplayHead::DrawNoData() {
    if (!display_) return;
    DrawBlank();
    const draw::Rect& r = displayRect_;
    display_->DrawLine(r.left + 10, r.bottom - 10, r.right - 10, r.top + 10, 1, Green);
}

void BaseDisplayHead::SetUpSelfTestText() {
    const draw::Rect& r = displayRect_;
    const int x = ClampToInt(r.left + (static_cast<long long>(r.right) - r.left) / 2);
    const int y = ClampToInt(r.top + (static_cast<long long>(r.bottom) - r.top) / 2);
    selfTestPoint_[0] = draw::Point{x, y};
    selfTestPoint_[1] = draw::Point{x, ClampToInt(static_cast<long long>(y) + 30)};
}

// Index 2 tests mask value 4. An index outside 0 to 5 matches no mask.
bool BaseDisplayHead::IsDuBitSet(std::uint8_t mask) const {
    if (duIndex_ < 0 || duIndex_ > 5) return false;
    return (mask & (1u << duIndex_)) != 0;
}

void BaseDisplayHead::SetAircraftFit(int code) {
    aircraftFit_ = code;
    narrowBody_ = (code >= 10 && code <= 13) ? 1 : 0;
}

// Counts calls, not seconds. Each unpowered call raises the count up to 300, and the timer starts
// only when the count is 0. Arming needs 120 seconds on that timer. Once powered and armed, each
// call lowers the count and the self-test shows while it stays above the threshold: from 300 with
// a threshold of 100, that is 199 calls (299 down to 101).
void BaseDisplayHead::UpdateSelfTest(bool powered, int threshold) {
    inSelfTest_ = 0;
    if (!powered) {
        if (selfTestCount_ < 1) selfTestDelay_.Start(block_);
        if (selfTestCount_ < kMaxSelfTestCount) ++selfTestCount_;
        selfTestArmed_ = selfTestDelay_.Elapsed(kSelfTestArmSeconds) ? 1 : 0;
    } else if (selfTestArmed_) {
        if (selfTestCount_ > 0) --selfTestCount_;
        if (selfTestCount_ > threshold) inSelfTest_ = 1;
    }
}

std::uint32_t BaseDisplayHead::GetFrameCounter() const {
    return block_ ? GetField<std::uint32_t>(block_, GenericBlock::kModelStepCounter) : 0;
}

std::uint8_t BaseDisplayHead::GetSlowFlasher() const { return FlasherReads::OneSecond(block_); }

std::uint8_t BaseDisplayHead::GetFastFlasher() const { return FlasherReads::HalfSecond(block_); }

void BaseDisplayHead::DrawGuides() {
    if (!showGuides_ || !display_) return;
    // Guides start at the drawing origin, not at the display rectangle. At scale 0.5 they cross at
    // 200 and are 400 long.
    const double s = display_->GetScale();
    const int centre = Trunc(400.0 * s), side = Trunc(800.0 * s);
    display_->DrawLine(centre, 0, centre, side, 1, Magenta);
    display_->DrawLine(0, centre, side, centre, 1, Magenta);
}

void BaseDisplayHead::DrawDebugGrid(int pitch) {
    // A pitch below 1 would keep the loops from ending. Their 64-bit counters can step past an
    // edge near the integer limit without overflowing.
    if (!display_ || pitch < 1) return;
    const draw::Rect& r = displayRect_;
    for (long long x = r.left; x <= r.right; x += pitch)
        display_->DrawLine(static_cast<int>(x), r.top, static_cast<int>(x), r.bottom, 1, Red);
    for (long long y = r.top; y <= r.bottom; y += pitch)
        display_->DrawLine(r.left, static_cast<int>(y), r.right, static_cast<int>(y), 1, Red);
}

void BaseDisplayHead::FillDebugRed() {
    if (display_) display_->FillRect(displayRect_, Red);
}

void BaseDisplayHead::DrawDebugOutline() {
    if (display_) display_->DrawRectangle(displayRect_, 1, Red);
}

int BaseDisplayHead::GetDebugX85() const {
    // Multiplying in 64 bits before dividing keeps precision: a width of 800 gives left + 680.
    return ClampToInt(displayRect_.left + static_cast<long long>(width_) * 85 / 100);
}

int BaseDisplayHead::GetDebugY95() const {
    return ClampToInt(displayRect_.top + static_cast<long long>(height_) * 95 / 100);
}
