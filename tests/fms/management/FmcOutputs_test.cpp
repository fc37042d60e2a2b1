// The FMC data outputs of the flight-management object in their rotation
// slots: V-speeds, destination and approach values, event pulses, the
// pending ILS and the radio tuning of the active plan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CNavAidManager.h"
#include "FmsFixture.h"
#include "FmsInputBlock.h"
#include "NavGeogFcns.h"
#include "PhaseOfFlightOut.h"

namespace {

using fmsfixture::kDt;
namespace gb = GenericBlock;

class FmcOutputsTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        UseSampleNavData();
        MakeFmc();
        PowerUp();
    }
    // From EGLL: origin, discontinuity, destination, route end.
    void BuildPlan(const char* destination = "EHAM") {
        CRouteManager& route = fmc_->Active().route;
        ASSERT_TRUE(route.ReadAirportDataBase((std::string(NAVDATA_SAMPLE_DIR) + "/KPXAPT.dat").c_str()));
        route.AddOriginWayPoint("EGLL");
        CopyText(Data().Destination, destination, sizeof Data().Destination);
        route.AddDestination(&Data());
        route.InsertRouteEnd(2);
        route.InsertDiscontinuity(1);
        route.UpdateAllLegs();
        ASSERT_NE(route.GetDestinationWayPoint(), nullptr);
    }
    // Runs of the pulse task (slots 0 and 2) for which the flag is set.
    int PulseRuns(int pulse, int runs) {
        int set = 0;
        for (int i = 0; i < runs; ++i) {
            RunSlot(i % 2 == 0 ? 0 : 2);
            if (Target().pulses[pulse]) ++set;
        }
        return set;
    }
};

TEST_F(FmcOutputsTest, VSpeedsAreThoseEnteredInPreflightAndTakeOffOnly) {
    struct Case {
        std::uint32_t phase;
        std::uint8_t set;
        float v1;
    } cases[] = {{1, 1, 77.16685f}, {2, 1, 77.16685f}, {3, 1, -1.0f}, {0, 1, -1.0f}, {1, 0, -1.0f}, {9, 1, -1.0f}};
    for (const Case& c : cases) {
        Input().fmgsPhase = c.phase;
        Data().V1Set = c.set;
        Data().V1 = 150;
        Data().VrSet = Data().V2Set = 1;
        Data().Vr = 155;
        Data().V2 = 160;
        RunSlot(5);
        EXPECT_FLOAT_EQ(Target().v1, c.v1) << c.phase << " " << int(c.set);
        const bool takeOff = c.phase == 1 || c.phase == 2;
        EXPECT_FLOAT_EQ(Target().v2, takeOff ? static_cast<float>(160 * 0.51444566) : -1.0f);
    }
}

TEST_F(FmcOutputsTest, DestinationAltitudeFromTheDestinationWaypointElseTheEntryElseNone) {
    RunSlot(0);
    EXPECT_EQ(Target().destinationAltitude, -1000.0f);
    Data().FromTo.Valid = 1;
    Data().DestinationElevation = 12.5;
    RunSlot(0);
    EXPECT_EQ(Target().destinationAltitude, 12.5f);
    BuildPlan();
    RunSlot(0);
    EXPECT_EQ(Target().destinationAltitude,
              static_cast<float>(fmc_->Active().route.GetDestinationWayPoint()->GetTgtAlt()));
}

TEST_F(FmcOutputsTest, CruiseAltitudeChangeOfMoreThanTwoMetresPulsesForTwoSecondsOfRunTime) {
    Data().CruiseAltitude = 10000.0;
    PulseRuns(FmsTargetBlock::kCruiseAltitudeChange, 200);  // the first entry pulses too
    Data().CruiseAltitude = 10001.0;
    EXPECT_EQ(PulseRuns(FmsTargetBlock::kCruiseAltitudeChange, 100), 0);
    Data().CruiseAltitude = 10004.0;
    const int runs = PulseRuns(FmsTargetBlock::kCruiseAltitudeChange, 100);
    EXPECT_NEAR(runs * kDt, 2.0, kDt + 1e-9);
}

