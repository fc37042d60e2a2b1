#pragma once
// A message box over an instructor dialog, drawn by the toolkit itself: it
// runs as a modal dialog in the toolkit's own loop, where a request to end
// the program finds and answers it (the desktop's native box runs a loop of
// its own that nothing else can end).
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

inline int DialogMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
    wxGenericMessageDialog box(parent, text, caption, style | wxCENTRE);
    return box.ShowModal();
}
