// The TCAS computer on real blocks with the traffic written in this process:
// the panel's mode words and altitude bands, the proximity and threat tests
// at each classification, the advisories by geometry, CLEAR OF TRAFFIC, the
// display records and the test intruders, lost traffic, power, lights and
// faults, and traffic that the program writing it got wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "AirDataArea.h"
#include "FlightModelOutputArea.h"
#include "GpwsArea.h"
#include "PhaseOfFlightOut.h"
#include "SurveillanceInputs.h"
#include "TcasRig.h"

namespace {
using namespace tcas_rig;

class TcasTableTest : public TcasTest {
protected:
    // A head-on encounter: the intruder from north at the own altitude plus
    // the offset, closing at the speed.
    void HeadOn(double range, double closing, double offsetFeet = 0.0, double intruderVs = 0.0) {
        tcas_rig::Mover m;
        m.north = range;
        m.altitude = own_.altitude + offsetFeet * kFeet;
        m.northSpeed = -closing;
        m.verticalSpeed = intruderVs;
        traffic_ = {m};
    }
    // Runs until the first intruder has an RA, at most the time; false when none came.
    bool RunToRa(double seconds) {
        for (long i = 0; i < std::lround(seconds / kStep); ++i) {
            Step();
            if (Area().advisory.active) return true;
        }
        return false;
    }
};

// Two latitudes on one meridian whose flat distance is exactly the distance:
// for own latitudes from the first, the neighbouring values of the second.
// Near the equator the values lie closer than the distance's own steps.
bool ExactlyApart(double latitude, double longitude, double distance, double& own, double& other) {
    for (int k = 0; k < 2000; ++k) {
        own = latitude + k * 1e-9;
        const LonLat a{longitude, own};
        double lat = own + distance / kMetresPerDegree;
        for (int i = 0; i < 8; ++i) {
            const LonLat p{longitude, lat};
            const double d = GetFlatDistance(&a, &p);
            if (d == distance) {
                other = lat;
                return true;
            }
            lat = d < distance ? std::nextafter(lat, 90.0) : std::nextafter(lat, -90.0);
        }
    }
    return false;
}
// An altitude the feet above another, in the computer's own conversion (3.280839895 ft per m).
double FeetAbove(double altitude, double feet) {
    double a = altitude + feet / 3.280839895;
    while ((a - altitude) * 3.280839895 < feet) a = std::nextafter(a, 1e9);
    while ((a - altitude) * 3.280839895 > feet + 1e-6) a = std::nextafter(a, -1e9);
    return a;
}
}  // namespace

TEST_F(TcasTableTest, PanelModeWordsAndForcedTaOnly) {
    struct Case {
        std::int32_t word;
        std::int32_t mode;
    } cases[] = {{4, 0}, {3, 1}, {0, 2}, {1, 4}, {2, 3}, {5, 2}, {-1, 2}, {1 << 30, 2}};
    for (const Case& c : cases) {
        Panel(7, 7, 2, c.word);
        Run(0.1);
        EXPECT_EQ(Area().mode, c.mode) << c.word;
        EXPECT_EQ(Area().operating, c.mode <= 1) << c.word;
        EXPECT_EQ(Area().taOnly, c.mode == 1) << c.word;
    }
    // TA only whatever the panel says: landing and touchdown, terrain on display, the warning's request.
    struct Force {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    } forces[] = {{"ECAM phase 7", phase_of_flight::kEcamPhase, 7},
                  {"ECAM phase 8", phase_of_flight::kEcamPhase, 8},
                  {"terrain warning shown", GpwsArea::kOffset + offsetof(GpwsArea, terrainWarning), 1},
                  {"terrain caution shown", GpwsArea::kOffset + offsetof(GpwsArea, terrainCaution), 1},
                  {"flight warning", survinputs::kTcasTaOnlyRequest, 1}};
    for (const Force& f : forces) {
        for (std::int32_t word : {4, 0}) {
            Panel(7, 7, 2, word);
            Set<std::uint8_t>(f.offset, static_cast<std::uint8_t>(f.value));
            if (f.offset == phase_of_flight::kEcamPhase) Set<std::int32_t>(f.offset, f.value);
            Run(0.1);
            EXPECT_EQ(Area().mode, 1) << f.what << ", word " << word;
            Set<std::int32_t>(f.offset, 0);
        }
    }
    Set<std::int32_t>(phase_of_flight::kEcamPhase, 6);
    Panel(7, 7, 2, 4);
    Run(0.1);
    EXPECT_EQ(Area().mode, 0) << "ECAM phase 6";
}

