#pragma once
// The [FMGS_ACT] and [FMGS_SEC] sections of a scenario file: the active and
// the secondary flight plan of the flight management, written and read back.
#include "ScenarioSections.h"

class CDualFmc;

class FmgsScenarioSections : public ScenarioSections {
public:
    explicit FmgsScenarioSections(CDualFmc& fmc) : fmc_(fmc) {}
    bool WriteSections(SettingsFileClass& file) override;
    void ReadSections(SettingsFileClass& file) override;

private:
    CDualFmc& fmc_;
};
