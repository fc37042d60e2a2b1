// The instructor commands of the main dialog's buttons and the small dialog
// operations around them.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>

#include "AircraftModel.h"
#include "AirDataArea.h"
#include "CAtmosphere.h"
#include "CDualFmc.h"
#include "CJoystickManager.h"
#include "CVeltraneDlg.h"

#include <csignal>
#include "EnginePanelFields.h"
#include "EnvironmentModel.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "FlightPlanViewData.h"
#include "GroundServicesData.h"
#include "InstructorDialogs.h"
#include "KTP0001_02_Fms.h"
#include "LandingGearPanelArea.h"
#include "KTP0001_02_FuelSystem.h"
#include "KT_ShellOpenFile.h"
#include "LimitFunctions.h"
#include "LogFileClass.h"
#include "MainDialogView.h"
#include "MainIniFields.h"
#include "NavGeogFcns.h"
#include "OptionFields.h"
#include "OptionsData.h"
#include "OriginAirportData.h"
#include "PathResolver.h"
#include "PhaseOfFlightOut.h"
#include "ProcessInfo.h"
#include "QuickStartData.h"
#include "RealTimeLoop.h"
#include "RepoDialogData.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "ShortCutKeys.h"
#include "SimManagerOwner.h"
#include "TakeOffPlacement.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "TrackRecorder.h"
#include "Weather.h"
#include "WeatherDialogData.h"
#include "WeatherOutputArea.h"
#include "UndercarriageOut.h"
#include "WeightsData.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr const char* kTakeoffCaption = "CCorvanelDlg::AircraftAtTakeoff";
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kMetresPerSecondPerKnot = 0.5144456333854638;
constexpr double kMetresPerFoot = 0.3048;
// double, m
constexpr std::size_t kRepositionAltitudeField =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, position.altitude);
constexpr std::size_t kRepositionSpeedField = AirDataArea::kCalibratedAirspeed;  // double, m/s

// The FCU takes whole numbers; a value that is not one gives 0.
int WholeOrZero(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(v) : 0; }

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

// Why Auto T/O finds no runway to stand the aircraft on.
std::string TakeOffRefusal(AircraftModel::TakeOffFault fault, const char* runway) {
    switch (fault) {
        case AircraftModel::TakeOffFault::kNoPlan:
            return "No flight plan on the MCDU\nPlease enter FROM/TO on the MCDU INIT Page\nand the departure runway "
                   "on the MCDU Departure Page";
        case AircraftModel::TakeOffFault::kRunwayNotInDatabase:
            return std::string("MCDU Departure runway ") + runway +
                   " is not in the runway database\nPlease choose another runway\non the MCDU Departure Page";
        default:
            return "MCDU Departure runway not known\nPlease enter departure information\non the MCDU Departure Page";
    }
}

InstructorDialogs& NoDialogs() {
    static InstructorDialogs none;
    return none;
}
}  // namespace

// ---- Small dialog operations ----

void CVeltraneDlg::NotAvailable(const char* what) {
    std::string text = std::string("The ") + what + " dialog is not available yet";
    ShowMessage(text.c_str(), "Veltrane", MainDialogView::kInformation);
}

std::string CVeltraneDlg::PathField(std::size_t member) const {
    if (!block_) return {};
    const char* slot = static_cast<const char*>(block_) + PathSlotArea::kOffset + member;
    return std::string(slot, strnlen(slot, PathSlotArea::kSlot));
}

void CVeltraneDlg::FreezePosition() {
    if (simManager_) {
        simManager_->SetFreeze(SimManager::kPositionFreeze, true);
        simManager_->SetFreeze(SimManager::kPositionFreeze2, true);
    }
    positionFreeze_ = 1;
}

void CVeltraneDlg::ReleasePosition() {
    if (simManager_) {
        simManager_->SetFreeze(SimManager::kPositionFreeze, false);
        simManager_->SetFreeze(SimManager::kPositionFreeze2, false);
    }
    positionFreeze_ = 0;
    ClearRepositionFlag();
}

void CVeltraneDlg::ClearRepositionFlag() {
    // The flight management's own reposition byte goes with its object.
    if (block_) ShellField::SetByte(block_, ShellField::kRepositionByte, 0);
}

void CVeltraneDlg::SetAirportPosition(double latitude, double longitude, double elevation) {
    if (!simManager_) return;
    simManager_->SetInitialCondition(3, latitude);
    simManager_->SetInitialCondition(4, longitude);
    simManager_->SetInitialCondition(1, elevation + 4.0);
    simManager_->SetInitialCondition(15, elevation);
}

void CVeltraneDlg::SetFcuForReposition(double altitude, double speed, double heading) {
    // Speed and heading as whole numbers, the altitude in feet down to a
    // whole thousand. The feet are rounded first: a level given in metres
    // (7620 m, FL250) is 24999.99.. ft, which is not a thousand feet lower.
    fcuSettings_[0] = static_cast<int>(speed);
    fcuSettings_[1] = static_cast<int>(heading);
    fcuSettings_[2] = static_cast<int>(std::floor(std::round(altitude * 3.280839895) / 1000.0)) * 1000;
    cockpitManager_.SetFcuSettings(fcuSettings_[0], fcuSettings_[1], fcuSettings_[2], 0);
}

void CVeltraneDlg::UpdateAutoTakeoffCaption() {
    if (!block_) return;
    const std::int32_t phase = ShellField::Get<std::int32_t>(block_, phase_of_flight::kFmgsPhase);
    if (phase >= 0 && phase <= 5 && !takeoffCaption_) {
        if (view_) view_->SetControlText(kAutoTakeoffButton, "Auto TO");
        takeoffCaption_ = true;
    } else if (phase == 6 && takeoffCaption_) {
        if (view_) view_->SetControlText(kAutoTakeoffButton, "Auto GA");
        takeoffCaption_ = false;
    }
}

