// Flight-control checks: speed brakes, control laws, PRIM and SEC computers,
// elevators and overspeed.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "DuRecord.h"
#include "EcamLineRecord.h"
#include "ElecPageRecords.h"
#include "FcdcPageRecord.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "RadioAltimeterBusLabels.h"
#include "ThrottleBoxOut.h"
#include "KTP0001_02_ArincBus.h"
#include "TextFunctions.h"

using namespace check_line_style;

namespace {
constexpr std::size_t kSpeedBrakeDeflection[2] = {flight_control_surfaces::kSpoilerLeftPosition,  // f64
                                                  flight_control_surfaces::kSpoilerRightPosition};
constexpr std::size_t kGroundSpoilersArmed = flight_control_fields::kGroundSpoilersArmed;
constexpr std::size_t kSpeedBrakesExtended = flight_control_fields::kSpeedBrakesExtended;
constexpr std::size_t kAltnLaw = flight_control_fields::kPitchAlternate;
constexpr std::size_t kDirectLaw = flight_control_fields::kPitchDirect;
constexpr std::size_t kProtLost = flight_control_fields::kPitchAlternateCopy;
// The three PRIM words come first and the SEC words start three strides further on. The checks
// step by a literal 24 bytes while kSecStatus uses kComputerStatusStride, so the two values have
// to stay equal.
constexpr std::size_t kPrimStatus = flight_control_fields::kComputerStatusWords;  // i32, + 24 n; 5 off
// i32, + 24 n; 4 normal, 5 off
constexpr std::size_t kSecStatus =
    flight_control_fields::kComputerStatusWords + 3 * flight_control_fields::kComputerStatusStride;
constexpr std::size_t kThrustLeverAngle[2] = {lever_fields::Field(0, offsetof(LeverArea, angle)),
                                              lever_fields::Field(1, offsetof(LeverArea, angle))};
// Despite the general name this is the emerGenOnLine field; it decides whether the alternate law
// caution shows its speed-brake line.
constexpr std::size_t kElecSystemFlag = ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, emerGenOnLine);
constexpr std::size_t kFcdcValid[2] = {fcdc_fields::kFcdc1Operative, fcdc_fields::kFcdc1Operative + 1};
constexpr std::size_t kElevatorOk[2] = {FcdcPageRecord::kOffset + offsetof(FcdcPageRecord, elevatorsValid[0]),
                                        FcdcPageRecord::kOffset + offsetof(FcdcPageRecord, elevatorsValid[1])};
// The PFD records' computed airspeed (f32, m/s), its status (u32, 2 failed)
// and the maximum allowed speed (f32, m/s).
constexpr std::size_t PfdField(int side, std::size_t member) { return DuRecord::PfdOffset(side) + member; }
constexpr std::size_t kPfdCas[2] = {PfdField(0, offsetof(PfdDuRecord, airspeed.value)),
                                    PfdField(1, offsetof(PfdDuRecord, airspeed.value))};
constexpr std::size_t kPfdSpeedStatus[2] = {PfdField(0, offsetof(PfdDuRecord, airspeed.status)),
                                            PfdField(1, offsetof(PfdDuRecord, airspeed.status))};
constexpr std::size_t kPfdVmax[2] = {PfdField(0, offsetof(PfdDuRecord, maxSpeed.value)),
                                     PfdField(1, offsetof(PfdDuRecord, maxSpeed.value))};
constexpr std::int32_t kOff = 5;
constexpr std::int32_t kSecNormal = 4;
constexpr std::uint32_t kSpeedFailed = 2;
constexpr double kOverspeedMargin = 2.057782533541855;  // 4 kt
constexpr double kDirectLawHeight = 80.0;
constexpr double kSpdBrkDelay = 2.0;  // s
constexpr double kLeverAboveIdle = 5.0;
}  // namespace

// The speed-brake disagree delay counts model time once per frame while the
// lever is extended, whichever group runs the check and how often.
void CEcamWarningEngine::UpdateSpeedBrakeTimer() {
    // A frame without extension puts the count back to zero, so each extension starts its own 2 s
    // wait. CheckFCtlSpdBrkDisagree only reads the count and relies on this having run.
    spdBrkDisagreeTimer_ = Flag(kSpeedBrakesExtended) ? spdBrkDisagreeTimer_ + dt_ : 0.0;
}

