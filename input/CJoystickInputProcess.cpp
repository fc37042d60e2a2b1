// One frame of the joystick library: the assignments matched to the polled
// devices, then sticks, levers, pedals, tillers, buttons, brakes, the eye
// point and the panel add-on written into the generic block.
#include <cmath>
#include <cstdio>

#include "BlockField.h"
#include "CJoystickInput.h"
#include "FiniteField.h"
#include "JoystickFields.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace joystick_fields;

namespace {
using R = JoystickConfigRecord;

// Axis assignments with the control that names them, in matching order.
struct AxisMatch {
    // Subscript into record_->axes, where the assignment to be matched is stored.
    int index;
    // Control number passed to MatchDevice, which uses it only to name the control in a no-match
    // message.
    int control;
};
constexpr AxisMatch kAxisMatches[] = {
    {R::kPitch1, CJoystickInput::kPitchL}, {R::kPitch2, CJoystickInput::kPitchR},
    {R::kRoll1, CJoystickInput::kRollL},   {R::kRoll2, CJoystickInput::kRollR},
    {R::kPedal1, CJoystickInput::kPedalL}, {R::kPedal2, CJoystickInput::kPedalR},
    {R::kTiller1, CJoystickInput::kTillerL}, {R::kTiller2, CJoystickInput::kTillerR},
    {R::kLever1, CJoystickInput::kLeverL}, {R::kLever2, CJoystickInput::kLeverR},
};

// Each id is both a subscript into record_->buttons and the control number for MatchDevice. The
// order here sets the order in which no-match messages are added.
constexpr int kMatchedButtons[] = {1, 17, 0, 18, 2, 19, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 11, 16, 23, 24, 20, 21, 25};
constexpr int kReadButtons[] = {0, 18, 1, 17, 2, 19, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 11, 16, 20, 21, 23, 24};

// The side-stick channels: assignment, gain and band fields, output, lag filter.
struct StickChannel {
    int index;
    // Gain, band and output are positions in the generic block, not values. The first two are
    // looked up again on each frame, so a changed gain or band acts at once.
    std::size_t gain;
    std::size_t band;
    std::size_t output;
};
// The order matters: entry i uses filter kFilterPitch1 + i and fills stick_[i], and
// WriteCombinedControls takes stick_[0] as pitch and stick_[2] as roll.
constexpr StickChannel kSticks[4] = {
    {R::kPitch1, kPitchGain1, kPitchBand1, kStation1 + kPitch},
    {R::kPitch2, kPitchGain2, kPitchBand2, kStation2 + kPitch},
    {R::kRoll1, kRollGain1, kRollBand1, kStation1 + kRoll},
    {R::kRoll2, kRollGain2, kRollBand2, kStation2 + kRoll},
};
// ProcessPedalsAndTillers keeps entry 0 as pedal1_ and entry 2 as tiller1_, so reordering these
// rows would change the combined pedal and tiller.
constexpr StickChannel kPedals[4] = {
    {R::kPedal1, kPedalGain1, kPedalBand1, kStation1 + kPedal},
    {R::kPedal2, kPedalGain2, kPedalBand2, kStation2 + kPedal},
    {R::kTiller1, kTillerGain1, kTillerBand1, kStation1 + kTiller},
    {R::kTiller2, kTillerGain2, kTillerBand2, kStation2 + kTiller},
};

// One lag step; a filter driven to a value that is not finite starts again from 0.
double Lag(EngineeringFilter& filter, double x, double dt) {
    const double y = filter.Filter(x, dt);
    if (std::isfinite(y)) return y;
    filter.SetOutput(0.0);
    return 0.0;
}
}  // namespace

