#pragma once
// Routelane's one window: the route list with its six columns, "Get All
// Routes", the Departures and Destinations combos, and the route page that
// a double-click on a row writes and opens.
#include <wx/dialog.h>
#include <wx/timer.h>

#include "AirportManager.h"
#include "RouteList.h"
#include "RoutelaneSettings.h"

class wxListCtrl;
class wxListEvent;
class wxComboBox;
class wxGauge;
class wxStaticText;
class wxButton;

class CRoutelaneDlg : public wxDialog {
public:
    CRoutelaneDlg();

    void InitialiseDialog();
    void OnGetAllRoutes();
    void OnSelchangeDepartures();
    void OnSelchangeDestinations();
    void OnDblclkRouteList(wxListEvent& event);

private:
    void ShowRows();
    void ListByCode(bool byOrigin);
    void LockControls(bool busy);
    void Message(const std::string& text, const char* caption, long icon);

    RoutelaneSettings settings_;
    AirportManager airports_;
    RouteList list_{&airports_};
    int airportCount_ = 0;
    int selectedRow_ = -1;
    bool busy_ = false;
    bool messageOpen_ = false;

    wxListCtrl* routes_;
    wxComboBox* departures_;
    wxComboBox* destinations_;
    wxGauge* progress_;
    wxButton* getAll_;
    wxStaticText *folderText_, *statusText_, *iniText_, *airportText_;
    wxTimer closeTimer_;
};
