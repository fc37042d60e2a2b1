// The engineering page of the flight controls: page 2, sub-pages 0 to 59.
#include <cmath>

#include "AfcsFields.h"
#include "BlockField.h"
#include "FcdcPageRecord.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FltCtlSurface.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "PedestalPanelAreas.h"
#include "PrimSec.h"
#include "ServoJack.h"
#include "Z26_FltCtls.h"
#include "Z26_Prim.h"

namespace {
// Speeds are held in metres per second and shown in knots: 70 m/s becomes about 136.1.
constexpr double kMsToKnots = 1.94384;
// Degrees in one radian, applied to the flight model's angles and yaw rate before they are shown.
constexpr double kDeg = 57.29577951308232;
char C(bool b) { return DebugPage::BoolChar(b); }

using flight_control_fields::kAeroAileron, flight_control_fields::kAeroElevator, flight_control_fields::kAeroRudder,
    flight_control_fields::kAeroSpoiler, flight_control_fields::kAlphaFloor;
using flight_control_surfaces::kAileronPosition, flight_control_surfaces::kElevatorPosition,
    flight_control_surfaces::kRudderPosition, flight_control_surfaces::kSpoilerLeftPosition,
    flight_control_surfaces::kSpoilerRightPosition, flight_control_surfaces::kStabiliserTrim;
// The control inputs of the joystick input's station records (side 0 the captain's).
constexpr std::size_t Station(int side, std::size_t field) {
    // Gives an offset into the block for D() or B(), not a value. Side 0 takes the first station;
    // a different side takes the second.
    return (side == 0 ? joystick_fields::kStation1 : joystick_fields::kStation2) + field;
}
// The flight model's record.
constexpr std::size_t kEqmAlpha = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.alpha);
// These offsets add the start of the area to the member's place inside it, so they follow the
// struct if its layout changes. The result is counted from the start of the block.
constexpr std::size_t kEqmBeta = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.beta);
constexpr std::size_t kEqmLateralAcceleration =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.vDot);
constexpr std::size_t kEqmYawRate = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.r);
// int32, the speed-brake lever position of the pedestal panel
constexpr std::size_t kSpeedBrakeLever = SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position);
}  // namespace

// Takes a computer id, not a record index, and returns a complete row of text. An id that matches
// none of the five computers gives XXXX.
const char* Z26_FltCtls::MasterText(int id) const {
    switch (id) {
        case kIdPrim1: return "MASTER LRU...PRIM1";
        case kIdPrim2: return "MASTER LRU...PRIM2";
        case kIdPrim3: return "MASTER LRU...PRIM3";
        case kIdSec1: return "MASTER LRU...SEC1";
        case kIdSec2: return "MASTER LRU...SEC2";
        default: return "MASTER LRU...XXXX";
    }
}

// Asks the page object which sub-page to draw and hands over to one writer. A negative answer
// means there is nothing to draw, and the block's page is left alone. The writers here put out
// values held elsewhere and compute little beyond unit changes and differences.
void Z26_FltCtls::WriteDebugPage() {
    const int page = debug_.BeginPage();
    if (page < 0) return;
    switch (page) {
        case 0: WriteSystemPage(); break;
        case 1: WriteCockpitPage(); break;
        case 2: WriteAileronPage(); break;
        case 3: WriteRudderPage(); break;
        case 4: WriteSurfacePage(kSurfaceRudder, "RUDDER"); break;
        case 5: WriteSurfacePage(kSurfaceElevatorLeft, "LEFT ELEV"); break;
        case 6: WriteSurfacePage(kSurfaceElevatorRight, "RIGHT ELEV"); break;
        case 7: WriteElevatorPage(); break;
        // The jack pages share one writer. Each call names the jack, the surface it moves, the
        // flight model value for comparison and the two labels; the two jacks of a surface differ
        // in the jack index alone.
        case 8: WriteJackPage(kJackElevL1, kSurfaceElevatorLeft, "AERO ELEVATOR...%+5.2f", D(kAeroElevator), "LEFT...%+5.2f"); break;
        case 9: WriteJackPage(kJackElevL2, kSurfaceElevatorLeft, "AERO ELEVATOR...%+5.2f", D(kAeroElevator), "LEFT...%+5.2f"); break;
        case 10: WriteJackPage(kJackElevR1, kSurfaceElevatorRight, "AERO ELEVATOR...%+5.2f", D(kAeroElevator), "RIGHT...%+5.2f"); break;
        case 11: WriteJackPage(kJackElevR2, kSurfaceElevatorRight, "AERO ELEVATOR...%+5.2f", D(kAeroElevator), "RIGHT...%+5.2f"); break;
        case 12:
        case 13:
        case 14:
        case 15:
        // Subtracting 12 turns the sub-page into a record index: 12 to 14 are the PRIMs, 15 is
        // SEC1 and 16 is SEC2.
        case 16: WriteComputerPage(page - 12); break;
        case 17: WriteElevatorControlPage(); break;
        case 18: WriteJackPage(kJackAilLO1, kSurfaceAileronLeftOuter, "AERO AILERON...%+5.2f", D(kAileronPosition), "LEFT OUTOARD...%+5.2f"); break;
        case 19: WriteJackPage(kJackAilLO2, kSurfaceAileronLeftOuter, "AERO AILERON...%+5.2f", D(kAileronPosition), "LEFT OUTOARD...%+5.2f"); break;
        case 20: WriteJackPage(kJackAilRO1, kSurfaceAileronRightOuter, "AERO AILERON...%+5.2f", D(kAileronPosition), "RIGHT OUTOARD...%+5.2f"); break;
        case 21: WriteJackPage(kJackAilRO2, kSurfaceAileronRightOuter, "AERO AILERON...%+5.2f", D(kAileronPosition), "RIGHT OUTOARD...%+5.2f"); break;
        case 22: WriteJackPage(kJackAilLI1, kSurfaceAileronLeftInner, "AERO AILERON...%+5.2f", D(kAileronPosition), "LEFT INBOARD...%+5.2f"); break;
        case 23: WriteJackPage(kJackAilLI2, kSurfaceAileronLeftInner, "AERO AILERON...%+5.2f", D(kAileronPosition), "LEFT INBOARD...%+5.2f"); break;
        case 24: WriteJackPage(kJackAilRI1, kSurfaceAileronRightInner, "AERO AILERON...%+5.2f", D(kAileronPosition), "RIGHT INBOARD...%+5.2f"); break;
        case 25: WriteJackPage(kJackAilRI2, kSurfaceAileronRightInner, "AERO AILERON...%+5.2f", D(kAileronPosition), "RIGHT INBOARD...%+5.2f"); break;
        case 26: WriteSurfacePage(kSurfaceAileronLeftInner, "LEFT INNER AIL "); break;
        case 27: WriteSurfacePage(kSurfaceAileronLeftOuter, "LEFT OUTER AIL"); break;
        case 28: WriteSurfacePage(kSurfaceAileronRightInner, "RIGHT INNER AIL"); break;
        case 29: WriteSurfacePage(kSurfaceAileronRightOuter, "RIGHT OUTER AIL"); break;
        case 30: WriteAileronControlPage(false); break;
        case 31: WriteAileronControlPage(true); break;
        case 32: WriteBcmPage(); break;
        case 33: WriteRudderControlPage(); break;
        case 34: WritePftuPage(); break;
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
        // Sub-pages 35 to 40 become pair 0 to 5, the spoiler number less one, so sub-page 37 shows
        // spoiler 3 on both wings.
        case 40: WriteSpoilerPage(page - 35); break;
        case 41: WriteGroundSpoilerPage(); break;
        case 42: WriteThsPage(); break;
        case 43: WriteTrimLawPage(); break;
        case 44: WriteModePage(); break;
        case 45: WriteLawsPage(); break;
        case 46: WriteRollLawPage(); break;
        case 47: WritePitchBlendPage(); break;
        case 48: WriteAlphaSpeedsPage(); break;
        case 49: WriteSpoilerPositionsPage(); break;
        case 50: WriteAlphaProtectionPage(); break;
        case 51: WritePitchLawPage(); break;
        case 52: WritePitchTrimPage(); break;
        case 53: WriteOverspeedPage(); break;
        case 54: WriteLoadAlleviationPage(); break;
        case 55: WriteAoaPage(); break;
        case 56: WriteBetaTargetPage(); break;
        case 57: WriteYawBuildUpPage(); break;
        case 58: WriteYawDampingPage(); break;
        // Sub-page 59 is drawn here, along with a number above it should BeginPage return one.
        default: WriteAutopilotYawPage(); break;
    }
}

