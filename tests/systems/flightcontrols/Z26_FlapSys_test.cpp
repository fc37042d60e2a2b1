// The slat/flap system over a real generic block: the real model with its
// two computers, drives and pick-off units, the hydraulic systems of their
// model on both engines (N2 60 %, pump push buttons in, settled at 3000 psi),
// every bus and supply point powered, and the air data on bus 1 as the ADIRS
// publish it, at the airspeed and angle of attack a test sets.
#include "Z26_FlapSys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "FlightControlSurfaceArea.h"
#include "GenericSimBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "MalfunctionRecord.h"
#include "PhaseOfFlightOut.h"
#include "SlatFlapDrive.h"
#include "SystemFaultArea.h"
#include "Z26_EnginesOut.h"
#include "Z26_Hyd.h"
#include "Z26_Sfcc.h"

namespace {
using namespace slat_flap_fields;
constexpr double kKnot = 0.5144456333854638;
constexpr double kStep = 4.0 / 60.0;

class FlapSysTest : public testsupport::GenericSimBlockTest {
protected:
    FlapSysTest() : GenericSimBlockTest("flaps") {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        for (std::uint8_t& c : GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied) c = 1;
        for (ElexBusRecord& b : GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus) b.powered = 1;
        for (std::size_t e = 0; e < 2; ++e) {
            Set<double>(engines_out::kEngine1N1 + 8 + EngineOutputArea::kStride * e, 60.0);
            Set<std::uint8_t>(engines_out::kEngine1Running + EngineOutputArea::kStride * e, 1);
        }
        for (std::size_t b = 97178; b <= 97184; ++b) Set<std::uint8_t>(b, 1);  // pump push buttons in
        bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        for (int k = 0; k < 3; ++k) {
            bus_->SetSource(44, k, 1 + k);
            bus_->SetSource(14, k, 1 + k);
            bus_->SetLriPowered(true, 1 + k);
        }
        AirData(0.0, 0.0);
        hyd_ = std::make_unique<Z26_Hyd>(block_);
        hyd_->Initialise();
        for (int i = 0; i < 900; ++i) hyd_->Iterate(kStep);
        flaps_ = std::make_unique<Z26_FlapSys>(block_);
        ASSERT_TRUE(flaps_->Initialise());
    }
    void TearDown() override {
        flaps_.reset();
        hyd_.reset();
        bus_.reset();
        GenericSimBlockTest::TearDown();
    }

    // The ADRs' calibrated airspeed (kt) and angle of attack (degrees).
    void AirData(double knots, double alpha) {
        for (int k = 0; k < 3; ++k) {
            bus_->WriteSignal(44, knots * kKnot, 1, 1 + k, k, true);
            bus_->WriteSignal(14, alpha, 1, 1 + k, k, true);
        }
    }
    void Lever(int detent) {
        for (int i = 0; i < 5; ++i) Set<std::uint8_t>(kFlapLever + i, i == detent);
    }
    // One step of the system's group, after the hydraulics' group.
    void Step() {
        hyd_->Iterate(kStep);
        flaps_->Iterate(kStep);
    }
    void Run(double seconds) {
        const int n = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < n; ++i) Step();
    }
    // Steps until the condition holds, at most the seconds given; the seconds taken, or -1.
    template <class Condition>
    double SecondsUntil(Condition condition, double seconds) {
        for (int i = 1; i <= static_cast<int>(seconds / kStep); ++i) {
            Step();
            if (condition()) return i * kStep;
        }
        return -1.0;
    }
    std::int32_t Config() const { return GetField<std::int32_t>(block_, kSelectedConfig); }
    double Flap() const { return D(flight_control_surfaces::kFlapLeftPosition); }
    double Slat() const { return D(flight_control_surfaces::kSlatLeftPosition); }
    const SfccData& Sfcc(int i) const { return flaps_->Data().sfcc[i]; }
    std::string Fault(std::int32_t id) {
        const SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
        for (const FaultList& list : area->faultLists)
            for (const FaultEntry& e : list.entries)
                if (e.id == id) return std::string(e.name, strnlen(e.name, sizeof e.name));
        return "";
    }
    void Malfunction(int record, bool on) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = on; }

    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    std::unique_ptr<Z26_Hyd> hyd_;
    std::unique_ptr<Z26_FlapSys> flaps_;
};

