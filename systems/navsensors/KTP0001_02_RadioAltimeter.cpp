/*
 * Derives one radio height from the flight model's terrain height and attitude and publishes it
 * for two altimeters that differ only in their power. Each Iterate reads the two AC buses into
 * powered_, updates the fault items from it, and then either marks both LRIs unpowered or goes on
 * to Output. The shared block supplies the inputs and also receives the height, beside the copies
 * on bus 1.
 */
#include "KTP0001_02_RadioAltimeter.h"

#include <cmath>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "ConfigControl.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "KTP0001_02_ArincBus.h"
#include "NavSensorInputs.h"
#include "RadioAltimeterBusLabels.h"
#include "TerrainOut.h"

namespace {
constexpr int kRadioAltitude = radio_altimeter_bus::kRadioAltitude;
constexpr int kStartupMessageSlot = 9;
// Attitude angles of the flight-model record (radians).
constexpr std::size_t kAngle1 = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.pitch);
constexpr std::size_t kAngle2 = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.roll);
constexpr std::int32_t kBothLost = 7455364;
constexpr std::int32_t kRa1Lost = 7455344;
constexpr std::int32_t kRa2Lost = 7113344;
}  // namespace

KTP0001_02_RadioAltimeter::KTP0001_02_RadioAltimeter(void* block) : block_(block) {
    message_ = std::make_unique<InitMessage>(block, kStartupMessageSlot);
    message_->SetModelInfo("KTP0001_02_RadioAltimeter", "Version 1.4", "Dual RA");
    bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    if (!bus_->SetSource(kRadioAltitude, 0, kRa1Lri)) message_->Post("KTP0001_02_RadioAltimeter", "Unable to Own RA 1 Src");
    if (!bus_->SetSource(kRadioAltitude, 1, kRa2Lri)) message_->Post("KTP0001_02_RadioAltimeter", "Unable to Own RA 2 Src");
    faults_ = std::make_unique<CSystemFaultReporter>(block);
    // Both LRIs start unpowered and stay so until an Iterate finds an AC bus alive.
    SetUnpowered();
}

KTP0001_02_RadioAltimeter::~KTP0001_02_RadioAltimeter() = default;

void KTP0001_02_RadioAltimeter::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "KTP0001_02_RadioAltimeter",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7014 KTP0001_02_RadioAltimeter $Revision: 1.4 $ "});
}

// Level flight at 100 m gives 95; a 60 degree bank halves the cosine and gives about 195. The
// 1e-10 terms keep a cosine of exactly zero from dividing by zero and are negligible otherwise.
// The two angles can be swapped without changing the result.
double KTP0001_02_RadioAltimeter::ComputeHeight(double h, double a1, double a2) {
    return h / (std::cos(a1) + 1e-10) / (std::cos(a2) + 1e-10) - kAntennaOffset;
}

// A NaN would fail the comparison and return 6, which is why Output tests the height first.
std::uint8_t KTP0001_02_RadioAltimeter::StatusMatrix(double height) { return height < k5000Feet ? 1 : 6; }

void KTP0001_02_RadioAltimeter::Iterate(double dt) {
    dt_ = dt;
    // During a total freeze the power flags, fault items and bus contents all keep their last
    // state.
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    powered_[0] = GetField<std::uint8_t>(block_, navinputs::kAc1Bus) != 0;
    powered_[1] = GetField<std::uint8_t>(block_, navinputs::kAc2Bus) != 0;
    // Must run before the return below, or the loss of both altimeters would never be reported.
    UpdateInops();
    if (!powered_[0] && !powered_[1]) {
        SetUnpowered();
        return;
    }
    Output();
}

// At most one of the three items is posted at a time. If RA 2 fails after RA 1, the "RA 1" item is
// cleared and "RA 1+2" takes its place.
void KTP0001_02_RadioAltimeter::UpdateInops() {
    const bool ra1 = powered_[0], ra2 = powered_[1];
    if (!ra1 && !ra2) faults_->PostFault("RA 1+2", kBothLost, 1);
    else faults_->ClearFault(kBothLost);
    if (!ra1 && ra2) faults_->PostFault("RA 1", kRa1Lost, 2);
    else faults_->ClearFault(kRa1Lost);
    if (ra1 && !ra2) faults_->PostFault("RA 2", kRa2Lost, 2);
    else faults_->ClearFault(kRa2Lost);
}

void KTP0001_02_RadioAltimeter::SetUnpowered() {
    bus_->SetLriPowered(false, kRa1Lri);
    bus_->SetLriPowered(false, kRa2Lri);
}

void KTP0001_02_RadioAltimeter::Output() {
    const double height = ComputeHeight(GetFiniteField<double>(block_, terrain_out::kHeightAboveTerrain),
                                        GetFiniteField<double>(block_, kAngle1), GetFiniteField<double>(block_, kAngle2));
    // Power is written before the height is tested, so it stays current even when the height
    // cannot be used.
    bus_->SetLriPowered(powered_[0], kRa1Lri);
    bus_->SetLriPowered(powered_[1], kRa2Lri);
    // An attitude that leaves no height to measure keeps the last one.
    if (!std::isfinite(height)) return;
    const std::uint8_t ssm = StatusMatrix(height);
    // Both altimeters get the same valid height even if one has no supply; only the LRI power flag
    // tells them apart.
    bus_->SetValidAndSsm(kRadioAltitude, 0, kRa1Lri, ssm, true);
    bus_->SetValidAndSsm(kRadioAltitude, 1, kRa2Lri, ssm, true);
    bus_->WriteValue(kRadioAltitude, height, ArincBus::kDouble, kRa1Lri, 0);
    bus_->WriteValue(kRadioAltitude, height, ArincBus::kDouble, kRa2Lri, 1);
    SetField<double>(block_, radio_altimeter_out::kRadioHeight, height);
}
