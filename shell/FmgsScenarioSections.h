#pragma once
// The [FMGS_ACT] and [FMGS_SEC] sections of a scenario file: the active and
// the secondary flight plan of the flight management, written and read back.
#include "ScenarioSections.h"

class CDualFmc;
class KTP0001_02_Wbc;

class FmgsScenarioSections : public ScenarioSections {
public:
    // wbc: the weight-and-balance computer whose CG the flight management
    // reads in flight; null: none, and the bus carries no CG.
    explicit FmgsScenarioSections(CDualFmc& fmc, const KTP0001_02_Wbc* wbc = nullptr) : fmc_(fmc), wbc_(wbc) {}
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
    // A gross weight (GW_NOW) the plan cannot take is the plan's zero-fuel
    // weight plus its fuel on board (FUEL_NOW), as the check writes it; in
    // the phase before take-off, which the load gives a situation on the
    // ground, the flight management computes it so itself, and the message
    // names its value. In flight the present CG (CG_NOW) is the
    // weight-and-balance computer's, as its fit computes it, whatever the
    // file holds: a CG_NOW held to its range is named with the value the
    // plan has from the load on.
    void ReviseProblems(std::vector<std::string>& problems) override;

private:
    CDualFmc& fmc_;
    const KTP0001_02_Wbc* wbc_;
    // Per plan (active, secondary): its GW_NOW or CG_NOW was held to the
    // range by the last check, and the phase the plan's weights were made in.
    bool grossWeightHeld_[2] = {false, false};
    bool presentCgHeld_[2] = {false, false};
    bool readBeforeTakeOff_[2] = {false, false};
    bool readInFlight_[2] = {false, false};  // the plan's CG follows the weight and balance
};
