/*
 * Turns knob and button actions into selected speed, heading, altitude and vertical speed in the
 * shared block, and converts the speed window between knots and Mach. Initialise must succeed
 * first, since it finds the areas and creates the atmosphere model used by the conversions.
 * Process handles the buttons, lets KnobPass publish the knob values, and only then switches
 * modes, because the conversions start from the published speed. ApplyRequests runs separately and
 * sets knobs from requests in the input area. The speed knob holds knots or Mach x 1000 in one
 * number, which is why the mode flag and the value must change together.
 */
#include "CFcuPanel.h"

#include <cmath>

#include "AutoThrustFields.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "PanelControls.h"

namespace {
constexpr std::size_t kAutoflightAltitude = autothrust_fields::kAltitude;  // double, m
constexpr double kMetresPerSecondPerKnot = 0.5144456333854638;
// The inverse of the factor above: 250 kt is about 128.6 m/s, and 128.6 m/s gives 250 kt again.
constexpr double kKnotsPerMetrePerSecond = 1.94384;
// Mach mode begins at this speed-knob value (Mach x 1000).
constexpr int kMachFloor = 400;
// The speed a Mach conversion may give: at 400 the knob would read Mach .40.
constexpr int kLowestConvertedSpeed = 110;
// One below the floor, so that SetSpeed never takes a converted speed for a Mach value.
constexpr int kHighestConvertedSpeed = kMachFloor - 1;

struct ButtonPlace {
    const char* picture;
    int x, y;
};
// Row i describes buttons_[i], so the rows must keep the order of the button index constants.
constexpr ButtonPlace kButtons[CFcuPanel::kButtonCount] = {
    {"Buttons\\AutoP1", 240, 110}, {"Buttons\\AutoP2", 290, 110},   {"Buttons\\AutoT", 265, 155},
    {"Buttons\\FcuLoc", 165, 165}, {"Buttons\\FcuApp", 465, 165},   {"Buttons\\FcuAlt", 355, 165},
    {"Buttons\\FcuButton", 27, 70}, {"Buttons\\FcuButton", 265, 70}, {"Buttons\\FcuButton", 425, 70}};

// A request value as a whole number; false (nothing to set) for a value that is not a number.
bool RequestValue(float value, double scale, int& out) {
    // The range is limited before the cast because converting a double that doesn't fit an int is
    // undefined. The fraction is dropped: 249.7 at scale 1 gives 249, and 350 at scale 100 gives
    // 35000.
    const double v = static_cast<double>(value) * scale;
    if (!std::isfinite(v)) return false;
    out = static_cast<int>(Limit(-1.0e9, v, 1.0e9));
    return true;
}
}  // namespace

CFcuPanel::CFcuPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2040 FcuPanel $Revision: 1.9 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2040 FcuPanel.h $Revision: 1.3 $ ") {}

CFcuPanel::~CFcuPanel() = default;

bool CFcuPanel::IsFitValid() {
    out_ = PanelAreaForFit<FcuPanelOutputs>(Block(), aircraftFit_);
    in_ = PanelAreaForFit<FcuPanelInputs>(Block(), aircraftFit_);
    narrowBody_ = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    return out_ && in_;
}

const RotaryKnobClass& CFcuPanel::GetKnob(int knob) const {
    switch (knob) {
        // The altitude index returns the thousands knob in both altitude modes, and an unknown
        // index returns the speed knob.
        case kHdgKnob: return hdgKnob_;
        case kAltKnob: return altKnob_;
        case kVsKnob: return vsKnob_;
        default: return spdKnob_;
    }
}

