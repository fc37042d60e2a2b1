/*
 * Steps the control logic of the APU in a fixed order: supplies, protections, sequencing, lamps,
 * flap commands, bleed permission, then the display page. Panel switches, bus states and flight
 * phases are read from the shared block, while speed, temperature, altitude and flap position come
 * from the last Exchange. The stages communicate through members, so a stage that reads a value
 * set later in the order sees the previous step's. Without any supply, Iterate resets the box
 * instead of running the stages.
 */
#include "ApuEcb.h"

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "ElexBusTable.h"
#include "LimitFunctions.h"
#include "PhaseOfFlightOut.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"

namespace {
namespace out = apu_out;

constexpr std::int32_t kHoldUpSteps = 10;
constexpr double kStarterAltitude = 8229.6;      // m, 27,000 ft: the starter then drops at 55 %
constexpr double kClimbBleedCeiling = 7620.0;    // m, 25,000 ft
constexpr double kBleedCeiling = 7010.4;         // m, 23,000 ft
constexpr double kFlapCommandTime = 30.0;        // s
constexpr double kInFlightFaultClose = 900.0;    // s
constexpr std::int32_t kFmgsClimb = 3;

// The APU battery's "both colours green" byte: set by the electrical model
// while the APU starts; the box's hold-up source while START ON is lit.
constexpr std::size_t kApuBatteryNormal =
    ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, battery) + 2 * sizeof(ElecBatteryCell) +
    offsetof(ElecBatteryCell, normal);
// Fails the build if a change to the page record moves the byte that UpdatePower reads.
static_assert(kApuBatteryNormal == 57475);

bool Byte(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }
}  // namespace

ApuEcb::ApuEcb(void* block) : block_(block) {
    holdUpCounter_ = 0;
    ecbFailure_ = false;
    flapOpenCommand_ = flapCloseCommand_ = false;
    // With a null block panel_ stays null; Iterate and PublishOutputs return early in that case,
    // and Exchange reports not on ground.
    if (block_) panel_ = static_cast<const std::uint8_t*>(block_) + out::kPanel;
    Reset();
}

// Checks neither the id nor the block; its callers run behind the null check in Iterate.
bool ApuEcb::Bus(std::int32_t id) const { return GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[id].powered != 0; }

// Runs on every unpowered step as well as at construction. The latched fault codes, the in-flight
// fault timer and the hold-up counter are not touched, so they outlast a loss of supply.
void ApuEcb::Reset() {
    egtLimit_ = 1250.0;
    startLatch_ = false;
    flapOpenCommand_ = flapCloseCommand_ = false;
    masterSwitch_ = false;
    faultLampLatch_ = false;
    protectiveShutdown_ = false;
    masterSwitchRising_ = false;
    flapOpenTimer_ = flapCloseTimer_ = 0.0;
    powerOnTime_ = 0.0;
    coolDownTimer_ = stopDelayTimer_ = startTimer_ = 0.0;
    masterEdge_.SetBool(false);
    masterEdge_.Acknowledge();
    for (std::uint8_t& l : lamp_) l = 0;
    shutdownLatch_ = faultLatch_ = bleedPermission_ = starterContactor_ = false;
    speedReference_ = 0.0;
    for (std::uint8_t& c : faultCode_) c = 0;
    starterEngaged_ = stopCommand_ = false;
    egtLimitOutput_ = 1250.0;
    bleedLogicEnable_ = false;
    // Passing false keeps the page's valid byte at 0 even if main power is present.
    PublishOutputs(false);
}

// A fault that still exists is latched again by the next powered Iterate.
void ApuEcb::ClearFaults() {
    faultLampLatch_ = false;
    shutdownLatch_ = faultLatch_ = false;
    for (std::uint8_t& c : latchedFaultCode_) c = 0;
}