TEST_F(TcasTableTest, AltitudeBandsSetTheTrackingWindow) {
    struct Case {
        std::int32_t word;
        double upper, lower;  // m
    } cases[] = {{1, 2133.6, 822.96}, {2, 822.96, 822.96}, {3, 822.96, 2133.6}, {0, 822.96, 822.96}, {99, 822.96, 822.96}};
    for (const Case& c : cases) {
        Panel(7, 7, c.word, 4);
        Run(0.2);
        EXPECT_DOUBLE_EQ(Area().upperLimit, c.upper) << c.word;
        EXPECT_DOUBLE_EQ(Area().lowerLimit, -c.lower) << c.word;
        EXPECT_DOUBLE_EQ(Tcas().GetList().GetUpperBound(), own_.altitude + c.upper) << c.word;
        EXPECT_DOUBLE_EQ(Tcas().GetList().GetLowerBound(), own_.altitude - c.lower) << c.word;
    }
    // Below 1700 ft radio height the window reaches 1320 ft down; never below 0, never above 50,000 ft.
    RadioHeight(400.0);
    Run(0.2);
    EXPECT_TRUE(Tcas().IsBelow1700Feet());
    EXPECT_DOUBLE_EQ(Tcas().GetList().GetLowerBound(), own_.altitude - 402.336);
    own_.altitude = 15000.0;
    RadioHeight(300.0);
    Run(0.2);
    EXPECT_DOUBLE_EQ(Tcas().GetList().GetUpperBound(), 15240.0);
    EXPECT_DOUBLE_EQ(Tcas().GetList().GetLowerBound(), 15000.0 - 402.336);
}

// Proximate traffic: within 6 NM (strictly) and less than 1200 ft (twelve
// hundreds, truncated) above or below; traffic that does not close is neither TA nor RA.
TEST_F(TcasTableTest, ProximateTrafficIsWithinSixMilesAndTwelveHundredFeet) {
    struct Case {
        double range;  // m, straight north
        bool exact;    // exactly at that flat distance
        double offsetFeet;
        std::uint32_t threat;
    } cases[] = {
        {5.0 * kNm, false, 1199.0, TcasIntruder::kProximate},  // r = 11
        {5.0 * kNm, false, 1200.0, TcasIntruder::kOther},      // r = 12
        {5.0 * kNm, false, -1199.0, TcasIntruder::kProximate},
        {IntruderList::kSixNm, true, 0.0, TcasIntruder::kOther},
        {IntruderList::kSixNm - 1.0, false, 0.0, TcasIntruder::kProximate},
    };
    for (const Case& c : cases) {
        tcas_.reset();
        Panel(7, 7, 1, 4);  // ABOVE: 1200 ft above is inside the window
        double latitude = kLatitude + c.range / kMetresPerDegree;
        ownLatitude_ = kLatitude;
        if (c.exact) {
            ASSERT_TRUE(ExactlyApart(0.0, kLongitude, c.range, ownLatitude_, latitude));
        }
        frameOn_ = false;
        TrafficTableArea& t = Table();
        Tcas();
        for (int frame = 0; frame < 6; ++frame) {
            std::memset(t.records, 0, sizeof t.records);
            t.count = 1;
            t.records[0] = Record({}, 77, "PROX1");
            t.records[0].latitude = latitude;
            t.records[0].longitude = kLongitude;
            t.records[0].altitude = FeetAbove(own_.altitude, c.offsetFeet);
            t.records[0].updateCounter = 100 + frame;
            t.updateCounter = 200 + frame;
            Run(1.0);
        }
        const TcasIntruder& i = Intruder(0);
        ASSERT_EQ(i.GetState(), TrafficTrack::kActive) << c.range;
        if (c.exact) {
            EXPECT_EQ(i.GetRange(), c.range);
        }
        EXPECT_EQ(i.GetThreatClass(), c.threat) << c.range << " m, " << c.offsetFeet << " ft";
        EXPECT_EQ(i.GetRelativeAltitude(), static_cast<int>(c.offsetFeet / 100.0));
    }
}

