/*
 * Lets the user pick one quick start and lists the lever short cuts. The result leaves in two
 * ways: the modal return code, and data_->Choice, written just before the dialog ends. SetOwner
 * has to be called before ShowModal, since wxDialog calls TransferDataToWindow as it opens and the
 * list is read from the owner's block then. Without an owner the dialog still opens and closes,
 * but records no choice and shows each key as not assigned.
 */
#include "CQuickStartDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cstdint>
#include <cstdio>

#include "MainIniFields.h"

namespace {
struct ButtonRow {
    int id;
    const char* caption;
    const char* description;
    std::int32_t choice;
};
// Ties a button to the value OnChoice stores; the order here is the order on screen.
constexpr ButtonRow kButtons[] = {
    {CQuickStartDlg::kAdiru, "ADIRU ", "Fast Align AIDRU (on ground only)", QuickStartData::kAdiru},
    {CQuickStartDlg::kEngines, "Engines", "Fast Start both engines", QuickStartData::kEngines},
    {CQuickStartDlg::kApu, "APU", "Fast Start APU", QuickStartData::kApu},
    {CQuickStartDlg::kCockpitFlight, "Cockpit Flt", "Auto set cockpit ready for flight", QuickStartData::kCockpitFlight},
    {CQuickStartDlg::kAtGate, "At Gate", "Normal Turn arround state", QuickStartData::kAtGate},
    {CQuickStartDlg::kAll, "ALL", "Perform all quick starts", QuickStartData::kAll},
    {CQuickStartDlg::kCockpitGround, "Cockpit Gnd", "Auto set cockpit ready for engine start",
     QuickStartData::kCockpitGround},
};

// Rows of the short-cut list: a label and the offset of its code in the
// short-cut area, or -1 for a heading row.
struct ListRow {
    const char* label;
    int code;
};
// Offsets 0 to 21 each occur once, so the block must hold 22 bytes from ShortCutCodeArea::kOffset
// on. Reverse to TOGA appear twice, with codes 12 to 16 for the left lever and 17 to 21 for the
// right.
constexpr ListRow kRows[] = {
    {"Speed Brake In", 8},  {"Speed Brake Arm", 7}, {"Speed Brake Qtr", 9}, {"Speed Brake Half", 10},
    {"Speed Brake Full", 11}, {" ", -1},           {"GearUp/Dn Lvr", 0},   {" ", -1},
    {"Flap Lvr Up", 2},     {"Flap Lvr 1", 3},      {"Flap Lvr 2", 4},      {"Flap Lvr 3", 5},
    {"Flap Lvr Full", 6},   {" ", -1},              {"Toe Brakes", 1},      {"Thrust Lever L", -1},
    {"Reverse", 12},        {"Idle", 13},           {"CL ", 14},            {"MCT ", 15},
    {"TOGA ", 16},          {"Thrust Lever R", -1}, {"Reverse", 17},        {"Idle", 18},
    {"CL ", 19},            {"MCT ", 20},           {"TOGA ", 21},
};
}  // namespace

CQuickStartDlg::CQuickStartDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Quick Start") {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* buttons = new wxFlexGridSizer(2, 4, 8);
    for (const ButtonRow& row : kButtons) {
        auto* button = new wxButton(this, row.id, row.caption);
        auto* text = new wxStaticText(this, wxID_ANY, row.description);
        buttons->Add(button, 0, wxEXPAND);
        buttons->Add(text, 0, wxALIGN_CENTER_VERTICAL);
        Bind(wxEVT_BUTTON, &CQuickStartDlg::OnChoice, this, row.id);
        // This row keeps its place in the table and its handler but isn't offered; hiding both
        // controls before the fit also keeps the row out of the window's size.
        if (row.id == kCockpitGround) {
            button->Hide();
            button->Disable();
            text->Hide();
        }
    }
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND);
    Bind(wxEVT_BUTTON, &CQuickStartDlg::OnCancel, this, wxID_CANCEL);
    // Replaces wxDialog's own close handling so that the choice is set to cancelled first.
    Bind(wxEVT_CLOSE_WINDOW, &CQuickStartDlg::OnClose, this);
    columns->Add(buttons, 0, wxALL, 8);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Keyboard Short Cuts");
    list_ = new wxListCtrl(group->GetStaticBox(), kShortCutList, wxDefaultPosition, wxSize(420, 360),
                           wxLC_REPORT | wxLC_SINGLE_SEL);
    group->Add(list_, 1, wxEXPAND | wxALL, 4);
    columns->Add(group, 1, wxEXPAND | wxALL, 8);
    SetSizerAndFit(columns);
    // Escape acts as a press of Cancel and so goes through OnCancel.
    SetEscapeId(wxID_CANCEL);
}

