// The flight-management object's update cycle on a real block: power from
// the MCDU supplies, the six-slot rotation, the FMS resets, the lamp test,
// the screen mirror and the fuel burn.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CFixManager.h"
#include "CNavAidManager.h"
#include "FmsFixture.h"
#include "McduKeyRecord.h"
#include "PhaseOfFlightOut.h"
#include "SettingsFileClass.h"
#include "TestSupport.h"

namespace {

using fmsfixture::kDt;
namespace gb = GenericBlock;

class DualFmcTest : public fmsfixture::FmsTest {};

TEST_F(DualFmcTest, FirstPoweredStepRunsSlotOneAndTheOutputsComeInTheirSlots) {
    MakeFmc();
    Mcdus(true, false);
    fmc_->Update(kDt);  // unpowered: the FMS stays as it was built, reset
    Data().V1Set = 1;
    Data().V1 = 150;
    Input().fmgsPhase = CPhaseOfFlight::FMS_POF_PREFLIGHT;
    std::vector<int> slots;
    int vSpeedSlot = -1, radioSlot = -1;
    for (int i = 0; i < 40; ++i) {
        fmc_->Update(kDt);
        if (!fmc_->IsPowered()) {
            EXPECT_LE(i * kDt, CDualFmc::kMcduPowerUpTime) << "powered once supplied for 0.5 s";
            continue;
        }
        slots.push_back(fmc_->GetTaskSlot());
        if (vSpeedSlot < 0 && Target().v1 != 0.0f) vSpeedSlot = fmc_->GetTaskSlot();
        if (radioSlot < 0 && Target().ilsIndex == -1) radioSlot = fmc_->GetTaskSlot();
    }
    ASSERT_GE(slots.size(), 7u);
    EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 7), (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(vSpeedSlot, 5);
    EXPECT_NEAR(Target().v1, 77.16685f, 1e-4);
    EXPECT_EQ(radioSlot, 0);
    EXPECT_EQ(fmc_->GetResetCount(), 1);
}

// Built unsupplied, the FMS is reset at its construction, not at its first
// unpowered step: an entry made before that step stays through the unpowered
// steps. A power loss after a powered time resets it once, when the power has
// held its time.
TEST_F(DualFmcTest, AnUnsuppliedStartIsResetWhenBuiltAndAPowerLossResetsOnceAfterTheHold) {
    MakeFmc();
    EXPECT_EQ(fmc_->GetResetCount(), 1) << "reset when built, before any step";
    Data().CostIndex = {1, 1, 45};
    Mcdus(false, false);
    for (int i = 0; i < 50; ++i) fmc_->Update(kDt);
    EXPECT_FALSE(fmc_->IsPowered());
    EXPECT_EQ(fmc_->GetResetCount(), 1) << "an unsupplied start is no power loss";
    EXPECT_EQ(Data().CostIndex.Valid, 1) << "the entry made before the first step stays";

    PowerUp();
    for (int i = 0; i < 300; ++i) fmc_->Update(kDt);  // 10 s powered
    EXPECT_EQ(Data().CostIndex.Valid, 1);
    Mcdus(false, false);
    int poweredCalls = 0;
    while (fmc_->IsPowered() && poweredCalls < 2000) {
        fmc_->Update(kDt);
        if (fmc_->IsPowered()) ++poweredCalls;
    }
    EXPECT_NEAR(poweredCalls * kDt, CDualFmc::kPowerHoldTime, 2 * kDt);
    EXPECT_EQ(fmc_->GetResetCount(), 2);
    EXPECT_EQ(Data().CostIndex.Valid, 0) << "the reset cleared the entries";
    for (int i = 0; i < 100; ++i) fmc_->Update(kDt);
    EXPECT_EQ(fmc_->GetResetCount(), 2);
}

// The answer of the construction is the databases' read: the reset that ends
// it does not make a failed read a success. The tables are the process's,
// read once: each case starts with none loaded.
TEST_F(DualFmcTest, ADatabaseThatCannotBeReadLeavesTheFmsNotInitialised) {
    testsupport::TempDir dir;
    const std::string navData = NAVDATA_SAMPLE_DIR, fixData = navData + "/FixesList.dat";
    struct Case {
        const char* name;
        std::string navData, fixData;
        bool ok;
    };
    const Case cases[] = {
        {"the sample's tables", navData, fixData, true},
        {"no navaid tables", dir.File("missing"), fixData, false},
        {"no fix table", navData, dir.File("missing.dat"), false},
    };
    auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyText(slots + offsetof(PathSlotArea, navData), c.navData.c_str(), GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, fixData), c.fixData.c_str(), GenericBlock::kPathSlotSize);
        fmc_.reset();
        CFixManager().ClearDataBase();
        CNavAidManager::ClearDataBase();
        MakeFmc();
        EXPECT_EQ(fmc_->GetInitialisedOk(), c.ok) << fmc_->GetErrorText();
        if (!c.ok) {
            EXPECT_STRNE(fmc_->GetErrorText(), "");
        }
        EXPECT_EQ(fmc_->GetResetCount(), 1);
    }
}

