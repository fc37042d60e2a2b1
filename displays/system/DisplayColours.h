#pragma once
// The fixed colour vocabulary of the glass displays (0x00BBGGRR) and the
// font codes of the drawing base.
#include "DrawTypes.h"

namespace DisplayColour {
inline constexpr draw::Colour Black = 0x00000000;
inline constexpr draw::Colour White = 0x00FFFFFF;
inline constexpr draw::Colour Green = 0x0000FF00;
inline constexpr draw::Colour Amber = 0x002D8DFB;
inline constexpr draw::Colour Yellow = 0x0046EBFF;
inline constexpr draw::Colour Red = 0x000000FF;
inline constexpr draw::Colour Magenta = 0x00D40FAD;
inline constexpr draw::Colour Cyan = 0x00FFE682;
inline constexpr draw::Colour Blue = 0x00FF0000;
inline constexpr draw::Colour LightBlue = 0x00FAB478;
inline constexpr draw::Colour Grey = 0x006E6E6E;
inline constexpr draw::Colour LightGrey = 0x00AAAAAA;
inline constexpr draw::Colour Brown = 0x00083F82;
inline constexpr draw::Colour DimAmber = 0x00013F86;
inline constexpr draw::Colour DimRed = 0x00030389;
inline constexpr draw::Colour DimGreen = 0x000F730F;
inline constexpr draw::Colour DimMagenta = 0x00660553;
}  // namespace DisplayColour

namespace DisplayFont {
inline constexpr int Main = 213;       // "LargeFont"
inline constexpr int Small = 160;      // "SmallFont"
inline constexpr int Ecam = 200;       // "EcamFont"
inline constexpr int Title = 266;      // "TitleFont"
inline constexpr int McduLarge = 193;  // "FmcLargeFont"
inline constexpr int McduSmall = 140;  // "FmcSmallFont"
inline constexpr int Tape = 240;       // "TapeFont"
inline constexpr int RotatedLarge = 190;  // rotated text only: the third rotated set
}  // namespace DisplayFont
