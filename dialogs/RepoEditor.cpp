#include "RepoEditor.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "BlockField.h"
#include "CAtmosphere.h"
#include "CNavRadioSystem.h"
#include "EfisControlPanelArea.h"
#include "FiniteField.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "TextFunctions.h"
#include "WeatherOutputArea.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr int kWaypointInCruise = 3;  // a waypoint's phase in cruise
constexpr double kInAirTrueAirspeed[3] = {121.0, 160.0, 210.0};
constexpr double kInAirKnots[3] = {220.0, 250.0, 280.0};
// What each reset flies: the calibrated airspeed of its true airspeed at its
// altitude, the speed the FCU is set to.
constexpr const char* kInAirTexts[3] = {
    "Reset into air from ground.\nResets to 5000 ft approx 220 Knots on present heading\nRequires engines to be running",
    "Reset into air from ground.\nResets to 15000 ft approx 250 Knots on present heading\nRequires engines to be running",
    "Reset into air from ground.\nResets to 25000 ft approx 280 Knots on present heading\nRequires engines to be running",
};
// Every reset into the air refuses an aircraft with both engines stopped,
// with the choice to make again named last.
std::string NoEnginesText(const char* choice) {
    return std::string("Both engines are stopped: no reset into the air.\nStart the engines first (Quick Start, "
                       "Engines),\nthen choose ") +
           choice + " again";
}
constexpr const char* kCruiseAvailable = "Position reset to just after the T/C waypoint";
constexpr const char* kTodAvailable = "Position reset to the wyapoint before the T/D waypoint";
constexpr const char* kApproachAvailable = "Position on intercept with the ILS";
int AltitudeIndex(int feet) { return feet == 25000 ? 2 : feet == 15000 ? 1 : 0; }
// Typed text as a number; text that is none ("nan" and "inf" included) gives 0.
double NumberOf(const std::string& text) {
    return FiniteOr(std::strtod(text.c_str(), nullptr));
}

// The sea-level pressure and temperature of the day that the air data
// computes with; false on a standard day and without a block that has them.
bool DayAtSeaLevel(const void* block, double& pressure, double& temperature) {
    if (!block) return false;
    pressure = GetField<double>(block, weather_out::kEnvPO);
    temperature = GetField<double>(block, weather_out::kEnvTO);
    if (!std::isfinite(pressure) || !std::isfinite(temperature) || pressure <= 0.0 || temperature <= 0.0) return false;
    return pressure != 101325.0 || temperature != 288.15;
}

// The captain's altimeter setting as the air data computes with it, Pa: the
// EFIS panel's setting in hPa, or in inHg x 100 above 1100; standard where
// the panel holds none.
double AltimeterSetting(const void* block) {
    constexpr double kStandard = 101325.0, kPascalsPerInHgOver100 = 3386.535810922933 / 100.0;
    if (!block) return kStandard;
    const std::int32_t fit = GetField<std::int32_t>(block, OptionFieldArea::kOffset);
    const float raw = GetField<float>(block, EfisControlPanelArea::OffsetFor(fit) +
                                                 offsetof(EfisControlPanelRecord, baroSetting));
    if (!std::isfinite(raw) || !(raw > 0.0f)) return kStandard;
    const double pascals = raw <= 1100.0f ? raw * 100.0 : raw * kPascalsPerInHgOver100;
    return Limit(74500.0, pascals, 110000.0);
}

// The height at which the altimeter reads an altitude on the day. The air
// data's pressure altitude is the height plus the standard atmosphere's
// height of the day's sea-level pressure, and the altimeter shows it less the
// height of its setting: on STD and a 1005 hPa day a reset put at a height of
// 15,000 ft would read 15,226 ft, a small drift from the altitude alert's
// 250 ft against the FCU's 15,000.
double DayHeight(const void* block, double altitude) {
    if (!block || !std::isfinite(altitude)) return altitude;
    const double seaLevel = GetField<double>(block, weather_out::kEnvPO);
    const CAtmosphere standard(0);
    const double day = std::isfinite(seaLevel) && seaLevel > 0.0
                           ? standard.GetPressureAltitude(Limit(95000.0, seaLevel, 105000.0))
                           : 0.0;
    return altitude + standard.GetPressureAltitude(AltimeterSetting(block)) - day;
}

