/*
 * Turns keys and joystick buttons into cockpit commands. ReadKeyboard and ApplyJoystickButtons
 * each clear the shared record, set an entry for every command found and hand it to
 * ApplyControlInputs of the targets; scrolling, thrust, trim and lamp pictures go to the targets
 * directly. The toe brakes are the exception, written straight into the block. A hold-off counter
 * shared by the shortcut keys mutes them for some readings after a dialog or a gear command.
 * Joystick buttons mostly act on their rising edge, which the monitors keep from one call to the
 * next.
 */
#include "ShortCutKeys.h"

#include <cstddef>
#include <cstring>

#include "BlockField.h"
#include "CJoystickManager.h"
#include "FlightControlFields.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "LandingGearPanelArea.h"
#include "LimitFunctions.h"
#include "MainIniFields.h"
#include "PedestalPanelAreas.h"

namespace {
// Virtual-key codes read while held.
constexpr int kVkPageUp = 0x21;
constexpr int kVkPageDown = 0x22;
constexpr int kVkHome = 0x24;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;

// Scroll directions and mouse modes.
enum Direction : int { kScrollLeft = 0, kScrollRight = 1, kScrollUp = 2, kScrollDown = 3, kScrollNone = 4 };
enum MouseMode : int { kRightButton = 2, kWheelBack = 3, kWheelForward = 4 };

// Cockpit fields.
constexpr std::size_t kGearLever = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);  // byte
// byte
constexpr std::size_t kNarrowBodyGearLever = LndGearOutputs::kNarrowBodyOffset + offsetof(LndGearOutputs, leverUp);
constexpr std::size_t kParkBrake = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);  // byte
// five bytes, positions 0 to 4
constexpr std::size_t kFlapLeverBytes = FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent);
// int32, 0 to 5
constexpr std::size_t kSpeedBrakeLever = SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position);
constexpr std::size_t kBrakeDemandLeft = joystick_fields::kKeyboardBrakeLeft;  // doubles, 0 to 1
constexpr std::size_t kBrakeDemandRight = joystick_fields::kKeyboardBrakeRight;
// The toe brakes of the joystick input's station records and its brake buttons (bytes).
constexpr std::size_t kCaptainToeBrakeLeft = joystick_fields::kStation1 + joystick_fields::kBrakeLeft;
constexpr std::size_t kCaptainToeBrakeRight = joystick_fields::kStation1 + joystick_fields::kBrakeRight;
constexpr std::size_t kFirstOfficerToeBrakeLeft = joystick_fields::kStation2 + joystick_fields::kBrakeLeft;
constexpr std::size_t kFirstOfficerToeBrakeRight = joystick_fields::kStation2 + joystick_fields::kBrakeRight;
constexpr std::size_t kJoystickBrakeButton1 = joystick_fields::kLeftBrakeOn;
constexpr std::size_t kJoystickBrakeButton2 = joystick_fields::kRightBrakeOn;
constexpr std::size_t kControlInputActive1 = flight_control_fields::kPitchOutOfDeadBand;  // bytes
constexpr std::size_t kControlInputActive2 = flight_control_fields::kRollOutOfDeadBand;

constexpr double kLampBlinkTime = 100.0;  // s of simulation time
constexpr double kTrimRate = 0.3;
}  // namespace

// Both are kept and not owned. The targets are held by reference, so they must outlive this
// object.
ShortCutKeys::ShortCutKeys(void* block, ShortCutTargets& targets) : block_(block), targets_(targets) {}

// Has to run before each filling: an entry left from the last pass would give its command again.
void ShortCutKeys::ClearRecord() { std::memset(record_, 0, sizeof record_); }

// Both bits must be set in the same reading, so a key that is merely down does not count as
// pressed. During the hold-off the keyboard is not even asked.
bool ShortCutKeys::IsShortCutPressed(std::uint8_t code) {
    if (keyRepeatHoldOff_ > 0) return false;
    const std::uint16_t mask = KeyboardState::kDownBit | KeyboardState::kPressedBit;
    return (keyboard_.GetAsyncKeyState(code) & mask) == mask;
}

// For keys that act as long as they are down, such as the toe brake. The hold-off silences these
// too.
bool ShortCutKeys::IsShortCutHeld(std::uint8_t code) const {
    return keyRepeatHoldOff_ <= 0 && keyboard_.IsDown(code);
}

// One byte per notch; if several are set the highest notch wins. With none set the result is 0,
// the same as for the first notch.
int ShortCutKeys::FlapLeverPosition() const {
    int position = 0;
    for (int i = 0; i < 5; ++i)
        if (GetField<std::uint8_t>(block_, kFlapLeverBytes + static_cast<std::size_t>(i))) position = i;
    return position;
}