std::string CVeltraneDlg::MakeScenarioName() const {
    char name[512];
    // The flight plan names the file when it has an origin.
    if (CDualFmc* fmc = aircraftModel_.GetFmc(); fmc && fmc->Active().data.Origin[0]) {
        fmc->MakeRouteFileName(name, sizeof(name));
        return name;
    }
    // Without a flight plan the pattern of the route-file name is filled
    // with the origin airport and the step.
    FormatText(name, sizeof(name), "%s_%s_%s_%s_%d.ktf", originAirport_, "NONE", "NONE", "NONE",
               static_cast<int>(stepCounter_));
    return name;
}

// ---- Programs and documents ----

void CVeltraneDlg::StartProgram(const std::string& path, const char* what) {
    const std::string program = platform::ResolveProgram(path);
    std::string failure;
    // Only a program is started, by its path: a missing one is reported and
    // never handed to the desktop's document opener.
    if (path.empty()) {
        failure = std::string("No program is set for ") + what;
    } else if (access(program.c_str(), X_OK) != 0) {
        failure = std::string("Cannot start ") + what + "\n" + program + "\n" + platform::SystemErrorText(errno);
    } else if (!IsRunning(what)) {
        KT_ShellOpenFile launcher(program.c_str(), view_ ? view_->GetWindowHandle() : nullptr);
        if (!launcher.ShowHelpFile(true, "open")) failure = launcher.GetErrorText();
        else started_.emplace_back(what, launcher.GetProcessHandle());
    }
    if (!failure.empty()) ShowMessage(failure.c_str(), "", MainDialogView::kNoIcon);
}

// A companion program started here that still runs: a second press starts no second copy.
bool CVeltraneDlg::IsRunning(const char* what) {
    for (auto it = started_.begin(); it != started_.end();) {
        if (it->second > 0 && kill(it->second, 0) == 0) {
            if (it->first == what) return true;
            ++it;
        } else {
            it = started_.erase(it);
        }
    }
    return false;
}

void CVeltraneDlg::OpenDocument(const char* path) {
    KT_ShellOpenFile launcher(path, view_ ? view_->GetWindowHandle() : nullptr);
    if (!launcher.ShowHelpFile(true, "open")) ShowMessage(launcher.GetErrorText(), "", MainDialogView::kNoIcon);
}

void CVeltraneDlg::OnRoutes() {
    char path[1024];
    FormatText(path, sizeof(path), "%s\\Executable\\Routelane.exe",
               TrimTrailingBlanks(PathField(offsetof(PathSlotArea, programPath))).c_str());
    StartProgram(path, "Routelane");
}

void CVeltraneDlg::OnHelp() { OpenDocument(PathField(offsetof(PathSlotArea, helpFile)).c_str()); }

void CVeltraneDlg::OnMalfunctions() {
    StartProgram(TrimTrailingBlanks(PathField(offsetof(PathSlotArea, malfunctions))), "Malfunctions");
}

void CVeltraneDlg::OnJoystickProgram() {
    if (joystickManager_) {
        DeleteJoystickManager();
        ReinitialiseJoysticks();
    }
    StartProgram(PathField(offsetof(PathSlotArea, joyStick)), "Joymux");
}

// ---- Dialogs ----

void CVeltraneDlg::OnAirportInit() {
    OriginAirportData record;
    if ((dialogs_ ? *dialogs_ : NoDialogs()).RunAirportInit(record) == InstructorDialogs::kNotAvailable) {
        NotAvailable("Airport IP");
        return;
    }
    if (!record.ok) return;
    // After a crash the aircraft is stood on the ground at the airport, so
    // that the frozen simulation runs again and the crash check accepts it.
    const bool crashed = block_ && simManager_ && ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) == 1;
    SetAirportPosition(record.latitude, record.longitude, record.elevation);
    if (crashed) {
        RecoverFromCrash();
        ShellField::SetByte(block_, GenericBlock::kGroundReposition, 1);
    } else if (block_ && simManager_ && StandingStill()) {
        // Stood still, it is moved as it stands: on the ground at another
        // airport, with no mode of the flight before (a landing's LOC armed).
        aircraftModel_.PutOnGround();
    } else if (block_ && simManager_) {
        // Moved in flight or on a take-off roll, it would go on at its speed
        // and in its modes at the airport's height: it is put on the ground
        // there as On Ground puts it, parked, and waits for RUN.
        simManager_->RepositionOnGround({record.latitude, record.longitude,
                                         PresentPlace(GenericBlock::kIcHeading, flight_model_out::kPubHeading),
                                         record.elevation + 4.0,
                                         ShellField::Get<double>(block_, fuel_system_out::kFuelQuantity), -100.0});
        RepoResult ground{};
        ground.GroundRequested = 1;
        CompleteReposition(ground);
    }
    CopyText(originAirport_, record.name, sizeof(originAirport_));
    SetCrashHoldOff(2000);
}

bool CVeltraneDlg::StandingStill() const {
    const double north = ShellField::Get<double>(block_, flight_model_out::kVelocityNorth);
    const double east = ShellField::Get<double>(block_, flight_model_out::kVelocityEast);
    return ShellField::Byte(block_, undercarriage_fields::kOnGround) && std::hypot(north, east) < 1.0;
}

