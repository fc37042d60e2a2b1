/*
 * Runs two master levers, two lamp indicators and a rotary mode selector, and publishes their
 * positions as bytes in the shared block. IsFitValid finds the areas and sets the coordinates that
 * Initialise builds from, so it has to come first. In normal use control positions flow to the
 * bytes through WriteMasters and WriteMode; in external mode the flow is reversed and
 * RefreshFromBlock sets the controls from the bytes. The setters change a control and its byte
 * together, so that the next Process doesn't undo them.
 */
#include "CEngStartPanel.h"

#include "PanelControls.h"

CEngStartPanel::CEngStartPanel()
    : BasePanel("%Z% EngStartPanel KT-P-0001-03-2019 Z26_EngStart $Revision: 1.2 $ ",
                "%Z% EngStartPanel KT-P-0001-03-2019  Z26_EngStart $Revision: 1.1 $ ") {}

bool CEngStartPanel::IsFitValid() {
    out_ = PanelAreaForFit<EngineStartOutputs>(Block(), aircraftFit_);
    in_ = PanelAreaForFit<EngineStartInputs>(Block(), aircraftFit_);
    // Fits 10 to 13 use the narrow layout; other fits get the wide coordinates, and a fit without
    // an output area is refused by the return value.
    const bool narrow = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    masterX_[0] = narrow ? 110 : 130;
    masterX_[1] = narrow ? 270 : 250;
    masterY_ = narrow ? 35 : 40;
    indicatorX_[0] = narrow ? 122 : 145;
    indicatorX_[1] = narrow ? 290 : 268;
    indicatorY_ = 150;
    selectorX_ = narrow ? 162 : 150;
    selectorY_ = narrow ? 140 : 243;
    return out_ != nullptr;
}

bool CEngStartPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Engine Start Panel Items", "CEngStartPanel", x, y, true)) return false;
    static constexpr const char* kUp[2] = {"EngStartSw1Up.bmp", "EngStartSw2Up.bmp"};
    static constexpr const char* kDown[2] = {"EngStartSw1Dn.bmp", "EngStartSw2Dn.bmp"};
    for (int e = 0; e < 2; ++e)
        if (!InitialiseControl(*this, masters_[e],
                               SwitchAt(folder, 2, kUp[e], kUp[e], kDown[e], originX_, originY_, masterX_[e], masterY_,
                                        scale_)))
            return false;
    for (SwitchClass& m : masters_) m.SetPosition(SwitchClass::kDown);
    for (int e = 0; e < 2; ++e)
        if (!InitialiseControl(*this, indicators_[e],
                               ButtonAt(folder, "Buttons\\FireFault", e, originX_, originY_, indicatorX_[e],
                                        indicatorY_, false, false, scale_)))
            return false;
    // Set before SetColdState, which does nothing while the flag is false. If the selector then
    // fails to load, the flag is taken back so that the panel stays inert.
    initialised_ = true;
    SetColdState();
    KnobDesc knob;
    // Only positions 0, 1 and 7 are marked as usable.
    knob.positions[kNorm] = knob.positions[kIgnStart] = knob.positions[kCrank] = 1;
    knob.folder = folder;
    knob.name = "Knobs\\StarterKnob";
    knob.x = selectorX_;
    knob.y = selectorY_;
    knob.originX = originX_;
    knob.originY = originY_;
    knob.scale = scale_;
    if (!InitialiseControl(*this, selector_, knob)) {
        initialised_ = false;
        return false;
    }
    return true;
}

void CEngStartPanel::WriteMasters(bool on1, bool on2) {
    out_->master[0] = on1 ? 1 : 0;
    out_->master[1] = on2 ? 1 : 0;
}

void CEngStartPanel::WriteMode(int position) {
    // One byte at most is 1. A position other than the three known ones clears them all.
    out_->crank = position == kCrank ? 1 : 0;
    out_->norm = position == kNorm ? 1 : 0;
    out_->ignStart = position == kIgnStart ? 1 : 0;
}

void CEngStartPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    // As long as the request stays set, the levers are put up again on each pass before the mouse
    // is handled.
    if (in_->mastersOnRequest) SetDefaultState();
    for (SwitchClass& m : masters_) m.HandleMouse(event);
    WriteMasters(masters_[0].GetPosition() == SwitchClass::kUp, masters_[1].GetPosition() == SwitchClass::kUp);
    for (int e = 0; e < 2; ++e) {
        // The indicators are lamps rather than keys, so they are pressed again on each pass and a
        // click can't leave one released.
        indicators_[e].SetPressed(true);
        indicators_[e].Process(&event, in_->fireLamp[e] != 0, in_->faultLamp[e] != 0, in_->lampTest != 0);
    }
    selector_.HandleMouse(event);
    // Written after the mouse is handled, so a turn of the selector is published in the same pass.
    WriteMode(selector_.GetPosition());
}

void CEngStartPanel::RefreshFromBlock() {
    if (!initialised_) return;
    for (int e = 0; e < 2; ++e)
        indicators_[e].Process(nullptr, in_->fireLamp[e] != 0, in_->faultLamp[e] != 0, in_->lampTest != 0);
    for (int e = 0; e < 2; ++e) masters_[e].SetPosition(out_->master[e] ? SwitchClass::kUp : SwitchClass::kDown);
    // The bytes are tested in order: crank wins over norm, and anything else reads as kIgnStart,
    // including all three bytes at 0.
    selector_.SetPosition(out_->crank ? kCrank : (out_->norm ? kNorm : kIgnStart));
}

void CEngStartPanel::SetDefaultState() {
    if (!initialised_) return;
    for (SwitchClass& m : masters_) m.SetPosition(SwitchClass::kUp);
    WriteMasters(true, true);
    WriteMode(kNorm);
}

void CEngStartPanel::SetColdState() {
    if (!initialised_) return;
    for (SwitchClass& m : masters_) m.SetPosition(SwitchClass::kDown);
    WriteMasters(false, false);
    WriteMode(kNorm);
}

void CEngStartPanel::SetMasterLever(int engine, bool on) {
    // An engine index other than 0 or 1 is ignored.
    if (!initialised_ || engine < 0 || engine > 1) return;
    masters_[engine].SetPosition(on ? SwitchClass::kUp : SwitchClass::kDown);
    out_->master[engine] = on ? 1 : 0;
}

void CEngStartPanel::SetModeCrank(bool flag) {
    // A false flag doesn't leave the mode; it is simply ignored. The selector is moved along with
    // the bytes because Process rewrites them from its position.
    if (!initialised_ || !flag) return;
    selector_.SetPosition(kCrank);
    WriteMode(kCrank);
}

void CEngStartPanel::SetModeNorm(bool flag) {
    if (!initialised_ || !flag) return;
    selector_.SetPosition(kNorm);
    WriteMode(kNorm);
}

void CEngStartPanel::SetModeIgnStart(bool flag) {
    if (!initialised_ || !flag) return;
    selector_.SetPosition(kIgnStart);
    WriteMode(kIgnStart);
}

void CEngStartPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (SwitchClass& m : masters_) m.Draw(dc);
    selector_.Draw(dc);
    for (CButtonClass& i : indicators_) i.Draw(dc);
}
