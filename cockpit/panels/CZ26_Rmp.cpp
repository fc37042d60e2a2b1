/*
 * Turns key presses and knob steps into radio tuning. Each Process pass reads the switch, covers
 * and keys, settles the mode, then hands the knob steps and the transfer edge to either
 * TuneCommunication or TuneNavigation, which write the output area. The back-up navigation state
 * is updated at the end of the pass, so a change takes effect in the next one. Draw shows the
 * texts FormatWindows derives from the channels and the input area. SetRmpNumber has to precede
 * Initialise, which picks the block areas by that number.
 */
#include "CZ26_Rmp.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "FiniteField.h"
#include "LimitFunctions.h"
#include "PanelControls.h"
#include "TextFunctions.h"

namespace {
struct KeyPlace {
    const char* picture;
    int x, y;
};
constexpr KeyPlace kKeys[CZ26_Rmp::kKeyCount] = {
    {"Buttons\\Vhf1", 20, 60},     {"Buttons\\Vhf2", 60, 60},     {"Buttons\\Vhf3", 102, 60},
    {"Buttons\\Hf1", 20, 84},      {"Buttons\\Hf2", 57, 84},      {"Buttons\\Am", 140, 84},
    {"Buttons\\RmpSel", 105, 84},  {"Buttons\\RmpNav", 25, 125},  {"Buttons\\RmpVor", 65, 125},
    {"Buttons\\RmpIls", 105, 125}, {"Buttons\\RmpMls", 140, 125}, {"Buttons\\RmpAdf", 178, 125},
    {"Buttons\\RmpBfo", 215, 125}, {"Buttons\\RmpXfr", 139, 18}};
// The channels of the communication radios: range, start and divisor; fine and coarse steps.
struct CommChannel {
    // Frequencies are integers scaled by the divisor, which keeps the steps exact: 119900 with
    // divisor 1000 is 119.900, a fine step of 5 is 0.005 and a coarse step of 1000 is 1.000.
    std::int32_t min, max, start;
    double divisor;
    std::int32_t fine, coarse;
};
constexpr CommChannel kComm[6] = {{30000, 300000, 119900, 1000, 5, 1000}, {30000, 300000, 213900, 1000, 5, 1000},
                                  {30000, 300000, 145050, 1000, 5, 1000}, {1000, 8000, 4532, 1000, 1, 1},
                                  {1000, 8000, 2863, 1000, 1, 1},         {500, 15000, 786, 100, 1, 100}};
// The key of a mode.
constexpr int kModeKey[10] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11};
// At or below this an active VHF is in data mode.
constexpr float kDataMode = 30.001f;
// Loaded into courseCountdown when a transfer turns the window to the course; each later
// TuneNavigation call without a transfer takes one off.
constexpr int kCourseDisplayCalls = 10;

// A value from the block as the windows show it: not a number as 0.
double Shown(float v) { return FiniteOr(v); }
}  // namespace

CZ26_Rmp::CZ26_Rmp()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2042 Z26_Rmp $Revision: 1.2 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2042 Z26_Rmp.h $Revision: 1.1 $ ") {
    knob_.SetMode(RotaryKnobClass::kSingleStep);
    StartChannels();
}

void CZ26_Rmp::SetRmpNumber(int n) {
    rmp_ = LimitInt(0, n, 2);
    // The panel number doubles as the mode because kVhf1 to kVhf3 are 0 to 2. Reordering the Mode
    // values would break this.
    mode_ = rmp_;
    savedMode_ = rmp_;
}

void CZ26_Rmp::StartChannels() {
    for (int m = 0; m < 6; ++m) comm_[m].Set(kComm[m].min, kComm[m].max, kComm[m].start, kComm[m].divisor, false);
    // Navigation values use smaller divisors than VHF: 11255 / 100 is 112.55, and for ADF 2075 /
    // 10 is 207.5.
    vorFrequency_.Set(10800, 11795, 11255, 100, false);
    vorCourse_.Set(0, 360, 121, 1, true);
    ilsFrequency_.Set(10810, 11195, 11050, 100, false);
    ilsCourse_.Set(0, 360, 167, 1, true);
    adfFrequency_.Set(1900, 5350, 2075, 10, false);
    // The courses get their step once, here; TuneNavigation sets a step for the frequencies alone
    // before turning them.
    vorCourse_.SetStep(1);
    ilsCourse_.SetStep(1);
}

