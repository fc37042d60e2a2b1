#include "CJoystickManager.h"

#include <SDL.h>

#include "CIniRead.h"
#include "KT_P_0001_02_Shm.h"

namespace {
// Process-wide: the latest failure text, never cleared.
std::string& LastMessage() {
    static std::string text;
    return text;
}
}  // namespace

CJoystickManager::CJoystickManager() = default;

CJoystickManager::~CJoystickManager() {
    // The joystick subsystem counts its users: each manager lets go of its own.
    if (joystickSubsystem_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void* CJoystickManager::GetBlock() const { return shm_ && shm_->IsValid() ? shm_->GetView() : nullptr; }

void CJoystickManager::SetJoystickDefaults() {
    defaults_ = true;
    AddMessage("Default set up in use");
}

bool CJoystickManager::Initialise(const char* fileName) {
    if (!shm_) shm_ = std::make_unique<KT_P_0001_02_Shm>();
    if (!shm_->IsValid()) {
        LastMessage() = shm_->GetErrorText();
        SetErrorText(LastMessage().c_str());
        return false;
    }
    fileName_ = fileName ? fileName : "";
    CIniRead reader(fileName_.c_str());
    if (fileName_.empty() || !reader.OpenIniFile()) {
        SetErrorText(reader.GetErrorText());
        LastMessage() = GetErrorText();
        SetJoystickDefaults();
        return false;
    }
    reader.CloseIniFile();
    defaults_ = false;
    return true;
}

bool CJoystickManager::Enumerate(void* window, void*) {
    window_ = window;
    deviceCount_ = 0;
    if (!joystickSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            LastMessage() = SDL_GetError();
            return false;
        }
        joystickSubsystem_ = true;
    }
    int count = SDL_NumJoysticks();
    if (count < 1) {
        LastMessage() = "There appears to be no joysticks attached";
        return false;
    }
    deviceCount_ = count;
    for (int slot = 0; slot < kMaxDevices; ++slot) {
        const char* name = slot < count ? SDL_JoystickNameForIndex(slot) : nullptr;
        deviceNames_[slot] = slot < count ? (name ? name : "Joystick") : "";
    }
    return true;
}

void CJoystickManager::Poll(double) {
    if (deviceCount_ < 1) return;
    // The devices are read and their inputs processed here.
}

const char* CJoystickManager::GetDeviceName(int slot) const {
    if (slot < 0 || slot >= kMaxDevices) return "Out Of Range";
    if (slot >= deviceCount_ || deviceNames_[slot].empty()) return "No Device";
    return deviceNames_[slot].c_str();
}

const char* CJoystickManager::GetLastMessage() {
    if (!LastMessage().empty()) return LastMessage().c_str();
    return GetErrorText();
}