int ShortCutKeys::SpeedBrakePosition() const { return GetField<std::int32_t>(block_, kSpeedBrakeLever); }

void ShortCutKeys::ReadKeyboard(bool keyboardAvailable, int keyboardHoldOff, bool noJoystick) {
    if (!block_ || !keyboardAvailable) return;
    if (keyboardHoldOff > 0) {
        // Loaded afresh on each call while the caller's hold-off lasts, so the countdown starts
        // only after it has ended. Nothing else happens in such a call: the record and the brake
        // demands stay as they were.
        keyRepeatHoldOff_ = kDialogKeyHoldOff;
        return;
    }

    // Arrow keys scroll while held; the last held key of the list wins. A
    // stroke quicker than a step, come and gone between two readings, counts
    // as held for one reading: every press moves the view one step.
    int direction = kScrollNone;
    if (keyboard_.TakeDownOrStruck(kVkUp)) direction = kScrollUp;
    if (keyboard_.TakeDownOrStruck(kVkDown)) direction = kScrollDown;
    if (keyboard_.TakeDownOrStruck(kVkLeft)) direction = kScrollLeft;
    if (keyboard_.TakeDownOrStruck(kVkRight)) direction = kScrollRight;
    // Called on every reading, with kScrollNone when no arrow is held, so the targets also learn
    // that scrolling has ended. The mouse mode below is sent only when one of its keys was found.
    targets_.ScrollView(direction);

    // Page keys act as the mouse wheel and the right button.
    int mode = -1;
    if (keyboard_.TakeDownOrStruck(kVkPageDown)) mode = kWheelForward;
    if (keyboard_.TakeDownOrStruck(kVkPageUp)) mode = kWheelBack;
    if (keyboard_.TakeDownOrStruck(kVkHome)) mode = kRightButton;
    if (mode >= 0) targets_.SetMouseMode(mode);

    // The key codes come from the block on each reading, so a changed assignment takes effect at
    // the next one.
    const ShortCutCodeArea codes = GetField<ShortCutCodeArea>(block_, ShortCutCodeArea::kOffset);
    ClearRecord();
    for (int i = 0; i < 5; ++i) record_[ShortCutTargets::kFlapUp + i] = IsShortCutPressed(codes.flapLvr[i]);

    if (IsShortCutPressed(codes.gearLvr)) {
        // One key serves both directions and asks for the opposite of the present position. A
        // nonzero byte counts as lever down here, although the field is called leverUp, and either
        // of the two panels is enough.
        const bool down = GetField<std::uint8_t>(block_, kGearLever) || GetField<std::uint8_t>(block_, kNarrowBodyGearLever);
        record_[ShortCutTargets::kGearUp] = down;
        record_[ShortCutTargets::kGearDown] = !down;
        // Keeps the same stroke from swinging the lever back at the next reading. It takes effect
        // at once, so the shortcut tests further down in this call already find the keys muted.
        keyRepeatHoldOff_ = kGearKeyHoldOff;
    }

    for (int i = 0; i < 5; ++i) record_[ShortCutTargets::kSpeedBrakeArm + i] = IsShortCutPressed(codes.spdBrk[i]);

    bool idle[2] = {};
    for (int engine = 0; engine < 2; ++engine) {
        bool key[ShortCutCodeArea::kLeverCount];
        for (int lever = 0; lever < ShortCutCodeArea::kLeverCount; ++lever) {
            key[lever] = IsShortCutPressed(codes.thrust[engine][lever]);
            record_[ShortCutTargets::kThrustKeys + lever] = key[lever];
        }
        if (key[ShortCutCodeArea::kIdle]) targets_.SetThrustIdle(engine);
        if (key[ShortCutCodeArea::kClimb]) targets_.SetThrustClimb(engine);
        if (key[ShortCutCodeArea::kMct]) targets_.SetThrustFlex(engine);
        if (key[ShortCutCodeArea::kToga]) targets_.SetTogaThrust(engine);
        // Called on every reading while no joystick is set up, with the key up as well as down, so
        // the target sees the release too.
        if (noJoystick) targets_.StepReverseThrust(engine, key[ShortCutCodeArea::kReverse]);
        idle[engine] = key[ShortCutCodeArea::kIdle];
    }
    record_[ShortCutTargets::kIdleKey] = idle[0] || idle[1];
    // The idle key of either engine is enough.
    if (record_[ShortCutTargets::kIdleKey]) targets_.IdleThrustOnGround();

    targets_.ApplyControlInputs(record_);

    // Set after ApplyControlInputs, which therefore receives this entry as zero; ReadToeBrake is
    // what uses it.
    record_[ShortCutTargets::kToeBrakeKey] = IsShortCutHeld(codes.toeBrake);
    ReadToeBrake();

    // Counts readings, not seconds. A hold-off of 3 loaded by a dialog mutes the readings that
    // find 3, 2 and 1; the fourth finds 0 and the keys work again. The gear key's value loses its
    // first count in the very call that sets it.
    --keyRepeatHoldOff_;
}