bool CZ26_Rmp::Initialise(const char* folder, int y, int x) {
    constexpr const char* kText = "Initialising RMP  Items";
    SetErrorText(kText);
    // The two windows are built before BeginInitialise and take their place from originX_ and
    // originY_, so the origin is set first.
    SetOrigin(x, y);
    PanelDisplayDesc window;
    window.count = 7;
    window.folder = folder;
    window.originX = originX_;
    window.originY = originY_;
    window.scale = scale_;
    window.x = 23;
    window.y = 15;
    if (!InitialiseControl(*this, activeWindow_, window)) return false;
    window.x = 179;
    if (!InitialiseControl(*this, standbyWindow_, window)) return false;
    if (!BeginInitialise(kText, "CZ26_Rmp", x, y, false)) return false;
    // Fits 7 to 9 and 10 to 13 keep the areas at different offsets. Any other fit fails here,
    // before an area pointer is set from the wrong table.
    const bool wide = aircraftFit_ >= 7 && aircraftFit_ <= 9;
    const bool narrow = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    if (!wide && !narrow) {
        SetErrorText("CZ26_Rmp::Initialise --> Incorrect aircraft fit");
        return false;
    }
    out_ = PanelAreaAt<RmpOutputs>(Block(), wide ? RmpOutputs::kOffsets[rmp_] : RmpOutputs::kNarrowBodyOffsets[rmp_]);
    in_ = PanelAreaAt<RmpInputs>(Block(), wide ? RmpInputs::kOffsets[rmp_] : RmpInputs::kNarrowBodyOffsets[rmp_]);
    for (int i = 0; i < kKeyCount; ++i)
        if (!InitialiseControl(*this, keys_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y, true,
                                        true, scale_)))
            return false;
    // The up and middle positions share one picture, but Process reports ON for up alone.
    if (!InitialiseControl(*this, onOff_,
                           SwitchAt(folder, 2, "RmpOn.bmp", "RmpOn.bmp", "RmpOff.bmp", originX_, originY_, 255, 95,
                                    scale_)))
        return false;
    RotaryKnobDesc knob;
    knob.folder = folder;
    knob.pulled = knob.pushed = knob.rest = "RmpKnob.bmp";
    knob.x = 205;
    knob.y = 60;
    knob.originX = originX_;
    knob.originY = originY_;
    knob.scale = scale_;
    if (!InitialiseControl(*this, knob_, knob)) return false;
    if (!InitialiseControl(*this, guard_,
                           ButtonAt(folder, "Guards\\StbyNav", 1, originX_, originY_, 23, 108, false, false, scale_)))
        return false;
    if (!InitialiseControl(*this, guardOn_,
                           ButtonAt(folder, "Guards\\StbyNavOn", 2, originX_, originY_, 23, 108, false, false, scale_)))
        return false;
    fine_ = true;
    // Puts the channels back to their start values, so initialising again drops whatever had been
    // tuned.
    StartChannels();
    initialised_ = true;
    return true;
}

// Reads a float at a byte offset into the input area, which lets callers index by side: side 1
// lies 4 bytes after side 0. memcpy makes no demand on alignment. in_ must be set.
float CZ26_Rmp::InputFloat(std::size_t offset) const {
    float v = 0.0f;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(in_) + offset, sizeof v);
    return v;
}

