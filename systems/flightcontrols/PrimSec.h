#pragma once
// The flight-control computer of the wide body in both its roles: the three
// PRIMs and the two SECs. Each step it gathers its inputs, selects its sensor
// data and runs its power/status sequence; while OPERATIVE it computes its
// pitch, roll, spoiler and yaw commands, drives its ten servo cards and
// publishes its outputs into its record of the flight-control data record.
// The model decides the master and the laws; the computer stores what it is
// handed and never writes the generic block or a bus.
//
// Sources: PrimSec (construction, inputs, status, publishing), PrimSecFade
// (pitch fade and load alleviation), PrimSecPitch, PrimSecRoll,
// PrimSecSpoilers, PrimSecYaw (with the rudder travel limit) and
// PrimSecServoDrive.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "CElacSec.h"
#include "CharSpd.h"
#include "KT_Remember.h"
#include "ServoCard.h"
#include "YawControl.h"
#include "Z26_FltCtlsOut.h"

class Table;
class Z26_PerformanceTablesRev14;

// The pitch fade state; from the flight-ramp flag on it is the block that
// GetFadeBlock copies.
struct PitchFadeState {
    double airTimer;
    double groundTimer;
    double rotationTimer;  // airborne above 8 degrees of pitch
    std::uint8_t flightRamp;
    std::uint8_t rotating;
    std::uint8_t settled;
    std::uint8_t fadeDown;
    std::uint8_t noHeightData;
    std::uint8_t lowHeight;
    double rampTimer;      // shown only
    double flightWeight;   // normal law against direct law, 0..1
    double rollWeight;     // roll normal law against the direct roll output, 0..1
};

// Rudder-command terms: "TURN COORD", "YAW DMPING", "FLT CTLS YAW" (their
// sum), "FLT CTLS CMD" (after the height fade), "A/P CMD", "PILOT CMD",
// "EO ASSIST" and the final command before the travel limit.
struct YawBlock {
    double turnCoordination;
    double yawDamping;
    double flightControlYaw;
    double flightControlCommand;
    double autopilotCommand;
    double pilotCommand;
    double engineOutAssist;
    double finalCommand;
};

struct SpoilerTermSet {
    double speedBrake;
    double groundSpoiler;
    double loadAlleviation;
    double leftRoll;
    double rightRoll;
};

// The ground-spoiler logic as the debug page shows it.
struct GroundSpoilerFlags {
    std::uint8_t armedAndIdle;
    std::uint8_t reverseSelected;
    std::uint8_t requested;
    std::uint8_t wheelSpin72Kt;
    std::uint8_t flightToGround;
    std::uint8_t allowed;
    std::uint8_t extend;
    std::uint8_t partial;
};

class PrimSec : public BaseModel, public CElacSec {
public:
    // Servo ids; 2, 3, 7 and 9 to 12 have no card.
    enum ServoId : int {
        kServoElevator1 = 0,
        kServoElevator2 = 1,
        kServoAileron1 = 4,
        kServoAileron2 = 5,
        kServoAileron3 = 6,
        kServoRudder = 8,
        kServoSpoiler1 = 13,
        kServoSpoiler2 = 14,
        kServoSpoiler3 = 15,
        kServoSpoiler4 = 16,
    };
    static constexpr double kKnot = 0.5144456333854638;  // m/s
    static constexpr double kMsToKnots = 1.94384;

    // A PRIM: index 0..2.
    PrimSec(int index, void* block, Z26_FltCtlsOut* record);
    // A SEC: the first argument is not used; index 0..1.
    PrimSec(int unused, int index, void* block, Z26_FltCtlsOut* record);
    ~PrimSec() override;

    // BaseModel side.
    virtual int GetServoMode(int servoId) const;
    virtual int GetCardMode(const ServoCard* card) const;
    virtual bool IsServoActive(int servoId) const;
    virtual void UpdateTrim() {}

