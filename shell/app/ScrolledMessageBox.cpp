#include "ScrolledMessageBox.h"

#include <dlfcn.h>

#include <algorithm>

#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {
// What a box adds to its text: the margins, the button row and the frame.
constexpr int kBoxMarginWidth = 80;
constexpr int kBoxMarginHeight = 140;
constexpr int kMinimumWidth = 400;

wxRect WorkArea(wxWindow* parent) {
    const int index = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

// The text's vertical scroll bar stands whether or not the pointer is over
// it: the desktop's overlay bars show only while the pointer moves there, and
// a reader would not see that the text goes on. The toolkit's calls are found
// at run time, as the program links no toolkit library of its own.
void ShowScrollBarAlways(wxWindow* control) {
#ifdef __WXGTK3__
    using TypeOf = unsigned long (*)();
    using IsA = int (*)(void*, unsigned long);
    using SetOverlay = void (*)(void*, int);
    using SetPolicy = void (*)(void*, int, int);
    const auto typeOf = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_type"));
    const auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    const auto setOverlay = reinterpret_cast<SetOverlay>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_overlay_scrolling"));
    const auto setPolicy = reinterpret_cast<SetPolicy>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_policy"));
    void* widget = control->GetHandle();
    if (!widget || !typeOf || !isA || !isA(widget, typeOf())) return;
    if (setOverlay) setOverlay(widget, 0);
    constexpr int kAlways = 0, kAutomatic = 1;
    if (setPolicy) setPolicy(widget, kAutomatic, kAlways);
#else
    (void)control;
#endif
}

wxSize TextSize(const wxString& text) {
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    return wxSize(width, height);
}
}  // namespace

bool ScrolledMessageBox::Needed(wxWindow* parent, const wxString& text) {
    return TextSize(text).GetHeight() + kBoxMarginHeight > WorkArea(parent).GetHeight();
}

ScrolledMessageBox::ScrolledMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long style)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      style_(style) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* shown = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
    ShowScrollBarAlways(shown);
    column->Add(shown, 1, wxEXPAND | wxALL, 8);
    const bool yesNo = (style & wxYES_NO) != 0;
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    const auto add = [&](int id) {
        auto* button = new wxButton(this, id);
        buttons->Add(button, 0, wxLEFT, 8);
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { EndModal(id); }, id);
        if (id == DefaultAnswer()) {
            button->SetDefault();
            button->SetFocus();
        }
    };
    if (yesNo) {
        add(wxID_YES);
        add(wxID_NO);
    } else {
        add(wxID_OK);
    }
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(column);
    SetEscapeId(yesNo ? wxID_NO : wxID_OK);
    SetAffirmativeId(DefaultAnswer());

    // As wide as the text and as high as the display lets it be, within the work area.
    const wxRect area = WorkArea(parent);
    const wxSize textSize = TextSize(text);
    const int width = std::clamp(textSize.GetWidth() + kBoxMarginWidth, std::min(kMinimumWidth, area.GetWidth()),
                                 area.GetWidth() * 9 / 10);
    const int height = std::min(textSize.GetHeight() + kBoxMarginHeight, area.GetHeight() * 9 / 10);
    SetSize(area.GetLeft() + (area.GetWidth() - width) / 2, area.GetTop() + (area.GetHeight() - height) / 2, width,
            height);
    shown->SetInsertionPoint(0);
}

int ScrolledMessageBox::DefaultAnswer() const {
    if (style_ & wxYES_NO) return style_ & wxNO_DEFAULT ? wxID_NO : wxID_YES;
    return wxID_OK;
}
