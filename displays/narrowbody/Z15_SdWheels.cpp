// The narrow-body WHEEL page: its idents, placement and paint.
#include "Z15_SdWheels.h"

#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "FlasherReads.h"
#include "GenericBlockMap.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using F = Z15_SdWheels::Fields;

namespace {
// One flag for the whole file rather than one per page object, so each ReportVersion call passes
// the same one.
bool identsRegistered = false;
// Indexed by Gear, then by indicator: Update draws k = 0 with DrawNarrow and k = 1 with
// DrawNarrowHatched. Values are per cent, like the others here.
constexpr double kIndicatorX[Z15_SdWheels::kGears][2] = {{43, 47}, {13, 17}, {73, 77}};
constexpr double kIndicatorY[Z15_SdWheels::kGears][2] = {{8.6, 11.4}, {28.6, 31.4}, {28.6, 31.4}};
// In label order from left to right, not in page-data order. Entry 1, for example, goes through
// kWheelOfEntry to index 2, which is x = 65 and label 3.
constexpr double kWheelX[Z15_SdWheels::kMainWheels] = {5, 25, 65, 85};
// Wheel entries 0..3 of the page data on the wheels labelled 1, 3, 2 and 4.
constexpr int kWheelOfEntry[Z15_SdWheels::kMainWheels] = {0, 2, 1, 3};
// The gear reference points, per cent: nose left and right, left, right.
constexpr double kGearPoint[4][2] = {{48, 8}, {52, 8}, {22, 28}, {78, 28}};
constexpr double kNoseDoorWidth = 8, kMainDoorWidth = 20, kDoorHeight = 2;

struct TextPlace {
    const char* text;
    int font;
    double x, y, w;
};
// The rows must stay in the order of the Text enum, because Initialise uses the same index for
// both. The three accumulator texts can share one place since DrawAlternateBraking draws exactly
// one of them per call. "1" and "MED" are only initial texts, as Update passes its own string for
// those two boxes.
constexpr TextPlace kTextPlaces[Z15_SdWheels::kTexts] = {
    {"STEERING", DisplayFont::Main, 50, 30, 6},       {"L/G CTL", DisplayFont::Main, 50, 35, 6},
    {"ANTI SKID", DisplayFont::Main, 50, 40, 6},      {"1", DisplayFont::Main, 61, 40, 6},
    {"NORM BRK", DisplayFont::Main, 50, 45, 6},       {"ALTN BRK", DisplayFont::Main, 50, 50, 6},
    {"ACCU PR", DisplayFont::Small, 50, 55, 6},       {"   ACCU ONLY", DisplayFont::Small, 50, 55, 6},
    {"   ACCU PRESS", DisplayFont::Small, 50, 55, 6}, {"AUTO BRK", DisplayFont::Main, 50, 60, 6},
    {"MED", DisplayFont::Main, 50, 65, 6},            {"G", DisplayFont::Small, 38, 45, 0.8},
    {"Y", DisplayFont::Small, 38, 50, 0.8},
};
}  // namespace

// One element of each array is enough, since idents belong to a class and not to an object;
// wheel_[0] also stands for the arcs and nose wheels, which are Wheel objects too.
void Z15_SdWheels::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15_SdWheels",
                        {"%Z% Z15_SdWheels KT-P-0001-03-2521 Z15_SdWheels.cpp 1.2",
                         "%Z% Z15_SdWheels KT-P-0001-03-2521 Z15_SdWheels.h 1.1",
                         "%Z% Z15_SdWheels KT-P-0001-03-2521 Z15_SdWheelsInit.cpp 1.2",
                         "%Z% Z15_SdWheels KT-P-0001-03-2521 Z15_SdWheelsUpdate.cpp 1.3"});
    title_.RegisterIdents();
    indicator_[0][0].RegisterIdents();
    door_[0].RegisterIdents();
    wheel_[0].RegisterIdents();
    units_[0].RegisterIdents();
    spoilers_.RegisterIdents();
    steeringSource_.RegisterIdents();
    text_[0].RegisterIdents();
}

