/*
 * Shows the company routes in a list and opens a map page for an activated row. InitialiseDialog
 * reads the settings first, because the airport file and the route folder come from them, and then
 * fills the two combos with the codes found. The button and the combos refill list_, and ShowRows
 * copies it to the control, so a row number means the same route in both. A timer runs beside all
 * this: it closes the dialog on request and reports a page that could not be shown.
 */
#include "CRoutelaneDlg.h"

#include <wx/button.h>

#include <cstdlib>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "KT_ShellOpenFile.h"
#include "RoutePage.h"
#include "WxDialogWindow.h"

namespace {
// The Bind calls pick their control by these ids, so they must differ from each other and from the
// 1002 to 1005 and 1010 given to the texts and the gauge.
constexpr int kRouteList = 1000;
constexpr int kGetAllRoutes = 1007;
constexpr int kDepartures = 1008;
constexpr int kDestinations = 1009;
}  // namespace

// Builds the controls and connects the handlers but reads no file; the texts and combos stay empty
// until InitialiseDialog.
CRoutelaneDlg::CRoutelaneDlg()
    : wxDialog(nullptr, wxID_ANY, "KESTRANE ROUTELANE v4.1", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, "Co Routes Files : "));
    folderText_ = new wxStaticText(this, 1002, "");
    grid->Add(folderText_);
    grid->Add(new wxStaticText(this, wxID_ANY, "Airport File : "));
    airportText_ = new wxStaticText(this, 1005, "");
    grid->Add(airportText_);
    top->Add(grid, 0, wxALL, 6);
    iniText_ = new wxStaticText(this, 1004, "");
    top->Add(iniText_, 0, wxLEFT | wxRIGHT, 6);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    getAll_ = new wxButton(this, kGetAllRoutes, "Get All Routes");
    row->Add(getAll_, 0, wxALL, 4);
    row->Add(new wxStaticText(this, wxID_ANY, "Departures"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    departures_ = new wxComboBox(this, kDepartures, "", wxDefaultPosition, wxSize(90, -1), 0, nullptr, wxCB_READONLY);
    row->Add(departures_, 0, wxALL, 4);
    row->Add(new wxStaticText(this, wxID_ANY, "Destinations"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    destinations_ = new wxComboBox(this, kDestinations, "", wxDefaultPosition, wxSize(90, -1), 0, nullptr, wxCB_READONLY);
    row->Add(destinations_, 0, wxALL, 4);
    top->Add(row);

    routes_ = new wxListCtrl(this, kRouteList, wxDefaultPosition, wxSize(830, 360), wxLC_REPORT);
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"Company Route", 120}, {"ICAO", 50},        {"Origin", 200},
                   {"ICAO", 50},          {"Destination", 200}, {"File", 200}};
    // The column order here is the one ShowRows fills by number, 0 to 5.
    for (int i = 0; i < 6; ++i) routes_->InsertColumn(i, columns[i].heading, wxLIST_FORMAT_LEFT, columns[i].width);
    top->Add(routes_, 1, wxEXPAND | wxALL, 6);
    statusText_ = new wxStaticText(this, 1003, "");
    top->Add(statusText_, 0, wxLEFT | wxRIGHT, 6);
    progress_ = new wxGauge(this, 1010, 100);
    top->Add(progress_, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetAllRoutes(); }, kGetAllRoutes);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeDepartures(); }, kDepartures);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeDestinations(); }, kDestinations);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &CRoutelaneDlg::OnDblclkRouteList, this, kRouteList);
    // SIGTERM closes the dialog as its close box does.
    closeTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (!WxDialogWindow::IsCloseRequested()) {
            // A route page the desktop took and then could not show.
            std::string failure;
            // messageOpen_ is tested first: the timer also fires inside a message box, and a
            // failure taken then would open a second box. Left untaken, it waits for a later tick.
            if (!messageOpen_ && KT_ShellOpenFile::TakeFailedStart(failure)) Message(failure, "", 0);
            return;
        }
        // A message box runs its own loop: the program ends as the close box would end it.
        if (messageOpen_) std::exit(0);
        // Before ShowModal there is no modal loop to end; CRoutelaneApp::OnInit checks the request
        // itself at that point.
        if (IsModal()) EndModal(wxID_CANCEL);
    });
    closeTimer_.Start(100);
}

// Every box of the dialog goes through here, so that the timer can tell from messageOpen_ that one
// is open.
void CRoutelaneDlg::Message(const std::string& text, const char* caption, long icon) {
    messageOpen_ = true;
    wxMessageBox(wxString::FromUTF8(text.c_str()), caption, wxOK | icon, this);
    messageOpen_ = false;
}