void Z26_FltCtls::WriteSystemPage() {
    static const char* const kPower[kComputerCount] = {"PRIM 1 PWR... %c", "PRIM 2 PWR... %c", "PRIM 3 PWR... %c",
                                                       "SEC 1 PWR... %c", "SEC 2 PWR... %c"};
    static const char* const kFault[kComputerCount] = {"PRIM 1 FAULT... %c", "PRIM 2 FAULT... %c",
                                                       "PRIM 3 FAULT... %c", "SEC 1 FAULT... %c",
                                                       "SEC 2 FAULT... %c"};
    debug_.WriteChar(1, "FCDC 1... %c", C(B(fcdc_fields::kFcdc1Operative)));
    // The flag of the second FCDC is the byte right after that of the first.
    debug_.WriteChar(2, "FCDC 2... %c", C(B(fcdc_fields::kFcdc1Operative + 1)));
    debug_.WriteString(3, "PITCH... %s", LawText(out_.pitchLaw));
    debug_.WriteString(4, "ROLL... %s", LawText(out_.rollLaw));
    debug_.WriteString(5, "YAW... %s", LawText(out_.yawLaw));
    // Power goes on rows 6 to 10 and faults on rows 12 to 16, in record order, so both label
    // tables must keep the order PRIM1 to SEC2.
    for (int k = 0; k < kComputerCount; ++k) {
        debug_.WriteChar(6 + k, kPower[k], C(out_.computers[k].powered));
        debug_.WriteChar(12 + k, kFault[k], C(out_.computers[k].fault));
    }
    // Shows reportedMaster, which is a different field from the masterId that CopyMasterCommands
    // sets.
    debug_.WriteText(17, MasterText(out_.reportedMaster));
}

// Sets the raw input of each station beside the combined value in the cockpit record, so the
// effect of the sidestick priority can be seen on one page. Only the two sticks and the pedals
// have such a combined row; the tillers are shown raw.
void Z26_FltCtls::WriteCockpitPage() {
    const CockpitControlState& c = out_.cockpit;
    debug_.WriteDouble(2, "COULMN L...%8.4f", D(Station(0, joystick_fields::kPitch)));
    debug_.WriteDouble(3, "COULMN R...%8.4f", D(Station(1, joystick_fields::kPitch)));
    debug_.WriteDouble(4, "COULMN...%8.4f", c.pitchStick);
    debug_.WriteDouble(5, "WHEEL L...%8.4f", D(Station(0, joystick_fields::kRoll)));
    debug_.WriteDouble(6, "WHEEL R...%8.4f", D(Station(1, joystick_fields::kRoll)));
    debug_.WriteDouble(7, "WHEEL...%8.4f", c.rollStick);
    // A priority value outside the three known ones shows XXXX, so the row is rewritten whichever
    // value is found.
    switch (out_.fcdc.sidestickPriority) {
        case kPriorityLeft: debug_.WriteText(8, "PRIORITY...LEFT"); break;
        case kPriorityRight: debug_.WriteText(8, "PRIORITY...RIGHT"); break;
        case kPriorityBoth: debug_.WriteText(8, "PRIORITY...BOTH"); break;
        default: debug_.WriteText(8, "PRIORITY...XXXX"); break;
    }
    debug_.WriteChar(9, "TAKE OVER L...%c", C(B(Station(0, joystick_fields::kApDisconnect))));
    debug_.WriteChar(10, "TAKE OVER R...%c", C(B(Station(1, joystick_fields::kApDisconnect))));
    debug_.WriteDouble(12, "RDR PEDAL L...%8.4f", D(Station(0, joystick_fields::kPedal)));
    debug_.WriteDouble(13, "RDR PEDAL R...%8.4f", D(Station(1, joystick_fields::kPedal)));
    debug_.WriteDouble(14, "RDR PEDAL...%8.4f", c.pedal);
    debug_.WriteDouble(15, "TILLER L...%8.4f", D(Station(0, joystick_fields::kTiller)));
    debug_.WriteDouble(16, "TILLER R...%8.4f", D(Station(1, joystick_fields::kTiller)));
}

// Takes the aileron positions from the FCDC page in the block, that is, the indications, and not
// from out_.surfaces. Each aileron has a position and two hydraulic letters, spread over three
// groups of rows.
void Z26_FltCtls::WriteAileronPage() {
    static const char* const kLabels[4] = {"AIL L INNER...%+5.2f", "AIL L OUTER...%+5.2f", "AIL R INNER...%+5.2f",
                                           "AIL R OUTER...%+5.2f"};
    static const char* const kTexts[4] = {"AIL L INNER...%s", "AIL L OUTER...%s", "AIL R INNER...%s",
                                          "AIL R OUTER...%s"};
    // The indications are looked up through this table, so their order in the FCDC page need not
    // match the order of the labels.
    constexpr int kIndications[4] = {FcdcPageRecord::kAileronLeftInner, FcdcPageRecord::kAileronLeftOuter,
                                     FcdcPageRecord::kAileronRightInner, FcdcPageRecord::kAileronRightOuter};
    const auto* page = GenericBlock::AreaAt<FcdcPageRecord>(block_);
    debug_.WriteDouble(1, "AERO AILERON...%+5.2f", D(kAileronPosition));
    // For i = 2, right inner, the position is on row 5 and the two hydraulic systems on rows 10
    // and 15.
    for (int i = 0; i < 4; ++i) {
        const SurfaceIndication& s = page->surfaces[kIndications[i]];
        debug_.WriteDouble(3 + i, kLabels[i], s.position);
        debug_.WriteString(8 + i, kTexts[i], HydraulicText(s.letters[0]));
        debug_.WriteString(13 + i, kTexts[i], HydraulicText(s.letters[1]));
    }
    debug_.WriteDouble(17, "AIL L DROOP...%+5.2f", page->droopMarker[0]);
    debug_.WriteDouble(18, "AIL R DROOP...%+5.2f", page->droopMarker[1]);
}

void Z26_FltCtls::WriteRudderPage() {
    static const char* const kChars[3] = {"RDR JACK 1...%c", "RDR JACK 2...%c", "RDR JACK 3...%c"};
    static const char* const kNames[3] = {"RDR JACK 1...%s", "RDR JACK 2...%s", "RDR JACK 3...%s"};
    const auto* page = GenericBlock::AreaAt<FcdcPageRecord>(block_);
    debug_.WriteDouble(1, "AERO RUDDER...%+5.2f", D(kRudderPosition));
    debug_.WriteDouble(3, "RUDDER...%+5.2f", page->rudder);
    for (int j = 0; j < 3; ++j) {
        // The three rudder jacks must have consecutive indices from kJackRdr1B, in the order blue,
        // green, yellow.
        const JackStatusRecord& r = out_.jacks[kJackRdr1B + j];
        // The record holds the negative sense, so the flag is inverted: the row is true when a
        // card is engaged.
        debug_.WriteChar(5 + j, kChars[j], C(!r.noCardEngaged));
        debug_.WriteString(9 + j, kNames[j], r.nameText);
    }
    debug_.WriteText(13, "-----DEV MERGING ONLY-----");
    debug_.WriteDouble(14, "OLD FCC MODEL...%+7.4f", D(kRudderPosition));
    debug_.WriteDouble(15, "NEW MODEL...%+7.4f", D(kAeroRudder));
    // The difference is the old position less the new one, so a positive figure means that the old
    // model gives the larger value.
    debug_.WriteDouble(16, "DIFF...%+8.6f", D(kRudderPosition) - D(kAeroRudder));
}

