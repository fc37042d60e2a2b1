#pragma once
// A message box for a text higher than the display: the text in a read-only
// control that scrolls, in a box that fits the display's work area, with the
// buttons of the message style below it. The program's message boxes use it
// for such a text (a Load that names many problems); a shorter text keeps the
// toolkit's own box.
#include <wx/dialog.h>

class ScrolledMessageBox : public wxDialog {
public:
    // Style: wxOK or wxYES_NO (with wxNO_DEFAULT), as for the toolkit's box.
    ScrolledMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long style);

    // The default button's answer: wxID_OK, wxID_YES or wxID_NO.
    int DefaultAnswer() const;
    // Whether the toolkit's box with the text would stand higher than the
    // work area of the display the parent is on.
    static bool Needed(wxWindow* parent, const wxString& text);

private:
    long style_;
};
