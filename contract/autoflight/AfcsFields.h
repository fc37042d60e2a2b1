// Written by CAfcs and its autopilot channels (ApMain): FCU targets, autopilot commands, flight-director records.
#pragma once
// Generic-block fields of the autoflight system: the FCU targets, the
// autopilot commands to the flight controls and the flight-director records.
#include <cstddef>
#include <cstdint>

#include "ClockPanelArea.h"
#include "EfisSwitchOutputs.h"
#include "FcuPanelOutputs.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"

namespace afcs_fields {
// FCU targets (doubles) and the track / flight-path-angle reference byte.
inline constexpr std::size_t kSpeedTarget = 50008;
inline constexpr std::size_t kAltitudeTarget = 50016;
inline constexpr std::size_t kHeadingTarget = 50040;
inline constexpr std::size_t kVerticalSpeedTarget = 50048;
inline constexpr std::size_t kFlightPathAngleTarget = 50056;
inline constexpr std::size_t kMachTarget = 50064;
inline constexpr std::size_t kTrackFpaReference = 50179;
// FCU logic outputs the channels read, in the FCU area beside the targets.
inline constexpr std::size_t kManagedAltitudeTarget = 50024;  // double, hundreds of feet
inline constexpr std::size_t kFmsAltitudeBTarget = 50032;     // double, hundreds of feet
inline constexpr std::size_t kAltitudeSource = 50072;         // int32: 1 FMS altitude A, 3 cruise
inline constexpr std::size_t kFcuAltitudeMetres = 50080;      // double
inline constexpr std::size_t kSpeedTargetValid = 50088;       // byte
inline constexpr std::size_t kKnobTurning = 50092;            // 4 bytes: SPD, ALT, V/S, HDG
inline constexpr std::size_t kSyncBlocks = 50096;             // 40 bytes per side
inline constexpr std::size_t kSpeedManaged = 50177;
inline constexpr std::size_t kAltitudeManaged = 50178;
inline constexpr std::size_t kEngagementPulse = 50181;
inline constexpr std::size_t kMetricAltitude = 50182;         // byte, toggled by the METRIC ALT button
inline constexpr std::size_t kSpeedUnit = 98796;              // u32: 1 Mach, 0 knots
inline constexpr std::size_t kFcuPanelCopy = 49944;           // 64 bytes
inline constexpr std::size_t kLocPushButton = 49947;
inline constexpr std::size_t kApprPushButton = 49948;
inline constexpr std::size_t kPanelFlagCopy = 50180;        // byte: the FCU panel's spare27, which the panel leaves 0, passed on
// u16, the selected heading of the FCU panel in the copy
inline constexpr std::size_t kSelectedHeadingCopy = kFcuPanelCopy + offsetof(FcuPanelOutputs, selectedHeading);
// Cockpit panel areas (wide body).
inline constexpr std::size_t kFcuPanel = FcuPanelOutputs::kOffset;
inline constexpr std::size_t kSwitchingPanel = EfisSwitchOutputs::kOffset;
// The clock panel's inputs: their TRUE state picks the true or magnetic track.
inline constexpr std::size_t kClockPanelInputs = ClockPanelInputs::kOffset;
inline constexpr std::size_t kEfisOutputs = 58624;  // + 32 per side: +16 FD on, +17 LS on
inline constexpr std::size_t kAutolandLamp[2] = {glareshield::AutoLandLampOffset(0),
                                                 glareshield::AutoLandLampOffset(1)};
// AFCS outputs.
inline constexpr std::size_t kEngageAux1 = 50328;
inline constexpr std::size_t kAutopilot1Engaged = 50329;  // byte
inline constexpr std::size_t kDisengagedLatch1 = 50330;
inline constexpr std::size_t kEngageAux2 = 50331;
inline constexpr std::size_t kAutopilot2Engaged = 50332;  // byte
inline constexpr std::size_t kDisengagedLatch2 = 50333;
inline constexpr std::size_t kAltHoldDebug = 50360;    // 7 doubles
inline constexpr std::size_t kPitchLimitUp = 50480;    // doubles
inline constexpr std::size_t kPitchLimitDown = 50488;
inline constexpr std::size_t kRudderTrimCommand = 50496;
inline constexpr std::size_t kYawCommandCopy = 50504;
inline constexpr std::size_t kPitchModeWord = 50512;   // five int32: pitch, pitch armed, lateral, lateral armed, yaw
inline constexpr std::size_t kPitchArmedWord = 50516;
inline constexpr std::size_t kLateralModeWord = 50520;
inline constexpr std::size_t kLateralArmedWord = 50524;
inline constexpr std::size_t kYawModeWord = 50528;
inline constexpr std::size_t kDisconnectReason = 50532;
inline constexpr std::size_t kThrustModeRequest = 50536;
inline constexpr std::size_t kIdleThrustRequest = 50537;
inline constexpr std::size_t kNavEngaged = 50538;
inline constexpr std::size_t kLsOn = 50541;             // bytes, side 0 and 1
inline constexpr std::size_t kDisconnectWarning = 50543;
inline constexpr std::size_t kDisconnectIndication = 50544;
inline constexpr std::size_t kAltCruise = 50545;
inline constexpr std::size_t kExpedite = 50546;
inline constexpr std::size_t kNavActive = 50547;
inline constexpr std::size_t kOnGround = 50548;
inline constexpr std::size_t kAltitudeAlert = 50549;   // bytes, side 0 and 1
inline constexpr std::size_t kApAvailable = 50551;     // bytes, AP 1 and AP 2
inline constexpr std::size_t kApproachFlags = 50553;   // 5 bytes per channel
// A channel's approach flags: the AP engaged, the glide slope captured, tracked or
// in flare, the glide slope armed, the go-around, the final approach engaged or armed.
enum ApproachFlag : std::size_t {
    kApproachApEngaged, kApproachGlideSlope, kApproachGlideSlopeArmed, kApproachGoAround, kApproachFinal, kApproachFlagCount
};
constexpr std::size_t ApproachFlagOf(int channel, ApproachFlag flag) {
    return kApproachFlags + kApproachFlagCount * static_cast<std::size_t>(channel) + flag;
}
inline constexpr std::size_t kChannelPowered = 50563;  // bytes, channel 1 and 2
static_assert(ApproachFlagOf(1, kApproachFlagCount) == kChannelPowered);
inline constexpr std::size_t kFmsSupplies = 50565;     // three bytes
inline constexpr std::size_t kFcuPowered1 = 50568;
inline constexpr std::size_t kFcuPowered = 50570;
inline constexpr std::size_t kCharSpeeds = 50624;      // six doubles
inline constexpr std::size_t kGreenDot = 50672;        // three doubles
inline constexpr std::size_t kGreenDotValid = 50696;
inline constexpr std::size_t kVls = 50768;             // CAS, TAS, Mach
inline constexpr std::size_t kVlsMach = 50784;
inline constexpr std::size_t kVlsValid = 50792;
inline constexpr std::size_t kReferenceSpeeds = 50800; // four {speed, -1, -1, valid} of 32 bytes
inline constexpr std::size_t kMinimumSpeeds = 50928;   // two {speed, -1, -1} of 32 bytes
inline constexpr std::size_t kCat3Dual = 98550;
inline constexpr std::size_t kAttentionRequest = 98551;
inline constexpr std::size_t kLandingCategory = 98800;  // int32
// The flight-mode annunciator of side s at + 344 s: cells of 16 bytes.
inline constexpr std::size_t kFmaArea = 92064;
inline constexpr std::size_t kFmaSideStride = 344;
inline constexpr std::size_t kFmaThrust = 10;      // column 1, the autothrust's: rows 0..2 at + 16 r
inline constexpr std::size_t kFmaVertical = 58;    // column 2 rows 0..2 at + 16 r
inline constexpr std::size_t kFmaLateral = 106;    // column 3
inline constexpr std::size_t kFmaCapability = 154; // column 4
inline constexpr std::size_t kFmaEngagement = 202; // column 5
inline constexpr std::size_t kFmaCombined = 250;
// The PFD reads the combined cell as its wide message, 28 characters at +250
// with the attribute at +278, which shows it over columns 2 and 3.
inline constexpr std::size_t kFmaWideAttribute = 278;
inline constexpr std::size_t kFmaMessage = 280;    // char[28], attribute at + 28
inline constexpr std::size_t kFmaThrustMessageShown = 340;  // byte: the autothrust's message line shown
inline constexpr std::size_t kFmaCellText = 14;
inline constexpr std::size_t kFmaMessageText = 28;
// Flight-management fields.
inline constexpr std::size_t kMda = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, mda);  // floats, m
inline constexpr std::size_t kDh = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, dh);
// The autopilot gain area (doubles), written at set-up, read every step.
inline constexpr std::size_t kGainArea = 131296;
inline constexpr std::size_t kGainAreaEnd = 131480;
// The gains in the area, slot s at kGainArea + 8 s: the autothrust's speed
// law, then the autopilot modes' gains, each written by its own law.
constexpr std::size_t GainSlot(int slot) { return kGainArea + 8u * static_cast<std::size_t>(slot); }
inline constexpr std::size_t kRollGain = GainSlot(4);
inline constexpr std::size_t kAltHoldAltitudeGain = GainSlot(5), kAltHoldSpeedGain = GainSlot(6),
                             kAltHoldReservedGain = GainSlot(7);
