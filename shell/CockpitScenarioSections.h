#pragma once
// The [COCKPIT] and [FCU] sections of a scenario file, written and read by
// the cockpit manager.
#include "ScenarioSections.h"

class CockpitManager;

class CockpitScenarioSections : public ScenarioSections {
public:
    explicit CockpitScenarioSections(CockpitManager& cockpit) : cockpit_(cockpit) {}
    bool WriteSections(SettingsFileClass& file) override;
    void ReadSections(SettingsFileClass& file) override;

private:
    CockpitManager& cockpit_;
};
