/*
 * Models one slat and flap computer, from the lever and air data to the movement orders, bus
 * signals and speed limits. The lever gives a requested configuration, which load relief may hold
 * back to a smaller commanded one; the surfaces are driven to the commanded one. Two computers
 * share one data structure, each writing its own entry, and speeds are in metres per second
 * inside. Iterate depends on its order of calls, since some steps use results that others left in
 * the previous step. Losing power drops the unit to a clean, fault-free state.
 */
#include "Z26_Sfcc.h"

#include <cmath>

#include "AirDataBusLabels.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "ElecConsumerPower.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "PhaseOfFlightOut.h"
#include "SlatFlapBusLabels.h"
#include "SlatFlapData.h"
#include "UndercarriageOut.h"

using namespace slat_flap_fields;

namespace {
constexpr double kKnot = 0.5144456333854638;  // m/s
constexpr std::size_t kPower1A = ElecConsumerPower::kOffset + offsetof(ElecConsumerPower, supplied);
constexpr std::size_t kPower1B = ElecConsumerPower::kOffset + 22;  // DC ESS SHED
constexpr std::size_t kPower2 = ElecConsumerPower::kOffset + 4;    // DC 2
constexpr std::size_t kLgciu1 = LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]);
constexpr std::size_t kLgciu2 = LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1]);
constexpr std::size_t kBothMainGears =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround);
constexpr std::size_t kGreenAvailable = hyd_fields::kGreenPressurised;
constexpr std::size_t kBlueAvailable = hyd_fields::kBluePressurised;
constexpr std::size_t kYellowAvailable = hyd_fields::kYellowPressurised;
constexpr std::size_t kFmPhase = phase_of_flight::kFmgsPhase;
constexpr int kCasSignal = air_data_bus::kCas, kAlphaSignal = air_data_bus::kAngleOfAttack;
constexpr int kFlapLeft = slat_flap_bus::kFlapLeft, kFlapRight = slat_flap_bus::kFlapRight,
kSlatLeft = slat_flap_bus::kSlatLeft, kSlatRight = slat_flap_bus::kSlatRight,
kFlapSettingSignal = slat_flap_bus::kFlapSetting;
// A full blend between two speed limits therefore takes 2 s.
constexpr double kTransitionRate = 0.5;  // of a full transition per second
constexpr double kTolerance = 0.1;       // degrees

bool Kt(double speed, double knots) { return speed > knots * kKnot; }
}  // namespace

Z26_Sfcc::Z26_Sfcc(int index, void* block, SlatFlapData* data)
    : BaseModel(block), index_(LimitInt(0, index, 1)), data_(data) {
    auto* bytes = static_cast<std::uint8_t*>(block);
    lri_ = index_ == 0 ? 34 : 35;
    slot_ = index_;
    if (bytes) {
        bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(bytes, 1));
        bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(bytes, 3));
        bool ok = true;
        // SetSource stands before the && so that it runs for each signal even after one has
        // failed.
        for (int s : {kFlapLeft, kSlatLeft, kFlapRight, kSlatRight, kFlapSettingSignal}) ok = bus3_->SetSource(s, slot_, lri_) && ok;
        if (data_) Data().busSetUp = ok;
    }
    // This comes last because it also writes the bus, which must exist by then for the unit to be
    // marked unpowered.
    ResetUnpowered();
}

Z26_Sfcc::~Z26_Sfcc() = default;

// data_ must not be null here; Iterate, ResetUnpowered and the constructor test it first.
SfccData& Z26_Sfcc::Data() const { return data_->sfcc[index_]; }

double Z26_Sfcc::GetVfe(std::int32_t config) const {
    double knots = 330.0;
    switch (config) {
        case kConfigOne: knots = 240.0; break;
        case kConfigTwo: knots = 196.0; break;
        case kConfigThree: knots = 186.0; break;
        case kConfigFull: knots = 180.0; break;
        case kConfigOnePlusF: knots = 215.0; break;
        // The limit of this configuration depends on the direction of the last lever move: 205 kt
        // when extending, otherwise 196 kt.
        case kConfigOneStar: knots = extending_ ? 205.0 : 196.0; break;
        case kConfigTwoStar: knots = 186.0; break;
        default: break;
    }
    return knots * kKnot;
}

void Z26_Sfcc::ClearMonitors() {
    flapTimer_ = slatTimer_ = 0.0;
    flapFault_ = slatFault_ = false;
}