void ShortCutKeys::ReadToeBrake() {
    const bool pressed = record_[ShortCutTargets::kToeBrakeKey] || GetField<std::uint8_t>(block_, kJoystickBrakeButton1) ||
                         GetField<std::uint8_t>(block_, kJoystickBrakeButton2);
    // Builds up by one ramp step per call and drops to zero at once on release. With a step of
    // 0.25, for example, full braking would be reached at the fourth call; the limit then holds it
    // at 1.
    toeBrake_ = pressed ? toeBrake_ + kToeBrakeRamp : 0.0;
    toeBrake_ = Limit(0.0, toeBrake_, 1.0);
    SetField<double>(block_, kBrakeDemandLeft, toeBrake_);
    SetField<double>(block_, kBrakeDemandRight, toeBrake_);
    // The captain's pedals follow the key; a joystick poll later in the step
    // overwrites these with its own pedals.
    const double captain = pressed ? toeBrake_ : 0.0;
    SetField<double>(block_, kCaptainToeBrakeLeft, captain);
    SetField<double>(block_, kCaptainToeBrakeRight, captain);
    // The key and the brake buttons work the captain's side only; the other station is zeroed on
    // each call.
    SetField<double>(block_, kFirstOfficerToeBrakeLeft, 0.0);
    SetField<double>(block_, kFirstOfficerToeBrakeRight, 0.0);
}

bool ShortCutKeys::ReadJoysticks(CJoystickManager* manager, double dt, int step) {
    if (!manager) return false;
    manager->Poll(dt);
    ApplyJoystickButtons();
    // Messages turn the lamp red only during the first 25 steps; after that UpdateJoystickLamp
    // alone decides on its picture.
    if (JoystickHasMessages(manager) && step < 25) targets_.SetPicture(kJoystickLamp, kLampRed);
    return true;
}

bool ShortCutKeys::JoystickHasMessages(const CJoystickManager* manager) {
    return manager && manager->HasMessages();
}

// The lever positions are read once at the start, and each command is worked out from them. The
// record is applied only after all lever buttons have been looked at, so one call can carry
// several commands.
void ShortCutKeys::ApplyJoystickButtons() {
    if (!block_) return;
    ClearRecord();
    const int flaps = FlapLeverPosition();
    const int speedBrake = SpeedBrakePosition();
    const bool gearDown = GetField<std::uint8_t>(block_, kGearLever) != 0;
    const bool parkBrakeOn = GetField<std::uint8_t>(block_, kParkBrake) != 0;
    const std::uint8_t* area = joystickArea_;
    hatAngle_ = GetField<std::int32_t>(area, kJoyHatAngle);

    // Each monitor has to be fed once per call, pressed or not, or it would miss a release and
    // with it the next press. That is why paired buttons are read into variables first and not
    // inside a condition that could skip the second.
    auto rise = [area](KT_Remember& monitor, int button) {
        monitor.SetBool(area[button] != 0);
        return monitor.Rising();
    };

    // Flap buttons move one notch; up wins when both rise together.
    const bool up = rise(flapUp_, kJoyFlapUp);
    const bool down = rise(flapDown_, kJoyFlapDown);
    // The five flap entries follow one another from kFlapUp, one per notch. From notch 2 the up
    // button sets kFlapUp + 1 and the down button kFlapUp + 3. At either end of the travel the
    // button that would go further sets nothing.
    if (up && flaps > 0 && flaps <= 4) record_[ShortCutTargets::kFlapUp + flaps - 1] = 1;
    else if (down && flaps >= 0 && flaps < 4) record_[ShortCutTargets::kFlapUp + flaps + 1] = 1;

    // Speed-brake buttons; extend wins when both rise together, except at full.
    static constexpr int kExtendTo[6] = {ShortCutTargets::kSpeedBrakeQuarter, ShortCutTargets::kSpeedBrakeQuarter,
                                         ShortCutTargets::kSpeedBrakeHalf,    ShortCutTargets::kSpeedBrakeFull,
                                         ShortCutTargets::kSpeedBrakeFull,    -1};
    // Both tables are indexed by the present lever position, and -1 means no command. From
    // position 2 extend asks for half and retract for in; from position 5 extend does nothing and
    // retract asks for half.
    static constexpr int kRetractTo[6] = {-1, -1, ShortCutTargets::kSpeedBrakeIn, ShortCutTargets::kSpeedBrakeQuarter,
                                          ShortCutTargets::kSpeedBrakeQuarter, ShortCutTargets::kSpeedBrakeHalf};
    const bool extend = rise(speedBrakeExtend_, kJoySpeedBrakeExtend);
    const bool retract = rise(speedBrakeRetract_, kJoySpeedBrakeRetract);
    // The position comes unchecked from the block, so it is tested before it indexes the tables.
    if (speedBrake >= 0 && speedBrake <= 5) {
        if (extend && kExtendTo[speedBrake] >= 0) record_[kExtendTo[speedBrake]] = 1;
        else if (retract && kRetractTo[speedBrake] >= 0) record_[kRetractTo[speedBrake]] = 1;
    }

    // Gear and parking brake have one button each, which asks for the opposite of the state read
    // at the start.
    if (rise(gear_, kJoyGear)) record_[gearDown ? ShortCutTargets::kGearUp : ShortCutTargets::kGearDown] = 1;
    if (rise(parkBrake_, kJoyParkBrake))
        record_[parkBrakeOn ? ShortCutTargets::kParkBrakeOff : ShortCutTargets::kParkBrakeOn] = 1;

    targets_.ApplyControlInputs(record_);

    // Trim follows the button's level, not its edge: the wheel is moved on each call while the
    // button is held, and down wins over up. trimMoving_ makes the stop go out once, on the first
    // call after the release.
    if (area[kJoyTrimDown]) {
        targets_.MoveStabWheel(-kTrimRate);
        trimMoving_ = true;
    } else if (area[kJoyTrimUp]) {
        targets_.MoveStabWheel(kTrimRate);
        trimMoving_ = true;
    } else if (trimMoving_) {
        targets_.StopStabWheel();
        trimMoving_ = false;
    }

    if (rise(navButton1_, kJoyNavButton1)) targets_.ToggleNavPanelButton(0);
    if (rise(navButton2_, kJoyNavButton2)) targets_.ToggleNavPanelButton(1);
}