    // Model-facing operations.
    void SetComputerId(int id) { computerId_ = id; }
    int GetComputerId() const { return computerId_; }
    bool IsPrim() const { return prim_ != 0; }
    int GetIndex() const { return computerIndex_; }
    bool IsMaster() const { return computer_->master != 0; }
    void SetMaster(bool master) { computer_->master = master; }
    double GetPitchCommand() const { return pitchCommand_; }
    double GetRollCommand() const { return rollCommand_; }
    double GetLeftAileronCommand() const { return leftAileronCommand_; }
    double GetRightAileronCommand() const { return rightAileronCommand_; }
    double GetLeftSpoilerCommand() const { return leftSpoilerCommand_; }
    double GetRightSpoilerCommand() const { return rightSpoilerCommand_; }
    double GetYawCommand() const { return yawCommand_; }
    // By the record's status: UNPOWERED, INVALID, OFF or the laws handed in.
    void SetLaws(const int* laws);
    void SetUnpowered();
    void ResetPitchNormalLaw();
    void ResetFade() override;
    void SetFadeState(bool ground);
    bool IsInAlphaProtection() const { return inAlphaProtection_ != 0; }
    bool IsBankAbove45() const { return selected_.rollAttitude > 45.0; }
    bool IsAoaGood() const { return input_.angleOfAttackValid && !fewerThanThreeAoa_; }
    double GetAoa() const { return input_.angleOfAttack; }
    ComputerRecord* GetComputerRecord() const { return computer_; }

    // Debug copies.
    void GetInputRecord(FccInputRecord& out) const { out = input_; }
    void GetPitchLawData(ClawDebugData& out) const;
    void GetPitchCommands(PitchPathSet& weights, PitchPathSet& commands) const;
    void GetFadeBlock(PitchFadeState& out) const { out = fade_; }
    void GetStabTrimData(StabTrimDebugData& out) const;
    void GetYawData(YawBlock& out) const { out = yaw_; }
    void GetGroundSpoilerFlags(GroundSpoilerFlags& out) const { out = groundFlags_; }
    const PitchLawInputs& GetPitchLawInputs() const { return pitchInputs_; }
    const RollLawInputs& GetRollLawInputs() const { return rollInputs_; }
    const SpoilerTermSet& GetSpoilerTerms() const { return spoilerTerms_; }
    double GetFlareBias() const { return flareBias_; }
    double GetAutopilotWeight() const { return autopilotWeight_; }
    double GetOutboardFade() const { return outboardFade_; }
    double GetTravelLimit() const { return travelLimit_; }
    const CharSpdOutputs& GetCharacteristicSpeeds() const { return speeds_; }
    bool IsLowSpeed() const { return lowSpeed_ != 0; }
    bool IsAlphaFloorLatched() const { return alphaFloorLatch_ != 0; }
    const ServoCard& GetCard(int servoId) const;

    // Per-step operations, in the order of the wide-body computers.
    void ReadInputs();
    void EngageServos();
    void ComputeAlphaSpeeds() override;
    bool UpdateAlphaFloor();
    void Publish();
    void SetRudderEngaged(bool engaged) { computer_->rudderServoEngaged = engaged; }

    // Pitch.
    double PitchControl() override;
    void UpdateFade();
    double UpdateFlareBias();
    static double DirectGain(double v);
    void UpdateLoadAlleviation();

    // Roll and spoilers.
    double RollControl() override;
    void GetRollLawData(RollDebugData& out) const override;
    void DriveSpoilers(double dt);
    void SetSpoilerServosActive(double dt, bool on);
    void ResetSpoilers();
    // Degrees of roll command below which no roll spoiler moves, 1..3 by speed.
    double RollSpoilerThreshold() const;
    // Spoiler magnitude 0..1 with the sign of the roll command.
    double RollSpoilerTerm(double rollCommand, double threshold) const;
    bool TogaSelected() const;
    bool IsRollSpoilerInhibited(int jackMode) const;

    // Yaw.
    double YawCommand();
    double PrimYawDamping();
    double SecYawDamping();
    bool EngineOutDetected() const;
    void UpdateBetaTarget(bool operative);
    void UpdateTravelLimit(bool active, double calibratedAirspeed);
    void CreateTravelTable();
    void DeleteTravelTable();

