/*
 * Connects the gear lever, keys, switches and needles with the landing-gear areas of the shared
 * block, which are chosen by aircraft fit. IsFitValid finds the areas and Initialise places the
 * controls; both must have succeeded before a pass does anything. Process moves the mouse's effect
 * into the output bytes and stores the needle values, which DrawNeedles later turns into lines. A
 * request from the block can also lower the lever, unless a recent SetGearLeverUp still holds it
 * off through inhibit_.
 */
#include "CLndGearPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "DrawnSequence.h"
#include "LimitFunctions.h"
#include "PanelControls.h"

namespace {
constexpr double kDegrees = 3.14159265358979323846 / 180.0;
constexpr draw::Colour kWhite = 0x00FFFFFF;
constexpr draw::Colour kBlack = 0x00000000;
// How far a needle's line reaches beyond its ends: the width of the black pen.
constexpr int kNeedleReach = 5;

struct ButtonPlace {
    const char* picture;
    int x, y;
};
constexpr ButtonPlace kButtons[CLndGearPanel::kButtonCount] = {
    {"Buttons\\LndgGear", 87, 67},     {"Buttons\\LndgGear", 33, 88},  {"Buttons\\LndgGear", 138, 88},
    {"Buttons\\DecelOn", 30, 167},     {"Buttons\\DecelOn", 80, 167},  {"Buttons\\DecelOn", 140, 167},
    {"Buttons\\DotsOnGreen", 203, 217}, {"Buttons\\HotOn", 203, 50}};
constexpr int kFirstAutobrake = 3;

// A brake pressure as the needle shows it: 0 to 0.9 of the full scale.
double NeedleValue(double pressure) { return std::isnan(pressure) ? 0.0 : Limit(0.0, pressure * 0.9, 0.9); }
}  // namespace

CLndGearPanel::CLndGearPanel()
    : BasePanel("%Z% LandingGearPanel KT-P-0001-03-2014 Z26_LandingGear.cpp $Revision: 1.2 $ ",
                "%Z% LandingGearPanel KT-P-0001-03-2014  Z26_LandingGear.h $Revision: 1.1 $ ") {}

// Sets out_, in_ and narrowBody_, which nothing else in the class assigns. Initialise reads
// narrowBody_ for the needle pivots and the first key's height, so the fit has to be settled
// before the controls are placed. A fit without an output area leaves out_ null and gives false.
bool CLndGearPanel::IsFitValid() {
    out_ = PanelAreaForFit<LndGearOutputs>(Block(), aircraftFit_);
    in_ = PanelAreaForFit<LndGearInputs>(Block(), aircraftFit_);
    narrowBody_ = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    return out_ != nullptr;
}

bool CLndGearPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Landing Gear Panel Items", "CLndGearPanel", x, y, true)) return false;
    // The up picture also serves for the centre position, so the handle shows only two pictures.
    if (!InitialiseControl(*this, lever_,
                           SwitchAt(folder, 2, "GearHandleUp.bmp", "GearHandleUp.bmp", "GearHandleDown.bmp", originX_,
                                    originY_, 60, 230, scale_)))
        return false;
    lever_.SetPosition(SwitchClass::kDown);
    if (!InitialiseControl(*this, second_,
                           SwitchAt(folder, 2, "AsUp.bmp", "AsCenter.bmp", "AsDown.bmp", originX_, originY_, 203, 136,
                                    scale_)))
        return false;
    for (int i = 0; i < kNeedleCount; ++i) pivots_[i] = Pivot(i, originX_, originY_, narrowBody_);
    if (!InitialiseControl(*this, light_,
                           ButtonAt(folder, "Lights\\UpDown", 99, originX_, originY_, 90, 240, false, false, scale_)))
        return false;
    for (int i = 0; i < kButtonCount; ++i) {
        // On the narrow body key 0 drops from 67 to 88, level with keys 1 and 2.
        const int by = narrowBody_ && i == 0 ? kButtons[1].y : kButtons[i].y;
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kButtons[i].picture, i, originX_, originY_, kButtons[i].x, by, i < 6,
                                        false, scale_)))
            return false;
    }
    GvtyExtSwDesc gravity;
    gravity.folder = folder;
    gravity.x = 20;
    gravity.y = 410;
    gravity.originX = originX_;
    gravity.originY = originY_;
    gravity.scale = scale_;
    if (!InitialiseControl(*this, gravity_, gravity)) return false;
    initialised_ = true;
    return true;
}

void CLndGearPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    lastEvent_ = event;
    const bool test = in_->lampTest != 0;
    // The first three keys are put in again on each pass, before they are processed below, and
    // their output bytes are written as 0 whatever the mouse does.
    for (int i = 0; i < 3; ++i) buttons_[i].SetPressed(true);
    for (int i = kFirstAutobrake; i < kButtonCount; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
        out_->keys[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    for (int i = 0; i < 3; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
        out_->keys[i] = 0;
    }
    second_.HandleMouse(event);
    bool up = false;
    bool down = false;
    // Both flags can stay false, which leaves both bytes 0; they are cleared again before the
    // lever reuses them.
    second_.GetUpDown(up, down);
    out_->secondSwitch[0] = up ? 1 : 0;
    out_->secondSwitch[1] = down ? 1 : 0;
    // The request counts only once inhibit_ is below zero. While it is obeyed the lever is not
    // given the mouse, so it cannot be dragged against the request.
    if (in_->leverDownRequest && inhibit_ < 0) {
        SetGearLeverDown();
    } else {
        lever_.HandleMouse(event);
        up = down = false;
        lever_.GetUpDown(up, down);
        out_->gearLever[0] = up ? 1 : 0;
        out_->gearLever[1] = down ? 1 : 0;
    }
    // Copied after both branches, so leverUp agrees with gearLever[0] whichever one moved the
    // lever.
    out_->leverUp = out_->gearLever[0];
    light_.SetLamp(in_->upDownLight != 0, test);
    // Stops at -1, the value that lets requests through. Passes in external mode return earlier
    // and are not counted.
    if (inhibit_ >= 0) --inhibit_;
    gravity_.Process(event);
    out_->gravityExtension = gravity_.GetOutput();
    // Stored already scaled: a pressure of 0.5 becomes 0.45, and NaN becomes 0 so that it cannot
    // reach the integer casts in NeedlePoint.
    for (int i = 0; i < kNeedleCount; ++i) needles_[i] = NeedleValue(in_->needle[i]);
}

void CLndGearPanel::RefreshFromBlock() {
    if (!initialised_) return;
    const bool test = in_->lampTest != 0;
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].SetPressed(out_->keys[i] != 0);
        buttons_[i].Process(nullptr, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
    }
    second_.SetFromFlags(out_->secondSwitch[0] != 0, out_->secondSwitch[1] != 0);
    lever_.SetFromFlags(out_->gearLever[0] != 0, out_->gearLever[1] != 0);
    light_.SetLamp(in_->upDownLight != 0, test);
}

void CLndGearPanel::SetDefaultState() { lever_.SetPosition(SwitchClass::kDown); }

// Writes the bytes at once instead of waiting for the next pass to read the lever.
void CLndGearPanel::SetGearLeverUp() {
    if (!initialised_) return;
    lever_.SetPosition(SwitchClass::kUp);
    out_->leverUp = 1;
    out_->gearLever[0] = 1;
    out_->gearLever[1] = 0;
    // From 200, the count reaches -1 after 201 normal passes, so a standing down request is obeyed
    // on the 202nd. Without this wait, it would pull the lever down again on the next pass.
    inhibit_ = kInhibitPasses;
}

void CLndGearPanel::SetGearLeverDown() {
    if (!initialised_) return;
    lever_.SetPosition(SwitchClass::kDown);
    out_->leverUp = 0;
    out_->gearLever[0] = 0;
    out_->gearLever[1] = 1;
}

// With the origin at 0, 0 needle 0 turns about 209, 327, or 214, 327 on the narrow body. An index
// out of range gives needle 0's pivot.
draw::Point CLndGearPanel::Pivot(int i, int originX, int originY, bool narrowBody) {
    const int x0 = originX + 168 + (narrowBody ? 5 : 0);
    const int y0 = originY + 306;
    static constexpr int kPivot[kNeedleCount][2] = {{41, 21}, {22, 66}, {64, 66}};
    const int n = i < 0 || i >= kNeedleCount ? 0 : i;
    return {x0 + kPivot[n][0], y0 + kPivot[n][1]};
}

