#include "FmgsScenarioSections.h"

#include "CDualFmc.h"
#include "SettingsFileClass.h"

bool FmgsScenarioSections::WriteSections(SettingsFileClass& file) { return fmc_.StoreFlightPlans(&file); }

void FmgsScenarioSections::ReadSections(SettingsFileClass& file) { fmc_.RestoreFlightPlans(file.GetFileName()); }
