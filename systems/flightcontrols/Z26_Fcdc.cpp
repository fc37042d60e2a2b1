/*
 * Condenses the surface, jack, hydraulic and computer states of the shared record into the page
 * record, some block fields and the flags of the record's fcdc area. Iterate runs its steps in a
 * fixed order: UpdateHydraulicLetters comes first because the later steps read the pressure flags
 * through Letter or directly, and UpdateSpeeds sets onGround_ before UpdateGroundAndEngines reads
 * it. Indicate is the common path for ailerons and elevators. The take-over timers and latches
 * carry side-stick priority from one step to the next, so Reset has to clear them.
 */
#include "Z26_Fcdc.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "FccFields.h"
#include "FcdcPageRecord.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "LimitFunctions.h"
#include "PrimSec.h"
#include "Z26_FltCtlsOut.h"

using namespace fcdc_fields;

namespace {
// Indexed by side_, so the two concentrators watch different supplies.
constexpr std::size_t kFcdcPower[2] = {ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest),
                                       ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest)};
constexpr std::size_t kStatusWords = flight_control_fields::kComputerStatusWords;  // int32 per computer, 24 apart
constexpr std::size_t kStatusStride = 24;
constexpr double kSpoilerExtended = 1.0;  // degrees
constexpr double kDroopGain = 0.32;

// A non-finite stick value counts as centred, and the comparison is strict: 2.0 percent either way
// is not yet a deflection.
bool Deflected(double percent) { return std::fabs(FiniteOr(percent, 0.0)) > Z26_Fcdc::kStickDeflected; }
}  // namespace

// page_ has to be set before Reset, which does nothing without it. The PRIM inputs are still null
// at this point, so this first Reset skips UpdateSpeeds; they are wired later through
// SetPrimInput.
Z26_Fcdc::Z26_Fcdc(int side, void* block, Z26_FltCtlsOut* record) : BaseModel(block) {
    SetBlocks(side, block, record);
    SetWideBody();
    page_ = block ? GenericBlock::AreaAt<FcdcPageRecord>(block) : nullptr;
    Reset();
}

Z26_Fcdc::~Z26_Fcdc() = default;

// An index out of range lands on the nearest slot, so 7 replaces the third PRIM. The pointer is
// kept but not owned, and the PRIM must outlive this object. The slot order has to match the
// computer order in the record, because UpdateSpeeds uses one index for both.
void Z26_Fcdc::SetPrimInput(int index, PrimSec* prim) { prims_[LimitInt(0, index, 2)] = prim; }

void Z26_Fcdc::SetSecInput(int index, PrimSec* sec) { secs_[LimitInt(0, index, 1)] = sec; }

// Samples this side's supply and publishes the result in the byte at kFcdc1Operative plus the
// side, so side 1 writes directly after side 0. Iterate does not test the outcome, so the caller
// has to act on the returned value.
bool Z26_Fcdc::UpdatePower() {
    if (!genericBlock_) return false;
    const bool powered = GetField<std::uint8_t>(genericBlock_, kFcdcPower[side_]) != 0;
    poweredWide_ = powered;
    operative_ = powered;
    status_ = powered ? 4 : 1;
    SetField<std::uint8_t>(genericBlock_, kFcdc1Operative + static_cast<std::size_t>(side_), operative_);
    return operative_ != 0;
}

// Puts the page and the discretes back to their defaults. The page is zeroed as a whole first, so
// the status codes that are not zero must be written after the memset. A speed of -1 stands for no
// overspeed speed, as in UpdateOverspeedSpeed.
void Z26_Fcdc::Reset() {
    if (!page_ || !record_) return;
    std::memset(page_, 0, sizeof(FcdcPageRecord));
    page_->thsAngle = 0.0f;
    page_->thsStatus = 5;
    for (SurfaceIndication& s : page_->surfaces) s.status = 4;
    record_->anyHydraulics = 0;
    FcdcArea& f = record_->fcdc;
    f.leftSpoilersLost = f.rightSpoilersLost = f.allSpoilersLost = 0;
    f.active = 0;
    captainTimer_ = firstOfficerTimer_ = 0.0;
    captainLatch_ = firstOfficerLatch_ = 0;
    SetOverspeedSpeed(-1.0);
    if (prims_[0] || prims_[1] || prims_[2]) UpdateSpeeds();
}