// Must succeed before Update paints: if PagePlacement fails, usable_ stays false and each Update
// returns at once. Calling it again also ends a running AUTO BRK flash.
void Z15_SdWheels::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    flashCountdown_ = 0;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    // Points into the record block instead of copying it, so the block must outlive the page, and
    // each Update sees whatever the block then holds.
    data_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd + SdDuRecord::kPageArea;
    Place(title_, base, 6, 3, 100, 10);
    for (int g = 0; g < kGears; ++g)
        for (int k = 0; k < 2; ++k) Place(indicator_[g][k], base, kIndicatorX[g][k], kIndicatorY[g][k], 10, 7);
    // Each door is centred on its gear point and then shifted: nose doors outwards by a full
    // width, main doors inwards by a fifth. That gives 48 - 4 - 8 = 36, 52 - 4 + 8 = 56, 22 - 10 +
    // 4 = 16 and 78 - 10 - 4 = 64.
    const double doorX[4] = {kGearPoint[0][0] - kNoseDoorWidth / 2 - kNoseDoorWidth,
                             kGearPoint[1][0] - kNoseDoorWidth / 2 + kNoseDoorWidth,
                             kGearPoint[2][0] - kMainDoorWidth / 2 + kMainDoorWidth / 5,
                             kGearPoint[3][0] - kMainDoorWidth / 2 - kMainDoorWidth / 5};
    for (int i = 0; i < 4; ++i) {
        if (i < 2) door_[i].SetNoseForm();
        door_[i].SetSide(i % 2);
        Place(door_[i], base, doorX[i], kGearPoint[i][1] - kDoorHeight - 1, i < 2 ? kNoseDoorWidth : kMainDoorWidth,
              kDoorHeight);
    }
    // The arc is a second Wheel 3 per cent above the numbered one, so Update can draw the
    // hottest-brake arc on its own; it gets -1 in place of a wheel number.
    for (int i = 0; i < kMainWheels; ++i) {
        Place(wheel_[i], base, kWheelX[i], 45, 10, 15);
        wheel_[i].SetWheelNumber(i + 1);
        Place(arc_[i], base, kWheelX[i], 42, 10, 15);
        arc_[i].SetWheelNumber(-1);
    }
    for (int i = 0; i < 2; ++i) {
        Place(noseWheel_[i], base, i ? 55 : 35, 7, 10, 15);
        noseWheel_[i].SetWheelNumber(-1);
        Place(units_[i], base, i ? 77 : 17, 46, 6, 13);
    }
    spoilers_.SetCount(kSpoilerPanels);
    spoilers_.SetSymmetric();
    Place(spoilers_, base, 6.5, 70, 91, 15);
    Place(steeringSource_, base, 35, 30, 6, 3);
    steeringSource_.SetId('Y');
    for (int t = 0; t < kTexts; ++t) {
        const TextPlace& p = kTextPlaces[t];
        Place(text_[t], base, p.x, p.y, p.w, 3);
        text_[t].SetText(p.text, p.font);
    }
    // Has to come last, because the arrow ends are taken from the text boxes placed just above.
    PlaceArrows();
}

// Works out both arrows once in pixels, so a paint only draws stored lines. Each is a shaft, a
// bend and two head strokes.
void Z15_SdWheels::PlaceArrows() {
    const auto S = [this](double n) { return text_[0].ScaleLength(n); };
    // "ACCU PR": down from the "Y" box, right to short of the text, the head at that end.
    const draw::Point y = Bottom(text_[kYBox]);
    // The shaft turns at the height of the "ACCU PR" left-hand point and stops 5 scaled units
    // short of its box, so the head does not touch the text.
    const int yEnd = Left(text_[kAccuPr]).y;
    const int xEnd = text_[kAccuPr].GetBoxLeft() - S(5);
    arrow_[0][0] = draw::Rect{y.x, y.y, y.x, yEnd};
    arrow_[0][1] = draw::Rect{y.x, yEnd, xEnd, yEnd};
    arrow_[0][2] = draw::Rect{xEnd, yEnd, xEnd - S(8), yEnd - S(5)};
    arrow_[0][3] = draw::Rect{xEnd, yEnd, xEnd - S(8), yEnd + S(5)};
    // "   ACCU ONLY": left along the text's height to its box's edge, up to below "ALTN BRK".
    const draw::Rect& box = text_[kAccuOnly].GetBox();
    const int row = box.top + (box.bottom - box.top) / 2;
    // The tip sits 3 units below "ALTN BRK"; the head strokes run downwards from it, which makes
    // this arrow point up.
    const int top = Bottom(text_[kAltnBrk]).y + S(3);
    arrow_[1][0] = draw::Rect{box.left + S(10), row, box.left, row};
    arrow_[1][1] = draw::Rect{box.left, row, box.left, top};
    arrow_[1][2] = draw::Rect{box.left, top, box.left - S(5), top + S(8)};
    arrow_[1][3] = draw::Rect{box.left, top, box.left + S(5), top + S(8)};
}