// A plan restored (a situation loaded) at any moment of the power cycle
// stays loaded through the unpowered steps and the power-up after it, with
// its entries; a power loss after it still clears it.
TEST_F(DualFmcTest, ARestoredPlanStaysUntilAPowerLossWheneverItIsRestored) {
    // The saved plan: eight waypoints, cost index 50.
    testsupport::TempDir dir;
    const std::string file = dir.File("plan.ktf");
    MakeFmc();
    PowerUp();
    BuildLine(8);
    Data().CostIndex = {1, 1, 50};
    const int waypoints = Route().GetNumberOfWayPoints();
    ASSERT_GE(waypoints, 8);
    {
        SettingsFileClass out(file.c_str(), SettingsFileClass::kWrite);
        ASSERT_TRUE(fmc_->StoreFlightPlans(&out));
    }

    const auto seconds = [](double s) { return static_cast<int>(s / kDt) + 1; };
    struct Case {
        const char* name;
        std::function<void()> before;  // what the new FMS goes through before the restore
    };
    const Case cases[] = {
        {"before the first step", [] {}},
        {"supplied, not yet powered",
         [&] {
             Mcdus(true, true);
             Steps(2);
             ASSERT_FALSE(fmc_->IsPowered());
         }},
        {"powered", [&] { PowerUp(); }},
        {"unpowered after a power loss",
         [&] {
             PowerUp();
             Mcdus(false, false);
             Steps(seconds(CDualFmc::kPowerHoldTime + 1.0));
             ASSERT_FALSE(fmc_->IsPowered());
         }},
        {"unpowered after the DONE reset",
         [&] {
             Mcdus(false, false);
             Steps(2);
             Phase(CPhaseOfFlight::FMS_POF_DONE);
             Steps(2);
             Phase(CPhaseOfFlight::FMS_POF_PREFLIGHT);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fmc_.reset();
        Mcdus(false, false);
        Phase(CPhaseOfFlight::FMS_POF_PREFLIGHT);
        MakeFmc();
        ASSERT_NO_FATAL_FAILURE(c.before());
        fmc_->RestoreFlightPlans(file.c_str());
        const int resets = fmc_->GetResetCount();
        ASSERT_EQ(Route().GetNumberOfWayPoints(), waypoints);

        // An unpowered FMS stays so a while (the supply comes late); then powered.
        if (!fmc_->IsPowered()) {
            Mcdus(false, false);
            Steps(seconds(3.0));
        }
        Mcdus(true, true);
        Steps(seconds(3.0));
        ASSERT_TRUE(fmc_->IsPowered());
        EXPECT_EQ(fmc_->GetResetCount(), resets);
        EXPECT_EQ(Route().GetNumberOfWayPoints(), waypoints);
        if (Route().GetNumberOfWayPoints() > 3) {
            EXPECT_STREQ(Route().GetWayPoint(3)->GetIdent(), "W03");
        }
        EXPECT_EQ(Data().CostIndex.Value, 50);
        EXPECT_EQ(Data().CostIndex.Valid, 1);

        // A power loss clears it, once the power has held its time.
        Mcdus(false, false);
        Steps(seconds(CDualFmc::kPowerHoldTime + 1.0));
        EXPECT_EQ(fmc_->GetResetCount(), resets + 1);
        EXPECT_EQ(Route().GetNumberOfWayPoints(), 0);
        EXPECT_EQ(Data().CostIndex.Valid, 0);
    }
}

TEST_F(DualFmcTest, DoneResetsTheFmsOnceAndAfterwardsDefaultsTheSixAltitudes) {
    MakeFmc();
    PowerUp();
    const int before = fmc_->GetResetCount();
    Data().ThrRedAlt = 1000.0;
    Data().GaAccAlt = 1000.0;
    CopyText(Data().Origin, "EGLL", sizeof Data().Origin);
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_DONE);
    for (int i = 0; i < 100; ++i) fmc_->Update(kDt);
    EXPECT_EQ(fmc_->GetResetCount(), before + 1);
    for (const FmcSharedData* d : {&Data(), &fmc_->Secondary().data}) {
        for (double a : {d->GaThrRedAlt, d->GaAccAlt, d->GaEoAccAlt, d->ThrRedAlt, d->AccAlt, d->EoAccAlt})
            EXPECT_EQ(a, 457.2000000018288);
        EXPECT_STREQ(d->Origin, "");
        EXPECT_EQ(d->FromTo.Valid, 0);
    }
    // Leaving DONE and coming back resets once more.
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_PREFLIGHT);
    fmc_->Update(kDt);
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_DONE);
    fmc_->Update(kDt);
    EXPECT_EQ(fmc_->GetResetCount(), before + 2);
}