bool CFcuPanel::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising FCU panel items");
    SetOrigin(x, y);
    if (!Block()) {
        // The text of the panel this one was made from.
        SetErrorText("CHydPanelPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!IsFitValid()) {
        SetErrorText("CFcuPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    knobRowOffset_ = 100;
    // The speed and Mach conversions dereference this without a check, so it has to exist before
    // initialised_ is set.
    atmosphere_ = std::make_unique<CAtmosphere>(0);

    for (int i = 0; i < kButtonCount; ++i) {
        // The narrow body has a different picture on the kAlt button; its place and index stay the
        // same.
        const char* picture = i == kAlt && narrowBody_ ? "Buttons\\FcuExped" : kButtons[i].picture;
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, picture, i, originX_, originY_, kButtons[i].x, kButtons[i].y, true,
                                        true, scale_)))
            return false;
    }
    auto knob = [&](RotaryKnobClass& control, const char* rest, const char* pushed, const char* pulled, int kx, int ky,
                    int step, int maximum, int minimum) {
        RotaryKnobDesc desc;
        desc.folder = folder;
        desc.rest = rest;
        desc.pushed = pushed;
        desc.pulled = pulled;
        desc.x = kx;
        desc.y = ky;
        desc.originX = originX_;
        desc.originY = originY_;
        desc.step = step;
        desc.maximum = maximum;
        desc.minimum = minimum;
        desc.scale = scale_;
        return InitialiseControl(*this, control, desc);
    };
    // The range spans both units of the window, knots from 100 and Mach x 1000 up to 1100.
    if (!knob(spdKnob_, "SpdKnob.bmp", "SpdKnobPush.bmp", "SpdKnobPull.bmp", 55, knobRowOffset_, 1, 1100, 100))
        return false;
    spdKnob_.EnableFastRepeat();
    if (!knob(hdgKnob_, "HdgKnob.bmp", "HdgKnobPush.bmp", "HdgKnobPull.bmp", 145, knobRowOffset_, 1, 359, 0))
        return false;
    hdgKnob_.EnableFastRepeat();
    if (!knob(altKnob_, "AltKnob.bmp", "AltKnobPush.bmp", "AltKnobPull.bmp", 345, knobRowOffset_ - 10, 1000, 50000,
              1000))
        return false;
    altKnob_.SetRange(50000, 1000);
    // The hundreds knob has the same place as the thousands knob. KnobPass lets only the active
    // one of the two handle the mouse.
    if (!knob(alt100Knob_, "AltKnob100.bmp", "AltPush100.bmp", "AltKnobPull.bmp", 345, knobRowOffset_ - 10, 100,
              50000, 100))
        return false;
    alt100Knob_.SetRange(50000, 100);
    vsKnob_.SetFixedStep();
    if (!knob(vsKnob_, "VsKnob.bmp", "VsKnobPush.bmp", "VsKnobPull.bmp", 465, knobRowOffset_, 50, 6000, -6000))
        return false;
    // Every knob starts at a value of its range.
    for (RotaryKnobClass* k : {&spdKnob_, &hdgKnob_, &altKnob_, &alt100Knob_, &vsKnob_}) k->SetValue(k->GetValue());

    auto window = [&](int w, int cells, int wx, int wy) {
        PanelDisplayDesc desc;
        desc.count = cells;
        desc.folder = folder;
        desc.x = wx;
        desc.y = wy;
        desc.originX = originX_;
        desc.originY = originY_;
        desc.scale = scale_;
        return InitialiseControl(*this, windows_[w], desc);
    };
    auto light = [&](LightClass& control, const char* picture, int id, int lx, int ly) {
        return InitialiseControl(*this, control,
                                 ButtonAt(folder, picture, id, originX_, originY_, lx, ly, true, true, scale_));
    };
    // Each chain stops at the first control that fails, and returning here leaves initialised_
    // false.
    if (!window(kSpdWindow, 3, 52, 29) || !light(spdLabel_, "Lights\\FcuSpd", 0, 52, 14) ||
        !light(machPoint_, "Lights\\MachPoint", 10, 72, 23))
        return false;
    if (!window(kHdgWindow, 3, 150, 29) || !light(hdgLabel_, "Lights\\HdgTrk", 1, 150, 14) ||
        !light(latLabel_, "Lights\\FcuLat", 8, 210, 14))
        return false;
    latLabel_.SetLamp(true, false);
    if (!window(kAltWindow, 5, 340, 29) || !light(altLabel_, "Lights\\FcuAlt", 5, 340, 14)) return false;
    altLabel_.SetLamp(false, false);
    if (!window(kVsWindow, 5, 440, 29) || !light(vsLabel_, "Lights\\VsFpa", 4, 490, 14)) return false;
    if (!light(centreHdgLabel_, "Lights\\HdgTrk", 6, 245, 30) || !light(centreVsLabel_, "Lights\\VsFpa", 7, 275, 27))
        return false;
    if (!light(speedDot_, "Lights\\FcuDot", 2, 102, 29) || !light(headingDot_, "Lights\\FcuDot", 3, 212, 33) ||
        !light(altitudeDot_, "Lights\\FcuDot", 8, 425, 29))
        return false;
    // Without its blank picture the FCU only loses the blanking of the whole panel.
    blankLoaded_ = blank_.Initialise(ButtonAt(folder, "Blanks\\Fcu", 6, originX_, originY_, 40, 16, true, true, scale_));
    // Gives readers of the block a speed within the knob's range before the first KnobPass.
    out_->selectedSpeed = 100;
    initialised_ = true;
    return true;
}