TEST_F(FlapSysTest, LeverOneAtLowSpeedGivesOnePlusFThenOneAbove200Kt) {
    Run(1.0);
    EXPECT_EQ(Config(), kConfigClean);
    EXPECT_EQ(Byte(kFlapsUp), 1);
    Lever(1);
    const double slatsOut = SecondsUntil([&] { return Slat() >= 16.0 - 0.1; }, 30.0);
    std::printf("lever 1 at rest: slats at 16 after %.2f s, flaps %.2f\n", slatsOut, Flap());
    EXPECT_EQ(Config(), kConfigOnePlusF);
    EXPECT_NEAR(slatsOut, 10.0, 0.2);
    Run(5.0);
    EXPECT_NEAR(Flap(), 8.0, 0.15);
    EXPECT_NEAR(Slat(), 16.0, 0.15);
    EXPECT_EQ(GetField<std::int32_t>(block_, kFlapSetting), 0);  // 1+F keeps the setting of CLEAN
    EXPECT_EQ(GetField<std::uint32_t>(block_, kDisplayVfe), 205u);
    EXPECT_NEAR(D(kVfeKnots), 215.0, 1e-6);  // the computer's own VFE for 1+F
    // Kept through the acceleration until above 200 kt.
    AirData(199.0, 3.0);
    Run(1.0);
    EXPECT_EQ(Config(), kConfigOnePlusF);
    AirData(201.0, 3.0);
    Run(1.0);
    EXPECT_EQ(Config(), kConfigOne);
    EXPECT_EQ(GetField<std::int32_t>(block_, kFlapSetting), 1);
    EXPECT_EQ(GetField<std::uint32_t>(block_, kDisplayVfe), 240u);
    Run(10.0);
    EXPECT_NEAR(Flap(), 0.0, 0.15);  // the flaps of 1+F go in
}

TEST_F(FlapSysTest, LoadReliefAboveTheVfeOfTheNextConfiguration) {
    AirData(210.0, 3.0);
    Lever(1);
    Run(20.0);
    ASSERT_EQ(Config(), kConfigOne);
    Lever(2);
    Step();
    EXPECT_EQ(Sfcc(0).requested, kConfigTwo);
    Step();
    EXPECT_EQ(Config(), kConfigOneStar);  // commanded 1*, requested TWO
    EXPECT_EQ(Sfcc(0).requested, kConfigTwo);
    Run(20.0);
    EXPECT_NEAR(Flap(), 8.0, 0.15);  // the flaps of entry 4
    AirData(195.0, 3.0);
    Run(1.0);
    EXPECT_EQ(Config(), kConfigOneStar);  // between the thresholds the relief holds
    AirData(193.0, 3.0);
    Run(1.0);
    EXPECT_EQ(Config(), kConfigTwo);
    // FULL above 182.5 kt commands THREE.
    Lever(4);
    AirData(185.0, 3.0);
    Run(1.0);
    EXPECT_EQ(Config(), kConfigThree);
    EXPECT_EQ(Sfcc(1).requested, kConfigFull);
}

