#include "CDualFmc.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "FmsNdBlock.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "Ini_File_Reader.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "MainIniFields.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "PhaseOfFlightOut.h"
#include "RunwayManager.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

namespace {
constexpr int kInitSlot = 27;
constexpr double kFeetToMetres = 0.30480000376701355;  // single-precision 0.3048, as the FCU word is read
constexpr double kAboveSelectedMargin = 5.0;            // m

McduKeyRecord* KeyRecordAt(void* block, std::size_t offset, int side) {
    return reinterpret_cast<McduKeyRecord*>(static_cast<unsigned char*>(block) + offset +
                                            sizeof(McduKeyRecord) * static_cast<std::size_t>(side));
}

// A path slot of the main ini file, terminated within its slot.
std::string PathSlot(const void* block, std::size_t member) {
    char path[GenericBlock::kPathSlotSize + 1];
    CopyText(path, static_cast<const char*>(block) + PathSlotArea::kOffset + member, sizeof path);
    return path;
}
}  // namespace

CDualFmc::CDualFmc()
    : active_(std::make_unique<Plan>()),
      secondary_(std::make_unique<Plan>()),
      mcduSides_(std::make_unique<McduSides>()),
      mcdu_(mcduSides_->side) {
    Construct(nullptr);
}

CDualFmc::CDualFmc(void* block, int screenSide)
    : active_(std::make_unique<Plan>()),
      secondary_(std::make_unique<Plan>()),
      mcduSides_(std::make_unique<McduSides>()),
      mcdu_(mcduSides_->side),
      screenSide_(screenSide) {
    Construct(block);
}

CDualFmc::~CDualFmc() = default;

void CDualFmc::Bind(Plan& plan) {
    const bool secondary = plan.route.IsSecondaryPlan();
    plan.route.InitialiseRouteManagement({&plan.data, &plan.perf});
    if (secondary) plan.route.MakeSecondaryPlan();
    plan.route.SetPerformanceManagerPtr(&plan.performance);
    plan.performance.Initialise(&plan.data, &plan.perf, &plan.route);
}

void CDualFmc::Construct(void* block) {
    // Built unpowered: an MCDU counts as powered only once its supply has
    // stood a while, so the first steps are unpowered and no power loss.
    powerOff_.SetBool(true);
    clrKey_[0].SetBool(false);
    clrKey_[1].SetBool(false);
    initialisedOk_ = 1;
    ResetRecords();
    block_ = block;
    if (block_) {
        init_ = std::make_unique<InitMessage>(block_, kInitSlot);
        init_->Post("CDualFmc::CDualFmc", "Instansaited Fmc Model KT-P-0001-02-7038");
        bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
    }
    screenSide_ = 0;
    ClearPerStepState();
    secondary_->route.MakeSecondaryPlan();
    InitialiseSecondaryPlan();

    Plan& a = *active_;
    for (int side = 0; side < 2; ++side) {
        mcdu_[side].SetFmcSharedData(&a.data);
        if (block_ && !mcdu_[side].InitialiseMcduManager(block_, &a.route, &a.performance, side)) {
            SetErrorText(mcdu_[side].GetErrorText());
            initialisedOk_ = 0;
        }
    }
    Bind(a);
    if (block_) {
        if (!a.route.ReadFixDataBase(PathSlot(block_, offsetof(PathSlotArea, fixData)).c_str()) ||
            !a.route.ReadNavDataBase(PathSlot(block_, offsetof(PathSlotArea, navData)).c_str())) {
            SetErrorText(a.route.GetErrorText());
            initialisedOk_ = 0;
        }
    }
    for (int side = 0; side < 2; ++side)
        if (block_ && !messages_[side].InitialiseMcduManager(block_, &a.data, side)) {
            SetErrorText(messages_[side].GetErrorText());
            initialisedOk_ = 0;
        }
    a.data.Owner = nullptr;
    ClearScreenBlock();
    frameCounter_ = 0;
    SetAircraftFit(8);
    // Built in the state a power loss leaves (the default fuel plan, the MCDU
    // MENU), so that a plan restored before the first step is the plan flown.
    // The reset re-initialises, which counts itself a success: what the
    // construction found (a database that could not be read) stands.
    if (block_) {
        const std::uint8_t built = initialisedOk_;
        ResetFms();
        initialisedOk_ = built;
    }
}