TEST_F(DualFmcTest, LampTestLightsOnlyASideWhoseDisplayIsOn) {
    MakeFmc();
    Mcdus(true, false);
    for (int i = 0; i < 5; ++i) fmc_->Update(kDt);
    Bytes()[gb::kLampTestFlag] = 1;
    for (int step = 1; step <= 6; ++step) {
        fmc_->Update(kDt);
        const McduScreenBlock& left = Screens().side[0];
        const McduScreenBlock& right = Screens().side[1];
        EXPECT_EQ(left.leftLampCode, 3) << step;
        EXPECT_EQ(left.rightLampCode, 3) << step;
        EXPECT_NE(right.leftLampCode, 3) << step;
        if (step >= 2) {
            EXPECT_EQ(right.rightLampCode, 0) << step;
        }
        // A page's lamp code on the dark side is held at 0 from the second step.
        Screens().side[1].leftLampCode = 1;
    }
    Bytes()[gb::kLampTestFlag] = 0;
    fmc_->Update(kDt);
    EXPECT_EQ(Screens().side[0].leftLampCode, 0);
    EXPECT_EQ(Screens().side[0].rightLampCode, 0);
}

TEST_F(DualFmcTest, FrameCountAndScreenMirrorFollowEveryCall) {
    MakeFmc();
    PowerUp();
    const std::uint32_t start = fmc_->GetFrameCounter();
    for (int call = 1; call <= 30; ++call) {
        // A page writes into both screens; frozen calls only count.
        Screens().side[call % 2].dataLines[2][5].character = static_cast<char>('A' + call % 26);
        Bytes()[gb::kTotalFreeze] = call % 7 == 0 ? 1 : 0;
        fmc_->Update(kDt);
        EXPECT_EQ(Screens().side[0].fmcUpdateCount, start + call);
        EXPECT_EQ(Screens().side[1].fmcUpdateCount, start + call);
        if (call % 7 == 0) continue;
        EXPECT_EQ(std::memcmp(Bytes() + McduScreenBlock::kCopyOffset, &Screens(), sizeof(McduScreenArea)), 0) << call;
    }
}