// At every classification of a closing intruder its class is the one the
// band's tests give on the computer's own range, closest approach, range
// rate and update count; the times to closest approach are multiples of 3 s
// and one of exactly the band's tau is no TA.
TEST_F(TcasTableTest, EachClassificationFollowsTheBandsTests) {
    struct Case {
        const char* what;
        std::int32_t word;      // mode selector
        double offsetFeet;
        double ownAltitudeFeet;
        double taTau, raTau;    // 0: no RA
    } cases[] = {
        {"12,000 ft co-altitude", 4, 0.0, 12000.0, 45.0, 30.0},
        {"12,000 ft, 700 ft above: TA only", 4, 700.0, 12000.0, 45.0, 30.0},
        {"22,000 ft", 4, 0.0, 22000.0, 48.0, 35.0},
        {"TA only: tau 20 s everywhere", 3, 0.0, 12000.0, 20.0, 20.0},
        {"900 ft: no RA", 4, 0.0, 900.0, 20.0, 0.0},
    };
    bool tauSeen = false;
    for (const Case& c : cases) {
        tcas_.reset();
        time_ = 0.0;
        nextFrame_ = 1.0;
        own_ = {};
        own_.altitude = c.ownAltitudeFeet * kFeet;
        RadioHeight(own_.altitude);
        Panel(7, 7, 2, c.word);
        HeadOn(16.0 * kNm, 500.0 * kKnot, c.offsetFeet);
        ClosestApproach last{};
        std::set<double> times;
        bool ta = false, ra = false, advisory = false;
        for (int n = 0; n < 2400; ++n) {
            Step();
            const TcasIntruder& s = Intruder(0);
            const ClosestApproach ca = s.GetClosestApproach();
            if (ca.time == last.time && ca.distance == last.distance) continue;
            last = ca;
            if (ca.time < 0.0 || s.GetRange() < 100.0) continue;
            times.insert(ca.time);
            const bool taOnly = c.word == 3;
            const double taTau = c.taTau, raTau = c.raTau;
            auto test = [&](double feet, double tau) { return !(feet * kFeet <= ca.altitudeDifference) && ca.time < tau; };
            const bool common = !(s.GetRange() > IntruderList::kTenNm) && s.GetRangeRate() < 0.0 && s.GetUpdates() > 2;
            bool expectRa = raTau > 0.0 && test(c.ownAltitudeFeet > 20000.0 ? 700.0 : 600.0, raTau) && common &&
                            ca.distance < IntruderList::kFourNm;
            bool expectTa = test(850.0, taTau) && common;
            if (taOnly && expectRa) expectRa = !(expectTa = true);  // TA only: an RA is a TA
            const std::uint32_t expected = expectRa ? TcasIntruder::kResolution
                                         : expectTa ? TcasIntruder::kTraffic
                                                    : (s.GetRange() < IntruderList::kSixNm &&
                                                       std::abs(s.GetRelativeAltitude()) < 12)
                                                          ? TcasIntruder::kProximate
                                                          : TcasIntruder::kOther;
            ASSERT_EQ(s.GetThreatClass(), expected) << c.what << " at " << s.GetRange() << " m, CPA in " << ca.time;
            advisory = advisory || Area().advisory.active;
            ta = ta || expected == TcasIntruder::kTraffic;
            ra = ra || expected == TcasIntruder::kResolution;
            if (ca.time == taTau && common) {
                tauSeen = true;
                EXPECT_NE(s.GetThreatClass(), TcasIntruder::kTraffic) << c.what << ": tau is strict";
            }
        }
        for (double t : times) EXPECT_EQ(std::fmod(t, 3.0), 0.0) << c.what;
        EXPECT_TRUE(ta) << c.what;
        EXPECT_EQ(ra, c.raTau > 0.0 && c.offsetFeet < 600.0 && c.word == 4) << c.what;
        EXPECT_EQ(advisory, ra) << c.what << ": advisories in TA/RA only";
    }
    EXPECT_TRUE(tauSeen) << "a closest approach of exactly the TA tau";
}