TEST_F(FlapSysTest, FullTravelTimesOnBothMotorsAndOnOne) {
    struct Case {
        bool greenLost;
        double slatTime, flapTime;
    } cases[] = {{false, 14.4, 32.0 / 1.76}, {true, 23.0 / 0.8, 32.0 / 0.88}};
    for (const Case& c : cases) {
        flaps_.reset();
        flaps_ = std::make_unique<Z26_FlapSys>(block_);
        hyd_->Reset();
        Lever(0);
        AirData(140.0, 4.0);
        Run(1.0);
        if (c.greenLost) {
            // Both green engine pumps fail, the ELEC pump stays off: in flight
            // the pressure bleeds away within 40 s.
            Malfunction(7, true);
            Malfunction(8, true);
            const double lost = SecondsUntil([&] { return Byte(59312) == 0; }, 45.0);
            EXPECT_GT(lost, 25.0);
            EXPECT_LT(lost, 40.0);
        }
        Lever(4);
        double slats = -1.0, flaps = -1.0;
        for (int i = 1; i <= 60 * 15; ++i) {
            Step();
            if (slats < 0.0 && Slat() >= 23.0 - 0.1) slats = i * kStep;
            if (flaps < 0.0 && Flap() >= 32.0 - 0.1) flaps = i * kStep;
            if (slats > 0.0 && flaps > 0.0) break;
        }
        std::printf("lever FULL at 140 kt, green %s: slats at 23 in %.1f s, flaps at 32 in %.1f s\n",
                    c.greenLost ? "lost" : "normal", slats, flaps);
        EXPECT_NEAR(slats, c.slatTime, 0.2) << c.greenLost;
        EXPECT_NEAR(flaps, c.flapTime, 0.2) << c.greenLost;
        EXPECT_EQ(Config(), kConfigFull);
        // One motor outlasts the 30 s monitor of the flaps: both computers report it.
        EXPECT_EQ(Fault(Z26_FlapSys::kFlapsFaultId), c.greenLost ? "FLAPS" : "") << c.greenLost;
        EXPECT_EQ(Fault(Z26_FlapSys::kSlatsFaultId), "");
    }
}

TEST_F(FlapSysTest, LockedFlapsNeedBrakePowerAndStopTheDrive) {
    Lever(1);
    Run(3.0);
    auto* supplied = GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied;
    supplied[56930 - ElecConsumerPower::kOffset] = supplied[56923 - ElecConsumerPower::kOffset] = 0;
    Malfunction(51, true);  // "FLAPS LOCKED"
    Run(1.0);
    EXPECT_EQ(flaps_->Data().flapBrake1, 0);  // no brake power: free
    EXPECT_EQ(Byte(44436), 1);
    supplied[56930 - ElecConsumerPower::kOffset] = 1;
    Run(1.0);
    EXPECT_EQ(flaps_->Data().flapBrake1, 1);
    EXPECT_EQ(flaps_->Data().flapBrake2, 1);
    EXPECT_EQ(Byte(44436), 0);
    const double held = Flap();
    Run(5.0);
    EXPECT_DOUBLE_EQ(Flap(), held);
    EXPECT_EQ(Fault(Z26_FlapSys::kFlapsFaultId), "FLAPS");
    EXPECT_EQ(Byte(kFlapBrake), 1);
    EXPECT_EQ(Byte(44411) & 16, 16);
}

TEST_F(FlapSysTest, WithoutComputerPowerTheConfigurationIsCleanAndTheDrivesStay) {
    Lever(3);
    Run(20.0);
    const double flap = Flap(), slat = Slat();
    ASSERT_GT(flap, 15.0);
    auto* supplied = GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied;
    for (std::size_t p : {56920, 56942, 56924}) supplied[p - ElecConsumerPower::kOffset] = 0;
    Run(2.0);
    EXPECT_EQ(Config(), kConfigClean);
    EXPECT_EQ(Byte(kFlapsUp), 1);
    EXPECT_EQ(GetField<std::int32_t>(block_, kHandleCode), 1);
    EXPECT_EQ(GetField<std::int32_t>(block_, kFlapSetting), 0);
    for (std::size_t i = 0; i < kComputerDataSize; ++i) EXPECT_EQ(Byte(kComputerData + i), 0) << i;
    EXPECT_DOUBLE_EQ(Flap(), flap);
    EXPECT_DOUBLE_EQ(Slat(), slat);
    EXPECT_EQ(Fault(Z26_FlapSys::kSfccFaultId), "SFCC 1+2");
    supplied[56924 - ElecConsumerPower::kOffset] = 1;
    Run(0.5);
    EXPECT_EQ(Fault(Z26_FlapSys::kSfccFaultId), "SFCC 1");
    EXPECT_EQ(Config(), kConfigThree);  // computer 2 alone
    for (std::size_t p : {56920, 56942}) supplied[p - ElecConsumerPower::kOffset] = 1;
    Run(0.5);
    EXPECT_EQ(Fault(Z26_FlapSys::kSfccFaultId), "");
}

