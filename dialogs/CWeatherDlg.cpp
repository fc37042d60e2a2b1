/*
 * Lays out the weather window at fixed positions and joins its controls to a WeatherEditor and a
 * world map. A user action goes to the editor as a step, a toggle or a value, and ShowState then
 * copies the editor's state back into the controls, so the editor and not the controls decides
 * what is shown. The map is drawn anew for each paint from scene_, which MapPicture fills from the
 * record and PickRegion marks with the chosen row and column.
 */
#include "CWeatherDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "BlockField.h"
#include "Canvas.h"
#include "CRegionalWeatherDlg.h"
#include "EnvironmentModel.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "PictureBitmap.h"
#include "TextFunctions.h"

namespace {
using E = WeatherEditor;
// One read-out: its window id, which is also the key of its text in the editor, then left, top and
// width in pixels. The constructor creates a label for each row and ShowState finds it again by
// id, so the two need no change when a row is added.
struct Place {
    int id, x, y, w;
};
// The read-outs, in client pixels above the map.
constexpr Place kReadouts[] = {
    {E::kVector, 122, 88, 36},
    {E::kVectorFrom, 20, 110, 150},
    {E::kSurfaceDirection, 345, 30, 65},
    {E::kSurfaceSpeed, 345, 62, 65},
    {E::kSpeed, 500, 26, 200},
    {E::kDirection, 500, 46, 200},
    {E::kFromDirection, 500, 66, 200},
    {E::kPressureHpa, 500, 90, 200},
    {E::kPressureInHg, 500, 110, 200},
    {E::kTemperature, 500, 130, 200},
    {E::kDestinationIdent, 725, 26, 200},
    {E::kDestinationSpeed, 725, 46, 200},
    {E::kDestinationDirection, 725, 66, 200},
    {E::kDestinationHpa, 725, 90, 200},
    {E::kDestinationInHg, 725, 110, 200},
    {E::kDestinationTemperature, 725, 130, 200},
};
constexpr int kMapGroup = 1081;
}  // namespace

// The record is kept by reference and must outlive the dialog, while the route is moved into a
// member. A record without an environment gives the editor a null weather pointer.
CWeatherDlg::CWeatherDlg(wxWindow* parent, WeatherDialogData& record, const WeatherDestination& destination,
                         std::vector<PlanWaypoint> route)
    : wxDialog(parent, wxID_ANY, "Weather"),
      record_(record),
      editor_(record, record.environment ? record.environment->GetWeather() : nullptr),
      route_(std::move(route)) {
    // The client area ends where the map ends, and the map panel starts at x 0, so only y differs
    // between panel and client coordinates, by kTop.
    SetClientSize(WeatherMap::kRight, WeatherMap::kBottom);
    new wxStaticBox(this, wxID_ANY, "Wind Model", wxPoint(5, 2), wxSize(320, 160));
    new wxStaticText(this, wxID_ANY, "Wind Speed Factor", wxPoint(20, 20));
    slider_ = new wxSlider(this, E::kWindFactor, 0, 0, 100, wxPoint(15, 38), wxSize(200, -1));
    new wxStaticText(this, wxID_ANY, "0 %", wxPoint(20, 66));
    new wxStaticText(this, wxID_ANY, "100 %", wxPoint(180, 66));
    new wxStaticText(this, wxID_ANY, "Wind  Vector ", wxPoint(20, 88));
    auto* vectorSpin = new wxSpinButton(this, E::kVectorSpin, wxPoint(158, 82), wxDefaultSize, wxSP_VERTICAL);
    new wxStaticText(this, wxID_ANY, "Use", wxPoint(230, 20));
    windModel_ = new wxCheckBox(this, E::kWindModel, "Wind Model", wxPoint(225, 40), wxDefaultSize, wxALIGN_RIGHT);
    standardDay_ =
        new wxCheckBox(this, E::kStandardDay, "Standard Day", wxPoint(205, 124), wxDefaultSize, wxALIGN_RIGHT);
    new wxStaticBox(this, wxID_ANY, "Surface Wind", wxPoint(335, 2), wxSize(150, 100));
    auto* directionSpin =
        new wxSpinButton(this, E::kSurfaceDirectionSpin, wxPoint(410, 24), wxDefaultSize, wxSP_VERTICAL);
    auto* speedSpin = new wxSpinButton(this, E::kSurfaceSpeedSpin, wxPoint(410, 56), wxDefaultSize, wxSP_VERTICAL);
    new wxStaticBox(this, wxID_ANY, "At Current Aircraft Position", wxPoint(490, 2), wxSize(220, 160));
    new wxStaticBox(this, wxID_ANY, "At Destination", wxPoint(715, 2), wxSize(225, 160));
    for (const Place& p : kReadouts) new wxStaticText(this, p.id, "", wxPoint(p.x, p.y), wxSize(p.w, -1));
    auto* ok = new wxButton(this, E::kOk, "Ok", wxPoint(945, 130), wxSize(50, -1));
    mapPanel_ = new wxPanel(this, kMapGroup, wxPoint(0, WeatherMap::kTop),
                            wxSize(WeatherMap::kRight, WeatherMap::kBottom - WeatherMap::kTop));
    // This style tells wxWidgets not to erase the background before a paint event, which avoids
    // flicker, but the paint handler must then cover the panel itself.
    mapPanel_->SetBackgroundStyle(wxBG_STYLE_PAINT);

    for (wxSpinButton* spin : {vectorSpin, directionSpin, speedSpin}) {
        // The spin buttons serve only as up and down keys; their own number is never read. The
        // wide range around the starting 0 keeps a button from reaching its limit, where it would
        // stop sending events.
        spin->SetRange(-1000000, 1000000);
        spin->Bind(wxEVT_SPIN_UP, &CWeatherDlg::OnSpin, this);
        spin->Bind(wxEVT_SPIN_DOWN, &CWeatherDlg::OnSpin, this);
    }
    // The factor is taken when the slider is let go (or moved by the keys).
    slider_->Bind(wxEVT_SCROLL_CHANGED, &CWeatherDlg::OnSlider, this);
    windModel_->Bind(wxEVT_CHECKBOX, &CWeatherDlg::OnCheck, this);
    standardDay_->Bind(wxEVT_CHECKBOX, &CWeatherDlg::OnCheck, this);
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    mapPanel_->Bind(wxEVT_PAINT, &CWeatherDlg::OnPaintMap, this);
    mapPanel_->Bind(wxEVT_LEFT_DCLICK, &CWeatherDlg::OnMapDoubleClick, this);
    // Without a Cancel button Escape closes as the close box does.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Skip hands the other keys on to the control that has the focus; without it the arrow
        // keys would no longer move the slider.
        if (event.GetKeyCode() != WXK_ESCAPE) return event.Skip();
        EndModal(wxID_CANCEL);
    });

    world_.Load(kWorldPictureFile);
    // The scene keeps a pointer to the member, not to the constructor's argument, which has been
    // moved from by now.
    scene_.Route = &route_;
    // Open comes before ShowState, which reads the editor's texts and positions.
    editor_.Open(destination);
    ShowState();
}

