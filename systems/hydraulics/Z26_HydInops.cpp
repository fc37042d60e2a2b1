// The hydraulic inoperative items, the system losses with their warning
// levels and their STATUS records, and the reservoir latches the records show.
#include <cstring>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "HydWarningRecord.h"
#include "OverheadPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "SlatFlapData.h"
#include "Z26_EnginesOut.h"
#include "Z26_Hyd.h"

namespace {
using engines_out::kEngine1Running;
using engines_out::kEngine2Running;
constexpr std::size_t kFmgsPhase = phase_of_flight::kFmgsPhase;
constexpr std::size_t kConfigA = slat_flap_fields::kSlatSetting;
constexpr std::size_t kConfigB = slat_flap_fields::kFlapSetting;
constexpr std::size_t kConfigC = slat_flap_fields::kCombinedSetting;
constexpr std::size_t kSwitches = HydPanelOutputs::kOffset;
constexpr int kRecordSize = CSystemFaultReporter::kStatusRecordSize;

struct PumpItem {
    const char* name;
    int offset;
};
// By the pump inoperative bytes' order: green 1, green 2, blue, yellow engine pumps, then the electric pumps.
constexpr PumpItem kPumpItems[7] = {{"G ENG1 PUMP", 5}, {"G ENG2 PUMP", 10}, {"B ENG PUMP", 15}, {"Y ENG PUMP", 20},
                                    {"G ELEC PUMP", 25}, {"B ELEC PUMP", 30}, {"Y ELEC PUMP", 35}};
}  // namespace

void Z26_Hyd::WriteStatusRecord(int record, const std::uint8_t* bytes) {
    std::uint8_t r[kRecordSize];
    std::memcpy(r, bytes, kRecordSize);
    const std::int32_t number = record;
    std::memcpy(r, &number, sizeof number);
    faultReporter_->SetStatusRecord(record, r);
}

namespace {
// A dual or total loss: the excluded (red) fault with its levels while lost,
// cleared otherwise; true while lost.
bool ReportLoss(CSystemFaultReporter& f, bool lost, const char* name, std::int32_t id, std::int32_t l0,
                std::int32_t l1, std::int32_t l2) {
    if (!lost) {
        f.ClearFault(id);
        return false;
    }
    f.SetExcludedFault(name, id, 1);
    f.RaiseLevels(l0, l1, l2);
    return true;
}
// A single system lost: its text posted with its levels while lost, cleared otherwise; true while lost.
bool ReportSingleLoss(CSystemFaultReporter& f, bool lost, const char* name, std::int32_t id, std::int32_t l0,
                      std::int32_t l1, std::int32_t l2) {
    if (!lost) {
        f.ClearFault(id);
        return false;
    }
    f.PostFaultWithLevels(name, id, l0, l1, l2);
    return true;
}
// The first bytes every record of a loss sets.
void BeginRecord(std::uint8_t* r) {
    std::memset(r, 0, kRecordSize);
    r[4] = r[5] = 1;
}
}  // namespace