void ApuEcb::Exchange(const ApuEcbInputs& in, ApuEcbOutputs& out) {
    for (int i = 0; i < 4; ++i) out.lamp[i] = lamp_[i];
    out.masterSwitch = masterSwitch_;
    out.powered = powered_;
    out.shutdownLatch = shutdownLatch_;
    out.faultLatch = faultLatch_;
    out.bleedPermission = bleedPermission_;
    out.starterContactor = starterContactor_;
    out.egtLimit = egtLimitOutput_;
    out.speedReference = speedReference_;
    out.flapOpenCommand = flapOpenCommand_;
    out.flapCloseCommand = flapCloseCommand_;
    out.starterEngaged = starterEngaged_;
    out.stopCommand = stopCommand_;

    // Ground contact is sampled here from the block rather than from the inputs, and holds until
    // the next exchange.
    onGround_ = block_ && Byte(block_, undercarriage_fields::kOnGround);
    bleedUsed_ = in.bleedUsed != 0;
    fuelReady_ = in.fuelReady != 0;
    flapMoving_ = in.flapMoving != 0;
    flapFullyOpen_ = in.flapFullyOpen != 0;
    flapFullyClosed_ = in.flapFullyClosed != 0;
    n_ = in.n;
    egt_ = in.egt;
    altitude_ = in.altitude;
    ecbFailure_ = in.ecbFailure != 0;
}

void ApuEcb::Iterate(double dt) {
    if (!block_) return;
    dt_ = dt;
    UpdatePower();
    powered_ = mainPower_ || holdUpPower_;
    if (!powered_) {
        Reset();
        return;
    }
    bleedLogicEnable_ = true;
    // masterSwitch_ still has the previous step's value, because UpdateSequencing reads the panel
    // later. A switch turned on is therefore seen as an edge one step afterwards, and again after
    // a reset with the switch left on.
    masterEdge_.SetBool(masterSwitch_);
    masterSwitchRising_ = masterEdge_.Rising();

    const double oat = GetFiniteField<double>(block_, out::kOutsideTemperature);
    // At 15 degrees C outside, N 0 gives 1247.5 and N 50 % gives 947.5; N 100 % gives 647.5,
    // raised to the floor of 650.
    egtLimit_ = Limit(650.0, 1250.0 - 6.0 * n_ - 10.0 + oat / 2.0, 1250.0);
    egtLimitOutput_ = egtLimit_;
    // Both timers are those left by the previous step. The 82 % reference needs the switch off,
    // the 15 s delay expired, cool-down time remaining and bleed having been used; otherwise it is
    // 100 %.
    speedReference_ = !masterSwitch_ && coolDownTimer_ > 0.0 && stopDelayTimer_ < 0.0 && bleedUsed_ ? 82.0 : 100.0;

    // Protections come before sequencing so that a shutdown raised in this step also releases the
    // starter in this step.
    UpdateProtections();
    UpdateSequencing();
    UpdateLamps();
    UpdateFlapCommands();
    UpdateBleedPermission();
    PublishOutputs(true);
}

void ApuEcb::UpdatePower() {
    const bool pp309 = Byte(block_, ElecConsumerPower::At(ElecConsumerPower::kApuBatteryBus));
    const bool pp909 = Byte(block_, ElecConsumerPower::At(ElecConsumerPower::kAc2TrApu));
    // The panel is read directly, since masterSwitch_ lags by a step. The second supply works
    // without the switch, but only on the ground.
    mainPower_ = (pp309 && panel_[out::kPanelMasterSwitch]) || (pp909 && onGround_);
    // While START ON is lit and the battery bus is powered, only the battery byte counts, and DC
    // ESS is not consulted. The lamp is the one computed last step.
    holdUpSource_ = pp309 && lamp_[kStartOnLamp] ? Byte(block_, kApuBatteryNormal) : Bus(kBusDcEss);
    powerOnTime_ = mainPower_ ? powerOnTime_ + dt_ : 0.0;
    // After the source disappears the counter goes 9, 8 and so on: the box holds for nine steps
    // and loses hold-up power on the tenth.
    holdUpCounter_ = holdUpSource_ ? kHoldUpSteps : (holdUpCounter_ > 0 ? holdUpCounter_ - 1 : 0);
    holdUpPower_ = holdUpCounter_ > 0;
}

