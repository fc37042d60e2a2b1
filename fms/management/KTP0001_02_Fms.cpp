/*
 * Turns the state of the generic block into FMGC results, one run per Update call, with the block
 * as the store shared with the other systems. A run first fills the input block and the kept bus
 * values, then works the CG control, radio tuning, autopilot outputs and thrust limit from them.
 * It ends by reading the bus bars, whose state decides whether bus 2 is powered or shut off.
 * Latches, the tuning rotation and the last health live in members from run to run, so the call
 * order within a run matters.
 */
#include "KTP0001_02_Fms.h"

#include <cstring>

#include "AdirsArea.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "CSystemFaultReporter.h"
#include "DuRecord.h"
#include "FmsBusLabels.h"
#include "FmsInputBlock.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "KTP0001_02_ArincBus.h"
#include "NarrowBusTable.h"
#include "PhaseOfFlightOut.h"
#include "ViewInitialise.h"

namespace {
constexpr const char* kIdent = "KT-P-0001-02-7039_FMS:: $Revision: 1.9 $";
// The FMS signals of bus 2, in the order they are registered.
constexpr int kBusSignals[] = {76, 77, 78, 79, 87, 80, 81};
// The target altitude, speed, heading and vertical speed.
constexpr int kTargetSignals[4] = {fms_bus::kTargetAltitude, fms_bus::kTargetSpeed, fms_bus::kTargetHeading,
                                   fms_bus::kTargetVerticalSpeed};
// Powered bytes of the FMGC bus bars (wide body, narrow body).
constexpr std::size_t kFmgc1Bus[2] = {ElexBusPowered(kBusDcEssShed), NarrowBusPowered(kNarrowBusDcEssShed)};
constexpr std::size_t kFmgc2Bus[2] = {ElexBusPowered(kBusDc2), NarrowBusPowered(kNarrowBusDc1)};
// The E/WD record's thrust-lever angles, for the level flag.
constexpr std::size_t kEwdLeverAngle[2] = {DuRecord::kEwd + offsetof(EwdDuRecord, thrustLeverAngle[0]),
                                           DuRecord::kEwd + offsetof(EwdDuRecord, thrustLeverAngle[1])};
// The status word of ADIRU unit (0 to 2) in the ADIRS area.
constexpr std::size_t AdiruStatusCode(int unit) {
    return AdirsArea::kOffset + offsetof(AdirsArea, units) + sizeof(AdiruRecord) * static_cast<std::size_t>(unit) +
           offsetof(AdiruRecord, statusCode);
}
}  // namespace

// With a null block no bus, message or fault object is made, yet the flat-rating lines are still
// set, so FlatRate works without one. Invalidate follows OutputOnBus because it takes the LRI
// power away again: bus 2 stays off until an Update finds a powered FMGC.
KTP0001_02_Fms::KTP0001_02_Fms(void* block) : block_(block) {
    constructing_ = true;
    if (block_) {
        ViewInitialise().ShowText(kIdent);
        init_.reset(new InitMessage(block_, kInitSlot));
        init_->Post("KTP0001_02_Fms::KTP0001_02_Fms", kIdent);
        bus3_.reset(new KTP0001_02_ArincBus(3, ArincBusArea::InBlock(block_, 3)));
        bus1_.reset(new KTP0001_02_ArincBus(1, ArincBusArea::InBlock(block_, 1)));
        bus2_.reset(new KTP0001_02_ArincBus(2, ArincBusArea::InBlock(block_, 2)));
        SetUpArincBus();
        OutputOnBus(0);
        Invalidate();
    }
    constructing_ = false;
    InitialiseRadios();
    SetFlatRatingRecords();
    SetAircraftFit(8);
    if (block_) faults_.reset(new CSystemFaultReporter(block_));
}

// Defaulted here and not in the header, because the unique_ptr members need the full types that
// the header just forward-declares.
KTP0001_02_Fms::~KTP0001_02_Fms() = default;

void KTP0001_02_Fms::SetAircraftFit(int fit) {
    if (fit >= 5 && fit <= 9) narrowFit_ = 0;
    else if (fit >= 10 && fit <= 13) narrowFit_ = 1;
}

FmsInputBlock& KTP0001_02_Fms::Input() const {
    return *reinterpret_cast<FmsInputBlock*>(static_cast<unsigned char*>(block_) + FmsInputBlock::kOffset);
}
FmsOutputArea& KTP0001_02_Fms::Output() const { return *GenericBlock::AreaAt<FmsOutputArea>(block_); }
FmsTargetBlock& KTP0001_02_Fms::Target() const { return *GenericBlock::AreaAt<FmsTargetBlock>(block_); }

void KTP0001_02_Fms::SetUpArincBus() {
    bool ok = true;
    // SetSource stands left of the &&, so a failed signal does not stop the remaining ones from
    // being registered.
    for (int signal : kBusSignals) ok = bus2_->SetSource(signal, 0, kLri) && ok;
    if (!ok && init_) init_->Post("KTP0001_02_Fms::SetUpArincBus", bus2_->GetErrorText());
    // The target signals bus 2 carries (the speed target is registered but not carried).
    for (int i = 0; i < 4; ++i) targetOnBus_[i] = bus2_->IsSignalOnThisBus(kTargetSignals[i]);
}