// The advisory of the first RA by the intruder's place and vertical speed
// and the own vertical speed, with its aural message.
TEST_F(TcasTableTest, AdvisoryFollowsTheGeometryCase) {
    struct Case {
        const char* what;
        double offsetFeet, intruderVs, ownVs;
        int geometry;
        float target;
        std::int32_t aural;
    } cases[] = {
        {"co-altitude, level", 0.0, 0.0, 0.0, 3, -2.0f, CTcasCmptr::kDescend},
        {"co-altitude, climbing", 0.0, 0.0, 3.0, 3, -5.0f, CTcasCmptr::kDescendNow},
        {"500 ft below, level", -500.0, 0.0, 0.0, 4, 5.0f, CTcasCmptr::kClimb},
        {"500 ft below, level, own descending", -500.0, 0.0, -1.8, 4, 5.0f, CTcasCmptr::kClimbNow},
        {"500 ft above, level", 500.0, 0.0, 0.0, 0, -1.0f, CTcasCmptr::kDescend},
        {"300 ft above, descending", 300.0, -1.0, 0.0, 2, -5.0f, CTcasCmptr::kDescend},
        {"300 ft above, climbing", 300.0, 1.0, 0.0, 1, -1.0f, CTcasCmptr::kDescend},
        {"300 ft below, descending", -300.0, -1.0, 0.0, 5, 1.0f, CTcasCmptr::kClimb},
        {"300 ft below, climbing", -300.0, 1.0, 0.0, 6, 1.0f, CTcasCmptr::kClimb},
    };
    for (const Case& c : cases) {
        tcas_.reset();
        time_ = 0.0;
        nextFrame_ = 1.0;
        own_ = {};
        own_.altitude = 12000.0 * kFeet;
        own_.verticalSpeed = c.ownVs;
        HeadOn(10.0 * kNm, 500.0 * kKnot, c.offsetFeet, c.intruderVs);
        // Co-altitude both climb together.
        if (c.offsetFeet == 0.0) traffic_[0].verticalSpeed += c.ownVs;
        ASSERT_TRUE(RunToRa(60.0)) << c.what;
        EXPECT_EQ(Tcas().GetGeometryCase(), c.geometry) << c.what;
        EXPECT_FLOAT_EQ(Area().advisory.targetVerticalSpeed, c.target) << c.what;
        EXPECT_EQ(Area().advisory.climb, c.target > 0.0f) << c.what;
        EXPECT_EQ(Area().advisory.unavailable, 0) << c.what;
        Step();
        EXPECT_EQ(Aural(), c.aural) << c.what;
    }
}

// CLEAR OF TRAFFIC 100 steps after the last RA, in TA/RA only; the aural
// request falls back to silence 500 steps after the last message.
TEST_F(TcasTableTest, ClearOfTrafficFollowsTheLastRaAndMessagesTimeOut) {
    HeadOn(12.0 * kNm, 500.0 * kKnot);
    ASSERT_TRUE(RunToRa(60.0));
    int lastRa = -1, clear = -1;
    for (int n = 0; n < 2400 && clear < 0; ++n) {
        Step();
        if (Tcas().GetList().HasRa()) lastRa = n;
        if (Aural() == CTcasCmptr::kClearOfTraffic) clear = n;
    }
    ASSERT_GE(clear, 0);
    EXPECT_EQ(clear - lastRa, CTcasCmptr::kClearOfTrafficSteps);
    EXPECT_EQ(Area().advisory.clearOfTraffic, 1);
    Step();
    EXPECT_EQ(Area().advisory.active, 0) << "the advisory ends after CLEAR OF TRAFFIC";
    for (int n = 0; n < CTcasCmptr::kAuralHold - 3; ++n) Step();
    EXPECT_EQ(Aural(), CTcasCmptr::kClearOfTraffic);
    Step();
    EXPECT_EQ(Aural(), CTcasCmptr::kSilence);
}

