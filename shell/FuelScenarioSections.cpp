#include "FuelScenarioSections.h"

#include <cmath>

#include "AircraftModel.h"
#include "Ini_File_Reader.h"
#include "KTP0001_02_FuelSystem.h"
#include "SettingsFileClass.h"

bool FuelScenarioSections::WriteSections(SettingsFileClass& file) {
    const KTP0001_02_FuelSystem* fuel = models_.GetFuelSystem();
    if (!fuel) return true;
    bool ok = file.WriteLine("[FUEL_TANKS]");
    for (int t = 0; t < kTanks; ++t) ok &= file.WriteFormattedLine("%-8s= %f", kKeys[t], fuel->GetTankMass(t));
    return ok;
}

bool FuelScenarioSections::ReadTanks(const char* path, double masses[kTanks]) {
    Ini_File_Reader reader;
    if (!path || !reader.OpenFile(path)) return false;
    for (int t = 0; t < kTanks; ++t) {
        double m = NAN;
        if (!reader.LookForValue(kSection, kKeys[t], m) || !std::isfinite(m)) return false;
        masses[t] = m;
    }
    return true;
}

void FuelScenarioSections::ReadSections(SettingsFileClass& file) {
    KTP0001_02_FuelSystem* fuel = models_.GetFuelSystem();
    if (!fuel) return;
    double masses[kTanks];
    if (ReadTanks(file.GetFileName(), masses)) fuel->SetSavedLoad(masses);
    // The situation's fuel is on board, tank by tank, before the load's step:
    // the fuel system steps one step in four, and a load it took running
    // would fill the tanks over seconds.
    fuel->TakeSituationLoad();
}