void CDualFmc::InitialiseSecondaryPlan() {
    Plan& s = *secondary_;
    for (CMcduManagement& m : mcdu_) {
        m.SetSecFmcSharedData(&s.data);
        if (block_ && !m.InitialiseSecFltPlan(&s.route, &s.performance)) {
            SetErrorText(m.GetErrorText());
            initialisedOk_ = 0;
        }
    }
    Bind(s);
    if (block_) {
        if (!s.route.ReadFixDataBase(PathSlot(block_, offsetof(PathSlotArea, fixData)).c_str()) ||
            !s.route.ReadNavDataBase(PathSlot(block_, offsetof(PathSlotArea, navData)).c_str())) {
            SetErrorText(s.route.GetErrorText());
            initialisedOk_ = 0;
        }
    }
    s.performance.SetSecondaryPlan();
}

void CDualFmc::SetAircraftFit(int fit) {
    std::size_t keys = 0;
    if (fit >= 7 && fit <= 9) {
        vmoKts_ = 330.0;
        vmoMs_ = 169.76705901720305;
        mmo_ = 0.86;
        speedGains_[0] = 1.0;
        speedGains_[1] = 0.1;
        speedGains_[2] = 10.0;
        for (CMcduManagement& m : mcdu_) m.SetFitWide(fit);
        keys = McduKeyRecord::kWideBodyOffset;
        active_->performance.SetWideBodyModel();
        secondary_->performance.SetWideBodyModel();
    } else if (fit >= 10 && fit <= 13) {
        vmoKts_ = 350.0;
        vmoMs_ = 180.05597168491232;
        mmo_ = 0.82;
        speedGains_[0] = 0.1;
        speedGains_[1] = 0.2;
        speedGains_[2] = 10.0;
        for (CMcduManagement& m : mcdu_) m.SetFitZ15Family(fit);
        keys = McduKeyRecord::kNarrowBodyOffset;
        active_->performance.SetNarrowBodyModel();
        secondary_->performance.SetNarrowBodyModel();
    } else if (fit == 5 || fit == 6) {
        for (CMcduManagement& m : mcdu_) m.SetFitOther(fit);
    }
    if (fit >= 5 && fit <= 13) narrowBody_ = fit >= 10 ? 1 : 0;
    if (keys && block_)
        for (int side = 0; side < 2; ++side) mcdu_[side].SetKeyRecord(side, KeyRecordAt(block_, keys, side));
}

// ---- Records and resets ------------------------------------------------------------------------

void CDualFmc::ResetRecords() {
    for (Plan* p : {active_.get(), secondary_.get()}) ResetRecords(*p);
}

void CDualFmc::ResetRecords(Plan& plan) {
    FmcSharedData& d = plan.data;
    std::memset(&d, 0, sizeof d);
    d.GaThrRedAlt = d.GaAccAlt = d.GaEoAccAlt = FmcSharedData::kDefaultAltitude;
    d.ThrRedAlt = d.AccAlt = d.EoAccAlt = FmcSharedData::kDefaultAltitude;
    // The empty slot table, as the route manager keeps it.
    for (SlotTableEntry& e : d.SlotTable) e.Word = -1;
    std::memset(&plan.perf, 0, sizeof plan.perf);
    plan.performance.ResetPerformance();
}

void CDualFmc::ResetPlan(Plan& plan) {
    const bool active = &plan == active_.get();
    ResetRecords(plan);
    plan.route.ClearFlightPlan();
    plan.performance.DefaultFuelPlan();
    plan.performance.ResetPerformance();
    for (CMcduManagement& m : mcdu_) {
        if (active) {
            m.ResetInitData();
            m.ResetPages();
        } else {
            m.ResetSecondaryPages();
        }
    }
}

