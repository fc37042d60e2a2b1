/*
 * Draws the engine part of the display from one data record, choosing between an EPR layout and an
 * N1 layout by the engine type. Initialise places the gauges and computes the text anchors once;
 * until then Update draws nothing. For each frame, Update unpacks record fields into small
 * per-gauge structures through the Make functions and hands them to the gauges, then adds thrust
 * limit, fuel, idle and alpha-floor texts. The idle message alone keeps a timer across frames,
 * which SkipFrame maintains when no drawing takes place.
 */
#include "EngineDisplay.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "EwdRecordFields.h"
#include "FiniteField.h"
#include "FlasherReads.h"
#include "GaugeGeometry.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;
using ewdfield::At;
using ewdfield::Engine;

namespace {
const char kSourceIdent[] = "%Z% EngineDisplay KT-P-0001-03-1802 EngineDisplay.cpp 1.6";
const char kHeaderIdent[] = "%Z% EngineDisplay KT-P-0001-03-1802 EngineDisplay.h 1.2";
// One flag for all instances, since it lives at file level and not in the class.
bool identsRegistered = false;
constexpr std::uint32_t kIdleFlashSteps = 600;
// Byte offset of the mode text within the record; the text is not necessarily terminated there.
constexpr std::size_t kThrustLimitText = 140;
constexpr int kThrustLimitTextSize = 12;

// One size shared by a pair of gauges, with a position for engine index 0 and one for index 1.
struct ItemPlace {
    double width, height, x0, y0, x1, y1;
};
}  // namespace

EngineDisplay::EngineDisplay() = default;

void EngineDisplay::RegisterIdents() {
    RegisterClassIdents(identsRegistered, "EngineDisplay", {kSourceIdent, kHeaderIdent});
    n1A_[0].RegisterIdents();
    egtA_[0].RegisterIdents();
    flapSlat_.RegisterIdents();
    centre_.RegisterIdents();
    n2_[0].RegisterIdents();
    ff_[0].RegisterIdents();
}

draw::Point EngineDisplay::Anchor(int x, int y) const {
    // Scales first, then truncates, then adds the display origin. With scale 0.5 and a left edge
    // of 100, x = 740 lands on 100 + 370 = 470.
    return draw::Point{Sum(displayRect_.left, Trunc(scale_ * x)), Sum(displayRect_.top, Trunc(scale_ * y))};
}

void EngineDisplay::PlaceItems(const DisplayHeadPlacement& placement) {
    auto place = [&placement](BaseDisplayItem& item, double width, double height, double x, double y) {
        gauge::Place(item, placement, width, height, x, y);
    };
    auto pair = [&place](auto* items, const ItemPlace& at) {
        place(items[0], at.width, at.height, at.x0, at.y0);
        place(items[1], at.width, at.height, at.x1, at.y1);
    };
    pair(n1A_, {20, 20, 15, 5, 65, 5});
    pair(n1B_, {20, 20, 20, 40, 60, 40});
    for (Z26N1Dial& d : n1Dial_) d.SetFiveTickScale();
    // n1Dial_ occupies the same places as n1B_, as n3B_ does those of n3A_. DrawEprEngines draws
    // just one of each per frame, chosen by type; drawing both would overlay them.
    pair(n1Dial_, {20, 20, 20, 40, 60, 40});
    pair(epr_, {20, 20, 20, 5, 60, 5});
    pair(egtA_, {20, 20, 15, 26, 65, 26});
    pair(egtB_, {20, 20, 20, 26, 60, 26});
    place(centre_, 100, 100, 0, 0);
    place(flapSlat_, 52, 12, 48, 58);
    pair(n3A_, {10, 10, 3, 48, 87, 48});
    pair(n3B_, {10, 10, 3, 48, 87, 48});
    pair(eprFf_, {10, 10, 5, 30, 85, 30});
    pair(n2_, {10, 10, 20, 43, 70, 43});
    pair(ff_, {10, 10, 20, 50, 70, 50});
}

