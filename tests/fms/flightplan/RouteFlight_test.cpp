// The flight plan flown end to end by the flight model: trimmed at 10,000 ft
// and 250 kt in calm air, route frames every fourth step with the aircraft's
// state in the FMS inputs, and a small steering of the test's own standing in
// for the lateral steering and the autopilot. It banks at most 30 degrees
// toward the active leg, rounds the turn from A about C to B after each
// sequencing and flies the hold machine's course in a hold.
#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AeroBlock.h"
#include "CPerformanceManager.h"
#include "FlightRig.h"
#include "LevelFlightPilot.h"
#include "PilotModelFields.h"
#include "PlanFixture.h"
#include "SimManager.h"

namespace {

using namespace GenericBlock;
using planfixture::CrossTrack;
using planfixture::Geodesic;

constexpr double kKnots = 0.5144456333854638;
constexpr double kFeet = 0.3048;
constexpr double kFuel = 50000.0;
constexpr double kSpeed = 250.0 * kKnots;  // 128.6 m/s
constexpr double kAltitude = 10000.0 * kFeet;
constexpr double kMaxBank = 30.0;
constexpr double kRadToDeg = 57.29577951308232;

double Wrap180(double a) {
    while (a > 180.0) a -= 360.0;
    while (a < -180.0) a += 360.0;
    return a;
}

// One sequencing as the flight saw it.
struct Passage {
    std::string ident;
    double distance;   // m from the TO in the frame that sequenced it
    double previous;   // m in the frame before
    double sequencing; // the distance it was due at
    double groundSpeed;
};

class RouteFlightTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kFuel);
        pilot_ = std::make_unique<LevelFlightPilot>(*rig_, block_, kAltitude, kSpeed, kFuel);
        planfixture::LoadSampleDatabase(route_);
        std::memset(&fmc_, 0, sizeof(fmc_));
        std::memset(&perf_, 0, sizeof(perf_));
        ASSERT_TRUE(route_.InitialiseRouteManagement({&fmc_, &perf_}));
        performance_.Initialise(&fmc_, &perf_, &route_);
        ASSERT_DOUBLE_EQ(fmc_.SpeedLimits.ClimbSpeed, 250.0 * kKnots);
        route_.SetPerformanceManagerPtr(&performance_);
    }
    void TearDown() override {
        delete rig_;
        AeroBlockTest::TearDown();
    }

    const FlightModelOutputArea& Out() const { return rig_->Out(); }
    LonLat Here() const { return {Out().position.longitude, Out().position.latitude}; }
    double Track() const {
        return std::atan2(Out().velocityEast, Out().velocityNorth) * kRadToDeg;
    }

    // Repositioned and trimmed at the start, heading for the first TO.
    bool Trim(const LonLat& at, double heading) { return pilot_->Trim(at, heading); }

    // The rig's state as the FMS inputs of a route frame.
    void FeedInputs() {
        FmsInputBlock& in = fmc_.FmsInput;
        in.latitude = Out().position.latitude;
        in.longitude = Out().position.longitude;
        in.groundSpeed = static_cast<float>(Out().record.groundSpeed);
        in.trueAirspeed = static_cast<float>(Out().record.trueAirspeed);
        in.standardAltitude = static_cast<float>(Out().altitude);
        in.fmgsPhase = 4;
        in.airGround = 0;
        in.clockTime = 1718755200u + static_cast<std::uint32_t>(rig_->Time());
        FmsIrsRecord& irs = in.irs[0];
        irs.powered = 1;
        irs.trackValid = 1;
        irs.track = static_cast<float>(Track());
        irs.heading = static_cast<float>(Wrap180(Out().record.headingDeg));  // the IRS gives -180..180
        irs.groundSpeed = in.groundSpeed;
        fmc_.PresentPositionCourse = Track();
    }

    // Bank toward a track, at most 30 degrees.
    double BankFor(double course, double feedForward = 0.0) const {
        return std::clamp(feedForward + 2.5 * Wrap180(course - Track()), -kMaxBank, kMaxBank);
    }
    void Fly(double bank) { pilot_->Fly(bank); }

    // The turn at the TO as the leg update left it in the FROM.
    struct Arc {
        bool active = false;
        LonLat a{}, c{}, b{};
        double radius = 0.0;
        bool right = false;
    };
    Arc TurnAtTo() const {
        Arc arc;
        const CWayPoint* from = route_.GetFromWayPoint();
        if (!from || from->GetAuxValue4() < 1.0) return arc;
        from->GetPositionBlock1(&arc.a);
        from->GetPositionBlock2(&arc.c);
        from->GetPositionBlock3(&arc.b);
        arc.radius = from->GetAuxValue4();
        arc.right = from->GetAuxFlag4();
        return arc;
    }
    // Metres off the path: the arc when one is flown, else the active leg.
    double PathError() const {
        if (arc_.active) return Geodesic(arc_.c, Here()) - arc_.radius;
        const CWayPoint* from = route_.GetFromWayPoint();
        const CWayPoint* to = route_.GetToWayPoint();
        if (!from || !to || to->IsRouteEndOrDisc()) return 0.0;
        return CrossTrack(from->GetPosition(), to->GetPosition(), Here());
    }
    double SteeringBank() {
        if (arc_.active) {
            double toAircraft;
            Geodesic(arc_.c, Here(), &toAircraft);
            double toB;
            Geodesic(arc_.c, arc_.b, &toB);
            const double sense = arc_.right ? 1.0 : -1.0;
            if (sense * Wrap180(toAircraft - toB) >= 0.0) {
                arc_.active = false;
            } else {
                const double tangent = toAircraft + sense * 90.0;
                const double outside = Geodesic(arc_.c, Here()) - arc_.radius;
                const double v = Out().record.groundSpeed;
                const double feedForward = sense * std::atan(v * v / (9.8065 * arc_.radius)) * kRadToDeg;
                return BankFor(tangent + sense * std::clamp(0.02 * outside, -20.0, 20.0), feedForward);
            }
        }
        const CWayPoint* from = route_.GetFromWayPoint();
        const CWayPoint* to = route_.GetToWayPoint();
        if (!from || !to || to->IsRouteEndOrDisc()) return 0.0;
        // The leg's course abeam the aircraft, turned toward the leg by the offset.
        const LonLat a = from->GetPosition();
        double az1;
        Geodesic(a, to->GetPosition(), &az1);
        double s12, a1, a2;
        planfixture::Sphere().Inverse(a.latitude, a.longitude, Here().latitude, Here().longitude, s12, a1, a2);
        double lat, lon, abeamCourse;
        planfixture::Sphere().Direct(a.latitude, a.longitude, az1, s12, lat, lon, abeamCourse);
        const double xtk = CrossTrack(a, to->GetPosition(), Here());  // positive left
        return BankFor(abeamCourse + std::clamp(0.03 * xtk, -30.0, 30.0));
    }

    // Flies until the TO is a marker or the time runs out. Records every
    // sequencing and the largest path error after the first capture.
    void FlyPlan(double seconds, bool hold = false) {
        int step = 0;
        double previous = 1e9;
        int toId = route_.GetToWayPoint() ? route_.GetToWayPoint()->GetUniqueId() : -1;
        bool captured = false;
        for (; rig_->Time() < seconds; ++step) {
            if (step % 4 == 0) {
                FeedInputs();
                const CWayPoint* to = route_.GetToWayPoint();
                if (!to || to->IsRouteEndOrDisc()) break;
                const LonLat here = Here();
                const LonLat toPosition = to->GetPosition();
                const double d = Geodesic(here, toPosition);
                const CWayPoint* from = route_.GetFromWayPoint();
                const int type = to->GetType();
                double due = std::max(1100.0, from ? from->GetTurnDistance() : 0.0);
                if (type == HOLD_WAYPOINT || type == DECCEL_WAYPOINT || type == HOLD_FIX_WAYPOINT) due = 2000.0;
                else if (route_.IsExitingHold()) due = 2200.0;
                const Arc turn = TurnAtTo();
                const std::string ident = to->GetIdent();
                route_.Update();
                const CWayPoint* now = route_.GetToWayPoint();
                const int nowId = now ? now->GetUniqueId() : -1;
                if (nowId != toId) {
                    passages_.push_back({ident, d, previous, due, fmc_.FmsInput.groundSpeed});
                    arc_ = turn;
                    arc_.active = turn.radius > 1.0 && !hold;
                    // A sequenced straight leg is captured again from where the aircraft is.
                    if (!arc_.active) captured = false;
                    toId = nowId;
                    previous = now ? Geodesic(here, now->GetPosition()) : 1e9;
                } else {
                    previous = d;
                }
                for (const auto& [name, position] : fixes_) {
                    const double m = Geodesic(here, position);
                    minDistance_[name] = std::min(minDistance_.count(name) ? minDistance_[name] : 1e9, m);
                }
            }
            if (step % 2 == 0) {
                if (route_.IsInHold() && !entryHeading_) {
                    entryHeading_ = true;
                    entryState_ = route_.GetHoldState();
                }
                const double holdCourse = route_.GetHoldCourse(2.0 * FlightRig::kDt);
                if (std::getenv("HOLD_TRACE") && holdCourse >= 0.0 && step % 120 == 0)
                    std::printf("t %.0f state %d course %.1f heading %.1f track %.1f fix %.0f m\n", rig_->Time(),
                                route_.GetHoldState(), holdCourse, fmc_.Hold.Heading, fmc_.Hold.Track,
                                Geodesic(Here(), {fmc_.Hold.Fix[0], fmc_.Hold.Fix[1]}));
                if (holdCourse >= 0.0) {
                    bank_ = BankFor(holdCourse);
                    const int state = route_.GetHoldState();
                    if (holdStates_.empty() || holdStates_.back() != state) {
                        holdStates_.push_back(state);
                        holdTimes_.push_back(rig_->Time());
                        holdCircuits_.push_back(route_.GetHoldCircuit());
                    }
                    if (onHoldStep_) onHoldStep_();
                } else {
                    bank_ = SteeringBank();
                    const double error = std::fabs(PathError());
                    if (std::getenv("ROUTE_TRACE") && step % 60 == 0)
                        std::printf("t %.0f to %s arc %d err %.1f bank %.1f cmd %.1f trk %.1f\n", rig_->Time(),
                                    route_.GetToWayPoint() ? route_.GetToWayPoint()->GetIdent() : "-", arc_.active ? 1 : 0,
                                    PathError(), Out().record.rollDeg, bank_, Track()), std::printf("   h %.1f vs %.2f\n", Out().altitude - kAltitude, -Out().velocityDown);
                    if (!captured && error < 50.0) captured = true;
                    if (captured && error > maxError_) {
                        maxError_ = error;
                        maxErrorAt_ = route_.GetToWayPoint() ? route_.GetToWayPoint()->GetIdent() : "";
                        maxErrorOnArc_ = arc_.active;
                    }
                    maxBank_ = std::max(maxBank_, std::fabs(Out().record.rollDeg));
                }
            }
            Fly(bank_);
            rig_->Step();
        }
    }

    // START, 15 km short of BPK on the line LAM-BPK, then BPK LAM BIG DET:
    // 70 degrees right at LAM and 99 left at BIG. Trimmed at START.
    void BuildVorPlan(bool hold) {
        const char* names[] = {"BPK", "LAM", "BIG", "DET"};
        NavAid bpk{};
        ASSERT_TRUE(route_.GetWayPointManager().GetWayPointInfo(route_.GetWayPointManager().FindWayPoint("BPK"), &bpk));
        NavAid lam{};
        ASSERT_TRUE(route_.GetWayPointManager().GetWayPointInfo(route_.GetWayPointManager().FindWayPoint("LAM"), &lam));
        double azimuth, lat, lon;
        Geodesic({lam.longitude, lam.latitude}, {bpk.longitude, bpk.latitude}, nullptr, &azimuth);
        // Beyond BPK seen from LAM.
        planfixture::Sphere().Direct(bpk.latitude, bpk.longitude, azimuth, 15000.0, lat, lon);
        UserWayPointEntry start{};
        CopyText(start.ident, "START", sizeof(start.ident));
        start.latitude = lat;
        start.longitude = lon;
        ASSERT_GE(route_.InsertLatLongWayPoint(0, start), 0);
        route_.GetWayPoint(0)->SetType(STANDARD_WAYPOINT);
        for (int i = 0; i < 4; ++i) {
            const int index = route_.GetWayPointManager().FindWayPoint(names[i]);
            NavAid record{};
            ASSERT_TRUE(route_.GetWayPointManager().GetWayPointInfo(index, &record));
            waypoint block{};
            route_.MakeWayPointInfo(&block, record, index, i + 1);
            ASSERT_GE(route_.InsertWayPointInfo(&block, i + 1), 0);
        }
        route_.SetToFromWayPoints();
        if (hold) {
            route_.UpdateAllLegs();
            route_.InsertHoldWayPointAt(route_.GetUniqueIdByName("BIG"));
            route_.MakeTemporaryHoldPermanent();
        }
        route_.UpdateAllLegs();
        ASSERT_STREQ(route_.GetToWayPoint()->GetIdent(), "BPK");
        for (int i = 1; i < route_.GetNumberOfWayPoints(); ++i)
            fixes_[route_.GetWayPoint(i)->GetIdent()] = route_.GetWayPoint(i)->GetPosition();
        ASSERT_TRUE(Trim({lon, lat}, Normalise360(azimuth + 180.0)));
    }

    std::vector<std::string> LoggedIdents() const {
        std::vector<std::string> idents;
        for (int i = 0; i < fmc_.Log.Index; ++i) idents.push_back(fmc_.Log.Records[i].Ident);
        return idents;
    }

    FlightRig* rig_ = nullptr;
    FmcSharedData fmc_;
    RoutePerfData perf_;
    CRouteManager route_;
    CPerformanceManager performance_;
    CFltPlanAccess access_;
    double bank_ = 0.0;
    std::unique_ptr<LevelFlightPilot> pilot_;
    Arc arc_;
    std::vector<Passage> passages_;
    std::map<std::string, double> minDistance_;
    std::map<std::string, LonLat> fixes_;
    std::vector<int> holdStates_;
    std::vector<double> holdTimes_;
    std::vector<int> holdCircuits_;
    bool entryHeading_ = false;
    int entryState_ = -1;
    std::function<void()> onHoldStep_;
    double maxError_ = 0.0;
    std::string maxErrorAt_;
    bool maxErrorOnArc_ = false;
    double maxBank_ = 0.0;
};