// Shared by the rudder, elevator and aileron sub-pages. It shows the first two jacks of the
// surface with two cards each; for the rudder, which has three jacks, the third is not on this
// page.
void Z26_FltCtls::WriteSurfacePage(int surface, const char* name) {
    // The surface pointer is tested before use, and with none the page carries just this message.
    if (!surfaces_[surface]) {
        debug_.WriteText(4, "NULL PTR FOR SURFACE");
        return;
    }
    SurfaceStatus s;
    surfaces_[surface]->GetStatus(s);
    debug_.WriteString(1, s.valid ? "%s...ATTACHED" : "%s...DETACHED", name);
    debug_.WriteDouble(2, "POS...%5.2f", s.position);
    for (int j = 0; j < 2; ++j) {
        // Jack 1 starts on row 4 and jack 2 on row 12; the pressure and the cards follow at fixed
        // distances from there.
        const int l = 4 + 8 * j;
        debug_.WriteString(l, j == 0 ? "JACK 1...%s" : "JACK 2...%s", HydraulicText(static_cast<char>(s.jackId[j])));
        debug_.WriteDouble(l + 1, j == 0 ? "JACK 1 PRS...%5.1f" : "JACK 2 PRS...%5.1f", s.jackPressure[j]);
        const char* a = j == 0 ? "JACK 1 A...%s" : "JACK 2 A...%s";
        const char* b = j == 0 ? "JACK 1 B...%s" : "JACK 2 B...%s";
        // The card arrays are flat, two entries to a jack: jack 1 has 0 and 1, jack 2 has 2 and 3.
        // Each card takes two rows with the same label, first its computer and then its servo
        // mode.
        debug_.WriteString(l + 3, a, ComputerIdText(s.cardComputer[2 * j]));
        debug_.WriteString(l + 4, a, ServoModeText(s.cardMode[2 * j]));
        debug_.WriteString(l + 5, b, ComputerIdText(s.cardComputer[2 * j + 1]));
        debug_.WriteString(l + 6, b, ServoModeText(s.cardMode[2 * j + 1]));
    }
}

// Puts the computed elevator positions next to those the FCDC publishes, so a difference between
// model and indication shows up at once.
void Z26_FltCtls::WriteElevatorPage() {
    const auto* page = GenericBlock::AreaAt<FcdcPageRecord>(block_);
    const SurfaceState& s = out_.surfaces;
    debug_.WriteDouble(1, "AERO ELEVATOR...%+5.2f", D(kAeroElevator));
    debug_.WriteDouble(2, "AERO ELEV OLD...%+5.2f", D(kElevatorPosition));
    debug_.WriteDouble(3, "LEFT...%+5.2f", s.elevators[0]);
    debug_.WriteDouble(4, "FCDC L...%+5.2f", page->surfaces[FcdcPageRecord::kElevatorLeft].position);
    debug_.WriteDouble(5, "RIGHT...%+5.2f", s.elevators[1]);
    debug_.WriteDouble(6, "FCDC R...%+5.2f", page->surfaces[FcdcPageRecord::kElevatorRight].position);
    static const char* const kJack[4] = {"JACK LL...%c", "JACK LR...%c", "JACK RL...%c", "JACK RR...%c"};
    static const char* const kPressure[4] = {"LEFT L PRS...%c", "LEFT R PRS...%c", "RIGHT L PRS...%c",
                                             "RIGHT R PRS...%c"};
    // The four jacks must be consecutive from kJackElevL1: L1, L2, R1, R2. For j = 2, the inboard
    // right-hand entry in that order, the rows are 10 and 15.
    for (int j = 0; j < 4; ++j) {
        debug_.WriteChar(8 + j, kJack[j], C(!out_.jacks[kJackElevL1 + j].noCardEngaged));
        debug_.WriteChar(13 + j, kPressure[j], C(jacks_[kJackElevL1 + j]->HasFullPressure()));
    }
}

// Shows one jack in full: its hydraulic supply, which input moves it, and the mode and source of
// both inputs. The position row belongs to the surface and not to the jack.
void Z26_FltCtls::WriteJackPage(int jack, int surface, const char* aeroLabel, double aero, const char* label) {
    const ServoJack& j = *jacks_[jack];
    debug_.WriteDouble(1, aeroLabel, aero);
    debug_.WriteDouble(2, label, surfaces_[surface]->GetPosition());
    // The type is the position number passed to InitialiseJack. ElevR1 was given 1 and shows TWO;
    // ElevL1 was given 0 and shows ONE.
    debug_.WriteText(3, j.GetType() == 1 ? "SERVO JACK...TWO" : "SERVO JACK...ONE");
    debug_.WriteString(4, "HYD SYS...%s", HydraulicText(static_cast<char>(j.GetId())));
    JackStatusBlock status;
    j.GetStatus(status);
    // Input 1 is tested first, so it is the one named if both flags should be set.
    debug_.WriteText(5, status.drove0 ? "CNTL...INPUT 1" : (status.drove1 ? "CNTL...INPUT 2" : "CNTL...NONE"));
    debug_.WriteChar(6, "HYD OK...%c", C(status.powered));
    debug_.WriteString(7, "INPUT 1...%s", ServoModeText(j.GetCardMode(0)));
    debug_.WriteString(8, "INPUT 2...%s", ServoModeText(j.GetCardMode(1)));
    debug_.WriteText(9, status.present0 ? "INPUT 1...ATTACHED" : "INPUT 1...N/C");
    debug_.WriteText(10, status.present1 ? "INPUT 2...ATTACHED" : "INPUT 2...N/C");
    debug_.WriteString(11, "INPUT 1 FROM...%s", ComputerIdText(j.GetCard(0)));
    // For a jack configured with one servo this id is 0, as InitialiseJack clears it.
    debug_.WriteString(12, "INPUT 2 FROM...%s", ComputerIdText(j.GetCard(1)));
}

// k is a record index, used for the computer and its record alike, so the row label table must
// stay in record order.
void Z26_FltCtls::WriteComputerPage(int k) {
    static const char* const kStatus[kComputerCount] = {"PRIM 1...%s", "PRIM 2...%s", "PRIM 3...%s", "SEC 1...%s",
                                                        "SEC 2...%s"};
    const PrimSec& c = Computer(k);
    const ComputerRecord& r = out_.computers[k];
    debug_.WriteString(1, kStatus[k], ComputerStatusText(r.status));
    static const char* const kServoLabels[6] = {"ELEV SERVO 1...%s", "ELEV SERVO 2...%s", "AIL SERVO 1...%s",
                                                "AIL SERVO 2...%s",  "AIL SERVO 3...%s",  "RDR SERVO...%s"};
    // Each entry pairs with the label at the same place, and the result goes on rows 3 to 8. The
    // list covers the elevator, aileron and rudder servos; spoilers have sub-pages of their own.
    constexpr int kServos[6] = {PrimSec::kServoElevator1, PrimSec::kServoElevator2, PrimSec::kServoAileron1,
                                PrimSec::kServoAileron2,  PrimSec::kServoAileron3,  PrimSec::kServoRudder};
    for (int i = 0; i < 6; ++i) debug_.WriteString(3 + i, kServoLabels[i], ServoModeText(c.GetServoMode(kServos[i])));
    // Two SECs can show MASTER together, because SelectMaster marks both when no PRIM is chosen.
    // For the PRIMs it is one at most.
    if (k < kPrimCount)
        debug_.WriteText(10, r.master ? "PRIM IS...MASTER" : "PRIM IS...SLAVE");
    else
        debug_.WriteText(10, r.master ? "SEC IS...MASTER" : "SEC IS...SLAVE");
    debug_.WriteString(11, "PHASE :... %s", PhaseText(c.GetPhase()));
    debug_.WriteString(12, "PITCH :... %s", LawText(r.pitchLaw));
    debug_.WriteString(13, "ROLL :... %s", LawText(r.rollLaw));
    debug_.WriteString(14, "YAW :... %s", LawText(r.yawLaw));
}

// "CONTROLED BY" and "USING HYD" of a surface's two jacks from a line on;
// the jack whose card drives overwrites the defaults.
void Z26_FltCtls::WriteControlLines(int line, int jack1, int jack2) {
    // The defaults are written first so that a computer which no longer drives does not remain on
    // the page.
    debug_.WriteText(line, "CONTROLED BY...NONE");
    debug_.WriteText(line + 1, "USING HYD...XXX");
    // If more than one card drives, the last one visited stays on the page: jack2 wins over jack1,
    // and card 1 over card 0.
    for (int jack : {jack1, jack2}) {
        JackStatusBlock status;
        jacks_[jack]->GetStatus(status);
        for (int card = 0; card < 2; ++card) {
            if (!(card == 0 ? status.drove0 : status.drove1)) continue;
            debug_.WriteString(line, "CONTROLED BY...%s", ComputerIdText(jacks_[jack]->GetCard(card)));
            debug_.WriteString(line + 1, "USING HYD...%s", HydraulicText(static_cast<char>(jacks_[jack]->GetId())));
        }
    }
}