void EngineDisplay::Initialise(const DisplayHeadPlacement& placement) {
    RegisterIdents();
    SetPlacement(placement);
    InflateFillRect(2);
    // Has to be set before the Anchor calls below, which multiply by it.
    scale_ = placement.scale;
    PlaceItems(placement);

    n1LimitMode_ = Anchor(740, 10);
    n1LimitValue_ = Anchor(740, 40);
    // Base and offset are truncated separately, which can differ by a pixel from scaling their
    // sum: at scale 0.57 this gives 421 + 28 = 449, while Anchor(790, 0) gives 450 from the same
    // origin. Merging the terms would shift the text.
    n1LimitPercent_ = draw::Point{Sum(Anchor(740, 0).x, Trunc(scale_ * 50)), Sum(Anchor(0, 40).y, Trunc(scale_ * 5))};
    n1Flex_ = draw::Point{Anchor(740, 0).x, Sum(Anchor(0, 40).y, Trunc(scale_ * 35))};
    n1FlexDegrees_ = draw::Point{Sum(Anchor(740, 0).x, Trunc(scale_ * 20)),
                                 Sum(Anchor(0, 40).y, Trunc(scale_ * 35), Trunc(scale_ * 5))};
    eprLimitMode_ = Anchor(740, 40);
    eprLimitValue_ = Anchor(740, 70);
    eprLimitPercent_ = draw::Point{Sum(Anchor(740, 0).x, Trunc(scale_ * 33)), Anchor(0, 70).y};
    eprFlex_ = draw::Point{Anchor(740, 0).x, Sum(Anchor(0, 70).y, Trunc(scale_ * 35))};
    eprFlexDegrees_ = draw::Point{Sum(Anchor(740, 0).x, Trunc(scale_ * 20)), eprFlex_.y};
    const int x740 = Anchor(740, 0).x;
    const int y105 = eprFlex_.y;
    // At scale 1 with the display origin at 0, y105 is 70 + 35 = 105, so the box runs from 690 to
    // 792 across and from 15 to 135 down.
    n1ModeBox_ = draw::Rect{Sum(x740, -Trunc(scale_ * 50)), Sum(y105, -Trunc(scale_ * 90)),
                            Sum(x740, Trunc(scale_ * 52)), Sum(y105, Trunc(scale_ * 30))};
    // Covers the middle of the box, from 45 to 115 in the same example, and sticks out at both
    // sides by a few unscaled pixels. Filling it in black erases the side lines there and leaves
    // the frame as a top and a bottom bracket.
    n1ModeMask_ = draw::Rect{Sum(n1ModeBox_.left, -2), Sum(n1ModeBox_.top, Trunc(scale_ * 30)),
                             Sum(n1ModeBox_.right, 5), Sum(n1ModeBox_.bottom, -Trunc(scale_ * 20))};
    n1ModeText_ = draw::Point{x740, Sum(n1ModeBox_.top, Trunc(scale_ * 3))};
    fobValue_ = Anchor(100, 510);
    fobUnit_ = Anchor(210, 510);
    fobLabel_ = Anchor(10, 510);
    // The width is taken in 64 bits, so that the subtraction cannot overflow an int.
    idleAnchor_ = draw::Point{Sum(displayRect_.left, (static_cast<long long>(displayRect_.right) - displayRect_.left) / 2),
                              Anchor(0, 40).y};
    alphaFloor_ = Anchor(2, 10);
    eprLayout_ = false;
    // Set last, because Update, IdleKey and SkipFrame take it to mean that the anchors and gauges
    // are ready.
    initialised_ = true;
}

N1GaugeData EngineDisplay::MakeN1Data(const EwdDuRecord& r, int e, bool eprLayout, bool startFlag) {
    N1GaugeData d;
    const ewdfield::Shown n1 = ewdfield::Value<108>(r, e);
    d.ActualN1 = n1.value;
    d.N1Status = n1.status;
    // The prediction counts only while its own status is 1; otherwise N1 gets 0.0, whereas
    // MakeEprData uses 100.0.
    d.PredictedN1 = Engine<std::int32_t, 128, 8>(r, e) == 1 ? Engine<float, 124, 8>(r, e) : 0.0;
    d.N1Trend = Engine<float, 288, 4>(r, e);
    d.EprCommand = Engine<std::uint8_t, 220, 12>(r, e);
    d.CommandN1 = Engine<float, 224, 12>(r, e);
    d.TargetN1 = Engine<float, 228, 12>(r, e);
    // Copies 16 bytes in one go, from byte 156 for engine 0 and byte 188 for engine 1. The members
    // of N1GaugeData from RedLineShown on must therefore keep the order and sizes of the record.
    std::memcpy(&d.RedLineShown, reinterpret_cast<const unsigned char*>(&r) + 156 + (e == 0 ? 0 : 32), 16);
    d.AvailShown = startFlag ? Engine<std::uint8_t, 313, 1>(r, e) : 0;
    // Byte 325 is the flag that makes DrawEprThrustLimit show "N1 MODE", so EPR mode holds only in
    // the EPR layout with that flag clear.
    d.EprMode = eprLayout && !At<std::uint8_t, 325>(r) ? 1 : 0;
    return d;
}