void CDualFmc::ClearPerStepState() {
    mcduPowerTimer_[0] = mcduPowerTimer_[1] = 0.0;
    for (double& t : displayTimers_) t = 0.0;
    resetAtDone_ = 0;
    lastFmgsPhase_ = 0;
    active_->data.TodSequenced = 0;
    active_->data.DecelSequenced = 0;
    cruiseLevelTimer_ = cruiseLevelDwell_ = todTimer_ = newDestinationTimer_ = 0.0;
    cruiseAltitudeTimer_ = initPageTimer_ = predictionTimer_ = 0.0;
    lastCruiseAltitude_ = 0.0;
}

void CDualFmc::ClearScreenBlock() {
    if (!block_) return;
    // Everything but the first two words.
    auto* bytes = reinterpret_cast<unsigned char*>(&Screens()->side[screenSide_ == 1 ? 1 : 0]);
    std::memset(bytes + 8, 0, sizeof(McduScreenBlock) - 8);
}

void CDualFmc::ClearFmcDataAndFlightPlan() {
    ClearPerStepState();
    ResetRecords();
    active_->route.ClearFlightPlan();
    for (CMcduManagement& m : mcdu_) m.ResetInitData();
}

// The power state stays as it is: a reset is no change of power, and a
// reset while unpowered is followed by no power-off edge.
void CDualFmc::ReInitialiseFmc() {
    initialisedOk_ = 1;
    frameCounter_ = 0;
    tocDeleted_ = 0;
    ClearFmcDataAndFlightPlan();
    ResetRecords();
    ClearPerStepState();
    ClearScreenBlock();
    for (CMcduManagement& m : mcdu_) {
        m.ResetPages();
        m.ResetSecondaryPages();
    }
    log_.Log("CDualFmc::ReInitialiseFmc->Re-Initialised the MCDU/FMC");
}

void CDualFmc::ResetFms() {
    ++resetCount_;
    ReInitialiseFmc();
    ClearFmcDataAndFlightPlan();
    ResetRecords();
    ResetAts();
    active_->performance.DefaultFuelPlan();
    active_->performance.ResetPerformance();
    for (CMessages& m : messages_) m.Reset();
    for (CMcduManagement& m : mcdu_) m.ResetToMenu();
    for (CMcduManagement& m : mcdu_) m.ResetPages();
    for (CMcduManagement& m : mcdu_) m.ResetSecondaryPages();
    secondary_->performance.DefaultFuelPlan();
    secondary_->performance.ResetPerformance();
    FmcSharedData& d = active_->data;
    d.Rnp = d.Epe = 0.0;
    d.RnpEntered = 0;
    std::memset(d.AccuracyText, 0, sizeof d.AccuracyText);
}

void CDualFmc::CheckDataBaseSwap() {
    if (!active_->route.TakeDisplayChanged()) return;
    ClearFmcDataAndFlightPlan();
    SetManagedValid(false);
    log_.Log("CDualFmc::CheckDataBaseSwap->Data base has been swapped");
}

void CDualFmc::SetManagedValid(bool valid) {
    if (FmsTargetBlock* t = Target()) t->managedValid = t->managedValidCopy = valid ? 1 : 0;
}

// ---- The update cycle ----------------------------------------------------------------------------

FmsTargetBlock* CDualFmc::Target() const { return block_ ? GenericBlock::AreaAt<FmsTargetBlock>(block_) : nullptr; }
FmsNdBlock* CDualFmc::NdBlock() const { return block_ ? GenericBlock::AreaAt<FmsNdBlock>(block_) : nullptr; }
McduScreenArea* CDualFmc::Screens() const { return block_ ? GenericBlock::AreaAt<McduScreenArea>(block_) : nullptr; }

std::uint32_t CDualFmc::FmgsPhase() const { return GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase); }