TEST_F(RouteFlightTest, TheCompanyRouteToAmsterdamIsSequencedWaypointByWaypoint) {
    ASSERT_TRUE(access_.ReadCompanyRoute((planfixture::kRoutes + "/EGLL_EHAM_CLN1.Flp").c_str(), &route_));
    route_.AddOriginWayPoint(access_.GetOrigin());
    CopyText(fmc_.Destination, access_.GetDestination(), sizeof(fmc_.Destination));
    route_.AddDestination(&fmc_);
    route_.InsertRouteEnd(2);
    route_.InsertDiscontinuity(1);
    access_.LoadRouteIntoFlightPlan(&route_, &fmc_);
    route_.DeleteWayPointAtSlot(1);  // the discontinuity after the origin
    route_.UpdateAllLegs();
    ASSERT_STREQ(route_.GetToWayPoint()->GetIdent(), "BPK");

    const LonLat start = planfixture::PointBefore(route_.GetWayPoint(0)->GetPosition(),
                                                   route_.GetWayPoint(1)->GetPosition(), 15000.0);
    double heading;
    Geodesic(start, route_.GetWayPoint(1)->GetPosition(), &heading);
    ASSERT_TRUE(Trim(start, heading));
    FlyPlan(3600.0);

    const std::vector<std::string> expected = {"BPK", "TOTRI", "MATCH", "BRAIN", "DAGGA", "CLN",
                                               "ARTOV", "REDFA", "TULIP", "BASNO", "PAM"};
    std::vector<std::string> sequenced;
    for (const Passage& p : passages_) sequenced.push_back(p.ident);
    EXPECT_EQ(sequenced, expected);
    EXPECT_EQ(LoggedIdents(), expected);
    ASSERT_FALSE(passages_.empty());
    EXPECT_GT(passages_[0].sequencing, 1100.0) << "the turn onto the route at BPK";
    for (const Passage& p : passages_) {
        SCOPED_TRACE(p.ident);
        if (p.ident != "BPK") {
            EXPECT_DOUBLE_EQ(p.sequencing, 1100.0) << "straight legs";
        }
        EXPECT_LT(p.distance, p.sequencing);
        EXPECT_GE(p.previous, p.sequencing);
        EXPECT_GT(p.distance, p.sequencing - 4.0 * FlightRig::kDt * kSpeed - 5.0);
    }
    EXPECT_LT(maxError_, 250.0);
    EXPECT_LE(maxBank_, kMaxBank + 3.0) << "the steering asks for 30 degrees at most";
    for (const Passage& p : passages_)
        std::printf("%s at %.1f m (before %.1f m), due %.1f m\n", p.ident.c_str(), p.distance, p.previous, p.sequencing);
    std::printf("largest error toward %s%s\n", maxErrorAt_.c_str(), maxErrorOnArc_ ? " on an arc" : "");
    std::printf("EHAM route: %zu waypoints sequenced, largest path error %.1f m, largest bank %.1f deg, %.0f s\n",
                passages_.size(), maxError_, maxBank_, rig_->Time());
}

