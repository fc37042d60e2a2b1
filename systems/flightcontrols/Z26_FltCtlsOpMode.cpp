// The operating mode: the reconfiguration conditions, evaluated one group
// per step over an eight-step cycle, the laws, system mode and protections
// they give, and the published law and autopilot bytes.
#include <cstring>

#include "BlockField.h"
#include "FccFields.h"
#include "FlightControlFields.h"
#include "PrimSec.h"
#include "Z26_FltCtls.h"

namespace {
// Fault bytes of ADIRU k at +24 k: the air-data pair and the inertial pair.
constexpr std::size_t kAdrFault = 57577;
constexpr std::size_t kIrFault = 57585;
// With k = 2 the inertial pair lies at 57585 + 48 = 57633 and at 57634.
constexpr std::size_t kAdiruStride = 24;
constexpr std::size_t kSlatPositionFault = slat_flap_fields::kSlatPositionFault;
constexpr std::size_t kFlapPositionFault = slat_flap_fields::kFlapPositionFault;

constexpr std::size_t kPitchAlternate = flight_control_fields::kPitchAlternate;
constexpr std::size_t kPitchDirect = flight_control_fields::kPitchDirect;
constexpr std::size_t kPitchInvalid = flight_control_fields::kPitchInvalid;
constexpr std::size_t kPitchAlternateCopy = flight_control_fields::kPitchAlternateCopy;
constexpr std::size_t kElevatorLeftAvailable = flight_control_fields::kElevatorAvailable;
constexpr std::size_t kAutopilotInhibit = flight_control_fields::kAutopilotInhibit;

// One complete result of the law selection. Every branch assigns all four values, so no axis can
// keep a law from another branch.
struct LawSet {
    int pitch, roll, yaw;
    std::int32_t mode;
};
}  // namespace

// Takes the first record marked master, which puts the PRIMs before the SECs if several are
// marked. The table turns a record index into a ComputerId: index 0 becomes 6, index 3 becomes 3.
// Without a master the result stays -1, and WriteSurfaceData then clears the master PRIM's flags.
void Z26_FltCtls::SelectMasterId() {
    constexpr int kIds[kComputerCount] = {kIdPrim1, kIdPrim2, kIdPrim3, kIdSec1, kIdSec2};
    out_.reportedMaster = -1;
    for (int k = 0; k < kComputerCount; ++k)
        if (out_.computers[k].master) {
            out_.reportedMaster = kIds[k];
            return;
        }
}

// Restarts the cycle at group 0 with no condition set. The laws and protections are not touched
// here; they follow at the next SelectLaws.
void Z26_FltCtls::ResetOpMode() {
    conditionCounter_ = 0;
    std::memset(out_.reconfiguration, 0, sizeof out_.reconfiguration);
    out_.anyReconfiguration = 0;
}

// Each call refreshes one group and leaves the other flags at their last value. A change can
// therefore take up to eight calls to show, and SelectLaws works on a mix of fresh and held flags.
void Z26_FltCtls::EvaluateConditions() {
    std::uint8_t* f = out_.reconfiguration;
    const SurfaceState& s = out_.surfaces;
    // The counter is raised after the switch, so it stands at 8 after the last group and has to
    // wrap before it is used again.
    if (conditionCounter_ >= 8) conditionCounter_ = 0;
    int goodAdr = 0, goodIr = 0;
    switch (conditionCounter_) {
        case 0: f[kReconfigThsJam] = f[kReconfigThsPos] = 0; break;
        case 1:
            // Also set when both elevators are lost. That does no harm to the choice of law, since
            // SelectLaws tests the dual loss first.
            f[kReconfigOneElev] = !(s.elevatorAvailable[0] && s.elevatorAvailable[1]);
            f[kReconfigDualElev] = !s.elevatorAvailable[0] && !s.elevatorAvailable[1];
            break;
        case 2: f[kReconfigBothEngines] = !B(fcc_fields::kEngine1Running) && !B(fcc_fields::kEngine2Running); break;
        case 3:
            // An ADR counts as good only while both of its fault bytes are clear.
            for (std::size_t k = 0; k < 3; ++k)
                goodAdr += !B(kAdrFault + kAdiruStride * k) && !B(kAdrFault + 1 + kAdiruStride * k);
            // Fewer than two good ADRs leave no air data to vote with.
            f[kReconfigTwoAdr] = goodAdr < 2;
            f[kReconfigAdrDisagree] = 0;
            // One PRIM without good angle of attack is enough to set this flag.
            f[kReconfigAoaSingle] = !(Computer(kRecordPrim1).IsAoaGood() && Computer(kRecordPrim2).IsAoaGood() &&
                                      Computer(kRecordPrim3).IsAoaGood());
            break;
        case 4:
            for (std::size_t k = 0; k < 3; ++k)
                goodIr += !B(kIrFault + kAdiruStride * k) && !B(kIrFault + 1 + kAdiruStride * k);
            // The two inertial flags exclude each other: one good IR sets the first, none sets the
            // second, and two or three leave both clear.
            f[kReconfigDualIr] = goodIr == 1;
            f[kReconfigTripleIr] = goodIr == 0;
            break;
        case 5:
            f[kReconfigLossOfSpoilers] = out_.fcdc.allSpoilersLost;
            // Indices 0 and 2 are the left and right inner ailerons. Both must be gone; the outer
            // ones do not count.
            f[kReconfigLossOfInnerAileron] = !s.aileronAvailable[0] && !s.aileronAvailable[2];
            break;
        case 6:
            f[kReconfigPedalPos] = 0;
            // Any status but operative counts as lost, so three PRIMs that are resetting or
            // switched off set the flag as well.
            f[kReconfigAllPrim] = out_.computers[kRecordPrim1].status != kStatusOperative &&
                                  out_.computers[kRecordPrim2].status != kStatusOperative &&
                                  out_.computers[kRecordPrim3].status != kStatusOperative;
            break;
        case 7:
            f[kReconfigSlatPos] = B(kSlatPositionFault) != 0;
            f[kReconfigFlapPos] = B(kFlapPositionFault) != 0;
            break;
        default: break;
    }
    ++conditionCounter_;
}

