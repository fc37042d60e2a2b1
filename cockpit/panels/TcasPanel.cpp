/*
 * Runs the squawk keypad, selectors and lights of a cockpit panel against two shared blocks.
 * CreateItems builds the controls and SetAircraftFit binds the blocks; nothing is processed or
 * drawn until both have succeeded. A ProcessPanel pass then goes one of two ways: driven from
 * outside, the controls follow the panel block; otherwise mouse and keys set the controls and the
 * block is written from them. DrawPanel shows the result according to power and lamp test, and
 * changes no code or selector.
 */
#include "TcasPanel.h"

#include <cstdio>
#include <cstdlib>

#include "PanelControls.h"

namespace {
struct KnobPlace {
    const char* picture;
    int x, y;
    std::uint8_t positions;  // bits
    int start;
};
// Rows follow the Knob enum, and the row index is also the index of the knob word in the block.
// Bit p of positions marks position p: 1 << 1 | 1 << 7 is 130, which marks 1 and 7. Each start is
// one of the marked positions.
constexpr KnobPlace kKnobs[TcasPanel::kKnobCount] = {
    {"Knobs\\Tcas2", 18, 20, 1 << 1 | 1 << 7, 7},
    {"Knobs\\Tcas2", 18, 62, 1 << 1 | 1 << 7, 7},
    {"Knobs\\Tcas2", 18, 98, 1 << 1 | 1 << 2 | 1 << 3, 2},
    {"Knobs\\Tcas1", 215, 62, 1 << 0 | 1 << 1 | 1 << 2 | 1 << 3 | 1 << 4, 0},
};
struct Place {
    const char* picture;
    int x, y;
};
// Keys 0 to 6 enter the digits 1 to 7, key 7 the digit 0, key 8 clears.
constexpr Place kKeys[TcasPanel::kKeyCount] = {
    {"Buttons\\Atc1", 86, 30},  {"Buttons\\Atc2", 116, 30}, {"Buttons\\Atc3", 146, 30},
    {"Buttons\\Atc4", 86, 64},  {"Buttons\\Atc5", 116, 64}, {"Buttons\\Atc6", 146, 64},
    {"Buttons\\Atc7", 86, 95},  {"Buttons\\Atc0", 116, 95}, {"Buttons\\AtcClr", 146, 95},
};
constexpr char kDigits[TcasPanel::kKeyCount - 1] = {'1', '2', '3', '4', '5', '6', '7', '0'};
constexpr Place kLights[TcasPanel::kLightCount] = {
    {"Lights\\AtcSys", 190, 14}, {"Lights\\AtcOff", 190, 14}, {"Lights\\AtcLight", 185, 65}};
constexpr int kWindowX = 220;
constexpr int kWindowY = 18;
enum Knob { kTransponder, kSide, kAltitudeBand, kMode };

// A label zone of a knob: x and y relative to the knob, both ends included.
struct LabelZone {
    int knob;
    int left, right, top, bottom;
    int position;
};
// Each position is one marked for that knob in kKnobs. A click at offset 25, -5 from knob 0 falls
// within 20 to 34 and -7 to -3, so it selects 1.
constexpr LabelZone kLabels[] = {
    {0, -7, 8, -7, -3, 7},   {0, 20, 34, -7, -3, 1},  {1, -7, 8, -7, 3, 7},     {1, 20, 34, -7, 3, 1},
    {2, 37, 61, -3, 2, 1},   {2, 37, 61, 14, 16, 2},  {2, 37, 61, 24, 30, 3},
};
}  // namespace

TcasPanel::TcasPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2052 TcasPanel $Revision: 1.3 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2052 TcasPanel.h $Revision: 1.1 $ ") {}

bool TcasPanel::CreateItems(const char* folder, int originX, int originY) {
    SetErrorText("Initialising Tcas Panel Items");
    created_ = false;
    PanelDisplayDesc window;
    window.count = 4;
    window.folder = folder;
    window.x = kWindowX;
    window.y = kWindowY;
    window.originX = originX;
    window.originY = originY;
    window.scale = scale_;
    if (!display_.Initialise(window)) {
        SetErrorText(display_.GetErrorText());
        return false;
    }
    SetOrigin(originX, originY);
    for (int i = 0; i < kKnobCount; ++i) {
        KnobDesc desc;
        for (int p = 0; p < KnobClass::kPositionCount; ++p) desc.positions[p] = (kKnobs[i].positions >> p) & 1;
        desc.folder = folder;
        desc.name = kKnobs[i].picture;
        desc.x = kKnobs[i].x;
        desc.y = kKnobs[i].y;
        desc.originX = originX_;
        desc.originY = originY_;
        desc.scale = scale_;
        if (!InitialiseControl(*this, knobs_[i], desc)) return false;
        knobs_[i].SetPosition(kKnobs[i].start);
    }
    for (int i = 0; i < kKeyCount; ++i) {
        const PanelButtonDesc desc =
            ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y, true, true, scale_);
        if (!InitialiseControl(*this, keys_[i], desc)) return false;
    }
    for (int i = 0; i < kLightCount; ++i) {
        const PanelButtonDesc desc =
            ButtonAt(folder, kLights[i].picture, i, originX_, originY_, kLights[i].x, kLights[i].y, true, true, scale_);
        if (!InitialiseControl(*this, lights_[i], desc)) return false;
    }
    created_ = true;
    // Creation and binding may come in either order; whichever finishes last turns the panel on.
    initialised_ = created_ && bound_;
    return true;
}