// Below 1000 ft radio height (1200 ft climbing) no descend is announced,
// below 500 ft nothing is; without a radio altimeter every inhibit holds.
TEST_F(TcasTableTest, RadioHeightInhibitsTheAdvisoriesAndMessages) {
    struct Case {
        double radioFeet, ownVs;
        bool power;
        bool allRa, noDescend, noAural;
    } cases[] = {
        {2000.0, 0.0, true, false, false, false}, {950.0, 0.0, true, false, true, false},
        {880.0, 0.0, true, true, true, false},    {480.0, 0.0, true, true, true, true},
        {5000.0, 0.0, false, true, true, true},
    };
    for (const Case& c : cases) {
        RadioHeight(c.radioFeet * kFeet);
        bus_->SetLriPowered(c.power, 58);
        Run(0.2);
        EXPECT_EQ(Tcas().IsAllRaInhibited(), c.allRa) << c.radioFeet;
        EXPECT_EQ(Tcas().IsDescendInhibited(), c.noDescend) << c.radioFeet;
        EXPECT_EQ(Tcas().IsAuralInhibited(), c.noAural) << c.radioFeet;
    }
}

// The records the navigation display reads, at 52816 + 48 x slot, and the
// two test intruders the computer puts in the traffic table when it starts.
TEST_F(TcasTableTest, DisplayRecordsAndTheTestIntruders) {
    Tcas();
    TrafficTableArea& t = Table();
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.updateCounter, 1);
    EXPECT_STREQ(t.records[0].callSign, "BAW123");
    EXPECT_EQ(t.records[0].id, 1244808u);
    EXPECT_DOUBLE_EQ(t.records[0].latitude, 50.1234);
    EXPECT_DOUBLE_EQ(t.records[0].altitudeCopy, 3000.0);
    EXPECT_STREQ(t.records[1].callSign, "EZY65");
    EXPECT_EQ(t.records[1].id, 1223185u);
    EXPECT_DOUBLE_EQ(t.records[1].longitude, -0.512223);
    EXPECT_DOUBLE_EQ(t.records[1].verticalSpeed, -345.0);
    EXPECT_EQ(t.records[1].updateCounter, 12345678);
    for (int s = 0; s < TcasArea::kDisplayRecords; ++s)
        EXPECT_EQ(GetField<std::uint32_t>(block_, 52816 + 48 * s + 4), TrafficTrack::kFree) << s;

    // Eleven aircraft around: the nine nearest are marked, each in its slot's record.
    for (int k = 0; k < 11; ++k) {
        tcas_rig::Mover m;
        m.north = (2.0 + k) * kNm;
        m.altitude = own_.altitude + (k - 5) * 100.0 * kFeet;
        m.verticalSpeed = k == 0 ? 5.0 : 0.0;
        traffic_.push_back(m);
    }
    Run(8.0);
    int displayed = 0;
    for (int s = 0; s < 11; ++s) {
        const std::size_t at = 52816 + 48 * static_cast<std::size_t>(s);
        const TcasIntruder& i = Intruder(s);
        EXPECT_EQ(GetField<std::uint32_t>(block_, at + 44), i.GetId()) << s;
        EXPECT_EQ(GetField<std::uint32_t>(block_, at + 4), TrafficTrack::kActive) << s;
        char name[10] = {};
        std::memcpy(name, Bytes() + at + 8, 9);
        EXPECT_STREQ(name, "TRF");
        EXPECT_EQ(GetField<std::uint16_t>(block_, at + 20), s) << "the table index";
        EXPECT_EQ(GetField<std::int16_t>(block_, at + 22), i.GetRelativeAltitude()) << s;
        EXPECT_EQ(GetField<float>(block_, at + 24), static_cast<float>(i.GetLatitude())) << s;
        EXPECT_EQ(GetField<std::uint32_t>(block_, at + 40), i.GetThreatClass()) << s;
        EXPECT_EQ(Byte(at + 17), s == 0) << "climbing";
        displayed += Byte(at);
        EXPECT_EQ(Byte(at) != 0, s < 9) << "the nine nearest, slot " << s;
    }
    EXPECT_EQ(displayed, 9);
    EXPECT_EQ(Area().trackedCount, 11);
    // One leaves the table: its record shows it gone, its slot is free for the next.
    traffic_.pop_back();
    Run(1.0);
    EXPECT_EQ(GetField<std::uint32_t>(block_, 52816 + 48 * 10 + 4), TrafficTrack::kGone);
    EXPECT_EQ(Area().trackedCount, 10);
}