// Turns the held conditions into one result, the most severe first: DIRECT, ALT2, ALT1, then
// normal. The lower conditions may be true at the same time and are then ignored.
void Z26_FltCtls::SelectLaws() {
    const std::uint8_t* f = out_.reconfiguration;
    const bool pitchDegradation = f[kReconfigThsJam] || f[kReconfigThsPos] || f[kReconfigOneElev];
    const bool alt1 = pitchDegradation || f[kReconfigSlatPos] || f[kReconfigFlapPos] || f[kReconfigAoaSingle];
    const bool alt2Base = f[kReconfigBothEngines] || f[kReconfigDualIr] || f[kReconfigTwoAdr];
    const bool alt2 = alt2Base || f[kReconfigAdrDisagree] || f[kReconfigLossOfSpoilers] ||
                      f[kReconfigLossOfInnerAileron] || f[kReconfigPedalPos];
    // Loss of both engines alone gives ALT2; with PRIM 1 not operative as well it becomes DIRECT.
    const bool direct = f[kReconfigTripleIr] || f[kReconfigAllPrim] || f[kReconfigDualElev] ||
                        (f[kReconfigBothEngines] && out_.computers[kRecordPrim1].status != kStatusOperative);
    // Narrower than "not in normal law". A slat position fault alone gives ALT1 but leaves this at
    // 0, so WriteModeOutputs does not raise the autopilot inhibit for it.
    out_.anyReconfiguration = pitchDegradation || alt2Base || direct;

    std::uint8_t* p = out_.protections;
    LawSet laws;
    if (direct) {
        laws = {kLawDirect, kLawDirect, kLawAlternate, kSystemDirect};
        std::memset(p, 0, kProtectionCount);
    } else if (alt2) {
        laws = {kLawAlternate, kLawDirect, kLawAlternate, kSystemAlt2};
        const bool airData = !f[kReconfigAdrDisagree] && !f[kReconfigTwoAdr];
        // The flags keep their values from step to step, so each of the six has to be written
        // here. Angle-of-attack and overspeed protection stay only while the air data can be used.
        p[kProtectLoadFactor] = 1;
        p[kProtectPitchAttitude] = 0;
        p[kProtectAoa] = airData;
        p[kProtectOverspeed] = airData;
        p[kProtectRollAttitude] = 0;
        p[kProtectLowSpeed] = 0;
    } else if (alt1) {
        laws = {kLawAlternate, kLawNormal, kLawNormal, kSystemAlt1};
        std::memset(p, 1, kProtectionCount);
        p[kProtectPitchAttitude] = 0;
        p[kProtectLowSpeed] = 0;
    } else {
        laws = {kLawNormal, kLawNormal, kLawNormal, kSystemNormal};
        std::memset(p, 1, kProtectionCount);
    }
    // Has to follow the branches, since each of them writes this flag. It holds the protection off
    // just after lift-off in every law.
    if (timeSinceLiftOff_ < kAoaProtectionDelay) p[kProtectAoa] = 0;
    out_.pitchLaw = laws.pitch;
    out_.rollLaw = laws.roll;
    out_.yawLaw = laws.yaw;
    out_.systemMode = laws.mode;
    // SetLaws gets the laws in the order pitch, roll, yaw, and all five computers get the same set
    // whatever their status.
    const int handed[3] = {laws.pitch, laws.roll, laws.yaw};
    for (int k = 0; k < kComputerCount; ++k) Computer(k).SetLaws(handed);
}

// Reads the pitch law and protections that SelectLaws stores, so it must run after it to publish
// the current step.
void Z26_FltCtls::WriteModeOutputs() {
    const int law = out_.pitchLaw;
    SetField<std::uint8_t>(block_, kPitchAlternate, law == kLawAlternate);
    SetField<std::uint8_t>(block_, kPitchDirect, law == kLawDirect);
    SetField<std::uint8_t>(block_, kPitchInvalid, law == kLawInvalid);
    SetField<std::uint8_t>(block_, kPitchAlternateCopy, law == kLawAlternate);
    const SurfaceState& s = out_.surfaces;
    // The order is the byte layout from kElevatorLeftAvailable on: an entry put in the middle
    // would shift all later ones. The last value is 1 when pitch or roll attitude protection is
    // missing, which is the case in ALT1, ALT2 and DIRECT.
    const std::uint8_t values[7] = {
        s.elevatorAvailable[0],
        s.elevatorAvailable[1],
        static_cast<std::uint8_t>(s.aileronAvailable[0] || s.aileronAvailable[1]),
        static_cast<std::uint8_t>(s.aileronAvailable[2] || s.aileronAvailable[3]),
        out_.anyHydraulics,
        out_.fcdc.allSpoilersLost,
        static_cast<std::uint8_t>(!(out_.protections[kProtectPitchAttitude] && out_.protections[kProtectRollAttitude])),
    };
    for (std::size_t i = 0; i < 7; ++i) SetField<std::uint8_t>(block_, kElevatorLeftAvailable + i, values[i] != 0);
    const bool autopilot = B(fcc_fields::kAutopilot1Engaged) || B(fcc_fields::kAutopilot2Engaged);
    // The byte is only raised here; in every other case it is left as found.
    if (autopilot && out_.anyReconfiguration) SetField<std::uint8_t>(block_, kAutopilotInhibit, 1);
}
