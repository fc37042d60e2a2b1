#pragma once
// The "Regional Weather" dialog: the window over RegionalWeather, the winds
// aloft of one point of the weather map.
#include <wx/dialog.h>

#include "RegionalWeather.h"

namespace draw {
class Picture;
}

class CRegionalWeatherDlg : public wxDialog {
public:
    // `world` is the weather map's picture, shown small beside the list.
    CRegionalWeatherDlg(wxWindow* parent, const RegionalWeatherData& record, const draw::Picture& world);

    const RegionalWeather& Winds() const { return winds_; }

private:
    RegionalWeather winds_;
};