// Runs one frame and returns 0 whether or not it did any work. The steps pass data through the
// block and member fields, so their order is part of the result.
int CJoystickInput::ProcessInputs(double dt, JoystickState* const states[], int count, int attachedMinusOne) {
    if (!block_ || !states) return 0;
    // A bad or negative time step counts as no time passed, so the brake ramps can't run backwards
    // and the filters don't receive the bad step.
    if (!std::isfinite(dt) || dt < 0.0) dt = 0.0;
    const JoystickState* const* polled = states;
    if (count > kSlotCount) count = kSlotCount;
    // The slots read this frame: those polled, and never beyond the states given.
    slots_ = deviceCount_ < count ? deviceCount_ : (count < 0 ? 0 : count);

    // First-frame set-up. The missing-device check looks through the whole clamped count, while
    // matching uses only slots_. The lever time constants are read from the block here and not
    // again on later frames.
    if (callCounter_ == 0) {
        CheckMissingDevices(polled, count);
        ApplyAssignments(polled, slots_);
        UpdateLeverFilters();
    }
    // Stops at the largest int, because wrapping round could bring the counter back to 0 and
    // repeat the first-frame set-up.
    if (callCounter_ < 0x7FFFFFFF) ++callCounter_;
    // A change in the number of attached devices may move a device to another slot, so all
    // assignments are matched again.
    if (attachedMinusOne != lastAttachedMinusOne_) {
        ApplyAssignments(polled, slots_);
        lastAttachedMinusOne_ = attachedMinusOne;
    }

    ProcessSticks(dt, polled);
    ProcessLevers(dt, polled);
    ProcessPedalsAndTillers(polled);
    // Must come before the button fields, brakes, cockpit flags and engine buttons, which all read
    // buttonStates_.
    ReadButtons(polled);
    WriteButtonFields();
    UpdateBrakes(dt);
    WriteEyePov(polled);
    WriteCockpitFlags();
    // Runs after WriteButtonFields because it may replace a lever's own reverse flag with the
    // combined one. It also copies kAnyAtDisconnect as the block holds it before
    // WriteCombinedControls updates it further down.
    WriteLeverRecord(0);
    WriteLeverRecord(1);
    WriteCombinedControls();
    SetField<std::int32_t>(block_, kDevicesMinusOne, attachedMinusOne);
    // Needs the lever records written above, since the map takes its input from them and not from
    // the lever outputs.
    WriteMappedLevers();
    WriteEngineButtons();
    ProcessPanelAddOn(polled);
    return 0;
}

void CJoystickInput::CheckMissingDevices(const JoystickState* const states[], int count) {
    for (const SlotRecord& slot : record_->slots) {
        const std::uint32_t id = static_cast<std::uint32_t>(slot.id);
        // Id 0 marks an empty slot record and is not reported.
        if (id == 0) continue;
        bool found = false;
        for (int i = 0; i < count; ++i)
            if (states[i] && states[i]->deviceId == id) found = true;
        if (found) continue;
        char text[kMessageSize];
        FormatText(text, sizeof(text), "Missing JoyStick %d", slot.id);
        AddMessage(text);
    }
}

void CJoystickInput::ApplyAssignments(const JoystickState* const states[], int count) {
    // With defaults_ set, the slots already in the record stay as they are.
    if (defaults_) return;
    for (const AxisMatch& m : kAxisMatches) {
        AxisAssignment& a = record_->axes[m.index];
        // MatchDevice takes deviceId by reference, so this call can rewrite the id in the record
        // as well as the slot.
        a.slot = MatchDevice(false, m.control, a.deviceId, states, count);
    }
    record_->eyePov.slot = MatchDevice(false, kEyeView, record_->eyePov.deviceId, states, count);
    for (int id : kMatchedButtons) {
        ButtonAssignment& b = record_->buttons[id];
        b.slot = MatchDevice(true, id, b.deviceId, states, count);
    }
}

// Returns the first slot whose device has the wanted id. With devices 11 and 22 attached, id 22
// gives slot 1. Id 33 adds a message, then gives -1, or slot 0 when generic_ is set.
int CJoystickInput::MatchDevice(bool button, int control, std::uint32_t& deviceId,
                                const JoystickState* const states[], int count) {
    for (int i = 0; i < count && i < kSlotCount; ++i)
        if (states[i] && states[i]->deviceId == deviceId) return i;
    // Id 0 means no device was chosen, so failing to match it is not worth a message.
    if (deviceId != 0) {
        char text[kMessageSize];
        FormatText(text, sizeof(text), "JoyStick Id for %s in the ini file has no match with any attached Joy sticks",
                   button ? ButtonName(control) : AxisControlName(control));
        AddMessage(text);
    }
    if (!generic_) return -1;
    // Storing the id of slot 0 makes the fallback last: later matching looks for that device
    // instead of the one first configured.
    deviceId = slot0DeviceId_;
    return 0;
}

void CJoystickInput::ProcessSticks(double dt, const JoystickState* const states[]) {
    for (int i = 0; i < 4; ++i) {
        const StickChannel& c = kSticks[i];
        const AxisAssignment& a = record_->axes[c.index];
        double value = FiniteOr(GetAxisValue(a.axis, a.slot, states, slots_) * Block(c.gain));
        // The lag runs before the dead band, so the band is applied to the smoothed value and the
        // filter state never sees the band's cut.
        value = Lag(*filters_[kFilterPitch1 + i], value, dt);
        stick_[i] = DeadBand(value, Block(c.band));
        PutDouble(c.output, stick_[i]);
    }
}