void CDualFmc::Update(double dt) {
    if (!block_) return;
    ++frameCounter_;
    McduScreenArea* screens = Screens();
    for (McduScreenBlock& s : screens->side) s.fmcUpdateCount = frameCounter_;
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    if (GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;

    FmsInputs();
    const FmsInputBlock& in = active_->data.FmsInput;
    screens->side[0].mcduActive = in.mcdu1Active;
    screens->side[1].mcduActive = in.mcdu2Active;
    LampTest();
    UpdateMcduPower();

    const bool eitherPowered = active_->data.McduPowered[0] || active_->data.McduPowered[1];
    powered_ = HoldTimer(eitherPowered, kPowerHoldTime, powerHoldTimer_, dt_);
    if (powerHoldTimer_ < 0.0) powerHoldTimer_ = 0.0;
    if (powered_) DoPoweredModel(dt_);
    else DoUnPoweredModel();

    DoneReset();
    lampTestBefore_ = GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag) ? 1 : 0;
    ShowDebugPage();
    std::memcpy(static_cast<unsigned char*>(block_) + McduScreenBlock::kCopyOffset, screens, sizeof(McduScreenArea));

    FmcSharedData& d = active_->data;
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    if (phase == CPhaseOfFlight::FMS_POF_GO_AROUND && lastFmgsPhase_ != phase) {
        d.DecelSequenced = 0;
        mcdu_[0].ResetCruiseLevel();
    }
    lastFmgsPhase_ = phase;
    if (d.DestinationUpdated) {
        active_->performance.UpdateFuelOnBoardPredictions();
        d.DestinationUpdated = 0;
    }
    const double selected = static_cast<double>(d.FmsInput.fcuAltitude) * 100.0 * kFeetToMetres;
    aboveSelectedAltitude_ = static_cast<double>(d.FmsInput.standardAltitude) - kAboveSelectedMargin > selected ? 1 : 0;
}

void CDualFmc::LampTest() {
    const bool lamp = GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag) != 0;
    for (McduScreenBlock& s : Screens()->side) {
        const bool display = s.mcduActive != 0;
        if (lamp && display) s.leftLampCode = s.rightLampCode = 3;
        else if (lampTestBefore_ && (!lamp || !display)) s.leftLampCode = s.rightLampCode = 0;
    }
}

void CDualFmc::UpdateMcduPower() {
    const FmsInputBlock& in = active_->data.FmsInput;
    const std::uint8_t supplied[2] = {in.mcdu1Active, in.mcdu2Active};
    for (int side = 0; side < 2; ++side) {
        mcduPowerTimer_[side] = supplied[side] ? mcduPowerTimer_[side] + dt_ : 0.0;
        active_->data.McduPowered[side] = mcduPowerTimer_[side] > kMcduPowerUpTime ? 1 : 0;
    }
}

void CDualFmc::DoneReset() {
    if (FmgsPhase() == CPhaseOfFlight::FMS_POF_DONE) {
        if (resetAtDone_) return;
        if (!printPagesReset_) {
            for (CMcduManagement& m : mcdu_) m.ResetPrintPages();
            printPagesReset_ = 1;
        }
        ResetFms();
        resetAtDone_ = 1;
        return;
    }
    if (resetAtDone_)
        for (CMcduManagement& m : mcdu_) m.ResetWindHistory();
    resetAtDone_ = 0;
    printPagesReset_ = 0;
}

void CDualFmc::DoPoweredModel(double dt) {
    Plan& a = *active_;
    Plan& s = *secondary_;
    a.route.CheckWaypointIndex();
    s.route.CheckWaypointIndex();
    a.data.PoweredTime += dt;
    if (++taskSlot_ >= kTaskSlots) taskSlot_ = 0;
    powerOff_.SetBool(false);
    if (powerOff_.Fell()) log_.Log("CDualFmc::DoPoweredModel->MCDU Powerwed On");
    SetClearFlag(0);
    SetClearFlag(1);

    const FmsInputBlock& in = a.data.FmsInput;
    const CPerformanceManager::IterateRecord record{FmgsPhase(), FiniteOr(in.groundSpeed, 0.0),
                                                    FiniteOr(in.standardAltitude, 0.0), FiniteOr(in.baroAltitude, 0.0)};
    mcdu_[0].Update();
    mcdu_[1].Update();
    DescentSpeed();
    RunTaskSlot(record);
    LateralSteering();
    FmsToHsi(taskSlot_);
    AltitudeTarget();
    CruiseVerticalSpeed();

    const bool left = Screens()->side[0].mcduActive != 0;
    const bool right = Screens()->side[1].mcduActive != 0;
    messages_[0].DoMessages(left);
    messages_[1].DoMessages(right && !left);
    ShowCrewMessage();

    if (frameCounter_ % kBurnInterval == 0) {
        const double factor = GetFiniteField(block_, GenericBlock::kSpeedFactor, 1.0);
        a.performance.UpdateFuelBurn(kBurnInterval * dt, factor);
        a.performance.UpdateGrossWeightBurn(kBurnInterval * dt, factor);
    }
    SecondaryCheck();
}