void Z26_Sfcc::Iterate(double dt) {
    if (!data_ || !block_) return;
    // A bad step time becomes 0 and a long one is cut to 1 s, so the timers and the blend cannot
    // be spoilt or jump.
    dt_ = std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0;
    // Only the first computer obeys this fault flag.
    flapChannelFailed_ = index_ == 0 && data_->sfcc1FlapChannelFault;
    powered_ = index_ == 0 ? (GetField<std::uint8_t>(block_, kPower1A) || GetField<std::uint8_t>(block_, kPower1B))
                           : GetField<std::uint8_t>(block_, kPower2) != 0;
    Data().powered = powered_;
    if (!powered_) {
        ResetUnpowered();
        return;
    }
    // The order matters. Load relief compares speed with requested_ from the previous step, and
    // the selection then uses the fresh flags. WriteOutputs runs before UpdateVfe, so the
    // published limits are one step old, and MonitorMovement needs the orders that WriteOutputs
    // has just set.
    ReadInputs();
    UpdateSpeedFlags();
    SelectConfiguration();
    UpdateAlphaLock();
    WriteOutputs(true);
    UpdateVfe();
    MonitorMovement();
}

void Z26_Sfcc::ReadHandle() {
    static constexpr std::int32_t kPositions[5] = {kHandleUp, kHandle1, kHandle2, kHandle3, kHandleFull};
    std::int32_t position = 0;
    for (int i = 0; i < 5 && position == 0; ++i)
        if (GetField<std::uint8_t>(block_, kFlapLever + i)) position = kPositions[i];
    if (position == 0) {
        lastHandle_ = handle_;
        handle_ = kHandleUp;
    } else if (position != handle_) {
        handleChanged_ = true;
        lastHandle_ = handle_;
        handle_ = position;
    }
    SfccData& d = Data();
    d.handle = handle_;
    d.lastHandle = lastHandle_;
    // The comparison needs handle values that rise from up to full. lastHandle_ keeps the earlier
    // position while the lever rests, so the direction holds until the next move.
    if (handle_ > lastHandle_) {
        extending_ = true;
        retracting_ = false;
    } else if (handle_ < lastHandle_) {
        extending_ = false;
        retracting_ = true;
    }
    // SelectConfiguration has not run yet, so commanded_ is still the configuration before the
    // move and becomes the start of the blend in UpdateVfe. A change made by load relief alone
    // does not restart the blend.
    if (handleChanged_) {
        fraction_ = 0.0;
        previousCommanded_ = commanded_;
        handleChanged_ = false;
    }
    fraction_ = Limit(0.0, fraction_ + kTransitionRate * dt_, 1.0);
    d.extending = extending_;
    d.retracting = retracting_;
}

double Z26_Sfcc::ReadAirData(int signal, double stored, bool& valid) {
    for (int k = 0; k < 3; ++k) {
        const ArincSourceRecord& r = bus1_->GetSourceEntry(1 + k, signal, k);
        const double value = r.GetDouble();
        // The first source that is valid and finite wins. If none is, the stored value is returned
        // and valid keeps the caller's false, so the last good reading is held.
        if (r.valid && std::isfinite(value)) {
            valid = true;
            return value;
        }
    }
    return stored;
}

void Z26_Sfcc::ReadInputs() {
    ReadHandle();
    bool cas = false, alpha = false;
    calibratedAirspeed_ = ReadAirData(kCasSignal, calibratedAirspeed_, cas);
    angleOfAttack_ = ReadAirData(kAlphaSignal, angleOfAttack_, alpha);
    SfccData& d = Data();
    d.airDataValid = cas && alpha;
    // The gear signal counts only while at least one LGCIU has power.
    d.onGround = GetField<std::uint8_t>(block_, kBothMainGears) &&
                 (GetField<std::uint8_t>(block_, kLgciu1) || GetField<std::uint8_t>(block_, kLgciu2));
}

