#pragma once
// A text in a sunken frame (a read-out's value box, a bound text), white
// when enabled, grey when not; drawn again only when its text changes. A
// text of several lines is broken at the frame and shows its last lines
// when they are more than the frame holds.
#include <wx/window.h>

#include <string>

class WxValueBox : public wxWindow {
public:
    WxValueBox(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, const char* text);
    // True when it changed.
    bool SetValueText(const char* text);
    const std::string& GetValueText() const { return text_; }
    bool Enable(bool enable = true) override;

private:
    void OnPaint(wxPaintEvent& event);

    std::string text_;
    int lineHeight_ = 0;
};
