/*
 * Draws the gauges, fuel flow and messages of a two-engine display from one record per frame.
 * Initialise places the alternative sets of instruments once and fixes the message points; Update
 * then picks a set by the engine type in the record, draws it and ends with the message step.
 * eprLayout_ carries the chosen pair into the N1 drawing, so it is set before any gauge is drawn.
 * DrawMessages, IdleKey and SkipFrame share the idle deadline, which is pushed ahead while idle is
 * not asked for and so times the flashing.
 */
#include "Z15EngDisplay.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "EngineDisplay.h"
#include "EwdRecordFields.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"
#include "TextItemAt.h"

using ewdfield::At;
using ewdfield::Engine;

namespace {
const char kSourceIdent[] = "%Z% Z15EngDisplay KT-P-0001-03-4101 Z15EngDisplay.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z15EngDisplay KT-P-0001-03-4101 Z15EngDisplay.h 1.2";
bool identsRegistered = false;

constexpr int kTypeN1Rated = 5;
constexpr int kTypePw = 6;
}  // namespace

Z15EngDisplay::Z15EngDisplay() {
    anchorCentre_.SetEprEngine();
    for (int e = 0; e < 2; ++e) {
        n1_[kN1Rated][e].SetNarrowBodyNoMark();
        n1_[kEprRated][e].SetNarrowBody();
    }
}

void Z15EngDisplay::RegisterIdents() {
    RegisterClassIdents(identsRegistered, "Z15EngDisplay", {kSourceIdent, kHeaderIdent});
    n1_[0][0].RegisterIdents();
    egt_[0][0].RegisterIdents();
    centre_.RegisterIdents();
    n2_[0][0].RegisterIdents();
    ff_[0].RegisterIdents();
}

void Z15EngDisplay::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    InflateFillRect(2);
    const double e1 = column_[0], e2 = column_[1], c = column_[2];
    // Turns a column centre into the left edge handed to Place: column 12 with width 20 gives 2,
    // column 48 gives 38.
    auto centred = [](double column, double width) { return column - width / 2.0; };
    for (int e = 0; e < 2; ++e) {
        const double col = e == 0 ? e1 : e2;
        gauge::Place(n1_[kN1Rated][e], placement, 20, 20, centred(col, 20), 5);
        gauge::Place(n1_[kEprRated][e], placement, 20, 20, centred(col, 20), 42);
    }
    gauge::Place(anchorCentre_, placement, 100, 100, centred(c, 100), 0);
    gauge::Place(centre_, placement, 100, 100, centred(c, 100), 0);
    for (int e = 0; e < 2; ++e) {
        const double col = e == 0 ? e1 : e2;
        egt_[kN1Rated][e].Initialise();
        egt_[kEprRated][e].Initialise();
        gauge::Place(egt_[kN1Rated][e], placement, 20, 20, centred(col, 20), 28);
        gauge::Place(egt_[kEprRated][e], placement, 20, 20, centred(col, 20), 24);
    }
    for (int e = 0; e < 2; ++e) {
        const double col = e == 0 ? e1 : e2;
        gauge::Place(n2_[0][e], placement, 10, 10, centred(col, 10), 62);
        gauge::Place(n2_[1][e], placement, 10, 10, centred(col, 10), 50);
    }
    for (int e = 0; e < 2; ++e) gauge::Place(epr_[e], placement, 20, 20, centred(e == 0 ? e1 : e2, 20), 2);
    for (int e = 0; e < 2; ++e) gauge::Place(labelledN2_[e], placement, 10, 10, e == 0 ? 3 : 87, 48);
    for (int e = 0; e < 2; ++e) gauge::Place(ff_[e], placement, 10, 10, centred(e == 0 ? e1 : e2, 10), 60);

    // anchorCentre_ must be placed by now, since its top centre gives the x of both messages. The
    // heights come from the placement: at scale 2, IDLE sits 80 below the top and ALPHA FLOOR 30
    // above that, at 50.
    draw::Point top;
    anchorCentre_.GetTopCentre(top);
    const double s = placement.scale;
    idlePoint_ = draw::Point{top.x, displaymath::Sum(placement.top, WholeInt(40.0 * s))};
    alphaFloorPoint_ = draw::Point{top.x, displaymath::Sum(idlePoint_.y, -WholeInt(15.0 * s))};
    eprLayout_ = false;
    initialised_ = true;
}

void Z15EngDisplay::Update(const EwdDuRecord& r, draw::Canvas*) {
    if (!initialised_ || !display_) return;
    const std::int32_t type = At<std::int32_t, 16>(r);
    centre_.Update(type, At<std::uint8_t, 326>(r) != 0);
    if (type == kTypeN1Rated) {
        eprLayout_ = false;
        DrawN1Gauges(r, true);
        DrawEgt(r, kN1Rated);
        for (int e = 0; e < 2; ++e) {
            const ewdfield::Shown n2 = ewdfield::Value<44>(r, e);
            n2_[1][e].DrawEwdValue(n2.value, n2.status);
            const ewdfield::Shown ff = ewdfield::Value<92>(r, e);
            ff_[e].Draw(At<std::uint8_t, 326>(r) != 0, ff.value, ff.status);
        }
        DrawMessages(r, IdleAsked(r));
    } else if (type == kTypePw) {
        // Set ahead of DrawN1Gauges, which reads it to choose both the data and the gauge pair; N1
        // is the secondary gauge here, placed below EPR and EGT.
        eprLayout_ = true;
        DrawEprGauges(r);
        DrawN1Gauges(r, false);
        DrawEgt(r, kEprRated);
        for (int e = 0; e < 2; ++e) {
            const ewdfield::Shown n2 = ewdfield::Value<44>(r, e);
            labelledN2_[e].Draw(n2.value, n2.status, "N2");
        }
        DrawMessages(r, IdleAsked(r));
    } else {
        eprLayout_ = true;
        DrawEprGauges(r);
        DrawEgt(r, kEprRated);
        DrawN1Gauges(r, false);
        for (int e = 0; e < 2; ++e) {
            const ewdfield::Shown n2 = ewdfield::Value<44>(r, e);
            n2_[0][e].DrawEwdValue(n2.value, n2.status);
        }
        DrawMessages(r, IdleAsked(r));
    }
}

