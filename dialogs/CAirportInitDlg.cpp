/*
 * Puts a window over an AirportInitEditor and holds no airport data of its own. Each handler
 * passes the user's action to the editor and then calls ShowState, which copies texts, enabled
 * states and progress back into the controls; the initialise handler closes the dialog instead.
 * The controls are found by the editor's Control ids, so both sides have to use the same numbers.
 * SetOwner has to come before the dialog runs, because the editor made in the constructor has no
 * record to fill.
 */
#include "CAirportInitDlg.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
using E = AirportInitEditor;
// A caption as the user reads it: "&&" is one "&", a single "&" no mnemonic.
wxString Plain(const std::string& caption) {
    wxString text = wxString::FromUTF8(caption);
    text.Replace("&&", "&");
    return text;
}

// ShowState refreshes each of these labels from the editor. The runway ids run from 1013 to 1018
// without a gap.
constexpr int kTexts[] = {E::kRegionTitle, E::kName, E::kLatitude, E::kLongitude, E::kIdent, E::kAltitude,
                          E::kFirstRunway, E::kFirstRunway + 1, E::kFirstRunway + 2, E::kFirstRunway + 3,
                          E::kFirstRunway + 4, E::kLastRunway};
}  // namespace

// The editor starts with a null record, which lets ShowState work at once; InitialisePosition does
// nothing until SetOwner supplies a record.
CAirportInitDlg::CAirportInitDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Initialise Origin Airport"), editor_(std::make_unique<E>(nullptr)) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* regions = new wxBoxSizer(wxVERTICAL);
    for (const E::Region& region : E::kRegionTable) {
        auto* button = new wxButton(this, region.button, "", wxDefaultPosition, wxSize(200, 40));
        button->SetLabelText(Plain(region.caption));
        regions->Add(button, 0, wxEXPAND | wxALL, 2);
        Bind(wxEVT_BUTTON, &CAirportInitDlg::OnRegionButton, this, region.button);
    }
    columns->Add(regions, 0, wxALL, 6);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, E::kRegionTitle, "", wxDefaultPosition, wxSize(300, -1)), 0, wxALL, 2);
    progress_ = new wxGauge(this, E::kProgress, 100, wxDefaultPosition, wxSize(300, 14));
    right->Add(progress_, 0, wxEXPAND | wxALL, 2);
    // Neither read-only nor sorted: the field can show an airport found by ICAO code that isn't in
    // the list, and a list position stays equal to the editor's combo position.
    combo_ = new wxComboBox(this, E::kCombo, "", wxDefaultPosition, wxSize(300, -1), 0, nullptr, wxCB_DROPDOWN);
    right->Add(combo_, 0, wxEXPAND | wxALL, 2);
    right->Add(new wxButton(this, E::kInitialise, "Initialise A/C Position"), 0, wxALL, 2);
    for (int id : kTexts)
        if (id != E::kRegionTitle)
            right->Add(new wxStaticText(this, id, "", wxDefaultPosition, wxSize(300, -1)), 0, wxALL, 1);
    auto* icaoGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, "Enter Actual ICAO code :");
    icaoGroup->Add(new wxButton(icaoGroup->GetStaticBox(), E::kIcaoButton, "ICAO Code :"), 0, wxALL, 2);
    icao_ = new wxTextCtrl(icaoGroup->GetStaticBox(), E::kIcaoEntry, "", wxDefaultPosition, wxSize(80, -1));
    icaoGroup->Add(icao_, 0, wxALL, 2);
    right->Add(icaoGroup, 0, wxALL, 2);
    columns->Add(right, 1, wxEXPAND | wxALL, 6);
    SetSizerAndFit(columns);

    Bind(wxEVT_COMBOBOX, &CAirportInitDlg::OnSelectAirport, this, E::kCombo);
    Bind(wxEVT_BUTTON, &CAirportInitDlg::OnIcaoCode, this, E::kIcaoButton);
    Bind(wxEVT_BUTTON, &CAirportInitDlg::OnInitialisePosition, this, E::kInitialise);
    // No Cancel button: Escape closes as the close box does, nothing applied.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Other keys are passed on with Skip, or typing in the controls would stop working.
        if (event.GetKeyCode() != WXK_ESCAPE) return event.Skip();
        // EndDialog merely hides a dialog that isn't modal, so the return code is set separately.
        SetReturnCode(wxID_CANCEL);
        EndDialog(wxID_CANCEL);
    });
    editor_->Open();
    ShowState();
}

void CAirportInitDlg::SetOwner(OriginAirportData* record) {
    // Replaces the whole editor, so the region, texts and chosen airport are gone and a reference
    // taken earlier from Editor() no longer holds.
    editor_ = std::make_unique<E>(record);
    editor_->Open();
    combo_->Clear();
    ShowState();
}

void CAirportInitDlg::ShowState() {
    // The last runway line holds every runway past it: the window grows
    // and shrinks with it.
    auto* lastRunway = dynamic_cast<wxStaticText*>(FindWindow(E::kLastRunway));
    // Counted before the labels change, to compare with the count afterwards; the window is
    // refitted only when the number of line breaks differs.
    const int lines = lastRunway ? lastRunway->GetLabel().Freq('\n') : 0;
    for (int id : kTexts)
        if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(id))) text->SetLabelText(Plain(editor_->Text(id)));
    if (lastRunway && lastRunway->GetLabel().Freq('\n') != lines) {
        lastRunway->InvalidateBestSize();
        Fit();
    }
    // ChangeValue sends no text event, unlike SetValue.
    combo_->ChangeValue(editor_->Text(E::kCombo));
    combo_->Enable(editor_->Enabled(E::kCombo));
    FindWindow(E::kInitialise)->Enable(editor_->Enabled(E::kInitialise));
    progress_->SetValue(editor_->ProgressPercent());
}

void CAirportInitDlg::OnRegionButton(wxCommandEvent& event) {
    int region = 0;
    // Turns the button id into the 1-based region: 1010 is entry 1, so region 2. An unmatched id
    // leaves 0, which SelectRegion ignores.
    for (int n = 0; n < E::kRegions; ++n)
        if (E::kRegionTable[n].button == event.GetId()) region = n + 1;
    combo_->Clear();
    combo_->Disable();
    int shown = -1;
    editor_->SelectRegion(region, [this, &shown](int percent) {
        // The callback runs for every name, so with 5000 names about 50 calls in a row carry the
        // same percentage; just the first of them repaints.
        if (percent == shown) return;
        shown = percent;
        progress_->SetValue(percent);
        // The listing keeps the event loop busy, so the gauge has to be painted at once to be seen
        // moving.
        progress_->Update();
    });
    wxArrayString names;
    names.reserve(editor_->ComboNames().size());
    for (const std::string& name : editor_->ComboNames()) names.Add(wxString::FromUTF8(name));
    if (!names.empty()) combo_->Append(names);
    ShowState();
}

void CAirportInitDlg::OnSelectAirport(wxCommandEvent& event) {
    editor_->SelectAirport(event.GetSelection());
    ShowState();
}

void CAirportInitDlg::OnIcaoCode(wxCommandEvent&) {
    std::string text = icao_->GetValue().ToStdString();
    editor_->EnterIcaoCode(text);
    // Puts back the text as the editor left it, cut to four characters and in upper case, whether
    // or not the airport was found.
    icao_->ChangeValue(text);
    ShowState();
}

void CAirportInitDlg::OnInitialisePosition(wxCommandEvent&) {
    editor_->InitialisePosition();
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}
