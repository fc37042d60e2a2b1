// Construction, the per-call dispatch, the inputs, the position, the crash
// report and the instructor requests of the equations-of-motion model.
#include <cmath>
#include <cstring>

#include "AeroOutputArea.h"
#include "AirDataArea.h"
#include "BlockField.h"
#include "CGeogPos.h"
#include "ConfigControl.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Eqm.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "SimControlArea.h"
#include "SimStateLink.h"
#include "TextFunctions.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

using namespace GenericBlock;

namespace {
constexpr double kDefaultGroundOffset = 4.5;  // m, the Z26
constexpr double kOtherGroundOffset = 5.625;  // m, any other type
constexpr double kAeroFadeSpeed = 10.0;       // m/s
constexpr std::uint32_t kIdInputNotFinite = 1;
}  // namespace

KTP0001_02_Eqm::KTP0001_02_Eqm() : FreeBody(), crashText_("Nothing") { Initialise(kDefaultGroundOffset); }

KTP0001_02_Eqm::KTP0001_02_Eqm(void* block) : FreeBody(8), crashText_("Nothing") {
    Construct(block);
    Initialise(kDefaultGroundOffset);
}

KTP0001_02_Eqm::KTP0001_02_Eqm(void* block, int typeIndex) : FreeBody(typeIndex), crashText_("Nothing") {
    Construct(block);
    Initialise(typeIndex == 8 ? kDefaultGroundOffset : kOtherGroundOffset);
}

void KTP0001_02_Eqm::Construct(void* block) {
    initialised_ = false;
    stateLink_.reset();
    position_.reset();
    block_ = block;
    if (block_) {
        control_ = AreaAt<SimControlArea>(block_);
        out_ = AreaAt<FlightModelOutputArea>(block_);
    }
}

KTP0001_02_Eqm::~KTP0001_02_Eqm() = default;

void KTP0001_02_Eqm::RegisterRevisions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ::RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-02-7003 Eqm $Revision: 1.10 $ ");
    ::RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-02-7003:02 Eqm $Revision: 1.2 $");
    ::RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-02-7003 QuatEqm $Revision: 1.4 $ ");
}

bool KTP0001_02_Eqm::Initialise(double groundOffset) {
    if (initialised_) return false;
    InitialiseTrim(120.0, -1.0);
    lastFuelMass_ = 10000.0;
    crashText_ = "Nothing";

    position_ = std::make_unique<CGeogPos>(CGeogPos::kWgs84);
    constexpr std::size_t kPositionOutput = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, position);
    positionOutput_ = block_ ? static_cast<unsigned char*>(block_) + kPositionOutput : nullptr;
    stateLink_ = std::make_unique<SimStateLink>(block_);
    blendCountdown_ = 0;
    position_->SetPosition(0.00435, 45.7001);
    initialised_ = true;

    const std::int32_t type = block_ ? AreaAt<OptionFieldArea>(block_)->aircraft : 8;
    eom_.SetAircraft(type, 0);
    eom_.SetFuelMass(0.0);
    trimStage_ = kInit;
    pitchStep_ = 0.05;
    stabiliserStep_ = 0.02;
    liftTolerance_ = 0.1;
    cmTolerance_ = 2.0;
    if (!block_) return true;
    debugPage_.SetDescriptor(kDebugPageId, 1, "EQM", block_);
    SetResetAcknowledge(0);
    ResetTrimState();

    control_->InitialCondition(kIcPitch)->value = 0.0;
    control_->InitialCondition(kIcRoll)->value = 0.0;
    control_->InitialCondition(kIcHeading)->value = 45.0;
    control_->InitialCondition(kIcAltitude)->value = 93.75 + groundOffset;
    control_->InitialCondition(kIcSpeed)->value = 0.0;
    RepositionDispatch(0.0);
    return true;
}

void KTP0001_02_Eqm::Reset() {
    Initialise(kDefaultGroundOffset);
    // Called once every model exists: the mass published before the first
    // step is the one the first step starts from, with the fuel on board.
    if (block_) PublishMass();
}

double KTP0001_02_Eqm::GetBaseMass() const { return eom_.GetBaseMass(); }
double KTP0001_02_Eqm::GetTotalMass() const { return eom_.GetTotalMass(); }

double KTP0001_02_Eqm::FuelMass() const {
    return FiniteOr(AreaAt<FuelQuantityArea>(block_)->totalFuel, lastFuelMass_);
}

