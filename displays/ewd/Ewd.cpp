/*
 * Draws one E/WD frame: it blacks the screen, draws either the narrow-body items or the wide-body
 * engine page from the record, then passes one of the two line areas to the line display.
 * Initialise has to come first, because Draw paints nothing until it has run and a display is
 * present. Draw and SkipFrame advance the same frameToggle_, so an undrawn frame still takes its
 * turn in the alternation.
 */
#include "Ewd.h"

#include <cstring>


#include "BaseDisplay.h"
#include "BaseDisplayItem.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "EwdRecordFields.h"
#include "FlasherReads.h"
#include "GaugeGeometry.h"

using ewdfield::At;

namespace {
const char kSourceIdent[] = "%Z% Ewd KT-P-0001-03-8000 Ewd.cpp 1.5";
const char kHeaderIdent[] = "%Z% Ewd KT-P-0001-03-8000 Ewd.h 1.2";
bool identsRegistered = false;
}  // namespace

void Ewd::RegisterIdents() {
    RegisterClassIdents(identsRegistered, "Ewd", {kSourceIdent, kHeaderIdent});
    narrowEngine_.RegisterIdents();
    narrowFlap_.RegisterIdents();
    narrowLimit_.RegisterIdents();
    narrowFob_.RegisterIdents();
    narrowFuelFlow_.RegisterIdents();
}

void Ewd::Initialise(const DisplayHeadPlacement& placement) {
    RegisterIdents();
    SetPlacement(placement);
    BaseDisplayItem::SetSharedBlock(placement.block);
    // Has to precede the copy into background_, which takes the rectangle as inflated here.
    InflateFillRect(2);
    background_ = fillRect_;
    engine_.Initialise(placement);
    lines_.Initialise(placement);
    narrowEngine_.Initialise(placement);
    frameToggle_ = true;

    // Width, height, x and y are percentages of the 800-unit square: this item is 200 by 120 units
    // with its corner at (560, 160), before the head's scale and origin.
    gauge::Place(narrowFuelFlow_, placement, 25, 15, 70, 20);
    gauge::Place(narrowFob_, placement, 31, 5, 68, 33);
    gauge::Place(narrowLimit_, placement, 31, 18, 70, 2);
    gauge::Place(narrowFlap_, placement, 31, 32, 66, 36);
    SetUpSelfTestText();
    initialised_ = true;
}

void Ewd::SetAircraftFit(int fit) {
    BaseDisplayHead::SetAircraftFit(fit);
    narrowPicture_ = fit >= 10 && fit <= 13;
    lines_.SetAircraftFit(fit);
}

void Ewd::Draw(const EwdDuRecord& record, const void* warningLines, const void* memoLines, draw::Canvas* target) {
    // Flips before the early return, as SkipFrame does. Initialise leaves it true, so the first
    // frame after it passes the memo area and the second the warning area.
    frameToggle_ = !frameToggle_;
    if (!initialised_ || !display_) return;
    display_->FillRect(background_, DisplayColour::Black);
    if (narrowPicture_) {
        narrowEngine_.Update(record, target);
        narrowLimit_.Draw(record);
        const bool pounds = At<std::uint8_t, 326>(record) != 0;
        if (At<std::int32_t, 16>(record) == 4)
            for (int e = 0; e < 2; ++e) {
                // For engine 0 the value is at byte 92 and its status at 96; for engine 1 they are
                // at 100 and 104. A value that is not finite arrives as 0 with status 0.
                const ewdfield::Shown ff = ewdfield::Value<92>(record, e);
                narrowFuelFlow_.Draw(e, ff.value, ff.status, pounds);
            }
        narrowFob_.Draw(At<float, 36>(record), At<std::int32_t, 40>(record), pounds);
        DrawNarrowBodyExtras(record);
    } else {
        engine_.Update(&record, target);
    }
    if (frameToggle_)
        lines_.Update(0, warningLines, target);
    else
        lines_.Update(1, memoLines, target);
    EndDraw();
}

// A null area gives false. Since a frame refreshes one copy only, a change in both areas takes two
// drawn frames before this can be true again.
bool Ewd::IsSteady(const void* warningLines, const void* memoLines) const {
    return warningLines && memoLines &&
           std::memcmp(&lines_.GetArea(0), warningLines, sizeof(EwdLineArea)) == 0 &&
           std::memcmp(&lines_.GetArea(1), memoLines, sizeof(EwdLineArea)) == 0;
}

std::uint32_t Ewd::StepCountKey(const EwdDuRecord& record) const {
    if (!initialised_ || !display_) return 0;
    return narrowPicture_ ? narrowEngine_.IdleKey(record) : engine_.IdleKey(record);
}

void Ewd::SkipFrame(const EwdDuRecord& record) {
    frameToggle_ = !frameToggle_;
    if (!initialised_ || !display_) return;
    if (narrowPicture_)
        narrowEngine_.SkipFrame(record);
    else
        engine_.SkipFrame(record);
}

void Ewd::DrawNarrowBodyExtras(const EwdDuRecord& record) {
    // In each pair of floats the flap comes before the slat: targets at 256 and 260, angles at 264
    // and 268.
    Z15FlapRecord f;
    f.configuration = At<std::uint8_t, 312>(record);
    f.rest = At<std::uint8_t, 316>(record);
    f.flapAngle = At<float, 264>(record);
    f.slatAngle = At<float, 268>(record);
    f.flapTarget = At<float, 256>(record);
    f.slatTarget = At<float, 260>(record);
    f.bits = At<std::uint8_t, 315>(record);
    f.slowFlasher = FlasherReads::Phase(GetSharedBlock(), FlasherReads::kOneSecond);
    narrowFlap_.Update(f);
}
