#pragma once
// The instructor's modal dialogs as the main dialog opens them: each takes
// its record, runs modally and tells how it ended. A dialog that this build
// does not have answers kNotAvailable, and the main dialog says so.
struct FlightPlanViewData;
struct GroundServicesData;
struct OptionsData;
struct OriginAirportData;
struct QuickStartData;
struct RepoDialogData;
struct WeatherDialogData;
struct WeightsData;

class InstructorDialogs {
public:
    enum Result : int { kOk = 0, kCancel = 1, kNotAvailable = 2 };

    virtual ~InstructorDialogs() = default;

    virtual Result RunAirportInit(OriginAirportData&) { return kNotAvailable; }
    virtual Result RunQuickStart(QuickStartData&) { return kNotAvailable; }
    virtual Result RunGroundServices(GroundServicesData&) { return kNotAvailable; }
    virtual Result RunWeather(WeatherDialogData&) { return kNotAvailable; }
    virtual Result RunWeights(WeightsData&) { return kNotAvailable; }
    virtual Result RunOptions(OptionsData&) { return kNotAvailable; }
    virtual Result RunMap(FlightPlanViewData&) { return kNotAvailable; }
    virtual Result RunVerticalProfile(FlightPlanViewData&) { return kNotAvailable; }
    virtual Result RunRepositions(RepoDialogData&) { return kNotAvailable; }
};
