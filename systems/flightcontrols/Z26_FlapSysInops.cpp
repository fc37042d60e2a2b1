// The ECAM texts of the slat/flap system and its two STATUS records.
#include <cstring>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "Z26_FlapSys.h"
#include "Z26_Sfcc.h"

namespace {
constexpr int kSlatRecord = 26, kFlapRecord = 27;

// A status record: its index, bytes 4 to 8 set, the display VFE at byte 36.
void StartRecord(std::uint8_t* record, std::int32_t index, std::uint32_t vfe) {
    std::memcpy(record, &index, sizeof index);
    std::memset(record + 4, 1, 5);
    const std::uint16_t v = static_cast<std::uint16_t>(vfe);
    std::memcpy(record + 36, &v, sizeof v);
}
}  // namespace

void Z26_FlapSys::UpdateInops() {
    if (!faultReporter_) return;
    const SfccData& c1 = data_.sfcc[0];
    const SfccData& c2 = data_.sfcc[1];
    const double flap = GetField<double>(block_, slat_flap_fields::kFlapPosition);
    const double slat = GetField<double>(block_, slat_flap_fields::kSlatPosition);
    const std::uint32_t vfe = DisplayVfe();

    if ((c1.flapFault && c2.flapFault) || data_.flapBrake1 || data_.flapBrake2) {
        faultReporter_->PostFaultWithLevels("FLAPS", kFlapsFaultId, 1, 27, 1);
        std::uint8_t r[CSystemFaultReporter::kStatusRecordSize] = {};
        StartRecord(r, kFlapRecord, vfe);
        r[9] = flap < data_.table[5].flap - 2.0;
        r[10] = flap < data_.table[7].flap - 2.0 && !r[9];
        r[11] = !r[9] && !r[10];
        r[12] = 1;
        faultReporter_->SetStatusRecord(kFlapRecord, r);
    } else {
        faultReporter_->ClearFault(kFlapsFaultId);
    }

    if ((c1.slatFault && c2.slatFault) || data_.slatBrake1 || data_.slatBrake2) {
        faultReporter_->PostFaultWithLevels("SLATS", kSlatsFaultId, 1, 26, 1);
        std::uint8_t r[CSystemFaultReporter::kStatusRecordSize] = {};
        StartRecord(r, kSlatRecord, vfe);
        r[9] = slat < data_.table[5].slat - 5.0;
        r[10] = !r[9];
        r[11] = 1;
        faultReporter_->SetStatusRecord(kSlatRecord, r);
    } else {
        faultReporter_->ClearFault(kSlatsFaultId);
    }

    const bool healthy1 = c1.powered && c1.noFault;
    const bool healthy2 = c2.powered && c2.noFault;
    // The three texts share one id, and a posted id keeps its first text: a
    // change of the failed computers takes the old text away first.
    const int sfcc = (healthy1 ? 0 : 1) | (healthy2 ? 0 : 2);
    if (sfcc != postedSfccFault_) faultReporter_->ClearFault(kSfccFaultId);
    postedSfccFault_ = sfcc;
    switch (sfcc) {
        case 1: faultReporter_->PostFaultWithLevels("SFCC 1", kSfccFaultId, 1, 21, 15); break;
        case 2: faultReporter_->PostFaultWithLevels("SFCC 2", kSfccFaultId, 1, 1, 15); break;
        case 3: faultReporter_->PostFaultWithLevels("SFCC 1+2", kSfccFaultId, 1, 27, 1); break;
        default: break;
    }
}