int CFcuPanel::Now() const { return GetField<std::int32_t>(Block(), GenericBlock::kSimUtcTime); }

void CFcuPanel::SetSpeed(int value) {
    // The mode follows from the value: 399 means 399 kt, 400 means Mach .400. A caller that wants
    // to decide the mode itself must set mach_ after this call.
    spdKnob_.SetValue(value);
    mach_ = value >= kMachFloor;
}

void CFcuPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    const bool test = in_->lampTest != 0;
    // Ties each lit button to its lamp byte and to the output byte that shows it held, so the two
    // loops below can't mix them up.
    const struct {
        int button;
        std::uint8_t lamp;
        std::uint8_t* held;
    } lampButtons[] = {{kAp1, in_->ap1Lamp, &out_->ap1Button},   {kAp2, in_->ap2Lamp, &out_->ap2Button},
                       {kAthr, in_->athrLamp, &out_->athrButton}, {kAppr, in_->apprLamp, &out_->apprButton},
                       {kLoc, in_->locLamp, &out_->locButton},    {kAlt, in_->altLamp, &out_->altButton}};
    for (const auto& b : lampButtons) buttons_[b.button].ProcessOnOff(&event, b.lamp != 0, test);
    for (const auto& b : lampButtons) *b.held = buttons_[b.button].IsPressed() ? 1 : 0;
    // These three buttons have no lamp of their own, so only the lamp test lights them.
    for (int b : {kSpdMach, kHdgTrk, kMetricAlt}) buttons_[b].ProcessOnOff(&event, false, test);
    out_->spdMachButton = buttons_[kSpdMach].IsPressed() ? 1 : 0;
    out_->hdgTrkButton = buttons_[kHdgTrk].IsPressed() ? 1 : 0;
    out_->metricAltButton = buttons_[kMetricAlt].IsPressed() ? 1 : 0;

    // Must run before the mode switches below, since the conversions read the selectedSpeed that
    // it publishes.
    KnobPass(event);

    spdLabel_.SetLamp(!mach_, test);
    vsLabel_.SetLamp(!trkFpa_, test);
    spdMachButton_.SetBool(buttons_[kSpdMach].IsPressed());
    // Acts on the rising edge, so holding the button down toggles once.
    if (spdMachButton_.Rising()) ToggleSpeedMach();
    hdgTrkButton_.SetBool(buttons_[kHdgTrk].IsPressed());
    if (hdgTrkButton_.Rising()) {
        trkFpa_ = !trkFpa_;
        // The two modes use different units and ranges, so a value from one has no meaning in the
        // other and the knob starts again at 0.
        vsKnob_.SetValue(0);
    }
    SetLabels(test);
    SetDots(in_->speedManaged != 0, in_->lateralManaged != 0, in_->verticalManaged != 0, test);
    out_->speedManaged = in_->speedManaged;
    out_->lateralManaged = in_->lateralManaged;
    out_->verticalManaged = in_->verticalManaged;
    out_->machMode = mach_ ? 1 : 0;
    out_->trkFpaMode = trkFpa_ ? 1 : 0;
    out_->alt100Mode = alt100_ ? 1 : 0;
    // A request for the mode already in use is ignored. machMode was written above, so a change
    // made here reaches that byte on the next processed pass.
    if (in_->leaveMach && mach_) {
        mach_ = false;
        MachToSpeed();
    } else if (in_->enterMach && !mach_) {
        mach_ = true;
        SpeedToMach();
    }
}