void CDualFmc::RunTaskSlot(const CPerformanceManager::IterateRecord& record) {
    Plan& a = *active_;
    Plan& s = *secondary_;
    switch (taskSlot_) {
        case 0:
            a.performance.Iterate(record);
            s.performance.Iterate(record);
            OutputRadios();
            OutputPulses();
            OutputDestinationAltitude();
            ClimbDerate();
            break;
        case 1:
            a.route.Update();
            s.route.Update();
            GreenDotOutputs();
            AtsCommands();
            OutputDescentMonitor();
            PromotePendingIls();
            break;
        case 2:
            a.performance.Iterate(record);
            s.performance.Iterate(record);
            FmsToIrs();
            OutputPulses();
            AccelerationData();
            OutputArrival();
            OutputWeights();
            break;
        case 3:
            a.route.Update();
            s.route.Update();
            AtsCommands();
            OutputMinimums();
            OutputApproachDeviation();
            OutputTransitionAltitude();
            break;
        case 4:
            CheckDataBaseSwap();
            DeleteTopOfClimbInCruise();
            a.performance.Iterate(record);
            s.performance.Iterate(record);
            OutputShortFlight();
            ApproachFlags();
            break;
        default:
            DeleteAltitudeConstraintWaypoint();
            OutputVSpeeds();
            a.route.Update();
            s.route.Update();
            FlexTemperature();
            HoldFlag();
            UpdateNavigationAccuracy();
            OutputTakeOffFlaps();
            break;
    }
}

void CDualFmc::DeleteTopOfClimbInCruise() {
    if (tocDeleted_ || FmgsPhase() != CPhaseOfFlight::FMS_POF_CRUISE) return;
    active_->route.DeleteTopOfClimb();
    tocDeleted_ = 1;
}

// A climb-to-altitude leg ends at its altitude in any phase of the flight:
// an aircraft set in the air above it (In Air at a cruise level, the phase the
// cruise's) is past it at once, and does not turn back to fly it.
void CDualFmc::DeleteAltitudeConstraintWaypoint() {
    switch (FmgsPhase()) {
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_CLIMB:
        case CPhaseOfFlight::FMS_POF_CRUISE:
        case CPhaseOfFlight::FMS_POF_DESCENT:
        case CPhaseOfFlight::FMS_POF_APPROACH:
        case CPhaseOfFlight::FMS_POF_GO_AROUND: active_->route.DeleteAltCtlWaypoint(); break;
        default: break;
    }
}

void CDualFmc::SetClearFlag(int side) {
    const McduKeyRecord* keys = mcdu_[side].GetKeyRecord();
    clrKey_[side].SetBool(keys && keys->clrOnMessage != 0);
    if (!clrKey_[side].Rose()) return;
    if (messages_[side].McduMessageShown()) {
        log_.Log("CDualFmc::SetClearFlag->Setting McduData->ClearSet to false");
        messages_[side].SendClrPressedNow();
        messages_[side].ClearMcduMessage();
        active_->data.ClearSet[side] = 0;
        return;
    }
    log_.Log("CDualFmc::SetClearFlag->Setting McduData->ClearSet");
    active_->data.ClearSet[side] = 1;
    secondary_->data.ClearSet[side] = 1;
    if (active_->data.PageResult[side]) mcdu_[side].ShowMessage("CLR");
}

