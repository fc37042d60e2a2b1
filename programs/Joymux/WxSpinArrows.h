#pragma once
// Self-drawn up and down arrows: a click on one steps the value by one in
// the direction the dialog gives it.
#include <wx/window.h>

#include <functional>

class WxSpinArrows : public wxWindow {
public:
    // upDelta: what the up arrow steps (the down arrow the opposite).
    WxSpinArrows(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, int upDelta,
                 std::function<void(int)> onSpin);
    // A click on the upper (up) or lower arrow.
    void Click(bool up);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    int upDelta_;
    std::function<void(int)> onSpin_;
};