void CVeltraneDlg::OnQuickStart() {
    if (!simManager_) return;
    QuickStartData record;
    record.Block = block_;
    const InstructorDialogs::Result result = (dialogs_ ? *dialogs_ : NoDialogs()).RunQuickStart(record);
    if (result == InstructorDialogs::kNotAvailable) {
        NotAvailable("Quick Start");
        return;
    }
    if (result == InstructorDialogs::kCancel) return;
    // ALL, At Gate and the cockpit presets set the aircraft up as it stands
    // at the gate: the cockpit's reset puts the gear lever down, sets the
    // parking brake and the FCU's gate values, ALL puts the flight
    // management back to PREFLIGHT, At Gate stops the engines. In flight
    // that would end the flight, and on a take-off or landing roll it sets
    // the parking brake on a rolling aircraft: they are refused there, and
    // the quick starts that fit (Engines, APU, ADIRU) are offered instead.
    if (const std::string refusal = QuickStartRefusedHere(record.Choice); !refusal.empty()) {
        ShowMessage(refusal.c_str(), "Veltrane", MainDialogView::kInformation);
        return;
    }
    CPhaseOfFlight* phase = aircraftModel_.GetPhaseOfFlight();
    if (!phase) phase = &simManager_->GetPhaseOfFlight();
    switch (record.Choice) {
        case QuickStartData::kApu:
            simManager_->RequestFastApuStart();
            cockpitManager_.SetLightSwitchesOn();
            break;
        case QuickStartData::kEngines:
            simManager_->RequestFastEngineStart();
            SayWhatTheEngineStartNeeds();
            break;
        case QuickStartData::kAdiru: simManager_->RequestFastAlign(); break;
        case QuickStartData::kCockpitFlight:
        case QuickStartData::kCockpitGround: simManager_->RequestSystemsReset(); break;
        case QuickStartData::kAll:
            cockpitManager_.SetColdAndDark(false);
            simManager_->RequestAllQuickStarts();
            phase->SetPhaseOfFlightForFmgs(1);
            aircraftModel_.ResetSystems();
            break;
        case QuickStartData::kAtGate:
            // The engines it stops would disconnect an autopilot still
            // engaged from an automatic landing, with the warning of a
            // disconnection the pilot did not make.
            aircraftModel_.DisengageAutopilots();
            simManager_->ConnectGroundPower();
            simManager_->RequestSystemsReset();
            simManager_->RequestFastApuStart();
            cockpitManager_.SetLightSwitchesOn();
            simManager_->RequestFastAlign();
            cockpitManager_.SetColdAndDark(true);
            aircraftModel_.ResetEngines();
            aircraftModel_.ResetSystems();
            break;
        default: break;
    }
}

bool CVeltraneDlg::InFlight() const {
    // Before its first step the model has put nothing on the gear nor above
    // the terrain yet (both read 0): that aircraft stands where START put it.
    return block_ && !ShellField::Byte(block_, undercarriage_fields::kOnGround) &&
           ShellField::Get<double>(block_, terrain_out::kHeightAboveTerrain) > 1.0;
}

bool CVeltraneDlg::MovingOnGround() const {
    // (A program just started stands on no gear yet, and does not move.)
    if (!block_ || InFlight()) return false;
    const double north = ShellField::Get<double>(block_, flight_model_out::kVelocityNorth);
    const double east = ShellField::Get<double>(block_, flight_model_out::kVelocityEast);
    return std::hypot(north, east) >= 1.0;
}

std::string CVeltraneDlg::QuickStartRefusedHere(int choice) const {
    const bool inFlight = InFlight();
    if (!inFlight && !MovingOnGround()) return {};
    const char* what = nullptr;
    switch (choice) {
        case QuickStartData::kAll:
            what = "ALL sets the aircraft up at the gate: parking brake set, gear lever down,\nFCU at its gate values, "
                   "flight management in PREFLIGHT.";
            break;
        case QuickStartData::kAtGate:
            what = "At Gate is the turn-around state at the gate: engines stopped,\nparking brake set, gear lever down.";
            break;
        case QuickStartData::kCockpitFlight:
        case QuickStartData::kCockpitGround:
            what = "Cockpit Flt sets the cockpit up as it stands at the gate:\nparking brake set, gear lever down, FCU "
                   "at its gate values.";
            break;
        default: return {};
    }
    return inFlight ? std::string("Not available during flight\n") + what + "\nIn the air use Engines, APU or ADIRU"
                    : std::string("Not available while the aircraft moves\n") + what +
                          "\nStop the aircraft first, or use Engines, APU or ADIRU";
}

void CVeltraneDlg::SayWhatTheEngineStartNeeds() {
    // The quick start runs an engine only with its master switch ON, and
    // leaves the switches where they stand.
    if (!block_) return;
    bool off[2];
    for (int e = 0; e < 2; ++e)
        off[e] = !ShellField::Byte(block_, engine_panel_fields::ForEngine(engine_panel_fields::kMasterLever, e));
    if (!off[0] && !off[1]) return;
    const std::string text =
        off[0] && off[1]
            ? std::string("ENG 1 and ENG 2 MASTER switches are OFF: neither engine starts.\nSet them ON on the "
                          "engine start panel,\nthen choose Engines again")
            : std::string("ENG ") + (off[0] ? "1" : "2") + " MASTER switch is OFF: that engine does not start.\n"
                  "Set it ON on the engine start panel,\nthen choose Engines again";
    ShowMessage(text.c_str(), "Veltrane", MainDialogView::kInformation);
}

void CVeltraneDlg::OnGroundServices() {
    GroundServicesData record;
    record.Block = block_;
    record.Models = &aircraftModel_;
    record.Sim = simManager_.get();
    record.EnvironmentText = originAirport_;
    if ((dialogs_ ? *dialogs_ : NoDialogs()).RunGroundServices(record) == InstructorDialogs::kNotAvailable)
        NotAvailable("Ground");
}