TEST_F(RouteFlightTest, TheVorRouteTurnsInsideLamAndBigByTheTurnGeometry) {
    BuildVorPlan(false);
    FlyPlan(1800.0);

    const std::vector<std::string> expected = {"BPK", "LAM", "BIG", "DET"};
    std::vector<std::string> sequenced;
    for (const Passage& p : passages_) sequenced.push_back(p.ident);
    EXPECT_EQ(sequenced, expected);
    EXPECT_EQ(LoggedIdents(), expected);
    // At 128.6 m/s the radius is 3,183 m, of which the turn at the TO waypoint
    // flies all but the plan's 250 m margin; the turn starts R tan(90 - (180 - turn) / 2)
    // before the waypoint, and the arc passes R (1 / cos(turn / 2) - 1) inside it.
    // The turns of the great circles: about 70 degrees right and 99 left.
    const double radius = CRouteManager::ComputeTurnRadius(90.0, kSpeed);
    EXPECT_NEAR(radius, 3183.0, 1.0);
    const struct Case {
        const char* ident;
        const char* before;
        const char* after;
        double turn;  // degrees, about
    } cases[] = {{"LAM", "BPK", "LAM", 70.0}, {"BIG", "LAM", "BIG", -99.0}};
    const char* nextOf[] = {"BIG", "DET"};
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.ident);
        double inbound, outbound, unused;
        Geodesic(fixes_[c.before], fixes_[c.ident], &unused, &inbound);
        Geodesic(fixes_[c.ident], fixes_[nextOf[k]], &outbound);
        const double turn = Wrap180(outbound - inbound);
        EXPECT_NEAR(turn, c.turn, 2.0);
        const Passage* p = nullptr;
        for (const Passage& q : passages_)
            if (q.ident == c.ident) p = &q;
        ASSERT_NE(p, nullptr);
        // The turn is built for the ground speed the aircraft has, 250 kt give or take a knot.
        EXPECT_NEAR(p->groundSpeed, kSpeed, kKnots);
        const double flown = (radius - 250.0) * std::pow(p->groundSpeed / kSpeed, 2.0);
        const double turnDistance = flown * std::tan(std::fabs(turn) / 2.0 / kRadToDeg);
        const double inside = flown * (1.0 / std::cos(std::fabs(turn) / 2.0 / kRadToDeg) - 1.0);
        EXPECT_NEAR(p->sequencing, turnDistance, 15.0);
        EXPECT_LT(p->distance, p->sequencing);
        EXPECT_GE(p->previous, p->sequencing);
        EXPECT_NEAR(minDistance_[c.ident], inside, 250.0);
        std::printf("%s: turn %.1f deg, turn distance %.0f m (geometry %.0f m), sequenced at %.0f m, passed %.0f m "
                    "inside (geometry %.0f m), ground speed %.2f m/s\n",
                    c.ident, turn, p->sequencing, turnDistance, p->distance, minDistance_[c.ident], inside, p->groundSpeed);
    }
    EXPECT_LT(maxError_, 250.0);
    EXPECT_LE(maxBank_, kMaxBank + 3.0);
    std::printf("VOR route: largest path error %.1f m toward %s%s, largest bank %.1f deg\n", maxError_,
                maxErrorAt_.c_str(), maxErrorOnArc_ ? " on an arc" : "", maxBank_);
}

