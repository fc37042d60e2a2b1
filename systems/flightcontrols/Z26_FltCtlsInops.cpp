// The inoperative-system text of the flight controls and its STATUS record.
#include <cstring>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "SlatFlapData.h"
#include "Z26_FltCtls.h"

namespace {
constexpr std::size_t kFlapHandle = slat_flap_fields::kHandle;  // int32, the slat/flap system's lever position
constexpr int kStatusRecord = 5;
}  // namespace

void Z26_FltCtls::UpdateInops() {
    if (!faultReporter_) return;
    if (out_.systemMode == kSystemNormal) {
        faultReporter_->ClearFault(kProtectionFaultId);
        return;
    }
    // ALT1, ALT2 and DIRECT have all lost protections.
    faultReporter_->PostFaultWithLevels("F/CTL PROT", kProtectionFaultId, 22, 5, 1);
    std::uint8_t record[CSystemFaultReporter::kStatusRecordSize] = {};
    const std::int32_t index = kStatusRecord;
    std::memcpy(record, &index, sizeof index);
    const bool lever3 = GetField<std::int32_t>(block_, kFlapHandle) == 3;
    record[4] = 1;
    record[5] = !lever3;
    record[6] = lever3;
    record[7] = 1;
    faultReporter_->SetStatusRecord(kStatusRecord, record);
}
