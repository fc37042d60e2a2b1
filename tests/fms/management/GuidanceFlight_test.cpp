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
#include "LimitFunctions.h"
#include "LevelFlightPilot.h"
#include "Lnav.h"
#include "FmsInputBlock.h"
#include "FmsTargetBlock.h"
#include "MainIniFields.h"
#include "PhaseOfFlightOut.h"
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
        Set<std::uint32_t>(phase_of_flight::kFmgsPhase, phase_);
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
        in.fmgsPhase = phase_;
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

    // The autopilot's own NAV law on what the flight management hands it:
    // the steering course and, with the deviation flag, the angle between
    // the course and the bearing to the leg reference point, faded out
    // within 3,000 m of it.
    double NavLawBank() {
        const FmsTargetBlock& t = Target();
        ApChannelData& d = navData_;
        if (!navInitialised_) {
            nav_.Initialise(&d, block_, 0);
            navInitialised_ = true;
        }
        d.dt = FlightRig::kDt;
        d.fmsLateralValid = t.navValid;
        d.navTrack = Track();
        d.navTrackValid = 1;
        d.fmsCourse = t.navValid ? t.desiredCourse : 0.0;
        d.fmsDeviation = 0.0;
        if (t.navValid && t.deviationValid) {
            const LonLat here = Here();
            const LonLat reference{t.legLongitude, t.legLatitude};
            const double bearing = GetCourseRad(&here, &reference, 0) * kRadToDeg;
            d.fmsDeviation = GetAxisAngleDifference(d.fmsCourse, bearing) *
                             Limit(0.05, GetGreatCircleDistance(&here, &reference) / 3000.0, 1.0);
        }
        const double bank = nav_.Compute(!navEngaged_);
        navEngaged_ = true;
        return bank;
    }

    // The plan as the DEPARTURE page makes it: the company route with the
    // SID BPK7F to BPK in front of it, joined at BPK.
    // The company route EGLL_EHAM_CLN1 in the INIT page's plan of origin,
    // discontinuity, destination and route end.
    void LoadCompanyRoute(CFltPlanAccess& access) {
        planfixture::LoadSampleDatabase(Route());
        ASSERT_TRUE(access.ReadCompanyRoute((planfixture::kRoutes + "/EGLL_EHAM_CLN1.Flp").c_str(), &Route()));
        Route().AddOriginWayPoint(access.GetOrigin());
        CopyText(Data().Destination, access.GetDestination(), sizeof Data().Destination);
        Route().AddDestination(&Data());
        Route().InsertRouteEnd(2);
        Route().InsertDiscontinuity(1);
        access.LoadRouteIntoFlightPlan(&Route(), &Data());
    }

    void BuildSidPlan() {
        CFltPlanAccess access;
        LoadCompanyRoute(access);
        ProcedureRequest request{};
        CopyText(request.path, (planfixture::kNavData + "/KPXSID.DAT").c_str(), sizeof request.path);
        request.airport = "EGLL";
        request.runway = "27R";
        ASSERT_TRUE(access.GetSidList(&request));
        ProcedureName names[SidStarReader::kMaxNames];
        const int n = access.GetSidStarList(names, SidStarReader::kMaxNames);
        int sid = -1;
        for (int i = 0; i < n; ++i)
            if (std::string(names[i].name) == "BPK7F")
                for (int k = 0; k < names[i].transitionCount; ++k)
                    if (std::string(names[i].transitions[k].name) == "BPK") sid = names[i].transitions[k].procedureIndex;
        ASSERT_GE(sid, 0);
        ASSERT_TRUE(access.InsertSid(sid, &Route()));
        Route().InsertDiscontinuityAfterTemporarySid();
        Route().MakeTemporarySidPermanent();
        Route().DeleteDoubleDiscontinuities();
        Route().JoinProcedures();
        Route().SetToFromWayPoints();
        Route().UpdateAllLegs();
    }

    std::string Idents() {
        std::string text;
        for (int i = 0; i < Route().GetNumberOfWayPoints(); ++i)
            text += (i ? " " : "") + std::string(Route().GetWayPoint(i)->GetIdent());
        return text;
    }

    std::uint32_t phase_ = 4;  // CRUISE
    ApChannelData navData_{};
    Lnav nav_;
    bool navInitialised_ = false;
    bool navEngaged_ = false;
    FlightRig* rig_ = nullptr;
    CDualFmc* fmc_ = nullptr;
    std::unique_ptr<LevelFlightPilot> pilot_;
};

}  // namespace

