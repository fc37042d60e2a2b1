// The fuel in saved situations: the [FUEL_TANKS] section of a scenario file
// written from the fuel system and read back into the next fuel load.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "AircraftModel.h"
#include "BlockField.h"
#include "FuelAirInputs.h"
#include "FuelScenarioSections.h"
#include "FuelSystemOut.h"
#include "KTP0001_02_FuelSystem.h"
#include "MainIniFields.h"
#include "ScenarioFile.h"
#include "ScenarioLoadSteps.h"
#include "SimManager.h"
#include "StartupPause.h"
#include "TestSupport.h"

namespace {
// Model time per Iterate call in seconds, so one simulated second takes 15 calls.
constexpr double kStep = 4.0 / 60.0;

// Fixture that joins a real fuel system, built through AircraftModel, to a ScenarioFile over the
// same block. Saving reads the tanks and loading leaves a fuel request in the block, which the
// fuel system takes up only while it is iterated.
class FuelScenarioTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        // Set before the models are created, so that a pause asked for during start-up returns at
        // once; TearDown puts the default back.
        SetStartupPause(NoPause);
        // The log folder is where SaveScenario puts its file, so the tests find their .ktf in the
        // temporary folder.
        SetTextField(block_, PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath), GenericBlock::kPathSlotSize,
                     dir_.Path().c_str());
        ASSERT_TRUE(models_.Create(block_, nullptr));
        fuel_ = models_.GetFuelSystem();
        ASSERT_NE(fuel_, nullptr);
        sim_ = std::make_unique<SimManager>(block_);
        scenario_ = std::make_unique<ScenarioFile>(block_, sim_.get());
        scenario_->SetMessageSink([](const char*, const char*) {});
        scenario_->SetSections(ScenarioFile::kFuelTanks, &sections_);
        using namespace fuelair_inputs;
        for (int bus : {kAc1, kAc2, kAcEss, kDc1, kDc2, kBatBus}) Bytes()[BusPowered(bus)] = 1;
        auto& panel = *reinterpret_cast<FuelPanelSwitches*>(Bytes() + FuelPanelSwitches::kOffset);
        // Filled by position: the values follow the order in which FuelPanelSwitches declares its
        // fields.
        panel = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0};
    }
    // Users go before what they use: the scenario file holds the SimManager's pointer, and both
    // were built on the block that the base class tears down last.
    void TearDown() override {
        scenario_.reset();
        sim_.reset();
        models_.Delete();
        SetStartupPause(nullptr);
        GenericBlockTest::TearDown();
    }
    // The step count is cut to a whole number, so a remainder shorter than one step is not run.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) fuel_->Iterate(kStep);
    }
    // Requests a total through the fuel initial condition: the value is written first, then its
    // valid flag, and the model runs until the load is in the tanks.
    void Load(double total) {
        const int record = GenericBlock::InitialConditionRecord(GenericBlock::kIcFuel);
        SetField<double>(block_, GenericBlock::InitialConditionValueOffset(record), total);
        Bytes()[GenericBlock::InitialConditionValidOffset(record)] = 1;
        TakeLoad();
    }
    void TakeLoad() { Run(60.0); }
    const FuelQuantityArea& Fuel() const { return *GenericBlock::AreaAt<FuelQuantityArea>(block_); }
    static void NoPause(int) {}

    testsupport::TempDir dir_;
    AircraftModel models_;
    KTP0001_02_FuelSystem* fuel_ = nullptr;
    // Keeps to its place after models_, which it is constructed from.
    FuelScenarioSections sections_{models_};
    std::unique_ptr<SimManager> sim_;
    std::unique_ptr<ScenarioFile> scenario_;
    ScenarioLoadSteps steps_;
};
}  // namespace

TEST_F(FuelScenarioTest, ASavedSituationComesBackWithEachTankAsItWas) {
    Load(61234.5);
    // Burn for a while with engine 1 only, so no load table gives these tanks.
    Bytes()[fuelair_inputs::kEngineMaster] = 1;
    SetField<double>(block_, fuelair_inputs::kEngineFuelFlow, 7200.0);
    Run(900.0);
    SetField<double>(block_, fuelair_inputs::kEngineFuelFlow, 0.0);
    Run(5.0);
    // Copied out, because Fuel() refers to the live block and the next load overwrites it.
    double saved[8];
    for (int t = 0; t < 8; ++t) saved[t] = Fuel().tankMass[t];
    const double total = Fuel().totalFuel;
    ASSERT_TRUE(scenario_->SaveScenario("FuelRoundTrip"));
    const std::string path = dir_.File("FuelRoundTrip.ktf");
    const std::string text = testsupport::ReadFile(path);
    EXPECT_NE(text.find("[FUEL_TANKS]\nLO      = "), std::string::npos) << text;
    EXPECT_NE(text.find("TAIL    = "), std::string::npos);

    // A clearly different load in between, so matching tanks later can only come from the file.
    Load(20000.0);
    ASSERT_NEAR(Fuel().totalFuel, 20000.0, 1.0);
    ASSERT_TRUE(scenario_->LoadScenario(path.c_str(), steps_));
    TakeLoad();
    EXPECT_NEAR(Fuel().totalFuel, total, 1.0);
    // Within the top-up of the inner tanks, which hold 999.84 kg at most.
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(Fuel().tankMass[t], saved[t], 0.5) << t;
}

TEST_F(FuelScenarioTest, TanksThatDoNotAddUpToTheSavedFuelLeaveTheLoadToItsTable) {
    Load(50000.0);
    ASSERT_TRUE(scenario_->SaveScenario("Edited"));
    const std::string path = dir_.File("Edited.ktf");
    std::string text = testsupport::ReadFile(path);
    const std::size_t at = text.find("FUEL    = ");
    ASSERT_NE(at, std::string::npos);
    // Replaces up to the line end and keeps the newline. The total is now 30000 while the saved
    // tanks still add up to about 50000.
    text.replace(at, text.find('\n', at) - at, "FUEL    = 30000.000000");  // the user's own total
    const std::size_t lo = text.find("LO      = ");
    text.replace(lo, text.find('\n', lo) - lo, "LO      = not a number");
    testsupport::WriteFile(path, text);
    ASSERT_TRUE(scenario_->LoadScenario(path.c_str(), steps_));
    TakeLoad();
    EXPECT_NEAR(Fuel().totalFuel, 30000.0, 1.0);
    EXPECT_NEAR(Fuel().tankMass[kTankLeftOuter], 2800.0, 1.0);
    // A damaged section is named among what the load left out.
    bool named = false;
    // Searched by substring among all the problems, since LoadScenario returns true even with a
    // damaged section.
    for (const std::string& p : scenario_->GetLoadProblems()) named = named || p.find("[FUEL_TANKS]") != std::string::npos;
    EXPECT_TRUE(named);
}