TEST_F(RouteFlightTest, AHoldAtBigIsEnteredFlownAndLeftForDet) {
    BuildVorPlan(true);
    // The hold waypoint stands at BIG, after the deceleration point.
    const int holdSlot = route_.GetFirstSlotOfType(HOLD_WAYPOINT);
    ASSERT_GT(holdSlot, 0);
    const CWayPoint* hold = route_.GetWayPoint(holdSlot);
    const double inbound = hold->GetHold().GetCourse();
    EXPECT_FALSE(hold->GetHoldTurnDirection());  // right-hand
    fmc_.FuelOnBoard = 20000.0;
    fmc_.ExtraFuel.Fuel = 5000.0;
    double headingAtEntry = -1.0;
    bool exitAsked = false;
    double exitAskedAt = -1.0;
    double exitLegTime = -1.0;
    onHoldStep_ = [&] {
        if (headingAtEntry < 0.0) headingAtEntry = fmc_.Hold.Heading;
        // The exit is asked on the way round the third time over the fix.
        if (!exitAsked && route_.GetHoldCircuit() >= 3 && route_.GetHoldState() == 9) {
            route_.SetHoldExit(true);
            exitAsked = true;
            exitAskedAt = rig_->Time();
        }
        if (exitAsked && route_.GetHoldState() == 2) exitLegTime = route_.GetToHoldLegTime();
    };
    FlyPlan(3600.0, true);

    // The entry by the heading relative to the inbound course (right-hand pattern).
    const double x = Normalise360(360.0 - inbound + headingAtEntry);
    const int entry = x < 90.0 || x >= 270.0 ? 0 : (x < 180.0 ? 6 : 7);
    EXPECT_EQ(entryState_, entry) << "heading " << headingAtEntry << " inbound " << inbound;
    // After the entry the circuits: 0, 9, 1, 2, 3 and again, the count rising over the fix.
    std::size_t first = 0;
    while (first < holdStates_.size() && holdStates_[first] != 0) ++first;
    ASSERT_LT(first + 10, holdStates_.size());
    const int circuit[] = {0, 9, 1, 2, 3};
    std::vector<double> overTheFix;
    for (std::size_t i = 0; i < holdStates_.size(); ++i) {
        if (i >= first) {
            EXPECT_EQ(holdStates_[i], circuit[(i - first) % 5]) << i;
        }
        if (holdStates_[i] == 9) overTheFix.push_back(holdTimes_[i]);
        if (holdStates_[i] == 9 && i >= 5) {
            EXPECT_EQ(holdCircuits_[i], holdCircuits_[i - 5] + 1);
        }
    }
    ASSERT_GE(overTheFix.size(), 4u);
    for (std::size_t i = 1; i < overTheFix.size(); ++i) {
        const double minutes = (overTheFix[i] - overTheFix[i - 1]) / 60.0;
        // A circuit flown after the exit was asked has the short outbound leg
        // and ends at the fix where the hold is left.
        const bool exitCircuit = overTheFix[i - 1] >= exitAskedAt - 60.0 && overTheFix[i] > exitAskedAt;
        EXPECT_GE(minutes, exitCircuit ? 2.5 : 4.0) << i;
        EXPECT_LE(minutes, exitCircuit ? 3.5 : 6.0) << i;
        std::printf("circuit %zu: %.2f min%s\n", i, minutes, exitCircuit ? " (the exit)" : "");
    }
    EXPECT_TRUE(exitAsked);
    EXPECT_DOUBLE_EQ(exitLegTime, 25.0) << "the exit shortens the outbound leg";
    // The hold was sequenced, then BIG at the fix, then DET.
    std::vector<std::string> sequenced;
    for (const Passage& p : passages_) sequenced.push_back(p.ident);
    const std::vector<std::string> expected = {"BPK", "LAM", "BIG", "HOLD", "BIG", "DET"};
    EXPECT_EQ(sequenced, expected);
    EXPECT_FALSE(route_.IsInHold());
    EXPECT_EQ(fmc_.Hold.ExitRequested, 0);
    // Each passage over the fix had the performance manager compute the exit.
    EXPECT_DOUBLE_EQ(fmc_.HoldExitFuel, 15000.0);
    EXPECT_GT(fmc_.HoldExitTime, 0);
    std::printf("hold: entry %d at heading %.1f (inbound %.1f), %zu state changes, flight of %.0f s\n", entryState_,
                headingAtEntry, inbound, holdStates_.size(), rig_->Time());
}

}  // namespace
