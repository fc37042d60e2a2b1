#pragma once
// A static text of the main window that the frame sets many times a second
// (the timings, the step count, the time). It keeps its text and, when the
// text changes, repaints its own rectangle: it never asks the dialog for a
// new layout as the toolkit's label does on every change, and draws its text
// straight from the drawing layer's font, without the toolkit's text layout.
#include <cairo.h>
#include <wx/window.h>

#include <memory>
#include <string>

#include "WxDirectPaint.h"


namespace draw {
class Font;
}

class StatusText : public wxWindow {
public:
    StatusText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& at, const wxSize& size);
    ~StatusText() override;

    // Nothing happens when the text is the one shown.
    void SetLabel(const wxString& label) override;
    // The same without the repaint, which the caller asks for (Refresh)
    // when this answers true.
    bool ChangeText(const wxString& label);
    // The same from UTF-8. A text of ASCII only, as the frame's figures are,
    // is compared and kept as it comes: the toolkit's string of it is made
    // only when asked for (GetLabel).
    bool ChangeText(const char* utf8);
    wxString GetLabel() const override;
    bool AcceptsFocus() const override { return false; }
    bool SetFont(const wxFont& font) override;
    // Times the shown text changed.
    int GetChangeCount() const { return changes_; }
    // Paints the text at once, on the colour of the window it stands on,
    // outside the toolkit's paint cycle; false when it cannot (the caller
    // then asks the toolkit for the repaint). The caller sends the paints to
    // the X server (platform::WxDirectPaint::Flush).
    bool PaintNow();

private:
    static constexpr int kMaxGlyphs = 128;
    void OnPaint(wxPaintEvent& event);
    void DrawText(cairo_t* cr);
    // The drawing layer's font of the window's font, made at the first use.
    const draw::Font* Font();
    // Where the font's cell starts, with the font made.
    int CellTop() const;

    mutable wxString label_;
    // label_ is still to be made from text_ (ASCII only).
    mutable bool labelUnmade_ = false;
    std::string text_;  // the label in the drawing layer's 8-bit characters
    bool asciiText_ = false;  // the label is ASCII only: text_ is the label itself
    int changes_ = 0;
    std::unique_ptr<draw::Font> font_;
    bool coloursKnown_ = false;
    wxColour ink_;
    wxColour greyInk_;
    wxColour face_;
    platform::WxDirectPaint painter_;
};
