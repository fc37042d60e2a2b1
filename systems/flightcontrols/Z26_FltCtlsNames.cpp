// The display texts of the flight-control enumerations and the deflection
// limits of the flight-control data record.
#include "ServoCard.h"
#include "TextFunctions.h"
#include "Z26_FltCtls.h"
#include "Z26_FltCtlsOut.h"

namespace {
// The table is indexed by the ComputerId value, so its order must follow that enumeration: id 6
// gives "PRIM 1". The -1 used for no master fails the range test and gives "INVALID", while 0
// gives "N/C".
const char* ComputerIdName(int id) {
    static const char* const kNames[] = {"N/C",    "ELAC 1", "ELAC 2", "SEC 1",  "SEC 2",
                                         "SEC 3",  "PRIM 1", "PRIM 2", "PRIM 3", "BCM"};
    return id >= 0 && id <= kIdBcm ? kNames[id] : "INVALID";
}

// Both letter cases give the same text, so the name does not tell whether that system is
// pressurised.
const char* HydraulicName(char system) {
    switch (system) {
        case 'G':
        case 'g': return "GREEN";
        case 'B':
        case 'b': return "BLUE";
        case 'Y':
        case 'y': return "YELLOW";
        default: return "-----";
    }
}

const char* StatusName(int status) {
    switch (status) {
        case kStatusNotPowered: return "NOT POWERED";
        case kStatusFailed: return "FAILED";
        case kStatusReseting: return "RESETING";
        case kStatusOperative: return "OPERATIVE";
        case kStatusSwitchedOff: return "SW OFF";
        default: return "XXXXX";
    }
}

const char* PhaseName(int phase) {
    static const char* const kNames[] = {"GROUND", "G=>FLT", "FLIGHT", "F=>FLR", "FLARE", "FLR=>GND", "A/P"};
    return phase >= kPhaseGround && phase <= kPhaseAutopilot ? kNames[phase] : "INVALID";
}

// Indexed by ControlLaw, so a new law needs its text at the same position and the upper bound
// moved with it.
const char* LawName(int law) {
    static const char* const kNames[] = {"DIRECT", "ALTERNATE", "NORMAL", "UNPOWERED", "INVALID", "OFF"};
    return law >= kLawDirect && law <= kLawOff ? kNames[law] : "XXX";
}
}  // namespace

// The six text methods all write nameText_ and return it. A returned pointer shows the text of the
// latest call to any of them, so two names needed together must be copied in between.
const char* Z26_FltCtls::ServoModeText(int mode) {
    // The leading :: picks the free function; without it the name would find this member and call
    // itself without end.
    CopyText(nameText_, ::ServoModeText(mode), sizeof nameText_);
    return nameText_;
}

const char* Z26_FltCtls::ComputerIdText(int id) {
    CopyText(nameText_, ComputerIdName(id), sizeof nameText_);
    return nameText_;
}

const char* Z26_FltCtls::HydraulicText(char system) {
    CopyText(nameText_, HydraulicName(system), sizeof nameText_);
    return nameText_;
}

const char* Z26_FltCtls::ComputerStatusText(int status) {
    CopyText(nameText_, StatusName(status), sizeof nameText_);
    return nameText_;
}

const char* Z26_FltCtls::PhaseText(int phase) {
    CopyText(nameText_, PhaseName(phase), sizeof nameText_);
    return nameText_;
}

const char* Z26_FltCtls::LawText(int law) {
    CopyText(nameText_, LawName(law), sizeof nameText_);
    return nameText_;
}

// Each pair is upper, then lower. The spoilers have a lower limit of 0 because they only rise.
void Z26_FltCtls::SetDeflectionLimits(DeflectionLimits& l) {
    l.elevator = {30.0, -15.0};
    l.aileron = {25.0, -25.0};
    l.spoiler1 = {30.0, 0.0};
    // The reference is needed: a loop over copies would leave the record unchanged.
    for (DeflectionLimit& s : l.spoilers2To6) s = {35.0, 0.0};
    l.rollSpoiler = {35.0, 0.0};
    l.ths = {2.0, -14.0};
    l.rudder = {30.0, -30.0};
    l.rudderTrim = {29.2, -29.2};
    l.pitchStick = {16.0, -16.0};
    l.rollStick = {20.0, -20.0};
    l.pedal = {30.0, -30.0};
}