// The speeds of the plan and of the resets are true airspeeds of a standard
// day, while the air data computes the calibrated airspeed with the day's
// temperature and pressure: on a day 15 degrees colder the aircraft would fly
// some 3 % above the speed meant. The true airspeed that gives on the day, at
// the height the aircraft is put at, the calibrated airspeed (and so, at its
// pressure, the Mach number) that the standard day gives at the altitude.
double DayTrueAirspeed(const void* block, double standardTas, double altitude, double height) {
    double pressure = 0.0, temperature = 0.0;
    if (!(standardTas > 0.0) || !std::isfinite(altitude) || !std::isfinite(height) ||
        !DayAtSeaLevel(block, pressure, temperature))
        return standardTas;
    CAtmosphere standard(0), day(0);
    day.SetSeaLevelConditions(pressure, temperature);
    AirDataRecord air{};
    standard.GetAirData(altitude, standardTas, air);
    const double cas = air.calibratedAirspeed;
    double tas = standardTas;
    for (int i = 0; i < 20; ++i) {
        day.GetAirData(height, tas, air);
        if (!(air.calibratedAirspeed > 0.0)) return standardTas;
        const double next = tas * cas / air.calibratedAirspeed;
        if (std::fabs(next - tas) < 1e-6) return next;
        tas = next;
    }
    return tas;
}

// The calibrated airspeed, knots, that the air data shows for a true
// airspeed on the day.
double DayCasKnots(const void* block, double tas, double altitude) {
    double pressure = 0.0, temperature = 0.0;
    CAtmosphere day(0);
    if (DayAtSeaLevel(block, pressure, temperature)) day.SetSeaLevelConditions(pressure, temperature);
    AirDataRecord air{};
    day.GetAirData(altitude, tas, air);
    return air.calibratedAirspeed * RepoEditor::kKnotsPerMetrePerSecond;
}
}  // namespace

RepoEditor::RepoEditor(RepoDialogData& record, RepoSources sources)
    : record_(record), sources_(std::move(sources)), phase_(record.Block) {
    record_.Result.TocRequested = 0;
    record_.Result.TodRequested = 0;
}

std::string& RepoEditor::Slot(int id) {
    static std::string none;
    const int i = id - kFirstId;
    if (i < 0 || i >= kIdCount) return none = std::string();
    return texts_[i];
}

const std::string& RepoEditor::Text(int id) const {
    static const std::string none;
    const int i = id - kFirstId;
    return i < 0 || i >= kIdCount ? none : texts_[i];
}

bool RepoEditor::IsEnabled(int id) const {
    const int i = id - kFirstId;
    return i >= 0 && i < kIdCount && enabled_[i];
}

bool RepoEditor::IsChecked(int id) const {
    const int i = id - kFirstId;
    return i >= 0 && i < kIdCount && checked_[i];
}

double RepoEditor::TrimForSpeed(double speed, double mass) {
    const double a = speed < 100.0 ? -5.0 : speed < 120.0 ? -4.8 : speed < 150.0 ? -3.5 : speed < 200.0 ? -3.1 : -2.0;
    const double b = mass < 10000.0   ? 2.0
                     : mass < 12000.0 ? 1.5
                     : mass < 18000.0 ? 0.5
                     : mass < 20000.0 ? 0.25
                     : mass < 22000.0 ? 0.15
                                      : 0.0;
    return a - b;
}

double RepoEditor::TasToCasKnots(double tas, double altitude) {
    const CAtmosphere atmosphere(0);
    return atmosphere.TasToCas(tas, altitude) * kKnotsPerMetrePerSecond;
}