void ApuEcb::UpdateProtections() {
    // The codes are evaluated afresh each step; remembering them is left to the latches below.
    faultCode_[kOverSpeed] = n_ > 108.0;
    faultCode_[kEcbFault] = 0;
    faultCode_[kUnderSpeed] = 0;
    faultCode_[kStartAbort] = startTimer_ > 65.0;
    faultCode_[kLowOil] = Byte(block_, out::kLowOil);
    faultCode_[kHiOilTemp] = faultCode_[kOverTempComp] = faultCode_[kOverTempGen] = 0;
    // Set only when all four buses are dead; a single live one keeps it at 0.
    faultCode_[kBatteryFault] = !(Bus(kBusAc1) || Bus(kBusAc2) || Bus(kBusAcEss) || Bus(kBusDcEss));
    faultCode_[kEcbInternal] = ecbFailure_;
    faultCode_[kOverTempApu] = 0;
    anyFault_ = false;
    for (int f = 0; f < kFaultCount; ++f)
        if (f != kEgtLimit && faultCode_[f]) anyFault_ = true;

    // Only while parked or taxiing does a fault stop the APU; elsewhere it is latched and reported.
    const std::int32_t phase = GetField<std::int32_t>(block_, phase_of_flight::kEcamPhase);
    protectiveShutdown_ = anyFault_ && (phase == 1 || phase == 2);
    protectiveShutdownCopy_ = protectiveShutdown_;
    if (protectiveShutdown_) shutdownLatch_ = true;
    if (anyFault_) faultLatch_ = true;
    // The whole list is copied while a fault exists. If overspeed and low oil occur together and
    // overspeed ends first, the latched list then shows low oil alone.
    if (protectiveShutdown_ || anyFault_)
        for (int f = 0; f < kFaultCount; ++f) latchedFaultCode_[f] = faultCode_[f];
    // Comes after the latching, so the switch-on edge wins for this step; a persisting fault is
    // latched again in the next.
    if (masterSwitchRising_) {
        shutdownLatch_ = faultLatch_ = false;
        for (std::uint8_t& c : latchedFaultCode_) c = 0;
    }
}

void ApuEcb::UpdateSequencing() {
    masterSwitch_ = panel_[out::kPanelMasterSwitch] != 0;
    startPushButton_ = panel_[out::kPanelStart] != 0;
    // A short press is remembered after release, but only while MASTER SW is on; switching off
    // drops it.
    startLatch_ = (startPushButton_ || startLatch_) && masterSwitch_;
    // The timers are reloaded on each step with the switch on, so the countdown starts from full
    // values at switch-off. After Reset they are 0, and a switch that is off leads to a stop
    // command in the first step.
    if (masterSwitch_) {
        stopDelayTimer_ = 15.0;
        coolDownTimer_ = 85.0;
    } else {
        stopDelayTimer_ -= dt_;
        if (stopDelayTimer_ < 0.0) coolDownTimer_ -= dt_;
    }
    // Without bleed use the APU stops 15 s after MASTER SW off; after bleed use
    // it runs 15 s, then 85 s more at the 82 % speed reference.
    stopCommand_ = protectiveShutdown_ || (bleedUsed_ ? coolDownTimer_ < 0.0 : stopDelayTimer_ < 0.0);
    const double engageSpeed = altitude_ < kStarterAltitude ? 50.0 : 55.0;
    // The starter waits for the flap to be fully open, so a latched START can stay pending while
    // the flap travels.
    starterEngaged_ = startLatch_ && flapFullyOpen_ && !stopCommand_ && n_ < engageSpeed;
    // Counts engaged time only; above 65 s UpdateProtections raises the start-abort code on the
    // following step.
    if (starterEngaged_) startTimer_ += dt_;
    if (n_ > 95.0) startTimer_ = 0.0;
    starterContactor_ = starterEngaged_;
}

void ApuEcb::UpdateLamps() {
    // Set first and cleared second, so MASTER SW off extinguishes the latch even during a
    // shutdown.
    if (protectiveShutdownCopy_) faultLampLatch_ = true;
    if (!masterSwitch_) faultLampLatch_ = false;
    // The lamp is also lit for the first half second of main power with the switch on.
    lamp_[kMasterFaultLamp] = faultLampLatch_ || (powerOnTime_ < 0.5 && masterSwitch_);
    lamp_[kMasterOnLamp] = masterSwitch_;
    lamp_[kStartAvailLamp] = n_ > 95.0;
    lamp_[kStartOnLamp] = startLatch_ && n_ < 95.0;
}