// The two halves have the same form: a position, then the controlling computer and its hydraulic
// system on the next two rows, 4 and 5 for the left and 10 and 11 for the right. The lower part
// compares the old and new elevator values.
void Z26_FltCtls::WriteElevatorControlPage() {
    const SurfaceState& s = out_.surfaces;
    debug_.WriteDouble(1, "AERO ELEVATOR...%+5.2f", D(kAeroElevator));
    debug_.WriteDouble(3, "LEFT ELEV...%+5.2f", s.elevators[0]);
    WriteControlLines(4, kJackElevL1, kJackElevL2);
    debug_.WriteDouble(9, "RIGHT ELEV...%+5.2f", s.elevators[1]);
    WriteControlLines(10, kJackElevR1, kJackElevR2);
    debug_.WriteText(14, "-----DEV MERGING ONLY-----");
    debug_.WriteDouble(15, "OLD FCC MODEL...%+7.4f", D(kElevatorPosition));
    debug_.WriteDouble(16, "NEW MODEL...%+7.4f", D(kAeroElevator));
    debug_.WriteDouble(17, "DIFF...%+8.6f", D(kElevatorPosition) - D(kAeroElevator));
}

void Z26_FltCtls::WriteAileronControlPage(bool right) {
    const SurfaceState& s = out_.surfaces;
    debug_.WriteDouble(1, right ? "RIGHT AERO AIL...%+5.2f" : "LEFT AERO AIL...%+5.2f", D(kAeroAileron));
    // The aileron record runs left inner, left outer, right inner, right outer, so the outboard
    // values are entries 1 and 3 and the inboard ones 0 and 2.
    debug_.WriteDouble(3, "OUTBOARD AIL...%+5.2f", s.ailerons[right ? 3 : 1]);
    WriteControlLines(4, right ? kJackAilRO1 : kJackAilLO1, right ? kJackAilRO2 : kJackAilLO2);
    debug_.WriteDouble(9, "INBOARD AIL...%+5.2f", s.ailerons[right ? 2 : 0]);
    WriteControlLines(10, right ? kJackAilRI1 : kJackAilLI1, right ? kJackAilRI2 : kJackAilLI2);
    debug_.WriteText(14, "-----DEV MERGING ONLY-----");
    debug_.WriteDouble(15, "OLD FCC MODEL...%+7.4f", D(kAileronPosition));
    debug_.WriteDouble(16, "NEW MODEL...%+7.4f", D(kAeroAileron));
    debug_.WriteDouble(17, "DIFF...%+8.6f", D(kAileronPosition) - D(kAeroAileron));
}

// Shows the BCM's availability flags, then the two terms and the command, then the three jack
// positions above the rudder position they lead to.
void Z26_FltCtls::WriteBcmPage() {
    const BcmArea& a = out_.bcm;
    debug_.WriteChar(1, "BCM BLUE HYD...%c", C(a.blueAvailable));
    debug_.WriteChar(2, "BCM YELLOW HYD...%c", C(a.yellowAvailable));
    debug_.WriteChar(3, "BCM HELD OFF...%c", C(a.heldByOther));
    debug_.WriteChar(4, "BCM INHIBTED...%c", C(a.computersInControl));
    debug_.WriteChar(5, "BCM BLUE SERVO...%c", C(a.blueInUse));
    debug_.WriteChar(6, "BCM YELLOW SERVO...%c", C(a.yellowInUse));
    debug_.WriteDouble(9, "BCM YAW DAMP...%7.2f", a.yawDamper);
    debug_.WriteDouble(10, "BCM PEDAL...%7.2f", a.pedalTerm);
    debug_.WriteDouble(11, "BCM CMD...%7.2f", a.command);
    static const char* const kJacks[3] = {"RDR JACK1...%7.2f", "RDR JACK2...%7.2f", "RDR JACK3...%7.2f"};
    for (int j = 0; j < 3; ++j) debug_.WriteDouble(13 + j, kJacks[j], out_.jacks[kJackRdr1B + j].position);
    debug_.WriteDouble(17, "RDR POSITION...%7.2f", out_.surfaces.rudder);
}

// Gives each rudder jack a block of four rows, with a title, its controller and its system. The
// system row is fixed text and appears whether or not the jack is driven.
void Z26_FltCtls::WriteRudderControlPage() {
    debug_.WriteDouble(1, "AERO RDR...%+5.2f", D(kAeroRudder));
    debug_.WriteDouble(2, "RUDDER...%+5.2f", out_.surfaces.rudder);
    static const char* const kTitles[3] = {"RUDDER BLUE HYD", "RUDDER GREEN HYD", "RUDDER YELLOW HYD"};
    static const char* const kUsing[3] = {"USING HYD...BLUE", "USING HYD...GREEN", "USING HYD...YELLOW"};
    bool normal = false;
    for (int j = 0; j < 3; ++j) {
        // The blocks start on rows 4, 8 and 12, and the fourth row of each stays blank.
        const int line = 4 + 4 * j;
        debug_.WriteText(line, kTitles[j]);
        debug_.WriteText(line + 1, "CONTROLED BY...NONE");
        debug_.WriteText(line + 2, kUsing[j]);
        JackStatusBlock status;
        jacks_[kJackRdr1B + j]->GetStatus(status);
        for (int card = 0; card < 2; ++card)
            if (card == 0 ? status.drove0 : status.drove1) {
                const int id = jacks_[kJackRdr1B + j]->GetCard(card);
                debug_.WriteString(line + 1, "CONTROLED BY...%s", ComputerIdText(id));
                // Control counts as normal once at least one jack is driven by a computer other
                // than the BCM. SEC1 on the green jack is therefore enough; with the BCM alone on
                // blue and yellow the flag stays false.
                if (id != kIdBcm) normal = true;
            }
    }
    debug_.WriteChar(17, "NORMAL CTL...%c", C(normal));
}

// Compares the trim rates that the two SECs ask for with the one in use. motorInUse is 0 for SEC1
// and 1 for SEC2; other values show NONE.
void Z26_FltCtls::WritePftuPage() {
    const PftuState& p = out_.pftu;
    debug_.WriteText(1, p.motorInUse == 0 ? "PFTU CNTL BY...SEC1"
                                           : (p.motorInUse == 1 ? "PFTU CNTL BY...SEC2" : "PFTU CNTL BY...NONE"));
    debug_.WriteDouble(2, "TRIM RATE CMD...%5.1f", p.rateInUse);
    debug_.WriteDouble(3, "TRIM POS...%5.1f", out_.cockpit.rudderTrim);
    debug_.WriteChar(5, "SEC1 OK...%c", C(out_.secServos[0].rudderTrimValid));
    debug_.WriteDouble(6, "SEC1 TRIM CMD...%5.1f", out_.secServos[0].rudderTrimRate);
    debug_.WriteChar(8, "SEC2 OK...%c", C(out_.secServos[1].rudderTrimValid));
    debug_.WriteDouble(9, "SEC2 TRIM CMD...%5.1f", out_.secServos[1].rudderTrimRate);
    debug_.WriteChar(11, "A/P ENAGED...%c", C(out_.computers[kRecordPrim1].common.autopilotEngaged));
    debug_.WriteDouble(12, "A/P TRIM CMD...%6.3f", D(afcs_fields::kRudderTrimCommand));
    debug_.WriteDouble(13, "A/P RDR CMD...%6.3f", D(afcs_fields::kYawCommandCopy));
    debug_.WriteDouble(14, "SEC1 TRIM CMD...%5.1f", out_.secServos[0].rudderTrimRate);
}