// Frames that stop: traffic counts as present for 100 list updates after the
// last one and is lost 300 steps later, about 13.3 s after the last frame.
TEST_F(TcasTableTest, TrafficIsLostAboutThirteenSecondsAfterTheLastFrame) {
    HeadOn(20.0 * kNm, 0.0);
    Run(5.0);
    ASSERT_EQ(Area().trafficPresent, 1);
    ASSERT_EQ(Area().faultShown, 0);
    frameOn_ = false;
    const double stopped = time_;
    double lost = -1.0;
    for (int n = 0; n < 900 && lost < 0.0; ++n) {
        Step();
        if (Area().faultShown) lost = time_ - stopped;
    }
    EXPECT_NEAR(lost, (100 + 300) * kStep, 1.0 + kStep) << "frames come once a second";
    EXPECT_TRUE(Tcas().IsTrafficLost());
    EXPECT_EQ(Area().advisory.unavailable, 1);
    frameOn_ = true;
    Run(1.5);
    EXPECT_EQ(Area().faultShown, 0) << "traffic back";
    // Not fitted: never lost, no advisory.
    GenericBlock::AreaAt<OptionFieldArea>(block_)->tcasFitted = 0;
    frameOn_ = false;
    Run(20.0);
    EXPECT_FALSE(Tcas().IsTrafficLost());
    EXPECT_EQ(Area().advisory.unavailable, 0);
}

TEST_F(TcasTableTest, PowerLightsAndFaults) {
    auto* lights = PanelAreaAt<TcasPanelInputs>(block_, TcasPanelInputs::kOffset);
    Run(0.2);
    EXPECT_EQ(Area().powered, 1);
    EXPECT_EQ(lights->systemLight, 1) << "side 1";
    EXPECT_EQ(lights->powered, 1);
    EXPECT_EQ(lights->light, 0);
    EXPECT_EQ(Fault(CTcasCmptr::kFaultId), "");
    Set<std::uint8_t>(GenericBlock::kLampTestFlag, 1);
    Run(0.1);
    EXPECT_EQ(lights->lampTest, 1);
    Set<std::uint8_t>(GenericBlock::kLampTestFlag, 0);
    // Side 1 without its bus: the fail light and "ATC 1".
    Power(navinputs::kBusRecord3, false);
    Run(0.1);
    EXPECT_EQ(lights->light, 1);
    int level = -1;
    EXPECT_EQ(Fault(CTcasCmptr::kAtcFaultId, &level), "ATC 1");
    EXPECT_EQ(level, 2);
    Panel(7, 1, 2, 4);
    Run(0.1);
    EXPECT_EQ(lights->systemLight, 0) << "side 2";
    EXPECT_EQ(lights->light, 0);
    Power(navinputs::kBusRecord3, true);
    // Without air data or radio altimeters: "TCAS", and no advisory.
    for (int lri : {1, 58}) {
        bus_->SetLriPowered(false, lri);
        if (lri == 58) bus_->SetLriPowered(false, 59);
        Run(0.1);
        EXPECT_EQ(Fault(CTcasCmptr::kFaultId), "TCAS") << lri;
        EXPECT_EQ(Area().faultShown, 1) << lri;
        bus_->SetLriPowered(true, lri);
        Run(0.1);
        EXPECT_EQ(Fault(CTcasCmptr::kFaultId), "") << lri;
    }
    // Unpowered: silence, nothing operating, only the other buses light the panel.
    Power(navinputs::kAc1Bus, false);
    Run(0.1);
    EXPECT_EQ(Aural(), CTcasCmptr::kSilence);
    EXPECT_EQ(Area().powered, 0);
    EXPECT_EQ(Area().operating, 0);
    EXPECT_EQ(lights->powered, 1) << "AC 2";
    EXPECT_EQ(Fault(CTcasCmptr::kFaultId), "TCAS");
}

