/*
 * Runs one step of the electrical network from a single snapshot of the block, taken in
 * ReadInputs. Failures, panel and batteries come first, then the sources, the ECMU decisions and
 * the contactors, and only then the AC buses, TRs, DC buses and loads. Outputs, inoperative
 * systems, the debug page and the state copy close the step. The steps share their results through
 * members, so their order is part of the logic. A total freeze stops everything after the
 * snapshot, and without a block no step runs.
 */
#include "Z26_Elex.h"

#include <cmath>

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecPageRecords.h"
#include "ElexInputFields.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "PhaseOfFlightOut.h"
#include "Z26_EnginesOut.h"

using namespace elex_fields;

namespace {
// Malfunction records of the failures, in the order of Z26_Elex::Failure.
constexpr int kFailureRecords[Z26_Elex::kFailureCount] = {14, 15, 16, 17, 18, 58, 59, 73, 82, 83, 90};

// Any non-zero byte counts as set, not just 1.
bool Set(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }
}  // namespace

// The four load filters differ only in their constants; SetUpUnits gives them their time step and
// starting output.
Z26_Elex::Z26_Elex(void* block)
    : BaseModel(block),
      loadFilter_{{EngineeringFilter::kWashout, 140.0, 70.0},
                  {EngineeringFilter::kWashout, 120.0, 50.0},
                  {EngineeringFilter::kWashout, 80.0, 35.0},
                  {EngineeringFilter::kWashout, 50.0, 35.0}} {
    SetUpUnits();
}

Z26_Elex::~Z26_Elex() = default;

// Called once from the constructor. The panel pointers refer to areas inside the block and are not
// owned, so the block must outlive this object. Without a block they stay null, which Iterate
// guards against by returning at once.
void Z26_Elex::SetUpUnits() {
    SetUpGenerators();
    SetUpBatteries();
    if (block_) {
        elecLights_ = GenericBlock::AreaAt<ElecPanelLights>(block_);
        elecSwitches_ = GenericBlock::AreaAt<ElecPanelSwitches>(block_);
        emerLights_ = GenericBlock::AreaAt<EmerElecPanelLights>(block_);
        emerSwitches_ = GenericBlock::AreaAt<EmerElecPanelSwitches>(block_);
    }
    SetUpBuses();
    SetUpOutputs();
    for (std::int32_t& c : contactor_) c = 0;
    for (EngineeringFilter& f : loadFilter_) {
        f.SetTimeStep(0.1);
        // Starts the filters from a settled 25 instead of letting them build up from nothing.
        f.SetOutput(25.0);
    }
    gpcu_.SetBlock(block_);
    // Index and side agree: ecmu_[0] is unit 1 with external B and the ties, ecmu_[1] is unit 2
    // with external A.
    ecmu_[0].SetUp(block_, 0);
    ecmu_[1].SetUp(block_, 1);
    for (bool& f : failure_) f = false;
    emerGenManualLatch_ = false;
    debug_.SetDescriptor(kDebugPageId, 11, "Z26 ELEC SYS", block_);
    // External unit A starts connected and B does not, until SetExtPowerA or SetExtPowerB changes
    // it.
    extPowerAConnected_ = true;
    extPowerBConnected_ = false;
}

bool Z26_Elex::Initialise() {
    // Static, so all instances share the one flag.
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Elex",
                        {"%Z% KT-P-0032 KT_P_0032_Z26_ELEX Z26_Elex $Revision: 1.3 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_ELEX Z26_Elex $Revision: 1.3 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Generators $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_AcModel $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Bateries $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Trus $Revision: 1.1 $ ",
                         "%Z% KT_ELEC KT2140 Tr $Revision: 1.1 $ ",
                         "%Z% KT_ELEC KT2140 Tr $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Panel $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_BusBars $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Out $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX GndFlt $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Contactors $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Trus $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Inops $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX ElexMalfs $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_Debug $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_EmerGen $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX Z26_StaticInv $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-ELEX CbMon $Revision: 1.1 $ "});
    return block_ != nullptr;
}

// Clears what is latched, not the network itself: contactors, buses and the external power
// connections keep their state, and the steps that follow in Iterate work them out afresh where
// they depend on the latches.
void Z26_Elex::Reset() {
    emerGenManualLatch_ = false;
    ResetBatteries();
    // Pending disconnect requests are dropped before the IDGs are connected again, so that none is
    // left over from before the reset.
    idgDisconnectRequest_[0] = idgDisconnectRequest_[1] = false;
    ConnectIdgs();
    // A protection latch (overload, out of tolerance) goes with the reset.
    for (ElectricalGenerator& g : generator_) g.ResetFaults();
}

void Z26_Elex::Iterate(double dt) {
    if (!block_) return;
    // The snapshot must come before the freeze test, since the freeze flag is part of it. Freeze
    // also takes priority over a systems reset: a reset flag seen while frozen has no effect in
    // that step.
    ReadInputs();
    if (in_.freeze) return;
    if (in_.systemsReset) {
        Reset();
        ResetBatteries();
    }
    // A NaN, infinite, zero or negative step becomes 0, so the update still runs but with no
    // elapsed time.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    outsideAirTemp_ = in_.outsideAirTemp;
    halfOutsideAirTemp_ = 0.5 * outsideAirTemp_;

    // The failures are copied first, so that the steps after it work with this step's set.
    CopyFailures();
    UpdateCbMonitor();
    UpdateAcLostFlag();
    UpdatePanel();
    UpdateBatteries();
    UpdateGroundFlightBuses();
    UpdateEmergencyGenerator();
    UpdateStaticInverter();
    UpdateSources();
    // The ECMUs decide after the sources are known and before the contactors are updated; the
    // buses then follow the contactors. Moving one of these calls would make a later stage work
    // with the previous step's state.
    UpdateEcmus();
    gpcu_.Iterate(dt_);
    UpdateContactors();
    UpdateAcBuses();
    UpdateTrs();
    UpdateDcBuses();
    ApplyBusLoads();
    UpdateOutputs();
    UpdateInops();
    WriteDebugPage();
    // Last, so that the copy holds the finished state of this step. A frozen step never gets here,
    // and the copy keeps its previous values.
    CopyState();
}