// Draws the same spoiler on both wings, the left from row 3 and the right from row 11. pair is the
// spoiler number less one.
void Z26_FltCtls::WriteSpoilerPage(int pair) {
    debug_.WriteDouble(1, "AERO SPOILER...%+5.2f", D(kAeroSpoiler));
    for (int wing = 0; wing < 2; ++wing) {
        const int line = wing == 0 ? 3 : 11;
        // For pair 2 on the right wing this gives 8, which is entry 8 of the spoiler record and
        // the ninth spoiler jack. It relies on the right-hand jacks following directly after the
        // six on the left.
        const int i = 6 * wing + pair;
        const ServoJack& jack = *jacks_[kJackSplrL1 + i];
        debug_.WriteInt(line, wing == 0 ? "LEFT SPOILER...%d" : "RIGHT SPOILER...%d", pair + 1);
        debug_.WriteDouble(line + 1, "POSITION...%+5.2f", out_.surfaces.spoilers[i]);
        JackStatusBlock status;
        jack.GetStatus(status);
        // Looking at card 0 is enough, since ConfigureSpoilers gives a spoiler jack one channel.
        if (status.drove0) {
            debug_.WriteString(line + 2, "CONTROLED BY...%s", ComputerIdText(jack.GetCard(0)));
            debug_.WriteString(line + 3, "USING HYD...%s", HydraulicText(static_cast<char>(jack.GetId())));
        } else {
            debug_.WriteText(line + 2, "CONTROLED BY...NONE");
            debug_.WriteText(line + 3, "USING HYD...XXX");
        }
        debug_.WriteString(line + 4, "SERVO I/P...%s", ServoModeText(jack.GetCardMode(0)));
        debug_.WriteDouble(line + 5, "HYD I/P...%+5.2f", jack.GetPressure());
        debug_.WriteChar(line + 6, "JACK FAILED...%c", C(jack.IsFailed()));
    }
}

void Z26_FltCtls::WriteGroundSpoilerPage() {
    // Finds the first operative PRIM and takes the flags from it. The search stops at the last
    // PRIM even if that one is not operative, so the index stays inside prims_.
    int k = 0;
    while (k < kPrimCount - 1 && out_.computers[k].status != kStatusOperative) ++k;
    GroundSpoilerFlags f;
    prims_[k]->GetGroundSpoilerFlags(f);
    debug_.WriteText(2, "GND SPLR LOGIC");
    // This row comes from the speed-brake lever in the block and not from the PRIM's flags: the
    // lever position 0 is shown as armed.
    debug_.WriteChar(4, "GND SPLR ARMED ... %c", C(GetField<std::uint32_t>(block_, kSpeedBrakeLever) == 0));
    debug_.WriteChar(5, "ARMED AND IDLE ... %c", C(f.armedAndIdle));
    debug_.WriteChar(6, "REVERSE SELECTED ... %c", C(f.reverseSelected));
    debug_.WriteChar(7, "REQUESTED ... %c", C(f.requested));
    debug_.WriteChar(9, "WHL SPIN 72 KTS ... %c", C(f.wheelSpin72Kt));
    debug_.WriteChar(10, "FLT 2 GND TRANS ... %c", C(f.flightToGround));
    debug_.WriteChar(11, "ALLOWED ... %c", C(f.allowed));
    debug_.WriteChar(13, "EXTEND ... %c", C(f.extend));
    debug_.WriteChar(14, "PARTIAL ... %c", C(f.partial));
}

// Follows the stabiliser from demand to movement: the rate each PRIM asks for, the manual input,
// the rate applied and the two hydraulic pressures behind it.
void Z26_FltCtls::WriteThsPage() {
    const ThsActuatorState& t = out_.ths;
    debug_.WriteDouble(1, "AERO STAB ANGLE...%6.3f", D(kStabiliserTrim));
    debug_.WriteDouble(2, "THS ANGLE...%6.3f", out_.cockpit.thsAngle);
    // A negative controllingComputer means that none has control; it is turned into id 0 before
    // the text is looked up.
    debug_.WriteString(4, "PRIORITY...%s", ComputerIdText(t.controllingComputer < 0 ? 0 : t.controllingComputer));
    static const char* const kCommands[3] = {"PRIM1 CMD...%6.3f", "PRIM2 CMD...%6.3f", "PRIM3 CMD...%6.3f"};
    for (int i = 0; i < kPrimCount; ++i) debug_.WriteDouble(6 + i, kCommands[i], t.rate[i]);
    debug_.WriteChar(10, "MANUAL CMD...%c", C(out_.cockpit.manualPitchTrim));
    debug_.WriteDouble(11, "MANUAL DRIVE...%6.3f", t.manualTrimInput);
    debug_.WriteChar(13, "HYD OK...%c", C(t.powered));
    debug_.WriteDouble(14, "DRIVE RATE...%6.3f", t.appliedRate);
    debug_.WriteDouble(16, "HYD B...%6.2f", t.bluePressure);
    debug_.WriteDouble(17, "HYD Y...%6.2f", t.yellowPressure);
}

// Reads the trim law data kept in the actuator's state. WritePitchTrimPage shows the same kind of
// data but asks PRIM1 for it directly.
void Z26_FltCtls::WriteTrimLawPage() {
    const StabTrimDebugData& d = out_.ths.trimLaw;
    debug_.WriteDouble(1, "AERO STAB ANGLE...%6.3f", D(kStabiliserTrim));
    debug_.WriteDouble(2, "THS ANGLE...%6.3f", out_.cockpit.thsAngle);
    debug_.WriteDouble(4, "CMD...%6.3f", d.trimCommand);
    debug_.WriteDouble(5, "INTEGRATOR...%6.3f", d.trimIntegral);
    debug_.WriteDouble(6, "DRIVE...%6.3f", d.trimDrive);
    debug_.WriteChar(7, "RESET...%c", C(d.trimReset));
    debug_.WriteDouble(9, "THS ANGLE...%6.3f", out_.cockpit.thsAngle);
    debug_.WriteDouble(10, "ELEVATOR...%6.3f", D(kElevatorPosition));
    // The state is coded 0 for down, 1 for not trimming and 2 for up; WritePitchTrimPage uses the
    // same coding.
    switch (d.state) {
        case 2: debug_.WriteText(11, "TRIMMING...UP"); break;
        case 0: debug_.WriteText(11, "TRIMMING...DN"); break;
        case 1: debug_.WriteText(11, "TRIMMING...NOT"); break;
        default: debug_.WriteText(11, "TRIMMING...XXX"); break;
    }
}

void Z26_FltCtls::WriteModePage() {
    struct Line {
        const char* label;
        int flag;
    };
    // Each label is tied to its flag by the named index, so rows can be reordered here without
    // touching the reconfiguration array.
    static constexpr Line kLines[16] = {
        {"THS JAM...%c", kReconfigThsJam},          {"THS POS...%c", kReconfigThsPos},
        {"SLAT POS...%c", kReconfigSlatPos},        {"FLAP POS...%c", kReconfigFlapPos},
        {"AOA SINGLE...%c", kReconfigAoaSingle},    {"TWO ADR...%c", kReconfigTwoAdr},
        {"ADR DISAGREE...%c", kReconfigAdrDisagree}, {"LOSS OF SPLR...%c", kReconfigLossOfSpoilers},
        {"LOSS OF INR AIL...%c", kReconfigLossOfInnerAileron}, {"PEDAL POS...%c", kReconfigPedalPos},
        {"DUAL IR...%c", kReconfigDualIr},          {"TRIPPLE IR...%c", kReconfigTripleIr},
        {"ONE ELEV...%c", kReconfigOneElev},        {"DUAL ELEV...%c", kReconfigDualElev},
        {"ALL PRIM...%c", kReconfigAllPrim},        {"BOTH ENGINES...%c", kReconfigBothEngines},
    };
    // The sixteen flags fill rows 1 to 16, which leaves row 17 for the system mode.
    for (int i = 0; i < 16; ++i) debug_.WriteChar(1 + i, kLines[i].label, C(out_.reconfiguration[kLines[i].flag]));
    switch (out_.systemMode) {
        case kSystemNormal: debug_.WriteText(17, "SYSTEM MODE...NORMAL"); break;
        case kSystemAlt1: debug_.WriteText(17, "SYSTEM MODE...ALT1"); break;
        case kSystemAlt2: debug_.WriteText(17, "SYSTEM MODE...ALT2"); break;
        case kSystemDirect: debug_.WriteText(17, "SYSTEM MODE...DIRECT"); break;
        // An unknown mode writes nothing, so row 17 is not touched by this pass.
        default: break;
    }
}