void CVeltraneDlg::OnSystemReset() { aircraftModel_.ResetSystems(); }

void CVeltraneDlg::OnWeather() {
    Weather* weather = environment_.GetWeather();
    if (!block_ || !weather) return;
    WeatherDialogData record;
    double direction = 0.0;
    double speed = 0.0;
    weather->GetSurfaceWind(direction, speed);
    record.surfaceSpeed = static_cast<std::int32_t>(speed * kKnotsPerMetrePerSecond);
    // The model's directions are where the wind blows from.
    record.surfaceFromDirection = WholeInt(Normalise360(direction));
    record.fixedAtOpening = weather->IsFixedWindDirection();
    record.windSpeed = ShellField::Get<double>(block_, weather_out::kEnvSSpd);
    record.windDirection = ShellField::Get<double>(block_, weather_out::kEnvSDir);
    record.windFactor = ShellField::Get<double>(block_, weather_out::kEnvSFactor);
    record.vectorDirection = GetReciprocal(record.windDirection);  // where it blows to
    record.environment = &environment_;
    record.aircraftModel = &aircraftModel_;
    record.block = block_;
    record.fmc = aircraftModel_.GetFmc();
    const InstructorDialogs::Result result = (dialogs_ ? *dialogs_ : NoDialogs()).RunWeather(record);
    if (result == InstructorDialogs::kNotAvailable) {
        NotAvailable("Weather");
        return;
    }
    if (result != InstructorDialogs::kOk) return;
    if (record.factorChanged) weather->SetWindFactor(record.newWindFactor);
    if (record.fixedDirectionRequested) {
        weather->SetFixedWindDirection(GetReciprocal(record.vectorDirection), true);
        if (simManager_) simManager_->SetGivenUpperWindDirection(weather->GetFixedWindDirection());
    }
    if (record.windModelRequested) weather->SetFixedWindDirection(GetReciprocal(record.vectorDirection), false);
    if (record.surfaceWindChanged) {
        weather->SetSurfaceWind(Normalise360(record.surfaceFromDirection), record.surfaceSpeed * kMetresPerSecondPerKnot);
        // A Save keeps it, and a situation waiting for RUN holds it.
        weather->GetSurfaceWind(direction, speed);
        if (simManager_) simManager_->SetGivenSurfaceWind(direction, speed);
    }
}

void CVeltraneDlg::OnWeights() {
    if (!block_ || !simManager_) return;
    WeightsData record;
    record.Fuel = ShellField::Get<double>(block_, fuel_system_out::kFuelQuantity);
    record.Zfw = aircraftModel_.GetZeroFuelWeight();
    record.FuelFreeze = simManager_->IsFrozen(SimManager::kFuelFreeze) ? 1 : 0;
    KTP0001_02_FuelSystem* fuel = aircraftModel_.GetFuelSystem();
    record.Refuel = fuel && fuel->IsRefuelling() ? 1 : 0;
    record.FastRefuel = 0;
    record.Cg = aircraftModel_.GetCentreOfGravity();
    record.RouteDistance = aircraftModel_.GetRouteDistance();
    record.Metric = GenericBlock::AreaAt<OptionFieldArea>(block_)->unitsKg;
    record.NewFuel = record.Fuel;
    record.NewZfw = record.Zfw;
    keyboardHoldOff_ = 50;
    const InstructorDialogs::Result result = (dialogs_ ? *dialogs_ : NoDialogs()).RunWeights(record);
    if (result == InstructorDialogs::kNotAvailable) {
        NotAvailable("Weights");
        return;
    }
    if (result == InstructorDialogs::kCancel) return;
    simManager_->SetFreeze(SimManager::kFuelFreeze, record.FuelFreeze != 0);
    // A new fuel load: refuelled gradually when refuelling is selected, else set at once.
    if (std::fabs(record.NewFuel - record.Fuel) >= 1.0) {
        if (record.Refuel && fuel) fuel->StartRefuel(record.NewFuel, record.FastRefuel != 0);
        else simManager_->SetInitialCondition(10, record.NewFuel);
    }
    if (!record.Refuel && fuel) fuel->StopRefuel();
    if (std::fabs(record.NewZfw - record.Zfw) >= 1.0) simManager_->SetInitialCondition(14, record.NewZfw);
}

void CVeltraneDlg::OnOptions() {
    if (!block_) return;
    std::uint8_t repeat[3] = {remotePanels_[0], remotePanels_[1], remotePanels_[2]};
    OptionsData record;
    record.Block = block_;
    record.CockpitRepeat = repeat;
    const InstructorDialogs::Result result = (dialogs_ ? *dialogs_ : NoDialogs()).RunOptions(record);
    if (result == InstructorDialogs::kNotAvailable) {
        NotAvailable("Options");
        return;
    }
    if (result == InstructorDialogs::kCancel) return;
    // The logging option switches the log either way, and the frame rate and
    // its overrun limit follow the new rate word.
    LogFileClass::Enable(ShellField::Byte(block_, ShellField::kDebugLogging) != 0);
    ShellField::Put<std::int32_t>(block_, GenericBlock::kIterationRate,
                                  GenericBlock::AreaAt<OptionFieldArea>(block_)->optionRate);
    SetFrameRate();
    if (loop_) loop_->SetIterationRate(static_cast<int>(frameRate_));
    for (int i = 0; i < 3; ++i) remotePanels_[i] = repeat[i];
    cockpitManager_.SetOverheadRemote(remotePanels_[0] != 0);
    cockpitManager_.SetPedestalRemote(remotePanels_[1] != 0);
    cockpitManager_.SetMainPanelRemote(remotePanels_[2] != 0);
    UpdateSaveCaption();
}

