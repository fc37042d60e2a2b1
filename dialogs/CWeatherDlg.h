#pragma once
// The "Weather" dialog: the window over WeatherEditor, with the world map of
// WeatherMap below its controls; a double-click on a region of the map opens
// the "Regional Weather" dialog for that point.
#include <vector>
#include <wx/dialog.h>

#include "Picture.h"
#include "RegionalWeather.h"
#include "WeatherEditor.h"
#include "WeatherMap.h"

class wxCheckBox;
class wxPanel;
class wxSlider;
class wxSpinEvent;

class CWeatherDlg : public wxDialog {
public:
    // The file of the world picture, in the installation's folder.
    static constexpr const char* kWorldPictureFile = "WeatherMap.bmp";

    CWeatherDlg(wxWindow* parent, WeatherDialogData& record, const WeatherDestination& destination,
                std::vector<PlanWaypoint> route);

    WeatherEditor& Editor() { return editor_; }
    // The map as it is painted now.
    const draw::Picture& MapPicture();
    // A double-click at a point of the dialog's client area.
    void PickRegion(int x, int y);

private:
    void ShowState();
    void OnSlider(wxScrollEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnCheck(wxCommandEvent& event);
    void OnPaintMap(wxPaintEvent& event);
    void OnMapDoubleClick(wxMouseEvent& event);

    WeatherDialogData& record_;
    WeatherEditor editor_;
    std::vector<PlanWaypoint> route_;
    draw::Picture world_;
    draw::Picture map_;
    WeatherMap::Scene scene_;
    RegionalWeatherData regional_;
    wxSlider* slider_ = nullptr;
    wxCheckBox* windModel_ = nullptr;
    wxCheckBox* standardDay_ = nullptr;
    wxPanel* mapPanel_ = nullptr;
};
