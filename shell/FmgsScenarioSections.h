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
    // number. Holds every other value to what the MCDU's entries take (cruise
    // level, cost index, weights, take-off speeds, idents and texts to their
    // fields), leaves out the lines the plan's reader could not read, and
    // gives the waypoint count that the lines left need; each change is a
    // line of `problem` naming its key.
    bool CheckSection(const std::string& name, std::vector<std::string>& lines, std::string& problem) override;

private:
    CDualFmc& fmc_;
};