void RepoEditor::Open() {
    for (int id : {kTakeOff, kCruise, kTod, kApproach, kConfirm}) enabled_[id - kFirstId] = false;
    for (int id : {kInAir, kOnGround, kPosition, kWaypoints}) enabled_[id - kFirstId] = true;
    if (record_.TakeOffAvailable) {
        Slot(kTakeOffText) = "Position reset to take off position on selected departure runway";
        enabled_[kTakeOff - kFirstId] = true;
    } else {
        Slot(kTakeOffText) = "No MCDU T/O position data available\nto perform a take off reset\nPlease enter a departure runway in the MCDU";
    }
    if (record_.TocAvailable) {
        Slot(kCruiseText) = kCruiseAvailable;
        enabled_[kCruise - kFirstId] = true;
    } else {
        Slot(kCruiseText) = "No T/C waypoint found in the flight plan\nPlease enter all required performance data\nand route data to cause a T/C";
    }
    if (record_.TodAvailable) {
        Slot(kTodText) = kTodAvailable;
        enabled_[kTod - kFirstId] = true;
    } else {
        Slot(kTodText) = "No MCDU T/D waypoint data\nPlease enter all required performance data\nand route data to cause a T/D";
    }
    IlsInterceptPosition ils{};
    ilsValid_ = sources_.IlsIntercept && sources_.IlsIntercept(ils);
    if (ilsValid_) {
        ils_[0] = ils.latitude;
        ils_[1] = ils.longitude;
        ils_[2] = ils.altitude;
        ils_[3] = ils.heading;
        Slot(kApproachText) = kApproachAvailable;
        enabled_[kApproach - kFirstId] = true;
    } else {
        Slot(kApproachText) = "No MCDU Arrival runway data available\nto perform an approach reposition\nPlease enter an arival runway in the MCDU\nor enter an ILS ident on the MCDU RAD NAV page";
    }
    Slot(kOnGroundText) = "Reset from air to ground.\nResets the aircraft to the ground, at its present position\nEnsure Gear lever is down";
    Slot(kInAirText) = kInAirTexts[0];

    // The cruise waypoints, in plan order, at most a hundred.
    cruise_.clear();
    cruiseAltitudes_.clear();
    cruiseNames_.clear();
    const int count = LimitInt(0, record_.WaypointCount, static_cast<std::int32_t>(sources_.Waypoints.size()));
    for (int i = 0; i < count && static_cast<int>(cruise_.size()) < kMaxCruiseWaypoints; ++i) {
        const PlanWaypoint& w = sources_.Waypoints[i];
        if (!w.Exists || w.Phase != kWaypointInCruise) continue;
        FillAir(w.Latitude, w.Longitude, w.Course, w.TgtAlt, w.TgtVtas, Placing::kOnAltimeter);
        cruise_.push_back(air_);
        cruiseAltitudes_.push_back(w.TgtAlt);
        cruiseNames_.emplace_back(w.Name);
    }
    air_ = {};
    ShowPresentPhase();
    chosenAltitude_ = 5000;
    displayedSpeed_ = 220.0;
    CheckOnly(k5000Ft, k25000Ft, k5000Ft);

    // Six decimals: a position confirmed unedited stays where it is.
    char text[64];
    FormatText(text, sizeof text, "%.6f", record_.Latitude);
    Slot(kLatitudeEntry) = text;
    FormatText(text, sizeof text, "%.6f", record_.Longitude);
    Slot(kLongitudeEntry) = text;
    FormatText(text, sizeof text, "%3.0f", record_.Heading);
    Slot(kHeadingEntry) = text;
}

void RepoEditor::CheckOnly(int first, int last, int id) {
    for (int i = first; i <= last; ++i) checked_[i - kFirstId] = i == id;
}

void RepoEditor::ShowPresentPhase() {
    int box = 0;
    switch (record_.GeneralPhase) {
        case 1:
        case 2: box = record_.EcamPhase == 2 ? kEngineStart : kAtGate; break;
        case 3: box = kTakeOffPhase; break;
        case 4:
        case 5: box = kClimb; break;
        case 6: box = kCruisePhase; break;
        case 7: box = kDescent; break;
        case 8:
        case 9:
        case 10: box = kApproachPhase; break;
        default: break;
    }
    CheckOnly(kAtGate, kLanded, box);
}

void RepoEditor::SetPhase(int p) {
    CheckOnly(kAtGate, kLanded, 0);
    std::uint32_t fmgs = 8, ecam = 7;
    switch (p) {
        case 1: fmgs = 1; ecam = 1; break;
        case 2:
        case 3: fmgs = 2; ecam = 2; break;
        case 4:
        case 5: fmgs = 3; ecam = 6; break;
        case 6: fmgs = 4; ecam = 6; break;
        case 7: fmgs = 5; ecam = 6; break;
        case 8:
        case 9:
        case 10: fmgs = 6; ecam = 7; break;
        default: break;
    }
    if (!record_.Block) return;
    phase_.SetPhaseOfFlightForFmgs(fmgs);
    phase_.SetPhaseOfFlightForEcam(ecam);
    phase_.SetPhaseOfFlight(static_cast<std::uint32_t>(p));
}

