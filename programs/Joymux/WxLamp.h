#pragma once
// An 11 x 11 indicator square: grey (off), green (on), red (messages waiting)
// or orange (armed, link lost).
#include <wx/window.h>

#include "DialogView.h"

class WxLamp : public wxWindow {
public:
    WxLamp(wxWindow* parent, int id, const wxPoint& at);
    // True when it changed.
    bool SetLamp(Lamp lamp);
    Lamp GetLamp() const { return lamp_; }

private:
    void OnPaint(wxPaintEvent& event);

    Lamp lamp_ = Lamp::kGrey;
};
