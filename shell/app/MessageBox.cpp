#include "MessageBox.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "ScrolledMessageBox.h"

namespace {
// A box whose caller gives it no caption of its own carries the program's name.
constexpr const char* kProgramName = "Veltrane";

class MessageBox : public wxGenericMessageDialog {
public:
    MessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long style)
        : wxGenericMessageDialog(parent, text, caption, style) {}
    int DefaultAnswer() const {
        const long style = GetMessageDialogStyle();
        if (style & wxYES_NO) return style & wxNO_DEFAULT ? wxID_NO : wxID_YES;
        return wxID_OK;
    }
};
}  // namespace

int ShowMessageBox(wxWindow* parent, const char* text, const char* caption, long style) {
    const wxString message = wxString::FromUTF8(text ? text : "");
    const wxString title = wxString::FromUTF8(caption && caption[0] ? caption : kProgramName);
    // A text higher than the display scrolls in a box that fits it.
    if (ScrolledMessageBox::Needed(parent, message)) {
        ScrolledMessageBox box(parent, message, title, style);
        return box.ShowModal();
    }
    MessageBox box(parent, message, title, style);
    return box.ShowModal();
}

int MessageBoxDefaultAnswer(wxDialog& box) {
    if (const auto* message = dynamic_cast<const MessageBox*>(&box)) return message->DefaultAnswer();
    if (const auto* scrolled = dynamic_cast<const ScrolledMessageBox*>(&box)) return scrolled->DefaultAnswer();
    return -1;
}
