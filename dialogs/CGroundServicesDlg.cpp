/*
 * Shows the state of a GroundServicesEditor and sends it the user's presses and slider moves. The
 * constructor builds the controls under the editor's ids, binds them, opens the editor and draws
 * the first state. After that, OnButton and OnSlider each make one editor call and then redraw
 * everything through ShowState, so a press that affects other controls shows there too. The
 * controls keep no state that counts: whatever they display is overwritten from the editor on each
 * redraw.
 */
#include "CGroundServicesDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
using E = GroundServicesEditor;
// Ids of the small panels that serve as lamps; ShowState colours each one from the editor's
// LampOf.
constexpr int kLamps[] = {E::kGroundPowerLamp, E::kGroundAirLamp, E::kOnGroundLamp, E::kParkBrakeLamp,
                          E::kSteeringLamp};
// Labels that ShowState fills from the editor. They are created with empty text, so an id left out
// here would stay blank.
constexpr int kTexts[] = {E::kGroundPowerText, E::kGroundAirText, E::kEnvironment, E::kQnh,     E::kOat,
                          E::kAltitudeText,    E::kMagVar,        E::kWindDirection, E::kWindSpeed, E::kDistanceText};

// Places a lamp panel to the left of a control. The control has to be created with the same parent
// as the one given here, and the caller has to add the returned sizer to another, which then owns
// it.
wxSizer* LampRow(wxWindow* parent, int lamp, wxWindow* beside) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxPanel(parent, lamp, wxDefaultPosition, wxSize(17, 15)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(beside, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}
}  // namespace

