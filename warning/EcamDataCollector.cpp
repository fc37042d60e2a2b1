/*
 * Copies the block's raw system values and the decoded bus signals into the structure that the
 * warning checks read. Initialise must come first, as it binds the block, the output and the two
 * buses; Collect then refreshes hydraulics, fuel and systems in turn. The narrow body fills a
 * smaller set of outputs from other offsets, and its remaining fields keep their earlier contents.
 */
#include "EcamDataCollector.h"

#include <cstring>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "ElecPageRecords.h"
#include "KTP0001_02_ArincBus.h"

namespace in = ecam_inputs;

namespace {
// Positions of the fuel management unit's discrete words.
constexpr int kCrossFeedPosition = 4;
constexpr int kValve1Position = 5;
constexpr int kValve2Position = 6;
constexpr int kValveClosed = 4;
constexpr int kValveDisagree = 3;
// Lies above the limit of 100, so a quantity that is not valid does not read as a low tank.
constexpr double kInvalidQuantity = 999.0;
}  // namespace

EcamDataCollector::EcamDataCollector() = default;
EcamDataCollector::~EcamDataCollector() = default;

void EcamDataCollector::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "EcamDataCollector",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7017 EcamDataCollector $Revision: 1.6 $ "});
}

void EcamDataCollector::Initialise(void* block, EcamInterfaceData* data) {
    RegisterRevisions();
    shm_ = static_cast<unsigned char*>(block);
    out_ = data ? &data->SystemData : nullptr;
    // The old buses are dropped before the block is tested, so a call with a null block leaves
    // none behind. Collect tests shm_ and needs no test of the buses, since they exist whenever it
    // is set.
    bus3_.reset();
    bus1_.reset();
    if (!shm_) return;
    bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
}

void EcamDataCollector::Collect(double dt) {
    dt_ = dt;
    // When collection is skipped the outputs keep their last values, though dt is still stored.
    if (!enabled_ || !shm_ || !out_) return;
    CollectHydraulics();
    CollectFuel();
    CollectSystems();
    out_->TcasByte52744 = shm_[in::kTcasByte52744] != 0;
    out_->FwcBus1Lri58Powered = bus1_->IsLriPowered(in::kBus1Lri58);
    out_->FwcBus1Lri59Powered = bus1_->IsLriPowered(in::kBus1Lri59);
}

void EcamDataCollector::CollectHydraulics() {
    const std::size_t pumps = narrowBody_ ? in::kNarrowHydElecPumpOn : in::kHydElecPumpOn;
    // The pump flags are 40 bytes apart, so the three are read at offsets 0, 40 and 80 from the
    // first.
    for (int i = 0; i < 3; ++i) out_->HydElecPumpOn[i] = shm_[pumps + 40 * static_cast<std::size_t>(i)] != 0;
    if (narrowBody_) {
        // The two pump words of the narrow-body area into bytes 1..4 and 9..12.
        std::memcpy(out_->EngPumpArea + 1, shm_ + in::kNarrowEngPumpWord1, 4);
        std::memcpy(out_->EngPumpArea + 9, shm_ + in::kNarrowEngPumpWord2, 4);
        out_->EngPumpArea[5] = 0;
        out_->EngPumpArea[13] = 0;
        return;
    }
    // The constants are offsets in the block and the lengths come from the destination arrays, so
    // a change to an array's size also changes how much is read.
    std::memcpy(out_->EngPumpArea, shm_ + EcamSystemData::kEngPumpArea, sizeof out_->EngPumpArea);
    std::memcpy(out_->HydStatus, shm_ + EcamSystemData::kHydStatus, sizeof out_->HydStatus);
}

double EcamDataCollector::FuelSignal(int signal) {
    const ArincSourceRecord& entry = bus3_->GetSourceEntry(in::kFmuLri, signal, 0);
    return entry.valid ? entry.GetDouble() : kInvalidQuantity;
}

