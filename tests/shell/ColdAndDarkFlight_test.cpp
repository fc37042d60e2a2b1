// The sample flight from a cold and dark cockpit in the headless main dialog,
// faster than real time: the batteries, the APU on them with its generator
// and bleed, the sample situation loaded once the flight management has
// power, the hydraulic and fuel pumps, the inertial references to NAV and
// both engines started on the engine start panel, all through the overhead
// and pedestal panels as an outside cockpit interface works them; then Auto
// T/O, AP 1 and the managed climb, one printed line per step with its time.
// The whole flight from a warm cockpit flies the rest.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "AfcsFields.h"
#include "AirDataArea.h"
#include "CockpitFieldCopy.h"
#include "CockpitShm.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "EngineFeedFields.h"
#include "FcuPanelOutputs.h"
#include "FmsTargetBlock.h"
#include "FuelAirInputs.h"
#include "GenericBlockMap.h"
#include "HeadlessFlightFixture.h"
#include "HydPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "PedestalPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "QuickStartData.h"
#include "SamplePlan.h"
#include "ShellFields.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"
#include "Z26_EnginesOut.h"

namespace {
using fuelair_inputs::AirPanelSwitches;
using fuelair_inputs::FuelPanelSwitches;

// Under the sanitizers the ten minutes of the inertial alignment cost most of
// the run: there the instructor's quick alignment follows the engine start,
// and the run ends once CLB is engaged (the plain build waits for the
// references to align on their own and climbs through FL100).
constexpr bool kShortRun = testsupport::kUnderSanitizers;

class ColdAndDarkFlightTest : public HeadlessFlightTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
        // As VELTRANE_COLD_AND_DARK gives it: set before the first step, so
        // that the start neither resets the panels nor connects the ground cart.
        dialog_->GetCockpitManager().SetColdAndDark(true);
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
    }

    // A short-cut key pressed and let go, as the keyboard gives it.
    void Key(int code) {
        dialog_->OnKeyDown(code);
        Frames(3);
        dialog_->OnKeyUp(code);
        Frames(25);
    }

    const ElexBusRecord& Bus(int bus) const { return GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[bus]; }
    int Source(int bus) const { return Bus(bus).powered ? Bus(bus).sourceId : -1; }
    const PneumaticArea& Pneumatics() const { return *GenericBlock::AreaAt<PneumaticArea>(block_); }
    const AdirsArea& Adirs() const { return *GenericBlock::AreaAt<AdirsArea>(block_); }
    // One line of a step: done or not, its simulated time from the start of the run and its figures.
    void Step(const char* what, bool done, const char* format = "", double a = 0.0, double b = 0.0) {
        char figures[160];
        std::snprintf(figures, sizeof figures, format, a, b);
        std::printf("%-10s %s at %4.0f s%s%s\n", what, done ? "done" : "NOT done", Time() - start_,
                    figures[0] ? "; " : "", figures);
    }

    FlightDialogs dialogs_;
    double start_ = 0.0;
};
}  // namespace

