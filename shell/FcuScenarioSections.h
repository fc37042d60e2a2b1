#pragma once
// The [FCU_DATA] section of a scenario file: written by the autopilot's FCU
// data, never read back (the FCU windows return through the cockpit's [FCU]).
#include "ScenarioSections.h"

class AircraftModel;

class FcuScenarioSections : public ScenarioSections {
public:
    explicit FcuScenarioSections(AircraftModel& models) : models_(models) {}
    bool WriteSections(SettingsFileClass& file) override;

private:
    AircraftModel& models_;
};
