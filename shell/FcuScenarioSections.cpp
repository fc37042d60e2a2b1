#include "FcuScenarioSections.h"

#include "AircraftModel.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "CockpitManager.h"
#include "FcuSettingRecord.h"
#include "GenericBlockMap.h"
#include "SettingsFileClass.h"
#include "SimManager.h"

bool FcuScenarioSections::WriteSections(SettingsFileClass& file) {
    // While a loaded situation's reset runs, the autopilot's FCU targets are
    // those the air load's systems reset cleared (SPD, ALT, HDG 0) until the
    // FCU logic publishes the windows again: the windows the file put are written.
    const void* block = models_.GetBlock();
    if (block && GetField<std::uint8_t>(block, GenericBlock::kSituationLoaded) &&
        GetField<std::int32_t>(block, GenericBlock::kSimStateWord) == SimManager::kResetting) {
        WriteLoadedWindows(file);
        return true;
    }
    if (CAfcs* autopilot = models_.GetAutopilot()) autopilot->SaveSettings(&file);
    return true;
}

void FcuScenarioSections::WriteLoadedWindows(SettingsFileClass& file) {
    FcuSettingRecord fcu;
    cockpit_.GetFcu().GetSettings(fcu);
    // The autopilot's layout: the speed in knots or the Mach number, the
    // altitude in hundreds of feet, the heading in degrees.
    const double mach = fcu.mach ? fcu.speed / 1000.0 : 0.0;
    file.WriteLine("[FCU_DATA]");
    file.WriteFormattedLine("SPD     = %f", fcu.mach ? 0.0 : static_cast<double>(fcu.speed));
    file.WriteFormattedLine("MACH    = %f", mach);
    file.WriteFormattedLine("ALT     = %f", fcu.altitude / 100.0);
    file.WriteFormattedLine("HDG     = %f", static_cast<double>(fcu.heading));
    file.WriteFormattedLine("VS\t\t= %f", static_cast<double>(fcu.verticalSpeed));
    file.WriteFormattedLine("FPA\t\t= %f", 0.0);
    file.WriteLine(fcu.trkFpa ? "FPATRK\t= TRUE" : "FPATRK\t= FALSE");
}