void KTP0001_02_Eqm::Iterate(double dt) {
    if (!block_) return;
    if (!std::isfinite(dt)) dt = 0.0;
    SetTimeStep(dt);

    const double fuel = FuelMass();
    if (std::fabs(fuel - lastFuelMass_) > 10.0)
        lastFuelMass_ += fuel > lastFuelMass_ ? 10.0 : -10.0;
    else
        lastFuelMass_ = fuel;
    SetFuelMass(lastFuelMass_);

    if (control_->totalFreeze) {
        // Frozen, the aircraft's mass is what the next free step starts from:
        // a new base mass is taken whole and the published mass follows the
        // fuel on board (a situation loaded, the instructor's weights).
        BaseMassBlend();
        PublishMass();
        RefreshOutput();
        return;
    }

    UpdatePosition();

    if (!control_->repositionInProgress) {
        // The position freeze is set only by a reset or a LOAD, and lasts
        // until RUN: in the air it holds the aircraft as they put it, its
        // height, speed and attitude with its position, however long it
        // waits. The forces are still summed (a step of no time), so the
        // accelerations published are those the aircraft has there, which
        // the autothrust brings to the thrust that holds the speed; the
        // motion starts from that state at RUN. On its gear the aircraft
        // settles at its standing height, its position held.
        const bool held = control_->positionFreeze != 0 && !GetField<std::uint8_t>(block_, undercarriage_fields::kOnGround);
        ResetTrimState();
        ReadInputs();
        QuaternionStep(held ? 0.0 : dt);
        SetStateWord(kEqmRunning);
        if (!held) OverstressTest();
        BaseMassBlend();
        InstructorRequests();
    } else {
        ReadInputs();
        RepositionDispatch(dt);
        BaseMassBlend();
    }

    if (eom_.GetRejectedInputCount() != reportedRejects_) {
        reportedRejects_ = eom_.GetRejectedInputCount();
        errors_.SetErrorOnce("KTP0001_02_Eqm::Iterate", "force, moment, mass or state not finite: taken as 0",
                             kIdInputNotFinite);
    }
}

void KTP0001_02_Eqm::UpdatePosition() {
    ::InitialConditionRecord* latitude = control_->InitialCondition(kIcLatitude);
    ::InitialConditionRecord* longitude = control_->InitialCondition(kIcLongitude);
    if (latitude->valid || longitude->valid) {
        position_->SetPosition(longitude->value, latitude->value);
        latitude->valid = 0;
        longitude->valid = 0;
    }
    double north = out_->northVelocity;
    double east = out_->eastVelocity;
    if (control_->positionFreeze) north = east = 0.0;
    const double factor = GetField<double>(block_, kSpeedFactor);
    positionInput_ = {out_->altitude, north * factor, east * factor, GetTimeStep(), 1};
    if (const GeogPosOutput* result = position_->UpdatePosition(positionInput_))
        std::memcpy(positionOutput_, result, sizeof(GeogPosOutput));
}

void KTP0001_02_Eqm::ReadInputs() {
    FreeBodyInputs& in = Inputs();
    const EngineForcesArea* engines = AreaAt<EngineForcesArea>(block_);
    const GearForcesArea* gear = AreaAt<GearForcesArea>(block_);
    const AeroOutputArea* aero = AreaAt<AeroOutputArea>(block_);

    in.engineRolling = engines->rollingMoment;
    in.enginePitching = engines->pitchingMoment;
    in.engineYawing = engines->yawingMoment;
    in.engineForceX = engines->forceX;
    in.engineForceY = engines->forceY;
    in.engineForceZ = engines->forceZ;
    in.gearRolling = gear->rollingMoment;
    in.gearPitching = gear->pitchingMoment;
    in.gearYawing = gear->yawingMoment;
    in.gearForceX = gear->forceX;
    in.gearForceY = gear->forceY;
    in.gearForceZ = gear->forceZ;

    // The aerodynamics grow from nothing at rest to full value at 10 m/s.
    const double fade = Limit(0.0, out_->record.trueAirspeed, kAeroFadeSpeed) / kAeroFadeSpeed;
    in.lift = aero->lift * fade;
    in.drag = aero->drag * fade;
    in.sideForce = aero->sideForce * fade;
    in.aeroPitching = aero->pitchingMoment * fade;
    in.aeroRolling = aero->rollingMoment * fade;
    in.aeroYawing = aero->yawingMoment * fade;

    in.density = GetField<double>(block_, AirDataArea::kDensity);
    in.speedOfSound = GetField<double>(block_, AirDataArea::kSpeedOfSound);
    in.flightFreeze = control_->flightFreeze;
}