// The cruise level is a pressure level: the band is on the standard altitude
// of the input block; the geometric altitude, here 60 m below, plays no part.
TEST_F(FmcOutputsTest, CruiseLevelPulseAfterFiveSecondsOfRunTimeInTheBand) {
    const auto standardAltitude = [this](double metres) {
        SetField<float>(block_, FmsInputBlock::kOffset + offsetof(FmsInputBlock, standardAltitude),
                        static_cast<float>(metres));
        SetField<double>(block_, gb::kFlightModelOutputArea, metres - 60.0);
    };
    Data().CruiseAltitude = 10000.0;
    standardAltitude(10049.0);
    int first = -1;
    for (int run = 0; run < 200 && first < 0; ++run) {
        RunSlot(run % 2 == 0 ? 0 : 2);
        if (Target().pulses[FmsTargetBlock::kCruiseLevel]) first = run;
    }
    EXPECT_NEAR(first * kDt, 5.0, kDt + 1e-9);
    // Leaving the band: ten seconds of run time more.
    standardAltitude(10050.0);
    const int runs = PulseRuns(FmsTargetBlock::kCruiseLevel, 400);
    EXPECT_NEAR(runs * kDt, 10.0, kDt + 1e-9);
    // A cruise altitude of 0 never starts the dwell.
    Data().CruiseAltitude = 0.0;
    standardAltitude(0.0);
    EXPECT_EQ(PulseRuns(FmsTargetBlock::kCruiseLevel, 400), 0);
}

TEST_F(FmcOutputsTest, EventFlagsBecomeTimedPulsesAndAreTaken) {
    struct Case {
        int pulse;
        std::uint8_t FmcSharedData::*flag;
        double seconds;
    } cases[] = {{FmsTargetBlock::kTodSequenced, &FmcSharedData::TodSequenced, 5.0},
                 {FmsTargetBlock::kNewDestination, &FmcSharedData::NewDestinationInserted, 5.0},
                 {FmsTargetBlock::kPredictionRequest, &FmcSharedData::PredictionRequest, 2.0}};
    for (const Case& c : cases) {
        Data().*c.flag = 1;
        const int runs = PulseRuns(c.pulse, 400);
        EXPECT_EQ(Data().*c.flag, 0);
        EXPECT_NEAR(runs * kDt, c.seconds, kDt + 1e-9) << c.pulse;
    }
    // The INIT or TAKE OFF page on either side, as long as it is shown (the
    // right MCDU on the FMGC's TAKE OFF page, then on PROG).
    Data().McduSubsystem[1] = 1;
    fmc_->Mcdu(1).SetPageId(18);
    EXPECT_EQ(PulseRuns(FmsTargetBlock::kInitPage, 100), 100);
    fmc_->Mcdu(1).SetPageId(4);
    EXPECT_GT(PulseRuns(FmsTargetBlock::kInitPage, 100), 0);
    EXPECT_EQ(PulseRuns(FmsTargetBlock::kInitPage, 10), 0);
    // DECEL sequenced is passed on as it stands.
    Data().DecelSequenced = 1;
    EXPECT_EQ(PulseRuns(FmsTargetBlock::kDecelSequenced, 10), 10);
}

TEST_F(FmcOutputsTest, PendingIlsIsPromotedOnlyOnTheGroundForAShortRouteOfApproachTypeOne) {
    auto pending = [&] {
        Data().Ils = {};
        Data().PendingIls = {};
        Data().PendingIls.IlsSet = 1;
        Data().PendingIls.IlsMInd = 321;
        Data().PendingIls.IlsCourse = 271;
    };
    // The air/ground byte copies the AFCS on-ground flag: 1 on the ground.
    struct Case {
        std::uint8_t onGround;
        std::int32_t type;
        bool promoted;
    } cases[] = {{0, 1, false}, {1, 2, false}, {1, 1, true}};
    for (const Case& c : cases) {  // an empty plan
        pending();
        Input().airGround = c.onGround;
        Data().ApproachTypeU = c.type;
        RunSlot(1);
        EXPECT_LE(Data().TotalRouteDistance, 333288.744309);
        EXPECT_EQ(Data().Ils.IlsMInd == 321, c.promoted) << int(c.onGround) << " " << c.type;
        EXPECT_EQ(Data().PendingIls.IlsSet, c.promoted ? 0 : 1);
    }
    RunSlot(0);
    EXPECT_EQ(Target().ilsIndex, 321);
    EXPECT_EQ(Target().ilsCourse, 271u);
    // Paris is further than 180 NM: the pending ILS waits.
    BuildPlan("LFPG");
    for (int i = 0; i < 30; ++i) fmc_->Update(kDt);
    pending();
    Input().airGround = 1;
    RunSlot(1);
    ASSERT_GT(Data().TotalRouteDistance, 333288.744309);
    EXPECT_EQ(Data().PendingIls.IlsSet, 1);
}

