/*
 * Puts the reposition choices at fixed positions and leaves the decisions to editor_. Button,
 * checkbox and waypoint events go to the editor, and ShowState then copies enabled states, texts,
 * check marks and details back and shows a waiting message. The dialog ends with wxID_OK only
 * after Confirm or Enter succeeds in the editor. The three entry fields are filled once, at
 * opening, and read only for Position, so ShowState never overwrites what the user typed.
 */
#include "CRepoDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include "DialogMessageBox.h"
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
using E = RepoEditor;
// One row on the left: a button and the text beside it, both starting at height y.
struct Choice {
    int id;
    const char* label;
    int y;
    int text;
    int textHeight;  // down to the next row
};
// Each text must end above what lies below it: Take Off covers 10 to 68 with the next row at 70,
// and In Air 260 to 320 with the altitude boxes at 322.
constexpr Choice kChoices[] = {
    {E::kTakeOff, "Take Off Position", CRepoDlg::kTakeOffY, E::kTakeOffText, 58},
    {E::kCruise, "Cruise Reposition", CRepoDlg::kCruiseY, E::kCruiseText, 58},
    {E::kTod, "T/D Reposition", CRepoDlg::kTodY, E::kTodText, 58},
    {E::kApproach, "Approach Reset", CRepoDlg::kApproachY, E::kApproachText, 68},
    {E::kInAir, "In Air", CRepoDlg::kInAirY, E::kInAirText, 60},
    {E::kOnGround, "On Ground", CRepoDlg::kOnGroundY, E::kOnGroundText, 60},
};
struct Box {
    int id;
    const char* label;
};
constexpr Box kPhaseBoxes[] = {
    {E::kAtGate, "At Gate Electrically Powered"}, {E::kEngineStart, "At Engine Start"},
    {E::kTakeOffPhase, "Take Off"}, {E::kClimb, "Climb"}, {E::kCruisePhase, "Cruise"},
    {E::kDescent, "Descent"}, {E::kApproachPhase, "Approach"}, {E::kLanded, "Landed"},
};
constexpr Box kAltitudeBoxes[] = {{E::k5000Ft, "5000 ft"}, {E::k15000Ft, "15000 ft"}, {E::k25000Ft, "25000 ft"}};
constexpr Box kDetails[] = {{E::kAltitude, "Altitude"}, {E::kSpeed, "Speed"}, {E::kHeading, "Heading"},
                            {E::kLatitude, "Latitude"}, {E::kLongitude, "Longitude"}};
constexpr int kCancel = wxID_CANCEL;
}  // namespace

CRepoDlg::CRepoDlg(wxWindow* parent, RepoDialogData& record, RepoSources sources)
    : wxDialog(parent, wxID_ANY, "Repositions"), editor_(record, std::move(sources)) {
    // No sizer is used; a width of 940 leaves 10 pixels to the right of the boxes that end at 930.
    SetClientSize(kRightX + 370, 560);
    for (const Choice& c : kChoices) {
        // These windows aren't kept in members: the dialog owns them, and ShowState finds them
        // again by id.
        new wxButton(this, c.id, c.label, wxPoint(kButtonX, c.y), wxSize(kButtonWidth, kButtonHeight));
        // Each text keeps to its own column, however long its reason is.
        new wxStaticText(this, c.text, "", wxPoint(150, c.y), wxSize(kRightX - 160, c.textHeight), wxST_NO_AUTORESIZE);
    }
    for (int i = 0; i < 3; ++i)
        new wxCheckBox(this, kAltitudeBoxes[i].id, kAltitudeBoxes[i].label, wxPoint(150 + 100 * i, kInAirY + 62));
    new wxButton(this, E::kPosition, "Position", wxPoint(kButtonX, kPositionY), wxSize(kButtonWidth, kButtonHeight));
    const char* entryLabels[] = {"LATITUDE", "LONGITUDE", "HEADING"};
    wxTextCtrl** entries[] = {&latitude_, &longitude_, &heading_};
    const int entryIds[] = {E::kLatitudeEntry, E::kLongitudeEntry, E::kHeadingEntry};
    // entries holds the addresses of the members, so the loop sets latitude_, longitude_ and
    // heading_ for later reading.
    for (int i = 0; i < 3; ++i) {
        new wxStaticText(this, wxID_ANY, entryLabels[i], wxPoint(150 + 115 * i, kPositionY - 18));
        *entries[i] = new wxTextCtrl(this, entryIds[i], "", wxPoint(150 + 115 * i, kPositionY), wxSize(110, -1));
    }
    new wxStaticText(this, wxID_ANY, "Aircraft Phase Of Flight", wxPoint(kRightX + 10, 10));
    for (int i = 0; i < 8; ++i) new wxCheckBox(this, kPhaseBoxes[i].id, kPhaseBoxes[i].label, wxPoint(kRightX + 10, 32 + 24 * i));
    new wxStaticBox(this, wxID_ANY, "", wxPoint(kRightX, 235), wxSize(360, 185));
    for (int i = 0; i < 5; ++i) {
        new wxStaticText(this, wxID_ANY, kDetails[i].label, wxPoint(kRightX + 15, 250 + 24 * i));
        new wxStaticText(this, kDetails[i].id, "", wxPoint(kRightX + 110, 250 + 24 * i), wxSize(240, -1));
    }
    new wxButton(this, E::kConfirm, "Confirm", wxPoint(kConfirmX, kConfirmY), wxSize(100, kButtonHeight));
    new wxButton(this, kCancel, "Cancel", wxPoint(kConfirmX + 120, kConfirmY), wxSize(100, kButtonHeight));
    new wxStaticBox(this, wxID_ANY, "Cruise waypoint Reposition", wxPoint(kRightX, 430), wxSize(360, 120));
    waypoints_ = new wxChoice(this, E::kWaypoints, wxPoint(kRightX + 15, 452), wxSize(200, -1));
    new wxStaticText(this, wxID_ANY,
                     "Please perform a DIRECT TO \nto continue with the flight plan\nafter the reposition.",
                     wxPoint(kRightX + 15, 490));

    // Bound without an id, these two catch the events of each button and checkbox in the dialog;
    // OnButton sorts them by id.
    Bind(wxEVT_BUTTON, &CRepoDlg::OnButton, this);
    Bind(wxEVT_CHECKBOX, &CRepoDlg::OnButton, this);
    waypoints_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // The selection index counts in the order of CruiseNames, so the names must be appended
        // complete and in that order.
        editor_.CruiseWaypoint(waypoints_->GetSelection());
        ShowState();
    });
    Bind(wxEVT_CHAR_HOOK, &CRepoDlg::OnKey, this);
    SetEscapeId(wxID_CANCEL);

    // Open comes first, as the names, entry texts and states below are read from the editor.
    editor_.Open();
    for (const std::string& name : editor_.CruiseNames()) waypoints_->Append(name);
    latitude_->ChangeValue(editor_.Text(E::kLatitudeEntry));
    longitude_->ChangeValue(editor_.Text(E::kLongitudeEntry));
    heading_->ChangeValue(editor_.Text(E::kHeadingEntry));
    ShowState();
}

