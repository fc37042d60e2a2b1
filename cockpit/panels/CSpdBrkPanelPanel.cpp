/*
 * Links the speed-brake lever to a position word from 0 to 5 and lights an annunciator from that
 * word. Process goes from mouse to lever to word to lamps, while external mode goes from word to
 * lever. SetLeverPosition moves the lever and writes the word in one step.
 */
#include "CSpdBrkPanelPanel.h"

#include "PanelControls.h"

namespace {
// The order is the position number: Gnd is 0, Ret is 1 as in kRetracted, Full is 5 as in
// kLastPosition. The ranges leave gaps; 16 to 19, for instance, belongs to no stop.
constexpr LeverStop kStops[] = {{"SpdBrake\\Gnd.bmp", 0, 15},  {"SpdBrake\\Ret.bmp", 20, 33},
                                {"SpdBrake\\Qtr.bmp", 35, 48},  {"SpdBrake\\Half.bmp", 50, 63},
                                {"SpdBrake\\Tqrt.bmp", 65, 75}, {"SpdBrake\\Full.bmp", 76, 100}};
}  // namespace

CSpdBrkPanelPanel::CSpdBrkPanelPanel()
    : BasePanel("%Z% Z26_SpdBrakePanel KT-P-0001-03-2026 Z26_SpdBrk.cpp $Revision: 1.2 $ ",
                "%Z% Z26_SpdBrakePanel KT-P-0001-03-2026 Z26_SpdBrk.h $Revision: 1.2 $ ") {}

const LeverDesc& CSpdBrkPanelPanel::LeverTable() {
    // Built at the first call and then shared by every panel object, so the returned reference
    // stays valid.
    static const LeverDesc table = LeverFromStops(160, 25, kStops);
    return table;
}

bool CSpdBrkPanelPanel::IsFitValid() {
    out_ = PanelAreaForFit<SpeedBrakeOutputs>(Block(), aircraftFit_);
    return out_ != nullptr;
}

bool CSpdBrkPanelPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Speed Brake panel items", "CSpdBrkPanelPanel", x, y, true)) return false;
    if (!InitialiseControl(*this, lever_, LeverAt(LeverTable(), folder, originX_, originY_, scale_))) return false;
    lever_.SetPosition(kRetracted);
    if (!InitialiseControl(*this, annunciator_,
                           ButtonAt(folder, "Buttons\\SpdBrk", 99, originX_, originY_, 100, 110, false, false, scale_)))
        return false;
    initialised_ = true;
    return true;
}

void CSpdBrkPanelPanel::WriteWord() {
    const int p = lever_.GetPosition();
    // A lever position outside 0 to 5 leaves the last good word in place.
    if (p >= 0 && p <= kLastPosition) out_->position = p;
}

void CSpdBrkPanelPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    lever_.Process(event);
    WriteWord();
    const std::int32_t word = out_->position;
    annunciator_.SetPressed(true);
    // Word 0 lights the first lamp, 2 to 5 the second, and 1, retracted, neither.
    annunciator_.Process(&event, word == 0, word >= 2 && word <= kLastPosition, false);
}

void CSpdBrkPanelPanel::RefreshFromBlock() {
    if (!initialised_) return;
    const std::int32_t word = out_->position;
    // A word outside the range leaves the lever where it was. The annunciator's lamps are not
    // updated on this path.
    if (word >= 0 && word <= kLastPosition) lever_.SetPosition(word);
}

void CSpdBrkPanelPanel::SetDefaultState() { lever_.SetPosition(kRetracted); }

void CSpdBrkPanelPanel::SetLeverPosition(int n) {
    if (!initialised_ || n < 0 || n > kLastPosition) return;
    // Lever and word must agree: the next pass copies one to the other, in a direction that
    // depends on external mode.
    lever_.SetPosition(n);
    WriteWord();
}

void CSpdBrkPanelPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    lever_.Draw(dc);
    annunciator_.Draw(dc);
}
