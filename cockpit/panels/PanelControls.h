#pragma once
// Building a panel's controls: the descriptor of a button at a place on the
// panel, with the panel's folder, origin and scale.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "KnobClass.h"
#include "Lever.h"
#include "PanelButtonDesc.h"
#include "SwitchClass.h"
#include "TextFunctions.h"

inline PanelButtonDesc ButtonAt(const char* folder, const char* picture, int id, int originX, int originY, int x,
                                int y, bool momentary, bool singleLamp, double scale) {
    PanelButtonDesc desc;
    desc.id = id;
    desc.folder = folder;
    desc.name = picture;
    desc.originX = originX;
    desc.originY = originY;
    desc.x = x;
    desc.y = y;
    desc.momentary = momentary ? 1 : 0;
    desc.singleLamp = singleLamp ? 1 : 0;
    desc.scale = scale;
    return desc;
}

// Initialises a control; on failure its text becomes the panel's.
template <class Control, class Desc>
inline bool InitialiseControl(KT_ErrorReport& panel, Control& control, const Desc& desc) {
    if (control.Initialise(desc)) return true;
    panel.SetErrorText(control.GetErrorText());
    return false;
}

// Keys from their output bytes (external mode, a loaded situation), their
// lamps refreshed without a mouse event.
inline void RefreshKeys(CButtonClass* keys, int count, const std::uint8_t* pressed, const std::uint8_t (*lamps)[2],
                        bool test) {
    for (int i = 0; i < count; ++i) {
        keys[i].SetPressed(pressed[i] != 0);
        keys[i].Process(nullptr, lamps[i][0] != 0, lamps[i][1] != 0, test);
    }
}

// Each key's pass with its two lamps; its pressed state into its output byte.
inline void ProcessKeys(CButtonClass* keys, int count, const CockpitMouseEvent& event, const std::uint8_t (*lamps)[2],
                        bool test, std::uint8_t* pressed) {
    for (int i = 0; i < count; ++i) {
        keys[i].Process(&event, lamps[i][0] != 0, lamps[i][1] != 0, test);
        pressed[i] = keys[i].IsPressed() ? 1 : 0;
    }
}

// The record of a selector knob at a place on the panel, its positions as bits (position p: bit p).
inline KnobDesc KnobAt(const char* folder, const char* name, int x, int y, int originX, int originY,
                       unsigned positions, double scale) {
    KnobDesc d;
    for (int p = 0; p < KnobClass::kPositionCount; ++p) d.positions[p] = (positions >> p) & 1u;
    d.folder = folder;
    d.name = name;
    d.x = x;
    d.y = y;
    d.originX = originX;
    d.originY = originY;
    d.scale = scale;
    return d;
}

// The record of a switch at a place on the panel: its kind and the pictures
// of positions 0, 1 and 2 below "Switches\".
inline SwitchDesc SwitchAt(const char* folder, int kind, const char* up, const char* middle, const char* down,
                           int originX, int originY, int x, int y, double scale) {
    SwitchDesc desc;
    desc.folder = folder;
    desc.kind = kind;
    CopyText(desc.names[0], up, SwitchDesc::kNameSize);
    CopyText(desc.names[1], middle, SwitchDesc::kNameSize);
    CopyText(desc.names[2], down, SwitchDesc::kNameSize);
    desc.originX = originX;
    desc.originY = originY;
    desc.x = x;
    desc.y = y;
    desc.scale = scale;
    return desc;
}

// A lever's stops: the picture of a position and its click area, top and
// bottom in percent of the picture's height, the whole width.
struct LeverStop {
    const char* name;
    double top, bottom;
};

// The record of a lever at (x, y) on its panel with positions 0 .. N - 1 at
// the stops; the others absent (no picture, areas at 100 percent).
template <int N>
inline LeverDesc LeverFromStops(int x, int y, const LeverStop (&stops)[N]) {
    static_assert(N <= LeverDesc::kPositionCount);
    LeverDesc d;
    d.x = x;
    d.y = y;
    for (int i = 0; i < LeverDesc::kPositionCount; ++i)
        d.positions[i] = i < N ? LeverPosition{1, stops[i].name, 0, 100, stops[i].top, stops[i].bottom}
                               : LeverPosition{0, "", 100, 100, 100, 100};
    return d;
}

// A lever's table with the panel's folder, origin and scale.
inline LeverDesc LeverAt(const LeverDesc& table, const char* folder, int originX, int originY, double scale) {
    LeverDesc d = table;
    d.folder = folder;
    d.originX = originX;
    d.originY = originY;
    d.scale = scale;
    return d;
}