// The pattern of the checks: BeginCheck takes the record and its fixed spec, the check fills
// input_, and EndCheck takes the record again. The same input_ serves all the checks here, so its
// values have to be written between the two calls.
void CEcamWarningEngine::CheckGndSplrArmed() {
    static constexpr CheckSpec kSpec = {"GND SPLR ARMED", 0, EcamLineRecord::kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(gndSplrRecord_, kSpec);
    input_.Active = Flag(kGroundSpoilersArmed);
    EndCheck(gndSplrRecord_);
}

void CEcamWarningEngine::CheckFCtlAltnLaw() {
    static constexpr CheckSpec kSpec = {"F/CTL ALTN LAW", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"( PROT LOST )", kIndent, kAmber},
                                         {"( REDUCED PROT )", kIndent, kAmber},
                                         {"SPD BRK ...DO NOT USE", kIndent, kCyan},
                                         {"MAX SPEED ... 330/.82", kIndent, kCyan}}};
    BeginCheck(altnLawRecord_, kSpec);
    input_.Active = Flag(kAltnLaw);
    // LineVisible goes by the position of the line in kSpec, so reordering the spec's lines means
    // renumbering these.
    input_.LineVisible[0] = Flag(kProtLost);
    input_.LineVisible[2] = Flag(kElecSystemFlag);
    input_.LineVisible[3] = true;
    EndCheck(altnLawRecord_, {4, 5, 7, 8});
}

// Withheld while the radio altitude is valid and low.
void CEcamWarningEngine::CheckFCtlDirectLaw() {
    static constexpr CheckSpec kSpec = {"F/CTL DIRECT LAW", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"( PROT LOST )", kIndent, kAmber}, {"MAX SPEED ... 330/.82", kIndent, kCyan}}};
    BeginCheck(directLawRecord_, kSpec);
    // Without a bus, or when the read fails, low is false and the caution is not withheld, so
    // missing height data cannot hide direct law. With a valid height, 79 withholds it and exactly
    // 80 does not.
    double height = 0.0;
    const bool low = bus1_ && bus1_->ReadSignal(radio_altimeter_bus::kRadioAltitude, height,
    1) && height < kDirectLawHeight;
    input_.Active = Flag(kDirectLaw) && !low;
    input_.LineVisible[0] = input_.LineVisible[1] = true;
    EndCheck(directLawRecord_);
}

void CEcamWarningEngine::CheckFCtlSecFault() {
    static constexpr CheckSpec kSpec = {"F/CTL XXX", kTitle, kAmber, ecam::kAmber, ecam::kPageFltCtl,
                                        {{"XXX", kIndent, kCyan}, {"IF UNSUCCESSFUL:", kIndent, kWhite}, {"XXX", kIndent, kCyan}}};
    BeginCheck(secFaultRecord_, kSpec);
    bool faulty[2], off[2];
    for (int n = 0; n < 2; ++n) {
        const std::int32_t status = GetField<std::int32_t>(shm_, kSecStatus + 24 * static_cast<std::size_t>(n));
        // Any state but 4 counts as faulty, so a SEC that is off (5) is both faulty and off and
        // keeps the caution active.
        faulty[n] = status != kSecNormal;
        off[n] = status == kOff;
    }
    secFaultRecord_.FormatTitle("F/CTL SEC ", "FAULT", UnitListText(faulty[0], faulty[1], false));
    const char* unit = faulty[0] && faulty[1] ? "1/2" : faulty[0] ? "1" : "2";
    // The steps stay up until every faulty unit is off. With SEC 1 at 5 and SEC 2 at 4 they
    // disappear while the caution stays. With SEC 1 at 5 and SEC 2 in some third state both are
    // faulty but only one is off, so the steps remain, worded for 1/2.
    const bool shown = faulty[0] && faulty[1] ? !(off[0] && off[1]) : faulty[0] ? !off[0] : faulty[1] && !off[1];
    // The longest text, SEC 1/2 ... OFF THEN ON, has 23 characters and fills this buffer exactly
    // with its terminator, so a longer wording needs a larger one.
    char text[24];
    if (faulty[0] || faulty[1]) {
        FormatText(text, sizeof text, "SEC %s ... OFF THEN ON", unit);
        secFaultRecord_.SetActionLine(0, text);
        FormatText(text, sizeof text, "SEC %s ... OFF", unit);
        secFaultRecord_.SetActionLine(2, text);
    } else {
        secFaultRecord_.SetActionLine(0, " ");
        secFaultRecord_.SetActionLine(2, " ");
    }
    for (int i = 0; i < 3; ++i) input_.LineVisible[i] = shown;
    input_.Active = faulty[0] || faulty[1];
    EndCheck(secFaultRecord_);
}

// Unlike the SEC check this one looks for state 5 alone, so a PRIM in any other state does not
// raise it. The title lists the units that are off.
void CEcamWarningEngine::CheckFCtlPrimOff() {
    static constexpr CheckSpec kSpec = {"F/CTL YYY", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageFltCtl, {}};
    BeginCheck(primOffRecord_, kSpec);
    bool off[3];
    for (int n = 0; n < 3; ++n)
        off[n] = GetField<std::int32_t>(shm_, kPrimStatus + 24 * static_cast<std::size_t>(n)) == kOff;
    primOffRecord_.FormatTitle("F/CTL PRIM ", "OFF", UnitListText(off[0], off[1], off[2]));
    input_.Active = off[0] || off[1] || off[2];
    EndCheck(primOffRecord_);
}