void CFcuPanel::SetLabels(bool test) {
    hdgLabel_.SetLamp(trkFpa_, test);
    centreHdgLabel_.SetLamp(trkFpa_, test);
    centreVsLabel_.SetLamp(!trkFpa_, test);
}

void CFcuPanel::SetDots(bool speed, bool lateral, bool vertical, bool test) {
    speedDot_.SetLamp(speed, test);
    // The approach and localiser lamps light the heading dot even without managed lateral
    // guidance. The altitude dot follows the approach lamp but not the localiser lamp.
    headingDot_.SetLamp(lateral || in_->apprLamp || in_->locLamp, test);
    altitudeDot_.SetLamp(vertical || in_->apprLamp, test);
}

void CFcuPanel::PushPull(int knob, RotaryKnobClass& control, const CockpitMouseEvent& event) {
    bool pulled = false;
    bool pushed = false;
    // Cleared on each call, so it marks a push for a single pass, while pushed_ and pulled_ stay
    // latched until the hold runs out in KnobPass. The hold counter is shared by all knobs, so a
    // new push or pull on one of them restarts it for the others too.
    pushedNow_[knob] = false;
    if (!control.ProcessPushPull(event, pulled, pushed)) return;
    if (pulled) {
        pulled_[knob] = true;
        pushPullHold_ = pullHoldLength_;
    }
    if (pushed) {
        pushed_[knob] = true;
        pushedNow_[knob] = true;
        pushPullHold_ = pushHoldLength_;
    }
}