TEST_F(DualFmcTest, FuelBurnSeesTwentyStepsOfTimeEveryTwentiethCall) {
    MakeFmc();
    PowerUp();
    Input().totalFuelFlow = 3600.0f;  // 1 kg/s
    Input().fmgsPhase = CPhaseOfFlight::FMS_POF_CRUISE;
    SetField<double>(block_, gb::kSpeedFactor, 1.0);
    Data().FuelOnBoard = 50000.0;
    Data().GrossWeight = 200000.0;
    double fuel = Data().FuelOnBoard;
    int burns = 0;
    for (int i = 0; i < 100; ++i) {
        fmc_->Update(kDt);
        const double burnt = fuel - Data().FuelOnBoard;
        fuel = Data().FuelOnBoard;
        if (fmc_->GetFrameCounter() % 20 == 0) {
            EXPECT_NEAR(burnt, 20 * kDt, 1e-9) << fmc_->GetFrameCounter();
            ++burns;
        } else {
            EXPECT_EQ(burnt, 0.0) << fmc_->GetFrameCounter();
        }
    }
    EXPECT_EQ(burns, 5);
    EXPECT_NEAR(Data().GrossWeight, 200000.0 - 5 * 20 * kDt, 1e-6);
}

TEST_F(DualFmcTest, ClearWithAMessageShownRemovesItElseMarksBothPlans) {
    MakeFmc();
    PowerUp();
    auto* keys = reinterpret_cast<McduKeyRecord*>(Bytes() + McduKeyRecord::kWideBodyOffset);
    // Nothing shown (the MCDU MENU's "SELECT DESIRED SYSTEM" taken away
    // first): CLR is marked in both records.
    fmc_->Messages(0).ClearMcduMessage();
    keys[0].clrOnMessage = 1;
    fmc_->Update(kDt);
    EXPECT_EQ(Data().ClearSet[0], 1);
    EXPECT_EQ(fmc_->Secondary().data.ClearSet[0], 1);
    EXPECT_EQ(Data().ClearSet[1], 0);
    // A message on the right side: the press takes it away.
    keys[0].clrOnMessage = 0;
    CopyText(Screens().side[1].messageText, "NOT IN DATA BASE", 25);
    Screens().side[1].messageColour = 1;
    Data().ClearSet[1] = 1;
    keys[1].clrOnMessage = 1;
    fmc_->Update(kDt);
    EXPECT_EQ(Screens().side[1].messageText[0], '\0');
    EXPECT_EQ(Screens().side[1].messageColour, 0);
    EXPECT_EQ(Data().ClearSet[1], 0);
    // Held, it acts once.
    CopyText(Screens().side[1].messageText, "CHECK", 25);
    fmc_->Update(kDt);
    EXPECT_STREQ(Screens().side[1].messageText, "CHECK");
}

TEST_F(DualFmcTest, NavigationAccuracyFollowsTheFmgsPhaseUnlessEntered) {
    MakeFmc();
    PowerUp();
    struct Case {
        std::uint32_t phase;
        double rnp, epe;
        const char* text;
    } cases[] = {{1, 1.0, 2.7, "LOW"},  {2, 2.0, 0.85, "HIGH"}, {4, 2.0, 0.22, "HIGH"},
                 {5, 1.0, 0.28, "HIGH"}, {7, 0.3, 0.25, "HIGH"}, {0, 0.3, 0.25, "HIGH"}};
    for (const Case& c : cases) {
        Input().fmgsPhase = c.phase;
        RunSlot(5);
        EXPECT_DOUBLE_EQ(Data().Rnp, c.rnp) << c.phase;
        EXPECT_DOUBLE_EQ(Data().Epe, c.epe) << c.phase;
        EXPECT_STREQ(Data().AccuracyText, c.text) << c.phase;
    }
    Data().RnpEntered = 1;
    Data().Rnp = 0.1;
    Input().fmgsPhase = CPhaseOfFlight::FMS_POF_CLIMB;
    RunSlot(5);
    EXPECT_DOUBLE_EQ(Data().Rnp, 0.1);
    EXPECT_STREQ(Data().AccuracyText, "LOW");
}