TEST_F(FmcOutputsTest, AutotunedNavaidsFillTheRadNavEntriesWhileAnIrsIsValid) {
    CNavAidManager table;
    NavAid vor{}, ndb{};
    for (int i = 1; i < table.GetNumberOfNavAids() && (!vor.index || !ndb.index); ++i) {
        NavAid n;
        if (!table.GetNavAid(i, &n)) continue;
        if (n.type == NavAid::kVor && !vor.index) vor = n;
        if (n.type == NavAid::kNdb && !ndb.index) ndb = n;
    }
    ASSERT_GT(vor.index, 0);
    ASSERT_GT(ndb.index, 0);
    Input().irs[2].irsValid = 1;
    Input().autotuned1 = vor.index;
    Input().autotuned2 = ndb.index;
    RunSlot(0);
    const NavaidEntry& vor1 = Data().RadNav[0];
    EXPECT_EQ(vor1.Set, 1);
    EXPECT_EQ(std::string(vor1.Ident), std::string(vor.ident));
    EXPECT_DOUBLE_EQ(vor1.Frequency, vor.frequency / 100.0);
    EXPECT_EQ(Target().vorIndex[0], vor.index);
    const NavaidEntry& adf2 = Data().RadNav[3];
    EXPECT_EQ(adf2.Set, 1) << "an NDB fills the ADF entry of its side";
    EXPECT_EQ(Target().adfIndex[1], ndb.index);
    EXPECT_EQ(Target().ilsIndex, -1) << "no ILS set";
    EXPECT_EQ(Target().ilsManual, 0u);

    // Tuned by hand: the autotuned index stays out; no IRS: the VOR is not set.
    Data().RadNav[0].Manual = 1;
    Data().RadNav[0].DataBaseIndex = 7;
    RunSlot(0);
    EXPECT_EQ(Target().vorIndex[0], 7);
    EXPECT_EQ(Target().manualTune[0], 1);
    Input().irs[2].irsValid = 0;
    RunSlot(0);
    EXPECT_EQ(Data().RadNav[1].Set, 0);
    // An index that is in no table.
    Input().irs[2].irsValid = 1;
    Input().autotuned2 = 0x7FFFFFFF;
    RunSlot(0);
    EXPECT_EQ(Target().vorIndex[1], 32767);
}

TEST_F(FmcOutputsTest, ApproachDeviationFromAThreeDegreePathToTheRunwayEnd) {
    BuildPlan();
    CRouteManager& route = fmc_->Active().route;
    const CWayPoint* end = route.GetWayPoint(route.GetEndSlot());
    ASSERT_NE(end, nullptr);
    Data().DestinationElevation = -3.0;
    Target().approachEnabled = 1;
    Input().latitude = end->GetLatitude() - 0.1;
    Input().longitude = end->GetLongitude();
    Input().baroAltitude = 600.0f;
    Input().fmgsPhase = CPhaseOfFlight::FMS_POF_APPROACH;
    RunSlot(3);
    const LonLat here{Input().longitude, Input().latitude};
    const LonLat runway{end->GetLongitude(), end->GetLatitude()};
    const double d = GetGreatCircleDistance2(&here, &runway);
    EXPECT_NEAR(Target().approachDeviation, 600.0 - (Data().DestinationElevation + 0.0524 * d), 1e-2);
    EXPECT_EQ(Target().approachDeviationValid, 1);
    Input().fmgsPhase = CPhaseOfFlight::FMS_POF_DESCENT;
    RunSlot(3);
    EXPECT_EQ(Target().approachDeviation, 0.0f);
    EXPECT_EQ(Target().approachDeviationValid, 0);
}

