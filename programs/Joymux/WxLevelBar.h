#pragma once
// A self-drawn bar of 0..100 in a colour, horizontal or growing upwards;
// drawn again only when its position or colour changes.
#include <wx/window.h>

#include "DialogView.h"

class WxLevelBar : public wxWindow {
public:
    WxLevelBar(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, bool vertical);
    // True when it changed.
    bool SetLevel(int position, Rgb colour);
    int GetLevel() const { return position_; }
    Rgb GetColour() const { return colour_; }

private:
    void OnPaint(wxPaintEvent& event);

    bool vertical_;
    int position_ = 0;
    Rgb colour_ = {0, 84, 227};
};