// The laws stand on the same rows as on sub-page 0, followed by the protections that are
// available.
void Z26_FltCtls::WriteLawsPage() {
    debug_.WriteString(3, "PITCH... %s", LawText(out_.pitchLaw));
    debug_.WriteString(4, "ROLL... %s", LawText(out_.rollLaw));
    debug_.WriteString(5, "YAW... %s", LawText(out_.yawLaw));
    const std::uint8_t* p = out_.protections;
    debug_.WriteChar(7, "LOAD FACTOR... %c", C(p[kProtectLoadFactor]));
    debug_.WriteChar(8, "PITCH ATT... %c", C(p[kProtectPitchAttitude]));
    debug_.WriteChar(9, "ROLL ATT... %c", C(p[kProtectRollAttitude]));
    debug_.WriteChar(10, "AOA... %c", C(p[kProtectAoa]));
    debug_.WriteChar(11, "OVER SPEED... %c", C(p[kProtectOverspeed]));
    debug_.WriteChar(12, "LO SPEED... %c", C(p[kProtectLowSpeed]));
}

// Shows how PRIM1 builds its roll command, whichever computer is master. With its autopilot
// engaged the mode row reads A/P instead of the law.
void Z26_FltCtls::WriteRollLawPage() {
    const PrimSec& p = Computer(kRecordPrim1);
    if (p.GetAutopilot().engaged)
        debug_.WriteText(2, "ROLL MODE...A/P");
    else
        debug_.WriteString(2, "ROLL MODE...%s", LawText(p.GetRollLaw()));
    debug_.WriteDouble(3, "AERO AIL...%+7.3f", D(kAileronPosition));
    debug_.WriteDouble(4, "WHEEL...%+7.3f", out_.cockpit.rollStick);
    debug_.WriteDouble(5, "ROLL ATT...%+7.3f", p.GetSelectedData().rollAttitude);
    debug_.WriteDouble(6, "A/P CMD...%+7.3f", out_.computers[kRecordPrim1].common.autopilotRoll);
    RollDebugData r;
    p.GetRollLawData(r);
    // The labels must follow the order of RollDebugData::values, because the loop below pairs them
    // by index alone.
    static const char* const kLabels[10] = {"PHI DOT...%+7.3f",  "CMD PROP...%+7.3f", "CMD INT...%+7.3f",
                                            "CMD RAW...%+7.3f",  "CMD LTD...%+7.3f",  "DAMPING...%+7.3f",
                                            "PDOT G1...%+7.3f",  "INTEG G2...%+7.3f", "SPD G3...%+7.3f",
                                            "A/P G4...%+7.3f"};
    // Row 8 is left out to set the first value apart: values[0] goes on row 7 and values[1] on row
    // 9.
    constexpr int kLines[10] = {7, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < 10; ++i) debug_.WriteDouble(kLines[i], kLabels[i], r.values[i]);
}

// Shows how PRIM1 blends its pitch paths: the weights of the paths in use, fault texts, then the
// command of each path and the fade.
void Z26_FltCtls::WritePitchBlendPage() {
    const PrimSec& p = Computer(kRecordPrim1);
    debug_.WriteText(2, "                PRIM  1");
    debug_.WriteString(3, "MODE ... %s", LawText(p.GetPitchLaw()));
    debug_.WriteString(4, "PHASE :... %s", PhaseText(p.GetPhase()));
    PitchPathSet w, cmd;
    p.GetPitchCommands(w, cmd);
    int line = 5;
    const struct {
        const char* label;
        double value;
    } weights[4] = {{"GND :... %6.3f", w.ground}, {"FLT :... %6.3f", w.flight}, {"A/P :... %6.3f", w.autopilot},
                    {"FLR :... %6.3f", w.flare}};
    // Rows 5 and 6 have room for two weights, in the order ground, flight, autopilot, flare. With
    // flight 0.4 and flare 0.6 both appear; a third weight above zero would be dropped.
    for (const auto& x : weights)
        if (x.value > 0.0 && line < 7) debug_.WriteDouble(line++, x.label, x.value);
    FaultBlock f;
    p.GetFaultFlags(f);
    if (!f.latched) {
        line = 7;
        const struct {
            const char* text;
            std::uint8_t set;
        } faults[5] = {{"FAULT FLT MODE", f.flightMode}, {"FAULT GROUND MODE", f.groundMode},
                       {"FAULT OVER CMD", f.overCommand}, {"FAULT UNDER CMD", f.underCommand},
                       {"FAULT HARD OVER", f.hardOver}};
        // Rows 7 to 9 hold three texts at most, and the order of the table decides which ones
        // appear when more flags are set.
        for (const auto& x : faults)
            if (x.set && line < 10) debug_.WriteText(line++, x.text);
    }
    // Adds the ground, flare and flight weights; the autopilot weight is not part of the sum.
    // Ground 0.25 with flight 0.75 shows 1.000.
    debug_.WriteDouble(10, "TOTAL :... %6.3f", w.ground + w.flare + w.flight);
    debug_.WriteDouble(12, "GND :... %6.3f", cmd.ground);
    debug_.WriteDouble(13, "FLT :... %6.3f", cmd.flight);
    debug_.WriteDouble(14, "FLR :... %6.3f", cmd.flare);
    debug_.WriteDouble(15, "A/P :... %6.3f", cmd.autopilot);
    debug_.WriteDouble(16, "FADE...%6.3f", f.fade);
    debug_.WriteDouble(17, "CMD :... %6.3f", D(kAeroElevator));
}

// Mixes two sources: VLS, VS1G and the stall speed come from PRIM1, while the protection, maximum
// and low-energy speeds are those the FCDC publishes in the block. The validity flag on row 2 is
// shown but does not suppress the rows below.
void Z26_FltCtls::WriteAlphaSpeedsPage() {
    const bool valid = B(fcdc_fields::kSpeedsValid) != 0;
    debug_.WriteChar(2, "ALPHA SPDS KTS...%c", C(valid));
    const CharSpdOutputs& s = Computer(kRecordPrim1).GetCharacteristicSpeeds();
    debug_.WriteDouble(3, "ALPHA VLS...%5.2f", s.vls * kMsToKnots);
    debug_.WriteDouble(4, "ALPHA PROT...%5.2f", D(fcdc_fields::kAlphaProtSpeed) * kMsToKnots);
    debug_.WriteDouble(5, "ALPHA MAX...%5.2f", D(fcdc_fields::kAlphaMaxSpeed) * kMsToKnots);
    debug_.WriteDouble(6, "VS1G...%5.2f", s.vStall * kMsToKnots);
    debug_.WriteDouble(7, "STALL SPD...%5.2f", out_.computers[kRecordPrim1].stallSpeed * kMsToKnots);
    debug_.WriteChar(8, "SHOW NORMAL...%c", C(B(fcdc_fields::kNormalLaw)));
    debug_.WriteDouble(9, "LO ENRG...%5.2f", D(fcdc_fields::kLowEnergySpeed) * kMsToKnots);
    debug_.WriteDouble(10, "ALPHA FLAP...%5.2f", Computer(kRecordPrim1).GetFlapPosition());
    debug_.WriteDouble(11, "ALPHA...%5.2f", Computer(kRecordPrim1).GetAoa());
    // Left less right, so the sign tells which wing has the larger spoiler value.
    debug_.WriteDouble(14, "DELTA SPLR...%5.2f", D(kSpoilerLeftPosition) - D(kSpoilerRightPosition));
    debug_.WriteDouble(15, "SPOILER L...%5.2f", D(kSpoilerLeftPosition));
    debug_.WriteDouble(16, "SPOILER R...%5.2f", D(kSpoilerRightPosition));
}

void Z26_FltCtls::WriteSpoilerPositionsPage() {
    static const char* const kLabels[6] = {"SPOILR 1...%+7.4f", "SPOILR 2...%+7.4f", "SPOILR 3...%+7.4f",
                                           "SPOILR 4...%+7.4f", "SPOILR 5...%+7.4f", "SPOILR 6...%+7.4f"};
    debug_.WriteText(3, "SPOILRS...LEFT");
    // The left wing runs from spoiler 6 down to 1: n = 0 puts entry 5 under label 6 on row 4. The
    // right wing below counts upwards from entry 6, which is its spoiler 1, on row 12.
    for (int n = 0; n < 6; ++n) debug_.WriteDouble(4 + n, kLabels[5 - n], out_.surfaces.spoilers[5 - n]);
    debug_.WriteText(11, "SPOILRS...RIGHT");
    for (int n = 0; n < 6; ++n) debug_.WriteDouble(12 + n, kLabels[n], out_.surfaces.spoilers[6 + n]);
}