// What the traffic program may get wrong: counts out of range, ids of 0, of
// -1 and repeated, fields that are no numbers and call signs without their
// terminator. Nothing is read outside the table, no slot is lost and
// nothing the computer publishes becomes no number.
TEST_F(TcasTableTest, TrafficTheWriterGotWrongIsHeldToTheTable) {
    frameOn_ = false;  // the table is this test's
    Tcas();
    TrafficTableArea& t = Table();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto frame = [&](std::int32_t count) {
        t.count = count;
        ++t.updateCounter;
        for (TrafficRecord& r : t.records) ++r.updateCounter;
        Run(1.0);
    };
    std::memset(t.records, 0, sizeof t.records);
    for (int k = 0; k < TrafficTableArea::kRecordCount; ++k) {
        TrafficRecord& r = t.records[k];
        r = Record({}, static_cast<std::uint32_t>(k % 3 == 0 ? 4242 : 0xFFFFFFFFu - k), "ABCDEFGHIJKL");
        std::memset(r.callSign, 'X', sizeof r.callSign);  // no terminator
        r.latitude = kLatitude + 0.01 * (k % 7);
        r.altitude = own_.altitude;
    }
    t.records[5].id = 0;
    t.records[7].latitude = nan;
    t.records[8].altitude = std::numeric_limits<double>::infinity();
    t.records[10].verticalSpeed = nan;
    for (std::int32_t count : {-5, 10000, 149, 0, 60}) {
        frame(count);
        frame(count);
        EXPECT_LE(Area().trackedCount, IntruderList::kSlots) << count;
        const IntruderListSummary& s = Tcas().GetList().Summary();
        EXPECT_EQ(s.tracked + s.free, IntruderList::kSlots);
    }
    // The repeated id holds one slot only.
    std::set<std::uint32_t> ids;
    for (int s = 0; s < IntruderList::kSlots; ++s)
        if (Intruder(s).IsTracked()) {
            EXPECT_TRUE(ids.insert(Intruder(s).GetId()).second) << "id " << Intruder(s).GetId();
        }
    EXPECT_EQ(ids.count(4242u), 1u);
    EXPECT_EQ(ids.count(0u), 0u);
    for (int s = 0; s < TcasArea::kDisplayRecords; ++s) {
        const TcasDisplayRecord& d = Area().display[s];
        EXPECT_LE(strnlen(d.callSign, sizeof d.callSign), 8u) << s;
        EXPECT_EQ(d.callSign[8], '\0') << s;
        EXPECT_TRUE(std::isfinite(d.latitude) && std::isfinite(d.longitude)) << s;
        if (d.state == TrafficTrack::kActive) {
            EXPECT_NE(d.id, 0u);
            const TrafficRecord& r = t.records[d.tableIndex];
            EXPECT_TRUE(std::isfinite(r.latitude) && std::isfinite(r.altitude) && std::isfinite(r.verticalSpeed));
        }
    }
    // The own aircraft's values that are no numbers leave the last ones.
    Set<double>(AirDataArea::kOffset + 13 * sizeof(double), nan);
    Set<double>(flight_model_out::kLatitude, nan);
    RadioHeight(nan);
    for (int n = 0; n < 60; ++n) Tcas().Iterate(kStep);
    EXPECT_DOUBLE_EQ(Tcas().GetOwnAltitude(), own_.altitude);
    EXPECT_TRUE(std::isfinite(Area().upperLimit + Area().lowerLimit));
    EXPECT_TRUE(std::isfinite(Area().advisory.targetVerticalSpeed));
}