void Z26_Fcdc::Iterate(double dt) {
    if (!page_ || !record_) return;
    // The take-over timers add up dt_, so a non-finite step is turned into 0 before it can spoil
    // the sums, and a long one counts as 1 s at most.
    dt_ = std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0;
    record_->fcdc.active = 1;
    UpdateHydraulicLetters();
    UpdateComputerStatus();
    UpdateSpoilers();
    UpdateSpeeds();
    UpdateAilerons();
    UpdateElevators();
    UpdateRudder();
    UpdateThs();
    UpdatePriority();
    UpdateGroundAndEngines();
    UpdateOverspeedSpeed();
}

// Gives the system's letter as it stands when pressurised and in lower case when not, so 'G'
// without pressure becomes 'g'. Any letter other than G or B is judged by the yellow pressure.
char Z26_Fcdc::Letter(char system) const {
    const bool pressurised = system == 'G' ? greenPressurised_ : system == 'B' ? bluePressurised_ : yellowPressurised_;
    return pressurised ? system : static_cast<char>(system - 'A' + 'a');
}

void Z26_Fcdc::UpdateHydraulicLetters() {
    UpdateHydraulics();
    hydraulicLetters_[0] = Letter('G');
    hydraulicLetters_[1] = Letter('B');
    hydraulicLetters_[2] = Letter('Y');
}

// The page takes these states from the status words in the block, where computer 2 is read 48
// bytes past computer 0; UpdateSpeeds tests the status held in the record instead.
void Z26_Fcdc::UpdateComputerStatus() {
    for (int k = 0; k < kComputerCount; ++k) {
        const std::int32_t status = GetField<std::int32_t>(genericBlock_, kStatusWords + kStatusStride * k);
        page_->computerOperative[k] = status == kStatusOperative;
    }
}

void Z26_Fcdc::UpdateSpoilers() {
    const SurfaceState& s = record_->surfaces;
    bool anyLeft = false, anyRight = false;
    for (int i = 0; i < kSpoilerCount; ++i) {
        // Relies on the twelve spoiler jacks following each other in the same order as the spoiler
        // surfaces, from kJackSplrL1 on. A spoiler is available when its jack has a card engaged
        // and tracks, and the surface itself is reported available.
        const JackStatusRecord& jack = record_->jacks[kJackSplrL1 + i];
        const bool available = !(jack.noCardEngaged || jack.trackingMismatch) && s.spoilerAvailable[i];
        const bool extended = FiniteOr(s.spoilers[i], 0.0) > kSpoilerExtended;
        std::uint8_t code;
        if (available)
            code = extended ? FcdcPageRecord::kExtendedAvailable : FcdcPageRecord::kRetractedAvailable;
        else
            code = extended ? FcdcPageRecord::kExtendedLost : FcdcPageRecord::kRetractedLost;
        // Left spoilers 6 down to 1, then right 1 to 6.
        const int slot = i < 6 ? 5 - i : i;
        // The left half is mirrored: i = 0 goes to slot 5 and i = 5 to slot 0, while i = 6 to 11
        // keep their own number.
        page_->spoilerCodes[slot] = code;
        (i < 6 ? anyLeft : anyRight) |= available;
    }
    // A side is lost when none of its six spoilers is available; a single working one keeps the
    // flag clear.
    FcdcArea& f = record_->fcdc;
    f.leftSpoilersLost = !anyLeft;
    f.rightSpoilersLost = !anyRight;
    f.allSpoilersLost = !anyLeft && !anyRight;
    // Copies the three letters in the order G, B, Y without a terminator. They are those of this
    // step only because UpdateHydraulicLetters has run before.
    std::memcpy(page_->hydraulicLetters, hydraulicLetters_, 3);
}