void CFcuPanel::KnobPass(const CockpitMouseEvent& event) {
    // Speed or Mach.
    spdKnob_.SetStep(mach_ ? 10 : 1);
    spdKnob_.Process(event);
    const bool spdChanged = spdKnob_.IsChanged();
    // True only on the first pass of a turn, not while the turning goes on.
    const bool spdStarted = spdChanged && !spdChangedBefore_;
    spdChangedBefore_ = spdChanged;
    spdTimer_.NoteKnob(spdChanged);
    PushPull(kSpdKnob, spdKnob_, event);
    managedSpeed_ = static_cast<int>(in_->managedSpeedTarget);
    // Chooses the speed a pull would select. The first pass of a turn takes the managed target, so
    // turning starts from there; while the timer runs it is the speed last published; otherwise it
    // is the value offered by the input area.
    if (spdStarted) pullSpeed_ = managedSpeed_;
    else if (spdTimer_.IsRunning(Now())) pullSpeed_ = out_->selectedSpeed;
    else pullSpeed_ = static_cast<int>(in_->pullSpeed);
    // Repeated on each pass while the pull is latched, and it may change the mode, because
    // SetSpeed derives that from the value.
    if (pulled_[kSpdKnob]) SetSpeed(pullSpeed_);
    const int speed = spdKnob_.GetValue();
    // Mach is published to the nearest hundredth: 786 becomes 791 / 10 * 10 = 790. The knob itself
    // keeps 786.
    out_->selectedSpeed = static_cast<std::uint16_t>(mach_ ? (speed + 5) / 10 * 10 : speed);
    // Uses SetValue rather than SetSpeed so that limiting the value can't change the mode. The
    // knots limit of 399 stays just below the Mach floor.
    spdKnob_.SetValue(mach_ ? LimitInt(10, speed, 999) : LimitInt(100, speed, 399));
    // Comes after the speed was published, so a preset reaches selectedSpeed on the next pass.
    if (in_->speedPreset) SetSpeed(static_cast<int>(in_->speedPreset));

    // Heading or track.
    hdgKnob_.ProcessWrapping(event);
    hdgTimer_.NoteKnob(hdgKnob_.IsChanged());
    PushPull(kHdgKnob, hdgKnob_, event);
    out_->selectedHeading = static_cast<std::uint16_t>(hdgKnob_.GetValue());

    // Altitude, by thousands or hundreds of feet.
    int request = 0;
    // Requests come in hundreds of feet, so 350 sets 35000. Zero stands for the lowest value of
    // each knob, 1000 or 100. Both knobs are set so that the request holds in either mode.
    if (in_->altitude.set && RequestValue(in_->altitude.value, 100.0, request)) {
        altKnob_.SetValue(request == 0 ? 1000 : request);
        alt100Knob_.SetValue(request == 0 ? 100 : request);
    }
    // Detects the start of a click on the active knob. The mode itself is changed only after that
    // knob has been processed, so this pass finishes in the old mode.
    const bool toggle = event.type == 2 && previousEventType_ == 0 && ActiveAltKnob().IsOverKnob(event);
    int altitude = 0;
    if (alt100_) {
        alt100Knob_.Process(event);
        altKnobChanged_ = alt100Knob_.IsChanged();
        PushPull(kAltKnob, alt100Knob_, event);
        altitude = alt100Knob_.GetValue();
        // The inactive thousands knob follows, rounded to the nearest thousand: 12400 gives 12000
        // and 12500 gives 13000.
        altKnob_.SetValue(LimitInt(100, (altitude + 500) / 1000 * 1000, 50000));
        if (toggle) alt100_ = false;
    } else {
        altKnob_.Process(event);
        altKnobChanged_ = altKnob_.IsChanged();
        PushPull(kAltKnob, altKnob_, event);
        altitude = LimitInt(1000, altKnob_.GetValue(), 50000);
        // The hundreds knob can take the value without rounding, so switching to it doesn't move
        // the altitude.
        alt100Knob_.SetValue(altitude);
        if (toggle) alt100_ = true;
    }
    previousEventType_ = event.type;
    // Published in hundreds of feet: 35000 becomes 350.
    out_->selectedAltitude = static_cast<std::uint16_t>(altitude / 100);

    // Vertical speed or flight-path angle.
    if (trkFpa_) {
        // Step and range are set on each pass before the knob is processed, so a change of mode
        // takes effect with the next turn.
        vsKnob_.SetStep(1);
        vsKnob_.SetRange(90, -90);
    } else {
        vsKnob_.SetStep(100);
        vsKnob_.SetRange(6000, -6000);
    }
    vsKnob_.Process(event);
    vsTimer_.NoteKnob(vsKnob_.IsChanged());
    PushPull(kVsKnob, vsKnob_, event);
    // While the window is dashed the knob follows the synchronised value of the current mode. The
    // push is handled after this, so it still forces 0.
    if (in_->vsDashed && in_->vsSyncValid) vsKnob_.SetValue(trkFpa_ ? in_->fpaSync : in_->vsSync);
    if (pushedNow_[kVsKnob]) vsKnob_.SetValue(0);
    out_->selectedVerticalSpeed = static_cast<std::int16_t>(vsKnob_.GetValue());
    out_->trkFpaMode = trkFpa_ ? 1 : 0;

    auto action = [this](bool changed, int knob) {
        // Later tests override earlier ones: a latched pull beats a latched push, and both beat a
        // turn.
        std::uint8_t code = changed ? FcuPanelOutputs::kTurned : FcuPanelOutputs::kNoAction;
        if (pushed_[knob]) code = FcuPanelOutputs::kPushed;
        if (pulled_[knob]) code = FcuPanelOutputs::kPulled;
        return code;
    };
    // While SelectSpeed's hold is running, the pulled code is published whatever the knob itself
    // did.
    out_->spdKnobAction = selectHold_ > 0 ? std::uint8_t{FcuPanelOutputs::kPulled} : action(spdChanged, kSpdKnob);
    out_->altKnobAction = action(altKnobChanged_, kAltKnob);
    out_->vsKnobAction = action(vsKnob_.IsChanged(), kVsKnob);
    out_->hdgKnobAction = action(hdgKnob_.IsChanged(), kHdgKnob);
    // Counted after the codes are written, so a hold of 3 that isn't restarted publishes its
    // action on three passes, then the latches of all knobs are cleared together.
    if (pushPullHold_ > 0) --pushPullHold_;
    if (pushPullHold_ <= 0)
        for (int k = 0; k < kKnobCount; ++k) pushed_[k] = pulled_[k] = false;
}

