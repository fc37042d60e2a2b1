#pragma once
// The joystick object a program creates: attaches the generic block, reads
// the joystick configuration file (or falls back to the default set-up),
// finds the attached joysticks and polls them once per frame.
#include <memory>
#include <string>

#include "CJoystickInput.h"

class KT_P_0001_02_Shm;

class CJoystickManager : public CJoystickInput {
public:
    static constexpr int kMaxDevices = 4;

    CJoystickManager();
    ~CJoystickManager() override;

    // False, with the default set-up in use and the reason kept, when the
    // block cannot be attached or the file cannot be read.
    bool Initialise(const char* fileName);
    // Finds the attached joysticks; false with "There appears to be no
    // joysticks attached" when there is none.
    bool Enumerate(void* window, void* instance);
    void Poll(double dt);

    int GetDeviceCount() const { return deviceCount_; }
    const char* GetDeviceName(int slot) const;
    const char* GetLastMessage();
    bool IsUsingDefaults() const { return defaults_; }
    void* GetBlock() const;

private:
    void SetJoystickDefaults();

    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    int deviceCount_ = 0;
    std::string deviceNames_[kMaxDevices];
    std::string fileName_;
    bool defaults_ = false;
    void* window_ = nullptr;
    bool joystickSubsystem_ = false;
};