void Z26_Sfcc::UpdateSpeedFlags() {
    const double v = calibratedAirspeed_;
    // Between the two limits the flag keeps its value, so with lever 1 an aircraft slowing from
    // 210 to 150 kt stays in configuration 1 instead of going to 1+F.
    if (v < 100.0 * kKnot) lowSpeed_ = true;
    if (Kt(v, 200.0)) lowSpeed_ = false;
    // Between 100 and 200 kt the low-speed memory is the history of a
    // flight, which a program that loads a situation in the air has not
    // flown (a program just started has it from standing still): it is that
    // of the file's phase, set from the take-off into the climb, cleared in
    // the approach and the go-around that follow a flight above 200 kt.
    // Lever 1 is 1+F or 1 by it.
    if (trimmingLoaded_ && !Kt(v, 200.0)) {
        const std::int32_t phase = GetField<std::int32_t>(block_, kFmPhase);
        lowSpeed_ = phase == CPhaseOfFlight::FMS_POF_TAKEOFF || phase == CPhaseOfFlight::FMS_POF_CLIMB;
    }
    struct Relief {
        double on, off;
        std::int32_t config;
    };
    static constexpr Relief kRelief[3] = {{198.5, 193.5, kConfigTwo}, {188.5, 183.5, kConfigThree},
                                          {182.5, 177.5, kConfigFull}};
    for (int i = 0; i < 3; ++i) {
        // Above the upper speed the flag follows the requested configuration, below the lower one
        // it clears, and in between it holds. With lever 2 it sets at 199 kt, remains at 195 kt
        // and clears at 193 kt.
        if (Kt(v, kRelief[i].on)) loadRelief_[i] = requested_ == kRelief[i].config;
        if (v < kRelief[i].off * kKnot) loadRelief_[i] = false;
        Data().loadRelief[i] = loadRelief_[i];
    }
}

// requested_ is what the lever asks for and commanded_ what the surfaces are driven to. They
// differ only under load relief: lever full at 183 kt requests full but commands 3.
void Z26_Sfcc::SelectConfiguration() {
    switch (handle_) {
        case kHandle1: commanded_ = requested_ = lowSpeed_ ? kConfigOnePlusF : kConfigOne; break;
        case kHandle2:
            commanded_ = loadRelief_[0] ? kConfigOneStar : kConfigTwo;
            requested_ = kConfigTwo;
            break;
        case kHandle3:
            commanded_ = loadRelief_[1] ? kConfigTwoStar : kConfigThree;
            requested_ = kConfigThree;
            break;
        case kHandleFull:
            commanded_ = loadRelief_[2] ? kConfigThree : kConfigFull;
            requested_ = kConfigFull;
            break;
        default: commanded_ = requested_ = kConfigClean; break;
    }
}

void Z26_Sfcc::UpdateAlphaLock() {
    const double v = calibratedAirspeed_;
    const bool onGround = Data().onGround != 0;
    alphaArmed_ = true;
    if (v < 60.0 * kKnot && onGround) alphaArmed_ = false;
    // The lock cannot begin once clean is commanded. It has to be on already, from an extended
    // configuration, and can then hold the slats when the lever goes up.
    if (commanded_ == kConfigClean && !alphaOn_) alphaArmed_ = false;
    // Separate limits for setting and clearing stop the lock from flickering: it sets above 8.5
    // degrees or below 148 kt, and clears only when the angle is under 8.2 degrees and the speed
    // above 154 kt.
    if (angleOfAttack_ > 8.5 || v < 148.0 * kKnot) alphaOn_ = alphaArmed_;
    if (angleOfAttack_ < 8.2 && Kt(v, 154.0)) alphaOn_ = false;
    alphaActive_ = alphaOn_ && alphaArmed_ && commanded_ == kConfigClean;
    SfccData& d = Data();
    d.alphaLockArmed = alphaArmed_;
    d.alphaLockOn = alphaOn_;
    d.alphaLockActive = alphaActive_;
    d.calibratedAirspeed = calibratedAirspeed_;
    d.angleOfAttack = angleOfAttack_;
}

