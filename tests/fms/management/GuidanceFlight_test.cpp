// The company route EGLL_EHAM_CLN1 flown from BPK to PAM by the flight model
// on the FMS's own lateral guidance: every fourth step the rig's state goes
// into the FMS input block and the flight management runs a cycle; a bank
// controller of the test's own flies the steering course (STR CRS) and the
// course deviation toward the TO waypoint that the guidance puts out. Trimmed
// at 10,000 ft and 250 kt in calm air.
#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "AeroBlock.h"
#include "CDualFmc.h"
#include "CFltPlanAccess.h"
#include "FlightRig.h"
#include "LevelFlightPilot.h"
#include "FmsInputBlock.h"
#include "FmsTargetBlock.h"
#include "MainIniFields.h"
#include "PilotModelFields.h"
#include "PlanFixture.h"
#include "SimManager.h"
#include "TextFunctions.h"

namespace {

using namespace GenericBlock;
using planfixture::CrossTrack;
using planfixture::Geodesic;

constexpr double kKnots = 0.5144456333854638;
constexpr double kFeet = 0.3048;
constexpr double kFuel = 50000.0;
constexpr double kSpeed = 250.0 * kKnots;
constexpr double kAltitude = 10000.0 * kFeet;
constexpr double kMaxBank = 30.0;
constexpr double kRadToDeg = 57.29577951308232;

double Wrap180(double a) {
    while (a > 180.0) a -= 360.0;
    while (a < -180.0) a += 360.0;
    return a;
}

class GuidanceFlightTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kFuel);
        pilot_ = std::make_unique<LevelFlightPilot>(*rig_, block_, kAltitude, kSpeed, kFuel);
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, navData), NAVDATA_SAMPLE_DIR, kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, fixData), (std::string(NAVDATA_SAMPLE_DIR) + "/FixesList.dat").c_str(),
                 kPathSlotSize);
        fmc_ = new CDualFmc(block_, 0);
        Set<std::uint32_t>(kFmgsPhase, 4);  // CRUISE
        FeedInputs();
        for (int i = 0; i < 100 && !fmc_->IsPowered(); ++i) fmc_->Update(4.0 * FlightRig::kDt);
        ASSERT_TRUE(fmc_->IsPowered());
    }
    void TearDown() override {
        delete fmc_;
        delete rig_;
        AeroBlockTest::TearDown();
    }
    CRouteManager& Route() { return fmc_->Active().route; }
    FmcSharedData& Data() { return fmc_->Active().data; }
    FmsInputBlock& Input() { return *reinterpret_cast<FmsInputBlock*>(Bytes() + FmsInputBlock::kOffset); }
    FmsTargetBlock& Target() { return *AreaAt<FmsTargetBlock>(block_); }
    const FlightModelOutputArea& Out() const { return rig_->Out(); }
    LonLat Here() const { return {Out().position.longitude, Out().position.latitude}; }
    double Track() const { return std::atan2(Out().velocityEast, Out().velocityNorth) * kRadToDeg; }

    // Repositioned and trimmed at the start, heading for the first TO.
    bool Trim(const LonLat& at, double heading) { return pilot_->Trim(at, heading); }

    // The rig's state in the FMS input block, both MCDUs supplied.
    void FeedInputs() {
        FmsInputBlock& in = Input();
        in.mcdu1Active = in.mcdu2Active = 1;
        in.latitude = Out().position.latitude;
        in.longitude = Out().position.longitude;
        in.groundSpeed = static_cast<float>(Out().record.groundSpeed);
        in.trueAirspeed = static_cast<float>(Out().record.trueAirspeed);
        in.standardAltitude = in.baroAltitude = static_cast<float>(Out().altitude);
        in.fmgsPhase = 4;
        in.airGround = 0;
        in.clockTime = 1718755200u + static_cast<std::uint32_t>(rig_->Time());
        FmsIrsRecord& irs = in.irs[0];
        irs.powered = 1;
        irs.trackValid = 1;
        irs.track = static_cast<float>(Track());
        irs.heading = static_cast<float>(Wrap180(Out().record.headingDeg));
        irs.groundSpeed = in.groundSpeed;
    }

    // The test's bank controller: toward the steering course, turned further
    // by the course deviation to the TO waypoint; at most 30 degrees.
    double SteeringBank() {
        const FmsTargetBlock& t = Target();
        if (!t.navValid) return 0.0;
        const double deviation = t.deviationValid ? Data().SteeringDeviation : 0.0;
        const double course = t.desiredCourse - std::clamp(4.0 * deviation, -30.0, 30.0);
        return std::clamp(2.5 * Wrap180(course - Track()), -kMaxBank, kMaxBank);
    }
    void Fly(double bank) { pilot_->Fly(bank); }

    FlightRig* rig_ = nullptr;
    CDualFmc* fmc_ = nullptr;
    std::unique_ptr<LevelFlightPilot> pilot_;
};

}  // namespace