// Publishes the protection speeds of the first operative PRIM. With PRIM 1 out and PRIM 2
// operative, selected becomes 1 and the speeds, the law and the ground state all come from PRIM 2.
void Z26_Fcdc::UpdateSpeeds() {
    if (!record_ || !genericBlock_) return;
    FcdcArea& f = record_->fcdc;
    for (int k = 0; k < kComputerCount; ++k) f.computerOperative[k] = record_->computers[k].status == kStatusOperative;
    int selected = -1;
    for (int i = 0; i < kPrimCount && selected < 0; ++i)
        if (f.computerOperative[i]) selected = i;
    bool normal = false, valid = false;
    if (selected >= 0) {
        normal = prims_[selected] && prims_[selected]->GetPitchLaw() == kLawNormal;
        // With no operative PRIM this is skipped and onGround_ keeps its last value.
        onGround_ = record_->computers[selected].onGroundCopy;
        valid = true;
    }
    // Slot 0 stands in when no PRIM is operative, so the speed fields are still written;
    // kSpeedsValid is then 0, and a reader has to check it before using them.
    const double* speeds = record_->primServos[selected >= 0 ? selected : 0].speeds;
    SetField<double>(genericBlock_, kPfdSpeed1, -1.0);
    SetField<double>(genericBlock_, kPfdSpeed2, -1.0);
    double values[3] = {speeds[2], speeds[3], speeds[4]};
    const std::int32_t phase = GetField<std::int32_t>(genericBlock_, kEcamPhase);
    const bool groundPhase = (phase >= 1 && phase <= 5) || (phase >= 9 && phase <= 11);
    // The speeds are blanked to -1 only when the phase and the PRIM's ground state agree. In phase
    // 5 with the PRIM already reporting airborne they stay published, as they do in phases 6 to 8
    // whatever onGround_ says.
    if (groundPhase && onGround_)
        for (double& v : values) v = -1.0;
    SetField<double>(genericBlock_, kAlphaProtSpeed, values[0]);
    SetField<double>(genericBlock_, kAlphaMaxSpeed, values[1]);
    SetField<double>(genericBlock_, kLowEnergySpeed, values[2]);
    SetField<std::uint8_t>(genericBlock_, kNormalLaw, normal);
    SetField<std::uint8_t>(genericBlock_, kSpeedsValid, valid);
}

// Fills one surface entry of the page. The position is scaled by its limits and held within -1 to
// 1, so a surface beyond its range stays at the end of the scale, and a non-finite position is
// taken as 0 degrees. Just two characters of letters are read, so a literal such as "GB" fits; the
// rest of the entry's letters is zeroed.
void Z26_Fcdc::Indicate(int indication, double position, double low, double high, const char letters[2], int jack1,
                        int jack2, bool available) {
    SurfaceIndication& s = page_->surfaces[indication];
    s.position = static_cast<float>(Limit(-1.0, NormaliseRange(FiniteOr(position, 0.0), low, high), 1.0));
    std::memset(s.letters, 0, sizeof s.letters);
    for (int i = 0; i < 2; ++i) s.letters[i] = Letter(letters[i]);
    SetJackFlags(s, record_->jacks[jack1], record_->jacks[jack2]);
    SetSurfaceStatus(s, available);
}

void Z26_Fcdc::UpdateAilerons() {
    const DeflectionLimit& range = record_->limits.aileron;
    const double flaps = (GetBoundedField(genericBlock_, flight_control_surfaces::kFlapLeftPosition, -90.0, 90.0) +
                          GetBoundedField(genericBlock_, flight_control_surfaces::kFlapRightPosition, -90.0, 90.0)) /
                         2.0;
    const std::int32_t config = GetField<std::int32_t>(genericBlock_, flight_control_fields::kFlapConfiguration);
    const double maximum = (config == 1 || config == 2) ? 5.0 : 8.0;
    // The flap angle, averaged over both wings, sets the droop: 14 degrees give 4.48, while 32
    // degrees would give 10.24 and are held at 8. In configurations 1 and 2 the ceiling is 5, and
    // a negative flap angle gives no droop.
    const double droop = Limit(0.0, flaps * kDroopGain, maximum);
    // The marker has the opposite sign to the scaled droop. Both wings share it because the flap
    // angle is an average.
    const float marker = static_cast<float>(0.0 - NormaliseRange(droop, range.lower, range.upper));
    page_->droopMarker[0] = page_->droopMarker[1] = marker;
    const SurfaceState& s = record_->surfaces;
    // The record keeps the ailerons as left inner, left outer, right inner, right outer. The inner
    // ones are fed by green and blue, the outer ones by yellow and green, so the letters, jacks
    // and surface index of a call must be changed together.
    Indicate(FcdcPageRecord::kAileronLeftInner, s.ailerons[0], range.lower, range.upper, "GB", kJackAilLI1, kJackAilLI2,
             s.aileronAvailable[0]);
    Indicate(FcdcPageRecord::kAileronLeftOuter, s.ailerons[1], range.lower, range.upper, "YG", kJackAilLO1, kJackAilLO2,
             s.aileronAvailable[1]);
    Indicate(FcdcPageRecord::kAileronRightInner, s.ailerons[2], range.lower, range.upper, "GB", kJackAilRI1,
             kJackAilRI2, s.aileronAvailable[2]);
    Indicate(FcdcPageRecord::kAileronRightOuter, s.ailerons[3], range.lower, range.upper, "YG", kJackAilRO1,
             kJackAilRO2, s.aileronAvailable[3]);
    page_->aileronsValid[0] = page_->aileronsValid[1] = 1;
}

