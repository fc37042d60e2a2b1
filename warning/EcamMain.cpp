// The flight-warning computers' model: construction, power, status bytes,
// E/WD head flags and faults.
#include "EcamMain.h"

#include <new>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "EcamPanelOutputs.h"
#include "EwdLineArea.h"
#include "FwcOutputFields.h"
#include "GlareShieldPanelArea.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kPanelKeys = EcamPanelOutputs::kOffset;
constexpr std::size_t kNarrowPanelKeys = EcamPanelOutputs::kNarrowBodyOffset;
constexpr std::size_t kClrLight = fwc_fields::kClrLight;
constexpr std::int32_t kACalloutFault = 948561;
constexpr std::int32_t kFwcFaultBase = 3746589;
constexpr std::int32_t kSdacFaultBase = 3746599;
}  // namespace

// Shm must be set before Initialise, which binds the logic and the collector only when there is a
// block.
EcamMain::EcamMain(void* shm, int fit, CEcamWarningEngine* engine) : Logic(engine) {
    Shm = static_cast<unsigned char*>(shm);
    Initialise(fit);
    // If the allocation fails the pointer stays null and ReportFaults skips posting.
    if (Shm) FaultReporter.reset(new (std::nothrow) CSystemFaultReporter(Shm));
    SetDebugDescriptor();
    Data.PageRequestReason = 0;
    Data.RequestedSdPage = 0;
    if (Shm) ReadFltCtlInputs();
    // Must follow Initialise, which zeroes the whole record and this pointer with it.
    Data.TopRecord = &BlankRecord;
}

EcamMain::~EcamMain() = default;

void EcamMain::Initialise(int fit) {
    Data = EcamInterfaceData{};
    if (Shm) {
        Logic.Initialise(Shm, &Data);
        Collector.Initialise(Shm, &Data);
    }
    FwcPowerTimer = 0.0;
    SetAircraftFit(fit);
}

void EcamMain::SetAircraftFit(int fit) {
    // Every fit outside the narrow-body family keeps the wide-body areas, so
    // the panel areas every step uses are always bound.
    NarrowBody = fit >= 10 && fit <= 13;
    MasterButtonsCapt = glareshield::OutputsAt(0, NarrowBody);
    MasterButtonsFo = glareshield::OutputsAt(1, NarrowBody);
    MasterLightsCapt = glareshield::InputsAt(0, NarrowBody);
    MasterLightsFo = glareshield::InputsAt(1, NarrowBody);
    if (!NarrowBody) {
        Logic.SetPanelAreas(kPanelKeys, kClrLight);
        return;
    }
    Logic.SetPanelAreas(kNarrowPanelKeys, kClrLight);
    // The wide-body path returns before this point and relies on the collector's default of false.
    Collector.SetNarrowBody(true);
    Logic.SetNarrowBody();
}

bool EcamMain::Flag(std::size_t offset) const { return Shm[offset] != 0; }
std::int32_t EcamMain::Word(std::size_t offset) const { return GetField<std::int32_t>(Shm, offset); }
double EcamMain::Double(std::size_t offset) const { return GetField<double>(Shm, offset); }
float EcamMain::Float(std::size_t offset) const { return GetField<float>(Shm, offset); }
std::int32_t EcamMain::AuralCode() const { return Word(kEcamAuralCode); }
void EcamMain::SetAuralCode(std::int32_t code) { SetField<std::int32_t>(Shm, kEcamAuralCode, code); }

void EcamMain::Reset() { Logic.Reset(); }

void EcamMain::Iterate(double dt) {
    if (!Shm) return;
    Dt = dt;
    // Runs before the freeze check, so the power timer keeps counting during a total freeze, while
    // the outputs below keep their last values.
    UpdatePowerTimers();
    if (Flag(kTotalFreeze)) {
        StopAural();
        return;
    }
    // Collected before the logic runs, so that it sees the system data of the same step;
    // ReportFaults uses that data too.
    Collector.Collect(dt);
    Logic.Iterate(dt);
    UpdateMasterLights();
    UpdateAuralRequests();
    WriteEwdFlags();
    ReportFaults();
    WriteDebugPage();
    WritePowerOutputs();
}