EgtGaugeData EngineDisplay::MakeEgtData(const EwdDuRecord& r, int e) {
    EgtGaugeData d;
    d.AmberEgt = Engine<float, 272, 4>(r, e);
    d.RedEgt = Engine<float, 280, 4>(r, e);
    const ewdfield::Shown egt = ewdfield::Value<76>(r, e);
    d.ActualEgt = egt.value;
    d.EgtStatus = egt.status;
    return d;
}

EprGaugeData EngineDisplay::MakeEprData(const EwdDuRecord& r, int e) {
    EprGaugeData d;
    d.unused = Engine<float, 224, 12>(r, e);
    d.EprTrend = Engine<float, 228, 12>(r, e);
    // The command value is passed on only while its flag byte is set; otherwise the gauge receives
    // 0.0.
    d.CommandEpr = Engine<std::uint8_t, 220, 12>(r, e) ? Engine<float, 224, 12>(r, e) : 0.0;
    const ewdfield::Shown epr = ewdfield::Value<20>(r, e);
    d.ActualEpr = epr.value;
    d.EprStatus = epr.status;
    d.PredictedEpr = Engine<std::int32_t, 128, 8>(r, e) == 1 ? Engine<float, 124, 8>(r, e) : 100.0;
    d.unusedByte = Engine<std::uint8_t, 172, 32>(r, e);
    d.LimitMarkShown = Engine<std::uint8_t, 173, 32>(r, e);
    d.unusedFloat = Engine<float, 180, 32>(r, e);
    d.LimitEpr = Engine<float, 184, 32>(r, e);
    d.ReverserCode = Engine<std::int32_t, 336, 4>(r, e);
    return d;
}

FlapSlatRecord EngineDisplay::MakeFlapSlatRecord(const EwdDuRecord& r) const {
    FlapSlatRecord f;
    f.configuration = At<std::uint8_t, 312>(r);
    f.configurationReached = At<std::uint8_t, 316>(r);
    f.flapsInPosition = At<std::uint8_t, 346>(r);
    f.slatsInPosition = At<std::uint8_t, 347>(r);
    f.flapAngle = At<float, 264>(r);
    f.slatAngle = At<float, 268>(r);
    std::memcpy(f.spare, reinterpret_cast<const unsigned char*>(&r) + 256, sizeof f.spare);
    f.flags = At<std::uint8_t, 315>(r);
    // Handed on as the record has it; the slat/flap item reads its own.
    f.slowFlasher = FlasherReads::Phase(GetSharedBlock(), FlasherReads::kOneSecond);
    f.flapDataValid = At<std::uint8_t, 344>(r);
    f.slatDataValid = At<std::uint8_t, 345>(r);
    f.computers[0] = At<std::uint8_t, 348>(r);
    f.computers[1] = At<std::uint8_t, 349>(r);
    return f;
}

void EngineDisplay::Update(const EwdDuRecord* ewd, draw::Canvas*) {
    if (!initialised_ || !ewd || !display_) return;
    const EwdDuRecord& r = *ewd;
    const int type = At<std::int32_t, 16>(r);
    const bool pounds = At<std::uint8_t, 326>(r) != 0;
    // Decided anew from each record, so a change of type switches the layout with the next frame.
    eprLayout_ = type == 0 || type == 2;
    // Types 3 and above draw the layout of type 1, labels included.
    centre_.Update(eprLayout_ ? type : 1, pounds);
    if (eprLayout_)
        DrawEprEngines(r, type);
    else
        DrawN1Engines(r);
    DrawIdle(r);
    DrawAlphaFloor(r);
}

void EngineDisplay::DrawEprEngines(const EwdDuRecord& r, int type) {
    const bool pounds = At<std::uint8_t, 326>(r) != 0;
    for (int e = 0; e < 2; ++e) epr_[e].DrawWideBody(MakeEprData(r, e));
    // Type 2 shows N1 on n1B_ and N2 on the outer gauge. Type 0 uses n1Dial_ and shows N3 in the
    // outer place instead.
    if (type == 2)
        for (int e = 0; e < 2; ++e) n1B_[e].DrawWideBody(MakeN1Data(r, e, true, false));
    for (int e = 0; e < 2; ++e) egtB_[e].DrawWideBody(MakeEgtData(r, e));
    if (type == 0) {
        for (Z26N1Dial& d : n1Dial_) d.SetFiveTickScale();
        for (int e = 0; e < 2; ++e) n1Dial_[e].Draw(MakeN1Data(r, e, true, false));
        for (int e = 0; e < 2; ++e) {
            const ewdfield::Shown n3 = ewdfield::Value<60>(r, e);
            n3A_[e].DrawN3(n3.value, n3.status);
        }
    } else {
        for (int e = 0; e < 2; ++e) {
            const ewdfield::Shown n2 = ewdfield::Value<44>(r, e);
            n3B_[e].Draw(n2.value, n2.status, "N2");
        }
    }
    for (int e = 0; e < 2; ++e) {
        const ewdfield::Shown ff = ewdfield::Value<92>(r, e);
        eprFf_[e].Draw(pounds, ff.value, ff.status);
    }
    DrawEprThrustLimit(r);
    DrawFuelOnBoard(r);
    flapSlat_.Update(MakeFlapSlatRecord(r));
}