void CDualFmc::ShowCrewMessage() {
    char text[23];
    int colour = 0;
    if (!active_->route.TakeMessage(text, sizeof text) &&
        !active_->performance.TakeScratchPadMessage(text, sizeof text, &colour))
        return;
    messages_[0].SetMessage(text, colour);
    messages_[1].SetMessage(text, colour);
}

void CDualFmc::SecondaryCheck() {
    FmcSharedData& s = secondary_->data;
    s.SecondaryCopyValid = 1;
    if (active_->data.FmsInput.afcsMode != 5) return;
    const CWayPoint* to = secondary_->route.GetWayPoint(1);
    const FmsNdBlock* nd = NdBlock();
    char ident[sizeof nd->toIdent + 1];
    CopyText(ident, nd->toIdent, sizeof ident);
    s.SecondaryCopyValid = to && std::strcmp(to->GetIdent(), ident) == 0 ? 1 : 0;
}

void CDualFmc::DoUnPoweredModel() {
    powerOff_.SetBool(true);
    if (powerOff_.Rose()) {
        log_.Log("CDualFmc::DoUnPoweredModel->MCDU Powerwed Off");
        ResetFms();
    }
    active_->data.HelpText = helpTextSaved_;
    ResetDirectToSteering();
}

// ---- Shell services --------------------------------------------------------------------------------

int CDualFmc::GetNumberOfWaypoints() { return active_->route.GetNumberOfWayPoints(); }

CWayPoint* CDualFmc::GetWayPointCopy(int slot) {
    const CWayPoint* w = active_->route.GetWayPoint(slot);
    if (!w) return nullptr;
    wayPointCopy_ = *w;
    return &wayPointCopy_;
}

double CDualFmc::FromWaypointValue(double (CWayPoint::*value)() const) {
    const CWayPoint* w = active_->route.GetWayPoint(0);
    return w ? (w->*value)() : 0.0;
}

double CDualFmc::GetFromWaypointLatitude() { return FromWaypointValue(&CWayPoint::GetLatitude); }
double CDualFmc::GetFromWaypointLongitude() { return FromWaypointValue(&CWayPoint::GetLongitude); }
double CDualFmc::GetFromWaypointCourse() { return FromWaypointValue(&CWayPoint::GetCourse); }

// ---- Situation-file sections ----------------------------------------------------------------------

void CDualFmc::RouteFrame() {
    active_->route.Update();
    secondary_->route.Update();
}

bool CDualFmc::StoreFlightPlans(SettingsFileClass* file) {
    if (!file) return false;
    bool ok = file->WriteLine(" ") && file->WriteLine("[FMGS_ACT]");
    active_->route.StoreFlightPlan(file);
    ok = file->WriteLine(" ") && file->WriteLine("[FMGS_SEC]") && ok;
    secondary_->route.StoreFlightPlan(file);
    return ok;
}

// The file keeps the departure by its names and its runway waypoint, not the
// take-off data the departure page wrote: they are taken again from the
// plan's runway, as the page would have written them.
void CDualFmc::RestoreTakeOffData(Plan& plan) {
    FmcSharedData& d = plan.data;
    d.TakeOffDataValid = 0;
    d.TakeOffDataValue = 0.0;
    if (!d.DepartureExist) return;
    const CWayPoint* runway = plan.route.GetWayPoint(0);
    if (runway && runway->GetType() == RUNWAY_WAYPOINT) {
        CopyText(d.TakeOffDataText, runway->GetIdent(), sizeof d.TakeOffDataText);
    } else {
        // Saved once the plan had sequenced its runway: the origin and the
        // DEPART_RNWY text ("27R", "   27R" or "ILS27R", as the DEPARTURE
        // page lists it) name the runway still.
        char origin[sizeof d.Origin + 1], name[sizeof d.DepartureTexts[0] + 1];
        CopyText(origin, d.Origin, sizeof origin);
        CopyText(name, d.DepartureTexts[0], sizeof name);
        RemoveBlanks(origin);
        RemoveBlanks(name);
        const char* number = name;
        if (std::strncmp(number, "ILS", 3) == 0 || std::strncmp(number, "RNV", 3) == 0) number += 3;
        if (!origin[0] || !number[0]) return;
        FormatText(d.TakeOffDataText, sizeof d.TakeOffDataText, "%s%s", origin, number);
    }
    RunwayManager runways;  // the process's one runway table
    RunwayRecord record{};
    const int index = runways.FindRunway(d.TakeOffDataText);
    if (index > 0 && runways.GetRunwayRecord(index, &record)) d.TakeOffDataValue = FiniteOr(record.length, 0.0);
    d.TakeOffDataValid = 1;
}

