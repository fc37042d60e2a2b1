/*
 * Ties fifteen switches and three push buttons to the light-switch areas of the shared block. In a
 * normal pass the mouse moves the controls, and each switch is stored as an up byte and a down
 * byte; in external mode WriteOutputs sets the controls from those bytes instead. The two presets
 * place all the switches from a table and then press both APU keys. Process, WriteOutputs and Draw
 * wait for Initialise, while the presets can also run without an output area.
 */
#include "CLtSwPanel.h"

#include "PanelControls.h"

namespace {
struct SwitchRow {
    int kind;
    const char* pictures[3];
    int x, y;
};
constexpr const char* kLightA[3] = {"LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp"};
// The row index is the switch id. It also selects the entry in kDefault and kResetPreset and the
// byte pair in the output area, so moving a row means changing all of them together.
constexpr SwitchRow kSwitches[CLtSwPanel::kSwitchCount] = {
    {1, {kLightA[0], kLightA[1], kLightA[2]}, 55, 30},
    {2, {kLightA[0], kLightA[1], kLightA[2]}, 110, 30},
    {2, {"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 190, 30},
    {1, {kLightA[0], kLightA[1], kLightA[2]}, 233, 30},
    {2, {"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 60, 93},
    {2, {"LightBUp.bmp", "LightBDn.bmp", "LightBDn.bmp"}, 186, 95},
    {2, {"LightBUp.bmp", "LightBDn.bmp", "LightBDn.bmp"}, 115, 95},
    {1, {"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 238, 98},
    {1, {"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 369, 93},
    {1, {"OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp"}, 430, 93},
    {1, {"AsUp.bmp", "AsCenter.bmp", "AsDown.bmp"}, 565, 93},
    {2, {"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 378, 25},
    {2, {"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 430, 25},
    {1, {kLightA[0], kLightA[1], kLightA[2]}, 483, 25},
    {1, {"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 570, 25}};
struct Key {
    const char* picture;
    int x, y;
};
constexpr Key kKeys[CLtSwPanel::kButtonCount] = {
    {"Buttons\\FaultOnR", 308, 46}, {"Buttons\\GreenAvail", 308, 96}, {"Buttons\\DotsOffAmber", 512, 98}};
constexpr int kHeldIn = 2;
// The switch drawn on the narrow-body panel only.
constexpr int kNarrowBodySwitch = 6;
// Positions by switch id: switch 0 gets 0 here but 1 from kResetPreset. A list that is too short
// still compiles, and the missing switches get 0.
constexpr int kDefault[CLtSwPanel::kSwitchCount] = {0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 1, 0, 0, 2, 2};
constexpr int kResetPreset[CLtSwPanel::kSwitchCount] = {1, 2, 0, 0, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2};
}  // namespace

CLtSwPanel::CLtSwPanel()
    : BasePanel("%Z% Z26_LtSwPanel KT-P-0001-03-2015 Z26_LtSwPanel.cpp $Revision: 1.4 $ ",
                "%Z% Z26_LtSwPanel KT-P-0001-03-2015 LtSwPanel.h $Revision: 1.1 $ ") {}

// The fit is a parameter here because it selects the areas before BeginInitialise runs.
bool CLtSwPanel::Initialise(const char* folder, int y, int x, int fit) {
    SetAircraftFit(fit);
    out_ = PanelAreaForFit<LightSwitchOutputs>(Block(), fit);
    in_ = PanelAreaForFit<LightSwitchInputs>(Block(), fit);
    // The fit is blamed only when there is a block but no area for it; without a block, control
    // goes on to BeginInitialise.
    if (Block() && !out_) {
        SetErrorText("CEcamCntlPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    if (!BeginInitialise("Initialising Light Switch Panel Items", "CEcamCntlPanel", x, y, false)) return false;
    narrowBody_ = fit >= 10;
    for (int id = 0; id < kSwitchCount; ++id) {
        const SwitchRow& row = kSwitches[id];
        SwitchTableEntry entry;
        entry.id = id;
        entry.folder = folder;
        entry.kind = row.kind;
        for (int p = 0; p < 3; ++p) CopyText(entry.names[p], row.pictures[p], SwitchDesc::kNameSize);
        // The origin is scaled here and loses its fraction, so 101 at scale 0.5 becomes 50; x and
        // y go in unscaled, next to the scale.
        entry.originX = static_cast<int>(originX_ * scale_);
        entry.originY = static_cast<int>(originY_ * scale_);
        entry.x = row.x;
        entry.y = row.y;
        entry.scale = scale_;
        if (!switches_[id].InitialiseFromTable(entry)) {
            // Passes the failing switch's own message up, so the panel reports which step went
            // wrong.
            SetErrorText(switches_[id].GetErrorText());
            return false;
        }
    }
    for (SwitchClass& s : switches_) s.SetPosition(SwitchClass::kDown);
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y,
                                        i == kApuStart, false, scale_)))
            return false;
    initialised_ = true;
    return true;
}

void CLtSwPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    // Comes after the loop, so a click that releases this key does not leave it out for the next
    // pass.
    buttons_[kHeldIn].SetPressed(true);
    for (int id = 0; id < kSwitchCount; ++id) {
        switches_[id].HandleMouse(event);
        // Cleared for each switch, so flags from the previous one cannot carry over.
        bool up = false;
        bool down = false;
        switches_[id].GetUpDown(up, down);
        out_->switches[id][0] = up ? 1 : 0;
        out_->switches[id][1] = down ? 1 : 0;
    }
}

// Writes nothing to the block: it reads the output bytes and the lamps and sets the controls to
// match.
void CLtSwPanel::WriteOutputs() {
    if (!initialised_) return;
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].SetPressed(out_->button[i] != 0);
        buttons_[i].Process(nullptr, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
    }
    for (int id = 0; id < kSwitchCount; ++id)
        switches_[id].SetFromFlags(out_->switches[id][0] != 0, out_->switches[id][1] != 0);
}

// Taking the array by reference makes the compiler reject a table of another length. The switch
// bytes are not touched here; the next normal pass writes them from the new positions.
void CLtSwPanel::SetSwitches(const int (&positions)[kSwitchCount]) {
    for (int id = 0; id < kSwitchCount; ++id) switches_[id].SetPosition(positions[id]);
    SetLightSwitchesOn();
}

void CLtSwPanel::SetDefaultState() { SetSwitches(kDefault); }

void CLtSwPanel::ApplyResetPreset() { SetSwitches(kResetPreset); }

void CLtSwPanel::SetLightSwitchesOn() {
    buttons_[kApuMaster].SetPressed(true);
    buttons_[kApuStart].SetPressed(true);
    // Before a successful area lookup there are no bytes to write, and only the keys change.
    // Otherwise both bytes are set at once, and the next normal pass replaces them with the keys'
    // state.
    if (!out_) return;
    out_->button[kApuMaster] = 1;
    out_->button[kApuStart] = 1;
}

void CLtSwPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& b : buttons_) b.Draw(dc);
    // Switch 6 is skipped on other bodies for drawing only; its mouse handling and bytes go on.
    for (int id = 0; id < kSwitchCount; ++id)
        if (id != kNarrowBodySwitch || narrowBody_) switches_[id].Draw(dc);
}