void EcamDataCollector::CollectFuel() {
    // The two outer tanks are judged by their sum: 40 + 50 = 90 is below 100, but 40 with one
    // invalid signal gives 1039 and is not.
    const double outer = FuelSignal(in::kQtyOutL) + FuelSignal(in::kQtyOutR);
    const double tail = FuelSignal(in::kQtyTail);
    if (narrowBody_) {
        out_->OuterTanksBelow100 = outer < 100.0;
        out_->TrimTankBelow100 = tail < 100.0;
        out_->CrossFeedOpen = shm_[in::kNarrowCrossFeedOpen] == 3;
        out_->RefuelInProgress = shm_[in::kNarrowRefuelInProgress] != 0;
        return;
    }
    std::memcpy(out_->FmuMonitor, shm_ + EcamSystemData::kFmuMonitor, sizeof out_->FmuMonitor);
    std::memcpy(out_->FuelPumpArea, shm_ + EcamSystemData::kFuelPumpArea, sizeof out_->FuelPumpArea);
    out_->FuelQtyBelow2000 = shm_[in::kFuelQtyBelow2000] != 0;
    out_->FuelQtyBelow1000 = shm_[in::kFuelQtyBelow1000] != 0;
    const int trim1 = bus3_->GetDiscreteBit(in::kFmu270, kValve1Position, in::kFmuLri, 0);
    const int trim2 = bus3_->GetDiscreteBit(in::kFmu270, kValve2Position, in::kFmuLri, 0);
    const int outer1 = bus3_->GetDiscreteBit(in::kFmu272, kValve1Position, in::kFmuLri, 0);
    const int outer2 = bus3_->GetDiscreteBit(in::kFmu272, kValve2Position, in::kFmuLri, 0);
    // Any state other than 4 counts as not closed, including disagree. States 4 and 3 for the trim
    // valves set both this flag and XfrValveDisagree.
    out_->TrimXfrValvesNotClosed = trim1 != kValveClosed || trim2 != kValveClosed;
    out_->TrimXfrValve1State2 = trim1 == 2;
    out_->OuterXfrValvesNotClosed = outer1 != kValveClosed || outer2 != kValveClosed;
    out_->OuterXfrValve2State = outer2;
    out_->XfrValveDisagree =
        trim1 == kValveDisagree || trim2 == kValveDisagree || outer1 == kValveDisagree || outer2 == kValveDisagree;
    out_->OuterTanksBelow100 = outer < 100.0;
    out_->TrimTankBelow100 = tail < 100.0;
    out_->RefuelInProgress = shm_[in::kRefuelInProgress] != 0;
    // At this position 3 is taken as open, whereas at the transfer valve positions the same value
    // means disagree.
    out_->CrossFeedOpen = bus3_->GetDiscreteBit(in::kFmu270, kCrossFeedPosition, in::kFmuLri, 0) == 3;
    out_->JettisonActive = shm_[in::kJettisonActive1] != 0 || shm_[in::kJettisonActive2] != 0;
}

void EcamDataCollector::CollectSystems() {
    if (!narrowBody_) {
        std::memcpy(out_->SystemsArea, shm_ + EcamSystemData::kSystemsArea, sizeof out_->SystemsArea);
        return;
    }
    // The three TR bytes: 1 unless both bytes of their pair in the
    // narrow-body hydraulic-electric area are set.
    static constexpr std::size_t kPairs[3] = {281, 305, 329};
    // These are offsets from the start of the block, as the wide-body copy uses them.
    static constexpr std::size_t kTrBytes[3] = {ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[0].normal),
                                                ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[1].normal),
                                                ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[2].normal)};
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = in::kNarrowHydElecArea + kPairs[i];
        const bool both = shm_[at] != 0 && shm_[at + 1] != 0;
        // Subtracting the start of the area turns the block offset into an index, so the byte
        // lands where the wide-body copy would put it. For the first pair, bytes 281 and 282 both
        // set give 0; either one clear gives 1.
        out_->SystemsArea[kTrBytes[i] - EcamSystemData::kSystemsArea] = both ? 0 : 1;
    }
}