void CDualFmc::RestoreFlightPlans(const char* fileName) {
    const struct {
        Plan* plan;
        const char* section;
    } plans[] = {{active_.get(), kActiveSection}, {secondary_.get(), kSecondarySection}};
    bool present[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        Ini_File_Reader probe;
        std::int32_t count = 0;
        if (!fileName || !probe.OpenFile(fileName)) return;
        probe.LookForValue(plans[i].section, "WPTS", count);
        present[i] = probe.LastLookup() != Ini_File_Reader::Lookup::NoSection;
    }
    // A file holding neither section changes nothing.
    if (!present[0] && !present[1]) return;

    // Each plan read starts from what a reset leaves, so that nothing of the
    // plan before it outlives the load; a plan whose section the file lacks
    // stays as it is. The aircraft's inputs and the MCDUs' supply are no part
    // of a plan: the load keeps them (a powered MCDU stays on its page).
    const FmsInputBlock inputs[2] = {active_->data.FmsInput, secondary_->data.FmsInput};
    const std::uint8_t mcduPowered[2] = {active_->data.McduPowered[0], active_->data.McduPowered[1]};
    const double mcduPowerTimers[2] = {mcduPowerTimer_[0], mcduPowerTimer_[1]};
    if (present[0] && present[1]) ResetFms();
    else ResetPlan(present[0] ? *active_ : *secondary_);
    active_->data.FmsInput = inputs[0];
    secondary_->data.FmsInput = inputs[1];
    // The weights below are made in the phase of flight the aircraft is in
    // now, which the load has just set (a situation on the ground is before
    // take-off), not in the one the last update read before the load.
    if (block_) active_->data.FmsInput.fmgsPhase = secondary_->data.FmsInput.fmgsPhase = FmgsPhase();
    for (int side = 0; side < 2; ++side) {
        active_->data.McduPowered[side] = mcduPowered[side];
        mcduPowerTimer_[side] = mcduPowerTimers[side];
    }

    for (int i = 0; i < 2; ++i) {
        if (!present[i]) continue;
        plans[i].plan->route.ClearFlightPlan();
        plans[i].plan->route.RestoreFlightPlan(fileName, plans[i].section);
        RestoreTakeOffData(*plans[i].plan);
    }
    active_->data.HelpText = helpTextSaved_;

    // The weights, fuel and speeds of both plans, from the active plan's ZFW.
    const double zfw = active_->data.Zfw.Value;
    for (Plan* p : {active_.get(), secondary_.get()}) {
        FmcSharedData& d = p->data;
        d.BlockFuelValue = d.FuelOnBoard;
        CPerformanceManager& perf = p->performance;
        perf.SetZeroFuelWeight(zfw);
        perf.SetWeightChanged();
        perf.SetBlockFuelUnlimited(d.FuelOnBoard / 1000.0);
        perf.RecomputeFuelIfValid();
        perf.UpdateFuelOnBoardPredictions();
        perf.UpdateWeights();
        perf.ComputeApproachSpeed();
    }
    for (int page : {78, 26})
        for (CMcduManagement& m : mcdu_) m.SetPageId(page);
    if (block_) {
        // The first predictions start from the aircraft's position.
        FmsInputBlock& in = active_->data.FmsInput;
        in.latitude = GetFiniteField(block_, flight_model_out::kLatitude, in.latitude);
        in.longitude = GetFiniteField(block_, flight_model_out::kLongitude, in.longitude);
    }
    mcdu_[0].ResetRadNav();
}
