/*
 * Builds the weights window with sizers and links its controls to a WeightsEditor. The constructor
 * creates the controls, lays them out, binds the events, opens the editor and only then fills the
 * controls through ShowState. Sliders, spin button, buttons and check boxes each end in an editor
 * call followed by ShowState, except Ok, which lets the editor finish and closes the dialog.
 */
#include "CWeightsDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
using E = WeightsEditor;
// Ids of the two controls that this file names itself; the others take theirs from the editor, so
// that they can double as keys for its texts.
constexpr int kSpin = 1112;
constexpr int kOk = 1023;
struct Row {
    const char* label;
    int id;
};
// Label and value id for each line of the right-hand column. Fuel and range have two lines each
// under the same label, with a different id for each value. The warning has an empty label,
// because its text stands alone.
constexpr Row kReadouts[] = {
    {"Fuel On Board", E::kFuelOnBoard}, {"Fuel On Board", E::kVolume}, {"Approx. Range", E::kRangeKm},
    {"Approx. Range", E::kRangeNm},     {"Route Distance", E::kRouteDistance}, {"CG : ", E::kCg},
    {"ZFW :", E::kZfw},                 {"Gross Weight  :", E::kGrossWeight},   {"", E::kRampWarning},
};
}  // namespace

CWeightsDlg::CWeightsDlg(wxWindow* parent, WeightsData& record)
    : wxDialog(parent, wxID_ANY, "Initial Weights"), editor_(record), record_(record) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* fuelGroup = new wxStaticBoxSizer(wxVERTICAL, this, "Fuel");
    // The controls of a group are children of its static box, not of the dialog. FindWindow
    // searches all descendants, so ShowState still reaches them by id.
    wxWindow* fuelBox = fuelGroup->GetStaticBox();
    fuelGroup->Add(new wxStaticText(fuelBox, E::kFuelTitle, "", wxDefaultPosition, wxSize(180, -1)), 0, wxALL, 2);
    fuel_ = new wxSlider(fuelBox, E::kFuelSlider, 0, 0, 100, wxDefaultPosition, wxSize(320, -1));
    fuelGroup->Add(fuel_, 0, wxEXPAND | wxALL, 2);
    auto* fuelLabels = new wxBoxSizer(wxHORIZONTAL);
    fuelLabels->Add(new wxStaticText(fuelBox, wxID_ANY, "Zero"));
    fuelLabels->AddStretchSpacer();
    fuelLabels->Add(new wxStaticText(fuelBox, E::kMaxFuel, ""));
    fuelGroup->Add(fuelLabels, 0, wxEXPAND | wxALL, 2);
    auto* refuel = new wxBoxSizer(wxHORIZONTAL);
    refuel->Add(new wxButton(fuelBox, E::kGroundRefuel, "Ground Refuel"));
    lamp_ = new wxPanel(fuelBox, E::kRefuelLamp, wxDefaultPosition, wxSize(16, 16));
    refuel->Add(lamp_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    fast_ = new wxCheckBox(fuelBox, E::kFastRefuel, "3 x Normal speed");
    refuel->Add(fast_, 0, wxALIGN_CENTER_VERTICAL);
    fuelGroup->Add(refuel, 0, wxALL, 2);
    auto* entry = new wxBoxSizer(wxHORIZONTAL);
    entry_ = new wxTextCtrl(fuelBox, E::kFuelEntry, "", wxDefaultPosition, wxSize(90, -1));
    entry->Add(entry_);
    auto* spin = new wxSpinButton(fuelBox, kSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // Only the direction of a click is used, never the button's own number, so the range just has
    // to be too wide to reach.
    spin->SetRange(-1000000, 1000000);
    entry->Add(spin);
    entry->Add(new wxButton(fuelBox, E::kEnter, "ENTER"), 0, wxLEFT, 4);
    fuelGroup->Add(entry, 0, wxALL, 2);
    left->Add(fuelGroup, 0, wxEXPAND | wxALL, 4);

    auto* massGroup = new wxStaticBoxSizer(wxVERTICAL, this, "Mass");
    wxWindow* massBox = massGroup->GetStaticBox();
    auto* zfwTitle = new wxBoxSizer(wxHORIZONTAL);
    zfwTitle->Add(new wxStaticText(massBox, wxID_ANY, "Zero Fuel Weight"));
    zfwTitle->Add(new wxStaticText(massBox, E::kZfwTitle, "", wxDefaultPosition, wxSize(100, -1)), 0, wxLEFT, 8);
    massGroup->Add(zfwTitle, 0, wxALL, 2);
    zfw_ = new wxSlider(massBox, E::kZfwSlider, 0, 0, 100, wxDefaultPosition, wxSize(320, -1));
    massGroup->Add(zfw_, 0, wxEXPAND | wxALL, 2);
    auto* zfwLabels = new wxBoxSizer(wxHORIZONTAL);
    zfwLabels->Add(new wxStaticText(massBox, wxID_ANY, "112 tons"));
    zfwLabels->AddStretchSpacer();
    zfwLabels->Add(new wxStaticText(massBox, E::kMaxZfw, ""));
    massGroup->Add(zfwLabels, 0, wxEXPAND | wxALL, 2);
    left->Add(massGroup, 0, wxEXPAND | wxALL, 4);
    freeze_ = new wxCheckBox(this, E::kFuelFreeze, "Fuel Freeze");
    left->Add(freeze_, 0, wxALL, 6);

    // Two columns, with gaps of 4 pixels between rows and 12 between columns. Each pass of the
    // loop must add exactly two cells, or all later labels and values change sides.
    auto* right = new wxFlexGridSizer(2, 4, 12);
    for (const Row& row : kReadouts) {
        right->Add(new wxStaticText(this, wxID_ANY, row.label));
        // The text is still empty when SetSizerAndFit measures the window, so the fixed width of
        // 170 reserves the room for it.
        right->Add(new wxStaticText(this, row.id, "", wxDefaultPosition, wxSize(170, -1)));
    }
    auto* rightColumn = new wxBoxSizer(wxVERTICAL);
    rightColumn->Add(right, 0, wxALL, 8);
    rightColumn->AddStretchSpacer();
    auto* ok = new wxButton(this, kOk, "Ok");
    ok->SetDefault();
    rightColumn->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
    columns->Add(left, 0, wxALL, 4);
    columns->Add(rightColumn, 1, wxEXPAND | wxALL, 4);
    SetSizerAndFit(columns);

    // This event comes once when a move is finished, not continuously during a drag, so the editor
    // receives only the final position.
    fuel_->Bind(wxEVT_SCROLL_CHANGED, &CWeightsDlg::OnSlider, this);
    zfw_->Bind(wxEVT_SCROLL_CHANGED, &CWeightsDlg::OnSlider, this);
    spin->Bind(wxEVT_SPIN_UP, &CWeightsDlg::OnSpin, this);
    spin->Bind(wxEVT_SPIN_DOWN, &CWeightsDlg::OnSpin, this);
    // Button events travel up from child to parent, so binding on the dialog by id also catches
    // the buttons inside the static boxes. The casts give the list a single type, without which
    // the loop would not compile.
    for (int id : {int(E::kGroundRefuel), int(E::kEnter), int(E::kFuelFreeze), int(E::kFastRefuel), kOk})
        Bind(wxEVT_BUTTON, &CWeightsDlg::OnButton, this, id);
    Bind(wxEVT_CHECKBOX, &CWeightsDlg::OnButton, this, E::kFuelFreeze);
    Bind(wxEVT_CHECKBOX, &CWeightsDlg::OnButton, this, E::kFastRefuel);
    // Enter takes the same path as Ok.
    SetAffirmativeId(kOk);

    editor_.Open();
    ShowState();
}

// Copies the editor's state into the controls. The setters used here send no change events, so a
// refresh can't start a handler.
void CWeightsDlg::ShowState() {
    fuel_->SetValue(editor_.FuelPosition());
    zfw_->SetValue(editor_.ZfwPosition());
    // Walks every id from the fuel slider to the fuel entry. Ids that belong to sliders, buttons
    // or the lamp fail the cast and are passed over. A read-out whose id lies outside this range
    // would stay blank.
    for (int id = E::kFuelSlider; id <= E::kFuelEntry; ++id) {
        if (id == E::kFuelEntry) {
            // ChangeValue replaces the text without a text event, unlike SetValue.
            entry_->ChangeValue(editor_.Text(id));
        } else if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(id))) {
            text->SetLabel(editor_.Text(id));
        }
    }
    // The two boxes follow the record itself, where any value other than 0 counts as ticked.
    freeze_->SetValue(record_.FuelFreeze != 0);
    fast_->SetValue(record_.FastRefuel != 0);
    lamp_->SetBackgroundColour(editor_.RefuelLampOn() ? wxColour(0, 200, 0) : wxColour(128, 128, 128));
    // A new background colour becomes visible only when the panel is repainted.
    lamp_->Refresh();
}