void CFcuPanel::ToggleSpeedMach() {
    // Leaving Mach is possible at any time.
    if (mach_) {
        mach_ = false;
        MachToSpeed();
        return;
    }
    const double altitude = GetField<double>(Block(), kAutoflightAltitude);
    const double cas = out_->selectedSpeed * kMetresPerSecondPerKnot;
    AirDataRecord air{};
    atmosphere_->GetAirData(altitude, atmosphere_->CasToTas(cas, altitude), air);
    // Entry needs more than Mach 0.44, well above the floor of 400 at which SetSpeed would fall
    // back to knots. A refused press leaves both mode and value unchanged.
    if (air.mach > 0.44) {
        mach_ = true;
        SpeedToMach();
    }
}

void CFcuPanel::MachToSpeed() {
    spdLabel_.SetLamp(true, false);
    // With managed speed only the label changes; the knob value is left alone.
    if (in_->speedManaged) return;
    const double altitude = GetField<double>(Block(), kAutoflightAltitude);
    AirDataRecord air{};
    // Mach is turned into true airspeed at the current altitude, and the air data then give the
    // calibrated airspeed. A published 780 enters as Mach 0.78.
    atmosphere_->GetAirData(altitude, atmosphere_->MachToTas(out_->selectedSpeed / 1000.0, altitude), air);
    const double knots = air.calibratedAirspeed * kKnotsPerMetrePerSecond;
    SetSpeed(static_cast<int>(Limit(kLowestConvertedSpeed, knots, kHighestConvertedSpeed)));
}

void CFcuPanel::SpeedToMach() {
    spdLabel_.SetLamp(false, false);
    if (in_->speedManaged) return;
    const double altitude = GetField<double>(Block(), kAutoflightAltitude);
    AirDataRecord air{};
    atmosphere_->GetAirData(altitude, atmosphere_->CasToTas(out_->selectedSpeed * kMetresPerSecondPerKnot, altitude),
                            air);
    // Mach 0.7856 gives 785, which SetSpeed recognises as Mach. The upper limit is the knob's
    // maximum.
    SetSpeed(static_cast<int>(Limit(0.0, air.mach * 1000.0, 1100.0)));
}

void CFcuPanel::SelectSpeed() {
    if (!initialised_) return;
    // Imitates a pull of the speed knob for a number of steps. The count is taken down in
    // ApplyRequests, and the byte is written directly so that readers needn't wait for the next
    // Process.
    selectHold_ = pullHoldLength_;
    out_->spdKnobAction = FcuPanelOutputs::kPulled;
    // The window's speed published at once, as the knob pass would.
    const int speed = spdKnob_.GetValue();
    out_->selectedSpeed = static_cast<std::uint16_t>(mach_ ? (speed + 5) / 10 * 10 : speed);
}