TEST_F(DualFmcTest, BothRecordsGetTheInputSnapshotAndTheSecondaryCheckComparesTheNdTo) {
    MakeFmc();
    PowerUp();
    Input().latitude = 51.47;
    Input().afcsMode = 5;
    CopyText(Nd().toIdent, "DET", sizeof Nd().toIdent);
    fmc_->Update(kDt);
    EXPECT_EQ(std::memcmp(&Data().FmsInput, &fmc_->Secondary().data.FmsInput, sizeof(FmsInputBlock)), 0);
    EXPECT_EQ(Data().FmsInput.latitude, 51.47);
    EXPECT_EQ(fmc_->Secondary().data.SecondaryCopyValid, 0) << "no secondary TO waypoint";
    Input().afcsMode = 2;
    fmc_->Update(kDt);
    EXPECT_EQ(fmc_->Secondary().data.SecondaryCopyValid, 1);
}

TEST_F(DualFmcTest, AboveSelectedAltitudeComparesWithTheFcuWordInSinglePrecisionFeet) {
    MakeFmc();
    Input().fcuAltitude = 100;  // FL100: 3048.0000376 m
    for (float altitude : {3053.0f, 3053.1f}) {
        Input().standardAltitude = altitude;
        fmc_->Update(kDt);
        EXPECT_EQ(fmc_->IsAboveSelectedAltitude(), altitude > 3053.05f) << altitude;
    }
}

TEST_F(DualFmcTest, BadTimeStepsAndValuesThatAreNoNumbersLeaveSoundState) {
    MakeFmc();
    PowerUp();
    std::memset(&Input(), 0xFF, sizeof(FmsInputBlock));  // NaN floats, phase words out of range
    Mcdus(true, true);
    for (double dt : {0.0, -1.0, std::nan(""), kDt}) fmc_->Update(dt);
    EXPECT_TRUE(fmc_->IsPowered());
    EXPECT_TRUE(std::isfinite(Target().v1));
    EXPECT_TRUE(std::isfinite(Data().PoweredTime));
}

}  // namespace

TEST_F(DualFmcTest, BothPerformanceManagersRunInTheirSlotsOnTheFitsModel) {
    MakeFmc();
    PowerUp();
    CPerformanceManager& active = fmc_->Active().performance;
    CPerformanceManager& secondary = fmc_->Secondary().performance;
    EXPECT_FALSE(active.IsNarrowBodyModel());
    FmcSharedData& d = Data();
    d.FromTo.Valid = d.CruiseFlightLevelText.Valid = d.CostIndex.Valid = d.Zfw.Valid = 1;
    d.CostIndex.Value = 40;
    const int framesA = active.GetFrameCounter();
    const int framesS = secondary.GetFrameCounter();
    for (int i = 0; i < 6 * 9; ++i) fmc_->Update(kDt);  // 27 manager steps, some while the route updates
    EXPECT_GE(active.GetFrameCounter() - framesA, 20);
    EXPECT_LE(active.GetFrameCounter() - framesA, 27);
    EXPECT_EQ(secondary.GetFrameCounter() - framesS, active.GetFrameCounter() - framesA);
    EXPECT_TRUE(active.ArePredictionsEnabled());
    EXPECT_FALSE(secondary.ArePredictionsEnabled());  // its plan has no entries
    EXPECT_GE(active.GetCalculationCount(), 1);
    EXPECT_EQ(fmc_->Active().perf.RecomputeRequest, -1);
    EXPECT_EQ(fmc_->Secondary().perf.RecomputeRequest, 5);
    EXPECT_NEAR(d.GreenDot[2], 155.0 * 0.5144456333854638, 1e-6);  // the slot-4 green dot, no weight yet: 80 t

    fmc_->SetAircraftFit(11);
    EXPECT_TRUE(active.IsNarrowBodyModel());
    EXPECT_TRUE(secondary.IsNarrowBodyModel());
    fmc_->SetAircraftFit(8);
    EXPECT_FALSE(active.IsNarrowBodyModel());
}