void KTP0001_02_Fms::OutputOnBus(int) {
    bool written = true;
    for (int i = 0; i < 4; ++i)
        if (targetOnBus_[i]) written = bus2_->WriteValue(kTargetSignals[i], 0.0, ArincBus::kDouble, kLri, 0);
    for (int i : {0, 1, 3, 2})
        if (targetOnBus_[i]) bus2_->SetValid(kTargetSignals[i], 0, kLri, true);
    // Invalidate cuts this power, so it has to be given back when an FMGC is healthy again.
    bus2_->SetLriPowered(true, kLri);
    // The constructing_ test keeps a lasting write failure from posting a message in every run.
    if (!written && constructing_ && init_) init_->Post("KTP0001_02_Fms::OutputOnBus", bus2_->GetErrorText());
}

// The kept bus values can be zeroed here because FmsToMcdu reads them afresh before ManageCg uses
// them in the next run.
void KTP0001_02_Fms::ClearCgFlags() {
    forwardTransferLatch_ = false;
    climbLatch_ = false;
    descentTransfer_ = false;
    highAltitudeLatch_ = false;
    standardAltitude_ = altitudeRate_ = centreOfGravity_ = grossWeight_ = 0.0;
}

void KTP0001_02_Fms::Invalidate() {
    ClearCgFlags();
    bus2_->SetLriPowered(false, kLri);
    lastFmgc1Healthy_ = lastFmgc2Healthy_ = false;
}

void KTP0001_02_Fms::Update(double dt) {
    (void)dt;  // every step of the model is one run, whatever its time
    // A freeze ends the run before anything is touched, so latches, hold countdowns and the
    // rotation stand still.
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    // Has to come first: it supplies the altitude, altitude rate and CG for ManageCg and the mean
    // position for the search boxes of ManageRadios.
    FmsToMcdu();
    ManageCg();
    CopyRadioSelections();
    ManageRadios(rotation_);
    FmsToAp();
    ManageN1Limit();
    FmsInputBlock& in = Input();
    const float roll = GetField<float>(block_, kEwdLeverAngle[0]);
    const float pitch = GetField<float>(block_, kEwdLeverAngle[1]);
    in.levelFlag = roll >= 1.0f && pitch >= 1.0f ? 0 : 1;

    FmsOutputArea& out = Output();
    // UpdateHealth comes later in the run, so the mode and the fault report below use the health
    // found by the previous run or by RefreshOutputs.
    out.fmgcMode = FmgcMode();
    if (faults_) faults_->PostDualUnitFault(lastFmgc1Healthy_, lastFmgc2Healthy_, "FMGC", kFaultBase);
    for (int i = 0; i < 3; ++i)
        in.irs[i].adirsWord = GetField<std::uint32_t>(block_, AdiruStatusCode(i));
    if (++rotation_ >= kRotation) rotation_ = 0;

    UpdateHealth();
    if (fmgc1Healthy_) OutputOnBus(0);
    else if (fmgc2Healthy_) OutputOnBus(1);
    else Invalidate();
    lastFmgc1Healthy_ = fmgc1Healthy_;
    lastFmgc2Healthy_ = fmgc2Healthy_;
    // Comes after ManageCg, so the latches are dropped for the following run and do not carry over
    // into a new flight.
    if (GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase) == CPhaseOfFlight::FMS_POF_DONE) ClearCgFlags();
    out.fmgc1Healthy = fmgc1Healthy_ ? 1 : 0;
    out.fmgc2Healthy = fmgc2Healthy_ ? 1 : 0;
}

void KTP0001_02_Fms::RefreshOutputs() {
    if (!block_) return;
    FmsToMcdu();
    UpdateHealth();
    // Taking the loaded health as the last health as well keeps the next run from seeing a change
    // that is due to the load.
    lastFmgc1Healthy_ = fmgc1Healthy_;
    lastFmgc2Healthy_ = fmgc2Healthy_;
    FmsOutputArea& out = Output();
    out.fmgcMode = FmgcMode();
    out.fmgc1Healthy = fmgc1Healthy_ ? 1 : 0;
    out.fmgc2Healthy = fmgc2Healthy_ ? 1 : 0;
}

std::uint32_t KTP0001_02_Fms::FmgcMode() const {
    return fmgc1Healthy_ && fmgc2Healthy_ ? FmsOutputArea::kDual
           : fmgc1Healthy_                ? FmsOutputArea::kFmgc1Only
           : fmgc2Healthy_                ? FmsOutputArea::kFmgc2Only
                                          : FmsOutputArea::kNeither;
}

// An FMGC counts as healthy when the powered byte of its bus bar is not zero; the aircraft fit
// picks which bar that is.
void KTP0001_02_Fms::UpdateHealth() {
    const int body = narrowFit_ ? 1 : 0;
    fmgc1Healthy_ = GetField<std::uint8_t>(block_, kFmgc1Bus[body]) != 0;
    fmgc2Healthy_ = GetField<std::uint8_t>(block_, kFmgc2Bus[body]) != 0;
    anyHealthy_ = fmgc1Healthy_ || fmgc2Healthy_;
}
