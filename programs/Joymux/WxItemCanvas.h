#pragma once
// Controls made at run time in large numbers (the read-outs' labels, value
// boxes and units texts) drawn as items of one window instead of one window
// each: a change redraws only its item's rectangle, and the toolkit has one
// window to draw where it would have ninety.
#include <wx/graphics.h>
#include <wx/window.h>

#include <map>
#include <string>

#include "DialogView.h"

class WxItemCanvas : public wxWindow {
public:
    WxItemCanvas(wxWindow* parent, const wxRect& area);
    // rect: pixels of the parent's client area.
    void AddItem(ControlKind kind, int id, const PixelRect& rect, const char* text);
    bool HasItem(int id) const { return items_.count(id) != 0; }
    // True when it changed.
    bool SetItemText(int id, const char* text);
    bool EnableItem(int id, bool on);
    std::string GetItemText(int id) const;
    bool IsItemEnabled(int id) const;
    wxRect GetItemRect(int id) const;  // parent's client area

private:
    struct Item {
        ControlKind kind;
        wxRect rect;  // this window's client area
        std::string text;
        bool enabled;
    };
    struct Fonts {
        wxGraphicsFont black;
        wxGraphicsFont grey;
    };
    void OnPaint(wxPaintEvent& event);
    void Draw(wxDC& dc, wxGraphicsContext* gc, const Fonts& fonts, const Item& item);

    std::map<int, Item> items_;
    wxColour background_;
    int lineHeight_ = 0;
};