// Same gain and dead band as the sticks but without a lag filter, hence no dt.
void CJoystickInput::ProcessPedalsAndTillers(const JoystickState* const states[]) {
    for (int i = 0; i < 4; ++i) {
        const StickChannel& c = kPedals[i];
        const AxisAssignment& a = record_->axes[c.index];
        const double value = DeadBand(FiniteOr(GetAxisValue(a.axis, a.slot, states, slots_) * Block(c.gain)),
                                      Block(c.band));
        if (i == 0) pedal1_ = value;
        if (i == 2) tiller1_ = value;
        PutDouble(c.output, value);
    }
}

void CJoystickInput::ReadButtons(const JoystickState* const states[]) {
    for (int id : kReadButtons) {
        const ButtonAssignment& b = record_->buttons[id];
        // A button number of -1 means unassigned and reads as released. The stored state is always
        // 0 or 1.
        buttonStates_[id] = b.button != -1 && ButtonState(states, slots_, b.button, b.slot) ? 1 : 0;
    }
}

void CJoystickInput::WriteButtonFields() {
    const std::uint8_t* b = buttonStates_;
    PutByte(kStation1 + kPtt, b[kPtt1]);
    PutByte(kStation2 + kPtt, b[kPtt2]);
    PutByte(kStation1 + kApDisconnect, b[kApDisc1]);
    PutByte(kStation2 + kApDisconnect, b[kApDisc2]);
    PutByte(kStation1 + kAtDisconnect, b[kAtDisc1]);
    PutByte(kStation2 + kAtDisconnect, b[kAtDisc2]);
    PutByte(kAnyReverse, b[kReverseL] || b[kReverseR]);
    // Holds only the first PTT button for now; WriteCombinedControls overwrites it with either
    // station's later in the frame.
    PutByte(kAnyPtt, b[kPtt1]);
    for (int lever = 0; lever < 2; ++lever) {
        const bool reverse = b[lever == 0 ? kReverseL : kReverseR] != 0;
        PutByte(kLeverRecords + lever * kLeverRecordSize + kLeverReverse, reverse);
        // The mapped record keeps the lever's own reverse button, even when WriteLeverRecord later
        // gives the plain record the combined flag.
        PutByte(kMappedLeverRecords + lever * kLeverRecordSize + kLeverReverse, reverse);
    }
}

void CJoystickInput::UpdateBrakes(double dt) {
    // While the button is held the ramp grows by dt up to 1.0, and release drops it to 0 at once.
    // With dt 0.04 it runs 0.04, 0.08, 0.12, so the brake-on flag, which needs more than 0.1,
    // comes on in the third frame.
    leftBrakeRamp_ = buttonStates_[kBrakeL] ? Limit(0.0, leftBrakeRamp_ + dt, 1.0) : 0.0;
    rightBrakeRamp_ = buttonStates_[kBrakeR] ? Limit(0.0, rightBrakeRamp_ + dt, 1.0) : 0.0;
    for (std::size_t station : {kStation1, kStation2}) {
        PutDouble(station + kBrakeLeft, leftBrakeRamp_);
        PutDouble(station + kBrakeRight, rightBrakeRamp_);
    }
}

void CJoystickInput::WriteEyePov(const JoystickState* const states[]) {
    // At least one slot is needed, or the upper limit slots_ - 1 below would be negative. Each
    // early return leaves the last eye point value in place.
    if (!ownerArea_ || slots_ < 1) return;
    const AxisAssignment& pov = record_->eyePov;
    // The axis number counts from 1 and selects pov[0] to pov[3].
    if (pov.axis < 1 || pov.axis > 4) return;
    // An unmatched slot of -1 becomes slot 0, so the eye point then follows the first device. With
    // two slots, a slot of 5 becomes 1.
    const int slot = LimitInt(0, pov.slot, slots_ - 1);
    if (!states[slot]) return;
    SetField<std::uint32_t>(ownerArea_, offsetof(JoystickCockpitFlags, eyePov), states[slot]->pov[pov.axis - 1]);
}

