#include "ApInterface.h"

#include <cstdint>

#include "AfcsFields.h"
#include "BlockField.h"
#include "SettingsFileClass.h"

using namespace afcs_fields;

void ApInterface::SaveFcuData(SettingsFileClass* file) const {
    if (!file || !block_) return;
    file->WriteLine("[FCU_DATA]");
    file->WriteFormattedLine("SPD     = %f", GetField<double>(block_, kSpeedTarget));
    file->WriteFormattedLine("MACH    = %f", GetField<double>(block_, kMachTarget));
    file->WriteFormattedLine("ALT     = %f", GetField<double>(block_, kAltitudeTarget));
    file->WriteFormattedLine("HDG     = %f", GetField<double>(block_, kHeadingTarget));
    file->WriteFormattedLine("VS\t\t= %f", GetField<double>(block_, kVerticalSpeedTarget));
    file->WriteFormattedLine("FPA\t\t= %f", GetField<double>(block_, kFlightPathAngleTarget));
    file->WriteLine(GetField<std::uint8_t>(block_, kTrackFpaReference) ? "FPATRK\t= TRUE" : "FPATRK\t= FALSE");
}