CGroundServicesDlg::CGroundServicesDlg(wxWindow* parent, const GroundServicesEditor::Links& links)
    : wxDialog(parent, wxID_ANY, "Ground Services"), editor_(links) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* power = new wxStaticBoxSizer(wxVERTICAL, this, "Ground Power");
    // The controls are children of the static box, not of the dialog; FindWindow searches nested
    // children, so ShowState still reaches them by id.
    wxWindow* powerBox = power->GetStaticBox();
    power->Add(LampRow(powerBox, E::kGroundPowerLamp,
                       new wxStaticText(powerBox, E::kGroundPowerText, "", wxDefaultPosition, wxSize(180, -1))),
               0, wxALL, 3);
    auto* powerButtons = new wxBoxSizer(wxHORIZONTAL);
    powerButtons->Add(new wxButton(powerBox, E::kGroundPower, "Attach"));
    extA_ = new wxCheckBox(powerBox, E::kExtA, "Ext A");
    extB_ = new wxCheckBox(powerBox, E::kExtB, "Ext B");
    powerButtons->Add(extA_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    powerButtons->Add(extB_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    power->Add(powerButtons, 0, wxALL, 3);
    left->Add(power, 0, wxEXPAND | wxALL, 4);

    auto* air = new wxStaticBoxSizer(wxVERTICAL, this, "Ground Air");
    wxWindow* airBox = air->GetStaticBox();
    air->Add(LampRow(airBox, E::kGroundAirLamp,
                     new wxStaticText(airBox, E::kGroundAirText, "", wxDefaultPosition, wxSize(180, -1))),
             0, wxALL, 3);
    air->Add(new wxButton(airBox, E::kGroundAir, "Attach"), 0, wxALL, 3);
    left->Add(air, 0, wxEXPAND | wxALL, 4);

    auto* doors = new wxStaticBoxSizer(wxVERTICAL, this, "Doors");
    doors->Add(new wxButton(doors->GetStaticBox(), E::kCloseDoors, "Close All Doors"), 0, wxALL, 3);
    left->Add(doors, 0, wxEXPAND | wxALL, 4);

    auto* environment = new wxStaticBoxSizer(wxVERTICAL, this, "Environment");
    for (int id : {E::kEnvironment, E::kQnh, E::kOat, E::kAltitudeText, E::kMagVar, E::kWindDirection, E::kWindSpeed})
        environment->Add(new wxStaticText(environment->GetStaticBox(), id, "", wxDefaultPosition, wxSize(200, -1)),
                         0, wxALL, 1);
    columns->Add(left, 0, wxALL, 4);
    columns->Add(environment, 0, wxALL, 8);

    auto* push = new wxStaticBoxSizer(wxVERTICAL, this, "Push Back");
    wxWindow* pushBox = push->GetStaticBox();
    push->Add(LampRow(pushBox, E::kOnGroundLamp, new wxStaticText(pushBox, wxID_ANY, "Aircraft On Ground")), 0,
              wxALL, 2);
    push->Add(LampRow(pushBox, E::kParkBrakeLamp, new wxStaticText(pushBox, wxID_ANY, "Parking Brake On")), 0,
              wxALL, 2);
    push->Add(LampRow(pushBox, E::kSteeringLamp, new wxStaticText(pushBox, wxID_ANY, "NWS Disconnected")), 0,
              wxALL, 2);
    auto* pushButtons = new wxBoxSizer(wxHORIZONTAL);
    pushButtons->Add(new wxButton(pushBox, E::kPushLeft, "Nose Left", wxDefaultPosition, wxSize(140, -1)));
    pushButtons->Add(new wxButton(pushBox, E::kPushRight, "Nose Right", wxDefaultPosition, wxSize(140, -1)), 0,
                     wxLEFT, 6);
    push->Add(pushButtons, 0, wxALL, 2);
    auto* distance = new wxBoxSizer(wxHORIZONTAL);
    // The range 0 to 100 is the scale of the value handed to DistanceReleased. The starting 50
    // lasts only until the first ShowState sets the editor's position.
    distance_ = new wxSlider(pushBox, E::kDistanceSlider, 50, 0, 100, wxDefaultPosition, wxSize(-1, 110),
                             wxSL_VERTICAL);
    distance->Add(distance_);
    auto* distanceLabels = new wxBoxSizer(wxVERTICAL);
    distanceLabels->Add(new wxStaticText(pushBox, wxID_ANY, "Push Back Distance"));
    distanceLabels->Add(new wxStaticText(pushBox, E::kDistanceText, "", wxDefaultPosition, wxSize(60, -1)));
    distance->Add(distanceLabels, 0, wxLEFT, 6);
    push->Add(distance, 0, wxALL, 2);
    push->Add(new wxStaticText(pushBox, wxID_ANY,
                               "Push back starts a few seconds after the Parking Brake is released and is stopped "
                               "when the Parking Brake is selected back to On",
                               wxDefaultPosition, wxSize(290, 66)),
              0, wxALL, 2);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(push, 0, wxALL, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // No handler is bound for these two; wxDialog closes itself on the standard ids. The other
    // buttons act on the editor at once and don't wait for OK.
    buttons->Add(new wxButton(this, wxID_OK, "OK"));
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxLEFT, 6);
    right->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    columns->Add(right, 0, wxALL, 4);
    SetSizerAndFit(columns);

    for (int id : {int(E::kGroundPower), int(E::kGroundAir), int(E::kCloseDoors), int(E::kPushLeft),
                   int(E::kPushRight)})
        Bind(wxEVT_BUTTON, &CGroundServicesDlg::OnButton, this, id);
    // The check boxes send their own event type but share OnButton, which tells the controls apart
    // by id.
    Bind(wxEVT_CHECKBOX, &CGroundServicesDlg::OnButton, this, E::kExtA);
    Bind(wxEVT_CHECKBOX, &CGroundServicesDlg::OnButton, this, E::kExtB);
    // This event comes when a move of the slider has ended, so dragging doesn't call the editor
    // for every position passed on the way.
    distance_->Bind(wxEVT_SCROLL_CHANGED, &CGroundServicesDlg::OnSlider, this);

    // Open has to come before ShowState, and both after the controls exist, because ShowState uses
    // several of them without a null test.
    editor_.Open();
    ShowState();
}

// Copies the editor's whole state into the controls. Nothing here calls it on a timer, so a change
// made through Editor() appears only once ShowState is called again.
void CGroundServicesDlg::ShowState() {
    for (int id : kTexts)
        if (auto* text = wxDynamicCast(FindWindow(id), wxStaticText)) text->SetLabel(editor_.Text(id));
    for (int id : {int(E::kPushLeft), int(E::kPushRight)})
        if (wxWindow* button = FindWindow(id)) {
            // The push buttons' captions come from the editor too, replacing those given in the
            // constructor.
            button->SetLabel(editor_.Text(id));
            button->Enable(editor_.Enabled(id));
        }
    FindWindow(E::kGroundPower)->Enable(editor_.Enabled(E::kGroundPower));
    // Indexed directly by LampOf, whose result therefore has to be 0 for grey, 1 for green or 2
    // for red. A further lamp state needs a further colour here.
    static const wxColour kColours[] = {wxColour(128, 128, 128), wxColour(0, 200, 0), wxColour(220, 0, 0)};
    for (int id : kLamps)
        if (wxWindow* lamp = FindWindow(id)) {
            lamp->SetBackgroundColour(kColours[editor_.LampOf(id)]);
            // A new background colour appears only when the panel is painted again.
            lamp->Refresh();
        }
    // Setting the slider or a check box from code sends no event, so this doesn't lead back into
    // OnSlider or OnButton.
    distance_->SetValue(editor_.SliderPosition());
    extA_->SetValue(editor_.Checked(E::kExtA));
    extB_->SetValue(editor_.Checked(E::kExtB));
}

void CGroundServicesDlg::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
        case E::kGroundPower: editor_.PressGroundPower(); break;
        case E::kGroundAir: editor_.PressGroundAir(); break;
        case E::kCloseDoors: editor_.CloseAllDoors(); break;
        case E::kPushRight: editor_.PushNoseRight(); break;
        case E::kPushLeft: editor_.PushNoseLeft(); break;
        // wxWidgets has already flipped the box by now; the editor toggles its own state, and
        // ShowState then sets the box to whatever the editor holds.
        case E::kExtA: editor_.ToggleExtA(); break;
        case E::kExtB: editor_.ToggleExtB(); break;
        default: break;
    }
    ShowState();
}

void CGroundServicesDlg::OnSlider(wxScrollEvent&) {
    // The position goes to the editor first; the redraw then moves the slider to the position the
    // editor reports, which decides what is shown.
    editor_.DistanceReleased(distance_->GetValue());
    ShowState();
}