void CZ26_Rmp::Process(const CockpitMouseEvent& e) {
    if (!initialised_) return;
    const CockpitMouseEvent event = e;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    onOff_.HandleMouse(event);
    out_->on = onOff_.GetPosition() == SwitchClass::kUp ? 1 : 0;
    const bool test = in_->test != 0;
    // The two covers lie at the same spot and both get each event, although Draw shows one at a
    // time. guard_ is the one that decides whether the NAV key gets the mouse.
    guard_.HandleMouse(event);
    guardOn_.HandleMouse(event);
    if (!guard_.IsClosed()) keys_[kNav].ProcessOnOff(&event, backUp_ != 0, test);
    // RMP 3 has rmp_ 2, so its edge input stays false and back-up navigation cannot be switched on
    // there.
    navEdge_.SetBool(keys_[kNav].IsPressed() && rmp_ < 2);

    std::memset(lamps_, 0, sizeof lamps_);
    const std::uint8_t powered = in_->powered;
    // Uses the mode from before this pass's key presses, so a newly chosen radio lights up one
    // pass later. Keys 6 and 7 are not radios, hence the table: mode 7 lights key 9.
    lamps_[kModeKey[mode_]] = powered;
    lamps_[kSel] = in_->selLamp && powered ? 1 : 0;
    lamps_[kTransfer] = powered;
    for (int i = 0; i < kKeyCount; ++i) {
        // NAV has already had its turn above, subject to the guard; handling it here would bypass
        // the guard.
        if (i == kNav) continue;
        keys_[i].ProcessOnOff(&event, lamps_[i] != 0, test);
        out_->key[i] = keys_[i].IsPressed() ? 1 : 0;
    }
    // The first pressed key in mode order wins, and communication radios come before navigation
    // ones: with VHF 2 and VOR both down, mode 1 is chosen. With no key down the mode stays.
    int selected = -1;
    for (int m = kVhf1; m <= kAm && selected < 0; ++m)
        if (keys_[kModeKey[m]].IsPressed()) selected = m;
    // Navigation keys count just while back-up navigation is on; otherwise a press leaves the mode
    // alone.
    for (int m = kVor; m <= kAdf && selected < 0 && backUp_; ++m)
        if (keys_[kModeKey[m]].IsPressed()) selected = m;
    if (selected >= 0) mode_ = selected;

    knobEdge_.SetBool(event.type == 2 && knob_.IsOverKnob(event));
    // Works on the rising edge, so an event of type 2 that lasts several passes over the knob
    // switches between fine and coarse once.
    if (knobEdge_.Rose()) fine_ = !fine_;
    const int steps = knob_.GetHoldDelta(event);
    transferEdge_.SetBool(keys_[kTransfer].IsPressed());
    // One press gives one transfer; without the edge, a held key would swap the frequencies in
    // every pass.
    const bool transfer = transferEdge_.Rose();
    if (mode_ >= kVor && rmp_ < 2) TuneNavigation(steps, transfer);
    else TuneCommunication(steps, transfer);

    if (!backUp_) {
        // The mode is saved while back-up is off and frozen while it is on. From VHF 2, NAV and
        // then VOR give mode 6; the next NAV press returns to mode 1, even if another radio was
        // chosen meanwhile.
        savedMode_ = mode_;
        ReleaseNavigation();
        out_->backUpNavigation = 0;
        if (navEdge_.Rose()) backUp_ = 1;
    } else {
        out_->backUpNavigation = 1;
        if (navEdge_.Rose()) {
            backUp_ = 0;
            mode_ = savedMode_;
        }
    }
}

void CZ26_Rmp::TuneCommunication(int steps, bool transfer) {
    // Keeps the index within the six entries of comm_ and kComm, whatever the mode.
    const int m = LimitInt(kVhf1, mode_, kAm);
    RmpChannel& channel = comm_[m];
    channel.SetStep(fine_ ? kComm[m].fine : kComm[m].coarse);
    channel.Step(steps);
    if (transfer) {
        // Swaps the pair: the standby value is requested as the new active one before the channel
        // takes over the current active one. With 119.900 in standby and 121.500 active, 119.900
        // goes out and 121.500 becomes standby.
        out_->newActiveFrequency = channel.GetUnits();
        channel.SetFromUnits(in_->active[m]);
        out_->transferRequest = 1;
    }
    out_->communicationMode = m;
    out_->spare76 = 0;
    // The request spans passes, staying at 1 until the other side reports it done.
    if (in_->transferDone) out_->transferRequest = 0;
}

void CZ26_Rmp::TuneNavigation(int steps, bool transfer) {
    switch (mode_) {
        case kVor:
        case kIls: {
            const bool vor = mode_ == kVor;
            RmpChannel& frequency = vor ? vorFrequency_ : ilsFrequency_;
            if (navigationSelection_ == 0) {
                // The divisor is 100, so a fine step is 0.05 and a coarse one 1.00.
                frequency.SetStep(fine_ ? 5 : 100);
                frequency.Step(steps);
            } else {
                (vor ? vorCourse_ : ilsCourse_).Step(steps);
            }
            break;
        }
        case kAdf:
            // The divisor is 10, so the steps are 0.1 and 1.0.
            adfFrequency_.SetStep(fine_ ? 1 : 10);
            adfFrequency_.Step(steps);
            break;
        default: break;
    }
    out_->vorCourse = vorCourse_.GetValue();
    out_->ilsCourse = ilsCourse_.GetValue();
    if (transfer) {
        // A transfer publishes the frequency of the current mode and then flips the window between
        // frequency and course, so knob turns reach the output area for frequencies only on a
        // transfer, while courses go out in each call.
        if (mode_ == kVor) out_->vorFrequency = vorFrequency_.GetValue();
        else if (mode_ == kAdf) out_->adfFrequency = adfFrequency_.GetValue();
        else if (mode_ == kIls) out_->ilsFrequency = ilsFrequency_.GetValue();
        navigationSelection_ = 1 - navigationSelection_;
        if (navigationSelection_ == 1) out_->courseCountdown = kCourseDisplayCalls;
    } else if (out_->courseCountdown > INT_MIN) {
        // The count runs on below zero; the test against INT_MIN stops it before the subtraction
        // could overflow.
        out_->courseCountdown = out_->courseCountdown - 1;
    }
    out_->navigationMode = mode_;
}