// Runs after each user action. Setting the slider and the check boxes from code sends no change
// events, so this can't call the handlers again.
void CWeatherDlg::ShowState() {
    slider_->SetValue(editor_.SliderPosition());
    for (const Place& p : kReadouts)
        if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(p.id))) text->SetLabel(editor_.Text(p.id));
    windModel_->SetValue(editor_.WindModelChecked());
    standardDay_->SetValue(editor_.StandardDay());
    mapPanel_->Refresh(false);
}

// The picture is created on the first call and reused, but its content is redrawn on every call,
// so the result is current and stays valid as a reference to a member.
const draw::Picture& CWeatherDlg::MapPicture() {
    if (!map_.IsValid()) map_.Create(WeatherMap::kRight, WeatherMap::kBottom);
    // Without a block the scene keeps the aircraft position it already has.
    if (record_.block) {
        scene_.AircraftLatitude = GetField<double>(record_.block, flight_model_out::kLatitude);
        scene_.AircraftLongitude = GetField<double>(record_.block, flight_model_out::kLongitude);
    }
    scene_.VectorDirection = record_.vectorDirection;
    scene_.SpeedText = editor_.Text(E::kSpeed).c_str();
    draw::Canvas canvas;
    WeatherMap::Draw(canvas, map_, &world_, scene_);
    return map_;
}

void CWeatherDlg::OnPaintMap(wxPaintEvent&) {
    wxPaintDC dc(mapPanel_);
    dc.DrawBitmap(PictureToBitmap(MapPicture()), 0, 0);
}

void CWeatherDlg::OnSlider(wxScrollEvent&) {
    editor_.WindFactorReleased(slider_->GetValue());
    ShowState();
}

void CWeatherDlg::OnSpin(wxSpinEvent& event) {
    // Turns the event type into a step of +1 or -1; the id of the button then selects the
    // quantity.
    const int up = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
    switch (event.GetId()) {
        case E::kVectorSpin: editor_.StepVector(up); break;
        case E::kSurfaceDirectionSpin: editor_.StepSurfaceDirection(up); break;
        case E::kSurfaceSpeedSpin: editor_.StepSurfaceSpeed(up); break;
        default: break;
    }
    ShowState();
}

// The standard day is toggled in the editor, whereas the wind model is given the new state of its
// box. ShowState afterwards sets both boxes to what the editor holds.
void CWeatherDlg::OnCheck(wxCommandEvent& event) {
    if (event.GetId() == E::kStandardDay) editor_.ToggleStandardDay();
    else editor_.ClickWindModel(windModel_->GetValue());
    ShowState();
}

// Takes client coordinates, not panel ones. The row is stored first because the latitude is
// computed from y together with that row.
void CWeatherDlg::PickRegion(int x, int y) {
    scene_.Selected = true;
    scene_.SelectedRow = WeatherMap::RowFromY(y);
    scene_.SelectedColumn = WeatherMap::ColumnFromX(x);
    const char* title = WeatherMap::RegionTitle(WeatherMap::RegionAt(scene_.SelectedRow, scene_.SelectedColumn));
    // Requested before the title is tested, so the new selection is also painted for a region that
    // has no title and opens no dialog.
    mapPanel_->Refresh(false);
    if (!title) return;
    regional_.Latitude = WeatherMap::LatitudeFromY(y, scene_.SelectedRow);
    regional_.Longitude = WeatherMap::LongitudeFromX(x);
    regional_.Environment = record_.environment;
    CopyText(regional_.Title, title, sizeof regional_.Title);
    CRegionalWeatherDlg dialog(this, regional_, world_);
    dialog.ShowModal();
}

// The event counts y from the top of the panel: a click at y 10 there is passed on as kTop + 10.
void CWeatherDlg::OnMapDoubleClick(wxMouseEvent& event) {
    PickRegion(event.GetX(), event.GetY() + WeatherMap::kTop);
}
