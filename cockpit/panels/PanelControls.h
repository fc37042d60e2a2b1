#pragma once
// Building a panel's controls: the descriptor of a button at a place on the
// panel, with the panel's folder, origin and scale.
#include "BasePanel.h"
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