// Call it once, before ShowModal: the combos are appended to, not cleared. Failures are shown and
// the dialog still opens, with the parts that could be read.
void CRoutelaneDlg::InitialiseDialog() {
    std::string error;
    const bool ok = settings_.Read(&error);
    iniText_->SetLabel(settings_.UsingLine());
    if (!ok) {
        Message(error, "CRoutelaneDlg::ReadIniFile", wxICON_EXCLAMATION);
    } else {
        airportText_->SetLabel(settings_.AirportFile());
        if (airports_.ReadDataBase(settings_.AirportFile().c_str())) {
            airportCount_ = airports_.GetNumberOfAirports();
        } else {
            Message(airports_.GetErrorText(), "CRoutelaneDlg::InitialiseDialog", wxICON_EXCLAMATION);
            airportCount_ = 0;
        }
    }
    // Runs after failed settings too; routeFolder then holds what was read before the failure,
    // possibly nothing.
    folderText_->SetLabel(settings_.routeFolder);
    if (list_.CollectCodes(settings_.routeFolder)) {
        // Appended in the order of the code lists, since ListByCode uses the combo's selection as
        // an index into the same list.
        for (const std::string& code : list_.GetOrigins()) departures_->Append(code);
        for (const std::string& code : list_.GetDestinations()) destinations_->Append(code);
    } else {
        folderText_->SetLabel(settings_.routeFolder + " <-- NOT FOUND");
        Message(list_.GetErrorText(), "CRoutelaneDlg::ShowCoRoutes", wxICON_STOP);
    }
    Layout();
}

// Disabling the controls stops new input, and busy_ makes the handlers return if an event arrives
// all the same.
void CRoutelaneDlg::LockControls(bool busy) {
    busy_ = busy;
    departures_->Enable(!busy);
    destinations_->Enable(!busy);
    getAll_->Enable(!busy);
}

// Replaces all rows, inserting them in list_ order. OnDblclkRouteList passes the item number
// straight to list_, so sorting the control alone would open the wrong route.
void CRoutelaneDlg::ShowRows() {
    routes_->DeleteAllItems();
    for (int i = 0; i < list_.GetRouteCount(); ++i) {
        const RouteList::Row& r = *list_.GetRow(i);
        const long item = routes_->InsertItem(i, wxString::FromUTF8(r.fields.route.c_str()));
        routes_->SetItem(item, 1, wxString::FromUTF8(r.fields.origin.c_str()));
        routes_->SetItem(item, 2, wxString::FromUTF8(r.originName.c_str()));
        routes_->SetItem(item, 3, wxString::FromUTF8(r.fields.destination.c_str()));
        routes_->SetItem(item, 4, wxString::FromUTF8(r.destinationName.c_str()));
        routes_->SetItem(item, 5, wxString::FromUTF8(r.file.c_str()));
    }
    progress_->SetValue(100);
}

void CRoutelaneDlg::OnGetAllRoutes() {
    if (busy_) return;
    LockControls(true);
    progress_->SetValue(0);
    // After a failure the rows and the count line are still refreshed, so they show what list_
    // holds now and not the former listing.
    if (!list_.ListAll(settings_.routeFolder)) Message(list_.GetErrorText(), "CRoutelaneDlg::ShowCoRoutes", wxICON_STOP);
    ShowRows();
    statusText_->SetLabel(RouteList::CountLine(list_.GetRouteCount()));
    LockControls(false);
}

void CRoutelaneDlg::OnSelchangeDepartures() { ListByCode(true); }

void CRoutelaneDlg::OnSelchangeDestinations() { ListByCode(false); }

// Shared by both combos: byOrigin chooses the code list, the combo and the wording of the count
// line.
void CRoutelaneDlg::ListByCode(bool byOrigin) {
    const std::vector<std::string>& codes = byOrigin ? list_.GetOrigins() : list_.GetDestinations();
    const int i = (byOrigin ? departures_ : destinations_)->GetSelection();
    // GetSelection gives -1 when nothing is chosen; the upper bound covers a code list shorter
    // than the combo.
    if (busy_ || i < 0 || i >= static_cast<int>(codes.size())) return;
    // A copy, because codes refers into list_, which ListFiltered works on while the code is still
    // needed for the count line.
    const std::string code = codes[static_cast<std::size_t>(i)];
    LockControls(true);
    if (!list_.ListFiltered(settings_.routeFolder, byOrigin, code))
        Message(list_.GetErrorText(), "CRoutelaneDlg::ShowCoRoutes", wxICON_STOP);
    ShowRows();
    const int n = list_.GetRouteCount();
    statusText_->SetLabel(byOrigin ? RouteList::CountLineFrom(n, code) : RouteList::CountLineTo(n, code));
    LockControls(false);
}

// Activation comes from the Enter key as well as from a double-click.
void CRoutelaneDlg::OnDblclkRouteList(wxListEvent&) {
    // The last selected row wins.
    selectedRow_ = -1;
    for (long item = routes_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = routes_->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selectedRow_ = static_cast<int>(item);
    // With no row selected -1 is passed on; an empty path ends the action without a message.
    const std::string route = list_.RouteFilePath(selectedRow_);
    if (route.empty()) return;
    const std::string page = RoutePage::PagePath(settings_.logFolder);
    std::string error;
    if (!RoutePage::Write(route, page, settings_.scriptService, &error)) {
        Message(error, "", 0);
        return;
    }
    // Reached only when the page has been written, so a failed write cannot open an older page.
    KT_ShellOpenFile opener(page.c_str(), GetHandle());
    if (!opener.ShowHelpFile()) Message(opener.GetErrorText(), "", 0);
}