bool CQuickStartDlg::TransferDataToWindow() {
    FillShortCutList();
    return wxDialog::TransferDataToWindow();
}

// Maps codes by range: 65 gives KEY :- A and 97 gives NUM PAD 1. Zero means no key, and a code
// outside the listed ones, such as 108, gives NOT ALLOWED.
std::string CQuickStartDlg::KeyName(int code) {
    char text[32];
    if (code == 0) return "NOT ASSIGNED";
    if (code >= 48 && code <= 57) std::snprintf(text, sizeof text, "KEY :- %c", code);
    else if (code >= 65 && code <= 90) std::snprintf(text, sizeof text, "KEY :- %c", code);
    else if (code >= 96 && code <= 105) std::snprintf(text, sizeof text, "NUM PAD %d", code - 96);
    else if (code == 106) return "NUM PAD *";
    else if (code == 107) return "NUM PAD +";
    else if (code == 109) return "NUM PAD -";
    else if (code == 110) return "NUM PAD .";
    else if (code == 111) return "NUM PAD /";
    else return "NOT ALLOWED";
    return text;
}

std::string CQuickStartDlg::HexValue(int code) {
    char text[8];
    // The mask keeps one byte, so the longest result is 0XFF and fits the buffer. Without a width
    // nothing is padded: 9 gives 0X9.
    std::snprintf(text, sizeof text, "0X%0X", static_cast<unsigned>(code) & 0xFFu);
    return text;
}

void CQuickStartDlg::FillShortCutList() {
    // Drops columns as well as rows, so a second call rebuilds the list and doesn't double it.
    list_->ClearAll();
    list_->InsertColumn(0, "Control", wxLIST_FORMAT_LEFT, list_->GetTextExtent("XXXX_XXXXX_XXXXX").x);
    list_->InsertColumn(1, "Button", wxLIST_FORMAT_LEFT, list_->GetTextExtent("XXXX_XXXX_XXXXX").x);
    list_->InsertColumn(2, "Hex Value", wxLIST_FORMAT_LEFT, list_->GetTextExtent("XXX_YX0XXY").x);
    // The codes are read in place as unsigned bytes, 0 to 255; with no owner or no block, each
    // code counts as 0.
    const auto* codes =
        data_ && data_->Block ? static_cast<const std::uint8_t*>(data_->Block) + ShortCutCodeArea::kOffset : nullptr;
    long index = 0;
    for (const ListRow& row : kRows) {
        const long item = list_->InsertItem(index++, row.label);
        if (row.code < 0) continue;
        const int code = codes ? codes[row.code] : 0;
        list_->SetItem(item, 1, KeyName(code));
        list_->SetItem(item, 2, HexValue(code));
    }
}

void CQuickStartDlg::OnChoice(wxCommandEvent& event) {
    for (const ButtonRow& row : kButtons)
        if (row.id == event.GetId() && data_) data_->Choice = row.choice;
    EndModal(wxID_OK);
}

void CQuickStartDlg::OnCancel(wxCommandEvent&) {
    if (data_) data_->Choice = QuickStartData::kCancelled;
    EndModal(wxID_CANCEL);
}

void CQuickStartDlg::OnClose(wxCloseEvent&) {
    if (data_) data_->Choice = QuickStartData::kCancelled;
    EndModal(wxID_CANCEL);
}
