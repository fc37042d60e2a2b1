#pragma once
// The toolkit's key codes turned into the Windows virtual-key codes that the
// generic block, the ini files and the short-cut table store.
class wxKeyEvent;

namespace platform {

// Windows virtual-key codes used by the system.
namespace vk {
inline constexpr int kBack = 0x08, kTab = 0x09, kClear = 0x0C, kReturn = 0x0D;
inline constexpr int kShift = 0x10, kControl = 0x11, kMenu = 0x12, kPause = 0x13, kCapital = 0x14;
inline constexpr int kEscape = 0x1B, kSpace = 0x20, kPrior = 0x21, kNext = 0x22, kEnd = 0x23, kHome = 0x24;
inline constexpr int kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
inline constexpr int kSelect = 0x29, kPrint = 0x2A, kExecute = 0x2B, kSnapshot = 0x2C, kInsert = 0x2D,
                     kDelete = 0x2E, kHelp = 0x2F;
inline constexpr int kLeftWindows = 0x5B, kRightWindows = 0x5C, kApps = 0x5D;
inline constexpr int kNumpad0 = 0x60, kMultiply = 0x6A, kAdd = 0x6B, kSeparator = 0x6C, kSubtract = 0x6D,
                     kDecimal = 0x6E, kDivide = 0x6F;
inline constexpr int kF1 = 0x70;  // to F24 = 0x87
inline constexpr int kNumLock = 0x90, kScroll = 0x91;
inline constexpr int kOem1 = 0xBA, kOemPlus = 0xBB, kOemComma = 0xBC, kOemMinus = 0xBD, kOemPeriod = 0xBE,
                     kOem2 = 0xBF, kOem3 = 0xC0, kOem4 = 0xDB, kOem5 = 0xDC, kOem6 = 0xDD, kOem7 = 0xDE;
}  // namespace vk

// The virtual-key code of a toolkit key code (wxKeyEvent::GetKeyCode), or 0
// for a key that has none. Letters of either case give the upper-case code;
// punctuation follows the US keyboard layout.
int VirtualKeyFromWxKeyCode(int wxKeyCode);
int VirtualKeyFromEvent(const wxKeyEvent& event);

}  // namespace platform