// Follows the reported master and not always PRIM1, so the speeds and flags belong to the computer
// whose protection is in force.
void Z26_FltCtls::WriteAlphaProtectionPage() {
    const int master = out_.reportedMaster;
    // Turns the id into a record index, for instance kIdPrim1 into 0. When a SEC or no computer is
    // reported, PRIM1 is shown instead. The subtraction relies on the PRIM ids being consecutive.
    const int k = master >= kIdPrim1 && master <= kIdPrim3 ? master - kIdPrim1 : kRecordPrim1;
    const PrimSec& p = Computer(k);
    const CharSpdOutputs& s = p.GetCharacteristicSpeeds();
    // The speeds as published in the PRIM's servo record: entry 0 is shown as VLS, 2 as the
    // protection speed and 3 as the maximum. Entry 1 is not shown here.
    const double* published = out_.primServos[k].speeds;
    debug_.WriteDouble(2, "SIDE STICK...%+8.4f", out_.cockpit.pitchStick);
    debug_.WriteDouble(3, "VCAS...%+8.4f", p.GetSelectedData().calibratedAirspeed * kMsToKnots);
    debug_.WriteDouble(5, "ALPHA VLS...%5.2f", published[0] * kMsToKnots);
    debug_.WriteDouble(6, "ALPHA PROT...%5.2f", published[2] * kMsToKnots);
    debug_.WriteDouble(7, "ALPHA MAX...%5.2f", published[3] * kMsToKnots);
    debug_.WriteDouble(8, "VS1G...%5.2f", s.vStall * kMsToKnots);
    debug_.WriteDouble(9, "STALL SPD...%5.2f", out_.computers[k].stallSpeed * kMsToKnots);
    debug_.WriteChar(11, "AOA PROT AVAILABLE...%c", C(out_.protections[kProtectAoa]));
    debug_.WriteChar(12, "IN ALPHA PROT...%c", C(p.IsInAlphaProtection()));
    debug_.WriteChar(13, "A/THR ALPHA PROT...%c", C(B(kAlphaFloor)));
    ClawDebugData d;
    p.GetPitchLawData(d);
    debug_.WriteChar(14, "AOA LIMITING...%c", C(d.flags[ClawDebugData::kAlphaLimiting]));
}

// Has three layouts: a single row while PRIM1's autopilot is engaged, a short list in direct law
// and the full list in the other laws. The early returns keep them apart.
void Z26_FltCtls::WritePitchLawPage() {
    const PrimSec& p = Computer(kRecordPrim1);
    if (p.GetAutopilot().engaged) {
        debug_.WriteText(2, "PITCH MODE...A/P");
        return;
    }
    debug_.WriteString(2, "PITCH MODE...%s", LawText(p.GetPitchLaw()));
    ClawDebugData d;
    p.GetPitchLawData(d);
    FaultBlock f;
    p.GetFaultFlags(f);
    using V = ClawDebugData;
    // Direct law has no pitch reference, error or damping rows; the stick input, flare bias and
    // final demand take their place.
    if (p.GetPitchLaw() == kLawDirect) {
        debug_.WriteDouble(3, "PITCH...%+8.4f", d.values[V::kPitchAttitude]);
        debug_.WriteDouble(4, "NORM G...%+7.3f", d.values[V::kLoadFactor]);
        debug_.WriteDouble(5, "PILOT CMD...%+8.4f", d.values[V::kPilotCommand]);
        debug_.WriteDouble(6, "FLARE BIAS...%+8.4f", p.GetFlareBias());
        debug_.WriteDouble(7, "GAINED INPUT...%+8.4f", d.values[V::kStick]);
        debug_.WriteDouble(8, "FINAL DEMAND...%+8.4f", d.values[V::kFinalCommand]);
        debug_.WriteDouble(9, "AIRSPD GAINED...%+8.4f", d.values[V::kCommand]);
        debug_.WriteDouble(12, "FADE...%+7.3f", f.fade);
        return;
    }
    // The same row can carry a different value from the direct law layout: row 3 is the pitch
    // reference here and the pitch attitude there.
    debug_.WriteDouble(3, "PITCH REF...%+8.4f", d.values[V::kPitchReference]);
    debug_.WriteDouble(4, "PITCH...%+8.4f", d.values[V::kPitchAttitude]);
    debug_.WriteDouble(5, "NORM G...%+7.3f", d.values[V::kLoadFactor]);
    debug_.WriteDouble(6, "PITCH ERROR...%+8.4f", d.values[V::kPitchError]);
    debug_.WriteDouble(7, "DAMPING...%+8.4f", d.values[V::kDamping]);
    debug_.WriteDouble(8, "ELEV CMD...%+8.4f", d.values[V::kCommand]);
    debug_.WriteDouble(9, "NZ GAIN...%+8.4f", d.values[V::kLoadFactorGain]);
    debug_.WriteDouble(10, "FINAL ELEV CMD...%+8.4f", d.values[V::kFinalCommand]);
    debug_.WriteChar(11, "IN SYNC...%c", C(d.flags[V::kInSync]));
    debug_.WriteDouble(12, "FADE...%+7.3f", f.fade);
    debug_.WriteChar(14, "ATT LIMITING...%c", C(d.flags[V::kAttitudeLimiting]));
    debug_.WriteChar(15, "AOA LIMITING...%c", C(d.flags[V::kAlphaLimiting]));
    debug_.WriteChar(16, "VMO LIMITING...%c", C(d.flags[V::kOverspeedLimiting]));
}

// Shows the automatic trim logic of PRIM1: the on and off levels, the integral, the two
// thresholds, the resulting command and drive, and the locks in each direction.
void Z26_FltCtls::WritePitchTrimPage() {
    StabTrimDebugData d;
    Computer(kRecordPrim1).GetStabTrimData(d);
    switch (d.state) {
        case 2: debug_.WriteText(1, "THS TRIM A/C...UP"); break;
        case 0: debug_.WriteText(1, "THS TRIM A/C...DOWN"); break;
        case 1: debug_.WriteText(1, "THS TRIM...NOT"); break;
        default: debug_.WriteText(1, "THS TRIM A/C...XXX"); break;
    }
    debug_.WriteDouble(3, "ELEVATOR...%+8.4f", D(kElevatorPosition));
    debug_.WriteDouble(4, "THS...%+8.4f", D(kStabiliserTrim));
    debug_.WriteDouble(6, "TRIM ON LEVEL...%+8.4f", d.onLevel);
    debug_.WriteDouble(7, "TRIM INTEGRAL...%+8.4f", d.trimIntegral);
    debug_.WriteDouble(8, "TRIM TIME UP...%+8.4f", d.upperThreshold);
    debug_.WriteDouble(9, "TRIM TIME DN...%+8.4f", d.lowerThreshold);
    debug_.WriteDouble(10, "TRIM OFF LEVEL...%+8.4f", d.offLevel);
    debug_.WriteDouble(11, "TRIM CMD...%+8.4f", d.trimCommand);
    debug_.WriteDouble(12, "TRIM DRIVE...%+8.4f", d.trimDrive);
    debug_.WriteChar(13, "UP TRIM LOCKED...%c", C(d.upTrimLocked));
    debug_.WriteChar(14, "DN TRIM LOCKED...%c", C(d.downTrimLocked));
    debug_.WriteChar(16, "TRIM RESET...%c", C(d.trimReset));
}