TEST_F(FlapSysTest, AlphaLockHoldsTheSlatsUntilTheAngleOfAttackAndSpeedAllow) {
    AirData(160.0, 9.0);
    Lever(1);
    Run(15.0);
    Lever(0);
    Run(12.0);
    EXPECT_EQ(Config(), kConfigClean);
    EXPECT_EQ(Sfcc(0).alphaLockActive, 1);
    EXPECT_NEAR(Slat(), 16.0, 0.15);  // held
    AirData(160.0, 8.0);
    Run(12.0);
    EXPECT_EQ(Sfcc(0).alphaLockActive, 0);
    EXPECT_NEAR(Slat(), 0.0, 0.15);
}

TEST_F(FlapSysTest, HandleChangeBlendsTheVfeOverTwoSeconds) {
    AirData(205.0, 4.0);
    Lever(1);
    Run(20.0);
    ASSERT_EQ(Config(), kConfigOne);
    ASSERT_NEAR(D(kVfeKnots), 240.0, 1e-6);
    AirData(190.0, 4.0);
    Lever(2);
    Step();
    Run(1.0 - kStep);
    EXPECT_NEAR(D(kVfeKnots), (240.0 + 196.0) / 2.0, 2.0);
    Run(1.5);
    EXPECT_NEAR(D(kVfeKnots), 196.0, 1e-6);
    EXPECT_NEAR(D(kVfeNextKnots), 186.0, 1e-6);
}

TEST_F(FlapSysTest, FrozenNothingMovesAndASituationLoadPutsTheDrivesBack) {
    Lever(4);
    Run(3.0);
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    const std::vector<unsigned char> before = Snapshot();
    flaps_->Iterate(kStep);
    EXPECT_EQ(before, Snapshot());
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 0);

    // Restored only from a flap value of -5 or more; clamped to the travel.
    Lever(-1);
    struct Case {
        float flap, slat;
        bool restored;
        double flapAfter, slatAfter;
    } cases[] = {{12.0f, 18.0f, true, 12.0, 18.0},
                 {-6.0f, 5.0f, false, 0.0, 0.0},
                 {std::nanf(""), 3.0f, false, 0.0, 0.0},
                 {99.0f, -40.0f, true, 32.0, 0.0}};
    for (const Case& c : cases) {
        const double flap = flaps_->Drive(1).GetPosition(), slat = flaps_->Drive(0).GetPosition();
        Set<std::uint8_t>(GenericBlock::kSituationLoaded, 1);
        Set<float>(kFlapFloat, c.flap);
        Set<float>(kSlatFloat, c.slat);
        Set<std::uint8_t>(kFlapLever + 4, 1);  // the lever moves them at most a step afterwards
        flaps_->Iterate(kStep);
        Set<std::uint8_t>(GenericBlock::kSituationLoaded, 0);
        EXPECT_NEAR(flaps_->Drive(1).GetPosition(), c.restored ? c.flapAfter : flap, 0.2) << c.flap;
        EXPECT_NEAR(flaps_->Drive(0).GetPosition(), c.restored ? c.slatAfter : slat, 0.2) << c.flap;
        EXPECT_TRUE(std::isfinite(Flap()));
        Set<std::uint8_t>(kFlapLever + 4, 0);
    }
}

