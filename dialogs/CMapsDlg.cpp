/*
 * Writes a map page, either of the current position or of the flight plan, and opens it through
 * the desktop. Both handlers follow the same path: check the data, work out the page's path, let
 * MapPages write the file, then hand it to ShowPage. A failed write shows its error and leaves the
 * dialog open, while ShowPage ends the dialog.
 */
#include "CMapsDlg.h"

#include <wx/button.h>
#include "DialogMessageBox.h"
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <chrono>
#include <thread>

#include "GoogleMapPlot.h"
#include "KT_ShellOpenFile.h"

CMapsDlg::CMapsDlg(wxWindow* parent, const FlightPlanViewData& record, MapPages::WaypointSource waypoints)
    : wxDialog(parent, wxID_ANY, "Dialog"),
      record_(record),
      waypoints_(std::move(waypoints)),
      service_(MapPages::ScriptService(record.IniFile)) {
    auto* grid = new wxFlexGridSizer(2, 8, 12);
    grid->Add(new wxButton(this, kCurrentPosition, "Current Position"), 0, wxEXPAND);
    grid->Add(new wxStaticText(this, kPositionText, "Shows the Google Map location at the current aircraft position"),
              0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxButton(this, kFlightPlan, "Flight Plan"), 0, wxEXPAND);
    grid->Add(new wxStaticText(this, kPlanText, "Shows the fligt plan on a Google Map"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(grid, 0, wxALL, 12);
    SetSizerAndFit(outer);
    Bind(wxEVT_BUTTON, &CMapsDlg::OnCurrentPosition, this, kCurrentPosition);
    Bind(wxEVT_BUTTON, &CMapsDlg::OnFlightPlan, this, kFlightPlan);
}

void CMapsDlg::OnCurrentPosition(wxCommandEvent&) {
    // Without the block there is neither a path nor a position, so the press does nothing and the
    // dialog stays open.
    if (!record_.Block) return;
    const std::string path = MapPages::PagePath(record_.Block, MapPages::kFlightPage);
    std::string error;
    // The lambda captures by reference, so it has to be run before this method returns.
    const bool written = MapPages::WritePage(
        path, service_, [&](GoogleMapPlot& plot) { MapPages::WriteFlight(plot, record_.Block, record_.Track); }, error);
    if (!written) {
        DialogMessageBox(error, "Message", wxOK, this);
        return;
    }
    ShowPage(path);
}

void CMapsDlg::OnFlightPlan(wxCommandEvent&) {
    // The route needs more than the position does: a waypoint source, tested here because
    // WriteRoute is handed it, and the Fmc pointer.
    if (!record_.Block || !record_.Fmc || !waypoints_) return;
    const std::string path = MapPages::PagePath(record_.Block, MapPages::kRoutePage);
    std::string error;
    const bool written = MapPages::WritePage(
        path, service_, [&](GoogleMapPlot& plot) { MapPages::WriteRoute(plot, record_.WaypointCount, waypoints_); },
        error);
    if (!written) {
        DialogMessageBox(error, "Message", wxOK, this);
        return;
    }
    ShowPage(path);
}

void CMapsDlg::ShowPage(const std::string& path) {
    // The page is handed to the desktop by its path, as one argument.
    KT_ShellOpenFile opener(path.c_str(), GetHandle());
    // A failure to open is reported, but the dialog closes either way.
    if (!opener.ShowHelpFile(true, "open")) DialogMessageBox(opener.GetErrorText(), "Message", wxOK, this);
    // EndModal requires the dialog to have been started with ShowModal.
    EndModal(wxID_OK);
}