void Z26_Fcdc::UpdateElevators() {
    const DeflectionLimit& range = record_->limits.elevator;
    // Zero deflection goes through the same scaling as the elevator positions, so the neutral mark
    // and the surface pointer share one scale.
    const float neutral = static_cast<float>(NormaliseRange(0.0, range.lower, range.upper));
    const SurfaceState& s = record_->surfaces;
    Indicate(FcdcPageRecord::kElevatorLeft, s.elevators[0], range.lower, range.upper, "BG", kJackElevL1, kJackElevL2,
             s.elevatorAvailable[0]);
    Indicate(FcdcPageRecord::kElevatorRight, s.elevators[1], range.lower, range.upper, "GY", kJackElevR1, kJackElevR2,
             s.elevatorAvailable[1]);
    page_->elevatorNeutral[0] = page_->elevatorNeutral[1] = neutral;
    page_->elevatorsValid[0] = page_->elevatorsValid[1] = 1;
}

void Z26_Fcdc::UpdateRudder() {
    const bool any = greenPressurised_ || bluePressurised_ || yellowPressurised_;
    page_->anyPressure = any;
    page_->rudderStatus = any ? 1 : 6;
    const DeflectionLimit& range = record_->limits.rudder;
    // Rudder, trim and travel limit are all scaled with the same rudder range, which makes them
    // comparable on the page; one call changed alone would break that.
    page_->rudder =
        static_cast<float>(NormaliseDeflection(range.upper, range.lower, FiniteOr(record_->surfaces.rudder, 0.0)));
    page_->rudderTrim =
        static_cast<float>(NormaliseDeflection(range.upper, range.lower, FiniteOr(record_->cockpit.rudderTrim, 0.0)));
    page_->trimMotorAvailable = record_->pftu.motor1Available || record_->pftu.motor2Available;
    const ComputerRecord* c = record_->computers;
    page_->masterPrimOrSec1 = c[kRecordPrim1].master || c[kRecordPrim2].master || c[kRecordPrim3].master ||
                              c[kRecordSec1].master;
    // Written before the switch because its default branch clears the flag again for an unknown
    // master.
    record_->anyHydraulics = any;
    FcdcArea& f = record_->fcdc;
    int master = -1;
    // Turns the master's identity into its index in the computer records. SEC 2 and the BCM leave
    // master at -1 and mark the travel limit invalid.
    switch (record_->masterId) {
        case kIdSec1: master = kRecordSec1; break;
        case kIdPrim1: master = kRecordPrim1; break;
        case kIdPrim2: master = kRecordPrim2; break;
        case kIdPrim3: master = kRecordPrim3; break;
        case kIdSec2:
        case kIdBcm: f.travelLimitValid[0] = f.travelLimitValid[1] = 0; break;
        default:
            f.travelLimitValid[0] = f.travelLimitValid[1] = 0;
            record_->anyHydraulics = 0;
            break;
    }
    // Without a master index the page keeps its last travel limit value, and travelLimitValid,
    // worked out below, tells the reader not to use it.
    if (master >= 0) {
        page_->rudderTravelLimit = static_cast<float>(
            NormaliseDeflection(range.upper, range.lower, FiniteOr(c[master].rudderTravelLimit, 0.0)));
        f.travelLimitValid[0] = c[master].travelLimitValid[0];
        f.travelLimitValid[1] = c[master].travelLimitValid[1];
    }
    page_->travelLimitValid = f.travelLimitValid[0] || f.travelLimitValid[1];
    page_->rudderLetters[0] = Letter('G');
    page_->rudderLetters[1] = Letter('B');
    page_->rudderLetters[2] = Letter('Y');
}

void Z26_Fcdc::UpdateThs() {
    page_->thsAngle = static_cast<float>(FiniteOr(record_->cockpit.thsAngle, 0.0));
    page_->thsByPrim = record_->ths.controlled;
    // Green does not count here: with green pressure alone the rudder status is 1 while the THS
    // status is 5, the same code as after Reset.
    page_->thsStatus = (bluePressurised_ || yellowPressurised_) ? 1 : 5;
    page_->thsLetters[0] = Letter('B');
    page_->thsLetters[1] = Letter('Y');
}