void EcamMain::UpdatePowerTimers() {
    const bool p1 = Flag(NarrowBody ? kNarrowFwcPower1 : kFwcPower1);
    const bool p2 = Flag(NarrowBody ? kNarrowFwcPower2 : kFwcPower2);
    // Each SDAC takes its power state from the FWC of the same number.
    Fwc1Powered = Sdac1Powered = p1;
    Fwc2Powered = Sdac2Powered = p2;
    // One timer serves both computers. It rises while either has power and falls at the same rate
    // while neither has, so a short loss costs only its own length: from 5 s, a 2 s loss leaves 3
    // s and no restart from zero.
    FwcPowerTimer += (p1 || p2) ? Dt : -Dt;
    // The upper limit also bounds how long the parts stay enabled after power is lost, since the
    // timer has to run down below each threshold.
    FwcPowerTimer = Limit(0.0, FwcPowerTimer, kPowerTimerLimit);
    Logic.SetPowered(FwcPowerTimer > kLogicPowerTime);
    Collector.SetEnabled(FwcPowerTimer > kCollectorPowerTime);
    AuralPowerOk = FwcPowerTimer > kAuralPowerTime;
    // Passes on the momentary state of each computer, without the delay of the timer.
    Logic.SetFwcStatus(Fwc1Powered, Fwc2Powered);
}

void EcamMain::WritePowerOutputs() {
    // The order is the layout in the block: five SDAC bytes (1, 2, both, either, neither), then
    // the same five for the FWCs. With only number 1 powered each group reads 1, 0, 0, 1, 0.
    const bool out[10] = {Sdac1Powered, Sdac2Powered, Sdac1Powered && Sdac2Powered, Sdac1Powered || Sdac2Powered,
                          !Sdac1Powered && !Sdac2Powered, Fwc1Powered, Fwc2Powered, Fwc1Powered && Fwc2Powered,
                          Fwc1Powered || Fwc2Powered, !Fwc1Powered && !Fwc2Powered};
    for (int i = 0; i < 10; ++i) Shm[kPowerOutputs + i] = out[i] ? 1 : 0;
}

// The status reminder needs a non-zero fault count, no warning or caution on show, and an SD page
// other than 17, the id that DisplayedPage gives for STATUS.
void EcamMain::WriteEwdFlags() {
    auto* area = Shm + EwdLineArea::kWarningOffset;
    // The RESETTING lines are not counted as a warning, yet the reminder gives way to them as to one.
    const bool reminder = GetField<std::int32_t>(Shm, kActiveFaultCount) != 0 && Data.WarningCount < 1 &&
                          !Logic.IsResettingShown() && Data.CautionCount < 1 && Data.DisplayedSdPage != 17;
    area[offsetof(EwdLineArea, overflow)] = Logic.IsOverflow() ? 1 : 0;
    area[offsetof(EwdLineArea, statusReminder)] = reminder ? 1 : 0;
    area[offsetof(EwdLineArea, advisory)] = Logic.HasAdvisory() ? 1 : 0;
}

void EcamMain::ReportFaults() {
    // These flags come from the collector, which holds its last values while disabled, so the
    // callout fault then holds too. They are updated even without a reporter.
    ACalloutUnit1 = Data.SystemData.FwcBus1Lri58Powered;
    ACalloutUnit2 = Data.SystemData.FwcBus1Lri59Powered;
    if (!FaultReporter) return;
    // The callout fault needs both units lost; one powered unit clears it.
    if (!ACalloutUnit1 && !ACalloutUnit2) FaultReporter->PostFault("A/CALLOUT", kACalloutFault, 1);
    else FaultReporter->ClearFault(kACalloutFault);
    FaultReporter->PostDualUnitFault(Fwc1Powered, Fwc2Powered, "FWC", kFwcFaultBase);
    // As the SDAC states mirror those of the FWCs, both calls get the same pair of states.
    FaultReporter->PostDualUnitFault(Sdac1Powered, Sdac2Powered, "SDAC", kSdacFaultBase);
}