void ApuEcb::UpdateFlapCommands() {
    const bool closeRequest = protectiveShutdownCopy_ || !panel_[out::kPanelMasterSwitch];
    // When closing is requested at N 7 % or more, neither branch runs and the previous commands
    // stand until the core has slowed.
    if (!closeRequest) {
        flapOpenCommand_ = flapOpenTimer_ <= kFlapCommandTime;
        flapCloseCommand_ = false;
    } else if (n_ < 7.0) {
        flapCloseCommand_ = flapCloseTimer_ <= kFlapCommandTime;
        flapOpenCommand_ = false;
    }
    // Time accumulates only in the air and is held on the ground; it returns to zero when both
    // latches are clear.
    if (shutdownLatch_ || faultLatch_) {
        if (!onGround_) inFlightFaultTimer_ += dt_;
    } else {
        inFlightFaultTimer_ = 0.0;
    }
    // Placed after the normal choice so that it overrides it: after 900 s the flap is commanded
    // closed whatever N is.
    if (inFlightFaultTimer_ > kInFlightFaultClose) {
        flapCloseCommand_ = flapCloseTimer_ <= kFlapCommandTime;
        flapOpenCommand_ = false;
    }
    // Each command ends once its timer passes 30 s and is not repeated, because only the opposite
    // command or a reset zeroes that timer.
    if (flapOpenCommand_) {
        flapOpenTimer_ += dt_;
        flapCloseTimer_ = 0.0;
    }
    if (flapCloseCommand_) {
        flapCloseTimer_ += dt_;
        flapOpenTimer_ = 0.0;
    }
}

// The two altitudes form a hysteresis. In climb, permission is only withdrawn, above 25,000 ft; in
// other phases it is only granted, below 23,000 ft. Withdrawn at 25,500 ft, it stays off in cruise
// at 24,000 ft. N below 90 % overrides both.
void ApuEcb::UpdateBleedPermission() {
    if (bleedLogicEnable_) {
        if (GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase) == kFmgsClimb) {
            if (altitude_ > kClimbBleedCeiling) bleedPermission_ = false;
        } else if (altitude_ < kBleedCeiling) {
            bleedPermission_ = true;
        }
    }
    if (n_ < 90.0) bleedPermission_ = false;
}

void ApuEcb::PublishOutputs(bool published) {
    if (!block_) return;
    // Hold-up power does not count: the box then goes on working while its page is marked invalid
    // and the other page fields keep their last values.
    const bool valid = mainPower_ && !ecbFailure_;
    if (!valid) {
        SetField<std::int32_t>(block_, out::kPageNCode, 2);
        SetField<std::int32_t>(block_, out::kPageEgtCode, 2);
        SetField<std::uint8_t>(block_, out::kPageValid, 0);
        return;
    }
    SetField<std::uint8_t>(block_, out::kPageFlapMoving, flapMoving_);
    SetField<std::uint8_t>(block_, out::kPageFlapOpen, flapFullyOpen_);
    SetField<std::uint8_t>(block_, out::kPageFlapClosed, flapFullyClosed_);
    SetField<std::uint8_t>(block_, out::kPageStarterNoFuel, starterEngaged_ && !fuelReady_);
    SetField<std::uint8_t>(block_, out::kPageLowOil, faultCode_[kLowOil]);
    SetField<std::uint8_t>(block_, out::kPageAbove95, n_ > 95.0);
    SetField<std::uint8_t>(block_, out::kPageValid, published && !ecbFailure_);
    SetField<float>(block_, out::kPageN, static_cast<float>(n_));
    SetField<std::int32_t>(block_, out::kPageNCode, n_ > 107.0 ? 3 : 1);
    SetField<float>(block_, out::kPageEgt, static_cast<float>(egt_));
    // With a limit of 650, code 8 applies above 617 up to 650 and code 3 beyond that; 1 is the
    // ordinary value.
    SetField<std::int32_t>(block_, out::kPageEgtCode, egt_ > egtLimit_ ? 3 : (egt_ > egtLimit_ - 33.0 ? 8 : 1));
    SetField<float>(block_, out::kPageEgtLimit, static_cast<float>(egtLimit_));
    SetField<std::uint8_t>(block_, out::kPageBleedPermission, bleedPermission_);
}

// The array size in the parameter is not enforced by the language; the caller must provide room
// for kFaultCount bytes.
void ApuEcb::GetLatchedFaultCodes(std::uint8_t out[kFaultCount]) const {
    for (int f = 0; f < kFaultCount; ++f) out[f] = latchedFaultCode_[f];
}

void ApuEcb::GetPowerPins(std::uint8_t out[3]) const {
    out[0] = lamp_[kStartOnLamp];
    out[1] = mainPower_;
    out[2] = holdUpSource_;
}