draw::Point CLndGearPanel::NeedleTip(int i, double value) const { return NeedlePoint(i, GetPivot(i), value, needleLength_); }

// Needle 0 is measured clockwise from straight up and swings from lower left through straight down
// at 0.5. With pivot 209, 327 and radius 14, value 0 gives 225 degrees and the point 199.1, 336.9,
// which the casts cut to 199, 336. Needle 1 starts pointing right and rises towards vertical;
// needle 2 is its mirror image, starting left.
draw::Point CLndGearPanel::NeedlePoint(int i, draw::Point p, double value, double r) {
    if (i == 0) {
        const double a = (225.0 - 90.0 * value) * kDegrees;
        return {static_cast<int>(p.x + r * std::sin(a)), static_cast<int>(p.y - r * std::cos(a))};
    }
    const double a = 90.0 * value * kDegrees;
    const double dx = r * std::cos(a);
    return {static_cast<int>(i == 1 ? p.x + dx : p.x - dx), static_cast<int>(p.y - r * std::sin(a))};
}

void CLndGearPanel::DrawNeedles(draw::Canvas* dc) const {
    // The needles as one drawing, a new version when a line's ends move;
    // its area the box of every line with the widest pen around it.
    draw::Point ends[kNeedleCount][kNeedleEnds];
    // Version 0 means nothing has been recorded yet, so the first call counts as a move even if
    // the ends match the zeroed drawnEnds_.
    bool moved = needlesVersion_ == 0;
    for (int i = 0; i < kNeedleCount; ++i) {
        ends[i][0] = pivots_[i];
        // Slots 1 to 10 hold the black tips for values 0 to 0.9, the whole range NeedleValue can
        // give; slot 0 is the pivot and slot 11 the white tip.
        for (int k = 0; k < 10; ++k) ends[i][1 + k] = NeedleTip(i, k / 10.0);
        ends[i][kNeedleEnds - 1] = NeedleTip(i, needles_[i]);
        for (int e = 0; e < kNeedleEnds; ++e) moved = moved || !(ends[i][e] == drawnEnds_[i][e]);
    }
    if (moved) {
        ++needlesVersion_;
        // The area is rebuilt from empty, otherwise it would keep growing with old needle
        // positions.
        needlesArea_ = draw::Rect{};
        for (int i = 0; i < kNeedleCount; ++i)
            for (int e = 0; e < kNeedleEnds; ++e) {
                drawnEnds_[i][e] = ends[i][e];
                const draw::Point a = ends[i][0], b = ends[i][e];
                const draw::Rect box{std::min(a.x, b.x) - kNeedleReach, std::min(a.y, b.y) - kNeedleReach,
                                     std::max(a.x, b.x) + kNeedleReach + 1, std::max(a.y, b.y) + kNeedleReach + 1};
                needlesArea_ = needlesArea_.Joined(box);
            }
    }
    // The version and area must be up to date before this call; when it returns true the lines are
    // not drawn here.
    if (DrawnSequence::Note(this, needlesVersion_, needlesArea_, dc)) return;
    // The black lines cover the full sweep of the needles and must come before the white ones,
    // which they would otherwise paint over.
    for (int k = 0; k < 10; ++k)
        for (int i = 0; i < kNeedleCount; ++i) {
            const draw::Point tip = NeedleTip(i, k / 10.0);
            DrawLine(dc, pivots_[i].x, pivots_[i].y, tip.x, tip.y, kBlack);
        }
    for (int i = 0; i < kNeedleCount; ++i) {
        const draw::Point tip = NeedleTip(i, needles_[i]);
        DrawLine(dc, pivots_[i].x, pivots_[i].y, tip.x, tip.y, kWhite);
    }
}

void CLndGearPanel::Draw(draw::Canvas* dc) {
    if (!initialised_ || !dc) return;
    second_.Draw(dc);
    lever_.Draw(dc);
    light_.Draw(dc);
    for (CButtonClass& b : buttons_) b.Draw(dc);
    // Only the drawing depends on the body type; the gravity switch is initialised and processed
    // on both.
    if (!narrowBody_) gravity_.Draw(dc);
    DrawNeedles(dc);
}