void Z26_Sfcc::WriteOutputs(bool powered) {
    SfccData& d = Data();
    // Without power these fields keep their last values.
    if (powered) {
        d.commanded = commanded_;
        d.requested = requested_;
        d.next = next_;
        d.vfe = vfe_;
        d.vfeNext = vfeNext_;
    }
    const double flapPosition = GetField<double>(block_, kFlapPosition);
    static constexpr double kSwitches[4] = {7.0, 12.0, 20.0, 30.0};
    // Each switch closes above its own angle, so flaps at 15 degrees close the first two; without
    // power all four read open.
    for (int i = 0; i < 4; ++i) d.flapSwitches[i] = powered && flapPosition > kSwitches[i];
    d.flapSwitches[4] = d.flapSwitches[5] = 0;

    // Clearing all six first lets the code below set a single one of the three states for each
    // surface.
    d.slatExtend = d.slatRetract = d.slatInPosition = 0;
    d.flapExtend = d.flapRetract = d.flapInPosition = 0;
    if (powered) {
        struct Codes {
            std::int32_t config, flap, slat;
            int entry;  // -1: retracted
        };
        static constexpr Codes kCodes[8] = {
            {kConfigClean, 1, 1, -1},   {kConfigOne, 1, 2, 1},     {kConfigOnePlusF, 16, 16, 2},
            {kConfigTwo, 3, 3, 3},      {kConfigOneStar, 17, 3, 4}, {kConfigThree, 4, 4, 5},
            {kConfigTwoStar, 18, 4, 6}, {kConfigFull, 5, 5, 7},
        };
        // Starting from the clean row gives a defined result should commanded_ match no row.
        Codes c = kCodes[0];
        for (const Codes& k : kCodes)
            if (k.config == commanded_) c = k;
        d.flapCode = c.flap;
        d.slatCode = c.slat;
        // The clean row has entry -1, which must not index the table; its target is 0.
        const double flapTarget = c.entry < 0 ? 0.0 : data_->table[c.entry].flap;
        const double slatTarget = c.entry < 0 ? 0.0 : data_->table[c.entry].slat;
        // Within 0.1 degrees of the target counts as in position. For a target of 10, 10.05 is in
        // position, 10.2 retracts and 9.8 extends.
        auto move = [](double position, double target, std::uint8_t& extend, std::uint8_t& retract,
                       std::uint8_t& inPosition) {
            if (position > target + kTolerance)
                retract = 1;
            else if (position >= target - kTolerance)
                inPosition = 1;
            else
                extend = 1;
        };
        move(data_->flapPosition, flapTarget, d.flapExtend, d.flapRetract, d.flapInPosition);
        move(data_->slatPosition, slatTarget, d.slatExtend, d.slatRetract, d.slatInPosition);
        d.flapTarget = flapTarget;
        d.slatTarget = slatTarget;
        // The alpha lock removes the retract order but leaves an extend order alone, so the slats
        // can still come out.
        if (alphaActive_) d.slatRetract = d.slatInPosition = 0;
        // A failed flap channel neither moves the flaps nor reports them in position; the slats
        // carry on.
        if (flapChannelFailed_) d.flapExtend = d.flapRetract = d.flapInPosition = 0;
    }
    WriteBus(powered);

    std::uint8_t bits = 0;
    const bool green = GetField<std::uint8_t>(block_, kGreenAvailable) != 0;
    // Green backs up both systems, so bit 1 needs green and yellow lost, and bit 2 needs green and
    // blue lost.
    if (!green && !GetField<std::uint8_t>(block_, kYellowAvailable)) bits |= 1;
    if (!green && !GetField<std::uint8_t>(block_, kBlueAvailable)) bits |= 2;
    if (loadRelief_[0] || loadRelief_[1] || loadRelief_[2]) bits |= 4;
    if (data_->slatBrake1 || data_->slatBrake2) bits |= 8;
    if (data_->flapBrake1 || data_->flapBrake2) bits |= 16;
    if (alphaActive_) bits |= 32;
    // Both computers write this one byte, so the last to run decides it; the output record below
    // keeps a copy for each.
    SetField<std::uint8_t>(block_, kStatusBits, bits);

    // The monitor runs after this, so a fault it finds appears here one step later.
    d.flapFault = flapFault_ || flapChannelFailed_;
    d.slatFault = slatFault_;
    d.noFault = !d.flapFault && !d.slatFault;

    SfccOutputRecord& out = GenericBlock::AreaAt<SfccOutputArea>(block_)->computer[index_];
    out.statusBits = bits;
    out.handle = d.handle;
    out.requested = requested_;
    out.flapInPosition = d.flapInPosition;
    out.slatInPosition = d.slatInPosition;
    out.requestedIsCommanded = requested_ == commanded_;
    out.busPowered = powered;
    out.powered = powered;
}