void RepoEditor::PhaseBox(int id) {
    static constexpr int kPhases[] = {1, 1, 3, 5, 6, 7, 8, 8};  // kAtGate .. kLanded
    if (id < kAtGate || id > kLanded) return;
    SetPhase(kPhases[id - kAtGate]);
    CheckOnly(kAtGate, kLanded, id);
}

void RepoEditor::AltitudeBox(int id) {
    if (id < k5000Ft || id > k25000Ft) return;
    const int feet = id == k5000Ft ? 5000 : id == k15000Ft ? 15000 : 25000;
    if (feet != chosenAltitude_) {
        chosenAltitude_ = feet;
        displayedSpeed_ = kInAirKnots[AltitudeIndex(feet)];
        Slot(kInAirText) = kInAirTexts[AltitudeIndex(feet)];
    }
    CheckOnly(k5000Ft, k25000Ft, id);
    // Ticked after In Air: the reset prepared is the one the box now chooses.
    if (inAirPrepared_) InAir();
}

void RepoEditor::FillAir(double latitude, double longitude, double heading, double altitude, double speed,
                         Placing placing) {
    const double fuel = record_.Block ? GetField<double>(record_.Block, fuel_system_out::kFuelQuantity) : 0.0;
    const double height = placing == Placing::kOnAltimeter ? DayHeight(record_.Block, altitude) : altitude;
    air_ = SimManager::AirRepositionRecord{latitude, longitude, heading, height, fuel,
                                           DayTrueAirspeed(record_.Block, speed, altitude, height),
                                           4.4,      0.0,       0.0,     0.0742};
    // The trim's first guess by the speed as given.
    air_.stabiliserTrim = TrimForSpeed(speed, record_.Mass);
}

void RepoEditor::Prepared(Kind kind) {
    kind_ = kind;
    approachRequested_ = false;
    speedSelected_ = false;
    inAirPrepared_ = false;
    enabled_[kConfirm - kFirstId] = true;
}

void RepoEditor::Unprepared() {
    kind_ = kNone;
    approachRequested_ = speedSelected_ = inAirPrepared_ = false;
    tocRequested_ = todRequested_ = false;
    enabled_[kConfirm - kFirstId] = false;
    for (int id : {kAltitude, kSpeed, kHeading, kLatitude, kLongitude}) Slot(id).clear();
}

void RepoEditor::ShowAir(double speedKnots) { ShowAir(speedKnots, air_.altitude * kFeetPerMetre); }

void RepoEditor::ShowAir(double speedKnots, double altitudeFeet) {
    char text[64];
    FormatText(text, sizeof text, "% 5.0f ft", altitudeFeet);
    Slot(kAltitude) = text;
    FormatText(text, sizeof text, "% 5.0f", air_.heading);
    Slot(kHeading) = text;
    FormatText(text, sizeof text, "% 5.0f Knots", speedKnots);
    Slot(kSpeed) = text;
    FormatLatLonDms(text, sizeof text, air_.latitude, 0);
    Slot(kLatitude) = text;
    FormatLatLonDms(text, sizeof text, air_.longitude, 1);
    Slot(kLongitude) = text;
}

void RepoEditor::ShowGround() {
    char text[64];
    FormatText(text, sizeof text, "% 5.0f ft", ground_.altitude * kFeetPerMetre);
    Slot(kAltitude) = text;
    FormatText(text, sizeof text, "% 5.0f", ground_.heading);
    Slot(kHeading) = text;
    Slot(kSpeed) = "zero";
    FormatLatLonDms(text, sizeof text, ground_.latitude, 0);
    Slot(kLatitude) = text;
    FormatLatLonDms(text, sizeof text, ground_.longitude, 1);
    Slot(kLongitude) = text;
}