void EngineDisplay::DrawN1Engines(const EwdDuRecord& r) {
    const bool pounds = At<std::uint8_t, 326>(r) != 0;
    // The last argument lets the avail flag through to the gauge; the EPR layout passes false and
    // so suppresses it.
    for (int e = 0; e < 2; ++e) n1A_[e].DrawWideBody(MakeN1Data(r, e, false, true));
    for (int e = 0; e < 2; ++e) egtA_[e].DrawWideBody(MakeEgtData(r, e));
    flapSlat_.Update(MakeFlapSlatRecord(r));
    for (int e = 0; e < 2; ++e) {
        const ewdfield::Shown n2 = ewdfield::Value<44>(r, e);
        n2_[e].DrawEwdValue(n2.value, n2.status);
    }
    for (int e = 0; e < 2; ++e) {
        const ewdfield::Shown ff = ewdfield::Value<92>(r, e);
        ff_[e].Draw(pounds, ff.value, ff.status);
    }
    DrawN1ThrustLimit(r);
    DrawFuelOnBoard(r);
}

void EngineDisplay::DrawText(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags) {
    gauge::Text(*display_, at, text, colour, flags, colour);
}

namespace {
// The thrust-limit mode text, read within its 12 bytes.
void ModeText(const EwdDuRecord& r, char (&text)[kThrustLimitTextSize + 1]) {
    std::memcpy(text, reinterpret_cast<const unsigned char*>(&r) + kThrustLimitText, kThrustLimitTextSize);
    // The field may fill all 12 bytes, so the terminator goes into the extra 13th.
    text[kThrustLimitTextSize] = '\0';
}
}  // namespace

void EngineDisplay::DrawN1ThrustLimit(const EwdDuRecord& r) {
    // Any status but 1 hides the whole block, including mode and flex temperature. The EPR variant
    // hides its texts just for status 4 and marks 2 and 6 with "XX".
    if (At<std::int32_t, 152>(r) != 1) return;
    char mode[kThrustLimitTextSize + 1];
    ModeText(r, mode);
    DrawText(n1LimitMode_, mode, Cyan, 0x11);
    EcamValueItem value;
    value.x = n1LimitValue_.x;
    value.y = n1LimitValue_.y;
    value.value = At<float, 244>(r);
    // A limit that is NaN or infinite is passed on with status 0 instead of 1.
    value.status = std::isfinite(value.value) ? 1 : 0;
    value.background = Black;
    value.flags = 0x51;
    value.lineColour = White;
    display_->DrawEcamValue(value);
    DrawText(n1LimitPercent_, "%", Cyan, 0x20);
    if (At<std::uint8_t, 324>(r)) DrawFlex(r, n1Flex_, n1FlexDegrees_);
}

void EngineDisplay::DrawEprThrustLimit(const EwdDuRecord& r) {
    const bool n1Mode = At<std::uint8_t, 325>(r) != 0;
    if (n1Mode) {
        display_->DrawRectangle(n1ModeBox_, 1, White);
        // The frame comes first, then the mask that opens its sides, and the limit texts after
        // both. The limit value's anchor lies inside the masked area, so masking later would wipe
        // it out.
        display_->DrawFilledRectangle(n1ModeMask_, Black);
        DrawText(n1ModeText_, "N1 MODE", White, 0x21);
    }
    const int status = At<std::int32_t, 152>(r);
    // The "N1 MODE" frame is already drawn and remains visible with status 4.
    if (status == 4) return;
    char mode[kThrustLimitTextSize + 1];
    ModeText(r, mode);
    if (status == 2 || status == 6)
        DrawText(eprLimitMode_, " XX ", Amber, 0x11);
    else
        DrawText(eprLimitMode_, mode, Cyan, 0x11);
    if (At<std::uint8_t, 324>(r)) DrawFlex(r, eprFlex_, eprFlexDegrees_);
    const float limit = At<float, 244>(r);
    // The negated comparison sends NaN to "XX" together with values under 0.1. From 100 upwards
    // neither the value nor the percent sign is drawn.
    if (!(limit >= 0.1f)) {
        DrawText(eprLimitValue_, " XX ", Amber, 0x11);
    } else if (limit < 100.0f) {
        char text[16];
        // In N1 mode the limit is a percentage with one decimal, such as " 85.3"; otherwise it is
        // a ratio with three, such as "1.404".
        std::snprintf(text, sizeof text, n1Mode ? "%5.1f" : "%5.3f", static_cast<double>(limit));
        DrawText(eprLimitValue_, text, Green, 0x11);
    } else {
        return;
    }
    if (n1Mode) DrawText(eprLimitPercent_, "%", Cyan, 0x20);
}