void CVeltraneDlg::OnMaps() {
    // The web map needs the flight-management object.
    CDualFmc* fmc = aircraftModel_.GetFmc();
    if (!fmc) return;
    FlightPlanViewData record{fmc, fmc->GetNumberOfWaypoints(), nullptr, {}, nullptr};
    record.Block = block_;
    record.IniFile = kMainIniFile;
    if (track_) {
        // The ring's records, oldest first: from slot 0 while it fills, from the
        // slot after the newest once it has wrapped.
        const RingIndex& ring = track_->GetRing();
        const bool wrapped = ring.GetLast() != ring.GetCurrent();
        record.Track.Records = track_->GetTable();
        record.Track.Size = TrackRecorder::kSampleCount;
        record.Track.Oldest = wrapped ? (ring.GetCurrent() + 1) % TrackRecorder::kSampleCount : 0;
        record.Track.Count = wrapped ? TrackRecorder::kSampleCount : ring.GetCurrent() + 1;
        record.Track.TouchDown = track_->IsTouchdownCaptured();
        record.Track.TouchDownLatitude = track_->GetTouchdownLatitude();
        record.Track.TouchDownLongitude = track_->GetTouchdownLongitude();
    }
    if ((dialogs_ ? *dialogs_ : NoDialogs()).RunMap(record) == InstructorDialogs::kNotAvailable) NotAvailable("Map");
}

void CVeltraneDlg::OnVerticalProfile() {
    CDualFmc* fmc = aircraftModel_.GetFmc();
    if (!fmc) return;
    FlightPlanViewData record{fmc, fmc->GetNumberOfWaypoints(), nullptr, {}, nullptr};
    if ((dialogs_ ? *dialogs_ : NoDialogs()).RunVerticalProfile(record) == InstructorDialogs::kNotAvailable)
        NotAvailable("V Profile");
}

void CVeltraneDlg::RecoverFromCrash() {
    if (ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) != 1) return;
    SetSimState(3);
    simManager_->RequestTotalFreeze(1);
    ReleasePosition();
    // Running again: Load works as after the state button.
    if (view_) view_->EnableControl(kLoadButton, true);
}

double CVeltraneDlg::PresentPlace(int initialCondition, std::size_t published) const {
    const double now = ShellField::Get<double>(block_, published);
    return simManager_ ? simManager_->PendingOr(initialCondition, now) : now;
}

void CVeltraneDlg::OnRepositions() {
    if (!block_ || !simManager_) return;
    // Opened from CRASHED the simulator stays there, frozen, until a choice
    // is confirmed: a Cancel would otherwise run the crashed aircraft on
    // into its crash again, and a Save write it as it lies.
    RepoDialogData record;
    record.Confirmed = [this] { RecoverFromCrash(); };
    record.Models = &aircraftModel_;
    record.Sim = simManager_.get();
    record.Block = block_;
    CDualFmc* fmc = aircraftModel_.GetFmc();
    const std::int32_t fmgsPhase = ShellField::Get<std::int32_t>(block_, phase_of_flight::kFmgsPhase);
    double runway[4] = {};
    record.TakeOffAvailable = aircraftModel_.GetTakeOffPosition(runway, 0) && runway[0] * runway[1] != 0.0 &&
                              (fmgsPhase == 0 || fmgsPhase == 1);
    record.TocAvailable = fmc && fmc->HasToc();
    record.TodAvailable = fmc && fmc->HasTod();
    // Where the aircraft is: a placement the flight model has not taken yet
    // (the start runway until the first RUN, a loaded situation) before
    // what it publishes.
    record.Heading = PresentPlace(GenericBlock::kIcHeading, flight_model_out::kPubHeading);
    record.Latitude = PresentPlace(GenericBlock::kIcLatitude, flight_model_out::kLatitude);
    record.Longitude = PresentPlace(GenericBlock::kIcLongitude, flight_model_out::kLongitude);
    record.Altitude = PresentPlace(GenericBlock::kIcAltitude, kRepositionAltitudeField);
    record.Mass = ShellField::Get<double>(block_, flight_model_out::kTotalMass);
    record.Speed = ShellField::Get<double>(block_, kRepositionSpeedField);
    // The ground there, as the terrain will have it: before the first RUN the
    // terrain model has not taken the start runway's elevation (it reads 0),
    // and On Ground would put the aircraft some 80 m under EGCC's runway.
    record.GroundAltitude = PresentPlace(GenericBlock::kIcGroundElevation, terrain_out::kTerrainAltitude) + 4.0;
    record.FmgsPhase = fmgsPhase;
    record.EcamPhase = ShellField::Get<std::int32_t>(block_, phase_of_flight::kEcamPhase);
    record.GeneralPhase = ShellField::Get<std::int32_t>(block_, phase_of_flight::kGeneralPhase);
    record.Fmc = fmc;
    record.WaypointCount = fmc ? fmc->GetNumberOfWaypoints() : 0;
    const InstructorDialogs::Result result = (dialogs_ ? *dialogs_ : NoDialogs()).RunRepositions(record);
    if (result == InstructorDialogs::kNotAvailable) {
        // Without the reposition dialog the one reposition offered is back
        // onto the start runway, which also ends a crash.
        RecoverFromCrash();
        PlaceAtStartPosition();
        SetCrashHoldOff(1000);
        const std::string text = "The reposition dialog is not available yet:\nthe aircraft is back on the ground at " +
                                 startPosition_.Describe() + ", parking brake set";
        ShowMessage(text.c_str(), "Repositions", MainDialogView::kInformation);
        return;
    }
    if (result != InstructorDialogs::kOk || !fmc) return;
    CompleteReposition(record.Result);
}

