/*
 * Implements the InstructorDialogs interface with wxWidgets windows: each call blocks until its
 * dialog closes, then reports kOk or kCancel.
 */
#pragma once
// The instructor dialogs this build has, run modally over the main window.
#include "InstructorDialogs.h"

class wxWindow;

class WxInstructorDialogs : public InstructorDialogs {
public:
    explicit WxInstructorDialogs(wxWindow* parent) : parent_(parent) {}
    Result RunQuickStart(QuickStartData& record) override;
    Result RunOptions(OptionsData& record) override;
    Result RunMap(FlightPlanViewData& record) override;
    Result RunWeights(WeightsData& record) override;
    Result RunAirportInit(OriginAirportData& record) override;
    Result RunGroundServices(GroundServicesData& record) override;
    Result RunWeather(WeatherDialogData& record) override;
    Result RunRepositions(RepoDialogData& record) override;
    Result RunVerticalProfile(FlightPlanViewData& record) override;

private:
    // Not owned; it has to outlive this object, because every Run method makes its dialog a child
    // of it.
    wxWindow* parent_;
};