TEST_F(GuidanceFlightTest, TheFmsSteeringFliesTheCompanyRouteFromBpkToPam) {
    planfixture::LoadSampleDatabase(Route());
    CFltPlanAccess access;
    ASSERT_TRUE(access.ReadCompanyRoute((planfixture::kRoutes + "/EGLL_EHAM_CLN1.Flp").c_str(), &Route()));
    Route().AddOriginWayPoint(access.GetOrigin());
    CopyText(Data().Destination, access.GetDestination(), sizeof Data().Destination);
    Route().AddDestination(&Data());
    Route().InsertRouteEnd(2);
    Route().InsertDiscontinuity(1);
    access.LoadRouteIntoFlightPlan(&Route(), &Data());
    Route().DeleteWayPointAtSlot(1);  // the discontinuity after the origin
    Route().UpdateAllLegs();
    ASSERT_STREQ(Route().GetToWayPoint()->GetIdent(), "BPK");

    const LonLat start = planfixture::PointBefore(Route().GetWayPoint(0)->GetPosition(),
                                                   Route().GetWayPoint(1)->GetPosition(), 15000.0);
    double heading;
    Geodesic(start, Route().GetWayPoint(1)->GetPosition(), &heading);
    ASSERT_TRUE(Trim(start, heading));

    std::vector<std::string> sequenced;
    double maxError = 0.0, maxBank = 0.0;
    std::string maxErrorAt;
    bool captured = false;
    int toId = Route().GetToWayPoint()->GetUniqueId();
    double bank = 0.0;
    for (int step = 0; rig_->Time() < 3600.0; ++step) {
        if (step % 4 == 0) {
            const CWayPoint* to = Route().GetToWayPoint();
            if (!to || to->IsRouteEndOrDisc()) break;
            const std::string ident = to->GetIdent();
            FeedInputs();
            fmc_->Update(4.0 * FlightRig::kDt);
            const CWayPoint* now = Route().GetToWayPoint();
            if (now && now->GetUniqueId() != toId) {
                sequenced.push_back(ident);
                toId = now->GetUniqueId();
                captured = false;  // the next leg is captured again after the turn
                if (ident == "PAM") break;
            }
            bank = SteeringBank();
            const CWayPoint* from = Route().GetFromWayPoint();
            if (from && now && !now->IsRouteEndOrDisc()) {
                const double error = std::fabs(CrossTrack(from->GetPosition(), now->GetPosition(), Here()));
                if (!captured && error < 50.0) captured = true;
                if (captured && error > maxError) {
                    maxError = error;
                    maxErrorAt = now->GetIdent();
                }
            }
            maxBank = std::max(maxBank, std::fabs(Out().record.rollDeg));
        }
        Fly(bank);
        rig_->Step();
    }
    const std::vector<std::string> expected = {"BPK", "TOTRI", "MATCH", "BRAIN", "DAGGA", "CLN",
                                               "ARTOV", "REDFA", "TULIP", "BASNO", "PAM"};
    EXPECT_EQ(sequenced, expected);
    EXPECT_LT(maxError, 250.0) << "toward " << maxErrorAt;
    EXPECT_LE(maxBank, kMaxBank + 3.0);
    std::printf("FMS steering BPK-PAM: %zu waypoints sequenced, largest cross-track %.1f m toward %s, %.0f s\n",
                sequenced.size(), maxError, maxErrorAt.c_str(), rig_->Time());
}