TEST_F(FmcOutputsTest, WeightsMinimumsTransitionArrivalAndFlapsAsTheyStand) {
    Input().fmgsPhase = CPhaseOfFlight::FMS_POF_CRUISE;  // no weight rebuilt from ZFW and fuel
    Data().GrossWeight = 201999.0;
    // The performance manager takes the take-off weight as the gross weight
    // less the taxi fuel: here one beyond the byte.
    Data().TaxiFuel = 201999.0 - 300000.0;
    Data().LandingWeight = std::nan("");
    Data().Mda = 420.0;
    Data().Dh = 60.0;
    Data().Config3 = 1;
    Data().TransitionAltitude = 1828.8;
    Data().TransitionLevel = 1828.8 + 300.0;
    Data().ApproachTypeU = 1;
    CopyText(Data().ArrivalTexts[0], "RWY27L", sizeof Data().ArrivalTexts[0]);
    Data().TakeOffFlaps = 2;
    struct Case {
        std::uint32_t phase;
        float transition;
    } cases[] = {{0, -1.0f}, {1, -1.0f}, {2, 1828.8f}, {3, 1828.8f}, {4, 2128.8f}, {7, 2128.8f}};
    for (const Case& c : cases) {
        SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, c.phase);
        RunSlot(3);
        EXPECT_EQ(Target().transitionAltitude, c.transition) << c.phase;
    }
    RunSlot(2);
    EXPECT_EQ(Target().grossWeight, 201);
    EXPECT_EQ(Target().takeOffWeight, 255);
    EXPECT_EQ(Target().landingWeight, 0);
    EXPECT_EQ(Target().approachType, 1u);
    EXPECT_EQ(Nd().approachType, 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Nd().approachSelection)), "27L");
    RunSlot(3);
    EXPECT_EQ(Target().mda, 420.0f);
    EXPECT_EQ(Target().dh, 60.0f);
    EXPECT_EQ(Target().config3, 1);
    RunSlot(5);
    EXPECT_EQ(Target().takeOffFlaps, 1u) << "configuration 1 until FLAPS/THS is entered";
    Data().TakeOffFlapsSet = 1;
    RunSlot(5);
    EXPECT_EQ(Target().takeOffFlaps, 2u);
}

TEST_F(FmcOutputsTest, ShortFlightWhenBelowFl200AndTheCruiseOnARouteShorterThan200Nm) {
    struct Case {
        std::uint16_t target, cruise;
        std::uint8_t flag;
    } cases[] = {{150, 180, 1}, {150, 150, 0}, {200, 250, 0}, {100, 350, 1}};
    BuildPlan("LFPG");
    for (int i = 0; i < 30; ++i) fmc_->Update(kDt);
    ASSERT_LT(fmc_->Active().route.GetTotalDistance(), 370320.82701);
    // The altitude words come from the TO waypoint and the cruise altitude.
    auto altitudes = [&](int target, int cruise) {
        fmc_->Active().route.GetToWayPoint()->SetTgtAlt(target * 100 * 0.3048);
        Data().CruiseAltitude = cruise * 100 * 0.3048;
    };
    for (const Case& c : cases) {
        altitudes(c.target, c.cruise);
        RunSlot(4);
        ASSERT_EQ(Target().targetAltitude, c.target);
        ASSERT_EQ(Target().cruiseAltitude, c.cruise);
        EXPECT_EQ(Target().shortFlight, c.flag) << c.target << " " << c.cruise;
    }
    // Amsterdam lies just beyond 200 NM of 1851.60413505 m.
    fmc_->Active().route.ClearFlightPlan();
    BuildPlan("EHAM");
    for (int i = 0; i < 30; ++i) fmc_->Update(kDt);
    ASSERT_GT(fmc_->Active().route.GetTotalDistance(), 370320.82701);
    altitudes(150, 180);
    RunSlot(4);
    EXPECT_EQ(Target().shortFlight, 0);
}

}  // namespace