TEST_F(GuidanceFlightTest, TheFmsSteeringFliesTheCompanyRouteFromBpkToPam) {
    CFltPlanAccess access;
    LoadCompanyRoute(access);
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

// The SID BPK7F from past the end of 27R on the runway heading, flown by the
// autopilot's NAV law on the guidance: the climb-to-altitude leg ends at
// once (the rig flies at 10,000 ft), the direct-to-fix leg to BOVVA is flown
// on the bearing to BOVVA from the start, and BOVVA, WATFO and BPK are
// fly-by fixes: each is sequenced before it, at the start of the turn, and
// the aircraft rolls out on the next leg, at no more than 30 degrees of bank.
TEST_F(GuidanceFlightTest, TheSidIsFlownOnTheBearingToItsFixesWithFlyByTurns) {
    phase_ = 3;  // CLIMB
    Set<std::uint32_t>(phase_of_flight::kFmgsPhase, phase_);
    BuildSidPlan();
    const LonLat threshold = Route().GetWayPoint(0)->GetPosition();
    LonLat start{};
    ASSERT_TRUE(ComputeDestination(&threshold, 270.0, 6000.0, &start));
    ASSERT_TRUE(Trim(start, 270.0));

    struct Leg {
        std::string to;
        double range = 0.0;       // m from the fix when it was sequenced
        double trackError = 0.0;  // degrees between the track and the bearing to the fix then
        double capture = -1.0;    // s after the previous sequencing the leg was first within 50 m
        double maxError = 0.0;    // m off the leg after that
    };
    std::vector<Leg> legs;
    double maxBank = 0.0, maxCommand = 0.0;
    int toId = -1;
    double legStart = 0.0;
    double bank = 0.0;
    for (int step = 0; rig_->Time() < 1800.0; ++step) {
        if (step % 4 == 0) {
            const CWayPoint* to = Route().GetToWayPoint();
            if (!to || to->IsRouteEndOrDisc()) break;
            if (toId < 0) {
                toId = to->GetUniqueId();
                legs.push_back({to->GetIdent()});
            }
            const LonLat fix = to->GetPosition();
            FeedInputs();
            fmc_->Update(4.0 * FlightRig::kDt);
            const CWayPoint* now = Route().GetToWayPoint();
            if (now && now->GetUniqueId() != toId) {
                double bearing = 0.0;
                legs.back().range = Geodesic(Here(), fix, &bearing);
                legs.back().trackError = std::fabs(Wrap180(bearing - Track()));
                toId = now->GetUniqueId();
                legStart = rig_->Time();
                legs.push_back({now->GetIdent()});
                if (legs.back().to == "TOTRI") break;
            }
            const CWayPoint* from = Route().GetFromWayPoint();
            if (from && now && !now->IsRouteEndOrDisc() && !now->IsDirectToFixLeg() && !from->IsClimbToAltitudeLeg()) {
                Leg& leg = legs.back();
                const double error = std::fabs(CrossTrack(from->GetPosition(), now->GetPosition(), Here()));
                if (leg.capture < 0.0 && error < 50.0) leg.capture = rig_->Time() - legStart;
                if (leg.capture >= 0.0) leg.maxError = std::max(leg.maxError, error);
            }
            if (legs.size() > 2) maxBank = std::max(maxBank, std::fabs(Out().record.rollDeg));
        }
        bank = NavLawBank();
        maxCommand = std::max(maxCommand, std::fabs(bank));
        Fly(bank);
        rig_->Step();
    }
    std::string order;
    for (const Leg& leg : legs) order += (order.empty() ? "" : " ") + leg.to;
    EXPECT_EQ(order, "1500 BOVVA WATFO BPK TOTRI");
    for (const Leg& leg : legs) {
        std::printf("  leg to %-6s captured %4.0f s after the turn onto it, then within %3.0f m; the fix sequenced "
                    "%5.0f m before it, the track %4.1f deg off the bearing to it\n",
                    leg.to.c_str(), leg.capture, leg.maxError, leg.range, leg.trackError);
        if (leg.to == "1500" || leg.to == "TOTRI") continue;
        SCOPED_TRACE(leg.to);
        EXPECT_GT(leg.range, 1000.0) << "a fly-by fix is turned before it, not overflown";
        EXPECT_LT(leg.range, 8000.0);
        if (leg.to != "BOVVA") {
            EXPECT_GE(leg.capture, 0.0);
            EXPECT_LT(leg.capture, 90.0);
            EXPECT_LT(leg.maxError, 200.0) << "rolled out on the leg";
        }
    }
    EXPECT_LT(legs[1].trackError, 3.0) << "BOVVA is flown direct, on the bearing to it";
    EXPECT_LE(maxCommand, kMaxBank + 1e-9);
    EXPECT_LE(maxBank, kMaxBank + 2.0);
    std::printf("SID flown: largest bank %.1f (commanded %.1f), %.0f s\n", maxBank, maxCommand, rig_->Time());
}

// In a selected heading the aircraft passes BOVVA 1.4 NM abeam: the
// direct-to-fix fix is sequenced as it passes, and NAV, engaged then, flies
// on to WATFO without a circle around the fix it missed.
TEST_F(GuidanceFlightTest, ADirectToFixPassedAbeamInAHeadingIsSequencedAndNavGoesOnWithoutACircle) {
    phase_ = 3;  // CLIMB
    Set<std::uint32_t>(phase_of_flight::kFmgsPhase, phase_);
    BuildSidPlan();
    const CWayPoint* bovva = Route().GetWayPoint(2);
    ASSERT_STREQ(bovva->GetIdent(), "BOVVA");
    const LonLat fix = bovva->GetPosition();
    const int bovvaId = bovva->GetUniqueId();
    LonLat abeam{}, start{};
    ASSERT_TRUE(ComputeDestination(&fix, 270.0, 2593.0, &abeam));
    ASSERT_TRUE(ComputeDestination(&abeam, 180.0, 12000.0, &start));
    ASSERT_TRUE(Trim(start, 0.0));

    bool nav = false;
    double passedAt = -1.0;  // m north of abeam when BOVVA was sequenced
    double turned = 0.0, lastTrack = Track();
    bool watfo = false;
    double bank = 0.0;
    for (int step = 0; rig_->Time() < 900.0 && !watfo; ++step) {
        if (step % 4 == 0) {
            FeedInputs();
            fmc_->Update(4.0 * FlightRig::kDt);
            const CWayPoint* to = Route().GetToWayPoint();
            if (!nav && Route().GetSlotOfUniqueId(bovvaId) < 1) {
                double bearing = 0.0;
                const double d = Geodesic(abeam, Here(), &bearing);
                passedAt = std::fabs(Wrap180(bearing)) < 90.0 ? d : -d;
                nav = true;
            }
            if (to && std::string(to->GetIdent()) == "BPK") watfo = true;
            turned += std::fabs(Wrap180(Track() - lastTrack));
            lastTrack = Track();
        }
        // The heading hold of the crew, then NAV.
        bank = nav ? NavLawBank() : std::clamp(2.5 * Wrap180(0.0 - Track()), -kMaxBank, kMaxBank);
        Fly(bank);
        rig_->Step();
    }
    std::printf("BOVVA passed abeam: sequenced %.0f m past abeam; NAV turned %.0f deg on to WATFO, %.0f s\n",
                passedAt, turned, rig_->Time());
    EXPECT_GT(passedAt, -100.0) << "not before it is abeam";
    EXPECT_LT(passedAt, 1000.0) << "as it passes";
    EXPECT_TRUE(watfo) << "WATFO sequenced";
    EXPECT_LT(turned, 270.0) << "no circle";
}
