/*
 * Joystick readings pass from SDL through one device object per slot into states_, then on to
 * ProcessInputs through a table of pointers. An initialise method loads the configuration,
 * Enumerate fills the slots, and Poll does nothing until Enumerate has counted a device. Queries
 * by slot number check the range and the device's presence first and otherwise return a fallback.
 */
#include "CJoystickManager.h"

#include <SDL.h>

#include "TextFunctions.h"

namespace {
// Process-wide: the latest failure text of any manager, never cleared.
char g_lastMessage[512] = {};
constexpr int kButtonsPerDevice = 24;
}  // namespace

CJoystickManager::CJoystickManager() {
    // The pointers lead into this object's own states_, so setting them once holds for its
    // lifetime.
    for (int slot = 0; slot < kMaxDevices; ++slot) stateTable_[slot] = &states_[slot];
}

CJoystickManager::~CJoystickManager() {
    // Devices must go before the layer is released; left to the member destructors, they would be
    // destroyed after this body.
    for (auto& device : devices_) device.reset();
    if (layer_) CDirectInputJoystick::ReleaseJoystickLayer();
}

void CJoystickManager::SetLastMessage(const char* text) { CopyText(g_lastMessage, text ? text : "", sizeof(g_lastMessage)); }

// A later success leaves the buffer alone, so an old failure text can still be returned; the error
// text shows only while the buffer is empty.
const char* CJoystickManager::GetLastMessage() { return g_lastMessage[0] ? g_lastMessage : GetErrorText(); }

bool CJoystickManager::Initialise(const char* fileName) {
    // A block already attached is kept. A failed attach returns before the file name is recorded
    // or the defaults are set.
    if (!GetBlock() && !AttachSharedMemory()) {
        SetLastMessage(GetErrorText());
        return false;
    }
    SetFileInUse(fileName);
    if (!ReadJoystickIniFile(fileName)) {
        SetLastMessage(GetErrorText());
        SetJoystickDefaults();
        return false;
    }
    return true;
}

bool CJoystickManager::InitialiseDefault() {
    SetFileInUse("None");
    if (!GetBlock() && !AttachSharedMemory()) {
        SetLastMessage(GetErrorText());
        return false;
    }
    if (!ReadDefaultIniFile()) {
        SetLastMessage(GetErrorText());
        SetJoystickDefaults();
        return false;
    }
    return true;
}

bool CJoystickManager::Enumerate(void* window, void* instance) {
    int counter = 0;
    window_ = window;
    instance_ = instance;
    // layer_ limits this manager to one successful take, matched by the single release in the
    // destructor, however often Enumerate runs.
    if (!layer_) {
        const char* failure = "";
        if (!CDirectInputJoystick::TakeJoystickLayer(&failure)) {
            char text[512];
            FormatText(text, sizeof(text), "%s\n%s", CDirectInputJoystick::ErrorText(dinput::kNotInitialized), failure);
            SetLastMessage(text);
            return false;
        }
        layer_ = true;
    }
    // Devices attached since the layer started are found here.
    CDirectInputJoystick::UpdateAll();
    const int attached = SDL_NumJoysticks();
    for (int index = 0; index < attached; ++index) {
        DeviceInstance device;
        device.index = index;
        device.instanceId = SDL_JoystickGetDeviceInstanceID(index);
        // Product in the high half, vendor in the low: product 0x0002 with vendor 0x0001 gives
        // 0x00020001. The cast keeps the shift unsigned.
        device.productId = static_cast<std::uint32_t>(SDL_JoystickGetDeviceProduct(index)) << 16 |
                           SDL_JoystickGetDeviceVendor(index);
        const char* name = SDL_JoystickNameForIndex(index);
        CopyText(device.instanceName, name ? name : "Joystick", DeviceInstance::kNameSize);
        CopyText(device.productName, name ? name : "Joystick", DeviceInstance::kNameSize);
        const char* path = SDL_JoystickPathForIndex(index);
        CopyText(device.path, path ? path : "", DeviceInstance::kNameSize);
        // AddDevice ignores slots past 3 while the counter still advances: six attached joysticks
        // fill four slots and give a count of 6.
        AddDevice(counter, device);
        ++counter;
    }
    enumeratedCount_ = counter;
    if (enumeratedCount_ < 1) {
        SetLastMessage("There appears to be no joysticks attached");
        return false;
    }
    return true;
}

void CJoystickManager::AddDevice(int slot, const DeviceInstance& instance) {
    if (slot < 0 || slot >= kMaxDevices) return;
    devices_[slot] = std::make_unique<CDirectInputJoystick>();
    devices_[slot]->SetWindow(window_);
    // A device whose set-up failed stays in its slot and reads nothing.
    devices_[slot]->SetInstance(instance);
    // Copied at once so that GetDeviceState and GetDeviceId have this device's values before the
    // first Poll.
    devices_[slot]->CopyState(states_[slot]);
    if (slot == 0) slot0DeviceId_ = devices_[slot]->GetDeviceId();
    slotDeviceIds_[slot] = devices_[slot]->GetDeviceId();
}

void CJoystickManager::Poll(double dt) {
    if (enumeratedCount_ < 1) return;
    CDirectInputJoystick::UpdateAll();
    int counted = 0;
    for (int slot = 0; slot < kMaxDevices; ++slot) {
        if (!devices_[slot]) continue;
        devices_[slot]->Poll();
        devices_[slot]->CopyState(states_[slot]);
        ++counted;
    }
    SetDeviceCount(counted, kButtonsPerDevice);
    // Empty slots are passed too, with their states as they stand. With two devices, counted is 2
    // and the last argument 1.
    ProcessInputs(dt, stateTable_, kMaxDevices, counted - 1);
}

const char* CJoystickManager::GetDeviceName(int slot) const {
    if (slot < 0 || slot >= kMaxDevices) return "Out Of Range";
    if (!devices_[slot]) return "No Device";
    return devices_[slot]->GetName();
}

bool CJoystickManager::GetDeviceState(int slot, JoystickState& destination) const {
    if (slot < 0 || slot >= kMaxDevices || !devices_[slot]) return false;
    destination = states_[slot];
    return true;
}

std::uint32_t CJoystickManager::GetDeviceId(int slot) const {
    if (slot < 0 || slot >= kMaxDevices || !devices_[slot]) return 0;
    return states_[slot].deviceId;
}

int CJoystickManager::GetButtonCount(int slot) const {
    if (slot < 0 || slot >= kMaxDevices || !devices_[slot]) return 0;
    return devices_[slot]->GetButtonCount();
}

void CJoystickManager::UpdateSlotNames() {
    for (int slot = 0; slot < kMaxDevices; ++slot)
        SetSlotName(devices_[slot] ? devices_[slot]->GetName() : "No Joy Stick Attached", slot);
}

std::int32_t CJoystickManager::OpenControlPanel() {
    SetLastMessage("The game-controller control panel has no counterpart on this system");
    return dinput::kUnsupported;
}

bool CJoystickManager::SaveIniFile(int mode, const char* fileName) {
    if (!fileName || !fileName[0]) {
        char text[1100];
        FormatText(text, sizeof(text), "The file name >%s< could not be created", fileName ? fileName : "");
        SetErrorText(text);
        return false;
    }
    std::uint32_t ids[kMaxDevices];
    // An empty slot yields id 0. The ids and the file name are set before the write is started.
    for (int slot = 0; slot < kMaxDevices; ++slot) ids[slot] = GetDeviceId(slot);
    SetSlotIds(ids);
    SetFileName(fileName);
    return WriteJoystickIniFile(mode);
}