void EngineDisplay::DrawFlex(const EwdDuRecord& r, const draw::Point& value, const draw::Point& degrees) {
    const float flex = At<float, 320>(r);
    char text[16];
    // Tested before Trunc, so that NaN or infinity is never converted to an integer. 54.9 shows as
    // "54", without rounding up; the degree sign follows in either case.
    if (std::isfinite(flex))
        std::snprintf(text, sizeof text, "%d", Trunc(flex));
    else
        std::snprintf(text, sizeof text, "XX");
    DrawText(value, text, std::isfinite(flex) ? Green : Amber, 0x11);
    DrawText(degrees, "&", Cyan, 0x20);
}

void EngineDisplay::DrawFuelOnBoard(const EwdDuRecord& r) {
    const bool pounds = At<std::uint8_t, 326>(r) != 0;
    const ewdfield::Shown fob{At<float, 36>(r), At<std::int32_t, 40>(r)};
    EcamValueItem value;
    value.x = fobValue_.x;
    value.y = fobValue_.y;
    value.value = static_cast<float>(FiniteOr(fob.value));
    // Tests the raw value, not the one FiniteOr has already replaced, so a bad reading still shows
    // in the status.
    value.status = std::isfinite(fob.value) ? fob.status : 0;
    value.background = Black;
    value.flags = 0x10;
    value.lineColour = White;
    display_->DrawEcamValue(value);
    DrawText(fobUnit_, pounds ? "LBS" : "KG", Cyan, 0x20);
    DrawText(fobLabel_, "FOB :", White, 0x10);
}

void EngineDisplay::DrawIdle(const EwdDuRecord& r) {
    const std::uint32_t now = GetFrameCounter();
    if (!At<std::uint8_t, 331>(r)) {
        // While the idle flag is clear the deadline keeps moving ahead, and it freezes once the
        // flag is set. If the last clear frame was at step 1000, the text flashes until step 1600
        // and is steady from then on.
        idleDeadline_ = now + kIdleFlashSteps;
        return;
    }
    // The counter may wrap: the deadline is ahead while the difference is positive.
    const bool flashing = static_cast<std::int32_t>(idleDeadline_ - now) > 0;
    DisplayTextItem item;
    item.x = idleAnchor_.x;
    item.y = idleAnchor_.y;
    item.text = "IDLE";
    item.background = Black;
    item.colour = Green;
    item.flags = 0x11;
    item.lineColour = Green;
    display_->DrawTextItemFlashing(item, flashing && GetSlowFlasher() != 0);
}

// Sums up the idle message as 0 for absent, 1 for steady and 2 for flashing, without moving the
// deadline. Its time test must stay the same as the one in DrawIdle, or the key would no longer
// match the picture.
std::uint32_t EngineDisplay::IdleKey(const EwdDuRecord& r) const {
    if (!initialised_ || !display_ || !At<std::uint8_t, 331>(r)) return 0;
    return static_cast<std::int32_t>(idleDeadline_ - GetFrameCounter()) > 0 ? 2 : 1;
}

// Does DrawIdle's deadline update for a frame that is not drawn. Without it, a deadline of 1600
// left from step 1000 would have passed if drawing resumed at step 2000 with idle just set, and
// the text would never flash. With the flag set, the deadline is left alone.
void EngineDisplay::SkipFrame(const EwdDuRecord& r) {
    if (initialised_ && display_ && !At<std::uint8_t, 331>(r)) idleDeadline_ = GetFrameCounter() + kIdleFlashSteps;
}

void EngineDisplay::DrawAlphaFloor(const EwdDuRecord& r) {
    if (At<std::uint8_t, 317>(r)) DrawText(alphaFloor_, "ALPHA FLOOR", Amber, 0x20);
}
