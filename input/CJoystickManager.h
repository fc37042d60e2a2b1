#pragma once
// The joystick object a program creates: attaches the generic block, reads
// the joystick configuration file (or falls back to the default set-up),
// finds the attached joysticks, keeps up to four of them in slots 0 to 3 and
// polls them once per frame, handing their states to ProcessInputs. The main
// program owns one in its main dialog, Joymux one in its dialog.
#include <cstdint>
#include <memory>

#include "CDirectInputJoystick.h"
#include "CJoystickInput.h"

class CJoystickManager : public CJoystickInput {
public:
    static constexpr int kMaxDevices = 4;

    CJoystickManager();
    ~CJoystickManager() override;

    // False, with the default set-up in use and the reason kept, when the
    // block cannot be attached or the file cannot be read.
    bool Initialise(const char* fileName);
    // The same with the file the block's joystick path names (else
    // "JoyStick.ini"); the file in use reads "None" until one is read.
    bool InitialiseDefault();
    // Finds the attached joysticks; false with "There appears to be no
    // joysticks attached" when there is none.
    bool Enumerate(void* window, void* instance);
    void AddDevice(int slot, const DeviceInstance& instance);
    void Poll(double dt);

    // The last failure text of any manager of the program, else the error text.
    const char* GetLastMessage();
    int GetDeviceCount() const { return enumeratedCount_; }
    const char* GetDeviceName(int slot) const;
    bool GetDeviceState(int slot, JoystickState& destination) const;
    std::uint32_t GetDeviceId(int slot) const;
    int GetButtonCount(int slot) const;
    void UpdateSlotNames();
    // The platform's game-controller panel: there is none here; the result
    // code and the last message say so.
    std::int32_t OpenControlPanel();
    bool SaveIniFile(int mode, const char* fileName);
    static const char* DirectInputErrorText(std::int32_t code) { return CDirectInputJoystick::ErrorText(code); }

private:
    static void SetLastMessage(const char* text);

    int enumeratedCount_ = 0;
    void* window_ = nullptr;
    void* instance_ = nullptr;
    bool layer_ = false;
    std::unique_ptr<CDirectInputJoystick> devices_[kMaxDevices];
    std::uint32_t slotDeviceIds_[kMaxDevices] = {};
    JoystickState states_[kMaxDevices] = {};
    JoystickState* stateTable_[kMaxDevices] = {};
};