void CRepoDlg::ShowState() {
    for (const Choice& c : kChoices) {
        // No null check: the constructor creates a button for each row of kChoices.
        FindWindow(c.id)->Enable(editor_.IsEnabled(c.id));
        if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(c.text))) text->SetLabel(editor_.Text(c.text));
    }
    FindWindow(E::kConfirm)->Enable(editor_.IsEnabled(E::kConfirm));
    for (const Box& b : kDetails)
        if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(b.id))) text->SetLabel(editor_.Text(b.id));
    for (const Box& b : kPhaseBoxes)
        if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(b.id))) box->SetValue(editor_.IsChecked(b.id));
    for (const Box& b : kAltitudeBoxes)
        if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(b.id))) box->SetValue(editor_.IsChecked(b.id));
    const RepoEditor::Message message = editor_.PendingMessage();
    if (!message.Text.empty()) {
        // The message was copied above and is cleared before the modal box opens, so it shows once
        // even if ShowState runs again meanwhile.
        editor_.ClearMessage();
        DialogMessageBox(message.Text, message.Caption, wxOK | wxICON_EXCLAMATION, this);
    }
}

void CRepoDlg::OnButton(wxCommandEvent& event) {
    const int id = event.GetId();
    switch (id) {
        case E::kTakeOff: editor_.TakeOff(); break;
        case E::kCruise: editor_.Cruise(); break;
        case E::kTod: editor_.Tod(); break;
        case E::kApproach: editor_.Approach(); break;
        case E::kInAir: editor_.InAir(); break;
        case E::kOnGround: editor_.OnGround(); break;
        case E::kPosition:
            editor_.Position(latitude_->GetValue().ToStdString(), longitude_->GetValue().ToStdString(),
                             heading_->GetValue().ToStdString());
            break;
        case E::kConfirm:
            // On false the dialog stays open, and ShowState below shows the editor's state and any
            // message.
            if (editor_.Confirm()) {
                EndModal(wxID_OK);
                return;
            }
            break;
        case kCancel: EndModal(wxID_CANCEL); return;
        default:
            // Relies on both id groups being unbroken runs: 5000 to 25000 ft, and At Gate to
            // Landed. An id that matches nothing is skipped, so other handlers may take it.
            if (id >= E::k5000Ft && id <= E::k25000Ft) editor_.AltitudeBox(id);
            else if (id >= E::kAtGate && id <= E::kLanded) editor_.PhaseBox(id);
            else return event.Skip();
            break;
    }
    ShowState();
}

void CRepoDlg::OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // The hook sees keys before the focused control does, so Enter doesn't press a focused button
    // by itself. Other keys pass on, which keeps typing, Tab and Escape working.
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    // Enter confirms what is prepared, as the button would; without one it does nothing.
    if (editor_.Enter()) EndModal(wxID_OK);
}
