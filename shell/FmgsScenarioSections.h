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
    // number. Replaces every other value the plan's reader would not take as
    // it stands with one it takes (held to what the MCDU's entries take:
    // cruise level, cost index, weights, take-off speeds, idents and texts to
    // their fields; a value that is no number at all with a fresh plan's),
    // leaves out the lines the reader could not read or never reads, and
    // gives the waypoint count that has the lines left read; each change is
    // a line of `problem` naming its key and what is used.
    bool CheckSection(const std::string& name, std::vector<std::string>& lines, std::string& problem) override;

private:
    CDualFmc& fmc_;
};