void ShortCutKeys::UpdateJoystickLamp(const CJoystickManager* manager, bool caution) {
    if (!block_) return;
    const bool messages = JoystickHasMessages(manager);
    // Early in the simulation a caution or a message makes the lamp blink red and grey with the
    // one-second flasher. The return below then skips the normal display, so lampActive_ keeps its
    // earlier value.
    if (GetField<double>(block_, GenericBlock::kSimulationTime) < kLampBlinkTime && (caution || messages)) {
        const bool flasher = GetField<std::uint8_t>(block_, GenericBlock::kOneSecondFlasher) != 0;
        // The picture is set only when the flasher changes, not on every call; lampBlink_
        // remembers which half of the blink is showing.
        if (flasher && !lampBlink_) {
            targets_.SetPicture(kJoystickLamp, kLampRed);
            lampBlink_ = true;
        } else if (!flasher && lampBlink_) {
            targets_.SetPicture(kJoystickLamp, kLampGrey);
            lampBlink_ = false;
        }
        return;
    }
    const bool active =
        GetField<std::uint8_t>(block_, kControlInputActive1) || GetField<std::uint8_t>(block_, kControlInputActive2);
    // Green while the pitch or roll input is out of its dead band, blue otherwise. Again only a
    // change sets the picture, whereas the controls are refreshed on each call that gets here.
    if (active && !lampActive_) targets_.SetPicture(kJoystickLamp, kLampGreen);
    else if (!active && lampActive_) targets_.SetPicture(kJoystickLamp, kLampBlue);
    targets_.RefreshControls();
    lampActive_ = active;
}

// Flag, check mark and lever output of a slot must agree, so all three are set together. Without a
// manager the flags and marks are still set.
void ShortCutKeys::EnableJoystickSlots(CJoystickManager* manager) {
    slotFlags_[0] = slotFlags_[1] = true;
    targets_.SetCheck(kJoystickSlot1, true);
    targets_.SetCheck(kJoystickSlot2, true);
    if (manager) {
        manager->SetLeverOutputEnable(0, true);
        manager->SetLeverOutputEnable(1, true);
    }
    targets_.RefreshControls();
}

void ShortCutKeys::OnJoystickSlot(CJoystickManager* manager, int slot, int control) {
    if (!manager) return;
    // The flag is the master: it is flipped first, then the check mark and the manager are brought
    // into line with it. The slot indexes the array unchecked, so it must be 0 or 1, as the two
    // handlers below pass it.
    slotFlags_[slot] = !slotFlags_[slot];
    targets_.SetCheck(control, slotFlags_[slot]);
    manager->SetLeverOutputEnable(slot, slotFlags_[slot]);
}

void ShortCutKeys::OnJoystickSlot1(CJoystickManager* manager) { OnJoystickSlot(manager, 0, kJoystickSlot1); }
void ShortCutKeys::OnJoystickSlot2(CJoystickManager* manager) { OnJoystickSlot(manager, 1, kJoystickSlot2); }