    // Servo drive. Card configuration for the model's jack wiring; each
    // returns the card's record.
    ServoRecord* ConfigureElevatorServo(char hydraulic, int i);  // i 0..1
    ServoRecord* ConfigureRudderServo(char hydraulic);
    void CreateServoCards();
    void DeleteServoCards() {}
    void SelectElevatorServoMode(int servoId, double dt, bool active);
    void SelectAileronServoMode(int servoId, double dt, bool active);
    void SetRudderServoActive(bool active);
    void SetRudderServoMode(int mode);
    void SetSpoilerServoMode(int servoId, double dt, bool on);
    void DriveElevators(double dt);
    void DriveAilerons(double dt);
    void DriveRudder(double dt);
    void DriveServo(int servoId, double dt, double commandA, double commandB);
    double AileronDroop();

protected:
    // The ten cards, in this order.
    enum Card : int {
        kCardAileron1 = 0,
        kCardAileron2,
        kCardAileron3,
        kCardElevator1,
        kCardElevator2,
        kCardRudder,
        kCardSpoiler1,
        kCardSpoiler2,
        kCardSpoiler3,
        kCardSpoiler4,
        kCardCount,
    };
    static int CardOf(int servoId);
    // Configures the card for its jack and returns its record.
    ServoRecord* ConfigureCard(int card, bool side, char hydraulic);
    // The step parts shared by the PRIM and the SEC.
    void BeginStep(double dt);
    void IdleCommon();
    ServoCard* CardForServo(int servoId);
    const ServoCard* CardForServo(int servoId) const;
    // The step time: 0 for a value that is not a number or negative, at most 1 s.
    static double StepTime(double dt);

    ComputerRecord* computer_ = nullptr;
    int computerId_ = 0;
    int computerIndex_ = 0;
    std::uint32_t stepCounter_ = 0;
    std::uint8_t panelSwitchCopy_ = 0;
    std::uint8_t prim_ = 0;
    std::uint8_t inAlphaProtection_ = 0;
    double hydraulicLossTimer_ = 0.0;
    double outboardFade_ = 0.0;
    std::uint8_t lowSpeed_ = 0;
    double pitchAttitudeUpper_ = 30.0;
    double pitchAttitudeLower_ = -15.0;
    PitchFadeState fade_{};
    double flareBias_ = 0.0;
    YawBlock yaw_{};
    PitchLawInputs pitchInputs_{};
    RollLawInputs rollInputs_{};
    std::unique_ptr<Z26_PerformanceTablesRev14> performanceTablesRev14_;
    std::unique_ptr<CharSpd> charSpd_;
    CharSpdOutputs speeds_{};
    double airborneTimer_ = 0.0;
    std::uint8_t alphaFloorLatch_ = 0;
    ServoCard cards_[kCardCount];
    std::unique_ptr<Table> travelTable_;
    double travelLimit_ = 29.2;
    // Spoilers.
    int jackModes_[2] = {-1, -1};
    double rollSpoilerThreshold_ = 1.0;
    SpoilerTermSet spoilerTerms_{};
    KT_Remember armingMemory_;
    std::uint8_t armed_ = 0;
    std::uint8_t speedBrakeRequested_ = 0;
    std::uint8_t groundSpoilersExtended_ = 0;
    std::uint8_t groundSpoilersPartial_ = 0;
    std::uint8_t togaSelected_ = 0;
    std::uint8_t groundSpoilerOnGround_ = 0;
    double groundTimer_ = 0.0;
    std::uint8_t flightToGround_ = 0;
    GroundSpoilerFlags groundFlags_{};
    // Yaw.
    TurnCoordinationInputs turnInputs_{};
    YawControl yawControl_;

private:
    void Initialise();
    void ReadHydraulics();
    void ReadCockpitInputs();
    void ReadGroundDiscretes();
    void SelectSensorData();
    double SpeedBrakeTerm();
    double GroundSpoilerLogic(bool armed);
    bool FlightToGroundTransition();
    void SpoilerTerms();
    double DampingLimit() const;
    // The stick dead bands of the common inputs, 0 up to the stick travel.
    double PitchDeadBand() const;
    double RollDeadBand() const;
};
