/*
 * Turns wxWidgets key codes into virtual-key codes. Letters, digits, keypad digits and function
 * keys are runs in the same order on both sides and are worked out by arithmetic; other keys are
 * searched for in two tables, special keys first and then punctuation. The event form only passes
 * its key code on to the same lookup.
 */
#include "WxKeyCodes.h"

#include <wx/defs.h>
#include <wx/event.h>

namespace platform {

namespace {
// One row of a table; the vk side is a vk constant, or the digit's own character for the shifted
// digits.
struct KeyPair {
    int wx;
    int vk;
};

// Several wx codes may share one virtual key: WXK_RETURN and WXK_NUMPAD_ENTER both give
// vk::kReturn. The table therefore cannot be read backwards to a single wx code.
constexpr KeyPair kSpecialKeys[] = {
    {WXK_BACK, vk::kBack},
    {WXK_TAB, vk::kTab},
    {WXK_RETURN, vk::kReturn},
    {WXK_ESCAPE, vk::kEscape},
    {WXK_SPACE, vk::kSpace},
    {WXK_DELETE, vk::kDelete},
    {WXK_CLEAR, vk::kClear},
    {WXK_SHIFT, vk::kShift},
    {WXK_ALT, vk::kMenu},
    {WXK_CONTROL, vk::kControl},
    {WXK_MENU, vk::kApps},  // the context-menu key; Alt is WXK_ALT
    {WXK_PAUSE, vk::kPause},
    {WXK_CAPITAL, vk::kCapital},
    {WXK_END, vk::kEnd},
    {WXK_HOME, vk::kHome},
    {WXK_LEFT, vk::kLeft},
    {WXK_UP, vk::kUp},
    {WXK_RIGHT, vk::kRight},
    {WXK_DOWN, vk::kDown},
    {WXK_SELECT, vk::kSelect},
    {WXK_PRINT, vk::kPrint},
    {WXK_EXECUTE, vk::kExecute},
    {WXK_SNAPSHOT, vk::kSnapshot},
    {WXK_INSERT, vk::kInsert},
    {WXK_HELP, vk::kHelp},
    {WXK_MULTIPLY, vk::kMultiply},
    {WXK_ADD, vk::kAdd},
    {WXK_SEPARATOR, vk::kSeparator},
    {WXK_SUBTRACT, vk::kSubtract},
    {WXK_DECIMAL, vk::kDecimal},
    {WXK_DIVIDE, vk::kDivide},
    {WXK_NUMLOCK, vk::kNumLock},
    {WXK_SCROLL, vk::kScroll},
    {WXK_PAGEUP, vk::kPrior},
    {WXK_PAGEDOWN, vk::kNext},
    // The keypad with NumLock off gives the keys it stands for.
    {WXK_NUMPAD_SPACE, vk::kSpace},
    {WXK_NUMPAD_TAB, vk::kTab},
    {WXK_NUMPAD_ENTER, vk::kReturn},
    {WXK_NUMPAD_F1, vk::kF1},
    {WXK_NUMPAD_F2, vk::kF1 + 1},
    {WXK_NUMPAD_F3, vk::kF1 + 2},
    {WXK_NUMPAD_F4, vk::kF1 + 3},
    {WXK_NUMPAD_HOME, vk::kHome},
    {WXK_NUMPAD_LEFT, vk::kLeft},
    {WXK_NUMPAD_UP, vk::kUp},
    {WXK_NUMPAD_RIGHT, vk::kRight},
    {WXK_NUMPAD_DOWN, vk::kDown},
    {WXK_NUMPAD_PAGEUP, vk::kPrior},
    {WXK_NUMPAD_PAGEDOWN, vk::kNext},
    {WXK_NUMPAD_END, vk::kEnd},
    {WXK_NUMPAD_BEGIN, vk::kClear},
    {WXK_NUMPAD_INSERT, vk::kInsert},
    {WXK_NUMPAD_DELETE, vk::kDelete},
    {WXK_NUMPAD_MULTIPLY, vk::kMultiply},
    {WXK_NUMPAD_ADD, vk::kAdd},
    {WXK_NUMPAD_SEPARATOR, vk::kSeparator},
    {WXK_NUMPAD_SUBTRACT, vk::kSubtract},
    {WXK_NUMPAD_DECIMAL, vk::kDecimal},
    {WXK_NUMPAD_DIVIDE, vk::kDivide},
    {WXK_WINDOWS_LEFT, vk::kLeftWindows},
    {WXK_WINDOWS_RIGHT, vk::kRightWindows},
    {WXK_WINDOWS_MENU, vk::kApps},
};

// Punctuation of the US layout, unshifted and shifted.
constexpr KeyPair kPunctuation[] = {
    {';', vk::kOem1},      {':', vk::kOem1},      {'=', vk::kOemPlus},  {'+', vk::kOemPlus},
    {',', vk::kOemComma},  {'<', vk::kOemComma},  {'-', vk::kOemMinus}, {'_', vk::kOemMinus},
    {'.', vk::kOemPeriod}, {'>', vk::kOemPeriod}, {'/', vk::kOem2},     {'?', vk::kOem2},
    {'`', vk::kOem3},      {'~', vk::kOem3},      {'[', vk::kOem4},     {'{', vk::kOem4},
    {'\\', vk::kOem5},     {'|', vk::kOem5},      {']', vk::kOem6},     {'}', vk::kOem6},
    {'\'', vk::kOem7},     {'"', vk::kOem7},      {'!', '1'},           {'@', '2'},
    {'#', '3'},            {'$', '4'},            {'%', '5'},           {'^', '6'},
    {'&', '7'},            {'*', '8'},            {'(', '9'},           {')', '0'},
};
}  // namespace

int VirtualKeyFromWxKeyCode(int code) {
    if (code >= 'A' && code <= 'Z') return code;
    // Both cases of a letter name the same key: 'c' is 99, and 99 - 97 + 65 gives 67, which is
    // 'C'.
    if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
    if (code >= '0' && code <= '9') return code;
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) return vk::kNumpad0 + (code - WXK_NUMPAD0);
    // An offset into the run: WXK_F3 lies two after WXK_F1 and gives vk::kF1 + 2. The keypad's F1
    // to F4 have other wx codes and are found in the table below.
    if (code >= WXK_F1 && code <= WXK_F24) return vk::kF1 + (code - WXK_F1);
    for (const KeyPair& k : kSpecialKeys)
        if (k.wx == code) return k.vk;
    // A shifted character gives the key it is typed with, so '%' and '5' both end as '5'. On a
    // keyboard of another layout the character may sit on a different key than the one given here.
    for (const KeyPair& k : kPunctuation)
        if (k.wx == code) return k.vk;
    // Zero means that no virtual key is known for the code, so callers need to tell it from a real
    // key.
    return 0;
}

// Modifiers held during the event are not looked at here; only its key code counts.
int VirtualKeyFromEvent(const wxKeyEvent& event) { return VirtualKeyFromWxKeyCode(event.GetKeyCode()); }

}  // namespace platform
