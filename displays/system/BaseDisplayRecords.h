#pragma once
// Records that callers hand to the drawing base: text items, numeric
// readouts, arcs by bearings and the scrolling strips of the tapes.
#include <cstdint>

#include "DrawTypes.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

// Flags of DisplayTextItem and EcamValueItem.
namespace DisplayItemFlag {
inline constexpr std::uint16_t Centred = 0x0001;
inline constexpr std::uint16_t RuleLine = 0x0002;
inline constexpr std::uint16_t Box = 0x0004;
inline constexpr std::uint16_t Font266 = 0x0008;
inline constexpr std::uint16_t Font213 = 0x0010;
inline constexpr std::uint16_t Font160 = 0x0020;
inline constexpr std::uint16_t Tenths = 0x0040;
inline constexpr std::uint16_t Digits1 = 0x0100;
inline constexpr std::uint16_t Digits2 = 0x0200;
inline constexpr std::uint16_t Digits3 = 0x0400;
inline constexpr std::uint16_t Digits4 = 0x0800;
inline constexpr std::uint16_t Font200 = 0x1000;
inline constexpr std::uint16_t Bracket = 0x2000;
}  // namespace DisplayItemFlag

// A label. A text beginning with '&' shows a degree mark and "C", with '|'
// a degree mark and "F", with '^' a degree mark and the rest of the text.
struct DisplayTextItem {
    std::int32_t x = 0;
    std::int32_t y = 0;
    const char* text = nullptr;
    draw::Colour background = 0;
    draw::Colour colour = 0;
    std::uint16_t flags = 0;
    draw::Colour lineColour = 0;
};

// A numeric readout; its text colour comes from the display status.
struct EcamValueItem {
    std::int32_t x = 0;
    std::int32_t y = 0;
    float value = 0.0f;
    std::int32_t status = 0;
    draw::Colour background = 0;
    std::uint16_t flags = 0;
    draw::Colour lineColour = 0;
};

// An arc between two compass bearings; x0..y1 are written by the drawing
// (start and end points relative to the centre).
struct BearingArc {
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    double startBearing = 0.0;
    double endBearing = 0.0;
    std::int32_t radius = 0;
    std::int32_t width = 0;
    draw::Colour colour = 0;
};

// A strip picture copied into a window of the target at an offset that
// follows a value. None of the pointers is owned.
struct ScrollStripRecord {
    draw::Canvas* source = nullptr;    // memory context holding the strip
    draw::Picture* bitmap = nullptr;   // the strip (its size is read at every copy)
    const draw::Rect* window = nullptr;
    double origin = 0.0;  // value at the strip's top (vertical) or left edge
    double span = 0.0;    // value range of the window
    std::int32_t pixelsPerUnit = 0;
    bool vertical = false;
};

struct DrumStripRecord : ScrollStripRecord {
    double rollWindow = 0.0;  // part of a step over which the digit rolls on
    double step = 0.0;        // value units per digit of this drum
};
