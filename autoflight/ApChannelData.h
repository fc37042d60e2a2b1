#pragma once
// The data record of one autopilot channel: every component of the channel is
// bound to it and talks through it. Plain data, zeroed with the channel; the
// input part (speedTargetValid through timeOnGround) is zeroed again when the
// buses are set up. Units are SI: metres, m/s, degrees, seconds; flags hold 0
// or 1.
#include <cstdint>

class ApBase;

struct ApChannelData {
    static constexpr int kComponentCount = 22;

    std::uint8_t engageAux;
    std::uint8_t apEngaged;
    std::uint8_t nearMinimums;
    std::uint8_t disconnectButton;
    std::uint8_t engageSpeedOk;
    // Input part.
    std::uint8_t speedTargetValid;
    double fcuSpeed;
    double fcuMach;
    double fcuHeading;
    double fcuVerticalSpeed;
    double fcuFpa;
    double fcuAltitude;          // the altitude target, selected or managed
    double fcuSelectedAltitude;  // the FCU's selected altitude
    std::uint8_t fcuKnobFlags[4];  // SPD, ALT, V/S, HDG being turned
    double cas;
    std::uint8_t casValid;
    double tas;
    std::uint8_t tasValid;
    double speedTrend;
    std::uint8_t speedTrendValid;
    double baroAltitude;
    std::uint8_t baroAltitudeValid;
    double heading;
    std::uint8_t headingValid;
    double yawRate;
    std::uint8_t yawRateValid;
    double track;
    std::uint8_t trackValid;
    double navTrack;
    std::uint8_t navTrackValid;
    double mach;
    std::uint8_t machValid;
    double longAccel;
    std::uint8_t longAccelValid;
    double pitch;
    std::uint8_t pitchValid;
    double pitchRate;
    std::uint8_t pitchRateValid;
    double roll;
    std::uint8_t rollValid;
    double radioAltitude;
    std::uint8_t radioAltitudeValid;
    double stdAltitude;
    std::uint8_t stdAltitudeValid;
    double verticalSpeed;
    std::uint8_t verticalSpeedValid;
    double apPitchSync;
    std::uint8_t apPitchSyncValid;
    double apRollSync;
    std::uint8_t apRollSyncValid;
    double vertAccel;
    std::uint8_t vertAccelValid;
    double v2Speed;
    std::uint8_t v2Valid;
    double angleOfAttack;
    std::uint8_t angleOfAttackValid;
    double flightPathAngle;
    std::uint8_t flightPathAngleValid;
    float dmeDistance;
    float locDeviation;
    float gsDeviation;
    float ilsCourse;
    float ilsSignal;
    std::uint8_t locValid;
    std::uint8_t gsValid;
    std::uint8_t fmsLateralValid;
    std::uint8_t onGround;
    std::uint8_t onGroundSettled;
    std::uint8_t ap1Pushbutton;
    std::uint8_t ap2Pushbutton;
    std::uint8_t vsKnobPushed;
    std::uint8_t vsKnobPulled;
    std::uint8_t altKnobPulled;
    std::uint8_t altKnobPushed;
    std::uint8_t hdgKnobPushed;
    std::uint8_t hdgKnobPulled;
    std::uint8_t spdKnobPulled;
    std::uint8_t attitudeDataValid;
    std::uint8_t altitudeValidCopy;
    std::uint8_t alphaFloor;
    std::uint8_t takeoffThrust;
    std::uint8_t togaThrust;
    std::uint8_t cleanConfig;
    std::uint8_t fmgsPhase4;
    std::uint8_t speedManaged;
    std::uint8_t fmsFlag51030;
    std::uint8_t fmsDescentPath;  // the flight management's target vertical speed flies the descent path
    std::uint8_t altHoldButton;
    std::uint8_t fmsFlag51031Clear;
    std::uint8_t fmsFlag51032;
    std::uint8_t finalApproachAvailable;
    std::uint8_t fmsFlag95362;
    std::int32_t vsPullHold;
    std::int32_t vsPreviewSteps;
    std::int32_t hdgPreviewSteps;
    std::uint8_t vmoExceeded;
    std::uint8_t bankOver45;
    std::uint8_t lossOfPrims;
    std::uint8_t radioAltimeter1Powered;
    std::uint8_t engagePrerequisite;
    std::int32_t enginesRunning;
    std::int32_t fmaMessageCode;
    std::int32_t approachType;
    double fmsCourse;
    double fmsDescentPathVs;  // m/s, climb positive
    double descentWindowTop;  // m/s: the top of the flight management's descent speed window, 0 without one
    double fmsDeviation;
    double maxSpeed;
    double minSpeed;
    double mmo;
    double minMach;
    double timeInAir;
    double timeOnGround;
    // Outputs of the channel laws.
    double rollCommand;
    double fdRoll;
    double pitchCommand;
    double fdPitch;
    double yawCommand;
    double rudderTrimCommand;
    double fdYaw;
    // Modes.
    std::int32_t pitchMode;
    std::int32_t pitchArmed;
    std::int32_t lateralMode;
    std::int32_t lateralArmed;
    std::int32_t yawMode;
    std::int32_t previousPitchMode;
    std::int32_t previousLateralMode;
    std::uint8_t pitchModeChanged;
    std::uint8_t lateralModeChanged;
    ApBase* components[kComponentCount];
    double altHoldDebug[7];
    double lateralDebug[6];
    double pitchInnerDebug[6];
    double pitchChannelDebug[5];
    double altCaptureOffset;
    double altAtCapture;
    double pitchLimitUp;
    double pitchLimitDown;
    std::int32_t vnavSubMode;
    double elevatorPosition;
    double aileronPosition;
    double rudderPosition;
    std::int32_t verticalFmaCode;
    std::uint8_t altitudeAlert;
    std::uint8_t lvlChangeClimb;
    double dt;
    double pitchIntegrator;
    std::int32_t fcuSyncHold;
    std::int32_t stepsPerSecond;
    std::uint8_t dualLandCapable;
    std::uint8_t expedite;
    std::uint8_t narrowBody;
    std::uint8_t land;
    std::uint8_t vsEngagedByPush;
    std::uint8_t navActive;
    std::uint8_t altitudeManaged;
    std::uint8_t apDisengagedLatch;
    std::int32_t disconnectReason;
};

