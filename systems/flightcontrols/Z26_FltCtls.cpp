#include "Z26_FltCtls.h"

#include <cmath>

#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"

using namespace GenericBlock;
using namespace flight_control_fields;

namespace {
constexpr std::int32_t kSimRunning = 3;
constexpr std::size_t kCalibratedAirspeed = kAirDataRecord + offsetof(AirDataRecord, calibratedAirspeed);
constexpr std::size_t kThsHold = kFlightModelOutputArea + offsetof(FlightModelOutputArea, trimming);
constexpr std::size_t kThsHoldPosition = kFlightModelOutputArea + offsetof(FlightModelOutputArea, stabiliserTrimDemand);
static_assert(kThsHold == 43320 && kThsHoldPosition == 43328);
constexpr double kFadeRate = 0.1;          // per second of running after a reset
constexpr double kNoseUpFactor = 2.0;      // a pull moves the elevator twice as far as a push
constexpr double kAileronOutputGain = 1.25;
constexpr double kPedalGain = 0.3333;

// Reads a double that holds a number; anything else counts as 0.
double Read(const void* block, std::size_t offset) {
    const double x = GetField<double>(block, offset);
    return std::isfinite(x) ? x : 0.0;
}

// 0 inside the band, otherwise moved towards 0 by the band.
double DeadBand(double x, double band) {
    if (std::fabs(x) <= band) return 0.0;
    return x > 0.0 ? x - band : x + band;
}
}  // namespace

Z26_FltCtls::Z26_FltCtls(void* block) : BaseModel(block) {}

Z26_FltCtls::~Z26_FltCtls() = default;

double Z26_FltCtls::DirectSpeedGain(double cas) { return Limit(0.1, 1.1 - 0.003 * cas, 1.0); }

bool Z26_FltCtls::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_FltCtls",
                        {"%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtls $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtls $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsOut $Revision: 1.1 $ "});
    return true;
}

void Z26_FltCtls::SetReset(bool reset) {
    if (reset) resetFadeTime_ = 0.0;
}

void Z26_FltCtls::Reset() {}

void Z26_FltCtls::Iterate(double dt) {
    dt_ = dt;
    ++stepCounter_;
    if (!block_) return;
    if (GetField<std::uint8_t>(block_, kTotalFreeze)) return;
    if (GetField<std::uint8_t>(block_, kSystemsReset)) Reset();
    if (GetField<std::uint8_t>(block_, kRepositionInProgress)) Reset();
    ReadCockpitControls();
    DirectLaws();
    IterateThsActuator();
    WriteSurfaceData();
    WriteDeadBandFlags();
}

void Z26_FltCtls::ReadCockpitControls() {
    // Both side sticks summed.
    const double pitch = Read(block_, kCaptainPitch) + Read(block_, kFirstOfficerPitch);
    const double roll = Read(block_, kCaptainRoll) + Read(block_, kFirstOfficerRoll);

    // The larger pedal deflection wins; on equal size the first officer's.
    const double a = -Read(block_, kCaptainPedal);
    const double b = -Read(block_, kFirstOfficerPedal);
    const double input = std::fabs(a) <= std::fabs(b) ? b : a;
    const double gain = GetField<std::uint8_t>(block_, kKeyboardFlag) ? 1.0 : std::fabs(input) * 0.01;
    pedalCommand_ = Limit(-kPedalLimit, kPedalGain * input * gain + rudderTrim_, kPedalLimit);

    SetField<double>(block_, kPitchStick, pitch);
    SetField<double>(block_, kRollStick, roll);
    SetField<double>(block_, kPedalCommand, pedalCommand_);

    pitchStickCommand_ = Limit(-kPitchStickLimit, pitch * pitchStickGain_, kPitchStickLimit);
    rollStickCommand_ = Limit(-kRollStickLimit, roll * rollStickGain_, kRollStickLimit);
}

void Z26_FltCtls::DirectLaws() {
    const double gain = DirectSpeedGain(Read(block_, kCalibratedAirspeed));
    const double factor = pitchStickCommand_ > 0.0 ? kNoseUpFactor : 1.0;
    meanElevator_ = Limit(kElevatorDown, gain * factor * pitchStickCommand_, kElevatorUp);

    // A right-wing-down stick raises the right aileron and lowers the left.
    const double aileron = Limit(-kAileronLimit, kAileronOutputGain * rollStickCommand_, kAileronLimit);
    aileronLeft_ = -aileron;
    aileronRight_ = aileron;

    rudder_ = Limit(-kRudderLimit, pedalCommand_, kRudderLimit);
}

void Z26_FltCtls::IterateThsActuator() {
    const std::size_t request = InitialConditionValidOffset(InitialConditionRecord(kIcStabiliserTrim));
    const std::size_t position = InitialConditionValueOffset(InitialConditionRecord(kIcStabiliserTrim));
    SetField<double>(block_, kThsPosition, thsAngle_);
    if (GetField<std::uint8_t>(block_, request)) {
        SetField<std::uint8_t>(block_, request, 0);
        thsAngle_ = Limit(kThsLower, Read(block_, position), kThsUpper);
    } else if (GetField<std::uint8_t>(block_, kThsHold)) {  // the flight model trims
        thsAngle_ = Limit(kThsLower, Read(block_, kThsHoldPosition), kThsUpper);
    }
}

void Z26_FltCtls::WriteSurfaceData() {
    if (GetField<std::int32_t>(block_, kSimStateWord) == kSimRunning) resetFadeTime_ += dt_;
    elevatorFade_ = Limit(0.0, kFadeRate * resetFadeTime_, 1.0);
    FlightControlSurfaceArea& out = *AreaAt<FlightControlSurfaceArea>(block_);
    out.elevator = -(meanElevator_ * elevatorFade_);
    out.aileron = ((0.75 * aileronLeft_ + 0.25 * aileronLeft_) - (0.75 * aileronRight_ + 0.25 * aileronRight_)) / 2.0;
    out.rudder = rudder_;
    out.stabiliser = thsAngle_;
    out.spoilerLeft = 0.0;
    out.spoilerRight = 0.0;
}

void Z26_FltCtls::WriteDeadBandFlags() {
    const double pitchBand = Read(block_, kPitchAxisSetting) * pitchStickGain_;
    const double rollBand = Read(block_, kRollAxisSetting) * rollStickGain_;
    SetField<std::uint8_t>(block_, kPitchOutOfDeadBand, DeadBand(pitchStickCommand_, pitchBand) != 0.0);
    SetField<std::uint8_t>(block_, kRollOutOfDeadBand, DeadBand(rollStickCommand_, rollBand) != 0.0);
}
