#pragma once
// One joystick as the library's device: opened through SDL2's joystick layer
// (shared with other programs, read whether or not this program has the
// focus), its axes scaled to -10000..10000 with a 0.05 % dead zone and a
// 99.5 % saturation, its hats in whole degrees and its first 32 buttons, all
// turned into the library's JoystickState. The device id is the first word of
// the product GUID the other platform gave: product << 16 | vendor, so the
// ids of joystick files written elsewhere match. Result codes keep the
// values and texts of that platform's input interface.
#include <cstdint>

#include "JoystickState.h"
#include "KT_ErrorReport.h"

struct _SDL_Joystick;

// What the enumeration delivers for one attached joystick.
struct DeviceInstance {
    static constexpr int kNameSize = 260;
    std::int32_t index = -1;       // place in the platform's joystick list at enumeration
    std::int32_t instanceId = -1;  // the platform's id for this attachment
    std::uint32_t productId = 0;   // product << 16 | vendor
    char instanceName[kNameSize] = {};
    char productName[kNameSize] = {};
    char path[kNameSize] = {};     // the device node, empty when the platform names none
};

namespace dinput {
// Result codes of the input interface.
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kPropNoEffect = 1;
inline constexpr std::int32_t kPolledDevice = 2;
inline constexpr std::int32_t kDownloadSkipped = 3;
inline constexpr std::int32_t kEffectRestarted = 4;
inline constexpr std::int32_t kTruncated = 8;
inline constexpr std::int32_t kTruncatedAndRestarted = 12;
inline constexpr std::int32_t Code(std::uint32_t value) { return static_cast<std::int32_t>(value); }
inline constexpr std::int32_t kAcquired = Code(0x800700AAu);
inline constexpr std::int32_t kAlreadyInitialized = Code(0x800704DFu);
inline constexpr std::int32_t kBadDriverVer = Code(0x80070077u);
inline constexpr std::int32_t kBetaDirectInputVersion = Code(0x80070481u);
inline constexpr std::int32_t kDeviceFull = Code(0x80040201u);
inline constexpr std::int32_t kDeviceNotReg = Code(0x80040154u);
inline constexpr std::int32_t kEffectPlaying = Code(0x80040208u);
inline constexpr std::int32_t kHasEffects = Code(0x80040204u);
inline constexpr std::int32_t kGeneric = Code(0x80004005u);
inline constexpr std::int32_t kIncompleteEffect = Code(0x80040206u);
inline constexpr std::int32_t kInputLost = Code(0x8007001Eu);
inline constexpr std::int32_t kInvalidParam = Code(0x80070057u);
inline constexpr std::int32_t kMoreData = Code(0x80040202u);
inline constexpr std::int32_t kNoAggregation = Code(0x80040110u);
inline constexpr std::int32_t kNoInterface = Code(0x80004002u);
inline constexpr std::int32_t kNotAcquired = Code(0x8007000Cu);
inline constexpr std::int32_t kNotBuffered = Code(0x80040207u);
inline constexpr std::int32_t kNotDownloaded = Code(0x80040203u);
inline constexpr std::int32_t kNotExclusiveAcquired = Code(0x80040205u);
inline constexpr std::int32_t kNotInitialized = Code(0x80070015u);
inline constexpr std::int32_t kObjectNotFound = Code(0x80070002u);
inline constexpr std::int32_t kOldDirectInputVersion = Code(0x8007047Eu);
inline constexpr std::int32_t kOutOfMemory = Code(0x8007000Eu);
inline constexpr std::int32_t kReadOnly = Code(0x80070005u);
inline constexpr std::int32_t kReportFull = Code(0x8004020Au);
inline constexpr std::int32_t kUnplugged = Code(0x80040209u);
inline constexpr std::int32_t kUnsupported = Code(0x80004001u);
inline constexpr std::int32_t kHandle = Code(0x80070006u);
inline constexpr std::int32_t kPending = Code(0x8000000Au);
}  // namespace dinput

class CDirectInputJoystick : public KT_ErrorReport {
public:
    static constexpr int kMaxButtons = JoystickState::kButtonCount;
    static constexpr std::int32_t kDeadZone = 5;       // of 10000: 0.05 % of the range
    static constexpr std::int32_t kSaturation = 9950;  // of 10000: 99.5 %

    // Takes the platform's joystick layer (it counts its users); without it
    // the device stays empty and the error text says why.
    CDirectInputJoystick();
    ~CDirectInputJoystick();
    CDirectInputJoystick(const CDirectInputJoystick&) = delete;
    CDirectInputJoystick& operator=(const CDirectInputJoystick&) = delete;

    void SetWindow(void* window) { window_ = window; }
    // Copies the record and sets the device up.
    void SetInstance(const DeviceInstance& instance);
    // Opens the device, lays its axes out and counts its buttons; false with
    // the failing step's text. Not acquired until the first Poll.
    bool SetUp();
    // Reads the device's present state into the record; false when it cannot
    // be read (the record then keeps its last contents).
    bool Poll();
    void CopyState(JoystickState& destination) const { destination = state_; }

    const char* GetName() const { return instance_.instanceName; }
    std::uint32_t GetDeviceId() const { return instance_.productId; }
    std::int32_t GetButtonCount() const { return device_ ? state_.buttonCount : 0; }
    std::int32_t GetAxisSpan() const { return JoystickState::kAxisSpan; }
    bool HasDevice() const { return device_ != nullptr; }

    static const char* ErrorText(std::int32_t code);

    // Takes the platform's joystick layer for the caller (false with its
    // text); every success is matched by one Release.
    static bool TakeJoystickLayer(const char** failure);
    static void ReleaseJoystickLayer();
    // Brings every open joystick's state up to date, once per frame.
    static void UpdateAll();
    // The platform's axis value (-32768..32767) on the common range with the
    // dead zone and saturation.
    static std::int32_t ScaleAxis(std::int32_t raw);
    // A hat's direction bits in whole degrees; centred: JoystickState::kPovCentred.
    static std::uint32_t PovFromHat(std::uint8_t hat);

private:
    static constexpr int kMaxAxes = 64;

    void ReleaseAll();
    bool Fail(std::int32_t code, const char* detail);
    void LayOutAxes();
    void ConvertState();

    bool layer_ = false;
    _SDL_Joystick* device_ = nullptr;
    DeviceInstance instance_;
    void* window_ = nullptr;
    bool acquired_ = false;
    std::int8_t axisMap_[kMaxAxes] = {};  // the platform's axis -> axis 0..7, -1 unused
    JoystickState state_ = {};
};