void Z26_Hyd::UpdateInops() {
    if (!faultReporter_ || !block_) return;
    CSystemFaultReporter& f = *faultReporter_;
    const auto* b = static_cast<const std::uint8_t*>(block_);

    // 1. The monitoring unit and the pumps.
    if (!out_.hsmuPowered) f.PostFault("HSMU", kInopBaseId);
    else f.ClearFault(kInopBaseId);
    for (int i = 0; i < kPumpInopCount; ++i) {
        if (pumpInop_[i]) f.PostFault(kPumpItems[i].name, kInopBaseId + kPumpItems[i].offset);
        else f.ClearFault(kInopBaseId + kPumpItems[i].offset);
    }

    // 2. System losses: a system counts as lost unpressurised while its engine
    // could drive it or the aircraft is not standing on both main gears.
    const auto& d = *GenericBlock::AreaAt<HydDistributionArea>(block_);
    bool pressurised[3];
    for (int s = 0; s < 3; ++s) pressurised[s] = d.system[s].standardUsersPressurised != 0;
    const bool e1 = b[kEngine1Running] != 0, e2 = b[kEngine2Running] != 0;
    const bool airborne = !bothOnGround_;
    const bool greenLost = !pressurised[kHydGreen] && (e1 || e2 || airborne);
    const bool blueLost = !pressurised[kHydBlue] && (e1 || airborne);
    const bool yellowLost = !pressurised[kHydYellow] && (e2 || airborne);
    const bool all = greenLost && blueLost && yellowLost;
    const bool gy = greenLost && yellowLost, gb = greenLost && blueLost, by = blueLost && yellowLost;
    const bool dual = (gy || gb || by) && !all;
    const bool single = !dual && !all;

    // 3. Reservoir latches, cleared once pressurised again with an engine pump in.
    const std::uint8_t* sw = b + kSwitches;
    const bool pumpIn[3] = {sw[6] || sw[8], sw[9] != 0, sw[7] != 0};
    for (int s = 0; s < 3; ++s) {
        const HydSystemState& st = out_.system[s];
        const bool clear = pressurised[s] && pumpIn[s];
        if (st.overheat) overheatLatch_[s] = 1;
        else if (clear) overheatLatch_[s] = 0;
        if (!st.airOk) airLatch_[s] = 1;
        else if (clear) airLatch_[s] = 0;
    }
    const bool gov = overheatLatch_[kHydGreen], bov = overheatLatch_[kHydBlue], yov = overheatLatch_[kHydYellow];
    const bool gair = airLatch_[kHydGreen], bair = airLatch_[kHydBlue], yair = airLatch_[kHydYellow];
    const bool p6 = GetField<std::int32_t>(block_, kFmgsPhase) == 6;
    const std::int32_t a = GetField<std::int32_t>(block_, kConfigA);
    const std::int32_t bc = GetField<std::int32_t>(block_, kConfigB);
    const std::int32_t c = GetField<std::int32_t>(block_, kConfigC);
    const bool greenAirNotOk = !out_.system[kHydGreen].airOk;

    // 4. All three.
    ReportLoss(f, all, "G+B+Y HYD", kInopBaseId + 40, 19, 37, 26);

    // 5. The pairs.
    std::uint8_t r[kRecordSize];
    if (ReportLoss(f, gy && dual, "G+Y HYD", kInopBaseId + 45, 19, 36, 26)) {
        BeginRecord(r);
        r[6] = yair;
        r[7] = gair;
        r[8] = r[9] = yov;
        r[10] = r[11] = gov;
        r[12] = r[13] = 1;
        r[14] = a > 2;
        r[15] = a > 2 && c != 2;
        r[16] = a > 2 && c == 2;
        r[17] = bc == 3 && c != 3;
        r[18] = bc == 3 && c == 3;
        r[19] = bc > 3 && c != 4;
        r[20] = bc > 3 && c == 4;
        r[21] = r[22] = 1;
        r[26] = 1;
        r[27] = bc <= 2;
        r[28] = bc > 2;
        r[29] = r[30] = 1;
        WriteStatusRecord(36, r);
    }
    if (ReportLoss(f, gb && dual, "G+B HYD", kInopBaseId + 50, 18, 35, 25)) {
        BeginRecord(r);
        r[6] = bair;
        r[7] = gair;
        r[8] = r[9] = bov;
        r[10] = r[11] = gov;
        r[12] = r[13] = 1;
        r[14] = a <= 2;
        r[16] = a < 2;
        r[17] = a == 2;
        r[18] = a > 2 && a != 3;
        r[19] = a == 3;
        for (int i = 20; i <= 26; ++i) r[i] = 1;
        WriteStatusRecord(35, r);
    }
    if (ReportLoss(f, by && dual, "B+Y HYD", kInopBaseId + 55, 17, 34, 24)) {
        BeginRecord(r);
        r[6] = bair;
        r[7] = yair;
        r[8] = r[9] = bov;
        r[10] = r[11] = yov;
        // Byte 20 enables the record's last line, as the other pair records do.
        for (int i = 12; i <= 20; ++i) r[i] = 1;
        WriteStatusRecord(34, r);
    }

    // 6. Single systems.
    if (ReportSingleLoss(f, blueLost && single, "BLUE HYD", kInopBaseId + 60, 1, 9, 10)) {
        BeginRecord(r);
        const bool greenOnRat = b[hyd_fields::kGreenOnRat] != 0;
        r[6] = greenOnRat;
        r[7] = greenOnRat && !bair && !out_.system[kHydBlue].lowLevel;
        r[8] = r[9] = r[10] = p6 && bair;
        WriteStatusRecord(9, r);
    }
    if (ReportSingleLoss(f, greenLost && single, "GREEN HYD", kInopBaseId + 65, 1, 7, 12)) {
        BeginRecord(r);
        r[6] = gov;
        r[7] = gov || greenAirNotOk;
        r[8] = p6 && (gov || greenAirNotOk);
        for (int i = 9; i <= 13; ++i) r[i] = p6;
        r[14] = 1;
        WriteStatusRecord(7, r);
    }
    if (ReportSingleLoss(f, yellowLost && single, "YELLOW HYD", kInopBaseId + 70, 1, 11, 11)) {
        BeginRecord(r);
        r[6] = yov;
        r[7] = yov || (p6 && yair);
        r[8] = p6 && (yov || yair);
        r[9] = p6;
        WriteStatusRecord(11, r);
    }
}