inline constexpr std::size_t kVsErrorGain = GainSlot(8), kVsDampingGain = GainSlot(9), kVsReservedGain = GainSlot(10);
inline constexpr std::size_t kHdgSelErrorGain = GainSlot(11), kHdgSelRateGain = GainSlot(12),
                             kHdgSelReservedGain = GainSlot(13);
inline constexpr std::size_t kAltAcqReservedGain = GainSlot(14);
inline constexpr std::size_t kLvlChSpeedGain = GainSlot(15), kLvlChMachLimit = GainSlot(16),
                             kLvlChTrendGain = GainSlot(17);
inline constexpr std::size_t kGsDeviationGain = GainSlot(18), kGsRateGain = GainSlot(19), kGsIntegralGain = GainSlot(20);
inline constexpr std::size_t kFpaErrorGain = GainSlot(21), kFpaDampingGain = GainSlot(22);
static_assert(kRollGain == 131328 && kAltHoldAltitudeGain == 131336 && kVsErrorGain == 131360);
static_assert(kHdgSelErrorGain == 131384 && kAltAcqReservedGain == 131408 && kLvlChSpeedGain == 131416);
static_assert(kGsDeviationGain == 131440 && kFpaErrorGain == 131464 && GainSlot(23) == kGainAreaEnd);
// The autopilot's six trace values (doubles), written every step by its debug pages.
inline constexpr std::size_t kTraceValues = 131552;
// Autopilot commands to the flight controls (doubles).
inline constexpr std::size_t kPitchCommand = 50336;
inline constexpr std::size_t kRollCommand = 50344;
inline constexpr std::size_t kYawCommand = 50352;
// Flight-director record of side s at + 32 s.
inline constexpr std::size_t kFdRecords = 50416;
inline constexpr std::size_t kFdEngaged = 50539;  // bytes, side 0 and side 1
// A bar is parked with this value (pitch and roll; the yaw bar with its negative).
inline constexpr double kParkedBar = 90.0;
}  // namespace afcs_fields

