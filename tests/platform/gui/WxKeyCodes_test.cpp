// Toolkit key codes to the Windows virtual-key codes of the short-cut table.
#include "WxKeyCodes.h"

#include <gtest/gtest.h>

#include <wx/defs.h>
#include <wx/event.h>

using namespace platform;

namespace {

// Several toolkit codes share one virtual key, so the mapping cannot be reversed: ';' and ':' both
// give 0xBA, the keypad's Up gives the same 0x26 as the arrow key, and '!' and ')' give the digit
// keys '1' and '0'. Letters come out as capitals whichever case goes in.
TEST(WxKeyCodes, ToolkitKeysGiveTheirVirtualKeyCodes) {
    struct Case {
        int wx;
        int vk;
    } cases[] = {
        {'A', 'A'},           {'g', 'G'},           {'7', '7'},                {WXK_F1, 0x70},
        {WXK_F12, 0x7B},      {WXK_F24, 0x87},      {WXK_LEFT, 0x25},          {WXK_UP, 0x26},
        {WXK_RIGHT, 0x27},    {WXK_DOWN, 0x28},     {WXK_PAGEUP, 0x21},        {WXK_PAGEDOWN, 0x22},
        {WXK_HOME, 0x24},     {WXK_END, 0x23},      {WXK_NUMPAD0, 0x60},       {WXK_NUMPAD9, 0x69},
        {WXK_NUMPAD_UP, 0x26}, {WXK_NUMPAD_PAGEDOWN, 0x22}, {WXK_NUMPAD_ENTER, 0x0D}, {WXK_NUMPAD_ADD, 0x6B},
        {WXK_ADD, 0x6B},      {WXK_SPACE, 0x20},    {WXK_RETURN, 0x0D},        {WXK_ESCAPE, 0x1B},
        {WXK_BACK, 0x08},     {WXK_TAB, 0x09},      {WXK_DELETE, 0x2E},        {WXK_INSERT, 0x2D},
        {WXK_SHIFT, 0x10},    {WXK_CONTROL, 0x11},  {WXK_ALT, 0x12},           {WXK_PAUSE, 0x13},
        {WXK_CAPITAL, 0x14},  {WXK_NUMLOCK, 0x90},  {WXK_SCROLL, 0x91},        {WXK_MENU, 0x5D},
        {';', 0xBA},          {':', 0xBA},          {'=', 0xBB},               {',', 0xBC},
        {'-', 0xBD},          {'.', 0xBE},          {'/', 0xBF},               {'`', 0xC0},
        {'[', 0xDB},          {'\\', 0xDC},         {']', 0xDD},               {'\'', 0xDE},
        {'!', '1'},           {')', '0'},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromWxKeyCode(c.wx), c.vk) << "toolkit code " << c.wx;
}

// Zero is the answer for no key, so callers must test for it before a table lookup. It also covers
// a mouse button, a browser key, a character beyond ASCII and a code as large as 5000.
TEST(WxKeyCodes, KeysWithoutAVirtualKeyGiveZero) {
    for (int code : {0, int(WXK_NONE), int(WXK_START), int(WXK_LBUTTON), int(WXK_SPECIAL1), int(WXK_BROWSER_BACK), 0xE9, 5000})
        EXPECT_EQ(VirtualKeyFromWxKeyCode(code), 0) << code;
}

TEST(WxKeyCodes, KeyEventsAreTranslatedByTheirKeyCode) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = WXK_PAGEDOWN;
    EXPECT_EQ(VirtualKeyFromEvent(event), 0x22);
    // A lower-case code in the event gives the capital, as it does when the code is passed
    // directly.
    event.m_keyCode = 'q';
    EXPECT_EQ(VirtualKeyFromEvent(event), 'Q');
}

}  // namespace
