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
    // Refuses a plan whose waypoint or hold lines hold a value that is not a
    // number; limits the waypoint count to the plan's size and the take-off
    // speeds to 0 and more, saying so in `problem`.
    bool CheckSection(const std::string& name, std::vector<std::string>& lines, std::string& problem) override;

private:
    CDualFmc& fmc_;
};
