/*
 * Turns the text of one environment variable into an SDL virtual joystick. Install splits the
 * value at colons and the axis field again at commas, takes the joystick layer, attaches and opens
 * the device, and then sets its axes, hat and buttons. The joystick is left open on return.
 */
#include "TestJoystickHook.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CDirectInputJoystick.h"

namespace {
// Empty parts are kept so that later fields hold their places: "1::3" gives three parts, and an
// empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Base 0 reads 0x10 as 16 and 010 as 8; text that is no number gives 0.
long Number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 0); }
}  // namespace

bool TestJoystickHook::Install() {
    const char* value = std::getenv(kVariable);
    if (!value || !*value) return false;
    const std::vector<std::string> fields = Split(value, ':');
    // Vendor and product are required; the later fields may be left off.
    if (fields.size() < 2) return false;
    const std::vector<std::string> axes = fields.size() > 2 ? Split(fields[2], ',') : std::vector<std::string>();
    // Held for the life of the program, across the dialog's managers.
    if (!CDirectInputJoystick::TakeJoystickLayer(nullptr)) return false;
    static const char kName[] = "Test Joystick";
    SDL_VirtualJoystickDesc desc = {};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
    desc.naxes = 8;
    desc.nbuttons = 12;
    desc.nhats = 1;
    desc.vendor_id = static_cast<Uint16>(Number(fields[0]));
    desc.product_id = static_cast<Uint16>(Number(fields[1]));
    desc.name = kName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return false;
    // The setters below take an opened joystick, not the device index.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick) return false;
    for (std::size_t a = 0; a < axes.size() && a < 8; ++a)
        SDL_JoystickSetVirtualAxis(joystick, static_cast<int>(a), static_cast<Sint16>(Number(axes[a])));
    if (fields.size() > 3) SDL_JoystickSetVirtualHat(joystick, 0, static_cast<Uint8>(Number(fields[3])));
    const long buttons = fields.size() > 4 ? Number(fields[4]) : 0;
    // A mask of 5 (binary 101) presses buttons 0 and 2 and releases the other ten.
    for (int b = 0; b < 12; ++b) SDL_JoystickSetVirtualButton(joystick, b, (buttons >> b) & 1 ? SDL_PRESSED : SDL_RELEASED);
    return true;
}