void CWeightsDlg::OnSlider(wxScrollEvent& event) {
    if (event.GetId() == E::kFuelSlider) editor_.FuelSliderReleased(fuel_->GetValue());
    else editor_.ZfwSliderReleased(zfw_->GetValue());
    ShowState();
}

void CWeightsDlg::OnSpin(wxSpinEvent& event) {
    // Up adds fuel.
    editor_.StepFuel(event.GetEventType() == wxEVT_SPIN_UP ? -1 : 1);
    ShowState();
}

// Serves both buttons and check boxes. The check boxes are toggled in the editor without reading
// their state, and ShowState then sets them from the record.
void CWeightsDlg::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
        case E::kGroundRefuel: editor_.ToggleRefuel(); break;
        // The text goes to the editor as typed; ShowState then replaces it with the editor's own
        // text for the field.
        case E::kEnter: editor_.Enter(entry_->GetValue().ToStdString()); break;
        case E::kFuelFreeze: editor_.ToggleFreeze(); break;
        case E::kFastRefuel: editor_.ToggleFastRefuel(); break;
        // With no Cancel button, wxWidgets turns Escape and the close box into a press of the
        // affirmative button, so these also arrive here. The return skips ShowState, since the
        // dialog is closing.
        case kOk:
            editor_.Ok();
            EndModal(wxID_OK);
            return;
        default: break;
    }
    ShowState();
}
