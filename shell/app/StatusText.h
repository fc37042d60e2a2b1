#pragma once
// A static text of the main window that the frame sets many times a second
// (the timings, the step count, the time). It keeps its text and, when the
// text changes, repaints its own rectangle: it never asks the dialog for a
// new layout as the toolkit's label does on every change, and draws its text
// straight from the drawing layer's font, without the toolkit's text layout.
#include <wx/window.h>

#include <memory>
#include <string>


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
    wxString GetLabel() const override { return label_; }
    bool AcceptsFocus() const override { return false; }
    bool SetFont(const wxFont& font) override;
    // Times the shown text changed.
    int GetChangeCount() const { return changes_; }

private:
    static constexpr int kMaxGlyphs = 128;
    void OnPaint(wxPaintEvent& event);

    wxString label_;
    std::string text_;  // the label in the drawing layer's 8-bit characters
    int changes_ = 0;
    std::unique_ptr<draw::Font> font_;
    bool coloursKnown_ = false;
    wxColour ink_;
    wxColour greyInk_;
};