// Pitch modes (pitchMode, pitchArmed).
namespace pitch_mode {
enum : std::int32_t {
    kNone = 0, kVerticalSpeed = 1, kFpa = 2, kAltHold = 3, kAltAcquire = 4, kLevelChange = 5,
    kGlideSlopeCapture = 6, kGlideSlope = 7, kFlare = 8, kTakeOff = 9, kGoAround = 10,
    kAltHoldButton = 11, kManaged = 12, kFinal = 13
};
}
// Lateral modes (lateralMode, lateralArmed).
namespace lateral_mode {
enum : std::int32_t {
    kNone = 0, kHeading = 1, kHeadingHold = 2, kTrack = 3, kNav = 5, kVor = 6, kLoc = 7, kLocCapture = 8,
    kRunway = 10, kRunwayTrack = 11, kGoAroundTrack = 12, kApproachNav = 13
};
}
// Places of the components in the record's pointer table.
namespace ap_component {
enum : int {
    kInterface, kEngagement, kModeManager, kAltHold, kHeadingSelect, kHeadingHold, kVerticalSpeed, kPitchChannel,
    kRollChannel, kYawChannel, kAltAcquire, kLevelChange, kManagedVertical, kLateralNav, kTakeOffGoAround,
    kLocalizer, kGlideSlope, kFlare, kTrackSelect, kFlightPathAngle, kFinalApproach, kRollOut
};
}
// The component of the record's table at index i, as its class.
template <class T>
T* Component(const ApChannelData& d, int i) {
    return static_cast<T*>(d.components[i]);
}
