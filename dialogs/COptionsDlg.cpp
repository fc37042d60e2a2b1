/*
 * Builds the options window as a plain view over editor_: checkboxes, sliders, choices and the
 * Save, Defaults and two Start buttons hand their input to the editor, then ShowState copies the
 * editor's state back into the controls. The constructor lays out three columns, binds the
 * handlers, opens the editor and shows its state, in that order, since ShowState needs the
 * controls to exist. Control ids double as the editor's keys, so the tables below tie a label to
 * the state behind it.
 */
#include "COptionsDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include "DialogMessageBox.h"
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>

namespace {
using E = OptionsEditor;

// One checkbox: id is both its window id and the key that editor_ takes in Click, Checked, Enabled
// and Shown.
struct Box {
    int id;
    const char* label;
};
constexpr Box kProgramBoxes[] = {
    {E::kFullRate, "All Displays Full Rate"}, {E::kStandbyFast, "Stand By Instr. fast update"},
    {E::kEngineStartFuel, "Engine Start Fuel PRED"}, {E::kCheckMouse, "Check Mouse Buttons"},
    {E::kLogFile, "Produce  Log File"}, {E::kAutoSave, "Scenario Auto Save"}, {E::kMassInLbs, "Mass in Lbs"},
};
constexpr Box kRepeatBoxes[] = {
    {E::kOverheadRepeat, "OverHead Panels Repeat"}, {E::kPedestalRepeat, "Pedestal Panels Repeat"},
    {E::kFrontRepeat, "Front Panels Repeat"},
};
constexpr Box kEngineBoxes[] = {
    {E::kTrent, "RR Trent 700"}, {E::kCf6, "GE CF6 "}, {E::kPw4000, "PW PW4000"}, {E::kGeneric, "Generic"},
};
// The ids are plain numbers here: 1000 Feet has 1111, apart from the run 1086 to 1095 of the
// others. The order of the table sets the order on screen, and an id must stay within the range
// that ShowState walks.
constexpr Box kCallOutBoxes[] = {
    {1111, "1000 Feet"}, {1086, "500 Feet"}, {1087, "400 Feet"}, {1088, "300 Feet"}, {1089, "200 Feet"},
    {1090, "100 Feet"},  {1091, "50 Feet"},  {1092, "40 Feet"},  {1093, "30 Feet"},  {1094, "20 Feet"},
    {1095, "10 Feet"},
};
constexpr Box kEgpwsBoxes[] = {
    {E::kEgpwsEnabled, "EGPWS Enabled"}, {E::kEgpwsFull, "EGPWS Full"}, {E::kEgpwsHalf, "EGPWS Half"},
    {E::kEgpwsQuarter, "EGPWS Quarter"},
};
constexpr Box kTcasBoxes[] = {{E::kTcasEnabled, "TCAS enabled"}, {E::kShowCallSigns, "Show Call Signs"}};
// Indexed like E::kTrackbarIds and E::kReadoutIds, so index 2, Roll Sensitivity, must mean the
// same slider in all three.
constexpr const char* kTrackbarLabels[E::kTrackbarCount] = {
    "Pitch Sensitivity", "Pitch Dead Band", "Roll Sensitivity",   "Roll Dead Band",
    "Yaw Sensitivity",   "Yaw Dead Band",   "Tiller Sensitivity", "Tiller Dead Band",
};
}  // namespace

