// The cabin of an aircraft standing with its engines running: the packs
// blow into it and the cabin pressure control holds it at the outside
// pressure, the field's altitude, until the aircraft leaves the ground. At
// the sample's field after its LOAD, and at a high field where the
// installation starts the aircraft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "AirDataArea.h"
#include "CAtmosphere.h"
#include "HeadlessFlightFixture.h"
#include "PneumaticSystemOut.h"
#include "UndercarriageOut.h"

namespace {

class CabinOnTheGround : public HeadlessFlightTest {
protected:
    // Each test starts its own way: the sample loaded, or the installation at another start.
    void SetUp() override {}

    // The installation started with its start runway at the airport given,
    // running, no situation loaded.
    void StartAt(const char* airport, const char* runway) {
        ShellTest::SetUp();
        if (!std::filesystem::exists(testsupport::BinaryDir() + "/navdata-sample/Dat/KtRnwy.Dat"))
            GTEST_SKIP() << "no navigation database built";
        ASSERT_NO_FATAL_FAILURE(StartWithDialogsAt(&dialogs_, airport, runway));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        ASSERT_EQ(dialog_->GetStartPosition().Describe(), std::string(airport) + " " + runway);
        ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    }

    const PneumaticArea& Air() const { return *GenericBlock::AreaAt<PneumaticArea>(block_); }
    // The outside air's pressure altitude at the aircraft (ft): where a cabin
    // open to it stands.
    double OutsideFt() const { return atmosphere_.GetPressureAltitude(D(AirDataArea::kStaticPressure)) / kFoot; }
    double CabinFt() const { return Air().cabinAltitude / kFoot; }

    // The engines started by Quick Start, then the aircraft standing for the
    // seconds given: the worst distance of the cabin from the outside (ft)
    // from the first second running on (before it, frozen since START, the
    // air systems have not stepped).
    double StandWithTheEnginesRunning(double seconds) {
        Frames(20);
        double worst = 0.0;
        auto watch = [&] {
            worst = std::max(worst, std::fabs(CabinFt() - OutsideFt()));
            return false;
        };
        FlyUntil(3.0, watch);
        dialogs_.quickStart = QuickStartData::kEngines;
        dialog_->OnQuickStart();
        EXPECT_TRUE(FlyUntil(300.0, [&] {
            watch();
            return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running);
        })) << "the engines not running";
        FlyUntil(seconds, watch);
        EXPECT_TRUE(Air().packFlowing[0] && Air().packFlowing[1]) << "the packs not running";
        EXPECT_EQ(B(undercarriage_fields::kOnGround), 1);
        return worst;
    }

    FlightDialogs dialogs_;
    CAtmosphere atmosphere_{0};
};

}  // namespace

TEST_F(CabinOnTheGround, AtTheSampleFieldAfterItsLoad) {
    ASSERT_NO_FATAL_FAILURE(StartFlight(&dialogs_));
    dialog_->OnStateButton();
    Release();
    const double worst = StandWithTheEnginesRunning(300.0);
    std::printf("EGLL  cabin at most %.1f ft from the outside's pressure altitude\n", worst);
    EXPECT_LT(worst, 100.0);
}

TEST_F(CabinOnTheGround, AtAHighFieldWhereTheInstallationStarts) {
    ASSERT_NO_FATAL_FAILURE(StartAt("LOWI", "26"));
    const double worst = StandWithTheEnginesRunning(300.0);
    std::printf("LOWI  cabin at most %.1f ft from the outside's pressure altitude\n", worst);
    EXPECT_LT(worst, 100.0);
}

// Take Off Position and Auto T/O with the aircraft standing, engines
// running, at another airport (the installation's start position, EGCC 23R,
// 257 ft) than the plan's origin: each reset stands the aircraft on EGLL 27R
// in one step, which may be any of the four steps of the air systems' cycle,
// so each is made at each of them. From RUN on the cabin stands at EGLL's
// outside pressure altitude (Auto T/O watched on its roll, before lift-off),
// not at EGCC's, from which it would sink at the pressure control's rate.
TEST_F(CabinOnTheGround, AtTheDepartureRunwayAfterAResetFromAnotherAirport) {
    ASSERT_NO_FATAL_FAILURE(StartFlight(&dialogs_));
    dialog_->OnStateButton();
    Release();
    StandWithTheEnginesRunning(30.0);
    const struct Case {
        const char* command;
        std::function<void()> act;
    } cases[] = {
        {"TAKE OFF POSITION",
         [&] {
             dialogs_.reposition = [](RepoEditor& e) { e.TakeOff(); };
             dialog_->OnRepositions();
             dialogs_.reposition = nullptr;
         }},
        {"AUTO T/O", [&] { dialog_->OnAutoTakeoff(); }},
    };
    for (const Case& c : cases)
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE(std::string(c.command) + " in step " + std::to_string(step) + " of the cycle");
            dialog_->PlaceAtStartPosition();
            Release();
            FlyUntil(20.0, [] { return false; });
            ASSERT_EQ(dialog_->GetStartPosition().Describe(), "EGCC 23R");
            const double egcc = OutsideFt();
            ASSERT_LT(std::fabs(CabinFt() - egcc), 100.0) << "the cabin at EGCC";
            ReleaseParkBrake();
            // The models' cycle runs with the step count.
            while (Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter) % 4 != static_cast<std::uint32_t>(step))
                dialog_->IterateStep(dialog_->GetStepTime());
            c.act();
            ASSERT_TRUE(FlyUntil(60.0, [&] {
                const std::int32_t word = I(GenericBlock::kSimStateWord);
                return word == 2 || word == 9;
            })) << "the reset did not end";
            Release();
            double worst = 0.0;
            const double released = Time();
            FlyUntil(15.0, [&] {
                if (Time() > released + 1.0) worst = std::max(worst, std::fabs(CabinFt() - OutsideFt()));
                return Time() > released + 10.0;
            });
            std::printf("%s, step %d: at EGLL (outside %.0f ft, EGCC's %.0f ft) the cabin at most %.1f ft from it\n",
                        c.command, step, OutsideFt(), egcc, worst);
            EXPECT_EQ(B(undercarriage_fields::kOnGround), 1);
            EXPECT_LT(worst, 100.0);
            dialog_->GetPilotModel().Stop();  // the automatic take-off ended on its roll
        }
}
