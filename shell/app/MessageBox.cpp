#include "MessageBox.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

namespace {
class MessageBox : public wxGenericMessageDialog {
public:
    MessageBox(wxWindow* parent, const char* text, const char* caption, long style)
        : wxGenericMessageDialog(parent, wxString::FromUTF8(text ? text : ""),
                                 wxString::FromUTF8(caption ? caption : ""), style) {}
    int DefaultAnswer() const {
        const long style = GetMessageDialogStyle();
        if (style & wxYES_NO) return style & wxNO_DEFAULT ? wxID_NO : wxID_YES;
        return wxID_OK;
    }
};
}  // namespace

int ShowMessageBox(wxWindow* parent, const char* text, const char* caption, long style) {
    MessageBox box(parent, text, caption, style);
    return box.ShowModal();
}

int MessageBoxDefaultAnswer(wxDialog& box) {
    const auto* message = dynamic_cast<const MessageBox*>(&box);
    return message ? message->DefaultAnswer() : -1;
}