COptionsDlg::COptionsDlg(wxWindow* parent, const OptionsData& record, const char* optionFile)
    : wxDialog(parent, wxID_ANY, "Program Options"), editor_(record, optionFile) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);

    auto* program = new wxStaticBoxSizer(wxVERTICAL, this, "Program ");
    wxWindow* programBox = program->GetStaticBox();
    auto* lists = new wxFlexGridSizer(2, 4, 8);
    lists->Add(new wxStaticText(programBox, wxID_ANY, "Itteration Rate"), 0, wxALIGN_CENTER_VERTICAL);
    rate_ = new wxChoice(programBox, E::kRate);
    // The position in the list is the value exchanged with the editor: 0 is 60 Hz, 1 is 30 Hz and
    // 2 is 20 Hz. Reordering these lines would change what RateIndex and SelectRate mean.
    rate_->Append("60 Hz");
    rate_->Append("30 Hz");
    rate_->Append("20 Hz");
    lists->Add(rate_);
    lists->Add(new wxStaticText(programBox, wxID_ANY, "Pilot Flying"), 0, wxALIGN_CENTER_VERTICAL);
    pilot_ = new wxChoice(programBox, E::kPilot);
    pilot_->Append("Captain");
    pilot_->Append("F Officer");
    lists->Add(pilot_);
    program->Add(lists, 0, wxALL, 4);
    for (const Box& b : kProgramBoxes) AddBox(programBox, program, b.id, b.label);
    left->Add(program, 0, wxEXPAND | wxALL, 4);

    auto* joystick = new wxStaticBoxSizer(wxVERTICAL, this, "Joy Stick ");
    wxWindow* joystickBox = joystick->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 2, 6);
    for (int i = 0; i < E::kTrackbarCount; ++i) {
        grid->Add(new wxStaticText(joystickBox, wxID_ANY, kTrackbarLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
        trackbars_[i] = new wxSlider(joystickBox, E::kTrackbarIds[i], 0, 0, 100, wxDefaultPosition, wxSize(140, -1));
        grid->Add(trackbars_[i]);
        readouts_[i] = new wxStaticText(joystickBox, E::kReadoutIds[i], "", wxDefaultPosition, wxSize(80, -1));
        grid->Add(readouts_[i], 0, wxALIGN_CENTER_VERTICAL);
        // This event comes once a move is finished, so the editor isn't called for each step of a
        // drag.
        trackbars_[i]->Bind(wxEVT_SCROLL_CHANGED, &COptionsDlg::OnTrackbar, this);
    }
    joystick->Add(grid, 0, wxALL, 4);
    left->Add(joystick, 0, wxEXPAND | wxALL, 4);

    auto* repeat = new wxStaticBoxSizer(wxVERTICAL, this, "Cockpit Repeat");
    for (const Box& b : kRepeatBoxes) AddBox(repeat->GetStaticBox(), repeat, b.id, b.label);
    repeat->Add(new wxStaticText(repeat->GetStaticBox(), wxID_ANY,
                                 "Used when hardware panels exist or\nwhen separate cockpit panels are running"),
                0, wxALL, 4);
    middle->Add(repeat, 0, wxEXPAND | wxALL, 4);
    auto* engines = new wxStaticBoxSizer(wxVERTICAL, this, "Engines");
    for (const Box& b : kEngineBoxes) AddBox(engines->GetStaticBox(), engines, b.id, b.label);
    middle->Add(engines, 0, wxEXPAND | wxALL, 4);
    auto* egpws = new wxStaticBoxSizer(wxVERTICAL, this, "EGPWS");
    for (const Box& b : kEgpwsBoxes) AddBox(egpws->GetStaticBox(), egpws, b.id, b.label);
    egpws->Add(new wxButton(egpws->GetStaticBox(), E::kStartTerrasyn, "Start Terrasyn"), 0, wxALL, 2);
    middle->Add(egpws, 0, wxEXPAND | wxALL, 4);
    auto* tcas = new wxStaticBoxSizer(wxVERTICAL, this, "TCAS ");
    for (const Box& b : kTcasBoxes) AddBox(tcas->GetStaticBox(), tcas, b.id, b.label);
    tcas->Add(new wxButton(tcas->GetStaticBox(), E::kStartTraffic, "Start Traffic"), 0, wxALL, 2);
    middle->Add(tcas, 0, wxEXPAND | wxALL, 4);

    auto* callOuts = new wxStaticBoxSizer(wxVERTICAL, this, "Call Outs");
    for (const Box& b : kCallOutBoxes) AddBox(callOuts->GetStaticBox(), callOuts, b.id, b.label);
    right->Add(callOuts, 0, wxEXPAND | wxALL, 4);
    right->Add(new wxButton(this, E::kSave, "Save"), 0, wxEXPAND | wxALL, 2);
    right->Add(new wxButton(this, E::kDefaults, "Defaults"), 0, wxEXPAND | wxALL, 2);
    right->Add(new wxButton(this, wxID_OK, "OK"), 0, wxEXPAND | wxALL, 2);
    right->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxALL, 2);

    columns->Add(left, 0, wxALL, 4);
    columns->Add(middle, 0, wxALL, 4);
    columns->Add(right, 0, wxALL, 4);
    // Sizes the window while every control is still shown, so there is room for whichever of them
    // ShowState later shows or hides.
    SetSizerAndFit(columns);

    rate_->Bind(wxEVT_CHOICE, &COptionsDlg::OnRate, this);
    pilot_->Bind(wxEVT_CHOICE, &COptionsDlg::OnPilot, this);
    // Button events climb from the group boxes to the dialog, so one handler bound by id serves
    // these four. OK and Cancel aren't in the list and keep wxDialog's own handling, which closes
    // the window without a call to Save here.
    for (int id : {int(E::kSave), int(E::kDefaults), int(E::kStartTerrasyn), int(E::kStartTraffic)})
        Bind(wxEVT_BUTTON, &COptionsDlg::OnButton, this, id);

    editor_.Open();
    ShowState();
}

