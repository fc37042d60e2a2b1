/*
 * Runs one side's EFIS control panel between two areas of the shared block: the inputs bring power
 * and lamps, the outputs carry the keys, selectors, pointer switches and baro setting. IsFitValid
 * binds both areas, Initialise places the controls for that side, and Process and Draw then work
 * as a pair. Process turns mouse events into output values; Draw publishes the window's text, from
 * which the next Process picks the unit light. In external mode the direction turns round: the
 * controls follow the output area and the mouse is not handled.
 */
#include "CNavPanel.h"

#include <cstring>

#include "LimitFunctions.h"
#include "PanelArea.h"
#include "PanelControls.h"
#include "TextFunctions.h"

namespace {
constexpr const char* kKeys[CNavPanel::kButtonCount] = {"Buttons\\Cstr", "Buttons\\Wpt", "Buttons\\VorD", "Buttons\\Ndb",
                                                        "Buttons\\Aprt", "Buttons\\Fd",  "Buttons\\Ls"};
struct Place {
    int x, y;
};
// By side: the seven keys, range knob, mode knob, switch 1, switch 2, window, baro knob, lights A and B, blank.
struct SideLayout {
    // The tables below are filled by position, so a member moved or added here has to move in both
    // sides' rows too.
    Place keys[CNavPanel::kButtonCount];
    Place range, mode, switch1, switch2, window, knob, lightA, lightB, blank;
};
// Side 1 is laid out as a near mirror of side 0: the first key runs from x 96 on one to 194 on the
// other, the fifth from 280 to 10, and the baro window from 16 to 250.
constexpr SideLayout kSides[2] = {
    {{{96, 25}, {142, 25}, {188, 25}, {234, 25}, {280, 25}, {10, 150}, {57, 150}},
     {230, 65}, {108, 65}, {125, 150}, {240, 150}, {16, 47}, {16, 85}, {10, 38}, {60, 38}, {10, 10}},
    {{{194, 25}, {148, 25}, {102, 25}, {56, 25}, {10, 25}, {283, 150}, {235, 150}},
     {10, 65}, {115, 65}, {17, 150}, {130, 150}, {250, 47}, {250, 85}, {250, 38}, {300, 38}, {100, 10}}};
constexpr double kHpaToInHg = 0.000295287;
// Yields pascals for one inch of mercury, so BaroStep divides by a further 100 to reach hPa.
constexpr double kInHgToHpa = 3386.535810922933;


// Both baro knobs share one place and one pulled picture; they differ in the resting picture and
// the range. The step of 1 is one hPa on one knob and one hundredth of an inch on the other.
RotaryKnobDesc BaroKnobAt(const char* folder, const char* rest, Place p, int originX, int originY, int max, int min) {
    RotaryKnobDesc d;
    d.folder = folder;
    d.pulled = "BaroKnobPull.bmp";
    d.pushed = rest;
    d.rest = rest;
    d.x = p.x;
    d.y = p.y;
    d.originX = originX;
    d.originY = originY;
    d.step = 1;
    d.maximum = max;
    d.minimum = min;
    return d;
}
}  // namespace

CNavPanel::CNavPanel()
    : BasePanel("%Z% NavPanel KT-P-0001-03-2016 NavPanel.cpp $Revision: 1.5 $ ",
                "%Z% NavPanel KT-P-0001-03-2016 NavPanel.h $Revision: 1.1 $ ") {
    hpaKnob_.SetMode(RotaryKnobClass::kSingleStep);
    SelectStd();
}

bool CNavPanel::IsFitValid() {
    // Fits 7 to 13 are accepted, and those from 10 up use the narrow-body offsets. A refused fit
    // leaves both area pointers as they were.
    if (!Block() || aircraftFit_ < 7 || aircraftFit_ > 13) return false;
    narrow_ = aircraftFit_ >= 10;
    // Each side has its own record: side 1 lies 36 bytes further on in the outputs and 22 bytes
    // further on in the inputs. side_ must therefore be set before this runs.
    out_ = PanelAreaAt<NavPanelOutputs>(
        Block(), (narrow_ ? NavPanelOutputs::kNarrowBodyOffset : NavPanelOutputs::kOffset) + 36 * side_);
    in_ = PanelAreaAt<NavPanelInputs>(
        Block(), (narrow_ ? NavPanelInputs::kNarrowBodyOffset : NavPanelInputs::kOffset) + 22 * side_);
    return true;
}