void TcasPanel::SetAircraftFit(int fit) {
    BasePanel::SetAircraftFit(fit);
    // The old binding is dropped first, so a fit without blocks cannot leave pointers into the
    // previous fit's area.
    bound_ = false;
    panel_ = nullptr;
    lamps_ = nullptr;
    if (!Block()) {
        SetErrorText("TcasPanel::Initialise --> SharedMemory ptr not set");
        initialised_ = false;
        return;
    }
    panel_ = PanelAreaForFit<TcasPanelOutputs>(Block(), fit);
    lamps_ = PanelAreaForFit<TcasPanelInputs>(Block(), fit);
    bound_ = panel_ && lamps_;
    initialised_ = created_ && bound_;
}

void TcasPanel::WriteKnob(int i) { panel_->knob[i] = knobs_[i].GetPosition(); }

void TcasPanel::ProcessPanel(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    // Return before the knobs are written, or the local positions would overwrite the words set
    // from outside.
    if (UpdateExternal(panel_->external)) {
        RefreshFromBlock();
        return;
    }
    if (lamps_->defaults) SetDefaultState();
    for (int i = 0; i < kKnobCount; ++i) {
        knobs_[i].HandleMouse(event);
        WriteKnob(i);
    }
    HandleKnobLabels(event);
    // An unpowered panel takes no key: it would otherwise enter a held key's digit on every pass.
    const bool powered = Powered();
    bool anyPressed = false;
    for (int k = 0; k < kKeyCount; ++k) {
        keys_[k].ProcessOnOff(&event, false, false);
        const bool pressed = keys_[k].IsPressed();
        anyPressed = anyPressed || pressed;
        if (powered) HandleSquawkKey(k, pressed);
    }
    // Releasing every key clears the latch, so the same digit can be entered twice running, as in
    // 77.
    if (!anyPressed) HandleSquawkKey(-1, false);
    const bool test = lamps_->lampTest != 0;
    lights_[kSystemLight].SetLamp(lamps_->systemLight != 0, test);
    lights_[kFailLight].SetLamp(lamps_->light != 0, test);
    lights_[kOffLight].SetLamp(true, false);
    // Comes after the -1 release so that lastKey_ ends at -2, which matches no key: a key still
    // held when power returns is entered on the first powered pass.
    if (!powered) HandleSquawkKey(-2, false);
    // Written whether powered or not, so the block keeps the last code while the window is blank.
    panel_->squawk = code_;
}

void TcasPanel::HandleKnobLabels(const CockpitMouseEvent& event) {
    if (event.type != 1 && event.type != 2 && event.type != 5) return;
    int mouseX = 0, mouseY = 0;
    CockpitCanvas::GetMousePoint(mouseX, mouseY);
    const int x0 = mouseX - knobs_[0].GetX();
    if (x0 < -8 || x0 > 80) return;
    for (const LabelZone& z : kLabels) {
        const int x = mouseX - knobs_[z.knob].GetX();
        const int y = mouseY - knobs_[z.knob].GetY();
        if (x >= z.left && x <= z.right && y >= z.top && y <= z.bottom) {
            knobs_[z.knob].SetPosition(z.position);
            WriteKnob(z.knob);
        }
    }
}

// Keys -1 and -2 only set the latch. lastKey_ makes a single held key count once, though this runs
// on every powered pass. digits_ is the next place to write: after a clear, 1 then 2 leaves 12 and
// two blanks, code 12. A fifth digit is ignored, which keeps the terminating null at text_[4].
void TcasPanel::HandleSquawkKey(int key, bool pressed) {
    if (key == -1 || key == -2) {
        lastKey_ = key;
        return;
    }
    if (!pressed || key == lastKey_ || key < 0 || key >= kKeyCount) return;
    if (key == kClearKey) {
        digits_ = 0;
        code_ = 0;
        std::snprintf(text_, sizeof text_, "    ");
    } else if (digits_ < 4) {
        text_[digits_++] = kDigits[key];
    }
    lastKey_ = key;
    // The code is the text's leading digits; blanks give 0.
    code_ = static_cast<std::int32_t>(std::strtol(text_, nullptr, 10));
}

void TcasPanel::RefreshFromBlock() {
    if (!initialised_) return;
    for (int i = 0; i < kKnobCount; ++i) knobs_[i].SetPosition(panel_->knob[i]);
    // A code of four digits at most shows as its digits; any other word leaves the window.
    const std::int32_t code = panel_->squawk;
    if (code >= 0 && code <= 9999) {
        // Leading zeros are filled in, so 45 shows as 0045; the range check keeps the text to four
        // characters plus the null.
        std::snprintf(text_, sizeof text_, "%04d", static_cast<int>(code));
        code_ = code;
    }
    const bool test = lamps_->lampTest != 0;
    lights_[kSystemLight].SetLamp(lamps_->systemLight != 0, test);
    lights_[kFailLight].SetLamp(lamps_->light != 0, test);
}

void TcasPanel::SetDefaultState() {
    knobs_[kTransponder].SetPosition(1);
    knobs_[kMode].SetPosition(4);
    // WriteKnob needs a bound block; before that only the controls move.
    if (!initialised_) return;
    WriteKnob(kTransponder);
    WriteKnob(kMode);
}

void TcasPanel::DrawPanel(draw::Canvas* dc) {
    if (!initialised_ || !dc) return;
    for (CButtonClass& key : keys_) key.Draw(dc);
    for (KnobClass& knob : knobs_) knob.Draw(dc);
    if (Powered()) {
        lights_[kSystemLight].Draw(dc);
        // The lamp test fills only window_, so text_ and the published code survive it.
        std::snprintf(window_, sizeof window_, "%s", lamps_->lampTest ? "8888" : text_);
    } else {
        lights_[kOffLight].Draw(dc);
        std::snprintf(window_, sizeof window_, "    ");
    }
    display_.SetDisplayPadded(window_, dc);
    lights_[kFailLight].Draw(dc);
}