// The control pointers need no delete: wxWidgets destroys child windows together with their
// parent.
COptionsDlg::~COptionsDlg() = default;

void COptionsDlg::AddBox(wxWindow* parent, wxSizer* sizer, int id, const char* label) {
    auto* box = new wxCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    sizer->Add(box, 0, wxALL, 2);
    box->Bind(wxEVT_CHECKBOX, &COptionsDlg::OnBox, this);
}

void COptionsDlg::ShowState() {
    rate_->SetSelection(editor_.RateIndex());
    pilot_->SetSelection(editor_.PilotIndex());
    for (int i = 0; i < E::kTrackbarCount; ++i) {
        trackbars_[i]->SetValue(editor_.TrackbarPosition(i));
        readouts_[i]->SetLabel(editor_.Readout(i));
    }
    // Controls inside the group boxes are the boxes' children. The language's
    // cast: wxWidgets' own casts the pointer before they check its class.
    for (int id = 1000; id < 1130; ++id) {
        // Ids without a control give null and are skipped. The range ends at 1129, so call-out
        // 1111 is covered, while OK and Cancel, with wxWidgets' own ids, and the labels made with
        // wxID_ANY lie outside it.
        wxWindow* control = FindWindow(id);
        // The choices, sliders and readouts were set above; skipping them also means they are
        // never disabled or hidden here.
        if (!control || id == E::kRate || id == E::kPilot || dynamic_cast<wxSlider*>(control) ||
            dynamic_cast<wxStaticText*>(control))
            continue;
        // A push button has no check state but still takes its enabled and shown state from the
        // editor.
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) box->SetValue(editor_.Checked(id));
        control->Enable(editor_.Enabled(id));
        control->Show(editor_.Shown(id));
    }
    // Showing or hiding a control doesn't move its neighbours until the sizers run again.
    Layout();
}

void COptionsDlg::OnBox(wxCommandEvent& event) {
    // The native box has already flipped itself; ShowState then overwrites it, and any box the
    // click affects, with the editor's state.
    editor_.Click(event.GetId());
    ShowState();
}

void COptionsDlg::OnRate(wxCommandEvent& event) {
    editor_.SelectRate(event.GetSelection());
    ShowState();
}

void COptionsDlg::OnPilot(wxCommandEvent& event) {
    editor_.SelectPilot(event.GetSelection());
    ShowState();
}

void COptionsDlg::OnTrackbar(wxScrollEvent& event) {
    // Finds the slider's index from its id: the Roll Dead Band slider gives i = 3 and so
    // ReleaseTrackbar(3, value). ShowState then writes the editor's position and readout back.
    for (int i = 0; i < E::kTrackbarCount; ++i)
        if (event.GetId() == E::kTrackbarIds[i]) editor_.ReleaseTrackbar(i, trackbars_[i]->GetValue());
    ShowState();
}

void COptionsDlg::OnButton(wxCommandEvent& event) {
    std::string error;
    switch (event.GetId()) {
        case E::kSave:
            if (!editor_.Save(error))
                DialogMessageBox(error, "COptionsDlg::OnSave", wxOK | wxICON_EXCLAMATION, this);
            break;
        case E::kDefaults: editor_.Defaults(); break;
        case E::kStartTerrasyn:
            if (!editor_.StartTerrain(error))
                DialogMessageBox(error, "Program Options", wxOK | wxICON_EXCLAMATION, this);
            break;
        case E::kStartTraffic:
            if (!editor_.StartTraffic(error))
                DialogMessageBox(error, "Program Options", wxOK | wxICON_EXCLAMATION, this);
            break;
        default: break;
    }
    // Runs after a failure too, so the controls match the editor whatever the call changed.
    ShowState();
}
