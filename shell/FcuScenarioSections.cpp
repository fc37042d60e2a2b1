#include "FcuScenarioSections.h"

#include "AircraftModel.h"
#include "CAfcs.h"

bool FcuScenarioSections::WriteSections(SettingsFileClass& file) {
    if (CAfcs* autopilot = models_.GetAutopilot()) autopilot->SaveSettings(&file);
    return true;
}
