// The cabin of an aircraft standing with its engines running: the packs
// blow into it and the cabin pressure control holds it at the outside
// pressure, the field's altitude, until the aircraft leaves the ground. At
// the sample's field after its LOAD, and at a high field where the
// installation starts the aircraft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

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