// The arguments come as y, then x, while BeginInitialise is given x, then y; keep the two orders
// apart when changing a call.
bool CNavPanel::Initialise(const char* folder, int y, int x, int side) {
    // A side other than the two would bind another panel's areas.
    if (side != 0 && side != 1) {
        SetErrorText("CNavPanel::Initialise --> Invalid Side given");
        return false;
    }
    side_ = side;
    SetScale(1.0);
    if (!BeginInitialise("Initialising Nav Panel Items", "CNavPanel", x, y, true)) return false;
    const SideLayout& l = kSides[side_];
    auto fail = [this](const char* what) {
        SetErrorText(what);
        return false;
    };
    for (int i = 0; i < kButtonCount; ++i)
        if (!buttons_[i].Initialise(ButtonAt(folder, kKeys[i], i, originX_, originY_, l.keys[i].x, l.keys[i].y, true,
                                             true, 1.0)))
            return fail("CNavPanel::Initialise --> Could not set up panel buttons");
    if (!range_.Initialise(KnobAt(folder, "Knobs\\RangeKnob", l.range.x, l.range.y, originX_, originY_, 0xCF, 1.0)))
        return fail("CNavPanel::Initialise --> Could not set up panel range knob");
    if (!mode_.Initialise(KnobAt(folder, narrow_ ? "Knobs\\Z15NavDisplayKnob" : "Knobs\\NavDisplayKnob", l.mode.x,
                                 l.mode.y, originX_, originY_, narrow_ ? 0xC7 : 0xCF, 1.0)))
        return fail("CNavPanel::Initialise --> Could not set up mode knob");
    const Place sw[2] = {l.switch1, l.switch2};
    for (int s = 0; s < 2; ++s)
        if (!switches_[s].Initialise(SwitchAt(folder, 3, "SwitchAdf.bmp", "SwitchNoVorAdf.bmp", "SwitchVOR.bmp",
                                              originX_, originY_, sw[s].x, sw[s].y, 1.0)))
            return fail("CNavPanel::Initialise --> Could not set up switches");
    PanelDisplayDesc window;
    window.count = 4;
    window.folder = folder;
    window.x = l.window.x;
    window.y = l.window.y;
    window.originX = originX_;
    window.originY = originY_;
    if (!display_.Initialise(window)) return fail("CNavPanel::Initialise --> Could not set up Baro display");
    // The limits are in each knob's own unit: 750 to 1100 hPa, and 25.00 to 35.00 inches held as
    // hundredths. Process relies on these ranges to tell the unit from the first digit shown.
    if (!hpaKnob_.Initialise(BaroKnobAt(folder, "BaroKnob.bmp", l.knob, originX_, originY_, 1100, 750)) ||
        !inHgKnob_.Initialise(BaroKnobAt(folder, "BaroKnobHg.bmp", l.knob, originX_, originY_, 3500, 2500)))
        return fail("CNavPanel::Initialise --> Could not set up Baro knob");
    if (!unitLights_[0].Initialise(ButtonAt(folder, "Lights\\Baro", 43, originX_, originY_, l.lightA.x, l.lightA.y,
                                            false, false, 1.0)) ||
        !unitLights_[1].Initialise(ButtonAt(folder, "Lights\\Qnh", 43, originX_, originY_, l.lightB.x, l.lightB.y,
                                            false, false, 1.0)))
        return fail("CNavPanel::Initialise --> Could not set up Baro Text");
    // The panel's blank plate: set up, never drawn.
    blank_.Initialise(ButtonAt(folder, "Blanks\\NavPanel", 32, originX_, originY_, l.blank.x, l.blank.y, false, false,
                               1.0));
    SetErrorText("Initialising Nav Panel Items");
    hpaKnob_.SetValue(hpa_);
    inHgKnob_.SetValue(inHg_);
    initialised_ = true;
    return true;
}