// Needs a block and the panel pointers from SetUpUnits; Iterate checks the block before calling.
// The steps should use in_ rather than read these fields again, so that one update sees one
// consistent set.
void Z26_Elex::ReadInputs() {
    const void* b = block_;
    Inputs& in = in_;
    in.freeze = Set(b, GenericBlock::kTotalFreeze);
    in.systemsReset = Set(b, GenericBlock::kSystemsReset);
    // Temperatures and speeds beyond any the aircraft meets are held at the
    // ends of their ranges, so that no sum of them overflows.
    in.outsideAirTemp = Limit(-100.0, GetFiniteField<double>(b, kOutsideAirTemperature, 15.0), 100.0);
    // The engine output records lie kStride bytes apart, so e = 0 reads engine 1 at the base
    // offset and e = 1 engine 2 one stride further on.
    for (int e = 0; e < 2; ++e) {
        in.n1[e] =
            Limit(0.0, GetFiniteField<double>(b, engines_out::kEngine1N1 + EngineOutputArea::kStride * e, 0.0), 200.0);
        in.n2[e] = Limit(0.0, GetFiniteField<double>(b, kEngine1N2 + EngineOutputArea::kStride * e, 0.0), 200.0);
        in.slat[e] = GetFiniteField<double>(
            b, e == 0 ? flight_control_surfaces::kSlatLeftPosition : flight_control_surfaces::kSlatRightPosition, 0.0);
    }
    in.apuSpeed = Limit(0.0, GetFiniteField<double>(b, kApuSpeed, 0.0), 200.0);
    in.groundPower = Set(b, GenericBlock::kGroundPowerConnected);
    // One main gear off the ground is enough to make this false.
    in.gearOnGround = Set(b, kGearLeftOnGround) && Set(b, kGearRightOnGround);

    const auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_);
    in.lampTest = Set(b, GenericBlock::kLampTestFlag);
    in.bankSys2 = supplies->bankSys2 != 0;
    in.bankStatInv = supplies->bankStInv != 0;
    in.bankEss = supplies->bankEss != 0;

    const ElecPanelSwitches& s = *elecSwitches_;
    in.batterySwitch[kBattery1] = s.bat1 != 0;
    in.batterySwitch[kBattery2] = s.bat2 != 0;
    in.batterySwitch[kApuBattery] = s.apuBat != 0;
    in.galley = s.galley != 0;
    in.commercial = s.commercial != 0;
    in.acEssFeed = s.acEssFeed != 0;
    in.busTie = s.busTie != 0;
    in.idg[0] = s.idg1 != 0;
    in.idg[1] = s.idg2 != 0;
    in.gen[0] = s.gen1 != 0;
    in.gen[1] = s.gen2 != 0;
    in.apuGen = s.apuGen != 0;
    in.landRecovery = emerSwitches_->landRecovery != 0;
    in.emerGenTest = emerSwitches_->test != 0;
    in.emerGenManOn = emerSwitches_->manOn != 0;

    in.apuMaster = Set(b, kApuMasterSwitch);
    in.apuAvailable = Set(b, kApuAvailable);
    in.apuStarting = Set(b, kApuStarting);
    in.greenHeavyUsers = Set(b, kGreenHeavyUsers);
    in.greenHeavyPressure = GetFiniteField<double>(b, kGreenHeavyPressure, 0.0);
    in.ratDeployed = Set(b, kRatDeployed);
    in.ratPressureOk = Set(b, kRatPressureOk);
    in.greenPressurised = Set(b, kGreenPressurised);
    in.airspeed = GetFiniteField<double>(b, kCalibratedAirspeed, 0.0);
    in.flightPhase = GetField<std::int32_t>(b, phase_of_flight::kFmgsPhase);
    // The table is indexed by Failure: kAcBus1Fail is 5 and reads record 58. A new failure needs
    // its record number at the same position, because a missing entry would compile as 0 and read
    // record 0.
    for (int f = 0; f < kFailureCount; ++f) in.failure[f] = MalfunctionRecords::IsActive(b, kFailureRecords[f]);
}

void Z26_Elex::CopyState() {
    auto* copy = GenericBlock::AreaAt<ElexStateCopyArea>(block_);
    for (int c = 0; c < kContactorCount; ++c) copy->contactor[c] = contactor_[c];
    for (int u = 0; u < kGeneratorCount; ++u) copy->sourceAvailable[u] = sourceAvailable_[u];
    for (int u = 0; u < kBatteryCount; ++u) copy->battery[u] = batteryRecord_[u];
    // The position in this list is the index in the copy area, for example mainGalleyShed_ at 6.
    // Reordering it would change what readers of the area see.
    const bool shed[8] = {acEssShedShed_,     acEssGndShed_,  acLndRcvyShed_,  dcEssShedShed_,
                          dcLndRcvyShedShed_, commercialOff_, mainGalleyShed_, partGalleyShed_};
    for (int i = 0; i < 8; ++i) copy->shed[i] = shed[i];
}
