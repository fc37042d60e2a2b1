/*
 * Builds the flight-control model on a shared data block and carries it through one time step.
 * Iterate goes from inputs and law selection through wiring to the computers, then to actuators,
 * surfaces and published data, with the stages exchanging values through out_ and the block, so
 * their order matters. Reset runs inside that sequence, while SetReset is a separate entry that
 * reaches the computers directly.
 */
#include "Z26_FltCtls.h"

#include <cmath>
#include <cstring>

#include "AirDataArea.h"
#include "BlockField.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "FltCtlSurface.h"
#include "Pftu.h"
#include "ServoJack.h"
#include "StabTrimActuator.h"
#include "Z26_Bcm.h"
#include "Z26_Fcdc.h"
#include "Z26_Prim.h"
#include "Z26_Sec.h"

Z26_FltCtls::Z26_FltCtls(void* block) : BaseModel(block) {
    // Cleared before Build, so that construction does not start from indeterminate records.
    std::memset(&out_, 0, sizeof out_);
    Build();
    debug_.SetDescriptor(kDebugPageId, kDebugSubPages, "Z26 FLTCTL SYSTEM", block);
    surfaceOutput_ = block ? static_cast<std::uint8_t*>(block) + flight_control_fields::kAeroSurfaceOutput : nullptr;
}

PrimSec& Z26_FltCtls::Computer(int k) const {
    if (k >= kRecordSec1 && k <= kRecordSec2) return *secs_[k - kRecordSec1];
    // An index outside the table falls back to the first PRIM, so the reference is valid for any
    // k.
    return *prims_[k >= 0 && k < kPrimCount ? k : 0];
}

double Z26_FltCtls::D(std::size_t offset) const { return GetFiniteField(block_, offset); }

std::uint8_t Z26_FltCtls::B(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset); }

void Z26_FltCtls::SetReset(bool reset) {
    for (int k = 0; k < kComputerCount; ++k) Computer(k).SetReset(reset);
    if (!reset) return;
    for (int k = 0; k < kComputerCount; ++k) Computer(k).ResetPitchNormalLaw();
    resetFadeTime_ = 0.0;
}

void Z26_FltCtls::Reset() {
    ResetOpMode();
    pftu_->Reset();
    for (int k = 0; k < kComputerCount; ++k) Computer(k).ResetFade();
    SetStickDeadBands();
    if (block_) SetField<std::uint8_t>(block_, flight_control_fields::kAutopilotInhibit, 0);
}

void Z26_FltCtls::Iterate(double dt) {
    // A step that is not finite becomes 0 and a long one is cut, so 2.5 s runs as 1.0 s.
    dt_ = std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0;
    ++stepCounter_;
    if (!block_ || B(GenericBlock::kTotalFreeze)) return;
    // Either flag resets on each step it is held, and the step still runs on afterwards.
    if (B(GenericBlock::kSystemsReset)) Reset();
    if (B(GenericBlock::kRepositionInProgress)) Reset();
    SelectMasterId();
    ReadCockpitControls();
    EvaluateConditions();
    SelectLaws();
    UpdateWiring();
    RouteGyroInputs();
    UpdateActuation();
    for (const auto& p : prims_) p->Iterate(dt_);
    for (const auto& s : secs_) s->Iterate(dt_);
    // Both power updates run before the choice; testing them inside the if would skip the second
    // while the first is powered.
    const bool fcdc1 = fcdcs_[0]->UpdatePower();
    const bool fcdc2 = fcdcs_[1]->UpdatePower();
    if (fcdc1) {
        fcdcs_[0]->Iterate(dt_);
    } else if (fcdc2) {
        fcdcs_[1]->Iterate(dt_);
    } else {
        fcdcs_[0]->Reset();
        fcdcs_[1]->Reset();
    }
    bcm_->Iterate(dt_);
    pftu_->Iterate(dt_);
    ths_->Iterate(dt_);
    surfaceLoad_ = GetBoundedField(block_, AirDataArea::kTrueAirspeed, 0.0, 1000.0);
    UpdateElevators();
    UpdateAilerons();
    UpdateRudder();
    UpdateSpoilers();
    WriteSurfaceData();
    UpdateInops();
    WriteModeOutputs();
    // Runs after the computers, so they see the previous step's ground state, but before the stick
    // monitor, which needs this step's.
    UpdateGroundState();
    UpdateStickMonitor();
    WriteDebugPage();
    WriteDeadBandFlags();
}