// Works out side-stick priority from how long each take-over button is held. More than 0.5 s gives
// priority while the button stays pressed; releasing it zeroes the timer and returns to both,
// unless more than 37 s have set the latch, which then holds the priority after release. An
// engaged autopilot keeps both timers at zero but leaves a latch already set.
void Z26_Fcdc::UpdatePriority() {
    const void* b = genericBlock_;
    int priority = kPriorityBoth;
    const bool autopilot = GetField<std::uint8_t>(b, fcc_fields::kAutopilot1Engaged) ||
                           GetField<std::uint8_t>(b, fcc_fields::kAutopilot2Engaged);
    if (GetField<std::uint8_t>(b, fcc_fields::kTakeOverCaptain) && !autopilot) {
        captainTimer_ += dt_;
        // A press drops the other pilot's latch at once, before earning priority itself. With the
        // captain latched and his button released, a press by the first officer gives both for the
        // first half second, then right.
        firstOfficerLatch_ = 0;
    } else {
        captainTimer_ = 0.0;
    }
    if (GetField<std::uint8_t>(b, fcc_fields::kTakeOverFirstOfficer) && !autopilot) {
        firstOfficerTimer_ += dt_;
        captainLatch_ = 0;
    } else {
        firstOfficerTimer_ = 0.0;
    }
    if (captainTimer_ > kLatchTime) captainLatch_ = 1;
    if (firstOfficerTimer_ > kLatchTime) firstOfficerLatch_ = 1;
    if (captainLatch_ || captainTimer_ > kTakeOverTime) priority = kPriorityLeft;
    // Tested last, so the right side wins when both buttons have been held long enough.
    if (firstOfficerLatch_ || firstOfficerTimer_ > kTakeOverTime) priority = kPriorityRight;
    priority_ = priority;
    FcdcArea& f = record_->fcdc;
    f.sidestickPriority = priority;
    using namespace flight_control_fields;
    const bool captainStick = Deflected(GetField<double>(b, kCaptainPitch)) || Deflected(GetField<double>(b, kCaptainRoll));
    const bool firstOfficerStick =
        Deflected(GetField<double>(b, kFirstOfficerPitch)) || Deflected(GetField<double>(b, kFirstOfficerRoll));
    // Both sticks must be deflected on the same axis: captain in pitch and first officer in roll
    // is no dual input.
    const bool dual = (Deflected(GetField<double>(b, kCaptainPitch)) && Deflected(GetField<double>(b, kFirstOfficerPitch))) ||
                      (Deflected(GetField<double>(b, kCaptainRoll)) && Deflected(GetField<double>(b, kFirstOfficerRoll)));
    switch (priority) {
        case kPriorityLeft:
            f.captainGreenLight = 0;
            f.firstOfficerGreenLight = 1;
            f.captainRedLight = firstOfficerStick;
            f.firstOfficerRedLight = 0;
            break;
        case kPriorityRight:
            f.captainGreenLight = 1;
            f.firstOfficerGreenLight = 0;
            f.captainRedLight = 0;
            f.firstOfficerRedLight = captainStick;
            break;
        default:
            f.captainGreenLight = f.firstOfficerGreenLight = 0;
            f.captainRedLight = f.firstOfficerRedLight = dual;
            break;
    }
}

void Z26_Fcdc::UpdateGroundAndEngines() {
    const std::size_t lgciu = side_ == 0 ? fcc_fields::kLgciu1Valid : fcc_fields::kLgciu2Valid;
    FcdcArea& f = record_->fcdc;
    // Each side trusts its own LGCIU; when that one is not valid the aircraft counts as airborne,
    // whatever the PRIM reported.
    f.onGround = GetField<std::uint8_t>(genericBlock_, lgciu) ? onGround_ : 0;
    f.spare = 0;
    // In the air an engine counts as available even when stopped; on the ground it has to be
    // running.
    f.engineAvailable[0] = !f.onGround || GetField<std::uint8_t>(genericBlock_, fcc_fields::kEngine1Running);
    f.engineAvailable[1] = !f.onGround || GetField<std::uint8_t>(genericBlock_, fcc_fields::kEngine2Running);
}

// Works from reportedMaster, not from masterId as UpdateRudder does. The subtraction needs the
// three PRIM identities to be consecutive and their records to start at index 0; any other master
// gives -1, as does a non-finite speed.
void Z26_Fcdc::UpdateOverspeedSpeed() {
    const int master = record_->reportedMaster;
    if (master >= kIdPrim1 && master <= kIdPrim3)
        SetOverspeedSpeed(FiniteOr(record_->computers[master - kIdPrim1].overspeedProtectionSpeed, -1.0));
    else
        SetOverspeedSpeed(-1.0);
}
