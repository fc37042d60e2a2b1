/*
 * Reads one joystick through SDL and turns it into a JoystickState. The constructor takes a
 * counted share of SDL's joystick layer, SetInstance opens the device and lays out its axes, and
 * Poll converts the values SDL holds at that moment. Those values move on through UpdateAll, so it
 * has to run before the Polls of a frame. Failures go through Fail, which stores the text and
 * returns false.
 */
#include "CDirectInputJoystick.h"

#include <SDL.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>

#include "TextFunctions.h"

namespace {
constexpr double kRange = 10000.0;

// The kernel fills the mask as an array of unsigned long; with 64-bit words, bit 5 is in word 0
// and bit 70 would be bit 6 of word 1.
bool TestBit(const unsigned long* bits, int bit) {
    constexpr int kBitsPerWord = static_cast<int>(sizeof(unsigned long) * 8);
    return (bits[bit / kBitsPerWord] >> (bit % kBitsPerWord)) & 1UL;
}
}  // namespace

bool CDirectInputJoystick::TakeJoystickLayer(const char** failure) {
    // Joysticks are read whether or not a window of this program has the
    // focus, and the layer leaves the program's own SIGINT and SIGTERM alone.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        // The pointer refers to SDL's own error buffer, which a later SDL failure can overwrite,
        // so the caller has to use it at once.
        if (failure) *failure = SDL_GetError();
        return false;
    }
    // States are read on request; nothing queues up as events.
    SDL_JoystickEventState(SDL_IGNORE);
    return true;
}

void CDirectInputJoystick::ReleaseJoystickLayer() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

void CDirectInputJoystick::UpdateAll() {
    // The check lets the frame loop call this even while no one holds the joystick layer.
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickUpdate();
}

std::int32_t CDirectInputJoystick::ScaleAxis(std::int32_t raw) {
    // The raw range is lopsided, so each side has its own divisor and both -32768 and 32767 reach
    // full deflection.
    const double fraction = raw >= 0 ? raw / 32767.0 : raw / 32768.0;
    const double magnitude = (fraction < 0.0 ? -fraction : fraction) * kRange;
    double scaled;
    // Between dead zone and saturation the value is stretched so that it starts from 0 without a
    // jump. Raw 16384 gives magnitude 5000.15, then 4995.15 * 10000 / 9945 = 5022.8, returned as
    // 5023.
    if (magnitude <= kDeadZone) scaled = 0.0;
    else if (magnitude >= kSaturation) scaled = kRange;
    else scaled = (magnitude - kDeadZone) * kRange / (kSaturation - kDeadZone);
    // Rounding is done on the magnitude and the sign put back afterwards, so left and right round
    // alike: raw -16384 gives -5023.
    const auto whole = static_cast<std::int32_t>(scaled + 0.5);
    return fraction < 0.0 ? -whole : whole;
}

std::uint32_t CDirectInputJoystick::PovFromHat(std::uint8_t hat) {
    switch (hat) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 45;
        case SDL_HAT_RIGHT: return 90;
        case SDL_HAT_RIGHTDOWN: return 135;
        case SDL_HAT_DOWN: return 180;
        case SDL_HAT_LEFTDOWN: return 225;
        case SDL_HAT_LEFT: return 270;
        case SDL_HAT_LEFTUP: return 315;
        // Covers the centred hat and also impossible combinations such as up with down.
        default: return JoystickState::kPovCentred;
    }
}

CDirectInputJoystick::CDirectInputJoystick() {
    const char* failure = "";
    layer_ = TakeJoystickLayer(&failure);
    if (!layer_) Fail(dinput::kNotInitialized, failure);
}

CDirectInputJoystick::~CDirectInputJoystick() { ReleaseAll(); }

void CDirectInputJoystick::ReleaseAll() {
    // Makes a repeated call harmless and keeps the layer's user count balanced: only an object
    // that took a share gives one back. The device is closed first, while the layer is still held.
    if (!layer_) return;
    if (device_) SDL_JoystickClose(device_);
    device_ = nullptr;
    acquired_ = false;
    ReleaseJoystickLayer();
    layer_ = false;
}

bool CDirectInputJoystick::Fail(std::int32_t code, const char* detail) {
    char text[512];
    FormatText(text, sizeof(text), "%s%s%s", ErrorText(code), detail && *detail ? "\n" : "", detail ? detail : "");
    SetErrorText(text);
    return false;
}

// The result of SetUp is not passed on; HasDevice tells whether the device opened, and the error
// text tells why not.
void CDirectInputJoystick::SetInstance(const DeviceInstance& instance) {
    instance_ = instance;
    SetUp();
}