// Starts from the shared gauge data and overrides parts of it: the trend is cleared, and the
// reverser flags are passed on for the primary gauge alone, so a secondary N1 gets both as 0.
void Z15EngDisplay::DrawN1Gauges(const EwdDuRecord& r, bool primary) {
    for (int e = 0; e < 2; ++e) {
        N1GaugeData d = EngineDisplay::MakeN1Data(r, e, eprLayout_, primary);
        d.N1Trend = 0.0;
        d.MaxN1 = Engine<float, 288, 4>(r, e);  // the engine's N1 reference
        d.ReverserAmber = primary ? Engine<std::uint8_t, 327, 1>(r, e) : 0;
        d.ReverserGreen = primary ? Engine<std::uint8_t, 329, 1>(r, e) : 0;
        n1_[eprLayout_ ? kEprRated : kN1Rated][e].Draw(d);
    }
}

void Z15EngDisplay::DrawEprGauges(const EwdDuRecord& r) {
    for (int e = 0; e < 2; ++e) epr_[e].Draw(EngineDisplay::MakeEprData(r, e));
}

void Z15EngDisplay::DrawEgt(const EwdDuRecord& r, int pair) {
    for (int e = 0; e < 2; ++e) egt_[pair][e].Draw(EngineDisplay::MakeEgtData(r, e));
}

// Both engines must have N1 below the threshold plus one and a fuel flow above 10. With threshold
// 23 the limit is 24, so an N1 of 23.9 at a flow of 300 qualifies, while 24.0, or a flow of 10, on
// either engine gives false.
bool Z15EngDisplay::IdleByThreshold(const EwdDuRecord& r, float threshold) const {
    const float limit = threshold + 1.0f;
    for (int e = 0; e < 2; ++e) {
        const float n1 = Engine<float, 108, 8>(r, e), ff = Engine<float, 92, 8>(r, e);
        // Written as negated comparisons because every ordered comparison with not-a-number is
        // false; testing n1 >= limit instead would let such a value through.
        if (!(n1 < limit) || !(ff > 10.0f)) return false;  // not a number: no IDLE
    }
    return true;
}

bool Z15EngDisplay::IdleAsked(const EwdDuRecord& r) const {
    const std::int32_t type = At<std::int32_t, 16>(r);
    if (type == kTypeN1Rated) return IdleByThreshold(r, 23.0f);
    if (type == kTypePw) return IdleByThreshold(r, 22.0f);
    return At<std::uint8_t, 331>(r) != 0;
}

std::uint32_t Z15EngDisplay::IdleKey(const EwdDuRecord& r) const {
    // The alpha floor message takes the place of "IDLE" and leaves the deadline.
    if (!initialised_ || !display_ || At<std::uint8_t, 317>(r) || !IdleAsked(r)) return 0;
    // The signed difference survives a wrap of the counter: deadline 16 and counter 4294967280
    // differ by 32, so IDLE still flashes. DrawMessages makes the same test, and the two must stay
    // alike or the key no longer describes the drawn frame.
    return static_cast<std::int32_t>(idleDeadline_ - GetFrameCounter()) > 0 ? 2 : 1;
}

// Uses the conditions under which DrawMessages moves the deadline. Without this, undrawn frames
// would use up part of the 600 counts before IDLE appears.
void Z15EngDisplay::SkipFrame(const EwdDuRecord& r) {
    if (initialised_ && display_ && !At<std::uint8_t, 317>(r) && !IdleAsked(r))
        idleDeadline_ = GetFrameCounter() + kIdleFlashCounts;
}

void Z15EngDisplay::DrawMessages(const EwdDuRecord& r, bool idle) {
    // Returns before the deadline is touched, so a flash window already running goes on counting
    // down behind ALPHA FLOOR.
    if (At<std::uint8_t, 317>(r)) {
        DrawTextItemAt(*display_, alphaFloorPoint_, "ALPHA FLOOR", DisplayColour::Amber,
                       DisplayItemFlag::Centred | DisplayItemFlag::Font160);
        return;
    }
    const std::uint32_t now = GetFrameCounter();
    // Each frame without IDLE pushes the deadline 600 counts ahead, so the window runs from the
    // last such frame: if that was count 1000, IDLE flashes up to 1599 and is steady from 1600.
    if (!idle) {
        // Unsigned: the deadline wraps with the counter.
        idleDeadline_ = now + kIdleFlashCounts;
        return;
    }
    // Within the flash window while the counter has not yet reached the deadline.
    const bool flashing = static_cast<std::int32_t>(idleDeadline_ - now) > 0;
    const draw::Colour colour =
        flashing && GetSlowFlasher() ? DisplayColour::DimGreen : DisplayColour::Green;
    gauge::Text(*display_, idlePoint_, "IDLE", colour, DisplayItemFlag::Centred | DisplayItemFlag::Font213,
                DisplayColour::White);
}
