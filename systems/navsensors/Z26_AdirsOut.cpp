// The ADIRS outputs in the generic block: unit status bytes, unit records,
// positions, status codes and the alignment summary.
#include <cstring>

#include "AdirsArea.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "MalfunctionRecord.h"
#include "Z26_Adirs.h"

namespace {
// Malfunction records: "AIR DATA 1 FAIL" to "AIR DATA 3 FAIL", "IR 1 FAIL" to
// "IR 3 FAIL" and "ATTITUDE DISCREPANCY".
constexpr int kAirData1Fail = 19;
// The unit index is added to the first number, so the air data failures are 19 to 21 and the IR
// failures 22 to 24.
constexpr int kIr1Fail = 22;
constexpr int kAttitudeDiscrepancy = 57;

// The cast makes the offset count in bytes.
unsigned char* At(void* block, std::size_t offset) { return static_cast<unsigned char*>(block) + offset; }
}  // namespace

// Uses the selector state from the last panel phase and the ADR state from the last UpdateInops.
// The IR function needs DC supply, transmitting needs AC, and both need the selector on.
void Z26_Adirs::WriteUnitStatus(int unit) {
    const AdiruRecord& r = out_.adiru[unit];
    const bool on = !selectorOff_[unit];
    const bool ac = GetField<std::uint8_t>(block_, AdirsArea::kAcSupplyCopy + unit) != 0;
    std::uint8_t status[6];
    status[kStatusSwitchedOn] = on;
    status[kStatusAcSupply] = ac;
    status[kStatusDcSupply] = r.dcSupply;
    status[kStatusTransmitting] = on && ac;
    status[kStatusIrFunction] = on && r.dcSupply;
    status[kStatusAdrFunction] = adrOk_[unit];
    // Six bytes are written into a stride of eight, so the last two of each unit are left alone.
    std::memcpy(At(block_, AdirsArea::kUnitStatus + 8 * static_cast<std::size_t>(unit)), status, sizeof status);
}

// Part of each record is copied twice: as a speed block in an array of its own, then within the
// whole record. Both are raw byte copies, so AdiruRecord's layout is also the layout readers of
// the block depend on.
void Z26_Adirs::CopyOutputs() {
    for (int u = 0; u < 3; ++u) {
        const auto* record = reinterpret_cast<const unsigned char*>(&out_.adiru[u]);
        std::memcpy(At(block_, AdirsArea::kOffset + AdirsArea::kSpeedBlockSize * u), record + AdirsArea::kSpeedBlockFrom,
                    AdirsArea::kSpeedBlockSize);
        std::memcpy(At(block_, AdirsArea::kOffset + offsetof(AdirsArea, units) + sizeof(AdiruRecord) * u), record,
                    sizeof(AdiruRecord));
    }
}

void Z26_Adirs::ReadMalfunctions() {
    for (int u = 0; u < 3; ++u) {
        out_.adrFailed[u] = MalfunctionRecords::IsActive(block_, kAirData1Fail + u);
        out_.irFailed[u] = MalfunctionRecords::IsActive(block_, kIr1Fail + u);
    }
    out_.attitudeDiscrepancy = MalfunctionRecords::IsActive(block_, kAttitudeDiscrepancy);
}

// A unit that is off publishes kNoLatitude, while its longitude is passed on unchanged. The status
// codes are set after CopyOutputs, so they reach the block's unit records with the next copy.
void Z26_Adirs::PublishPositions() {
    for (int u = 0; u < 3; ++u) {
        const AdiruRecord& r = out_.adiru[u];
        const double latitude = r.irsMode == AdiruRecord::kOff ? AdiruRecord::kNoLatitude : r.gpsLatitude;
        SetField<double>(block_, AdirsArea::kOffset + offsetof(AdirsArea, gpsLatitude) + 8 * u, latitude);
        SetField<double>(block_, AdirsArea::kOffset + offsetof(AdirsArea, gpsLongitude) + 8 * u, r.gpsLongitude);
    }
    for (int u = 0; u < 3; ++u) SetStatusCode(u);
}

// In NAV the code is 6, 7 or 5 by alignment status; in ALIGN the status itself is the code. Any
// other mode, such as test, gives 1.
void Z26_Adirs::SetStatusCode(int unit) {
    AdiruRecord& r = out_.adiru[unit];
    switch (r.irsMode) {
        case AdiruRecord::kOff: r.statusCode = 0; break;
        case AdiruRecord::kNav:
            r.statusCode = r.alignStatus == AdiruRecord::kAligningPast12s ? 6
                           : r.alignStatus == AdiruRecord::kEntryAccepted ? 7
                                                                          : 5;
            break;
        case AdiruRecord::kAlign: r.statusCode = r.alignStatus; break;
        default: r.statusCode = 1; break;
    }
}

// Remaining times of 300, 420 and 0 publish 420. The search starts at zero, so the result is never
// negative.
void Z26_Adirs::UpdateAlignSummary() {
    double longest = 0.0;
    bool aligning = false;
    for (const AdiruRecord& r : out_.adiru) {
        if (r.remainingAlignTime > longest) longest = r.remainingAlignTime;
        aligning = aligning || r.aligning;
    }
    SetField<double>(block_, AdirsArea::kLongestAlignTime, longest);
    SetField<std::uint8_t>(block_, AdirsArea::kAnyAligning, aligning);
    SetField<std::uint8_t>(block_, AdirsArea::kAlignSpare, 0);
}