void CVeltraneDlg::CompleteReposition(const RepoResult& r) {
    if (r.PositionEntered) {
        simManager_->SetInitialCondition(3, r.EntryLatitude);
        simManager_->SetInitialCondition(4, r.EntryLongitude);
        simManager_->SetInitialCondition(5, r.Heading);
        SetCrashHoldOff(1000);
        return;
    }
    ShellField::Put<double>(block_, ShellField::kThrustLeverDemand1, 59.8);
    ShellField::Put<double>(block_, ShellField::kThrustLeverDemand2, 59.8);
    if (track_) track_->ResetTrackRecorder();
    if (r.GroundRequested) {
        ShellField::Put<double>(block_, ShellField::kThrustLeverDemand1, 0.0);
        ShellField::Put<double>(block_, ShellField::kThrustLeverDemand2, 0.0);
        cockpitManager_.SetGroundConfiguration(true);
        aircraftModel_.PutOnGround();
    } else {
        cockpitManager_.SetGroundConfiguration(false);
        // Put there clean, as the gear and the speeds of the resets are: a
        // flap lever left at a landing's setting would fly the reset with the
        // flaps running out at 235 kt, off its trim for the clean aircraft.
        cockpitManager_.GetFlaps().Select(0);
        // And clean at once, as the reset is trimmed: the gear up and locked
        // (the flaps follow their lever while the reset runs). A gear still
        // running up during the trim would leave the aircraft trimmed for
        // its drag and descending once it is in. Only for a reset into the
        // air under way: a dialog ended without one (a position entry, or no
        // choice confirmed) leaves an aircraft on the ground on its wheels.
        if (simManager_->GetStateWord() == SimManager::kResetting)
            simManager_->SetInitialCondition(GenericBlock::kIcGroundReposition, 0.0);
        // The altitude in whole feet, rounded first: a cruise waypoint's level
        // comes from metres (7620 m is 24999.99.. ft), and its integer part
        // gave the FCU 24999 ft, which its logic flew as 24900.
        cockpitManager_.SetFcuSettings(WholeOrZero(r.Speed), WholeOrZero(r.Heading), WholeOrZero(std::round(r.Altitude)), 0);
        // The Approach Reset and the In Air resets are trimmed at their own
        // speed, which the FCU now shows; a managed speed would have the
        // autothrust fly the phase's (green dot in the approach, 250 kt in
        // the climb) and the aircraft, trimmed for the slower speed, climb.
        // The T/C and T/D repositions fly the plan's speed and keep it managed.
        if (r.SpeedSelected) cockpitManager_.GetFcu().SelectSpeed();
        // In the air the inertial references cannot align: they are put
        // there aligned, as in flight.
        simManager_->RequestFastAlign();
    }
    if (noJoystick_) pilotModel_.SetHoldControls();
    if (r.TodRequested) DoReposTod();
    if (r.TocRequested) DoReposToc(r);
    if (r.ApproachRequested) EnterApproachForReposition();
    SetCrashHoldOff(200);
    FreezePosition();
    pilotModel_.SetState(0);
}

void CVeltraneDlg::LogReposition(const char* what) {
    if (!logFile_) return;
    logFile_->Log("                                      ------------------------------------");
    logFile_->Log("                                      CONTROL::Reposition to %s pressed", what);
    logFile_->Log("                                      ------------------------------------");
}

void CVeltraneDlg::EnterCruiseForReposition(CDualFmc& fmc) {
    CPhaseOfFlight* phase = aircraftModel_.GetPhaseOfFlight();
    if (!phase) phase = &simManager_->GetPhaseOfFlight();
    phase->SetPhaseOfFlight(6);
    phase->SetPhaseOfFlightForFmgs(4);
    fmc.SetFmgsPhase(4);
}

void CVeltraneDlg::EnterApproachForReposition() {
    // On the intercept of the arrival's ILS: the approach phase, so that
    // the approach is flown (and its phase need not be activated again).
    // Preset, so that the reposition's own start condition (a climb below
    // 5,000 m) does not take its place when the reposition completes.
    CPhaseOfFlight* phase = aircraftModel_.GetPhaseOfFlight();
    if (!phase) phase = &simManager_->GetPhaseOfFlight();
    phase->SetPresetCondition(CPhaseOfFlight::FMS_POF_APPROACH);
    phase->SetPhaseOfFlight(8);
    phase->SetPhaseOfFlightForEcam(7);
    phase->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_APPROACH);
    if (CDualFmc* fmc = aircraftModel_.GetFmc()) fmc->SetFmgsPhase(CPhaseOfFlight::FMS_POF_APPROACH);
}

void CVeltraneDlg::FinishReposition(CDualFmc& fmc) {
    simManager_->SetInitialCondition(10, fmc.GetBlockFuel());
    simManager_->SetInitialCondition(14, fmc.GetZeroFuelWeight());
    FreezePosition();
    ShellField::SetByte(block_, ShellField::kRepositionByte, 1);
    fmc.SetRepositionFlag(false);
    if (logFile_) logFile_->Log("---------- Complete Repositioning -----------");
}

void CVeltraneDlg::DoReposToc(const RepoResult& r) {
    CDualFmc* fmc = aircraftModel_.GetFmc();
    if (!fmc || !block_ || !simManager_) return;
    fmc->SetRepositionFlag(true);
    SetFcuForReposition(r.Altitude, r.Speed, r.Heading);
    EnterCruiseForReposition(*fmc);
    LogReposition("T/C");
    char name[sizeof r.WaypointIdent + 1] = {};
    CopyText(name, r.WaypointIdent, sizeof name);
    if (!fmc->JumpTo(name))
        ShowMessage("Sorry\nFailed to Initialise MCDU to T/C\nPlease use DIR TO instead", "CCorvanelDlg::DoReposToc",
                    MainDialogView::kNoIcon);
    FinishReposition(*fmc);
}

