/*
 * Hands scenario saves and loads straight to the cockpit manager.
 */
#include "CockpitScenarioSections.h"

#include "CockpitManager.h"

bool CockpitScenarioSections::WriteSections(SettingsFileClass& file) {
    cockpit_.SaveSettings(&file);
    // True on every call: no failure is reported here.
    return true;
}

void CockpitScenarioSections::ReadSections(SettingsFileClass& file) { cockpit_.LoadSettings(&file); }