void RepoEditor::TakeOff() {
    double runway[4] = {0.0, 0.0, 0.0, std::nan("")};
    if (!sources_.TakeOffPosition || !sources_.TakeOffPosition(runway) || runway[0] * runway[1] == 0.0) {
        Slot(kTakeOffText) = "Reposition data Failed, Sorry";
        return;
    }
    const double modelAltitude =
        record_.Block ? GetField<double>(record_.Block, GenericBlock::kFlightModelOutputArea) : 0.0;
    const double fuel = record_.Block ? GetField<double>(record_.Block, fuel_system_out::kFuelQuantity) : 0.0;
    takeOff_ = TakeOffPlacement(runway, modelAltitude, record_.GroundAltitude, fuel, -100.0);
    ground_ = takeOff_.Record();
    tocRequested_ = todRequested_ = false;
    Prepared(kTakeOffPosition);
    ShowGround();
}

void RepoEditor::Cruise() {
    if (!record_.Fmc && sources_.Waypoints.empty()) {
        message_ = {"Unable to Reposition A/C\nFMC program Ptr is NULL", "CRepoDlg::OnTocRepo"};
        return;
    }
    if (RefusedWithoutEngines(kCruiseText, "Cruise Reposition")) return;
    Slot(kCruiseText) = kCruiseAvailable;
    const int count = LimitInt(0, record_.WaypointCount, static_cast<std::int32_t>(sources_.Waypoints.size()));
    for (int i = 0; i < count; ++i) {
        const PlanWaypoint& w = sources_.Waypoints[i];
        if (!w.Exists || w.Phase != kWaypointInCruise) continue;
        FillAir(w.Latitude, w.Longitude, w.Course, w.TgtAlt, w.TgtVtas, Placing::kOnAltimeter);
        RepoResult& r = record_.Result;
        r.Altitude = w.TgtAlt;
        r.Speed = w.TgtCas * kKnotsPerMetrePerSecond;
        r.Heading = w.Course;
        CopyText(r.WaypointIdent, w.Name, sizeof r.WaypointIdent);
        tocRequested_ = true;
        todRequested_ = false;
        Prepared(kAir);
        ShowAir(r.Speed, w.TgtAlt * kFeetPerMetre);
        return;
    }
}

void RepoEditor::Tod() {
    if (RefusedWithoutEngines(kTodText, "T/D Reposition")) return;
    Slot(kTodText) = kTodAvailable;
    double tod[5] = {};
    if (!sources_.Tod || !sources_.Tod(tod)) {
        message_ = {"Unable to Reposition A/C", "CRepoDlg::OnTodRepo"};
        return;
    }
    FillAir(tod[3], tod[4], tod[2], tod[0], tod[1], Placing::kOnAltimeter);
    RepoResult& r = record_.Result;
    r.Altitude = tod[0];
    r.Speed = TasToCasKnots(tod[1], tod[0]);
    r.Heading = tod[2];
    todRequested_ = true;
    tocRequested_ = false;
    Prepared(kAir);
    ShowAir(r.Speed, tod[0] * kFeetPerMetre);
}

void RepoEditor::Approach() {
    if (!ilsValid_) return;
    if (RefusedWithoutEngines(kApproachText, "Approach Reset")) return;
    Slot(kApproachText) = kApproachAvailable;
    // At the intercept's height, on the ILS's geometry, whatever the
    // altimeter's setting.
    FillAir(ils_[0], ils_[1], ils_[3], ils_[2], 121.0, Placing::kAtHeight);
    RepoResult& r = record_.Result;
    r.Altitude = ils_[2] * kFeetPerMetre;
    // 121 m/s is the true airspeed flown; the FCU takes the calibrated
    // airspeed that it gives there (some 220 kt at 4,000 ft, not 235).
    r.Speed = DayCasKnots(record_.Block, air_.speed, air_.altitude);
    r.Heading = ils_[3];
    tocRequested_ = todRequested_ = false;
    Prepared(kAir);
    approachRequested_ = true;
    speedSelected_ = true;
    ShowAir(r.Speed);
}

bool RepoEditor::AnyEngineRunning() const {
    return !record_.Block || GetField<std::uint8_t>(record_.Block, engines_out::kEngine1Running) ||
           GetField<std::uint8_t>(record_.Block, engines_out::kEngine2Running);
}