// Sets the limiter's state beside the commands it affects. Row 2 asks PRIM1 itself, while row 13
// shows the flag recorded with the pitch law's data.
void Z26_FltCtls::WriteOverspeedPage() {
    const PrimSec& p = Computer(kRecordPrim1);
    ClawDebugData d;
    p.GetPitchLawData(d);
    debug_.WriteDouble(1, "VCAS...%+8.4f", p.GetSelectedData().calibratedAirspeed * kMsToKnots);
    debug_.WriteChar(2, "VMO LIMITING...%c", C(p.IsOverspeedLimiting()));
    debug_.WriteDouble(4, "SIDE STICK...%+8.4f", out_.cockpit.pitchStick);
    debug_.WriteDouble(5, "PILOT CMD...%+8.4f", d.values[ClawDebugData::kPilotCommand]);
    debug_.WriteDouble(6, "OVRSPD CMD...%+8.4f", d.values[ClawDebugData::kUnlabelled]);
    debug_.WriteDouble(7, "QCMD1 CMD...%+8.4f", d.values[ClawDebugData::kCommand]);
    debug_.WriteDouble(8, "PURE CMD...%+8.4f", d.values[ClawDebugData::kFinalCommand]);
    debug_.WriteChar(13, "COMANDING...%c", C(d.flags[ClawDebugData::kOverspeedLimiting]));
}

// Shows PRIM1's load alleviation from the two state flags to the three commands, with the load
// factor it has selected in between. The sub-page is fixed to PRIM1, even when another computer is
// master.
void Z26_FltCtls::WriteLoadAlleviationPage() {
    const ComputerRecord& r = out_.computers[kRecordPrim1];
    debug_.WriteChar(2, "MLA ARMED...%c", C(r.mlaArmed));
    debug_.WriteChar(3, "MLA ACTIVE...%c", C(r.mlaActive));
    debug_.WriteDouble(5, "NORM G...%+7.3f", Computer(kRecordPrim1).GetSelectedData().loadFactor);
    debug_.WriteDouble(8, "AIL CMD...%+7.3f", r.mlaAileron);
    debug_.WriteDouble(9, "SPLR CMD...%+7.3f", r.mlaSpoiler);
    debug_.WriteDouble(10, "ELEV CMD...%+7.3f", r.mlaElevator);
}

// Compares the angle of attack of the three PRIMs, each with its validity flag seven rows further
// down, against the flight model's own value.
void Z26_FltCtls::WriteAoaPage() {
    static const char* const kValues[3] = {"AOA PRIM 1...%+7.3f", "AOA PRIM 2...%+7.3f", "AOA PRIM 3...%+7.3f"};
    static const char* const kChecks[3] = {"AOA PRIM 1...%c", "AOA PRIM 2...%c", "AOA PRIM 3...%c"};
    for (int i = 0; i < kPrimCount; ++i) {
        debug_.WriteDouble(2 + i, kValues[i], Computer(i).GetAoa());
        debug_.WriteChar(9 + i, kChecks[i], C(Computer(i).IsAoaGood()));
    }
    // The flight model holds the angle in radians: 0.05 is shown as about +2.865 degrees.
    debug_.WriteDouble(6, "AOA FLT...%+7.3f", D(kEqmAlpha) * kDeg);
}

// Places the flight model's sideslip and lateral acceleration beside the inputs PRIM1 receives,
// then shows the beta target that PRIM1 has worked out.
void Z26_FltCtls::WriteBetaTargetPage() {
    const ComputerRecord& r = out_.computers[kRecordPrim1];
    const double y = D(kEqmLateralAcceleration);
    debug_.WriteDouble(2, "EQM BETA (DEG)...%+7.3f", D(kEqmBeta) * kDeg);
    debug_.WriteDouble(3, "EQM Y DOTDOT...%+7.3f", y);
    // Divides by standard gravity to get g: 0.98065 m/s² is shown as +0.100000.
    debug_.WriteDouble(4, "EQM Y(G)...%+8.6f", y / 9.8065);
    debug_.WriteDouble(6, "BETA...%+7.3f", Computer(kRecordPrim1).GetInputs().inertialSignal13);
    // The input is in g, so it is multiplied back to m/s² here for comparison with row 3; the next
    // row shows it unchanged.
    debug_.WriteDouble(7, "LAT ACCEL...%+7.3f", Computer(kRecordPrim1).GetInputs().lateralAcceleration * 9.8065);
    debug_.WriteDouble(8, "LAT ACCEL (G)...%+7.3f", Computer(kRecordPrim1).GetInputs().lateralAcceleration);
    debug_.WriteChar(15, "BETA TGT OK...%c", C(r.betaTargetOk));
    debug_.WriteChar(16, "BETA TGT EO...%c", C(r.betaTargetEngineOut));
    debug_.WriteDouble(17, "BETA TGT VAL...%+7.3f", r.betaTargetValue);
}

// The flight model's sideslip and lateral acceleration of the yaw pages.
void Z26_FltCtls::WriteLateralLines() {
    const double lateral = D(kEqmLateralAcceleration);
    debug_.WriteDouble(2, "EQM BETA (DEG)...%+7.4f", D(kEqmBeta) * kDeg);
    debug_.WriteDouble(3, "EQM Y DOTDOT...%+7.4f", lateral);
    debug_.WriteDouble(4, "EQM Y(G)...%+7.4f", lateral / 9.8065);
}

// Lists the parts of PRIM1's yaw command, from turn coordination and damping to the autopilot,
// pilot and engine-out terms. The shared writers supply the rows above and below, so its own rows
// stay between 6 and 14.
void Z26_FltCtls::WriteYawBuildUpPage() {
    YawBlock y;
    Computer(kRecordPrim1).GetYawData(y);
    WriteLateralLines();
    debug_.WriteDouble(6, "TURN COORD...%+7.4f", y.turnCoordination);
    debug_.WriteDouble(7, "YAW DMPING...%+7.4f", y.yawDamping);
    debug_.WriteDouble(8, "FLT CTLS YAW...%+7.4f", y.flightControlYaw);
    debug_.WriteDouble(11, "FLT CTLS CMD...%+7.4f", y.flightControlCommand);
    debug_.WriteDouble(12, "A/P CMD...%+7.4f", y.autopilotCommand);
    debug_.WriteDouble(13, "PILOT CMD...%+7.4f", y.pilotCommand);
    debug_.WriteDouble(14, "EO ASSIST...%+7.4f", y.engineOutAssist);
    WriteYawResultLines(y);
}

void Z26_FltCtls::WriteYawDampingPage() {
    YawBlock y;
    Computer(kRecordPrim1).GetYawData(y);
    WriteLateralLines();
    // Converted from radians per second; the ADIRU rate on the next row is shown as received,
    // without conversion.
    debug_.WriteDouble(5, "EQM YAW RATE...%+7.4f", D(kEqmYawRate) * kDeg);
    debug_.WriteDouble(6, "ADIRU YAW RATE...%+7.4f", Computer(kRecordPrim1).GetInputs().yawRate);
    debug_.WriteDouble(9, "TURN COORD...%+7.4f", y.turnCoordination);
    debug_.WriteDouble(10, "YAW DMPING...%+7.4f", y.yawDamping);
    debug_.WriteDouble(11, "FLT CTLS YAW...%+7.4f", y.flightControlYaw);
    WriteYawResultLines(y);
}

// Fills rows 15 to 17 for both yaw pages. The final command comes from the caller's data, the
// rudder and trim positions from the block and the cockpit record.
void Z26_FltCtls::WriteYawResultLines(const YawBlock& y) {
    debug_.WriteDouble(15, "FINAL YAW CMD...%+7.4f", y.finalCommand);
    debug_.WriteDouble(16, "RUDDER POS...%+7.4f", D(kRudderPosition));
    debug_.WriteDouble(17, "RDR TRIM...%+7.4f", out_.cockpit.rudderTrim);
}

// Shows the autopilot's rudder and trim commands, read from the block, next to the positions
// reached. The engaged flag is PRIM1's, and the mode on the last row is fixed text.
void Z26_FltCtls::WriteAutopilotYawPage() {
    debug_.WriteText(1, "YAW COMMANDS...A/P ");
    debug_.WriteDouble(4, "A/P RDR CMD...%+7.4f", D(afcs_fields::kYawCommand));
    debug_.WriteDouble(5, "A/P RDR TRIM...%+7.4f", D(afcs_fields::kRudderTrimCommand));
    debug_.WriteDouble(9, "RDR TRIM POS...%+7.4f", out_.cockpit.rudderTrim);
    debug_.WriteDouble(10, "RUDDER POS...%+7.4f", D(kRudderPosition));
    const bool engaged = out_.computers[kRecordPrim1].common.autopilotEngaged != 0;
    debug_.WriteChar(12, "A/P ENGAGED...%c", C(engaged));
    debug_.WriteText(13, "A/P YAW MODE...NONE");
}