void KTP0001_02_Eqm::OverstressTest() {
    // The published sensed normal load factor: the free-body record that once
    // fed this test is no longer stepped in free running.
    const double nz = out_->record.sensedNz;
    if (nz < -kOverstressLimit || nz > kOverstressLimit) {
        SetField<std::uint8_t>(block_, kCrashFlag, 1);
        CopyText(static_cast<char*>(block_) + kCrashText, crashText_.c_str(), static_cast<int>(kCrashTextSize));
        CopyText(static_cast<char*>(block_) + kCrashSource, "KTP0001_02_Eqm", static_cast<int>(kCrashTextSize));
    }
}

void KTP0001_02_Eqm::BaseMassBlend() {
    ::InitialConditionRecord* request = control_->InitialCondition(kIcZeroFuelMass);
    if (request->valid) {
        const double target = Limit(flight_model_out::kLowestBaseMass, request->value, flight_model_out::kHighestBaseMass);
        blendCountdown_ = kMassBlendCalls;
        blendIncrement_ = (target - eom_.GetBaseMass()) / kMassBlendCalls;
        blendedMass_ = eom_.GetBaseMass();
        request->valid = 0;
    }
    // The blend smooths a change in flight; frozen, or while a loaded
    // situation waits for RUN, nothing moves and the mass is reached at once.
    if (blendCountdown_ > 0 && (control_->totalFreeze || control_->situationLoaded)) {
        blendedMass_ += blendIncrement_ * blendCountdown_;
        blendCountdown_ = 1;
        blendIncrement_ = 0.0;
    }
    if (blendCountdown_ > 0) {
        blendedMass_ += blendIncrement_;
        eom_.SetBaseMass(blendedMass_);
        --blendCountdown_;
    }
}

void KTP0001_02_Eqm::PublishMass() {
    eom_.SetFuelMass(FuelMass());
    out_->record.totalMass = eom_.GetTotalMass();
    out_->record.weight = eom_.GetWeight();
}

void KTP0001_02_Eqm::InstructorRequests() {
    if (GetField<std::uint8_t>(block_, kAttitudeZeroRequest)) {
        SetAttitude(0.0, 0.0, 0.0);
        SetField<std::uint8_t>(block_, kAttitudeZeroRequest, 0);
    }

    ::InitialConditionRecord* altitude = control_->InitialCondition(kIcAltitude);
    if (altitude->valid) {
        SetAltitude(altitude->value);
        eom_.SetAltitude(Limit(-2000.0, altitude->value, 30000.0));
        altitude->valid = 0;
    }

    // Speed and flight path move the free body as they always did, and the
    // equations of motion, which are what the rest of the system sees.
    ::InitialConditionRecord* speed = control_->InitialCondition(kIcSpeed);
    ::InitialConditionRecord* path = control_->InitialCondition(kIcFlightPath);
    if (speed->valid && path->valid) {
        SetSpeedAndPath(speed->value, path->value);
        SpeedReset(speed->value, true, path->value);
        speed->valid = 0;
        path->valid = 0;
    } else if (speed->valid) {
        SetSpeed(speed->value);
        SpeedReset(speed->value, false, 0.0);
        speed->valid = 0;
    } else if (path->valid) {
        SetSpeed(path->value);
        SpeedReset(out_->record.trueAirspeed, true, path->value);
        path->valid = 0;
    }

    ::InitialConditionRecord* heading = control_->InitialCondition(kIcHeading);
    if (heading->valid) {
        HeadingReset(heading->value);
        heading->valid = 0;
    }

    if (control_->groundReposition) {
        GroundReset();
        control_->groundReposition = 0;
    }

    SetFreeze(control_->altitudeFreeze, control_->speedFreeze, control_->pitchFreeze, control_->rollFreeze, false);
}

void KTP0001_02_Eqm::ResetTrimState() {
    trimStage_ = kInit;
    SetStateWord(kEqmStarting);
    SetStateWord(kEqmTrimComplete);
    out_->trimming = 0;
    out_->throttleTrim = 0;
    SetResetAcknowledge(1);
    WriteDebugPages();
}
