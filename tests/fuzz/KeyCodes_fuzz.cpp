// Key-code translation: toolkit key codes of any value (and any modifier
// state) to virtual-key codes, fed into the keyboard state the short cuts read.
#include <wx/event.h>

#include "FuzzSupport.h"
#include "KeyboardState.h"
#include "WxKeyCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    KeyboardState keys;
    while (!in.Empty()) {
        const int wxCode = in.Take<int>();
        const std::uint8_t flags = in.Byte();
        const int code = platform::VirtualKeyFromWxKeyCode(wxCode);
        wxKeyEvent event(flags & 1 ? wxEVT_KEY_DOWN : wxEVT_KEY_UP);
        event.m_keyCode = wxCode;
        event.m_uniChar = static_cast<wxChar>(wxCode);
        event.m_rawCode = static_cast<wxUint32>(wxCode);
        event.SetShiftDown(flags & 2);
        event.SetControlDown(flags & 4);
        event.SetAltDown(flags & 8);
        const int fromEvent = platform::VirtualKeyFromEvent(event);
        for (int c : {code, fromEvent, wxCode}) {
            if (flags & 1) keys.KeyDown(c);
            else keys.KeyUp(c);
            keys.GetAsyncKeyState(c);
            keys.IsDown(c);
        }
        if (flags & 16) keys.ReleaseAll();
    }
    return 0;
}
