#pragma once
// The main window's overrun gauge: a bar that fills from its left end with
// the count of late frames in a row (0 to its range). The frame sets it at
// every late frame; it keeps its place and size and repaints its own
// rectangle when its value changes. The toolkit's gauge asked for a new
// layout of the whole window at each change, which cost as much as several
// model steps and, on a busy machine, made the next frame late as well.
#include <wx/window.h>

class OverrunGauge : public wxWindow {
public:
    OverrunGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& at, const wxSize& size);

    // The value limited to 0..range; nothing happens when it is the one shown.
    void SetValue(int value);
    int GetValue() const { return value_; }
    int GetRange() const { return range_; }
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    int range_;
    int value_ = 0;
    bool coloursKnown_ = false;
    wxColour trough_, border_, bar_;
};
