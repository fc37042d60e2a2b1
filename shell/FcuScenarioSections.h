#pragma once
// The [FCU_DATA] section of a scenario file: written by the autopilot's FCU
// data, never read back (the FCU windows return through the cockpit's [FCU]).
#include "ScenarioSections.h"

class AircraftModel;
class CockpitManager;

class FcuScenarioSections : public ScenarioSections {
public:
    FcuScenarioSections(AircraftModel& models, CockpitManager& cockpit) : models_(models), cockpit_(cockpit) {}
    bool WriteSections(SettingsFileClass& file) override;

private:
    // The FCU windows the loaded situation has put, written in the layout of
    // the autopilot's FCU data.
    void WriteLoadedWindows(SettingsFileClass& file);

    AircraftModel& models_;
    CockpitManager& cockpit_;
};
