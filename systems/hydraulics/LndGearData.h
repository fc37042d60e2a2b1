#pragma once
// The landing-gear model's shared record: every part of the gear, brake and
// steering models gets its address at construction and reads and writes it
// directly. Zeroed by the model before the parts are built.
#include <cstdint>

struct LndGearData {
    // One gear (nose, left main, right main).
    struct Gear {
        std::uint8_t doorNotClosed;  // door travel above 0
        std::uint8_t gearInTransit;  // neither lock flag
        std::int32_t sequenceState;  // 1 up-locked .. 6 down-locked
        std::uint8_t doorOpen, doorClosed, gearUpLocked, gearDownLocked;
        double extensionRatio;  // gear travel over its travel time
    };
    // One gear as an LGCIU sees and commands it.
    struct GearCommands {
        std::uint8_t onGround, inTransit, downLocked;
        std::uint8_t doorOpenCommand, doorCloseCommand, retractCommand, extendCommand;
    };
    struct LgciuRecord {
        std::uint8_t gearDisagree;
        std::int32_t command;  // 1 retract, 2 extend, 3 none
        std::uint8_t inControl, indicationSupply, mainSupply;
        GearCommands gear[3];
        std::uint8_t mainSupplyCopy, mainSupplyCopy2, indicationSupplyCopy, anySupply;
    };
    enum GearIndex : int { kNose = 0, kLeft = 1, kRight = 2, kGearCount = 3 };
    enum BrakeMode : std::int32_t { kNormal = 0, kAltnAntiSkid = 1, kAltn = 2, kPark = 3, kNoMode = 4 };

    std::uint8_t malfunctionHold;
    std::uint8_t lgciu1Fail, lgciu2Fail, tpicFail, tyreDeflation, tyreBurst;
    std::uint8_t accumulatorLeak;
    std::uint8_t autoBrakeFail, antiSkidFail, nwsFail, bscuFail, normalBrakeFail;
    std::uint8_t leftReleaseFault, rightReleaseFault;
    std::uint8_t gearLeverUp, gearLeverDown;
    std::uint8_t antiSkidSwitch, brakeFanSwitch, rudderDisconnect;
    double tillerInput;
    double rudderPedalInput;
    std::uint8_t gravitySelector[3];  // [0] position 1, [1] position 0, [2] position 2
    double brakePedal[4];
    double toeBrakeLeft, toeBrakeRight;
    std::uint8_t autoBrakeLoButton, autoBrakeMedButton, autoBrakeMaxButton;
    std::uint8_t gearHydraulicsIsolated, hydraulicCutoff, gravityExtension, gravityNeutral, freeFallReset;
    Gear gear[kGearCount];
    LgciuRecord lgciuData[2];

    // Brake and steering control.
    std::int32_t brakeMode;
    double normSelValveCmd;
    std::uint8_t antiSkidInop, autoBrakeFault;
    double normServoValve[2], altnServoValve[2], autoBrakeCmd[2];
    double decelTarget, decelActual;
    std::uint8_t brakesHot, brakeFan;
    std::uint8_t channel1Ok, channel2Ok;
    std::int32_t bscuChannel;  // -1 none, 0 A, 1 B
    std::uint8_t mainGearDown, parkBrakeApplied;
    std::uint8_t rtoActive, rtoConditions, airborneOver10s;
    std::int32_t autoBrakeMode, autoBrakeState, autoBrakeArmStatus;
    std::uint8_t autoBrakeLights[6];
    std::uint8_t nwsFault, nwsAvailable;
    double nwsOrder;
    // Rudder order, gain, limit, tiller order, gain, limit.
    double steering[6];
    std::uint8_t wheelStateCode[4];
    std::uint8_t blueOk, greenOk, yellowOk;
    // Brake circuits.
    std::uint8_t normalBrakesLost;
    double altnAccuPressure[2], altnBrakePressure[2], normBrakePressure[2], brakeForce[2];
    // Per main gear (left, right): the wheels' brake-control values.
    std::int32_t mainWheelCount[2];
    double mainWheelValue[2][4];
    double noseWheelAngle;  // degrees, -93..93
};