void CVeltraneDlg::DoReposTod() {
    CDualFmc* fmc = aircraftModel_.GetFmc();
    if (!fmc || !block_ || !simManager_) return;
    fmc->SetRepositionFlag(true);
    CDualFmc::RepositionData data{};
    if (fmc->GetTodRepositionData(&data)) {
        // The FCU speed in knots: a Mach target stays as it is.
        const double speed = data.Speed > 2.0 ? data.Speed * kKnotsPerMetrePerSecond : data.Speed;
        SetFcuForReposition(data.Altitude, speed, data.Course);
    }
    EnterCruiseForReposition(*fmc);
    if (logFile_) {
        logFile_->Log("------------------------------------");
        logFile_->Log("CONTROL::Reposition to T/D pressed");
        logFile_->Log("------------------------------------");
    }
    if (!fmc->JumpToTod())
        ShowMessage("Sorry\nFailed to Initialise MCDU to T/D\nPlease use DIR TO instead", "CCorvanelDlg::DoReposTod",
                    MainDialogView::kNoIcon);
    FinishReposition(*fmc);
    SetCrashHoldOff(100);
}

void CVeltraneDlg::OnSpeedUp() {
    if (!block_) return;
    double factor = ShellField::Get<double>(block_, GenericBlock::kSpeedFactor);
    if (ShellField::Get<std::int32_t>(block_, phase_of_flight::kFmgsPhase) == 4) {
        const bool faster = factor <= 1.0;
        factor = faster ? 5.0 : 1.0;
        ShellField::Put<double>(block_, GenericBlock::kSpeedFactor, factor);
        SetCheck(kSpeedUpCheck, faster);
        return;
    }
    ShellField::Put<double>(block_, GenericBlock::kSpeedFactor, 1.0);
    SetCheck(kSpeedUpCheck, false);
    ShowMessage("Speed Up functions only in the Cruise Phase", "", MainDialogView::kNoIcon);
}

// ---- Automatic take-off ----

void CVeltraneDlg::OnAutoTakeoff() {
    if (!block_) return;
    switch (ShellField::Get<std::int32_t>(block_, phase_of_flight::kFmgsPhase)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: AircraftAtTakeoff(); break;
        case 6:
            // On the landing roll the take-off thrust disconnects the
            // autopilot still engaged from the automatic landing, and that
            // disconnection, which the pilot did not make, gives its
            // warning: the instructor's touch-and-go disengages it first.
            if (ShellField::Byte(block_, undercarriage_fields::kOnGround)) aircraftModel_.DisengageAutopilots();
            if (ShellField::Byte(block_, engines_out::kEngine1Running)) SetTogaThrust(0);
            if (ShellField::Byte(block_, engines_out::kEngine2Running)) SetTogaThrust(1);
            break;
        default: break;
    }
}

void CVeltraneDlg::AircraftAtTakeoff() {
    if (!block_ || !simManager_) return;
    switch (pilotModel_.GetState()) {
        case 2:
        case 3:
        case 4:
        case 5: pilotModel_.Stop(); break;
        case 6:
        case 7: ShowMessage("Already Active", "CVeltraneDlg::AircraftAtTakeoff", MainDialogView::kNoIcon); return;
        default: break;
    }
    if (ShellField::Get<double>(block_, terrain_out::kHeightAboveTerrain) > 10.0) {
        ShowMessage("Not available during flight", kTakeoffCaption, MainDialogView::kNoIcon);
        return;
    }
    // The take-off position of Take Off Position: the runway table's
    // threshold, heading and elevation of the plan's departure runway,
    // wherever the aircraft stands and whatever the plan has sequenced
    // (its FROM waypoint is the runway only until the runway is sequenced).
    double runway[4] = {};
    char ident[16] = {};
    if (const AircraftModel::TakeOffFault fault = aircraftModel_.FindTakeOffPosition(runway, ident, sizeof ident);
        fault != AircraftModel::TakeOffFault::kNone) {
        pilotModel_.SetState(0);
        ShowMessage(TakeOffRefusal(fault, ident).c_str(), kTakeoffCaption, MainDialogView::kNoIcon);
        return;
    }
    if (ShellField::Get<double>(block_, ShellField::kV2) < 10.0) {
        pilotModel_.SetState(0);
        ShowMessage("V2 speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page",
                    kTakeoffCaption, MainDialogView::kNoIcon);
        return;
    }
    if (ShellField::Byte(block_, ShellField::kParkBrake)) {
        pilotModel_.SetState(0);
        ShowMessage("Please release the Park Brake\nbefore selecting Auto Take off", kTakeoffCaption,
                    MainDialogView::kNoIcon);
        return;
    }
    const double data[5] = {runway[0], runway[1], runway[2], 0.0, 0.0};
    pilotModel_.SetTakeoffData(data);
    pilotModel_.SetState(2);
    const TakeOffPlacement placement(runway, ShellField::Get<double>(block_, ShellField::kPublishedAltitude),
                                     ShellField::Get<double>(block_, terrain_out::kTerrainAltitude) +
                                         TakeOffPlacement::kGroundClearance,
                                     ShellField::Get<double>(block_, fuel_system_out::kFuelQuantity), -4.8);
    placement.Apply(*simManager_);
}

// ---- Joystick slots ----

void CVeltraneDlg::OnJoystickSlot1() {
    if (shortCuts_) shortCuts_->OnJoystickSlot1(joystickManager_.get());
}