void Z26_Sfcc::WriteBus(bool powered) {
    if (!bus3_) return;
    const PickOffData& flaps = data_->pickOffs[SlatFlapData::kFlapSensor];
    const PickOffData& slats = data_->pickOffs[SlatFlapData::kSlatSensor];
    struct Signal {
        int signal;
        std::size_t field;
        bool valid;
    } const signals[4] = {{kFlapLeft, flight_control_surfaces::kFlapLeftPosition, powered && flaps.valid},
                          {kFlapRight, flight_control_surfaces::kFlapRightPosition, powered && flaps.valid},
                          {kSlatLeft, flight_control_surfaces::kSlatLeftPosition, powered && slats.valid},
                          {kSlatRight, flight_control_surfaces::kSlatRightPosition, powered && slats.valid}};
    // Left and right share the validity of one pick-off, so a bad flap sensor invalidates both
    // flap signals.
    for (const Signal& s : signals)
        bus3_->WriteSignal(s.signal, GetField<double>(block_, s.field), 1, lri_, slot_, s.valid);
    // The bus carries the lever's request, not the configuration held back by load relief.
    bus3_->WriteSignal(kFlapSettingSignal, static_cast<double>(requested_), 2, lri_, slot_, powered);
    bus3_->SetLriPowered(powered, lri_);
}

void Z26_Sfcc::UpdateVfe() {
    switch (requested_) {
        case kConfigClean: next_ = lowSpeed_ ? kConfigOnePlusF : kConfigOne; break;
        case kConfigOne:
        case kConfigOnePlusF:
            // If the lever has not moved since power-up, neither direction is set and next_ keeps
            // its value.
            if (extending_) next_ = loadRelief_[0] ? kConfigOneStar : kConfigTwo;
            else if (retracting_) next_ = kConfigClean;
            break;
        case kConfigTwo:
            if (extending_) next_ = loadRelief_[1] ? kConfigTwoStar : kConfigThree;
            else if (retracting_) next_ = loadRelief_[0] ? kConfigOneStar : (lowSpeed_ ? kConfigOnePlusF : kConfigOne);
            break;
        case kConfigThree:
            if (extending_) next_ = loadRelief_[2] ? kConfigThree : kConfigFull;
            else if (retracting_) next_ = kConfigTwo;
            break;
        case kConfigFull: next_ = kConfigThree; break;
        default: break;
    }
    vfeNext_ = GetVfe(next_);
    // The limit slides between the two configurations. From 1 at 240 kt to 2 at 196 kt, the
    // fraction is 0.5 after 1 s and the limit 218 kt.
    vfe_ = GetVfe(commanded_) * fraction_ + GetVfe(previousCommanded_) * (1.0 - fraction_);
    const std::int32_t phase = GetField<std::int32_t>(block_, kFmPhase);
    if ((phase == 8 || phase == 9 || phase == 10) && (requested_ == kConfigOne || requested_ == kConfigOnePlusF))
        vfeNext_ = 205.0 * kKnot;
}

void Z26_Sfcc::MonitorMovement() {
    const GearboxData& g = data_->gearboxes[index_];
    // With neither motor under pressure nothing can move, so the timers restart and earlier faults
    // are dropped.
    if (!g.motor1Pressure && !g.motor2Pressure) {
        ClearMonitors();
        return;
    }
    const SfccData& d = Data();
    // The timer measures unbroken time with a movement order and returns to 0 when the order ends.
    flapTimer_ = (d.flapExtend || d.flapRetract) ? flapTimer_ + dt_ : 0.0;
    // The fault stays set after the movement ends; only ClearMonitors takes it away, on loss of
    // pressure or power.
    if (flapTimer_ > kMonitorTime) flapFault_ = true;
    slatTimer_ = (d.slatExtend || d.slatRetract) ? slatTimer_ + dt_ : 0.0;
    if (slatTimer_ > kMonitorTime) slatFault_ = true;
}

// Called from the constructor and on each unpowered step. It puts the lever, configurations and
// limits back to clean, but leaves the low-speed, load relief and alphaOn_ memories as they were.
void Z26_Sfcc::ResetUnpowered() {
    if (!data_) return;
    SfccData& d = Data();
    d.handle = kHandleUp;
    handle_ = lastHandle_ = kHandleUp;
    extending_ = retracting_ = false;
    d.extending = d.retracting = 0;
    if (block_) WriteOutputs(false);
    alphaArmed_ = alphaActive_ = false;
    commanded_ = requested_ = next_ = previousCommanded_ = kConfigClean;
    vfe_ = vfeNext_ = fraction_ = 0.0;
    ClearMonitors();
}