void CZ26_Rmp::ReleaseNavigation() {
    // Runs in each pass without back-up. -1 lies below every channel's range, so it cannot be
    // mistaken for a tuned frequency, and no earlier choice lingers.
    out_->vorFrequency = -1;
    out_->adfFrequency = -1;
    out_->ilsFrequency = -1;
    // Back-up navigation starts from the frequencies the receivers of this side use.
    vorFrequency_.SetFromUnits(InputFloat(offsetof(RmpInputs, vor) + 4 * rmp_));
    adfFrequency_.SetFromUnits(InputFloat(offsetof(RmpInputs, adf) + 4 * rmp_));
    ilsFrequency_.SetFromUnits(in_->ils);
    navigationSelection_ = 0;
}

void CZ26_Rmp::WriteOutputs() {
    if (!initialised_) return;
    for (int i = 0; i < kKeyCount; ++i) keys_[i].SetPressed(out_->key[i] != 0);
    onOff_.SetPosition(out_->on ? SwitchClass::kUp : SwitchClass::kDown);
}

void CZ26_Rmp::FormatWindows(char (&standby)[kWindowSize], char (&active)[kWindowSize]) const {
    // The null test covers calls before Initialise. Power is checked ahead of the test, so an
    // unpowered panel stays blank during a lamp test.
    if (!in_ || !in_->powered) {
        CopyText(standby, "       ", kWindowSize);
        CopyText(active, "       ", kWindowSize);
        return;
    }
    if (in_->test) {
        CopyText(standby, "8888888", kWindowSize);
        CopyText(active, "8888888", kWindowSize);
        return;
    }
    const int side = rmp_;
    switch (mode_) {
        case kVhf1:
        case kVhf2:
        case kVhf3: {
            const float stby = comm_[mode_].GetUnits();
            // The lowest VHF value, 30000 / 1000 = 30.000, falls under the limit and shows as
            // data; one fine step up, 30.005, shows as a frequency.
            if (stby > kDataMode) FormatText(standby, kWindowSize, "%7.3f", static_cast<double>(stby));
            else CopyText(standby, "   dAtA", kWindowSize);
            const float act = in_->active[mode_];
            // A value that is not a number fails this comparison and so shows as data, not as 0.
            if (act > kDataMode) FormatText(active, kWindowSize, "%7.3f", Shown(act));
            else CopyText(active, "   dAtA", kWindowSize);
            return;
        }
        case kHf1:
        case kHf2:
        case kAm:
            FormatText(standby, kWindowSize, "%7.3f", static_cast<double>(comm_[mode_].GetUnits()));
            FormatText(active, kWindowSize, "%7.3f", Shown(in_->active[mode_]));
            return;
        case kVor:
        case kIls: {
            const bool vor = mode_ == kVor;
            // Both forms fill the seven cells: 112.55 gives " 112.550" less one blank, as %7.3f
            // yields "112.550", and course 121 gives " C- 121".
            if (navigationSelection_ == 0)
                FormatText(standby, kWindowSize, "%7.3f",
                           static_cast<double>((vor ? vorFrequency_ : ilsFrequency_).GetUnits()));
            else
                FormatText(standby, kWindowSize, " C- %03d", (vor ? vorCourse_ : ilsCourse_).GetValue());
            FormatText(active, kWindowSize, "%7.3f",
                       Shown(vor ? InputFloat(offsetof(RmpInputs, vor) + 4 * side) : in_->ils));
            return;
        }
        case kMls:
            CopyText(standby, "-----", kWindowSize);
            CopyText(active, "      ", kWindowSize);
            return;
        default:
            FormatText(standby, kWindowSize, "  %5.1f", static_cast<double>(adfFrequency_.GetUnits()));
            FormatText(active, kWindowSize, "  %5.1f", Shown(InputFloat(offsetof(RmpInputs, adf) + 4 * side)));
            return;
    }
}

void CZ26_Rmp::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& k : keys_) k.Draw(dc);
    // The lit cover needs power, plus either the lamp test or back-up navigation.
    const bool lit = in_->powered && (in_->test || backUp_);
    if (lit) guardOn_.Draw(dc);
    else guard_.Draw(dc);
    onOff_.Draw(dc);
    knob_.Draw(dc);
    char standby[kWindowSize];
    char active[kWindowSize];
    FormatWindows(standby, active);
    standbyWindow_.SetDisplay(standby, dc);
    activeWindow_.SetDisplay(active, dc);
}