// The knob is set along with hpa_ because BaroStep reads the value back from the knob; an old knob
// value would end STD in the same pass. The unit returns to hPa as well.
void CNavPanel::SelectStd() {
    hpa_ = 1013;
    inHgUnit_ = false;
    hpaKnob_.SetValue(1013);
    std_ = true;
}

void CNavPanel::SetDefaultState() {
    for (SwitchClass& s : switches_) s.SetPosition(SwitchClass::kDown);
}

void CNavPanel::ToggleNavPanelButton() {
    CButtonClass& fd = buttons_[kFd];
    // The key and its byte change together, so the next Process, which writes the byte from the
    // key, keeps the new state.
    fd.SetPressed(!fd.IsPressed());
    if (out_) out_->button[kFd] = fd.IsPressed() ? 1 : 0;
}

void CNavPanel::BaroStep(const CockpitMouseEvent& event) {
    // The knob is chosen once, before a pull can change the unit, so the push, pull and
    // right-click tests all use the knob that was showing when the pass began.
    RotaryKnobClass& knob = inHgUnit_ ? inHgKnob_ : hpaKnob_;
    bool pulled = false;
    bool pushed = false;
    knob.ProcessPushPull(event, pulled, pushed);
    if (inHgUnit_) inHgKnob_.Process(event);
    else hpaKnob_.SetValue(hpaKnob_.GetValue() + hpaKnob_.GetHoldDelta(event));
    // This has to come before the unit test below: a pull made in inches then takes the hPa branch
    // and sets the inch knob from 1013.
    if (pulled) SelectStd();
    if (!inHgUnit_) {
        const int h = hpaKnob_.GetValue();
        // hPa to pascals, to inches, to hundredths, with the fraction dropped: 1013 gives 101300 x
        // 0.000295287 = 29.9126, so the knob gets 2991. The hidden knob thus follows the one in
        // use, ready for a change of unit.
        inHgKnob_.SetValue(static_cast<int>(h * 100 * kHpaToInHg * 100));
        hpa_ = h;
    } else {
        const int g = inHgKnob_.GetValue();
        // Hundredths of an inch back to whole hPa, also cut off: 3000 gives 30.00 x 3386.54 / 100
        // = 1015.96, kept as 1015.
        hpa_ = static_cast<int>(g / 100.0 * kInHgToHpa / 100.0);
        hpaKnob_.SetValue(hpa_);
        inHg_ = g;
    }
    // Only a type 2 event that follows a type 0 event changes the unit, so holding the button does
    // not flip it at every pass.
    if (event.type == 2 && previousType_ == 0 && knob.IsOverKnob(event)) inHgUnit_ = !inHgUnit_;
    previousType_ = event.type;
    out_->inHg = inHgUnit_ ? 1 : 0;
}

void CNavPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    // The first pass selects STD, whatever was set before it, and does so ahead of the external
    // test.
    if (start_) {
        SelectStd();
        start_ = false;
    }
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    const bool test = Test();
    for (int i = 0; i < kButtonCount; ++i) {
        // Key lamps sit at the even places, 0 to 12; for example, FD, key 5, reads lamps[10]. The
        // last odd place, 13, is the lamp test.
        buttons_[i].ProcessOnOff(&event, in_->lamps[2 * i] != 0, test);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    range_.HandleMouse(event);
    out_->range = range_.GetPosition();
    mode_.HandleMouse(event);
    out_->mode = mode_.GetPosition();
    for (int s = 0; s < 2; ++s) {
        switches_[s].HandleMouse(event);
        bool up = false;
        bool down = false;
        // The centre position gives neither flag, so both pointer bytes are 0 with the switch off.
        switches_[s].GetUpDown(up, down);
        out_->pointer[s][0] = up ? 1 : 0;
        out_->pointer[s][1] = down ? 1 : 0;
    }
    BaroStep(event);
    if (std_) {
        // Leaving 1013 ends STD, yet this pass still sends 1013.25; the selected value goes out
        // from the next one. Turning back to 1013 does not restore STD, which only SelectStd sets.
        if (hpa_ != 1013) std_ = false;
        out_->baroSetting = 1013.25f;
    } else {
        // The number is in the unit in use, whole hPa such as 1015 or hundredths of an inch such
        // as 2992, so a reader needs the inHg byte with it.
        out_->baroSetting = static_cast<float>(inHgUnit_ ? inHg_ : hpa_);
    }
    // Inch values run from 2500 to 3500 and hPa values from 0750 to 1100, so a leading 2 or 3
    // means inches. STD, blank and lamp-test texts count as hPa.
    displayInHg_ = out_->text[0] == '2' || out_->text[0] == '3';
    if (!in_->unitLightPower) {
        unitLights_[0].SetLamp(false, false);
        unitLights_[1].SetLamp(false, false);
    } else {
        unitLights_[0].SetLamp(!displayInHg_, test);
        unitLights_[1].SetLamp(displayInHg_, test);
    }
}

// Works from the block to the panel: selectors and switches take the output values, and the keys
// only refresh their lamps, with no event passed. The baro knobs and unit stay as they are.
void CNavPanel::WriteOutputs() {
    if (!initialised_) return;
    const bool test = Test();
    for (int i = 0; i < kButtonCount; ++i) buttons_[i].ProcessOnOff(nullptr, in_->lamps[2 * i] != 0, test);
    range_.SetPosition(out_->range);
    mode_.SetPosition(out_->mode);
    for (int s = 0; s < 2; ++s) switches_[s].SetFromFlags(out_->pointer[s][0] != 0, out_->pointer[s][1] != 0);
}

// The first case that applies wins: no power blanks even the lamp test, and the test hides STD.
void CNavPanel::FormatWindow(char (&text)[6]) const {
    if (!in_ || !in_->displayPower[side_]) {
        CopyText(text, "     ", sizeof text);
    } else if (Test()) {
        CopyText(text, "88888", sizeof text);
    } else if (std_) {
        CopyText(text, " Std", sizeof text);
    } else if (hpa_ > 1) {
        char digits[16];
        // Padded to four digits, so 995 hPa shows as 0995 and keeps its leading 0 for the unit
        // test in Process.
        FormatText(digits, sizeof digits, "%04d", inHgUnit_ ? inHg_ : hpa_);
        CopyText(text, digits, 5);
    } else {
        CopyText(text, "    ", sizeof text);
    }
}

void CNavPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    // The switch numbers are drawn on the first pass only, ten units above each switch.
    if (!labelsDrawn_) {
        for (int s = 0; s < 2; ++s) {
            draw::Point top;
            switches_[s].GetTopCentre(top);
            DrawText(dc, top.x, top.y - 10, s == 0 ? "1" : "2", 1, draw::Rgb(255, 255, 255));
        }
        labelsDrawn_ = true;
    }
    for (CButtonClass& b : buttons_) b.Draw(dc);
    range_.Draw(dc);
    mode_.Draw(dc);
    for (SwitchClass& s : switches_) s.Draw(dc);
    (inHgUnit_ ? inHgKnob_ : hpaKnob_).Draw(dc);
    char text[6];
    if (IsExternal()) {
        // The outside's text, read within its five bytes.
        std::memcpy(text, out_->text, 5);
        // Five characters such as 88888 fill the field and leave no room for a terminator, so it
        // is added here.
        text[5] = '\0';
        display_.SetDisplay(text, dc);
        return;
    }
    FormatWindow(text);
    display_.SetDisplay(text, dc);
    unitLights_[0].Draw(dc);
    unitLights_[1].Draw(dc);
    // Written only outside external mode, where the text belongs to the other side.
    std::memcpy(out_->text, text, 5);
}