bool CDirectInputJoystick::SetUp() {
    if (!layer_) return Fail(dinput::kNotInitialized, "");
    if (device_) {
        SDL_JoystickClose(device_);
        device_ = nullptr;
        acquired_ = false;
    }
    // The index is only a position in SDL's current list and may have shifted since the
    // enumeration, hence the instance id comparison that follows.
    device_ = SDL_JoystickOpen(instance_.index);
    if (!device_) return Fail(dinput::kDeviceNotReg, SDL_GetError());
    if (SDL_JoystickInstanceID(device_) != instance_.instanceId) {
        // The list changed since the enumeration: this is another device.
        SDL_JoystickClose(device_);
        device_ = nullptr;
        return Fail(dinput::kDeviceNotReg, instance_.instanceName);
    }
    LayOutAxes();
    const int buttons = SDL_JoystickNumButtons(device_);
    // A negative count is SDL's error return and becomes 0; a device with 40 buttons is cut to 32,
    // the size of the record's array.
    state_.buttonCount = buttons < 0 ? 0 : (buttons > kMaxButtons ? kMaxButtons : buttons);
    state_.deviceId = instance_.productId;
    state_.axisSpan = JoystickState::kAxisSpan;
    state_.axisMinimum = JoystickState::kAxisMinimum;
    state_.axisMaximum = JoystickState::kAxisMaximum;
    return true;
}

void CDirectInputJoystick::LayOutAxes() {
    for (auto& a : axisMap_) a = -1;
    // Evdev devices: the platform numbers the absolute axes in code order,
    // hats left out; X..Rz keep their places and the others become sliders.
    const int fd = std::strncmp(instance_.path, "/dev/input/event", 16) == 0
                       ? open(instance_.path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                       : -1;
    // The length is rounded up to whole words so that every code up to ABS_MAX has a bit.
    unsigned long bits[(ABS_MAX + 1 + 8 * sizeof(unsigned long) - 1) / (8 * sizeof(unsigned long))] = {};
    if (fd >= 0 && ioctl(fd, EVIOCGBIT(EV_ABS, sizeof(bits)), bits) >= 0) {
        int axis = 0;
        int slider = JoystickState::kSlider0;
        for (int code = 0; code < ABS_MAX && axis < kMaxAxes; ++code) {
            if (code >= ABS_HAT0X && code <= ABS_HAT3Y) continue;
            if (!TestBit(bits, code)) continue;
            input_absinfo info;
            // A code skipped here must not advance axis, or the later entries would no longer line
            // up with SDL's axis numbers.
            if (ioctl(fd, EVIOCGABS(code), &info) < 0) continue;
            // A device with X, Y, Rz and throttle maps axes 0, 1, 2, 3 to places 0, 1, 5 and
            // kSlider0. After both sliders are taken, further axes stay at -1 but are still
            // counted.
            if (code <= ABS_RZ) axisMap_[axis] = static_cast<std::int8_t>(code);
            else if (slider <= JoystickState::kSlider1) axisMap_[axis] = static_cast<std::int8_t>(slider++);
            ++axis;
        }
        close(fd);
        return;
    }
    if (fd >= 0) close(fd);
    // Anything else: the axes in order.
    for (int i = 0; i < JoystickState::kAxisCount; ++i) axisMap_[i] = static_cast<std::int8_t>(i);
}

bool CDirectInputJoystick::Poll() {
    if (!device_) return false;
    // A device seen for the first time, or one found detached, goes through the acquire step
    // below; success there lets the same call deliver a state.
    std::int32_t code = !acquired_ ? dinput::kNotAcquired
                        : SDL_JoystickGetAttached(device_) ? dinput::kOk
                                                           : dinput::kInputLost;
    if (code == dinput::kNotAcquired || code == dinput::kInputLost) {
        // Acquire: possible while the device is still attached.
        acquired_ = SDL_JoystickGetAttached(device_) == SDL_TRUE;
        if (!acquired_) return Fail(dinput::kUnplugged, instance_.instanceName);
        code = dinput::kOk;
    }
    if (code != dinput::kOk) return false;
    ConvertState();
    return true;
}

void CDirectInputJoystick::ConvertState() {
    for (auto& a : state_.axes) a = 0;
    const int axes = SDL_JoystickNumAxes(device_);
    // Unmapped axes are skipped, leaving the zero set above in the places no axis feeds.
    for (int i = 0; i < axes && i < kMaxAxes; ++i)
        if (axisMap_[i] >= 0) state_.axes[axisMap_[i]] = ScaleAxis(SDL_JoystickGetAxis(device_, i));
    for (auto& a : state_.furtherAxes) a = 0;  // no velocities or accelerations here
    const int hats = SDL_JoystickNumHats(device_);
    for (int i = 0; i < 3; ++i)
        state_.pov[i] = i < hats ? PovFromHat(SDL_JoystickGetHat(device_, i)) : JoystickState::kPovCentred;
    // Buttons past the device's count are written as 0, so the whole array is defined after each
    // conversion.
    for (int i = 0; i < kMaxButtons; ++i)
        state_.buttons[i] = i < state_.buttonCount && SDL_JoystickGetButton(device_, i) ? 1 : 0;
}