// While a reset into the air is trimmed, the slats and flaps stand where
// their lever sets them from its first steps, whether the reset is an air
// situation's LOAD or not; on the ground a LOAD's drives run from where they
// were published.
TEST_F(FlapSysTest, AnAirResetOrAirLoadPutsTheDrivesWhereTheLeverSetsThem) {
    AirData(150.0, 5.0);
    Run(1.0);
    struct Case {
        const char* what;
        bool loaded, onGround, atTheLever;
    } cases[] = {{"a reset into the air", false, false, true},
                 {"a situation loaded in the air", true, false, true},
                 {"a situation loaded on the ground", true, true, false}};
    for (const Case& c : cases) {
        Lever(0);
        Run(60.0);
        ASSERT_NEAR(flaps_->Drive(1).GetPosition(), 0.0, 0.1) << c.what;
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
        Set<std::uint8_t>(GenericBlock::kRepositionMarker, 1);
        Set<std::uint8_t>(GenericBlock::kSituationLoaded, c.loaded);
        Set<std::uint8_t>(GenericBlock::kSituationOnGround, c.onGround);
        Lever(3);
        Run(1.0);
        // (On the ground they run out at their rate: a second's travel.)
        if (c.atTheLever) {
            EXPECT_NEAR(flaps_->Drive(1).GetPosition(), 22.0, 0.5) << c.what << ": the flaps";
            EXPECT_NEAR(flaps_->Drive(0).GetPosition(), 23.0, 0.5) << c.what << ": the slats";
        } else {
            EXPECT_LT(flaps_->Drive(1).GetPosition(), 3.0) << c.what << ": the flaps";
        }
        for (std::size_t b : {GenericBlock::kRepositionInProgress, GenericBlock::kRepositionMarker,
                              GenericBlock::kSituationLoaded, GenericBlock::kSituationOnGround})
            Set<std::uint8_t>(b, 0);
    }
}

// Lever 1 of a situation loaded in the air, on computers that have stood
// still (a program just started, its low-speed memory set): 1+F for a file in
// its take-off or climb phase, 1 for one in its approach or go-around, which
// followed a flight above 200 kt; above 200 kt 1 whatever the phase; a reset
// into the air keeps the memory of the flight before.
TEST_F(FlapSysTest, LeverOneLoadedInTheAirIsTheConfigurationOfTheFilesPhase) {
    struct Case {
        const char* what;
        bool loaded;
        std::int32_t phase;  // FMGS
        double knots;
        std::int32_t config;
    } cases[] = {{"a take-off's climb-out", true, 2, 165.0, kConfigOnePlusF},
                 {"a climb", true, 3, 180.0, kConfigOnePlusF},
                 {"an approach", true, 6, 170.0, kConfigOne},
                 {"a go-around", true, 7, 162.0, kConfigOne},
                 {"a go-around above 200 kt", true, 7, 210.0, kConfigOne},
                 {"a reset into the air in the approach", false, 6, 170.0, kConfigOnePlusF}};
    for (const Case& c : cases) {
        flaps_ = std::make_unique<Z26_FlapSys>(block_);
        AirData(0.0, 0.0);
        Lever(0);
        Run(1.0);
        Set<std::int32_t>(phase_of_flight::kFmgsPhase, c.phase);
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
        Set<std::uint8_t>(GenericBlock::kRepositionMarker, 1);
        Set<std::uint8_t>(GenericBlock::kSituationLoaded, c.loaded);
        Set<std::uint8_t>(GenericBlock::kSituationOnGround, 0);
        AirData(c.knots, 5.0);
        Lever(1);
        Run(1.0);
        for (std::size_t b : {GenericBlock::kRepositionInProgress, GenericBlock::kRepositionMarker,
                              GenericBlock::kSituationLoaded})
            Set<std::uint8_t>(b, 0);
        Run(1.0);
        EXPECT_EQ(Config(), c.config) << c.what;
        EXPECT_NEAR(flaps_->Drive(1).GetPosition(), c.config == kConfigOnePlusF ? 8.0 : 0.0, 0.5) << c.what;
    }
}

TEST_F(FlapSysTest, DebugPageShowsTheOutputs) {
    Lever(1);
    Run(2.0);
    Set<std::uint16_t>(GenericBlock::kDebugSelectedPage, 8);
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 9);
    Step();
    EXPECT_EQ(Line(4), "CONFIG...1+F");
    EXPECT_EQ(Line(3), "FLAPS UP...F");
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 0);
    Step();
    EXPECT_EQ(Line(2), "FSCC...ONE");
    EXPECT_EQ(Line(4), "HANDLE...ONE");
    Set<std::uint16_t>(GenericBlock::kDebugSelectedPage, 2);  // another model's page
    std::memset(Bytes() + GenericBlock::kDebugLines, 0, GenericBlock::kDebugLineSize * 20);
    Step();
    EXPECT_EQ(Line(4), "");
}
}  // namespace
