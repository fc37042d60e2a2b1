#pragma once
// A joystick of the platform's joystick layer that exists only in this
// process (SDL's virtual joysticks): the tests set its axes, buttons and hats
// and the library reads it as it reads a real one. Header only, for test
// programs that link the joystick library.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "CDirectInputJoystick.h"

namespace testsupport {

class VirtualJoystick {
public:
    VirtualJoystick(std::uint16_t vendor, std::uint16_t product, int axes = 6, int buttons = 12, int hats = 1,
                    const char* name = "Virtual Stick")
        : name_(name) {
        layer_ = CDirectInputJoystick::TakeJoystickLayer(nullptr);
        if (!layer_) return;
        SDL_VirtualJoystickDesc desc = {};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
        desc.naxes = static_cast<Uint16>(axes);
        desc.nbuttons = static_cast<Uint16>(buttons);
        desc.nhats = static_cast<Uint16>(hats);
        desc.vendor_id = vendor;
        desc.product_id = product;
        desc.name = name_.c_str();
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return;
        instance_ = SDL_JoystickGetDeviceInstanceID(index);
        joystick_ = SDL_JoystickOpen(index);
    }
    ~VirtualJoystick() {
        Detach();
        if (layer_) CDirectInputJoystick::ReleaseJoystickLayer();
    }
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    bool IsAttached() const { return joystick_ != nullptr; }
    // The values reach readers at their next update of the joystick layer.
    void SetAxis(int axis, std::int16_t value) { if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void SetButton(int button, bool down) {
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void SetHat(int hat, std::uint8_t value) { if (joystick_) SDL_JoystickSetVirtualHat(joystick_, hat, value); }
    // Unplugs it: readers that hold it open find it gone.
    void Detach() {
        if (!joystick_) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }
    static std::uint32_t Id(std::uint16_t vendor, std::uint16_t product) {
        return static_cast<std::uint32_t>(product) << 16 | vendor;
    }
    // The joysticks of the machine itself (tests that need none skip when there are some).
    static int Attached() {
        if (!CDirectInputJoystick::TakeJoystickLayer(nullptr)) return 0;
        SDL_JoystickUpdate();
        const int n = SDL_NumJoysticks();
        CDirectInputJoystick::ReleaseJoystickLayer();
        return n;
    }

private:
    std::string name_;
    bool layer_ = false;
    SDL_JoystickID instance_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace testsupport