TEST_F(ColdAndDarkFlightTest, ThePanelsStartTheApuAndTheEnginesForAnAutoTakeOffIntoTheManagedClimb) {
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());  // START, RUN
    Frames(60);
    start_ = Time();
    ASSERT_EQ(Source(kBusDcEss), -1) << "cold and dark: nothing powered";
    ASSERT_FALSE(fmc_->IsPowered());

    // The batteries on the ELEC panel: DC ESS and the battery bus on them.
    ElecPanelSwitches& elec = Linked<ElecPanelSwitches>();
    elec.bat1 = elec.bat2 = elec.apuBat = 1;
    auto onBatteries = [&](int bus) {
        const int s = Source(bus);
        return s == kSourceBat1 || s == kSourceBat2 || s == kSourceBat12;
    };
    const bool batteries = FlyUntil(10.0, [&] { return onBatteries(kBusDcEss) && onBatteries(kBusBatBus); });
    Step("BATTERIES", batteries, "DC ESS and BAT BUS on the batteries");
    ASSERT_TRUE(batteries);

    // The inertial references to NAV on the ADIRS panel.
    AdirsPanelArea& adirs = Linked<AdirsPanelArea>();
    for (std::int32_t& selector : adirs.modeSelector) selector = AdirsPanelArea::kNav;
    Frames(30);
    const bool aligning = B(AdirsArea::kAnyAligning) != 0;
    Step("IRS NAV", aligning, "aligning");
    EXPECT_TRUE(aligning);

    // The APU on the batteries: MASTER SW, then START, on the overhead panel.
    LightSwitchOutputs& apuPanel = Linked<LightSwitchOutputs>();
    apuPanel.button[apu_out::kPanelMasterSwitch - offsetof(LightSwitchOutputs, button)] = 1;
    Frames(30);
    Press(apuPanel.button[apu_out::kPanelStart - offsetof(LightSwitchOutputs, button)]);
    const double apuStart = Time();
    const bool apu = FlyUntil(150.0, [&] { return B(apu_out::kPageAbove95) != 0; });
    Step("APU", apu, "N %.1f %% %.0f s after START", D(apu_out::kSpeed), Time() - apuStart);
    ASSERT_TRUE(apu) << "the APU did not start on the batteries";

    // The normal ELEC push buttons in: the APU generator on both AC buses.
    for (std::uint8_t* b : {&elec.galley, &elec.commercial, &elec.acEssFeed, &elec.busTie, &elec.idg1, &elec.idg2,
                            &elec.gen1, &elec.gen2, &elec.apuGen})
        *b = 1;
    const bool apuGen =
        FlyUntil(10.0, [&] { return Source(kBusAc1) == kSourceApuGen && Source(kBusAc2) == kSourceApuGen; });
    Step("APU GEN", apuGen, "AC 1 and AC 2 on the APU generator");
    ASSERT_TRUE(apuGen);

    // The sample situation loaded once the flight management has power; the
    // load ends frozen, so START and RUN again.
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    Step("LOADED", fmc_->Active().route.GetNumberOfWayPoints() > 2, "%.0f waypoints",
         fmc_->Active().route.GetNumberOfWayPoints());

    // APU BLEED, the hydraulic pumps (engine pumps on, electric pumps in AUTO)
    // and the main and centre tank pumps.
    AirPanelSwitches& air = Linked<AirPanelSwitches>();
    air.apuBleed = 1;
    HydPanelSwitches& hyd = Linked<HydPanelSwitches>();
    for (std::uint8_t* b : {&hyd.greenEng1Pump, &hyd.yellowEng2Pump, &hyd.greenEng2Pump, &hyd.blueEng1Pump,
                            &hyd.greenElec, &hyd.yellowElec, &hyd.blueElec})
        *b = 1;
    auto& pumps = *reinterpret_cast<FuelPanelSwitches*>(Linked<FuelPanelOutputs>().button);
    for (std::uint8_t* b : {&pumps.leftMain1, &pumps.leftMain2, &pumps.rightMain1, &pumps.rightMain2,
                            &pumps.leftCentre, &pumps.rightCentre})
        *b = 1;
    const double ambient = D(engine_feed_fields::DuctPressure(0));
    const bool bleed = FlyUntil(30.0, [&] {
        return Pneumatics().apuBleedOpen && D(engine_feed_fields::DuctPressure(0)) > ambient + 50000.0;
    });
    Step("APU BLEED", bleed, "left duct %.0f kPa above the ambient %.0f kPa",
         (D(engine_feed_fields::DuctPressure(0)) - ambient) / 1000.0, ambient / 1000.0);
    ASSERT_TRUE(bleed) << "no APU air in the left duct";

    // The engines on the engine start panel: IGN START, engine 2, engine 1, then NORM.
    EngineStartOutputs& engineStart = Linked<EngineStartOutputs>();
    engineStart.crank = engineStart.norm = 0;
    engineStart.ignStart = 1;
    Frames(60);
    auto startEngine = [&](int engine, std::size_t running) {
        const double t0 = Time();
        engineStart.master[engine] = 1;
        const bool started = FlyUntil(180.0, [&] { return B(running) != 0; });
        Step(engine ? "ENGINE 2" : "ENGINE 1", started, "running %.0f s after the master lever, N2 %.1f %%",
             Time() - t0, engines_out::OutputArea(block_, engine)->n2);
        return started;
    };
    ASSERT_TRUE(startEngine(1, engines_out::kEngine2Running)) << "engine 2 did not start on the APU air";
    ASSERT_TRUE(startEngine(0, engines_out::kEngine1Running)) << "engine 1 did not start on the APU air";
    engineStart.ignStart = 0;
    engineStart.norm = 1;
    air.apuBleed = 0;
    const bool engineGens =
        FlyUntil(30.0, [&] { return Source(kBusAc1) == kSourceGen1 && Source(kBusAc2) == kSourceGen2; });
    Step("ENG GENS", engineGens, "AC 1 on GEN 1, AC 2 on GEN 2");
    EXPECT_TRUE(engineGens);

    // The references aligned and AP 1 available.
    if (kShortRun) {
        dialogs_.quickStart = QuickStartData::kAdiru;
        dialog_->OnQuickStart();
    }
    const bool available = FlyUntil(1200.0, [&] {
        const AdirsArea& a = Adirs();
        bool nav = true;
        for (const AdiruRecord& unit : a.units) nav = nav && unit.irsMode == AdiruRecord::kNav;
        return nav && B(afcs_fields::kApAvailable) != 0;
    });
    Step("IRS ALIGN", available, kShortRun ? "quick alignment, AP 1 available" : "AP 1 available");
    ASSERT_TRUE(available) << "AP 1 not available";

    // The FCU: 3,000 ft for the initial climb (the cold cockpit has no preset).
    Fcu().selectedAltitude = 30;
    Frames(600);
    // Auto T/O, the gear up at 400 ft, AP 1, the levers to CL at the
    // thrust-reduction altitude, the sample's cruise level pushed on the FCU.
    ReleaseParkBrake();
    dialog_->OnAutoTakeoff();
    Release();
    const bool airborne = FlyUntil(300.0, [&] {
        return !B(undercarriage_fields::kOnGround) && D(terrain_out::kHeightAboveTerrain) > 400.0 * kFoot;
    });
    Step("TAKE-OFF", airborne, "400 ft at %.0f kt, lateral mode %.0f", CasKt(), I(afcs_fields::kLateralModeWord));
    ASSERT_TRUE(airborne);
    Key('G');
    Frames(360);  // airborne for the AFCS
    PressFcu(&FcuPanelOutputs::ap1Button);
    const bool ap1 = B(afcs_fields::kAutopilot1Engaged) != 0;
    Step("AP 1", ap1, "NAV %.0f, vertical mode %.0f", I(afcs_fields::kLateralModeWord) == 5,
         I(afcs_fields::kPitchModeWord));
    ASSERT_TRUE(ap1);
    EXPECT_EQ(I(afcs_fields::kLateralModeWord), 5) << "NAV";
    const bool leverClimb = FlyUntil(300.0, [&] {
        return B(fms_target_layout::At(offsetof(FmsTargetBlock, thrRedReached))) != 0;
    });
    EXPECT_TRUE(leverClimb) << "no LVR CLB";
    Key('C');
    Key(0x63);
    Fcu().selectedAltitude = kSampleCruiseLevel;
    Frames(30);
    PressFcu(&FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPushed);
    EXPECT_EQ(I(afcs_fields::kPitchModeWord), 12) << "CLB";
    if (kShortRun) {
        Step("CLIMB", I(afcs_fields::kPitchModeWord) == 12, "CLB at %.0f ft (sanitizer build: the run ends here)",
             AltitudeFt());
        return;
    }
    const bool fl100 = FlyUntil(600.0, [&] { return D(AirDataArea::kPressureAltitude) / kFoot > 10000.0; });
    Step("CLIMB", fl100 && I(afcs_fields::kPitchModeWord) == 12, "FL100 at %.0f kt in vertical mode %.0f", CasKt(),
         I(afcs_fields::kPitchModeWord));
    EXPECT_TRUE(fl100);
    EXPECT_EQ(I(afcs_fields::kPitchModeWord), 12) << "CLB";
    EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
    EXPECT_TRUE(B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running));
}