void CFcuPanel::ApplyRequests() {
    // When the hold below reaches 0, the pulled code is withdrawn only if no real pull is latched
    // and the byte still holds that code.
    if (!initialised_) return;
    // Counted here, every step, whether the panel is processed or not.
    if (selectHold_ > 0 && --selectHold_ == 0 && !pulled_[kSpdKnob] &&
        out_->spdKnobAction == FcuPanelOutputs::kPulled)
        out_->spdKnobAction = FcuPanelOutputs::kNoAction;
    int value = 0;
    if (in_->speed.set) {
        const float request = in_->speed.value;
        // The size of the number tells the unit: 0.75 is a Mach request and sets 750, while 250 is
        // in knots.
        const bool machRequest = request < 1.0f;
        if (RequestValue(request, machRequest ? 1000.0 : 1.0, value)) {
            mach_ = machRequest;
            SetSpeed(value);
        }
    }
    if (in_->heading.set && RequestValue(in_->heading.value, 1.0, value)) hdgKnob_.SetValue(value);
    if (in_->altitude.set && RequestValue(in_->altitude.value, 100.0, value)) altKnob_.SetValue(value);
    // Vertical speed and flight-path angle share one knob, so a request is taken only in its own
    // mode; otherwise a value in the wrong unit would be set.
    if (in_->verticalSpeed.set && !trkFpa_ && RequestValue(in_->verticalSpeed.value, 1.0, value))
        vsKnob_.SetValue(value);
    if (in_->flightPathAngle.set && trkFpa_ && RequestValue(in_->flightPathAngle.value, 1.0, value))
        vsKnob_.SetValue(value);
}

void CFcuPanel::RefreshFromBlock() {
    if (!initialised_) return;
    const bool test = in_->lampTest != 0;
    // External mode updates the button lamps only, and no mouse event is involved.
    buttons_[kAp1].SetLamps(in_->ap1Lamp != 0, test);
    buttons_[kAp2].SetLamps(in_->ap2Lamp != 0, test);
    buttons_[kAthr].SetLamps(in_->athrLamp != 0, test);
    buttons_[kAppr].SetLamps(in_->apprLamp != 0, test);
    buttons_[kLoc].SetLamps(in_->locLamp != 0, test);
    buttons_[kAlt].SetLamps(in_->altLamp != 0, test);
}

void CFcuPanel::SetSettings(const FcuSettingRecord& record) {
    SetSpeed(record.speed);
    hdgKnob_.SetValue(record.heading);
    vsKnob_.SetValue(record.verticalSpeed);
    altKnob_.SetValue(alt100_ ? LimitInt(100, record.altitude, 49900) : LimitInt(1000, record.altitude, 49000));
    alt100Knob_.SetValue(record.altitude100);
    trkFpa_ = record.trkFpa != 0;
    // Set after SetSpeed, whose own choice of mode is thereby replaced by the recorded one.
    mach_ = record.mach != 0;
    alt100_ = record.alt100 != 0;
}

void CFcuPanel::GetSettings(FcuSettingRecord& record) const {
    record.speed = spdKnob_.GetValue();
    record.heading = hdgKnob_.GetValue();
    // Both altitude knobs are stored because the thousands knob may hold only a rounded copy of
    // the hundreds value.
    record.altitude = altKnob_.GetValue();
    record.altitude100 = alt100Knob_.GetValue();
    record.verticalSpeed = vsKnob_.GetValue();
    record.mach = mach_ ? 1 : 0;
    record.trkFpa = trkFpa_ ? 1 : 0;
    record.alt100 = alt100_ ? 1 : 0;
}