void CVeltraneDlg::OnJoystickSlot2() {
    if (shortCuts_) shortCuts_->OnJoystickSlot2(joystickManager_.get());
}

// ---- Scenario files ----

void CVeltraneDlg::OnSaveScenario() {
    if (scenarioFile_) scenarioFile_->OnSaveScenario(MakeScenarioName().c_str());
}

void CVeltraneDlg::OnLoadScenario() {
    if (scenarioFile_) scenarioFile_->OnLoadScenario(view_ ? view_->GetWindowHandle() : nullptr, *this);
}

void CVeltraneDlg::BeforeAirLoad() {
    // The autoflight computers their power-up, where power is on or on its
    // way (the start's ground cart): a program just started powers them some
    // steps into its start, and the autothrust can be engaged 5 s after it.
    // An air situation's reset that ended sooner left the autothrust off and
    // the engines, which the load starts at idle, at idle through POS FRZ:
    // the aircraft lost its speed after RUN.
    auto poweringUp = [this] {
        const bool power = groundPowerWanted_ || ShellField::Byte(block_, GenericBlock::kGroundPowerConnected) ||
                           autoflightPoweredSteps_ > 0;
        return power && autoflightPoweredSteps_ < kAutoflightPowerUpSteps;
    };
    for (std::uint32_t guard = 0; !stopped_ && block_ && guard < 2 * kAutoflightPowerUpSteps && poweringUp(); ++guard)
        IterateStep(stepTime_);
}

void CVeltraneDlg::BeginLoad() {
    // A LOAD at once after RUN can come in the warm-up, whose steps run no
    // model (nor the load's own step), or before the models have taken the
    // start: the equations of motion, the terrain and the gear the start
    // position's ground placement at their first free steps, the panels
    // their presets on the first rise of an air load's systems reset, the
    // clock its flight time of 0 until the electrical network is up, the
    // weather its first wind factor. Taken after the file, they would put the
    // start back over it: the steps of the start that are left run first, so
    // that the file goes in over an aircraft that has taken its start, as for
    // any later LOAD.
    while (!stopped_ && block_ && stepCounter_ < kStartTakenStep) IterateStep(stepTime_);
    // The situation before goes with its position freeze: a LOAD made in the
    // POS FRZ of a reset or of another LOAD would otherwise end a ground
    // file in POS FRZ, where it ends FROZEN from a running simulator. A
    // reset still running (the Load button refuses then) keeps its own.
    if (ShellField::Get<std::int32_t>(block_, GenericBlock::kSimStateWord) != SimManager::kResetting) ReleasePosition();
    SetSimState(3);
    SetCrashHoldOff(1000);
}

void CVeltraneDlg::AirborneLoad() {
    if (!noJoystick_) return;
    pilotModel_.SyncThrustLevers(59.99);
    pilotModel_.SetState(0);
    pilotModel_.SetHoldControls();
}

void CVeltraneDlg::GroundLoad() {
    cockpitManager_.SetGroundConfiguration(true);
    if (noJoystick_) {
        // An automatic take-off under way ends; the idle noted as the levers'
        // last value, so that an air load after it sets them again.
        pilotModel_.Stop();
        pilotModel_.SyncThrustLevers(0.0);
    }
    aircraftModel_.PutOnGround();
}

void CVeltraneDlg::RefreshFlightManagementOutputs() {
    if (KTP0001_02_Fms* fms = aircraftModel_.GetFmsInterface()) fms->RefreshOutputs();
}

void CVeltraneDlg::EndLoad() {
    FreezePosition();
    aircraftModel_.ResetSystems();
    // A situation saved in the air is put there with its gear where its lever
    // stands, up and locked under a lever up, as a reset into the air puts it:
    // the gear models otherwise kept the legs of the aircraft before the load
    // (the start's on the ground, down and locked), and the air load's
    // position freeze left them down under the lever up (L/G SYS DISAGREE).
    if (block_ && simManager_ && ShellField::Byte(block_, GenericBlock::kSituationLoaded) &&
        !ShellField::Byte(block_, GenericBlock::kSituationOnGround) &&
        simManager_->GetStateWord() == SimManager::kResetting) {
        // A file without the gear lever's key (the sample's) is in the air as a
        // reset into the air puts the aircraft, the lever up and the parking
        // brake off: the air load's systems reset had put the panels' presets
        // of the ground, the lever down and the parking brake set.
        if (!cockpitManager_.LoadedGearLever()) cockpitManager_.SetGroundConfiguration(false);
        const bool leverUp = ShellField::Byte(block_, LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)) != 0;
        simManager_->SetInitialCondition(GenericBlock::kIcGroundReposition, leverUp ? 0.0 : 1.0);
        // A file without FCU windows (the sample's) flies on at its own speed,
        // heading and altitude, selected as an In Air reset selects its own:
        // the windows of the start (155 kt) slowed the aircraft the file put.
        if (!cockpitManager_.LoadedFcuWindows()) {
            const double altitude = PresentPlace(GenericBlock::kIcAltitude, flight_model_out::kAltitude);
            const double speed = PresentPlace(GenericBlock::kIcSpeed, flight_model_out::kTrueAirspeed);
            const double heading = PresentPlace(GenericBlock::kIcHeading, flight_model_out::kPubHeading);
            const double knots = CAtmosphere(0).TasToCas(speed, altitude) * kKnotsPerMetrePerSecond;
            cockpitManager_.SetFcuSettings(WholeOrZero(std::round(knots)), WholeOrZero(std::round(Normalise360(heading))),
                                           WholeOrZero(std::round(altitude / kMetresPerFoot / 100.0) * 100.0), 0);
            cockpitManager_.GetFcu().SelectSpeed();
        }
    }
}
