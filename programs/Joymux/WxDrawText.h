#pragma once
// Text drawn straight through the device context's graphics context: the
// device context's own DrawText measures every text again for its bounding
// box, which the self-drawn controls have no use for and which costs as much
// as the drawing.
#include <wx/dc.h>
#include <wx/graphics.h>

inline void WxDrawText(wxDC& dc, const wxString& text, int x, int y, const wxColour& colour) {
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
        gc->SetFont(dc.GetFont(), colour);
        gc->DrawText(text, x, y);
        return;
    }
    dc.SetTextForeground(colour);
    dc.DrawText(text, x, y);
}