void CEcamWarningEngine::CheckFCtlSpdBrkDisagree() {
    static constexpr CheckSpec kSpec = {"F/CTL SPD BRK DISAGREE", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"SPD BRK LEVER...RETRACT", kIndent, kCyan}, {"SPD BRK...DO NOT USE", kIndent, kCyan}}};
    BeginCheck(spdBrkDisagreeRecord_, kSpec);
    const double sum = Flag(kSpeedBrakesExtended)
                           ? GetField<double>(shm_, kSpeedBrakeDeflection[0]) + GetField<double>(shm_, kSpeedBrakeDeflection[1])
                           : 0.0;
    // The timer must pass 2 s, not just reach it: with steps of 0.5 s, four frames give 2.0 and
    // the fifth, at 2.5, lets the caution through. While the brakes are not extended the sum is 0
    // and so below its limit; it is the zeroed timer that then keeps the result false.
    spdBrkDisagree_ = spdBrkDisagreeTimer_ > kSpdBrkDelay && sum < 1.0;
    input_.Active = spdBrkDisagree_;
    input_.LineVisible[0] = input_.LineVisible[1] = true;
    EndCheck(spdBrkDisagreeRecord_, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckLAndRElevFault() {
    static constexpr CheckSpec kSpec = {"L+R ELEV FAULT", kTitle, kRed, ecam::kWarning, ecam::kPageFltCtl,
                                        {{"SPD BRK...DO NOT USE", kIndent, kCyan}}};
    BeginCheck(elevFaultRecord_, kSpec);
    const bool left = !Flag(kElevatorOk[0]), right = !Flag(kElevatorOk[1]);
    elevFaultRecord_.SetTitle(left && right ? "L+R ELEV FAULT" : left ? "L ELEV FAULT" : "R ELEV FAULT");
    // A cleared elevator byte reads as a failure, so the bytes count only while at least one FCDC
    // is operative. Without that condition, zeroed bytes with both FCDCs out would raise a red
    // warning.
    input_.Active = (left || right) && (Flag(kFcdcValid[0]) || Flag(kFcdcValid[1]));
    input_.LineVisible[0] = true;
    EndCheck(elevFaultRecord_, {4});
}

// The first PFD whose speed has not failed; NaN speeds never exceed.
void CEcamWarningEngine::CheckOverspeed() {
    static constexpr CheckSpec kSpec = {"OVERSPEED", kTitle, kRed, ecam::kWarning, ecam::kPageNone,
                                        {{"VMO/MMO 340/.82", kIndent, kRed}}};
    BeginCheck(overspeedRecord_, kSpec);
    bool over = false;
    // Because of the break the second PFD is read only when the first has failed, even if the
    // first shows no overspeed. When both have failed, over keeps its initial false.
    for (int side = 0; side < 2; ++side) {
        if (GetField<std::uint32_t>(shm_, kPfdSpeedStatus[side]) == kSpeedFailed) continue;
        over = GetField<float>(shm_, kPfdCas[side]) > GetField<float>(shm_, kPfdVmax[side]) + kOverspeedMargin;
        break;
    }
    input_.Active = over;
    const double flaps = (data_->FlapLeftPosition + data_->FlapRightPosition) / 2.0;
    const double slats = (data_->SlatLeftPosition + data_->SlatRightPosition) / 2.0;
    // Only the limit line depends on the configuration, not the warning itself. The averages are
    // compared, so flaps at 0 and 0.8 give 0.4 and still count as retracted.
    input_.LineVisible[0] = flaps < 0.5 && slats < 0.5 && data_->GearLeverUp;
    EndCheck(overspeedRecord_);
}

void CEcamWarningEngine::CheckSpdBrkStillOut() {
    static constexpr CheckSpec kSpec = {"SPD BRK STILL OUT", kTitle, kAmber, ecam::kAmber, ecam::kPageNone, {}};
    BeginCheck(spdBrkStillOutRecord_, kSpec);
    // One lever above 5 is enough; exactly 5 is not. No timer is involved, so the condition
    // follows the flag and the levers directly.
    input_.Active = Flag(kSpeedBrakesExtended) &&
                    (GetField<double>(shm_, kThrustLeverAngle[0]) > kLeverAboveIdle ||
                     GetField<double>(shm_, kThrustLeverAngle[1]) > kLeverAboveIdle);
    EndCheck(spdBrkStillOutRecord_);
}
