#pragma once
// The [FUEL_TANKS] section of a scenario file: the eight tank masses of the
// fuel system, so that a loaded situation has its fuel where it was, not only
// its total. Read before the fuel load of the [AIRCAFT] section is taken; the
// fuel system uses the masses when they add up to that load.
#include "ScenarioSections.h"

class AircraftModel;

class FuelScenarioSections : public ScenarioSections {
public:
    static constexpr const char* kSection = "FUEL_TANKS";
    static constexpr int kTanks = 8;
    // The keys, in the tank order of the fuel system.
    static constexpr const char* kKeys[kTanks] = {"LO", "LM", "LI", "RO", "RM", "RI", "CNTR", "TAIL"};

    explicit FuelScenarioSections(AircraftModel& models) : models_(models) {}
    bool WriteSections(SettingsFileClass& file) override;
    void ReadSections(SettingsFileClass& file) override;

    // The eight masses of the section in the file; false unless every key holds a number.
    static bool ReadTanks(const char* path, double masses[kTanks]);

private:
    AircraftModel& models_;
};