void Z15_SdWheels::DrawArrow(int a) {
    for (const draw::Rect& r : arrow_[a & 1]) display_->DrawLine(r, 1, Green);
}

// Paints the page from the current data. Apart from the flash countdown nothing carries over, so a
// text that no branch draws is simply absent from this paint.
void Z15_SdWheels::Update() {
    if (!usable_) return;
    const unsigned char* d = data_;
    title_.DrawTitle("WHEEL", true);
    int states[kSpoilerPanels];
    // Two bytes per panel, extended then valid. Validity is tested first: (1, 0) gives 3, (1, 1)
    // gives 0 and (0, 1) gives 1.
    for (std::size_t i = 0; i < kSpoilerPanels; ++i)
        states[i] = !d[F::kSpoilers + 2 * i + 1] ? 3 : (d[F::kSpoilers + 2 * i] ? 0 : 1);
    spoilers_.Draw(states);
    const auto Int = [d](std::size_t at) { return GetField<std::int32_t>(d, at); };
    // Three states serve four doors: both nose doors share the first, and the left and right main
    // doors take the next two.
    door_[0].Draw(Int(F::kDoors));
    door_[1].Draw(Int(F::kDoors));
    door_[2].Draw(Int(F::kDoors + 4));
    door_[3].Draw(Int(F::kDoors + 8));
    for (WheelUnits& u : units_) u.DrawNarrow();
    for (int g = 0; g < kGears; ++g) {
        // Both indicators of a gear show the same state code; only the source byte differs between
        // them.
        const std::int32_t code = Int(F::kIndicators + 4 * static_cast<std::size_t>(g));
        indicator_[g][0].DrawNarrow(code, d[F::kSource1] != 0);
        indicator_[g][1].DrawNarrowHatched(code, d[F::kSource2] != 0);
    }
    for (int e = 0; e < kMainWheels; ++e) {
        WheelData w;
        // Copied out with memcpy because the page data is raw bytes, with no promise of the
        // alignment a WheelData needs.
        std::memcpy(&w, d + F::kWheels + sizeof(WheelData) * static_cast<std::size_t>(e), sizeof w);
        const int k = kWheelOfEntry[e];
        wheel_[k].DrawNarrow(w);
        // 300 degrees C and below green; above it, or no number, amber.
        if (w.hottest) arc_[k].DrawArc(w.brakeTemperature <= 300.0f ? Green : Amber, true);
    }
    // Nose wheels have no entry in the data read here, so both their arcs are always white.
    for (Wheel& n : noseWheel_) {
        n.DrawArc(White, true);
        n.DrawArc(White, false);
    }
    if (d[F::kLgCtlFault]) text_[kLgCtl].Draw(Amber);
    // Modes 0 to 2 name the setting on its own line, while 3 turns the "AUTO BRK" caption amber;
    // other values add nothing.
    switch (Int(F::kAutoBrakeMode)) {
        case 0: text_[kAutoBrkMode].DrawText("LO", Green); break;
        case 1: text_[kAutoBrkMode].DrawText("MED", Green); break;
        case 2: text_[kAutoBrkMode].DrawText("MAX", Green); break;
        case 3: text_[kAutoBrk].Draw(Amber); break;
        default: break;
    }
    // The warning goes away only when both steering bytes are set; the second byte alone decides
    // how the source symbol is drawn.
    if (!(d[F::kSteering1] && d[F::kSteering2])) {
        steeringSource_.DrawSingle(d[F::kSteering2] != 0);
        text_[kSteering].DrawText("N/W STEERING", Amber);
    }
    DrawAntiSkid(d);
    DrawNormalBraking(d);
    DrawAutoBrake(d);
    DrawAlternateBraking(d);
}