struct FdBarRecord {
    double pitchBar;  // degrees
    double rollBar;   // degrees
    double yawBar;
    std::uint8_t barsShown;
    std::uint8_t dataValid;
    std::uint8_t pitchBarRemoved;
    std::uint8_t rollBarRemoved;
    std::uint8_t yawBarShown;
    std::uint8_t pad[3];
};
static_assert(sizeof(FdBarRecord) == 32 && offsetof(FdBarRecord, rollBar) == 8 && offsetof(FdBarRecord, yawBar) == 16 &&
              offsetof(FdBarRecord, barsShown) == 24 && offsetof(FdBarRecord, yawBarShown) == 28);
namespace afcs_fields {
// A field of the flight-director record of side 0 or 1.
constexpr std::size_t FdField(int side, std::size_t member) {
    return kFdRecords + sizeof(FdBarRecord) * static_cast<std::size_t>(side) + member;
}
// The bars the pilot model flies by: side 1's, and side 2's yaw bar. A pitch
// bar of kParkedBar or more asks for nothing; yawBarShown is the lateral mode
// of a runway or roll-out guidance (1 to 3).
inline constexpr std::size_t kFd1PitchBar = FdField(0, offsetof(FdBarRecord, pitchBar));
inline constexpr std::size_t kFd1RollBar = FdField(0, offsetof(FdBarRecord, rollBar));
inline constexpr std::size_t kFd1YawBar = FdField(0, offsetof(FdBarRecord, yawBar));
inline constexpr std::size_t kFd1BarsShown = FdField(0, offsetof(FdBarRecord, barsShown));
inline constexpr std::size_t kFd1YawBarShown = FdField(0, offsetof(FdBarRecord, yawBarShown));
inline constexpr std::size_t kFd2YawBar = FdField(1, offsetof(FdBarRecord, yawBar));
inline constexpr std::size_t kFd2BarsShown = FdField(1, offsetof(FdBarRecord, barsShown));
inline constexpr std::size_t kFd2YawBarShown = FdField(1, offsetof(FdBarRecord, yawBarShown));
}  // namespace afcs_fields