bool RepoEditor::RefusedWithoutEngines(int textId, const char* choice) {
    // Put into the air without an engine running the aircraft would glide
    // down from the reset: refused, and nothing (not an earlier choice
    // either) is left to confirm.
    if (AnyEngineRunning()) return false;
    Unprepared();
    if (textId)
        Slot(textId) = NoEnginesText(choice);
    else
        message_ = {NoEnginesText(choice), "Repositions"};
    return true;
}

void RepoEditor::InAir() {
    if (RefusedWithoutEngines(kInAirText, "In Air")) return;
    Slot(kInAirText) = kInAirTexts[AltitudeIndex(chosenAltitude_)];
    const int i = AltitudeIndex(chosenAltitude_);
    // Put where the altimeter reads the altitude the FCU is set to, whatever
    // the day's sea-level pressure and the altimeter's setting.
    FillAir(record_.Latitude, record_.Longitude, record_.Heading, chosenAltitude_ / kFeetPerMetre,
            kInAirTrueAirspeed[i], Placing::kOnAltimeter);
    RepoResult& r = record_.Result;
    r.Altitude = chosenAltitude_;
    r.Speed = kInAirKnots[i];
    r.Heading = record_.Heading;
    tocRequested_ = todRequested_ = false;
    Prepared(kAir);
    speedSelected_ = true;
    inAirPrepared_ = true;
    ShowAir(displayedSpeed_, chosenAltitude_);
}

void RepoEditor::OnGround() {
    const double fuel = record_.Block ? GetField<double>(record_.Block, fuel_system_out::kFuelQuantity) : 0.0;
    ground_ = SimManager::GroundRepositionRecord{record_.Latitude, record_.Longitude, record_.Heading,
                                                 record_.GroundAltitude, fuel, -100.0};
    tocRequested_ = todRequested_ = false;
    Prepared(kGround);
    ShowGround();
}

void RepoEditor::CruiseWaypoint(int index) {
    if (index < 0 || index >= static_cast<int>(cruise_.size())) return;
    // The waypoint list has no text of its own: the refusal is a message.
    if (RefusedWithoutEngines(0, "the waypoint")) return;
    air_ = cruise_[index];
    RepoResult& r = record_.Result;
    r.Altitude = cruiseAltitudes_[index] * kFeetPerMetre;
    r.Speed = DayCasKnots(record_.Block, air_.speed, air_.altitude);
    r.Heading = air_.heading;
    tocRequested_ = todRequested_ = false;
    Prepared(kAir);
    ShowAir(r.Speed, r.Altitude);
}

void RepoEditor::Position(const std::string& latitude, const std::string& longitude, const std::string& heading) {
    // Text that is no number gives 0; out of range the limits.
    RepoResult& r = record_.Result;
    r.EntryLatitude = Limit(-89.0, NumberOf(latitude), 89.0);
    r.EntryLongitude = Limit(-179.0, NumberOf(longitude), 179.0);
    r.Heading = Limit(0.0, NumberOf(heading), 359.0);
    FillAir(r.EntryLatitude, r.EntryLongitude, r.Heading, record_.Altitude, record_.Speed, Placing::kAtHeight);
    displayedSpeed_ = record_.Speed * kKnotsPerMetrePerSecond;
    r.PositionEntered = 1;
    Slot(kLatitudeEntry) = latitude;
    Slot(kLongitudeEntry) = longitude;
    Slot(kHeadingEntry) = heading;
    Prepared(kPositionEntry);
    ShowAir(displayedSpeed_);
}

bool RepoEditor::Confirm() {
    if (kind_ == kNone) return false;
    if (record_.Confirmed) record_.Confirmed();
    RepoResult& r = record_.Result;
    if (kind_ == kGround || kind_ == kTakeOffPosition) {
        r.GroundRequested = 1;
        if (record_.Sim && kind_ == kTakeOffPosition)
            takeOff_.Apply(*record_.Sim);
        else if (record_.Sim)
            record_.Sim->RepositionOnGround(ground_);
    } else if (kind_ != kPositionEntry) {
        r.GroundRequested = 0;
        if (record_.Sim) record_.Sim->RepositionInAir(air_);
    }
    r.TodRequested = todRequested_ ? 1 : 0;
    r.TocRequested = tocRequested_ ? 1 : 0;
    r.ApproachRequested = approachRequested_ ? 1 : 0;
    r.SpeedSelected = speedSelected_ ? 1 : 0;
    return true;
}