// With kAntiSkid set, the caption is green unless kBrakeA, kBrakeB and kAltnAvailable are all set,
// when nothing is shown. With it clear, the caption is amber and may be followed by channel
// digits.
void Z15_SdWheels::DrawAntiSkid(const unsigned char* d) {
    const bool ok = !d[F::kBrakeA] || !d[F::kBrakeB] || !d[F::kAltnAvailable];
    if (ok && d[F::kAntiSkid]) {
        text_[kAntiSkid].Draw(Green);
        return;
    }
    if (d[F::kAntiSkid]) return;
    text_[kAntiSkid].Draw(Amber);
    // These bytes hold the characters '1' and '2', not flags, so a numeric 1 does not count. Both
    // present gives "12".
    const bool one = d[F::kChannel1] == '1', two = d[F::kChannel2] == '2';
    if (one || two) text_[kAntiSkidChannels].DrawText(one && two ? "12" : (one ? "1" : "2"), Amber);
}

// Nothing is drawn when normal and alternate braking are both available. The box colour follows
// kBrakeC alone: with kBrakeA clear and kBrakeC set, "NORM BRK" is amber beside a green box.
void Z15_SdWheels::DrawNormalBraking(const unsigned char* d) {
    const bool supplied = d[F::kBrakeA] && d[F::kBrakeC];
    const bool alternate = d[F::kBrakeB] && d[F::kAltnAvailable];
    if (!supplied)
        text_[kNormBrk].Draw(Amber);
    else if (!alternate)
        text_[kNormBrk].Draw(Green);
    if (!(supplied && alternate)) text_[kGBox].DrawFramed(d[F::kBrakeC] ? Green : Amber, 1, d[F::kBrakeC] ? Green : Amber);
}

// Codes 1 and 5 show a steady caption and cancel any flash. Code 3 is steady too but arms the
// countdown, so when the code then changes to something else the caption flashes for kFlashPaints
// paints and disappears. A paint with kBrakeB clear returns early and leaves the countdown where
// it was.
void Z15_SdWheels::DrawAutoBrake(const unsigned char* d) {
    if (!d[F::kBrakeB]) {
        text_[kAutoBrk].Draw(Amber);
        return;
    }
    const std::int32_t code = GetField<std::int32_t>(d, F::kDecel);
    if (code == 1 || code == 5) {
        text_[kAutoBrk].Draw(Green);
        flashCountdown_ = 0;
    } else if (code == 3) {
        text_[kAutoBrk].Draw(Green);
        flashCountdown_ = kFlashPaints;
    } else if (flashCountdown_ >= 1) {
        // Counted in paints, dark halves included, so the flash lasts 20 calls however fast the
        // page is repainted.
        --flashCountdown_;
        if (FlasherReads::HalfSecond(block_)) text_[kAutoBrk].Draw(Green);
    }
}

// Stays blank only while kBrakeA, kBrakeB and kBrakeC are set and the alternate system is not
// selected.
void Z15_SdWheels::DrawAlternateBraking(const unsigned char* d) {
    if (d[F::kBrakeA] && d[F::kBrakeC] && d[F::kBrakeB] && !d[F::kAltnSelected]) return;
    text_[kAltnBrk].Draw(d[F::kAltnAvailable] ? Green : Amber);
    const draw::Colour y = d[F::kAltnPressurised] ? Green : Amber;
    text_[kYBox].DrawFramed(y, 1, y);
    // Pressure wins over the low warning: with both bytes set the green "ACCU PR" and its arrow
    // appear. The amber text has no arrow.
    if (d[F::kAccuLow] && !d[F::kAltnPressurised]) {
        text_[kAccuPress].Draw(Amber);
    } else if (d[F::kAltnPressurised]) {
        text_[kAccuPr].Draw(Green);
        DrawArrow(0);
    } else {
        text_[kAccuOnly].Draw(Green);
        DrawArrow(1);
    }
}