void CJoystickInput::WriteCockpitFlags() {
    if (!ownerArea_) return;
    auto put = [this](std::size_t offset, bool on) { SetField<std::uint8_t>(ownerArea_, offset, on ? 1 : 0); };
    using F = JoystickCockpitFlags;
    const std::uint8_t* b = buttonStates_;
    bool rose = false;
    bool fell = false;
    put(offsetof(F, gearConstant), true);
    put(offsetof(F, parkConstant), true);
    put(offsetof(F, gearButton), b[kGearButton]);
    // The new state must go in before the edges are fetched, so that a press or release shows up
    // in the same frame.
    gear_.SetBool(b[kGearButton] != 0);
    gear_.GetEdges(rose, fell);
    put(offsetof(F, gearRose), rose);
    put(offsetof(F, gearFell), fell);
    put(offsetof(F, parkButton), b[kParkBrakeButton]);
    parkBrake_.SetBool(b[kParkBrakeButton] != 0);
    parkBrake_.GetEdges(rose, fell);
    put(offsetof(F, parkRose), rose);
    put(offsetof(F, parkFell), fell);
    put(offsetof(F, flapsIn), b[kFlapIn]);
    put(offsetof(F, flapsOut), b[kFlapOut]);
    put(offsetof(F, speedBrakeIn), b[kSpeedBrakeIn]);
    put(offsetof(F, speedBrakeOut), b[kSpeedBrakeOut]);
    put(offsetof(F, trimNoseUp), b[kStabUp]);
    put(offsetof(F, trimNoseDown), b[kStabDown]);
    put(offsetof(F, reverseLeft), b[kReverseL]);
    put(offsetof(F, reverseRight), b[kReverseR]);
    put(offsetof(F, fdLeft), b[kFdL]);
    put(offsetof(F, fdRight), b[kFdR]);
}

void CJoystickInput::WriteCombinedControls() {
    // The combined pitch and roll come from station 1 alone, while the disconnect and PTT flags
    // below join both stations.
    PutDouble(kCombinedPitch, stick_[0]);
    PutDouble(kCombinedRoll, stick_[2]);
    // Reads back the station bytes that WriteButtonFields stored earlier in the frame.
    PutByte(kAnyApDisconnect, BlockByte(kStation1 + kApDisconnect) || BlockByte(kStation2 + kApDisconnect));
    PutByte(kAnyPtt, BlockByte(kStation1 + kPtt) || BlockByte(kStation2 + kPtt));
    PutDouble(kCombinedPedal, pedal1_);
    PutByte(kLeftBrakeOn, leftBrakeRamp_ > 0.1);
    PutByte(kRightBrakeOn, rightBrakeRamp_ > 0.1);
    PutDouble(kCombinedTiller, tiller1_);
    PutByte(kAnyAtDisconnect, BlockByte(kStation1 + kAtDisconnect) || BlockByte(kStation2 + kAtDisconnect));
}

void CJoystickInput::WriteEngineButtons() {
    const std::uint8_t* b = buttonStates_;
    PutByte(kMasterSwitch1, b[kMaster1]);
    PutByte(kMasterSwitch2, b[kMaster2]);
    PutByte(kEngineCrank, b[kCrank]);
    PutByte(kEngineIgnition, b[kIgnition]);
    // Normal mode has no button of its own; it is on whenever neither crank nor ignition is
    // pressed.
    PutByte(kEngineModeNorm, !b[kCrank] && !b[kIgnition]);
}

void CJoystickInput::ProcessPanelAddOn(const JoystickState* const states[]) {
    // A device id of -1 means no panel is assigned.
    if (!record_->panelOn || record_->panelDeviceId == -1) return;
    const std::uint32_t panelId = static_cast<std::uint32_t>(record_->panelDeviceId);
    // If several slots carry the panel's id, the last one wins. If none does, the earlier
    // panelSlot stays and is checked below against the slots of this frame.
    for (int i = 0; i < slots_; ++i)
        if (states[i] && states[i]->deviceId == panelId) record_->panelSlot = i;
    const int slot = record_->panelSlot;
    if (slot < 0 || slot >= slots_ || !states[slot]) return;
    const JoystickState& state = *states[slot];
    // Indexes beyond the 32 button bytes read released.
    for (PanelButton& button : record_->panelButtons)
        button.state = button.index < JoystickState::kButtonCount ? state.buttons[button.index] : 0;
    std::int32_t value = 0;
    // The axis letter is case-sensitive: capitals X, Y and Z pick the linear axes, small a, b and
    // c the rotations about them. Any other letter leaves the value at 0.
    switch (record_->flapAxis) {
        case 'X': value = state.axes[JoystickState::kX]; break;
        case 'Y': value = state.axes[JoystickState::kY]; break;
        case 'Z': value = state.axes[JoystickState::kZ]; break;
        case 'a': value = state.axes[JoystickState::kRx]; break;
        case 'b': value = state.axes[JoystickState::kRy]; break;
        case 'c': value = state.axes[JoystickState::kRz]; break;
        default: break;
    }
    record_->flapValue = value;
}
