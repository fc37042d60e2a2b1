// The parts of the flight-control model on their own, over a real generic
// block: surfaces on their jacks, the THS actuator, the rudder trim unit, the
// concentrators' normalisation, and the model's name texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "BlockField.h"
#include "FcdcPageRecord.h"
#include "FltCtlSurface.h"
#include "GenericSimBlockFixture.h"
#include "Pftu.h"
#include "StabTrimActuator.h"
#include "Z26_Fcdc.h"
#include "Z26_FltCtls.h"

namespace {

class FlightControlPartsTest : public testsupport::GenericSimBlockTest {
protected:
    FlightControlPartsTest() : GenericSimBlockTest("fcparts") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        out_ = std::make_unique<Z26_FltCtlsOut>();
        std::memset(out_.get(), 0, sizeof(Z26_FltCtlsOut));
        Z26_FltCtls::SetDeflectionLimits(out_->limits);
    }
    std::unique_ptr<Z26_FltCtlsOut> out_;
};

// A jack on one servo record of the test's, fed by a pressure of the test's.
struct TestJack {
    ServoRecord servo{};
    double pressure = 206.84;
    ServoJack jack;
    explicit TestJack(int id) {
        JackDescriptor d{};
        d.card0 = 6;
        d.servo0 = &servo;
        d.pressure = &pressure;
        d.id = static_cast<std::int8_t>(id);
        jack.Initialise(d);
        servo.mode = kServoActive;
    }
};

TEST_F(FlightControlPartsTest, SurfacesHoldOnTheirJacksAndDroopWithoutThem) {
    FltCtlSurface unconfigured;
    EXPECT_EQ(unconfigured.UpdateTwoJacks(0.0, 5.0, 0.0), 0.0);
    SurfaceStatus status;
    unconfigured.GetStatus(status);
    EXPECT_EQ(status.valid, 0);

    TestJack a('G'), b('B');
    ServoJack* two[3] = {&a.jack, &b.jack, nullptr};
    FltCtlSurface elevator;
    elevator.Configure(two, 30.0, -15.0);
    a.servo.servoCommand = 12.0;
    b.servo.mode = kServoDamping;
    EXPECT_DOUBLE_EQ(elevator.UpdateTwoJacks(0.0, 0.0, 100.0), 12.0);
    EXPECT_TRUE(elevator.IsDriven());
    a.servo.servoCommand = 50.0;  // beyond the travel
    EXPECT_DOUBLE_EQ(elevator.UpdateTwoJacks(0.0, 12.0, 100.0), 30.0);
    // Both jacks at exactly 100 bar: not held, floating to the droop of that pressure.
    a.pressure = b.pressure = 100.0;
    EXPECT_DOUBLE_EQ(elevator.UpdateTwoJacks(0.0, 30.0, 0.0), 0.0);
    EXPECT_FALSE(elevator.IsDriven());
    a.pressure = b.pressure = 0.0;
    EXPECT_DOUBLE_EQ(elevator.UpdateTwoJacks(0.0, 0.0, 0.0), -15.0);  // full droop, clamped

    // The rudder on no pressure droops by 3 degrees at rest, not at all from 15 m/s.
    FltCtlSurface rudder;
    ServoJack* none[3] = {nullptr, nullptr, nullptr};
    rudder.Configure(none, 30.0, -30.0);
    EXPECT_DOUBLE_EQ(rudder.UpdateThreeJacks(3.0, 0.0, 0.0, 0.0), 3.0);
    EXPECT_DOUBLE_EQ(rudder.UpdateThreeJacks(3.0, 0.0, 0.0, 15.0), 0.0);
    EXPECT_DOUBLE_EQ(FltCtlSurface::DroopPosition(3.0, 50.0, 7.5), 0.75);

    // A spoiler works in fractions of its travel: a command above 1 stays at 1.
    TestJack s('Y');
    ServoJack* one[3] = {&s.jack, nullptr, nullptr};
    FltCtlSurface spoiler;
    spoiler.Configure(one, 1.0, 0.0);
    s.servo.servoCommand = 1.857;
    EXPECT_DOUBLE_EQ(spoiler.UpdateOneJack(0.0, 0.0, 100.0), 1.0);
    s.servo.servoCommand = -0.4;
    EXPECT_DOUBLE_EQ(spoiler.UpdateOneJack(0.0, 1.0, 100.0), 0.0);
    s.servo.mode = kServoOff;  // the card not engaged: the spoiler is not driven
    spoiler.UpdateOneJack(0.0, 0.0, 100.0);
    EXPECT_FALSE(spoiler.IsDriven());
}

TEST_F(FlightControlPartsTest, ThsActuatorTakesTheFirstPoweredPrimTheWheelAndTheRequests) {
    for (std::size_t b : {56941, 56923, 59376, 59456}) Set<std::uint8_t>(b, 1);
    StabTrimActuator ths(block_, out_.get());
    for (int i = 0; i < 3; ++i) {
        out_->primServos[i].ths.operative = 1;
        out_->primServos[i].ths.rate = 0.1 * (i + 1);
    }
    ths.Iterate(1.0);
    EXPECT_EQ(out_->ths.controllingComputer, kIdPrim1);
    EXPECT_NEAR(out_->cockpit.thsAngle, -0.1, 1e-12);
    Set<std::uint8_t>(56941, 0);  // PRIM 1's trim channel unpowered
    ths.Iterate(1.0);
    EXPECT_EQ(out_->ths.controllingComputer, kIdPrim2);
    EXPECT_NEAR(out_->cockpit.thsAngle, -0.3, 1e-12);
    out_->primServos[1].ths.bothInhibit = 1;
    ths.Iterate(1.0);
    EXPECT_NEAR(out_->cockpit.thsAngle, -0.3, 1e-12);  // inhibited: rate 0
    // The manual wheel overrides the computers.
    Set<std::uint8_t>(97811, 1);
    Set<float>(97816, -10.0f);  // the trim panel's direction, single precision
    ths.Iterate(1.0);
    EXPECT_NEAR(out_->cockpit.thsAngle, 0.7, 1e-12);
    EXPECT_EQ(out_->cockpit.manualPitchTrim, 1);
    Set<std::uint8_t>(97811, 0);
    // No hydraulics: no movement.
    Set<std::uint8_t>(59376, 0);
    Set<std::uint8_t>(59456, 0);
    out_->primServos[1].ths.bothInhibit = 0;
    ths.Iterate(1.0);
    EXPECT_NEAR(out_->cockpit.thsAngle, 0.7, 1e-12);
    // Set-position requests, clamped; one that is not a number leaves it.
    struct Case {
        double request, angle;
    } cases[] = {{5.0, 2.0}, {-30.0, -14.0}, {std::nan(""), -14.0}, {-4.8, -4.8}};
    for (const Case& c : cases) {
        Set<double>(2384, c.request);
        Set<std::uint8_t>(2377, 1);
        ths.Iterate(1.0 / 60.0);
        EXPECT_EQ(Byte(2377), 0);
        EXPECT_DOUBLE_EQ(out_->cockpit.thsAngle, c.angle) << c.request;
    }
    Set<std::uint8_t>(43320, 1);  // the flight model trims
    Set<double>(43328, -2.5);
    ths.Iterate(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(out_->cockpit.thsAngle, -2.5);
    EXPECT_DOUBLE_EQ(D(96576), -4.8);  // the position of the step before
}

TEST_F(FlightControlPartsTest, RudderTrimUnitRunsOnTheFirstMotorWithPowerAndStaysInItsTravel) {
    Pftu pftu(block_, out_.get());
    out_->secServos[0].rudderTrimValid = 1;
    out_->secServos[0].rudderTrimRate = 1.0;
    out_->secServos[1].rudderTrimValid = 1;
    out_->secServos[1].rudderTrimRate = -3.0;
    struct Case {
        std::uint8_t both, motor2;
        int motor;
        double after;
    } cases[] = {{1, 0, 0, 1.0}, {0, 1, 1, -2.0}, {0, 0, -1, -2.0}};
    for (const Case& c : cases) {
        Set<std::uint8_t>(56941, c.both);
        Set<std::uint8_t>(56924, c.motor2);
        pftu.Iterate(1.0);
        EXPECT_EQ(out_->pftu.motorInUse, c.motor);
        EXPECT_DOUBLE_EQ(out_->cockpit.rudderTrim, c.after);
    }
    Set<std::uint8_t>(56924, 1);
    for (int i = 0; i < 20; ++i) pftu.Iterate(1.0);
    EXPECT_DOUBLE_EQ(out_->cockpit.rudderTrim, -29.2);
    pftu.Reset();
    EXPECT_EQ(out_->cockpit.rudderTrim, 0.0);
}

TEST_F(FlightControlPartsTest, ConcentratorNormalisesAndTakesThePriority) {
    Z26_Fcdc fcdc(0, block_, out_.get());
    EXPECT_NEAR(fcdc.NormaliseRange(0.0, -15.0, 30.0), -1.0 / 3.0, 1e-12);
    EXPECT_NEAR(fcdc.NormaliseRange(99.0, -15.0, 30.0), 1.0, 1e-12);
    EXPECT_NEAR(-fcdc.NormaliseRange(8.0, -25.0, 25.0), -8.0 / 25.0, 1e-12);  // the droop marker at 8 degrees
    EXPECT_TRUE(std::isfinite(fcdc.NormaliseRange(std::nan(""), -15.0, 30.0)));
    EXPECT_FALSE(fcdc.UpdatePower());
    Set<std::uint8_t>(56929, 1);
    EXPECT_TRUE(fcdc.UpdatePower());
    EXPECT_EQ(Byte(61065), 1);

    // Spoiler codes: a spoiler at exactly 1 degree counts as retracted.
    out_->surfaces.spoilers[6] = 1.0;
    out_->surfaces.spoilers[7] = 1.5;
    out_->surfaces.spoilerAvailable[6] = out_->surfaces.spoilerAvailable[7] = 1;
    out_->surfaces.spoilers[0] = 5.0;  // left 1, extended and lost
    fcdc.Iterate(1.0 / 60.0);
    const auto* page = GenericBlock::AreaAt<FcdcPageRecord>(block_);
    EXPECT_EQ(page->spoilerCodes[6], FcdcPageRecord::kRetractedAvailable);
    EXPECT_EQ(page->spoilerCodes[7], FcdcPageRecord::kExtendedAvailable);
    EXPECT_EQ(page->spoilerCodes[5], FcdcPageRecord::kExtendedLost);
    EXPECT_EQ(out_->fcdc.leftSpoilersLost, 1);
    EXPECT_EQ(out_->fcdc.allSpoilersLost, 0);

    // The captain's take-over: priority while held, latched beyond 37 s; an
    // engaged autopilot makes the buttons do nothing.
    Set<std::uint8_t>(88472, 1);
    for (int i = 0; i < 36; ++i) fcdc.Iterate(1.0 / 60.0);
    EXPECT_EQ(fcdc.GetPriority(), kPriorityLeft);
    Set<std::uint8_t>(88472, 0);
    fcdc.Iterate(1.0 / 60.0);
    EXPECT_EQ(fcdc.GetPriority(), kPriorityBoth);
    Set<std::uint8_t>(88472, 1);
    for (int i = 0; i < 38; ++i) fcdc.Iterate(1.0);
    Set<std::uint8_t>(88472, 0);
    fcdc.Iterate(1.0);
    EXPECT_EQ(fcdc.GetPriority(), kPriorityLeft);  // latched
    Set<std::uint8_t>(50329, 1);
    Set<std::uint8_t>(88552, 1);
    for (int i = 0; i < 10; ++i) fcdc.Iterate(1.0);
    EXPECT_EQ(fcdc.GetPriority(), kPriorityLeft);
    Set<std::uint8_t>(50329, 0);
    fcdc.Iterate(1.0);
    EXPECT_EQ(fcdc.GetPriority(), kPriorityRight);  // the first officer's press clears the latch
    // Speeds: no PRIM operative, marked invalid.
    EXPECT_EQ(Byte(fcdc_fields::kSpeedsValid), 0);
    fcdc.Reset();
    EXPECT_DOUBLE_EQ(D(fcdc_fields::kOverspeedSpeed), -1.0);
    EXPECT_EQ(page->thsStatus, 5);
    EXPECT_EQ(page->surfaces[0].status, 4);
}

TEST_F(FlightControlPartsTest, NameTexts) {
    Z26_FltCtls model(block_);
    EXPECT_STREQ(model.LawText(6), "XXX");
    EXPECT_STREQ(model.LawText(kLawNormal), "NORMAL");
    EXPECT_STREQ(model.ComputerStatusText(0), "XXXXX");
    EXPECT_STREQ(model.ComputerStatusText(kStatusSwitchedOff), "SW OFF");
    EXPECT_STREQ(model.HydraulicText('b'), "BLUE");
    EXPECT_STREQ(model.HydraulicText('x'), "-----");
    EXPECT_STREQ(model.ServoModeText(4), "INVALID");
    EXPECT_STREQ(model.ComputerIdText(kIdBcm), "BCM");
    EXPECT_STREQ(model.ComputerIdText(-1), "INVALID");
    EXPECT_STREQ(model.PhaseText(kPhaseFlareToGround), "FLR=>GND");
}

// The model alone: frozen it changes nothing but its counter; both requests
// in one step run the reset twice; the jacks are wired as the table says.
TEST_F(FlightControlPartsTest, ModelFreezeResetAndWiring) {
    Z26_FltCtls model(block_);
    ASSERT_TRUE(model.Initialise());
    for (int i = 0; i < 10; ++i) model.Iterate(1.0 / 60.0);
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    const std::vector<unsigned char> before = Snapshot();
    model.Iterate(1.0 / 60.0);
    EXPECT_EQ(before, Snapshot());
    EXPECT_EQ(model.GetStepCounter(), 11u);
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 0);
    Set<std::uint8_t>(159818, 1);
    Set<std::uint8_t>(GenericBlock::kSystemsReset, 1);
    Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
    model.Iterate(1.0 / 60.0);
    EXPECT_EQ(Byte(159818), 0);

    struct Wire {
        int jack;
        int computer0, computer1;
        char system;
        const char* name;
    } wires[] = {
        {kJackElevL1, kIdPrim2, kIdSec2, 'B', "ElevL1"}, {kJackElevR2, kIdPrim2, kIdSec2, 'Y', "ElevR2"},
        {kJackAilLO1, kIdPrim3, -1, 'Y', "AilLO1"},      {kJackAilRO1, kIdSec2, -1, 'Y', "AilRO1"},
        {kJackRdr1B, kIdPrim2, kIdBcm, 'B', "Rdr1B"},    {kJackRdr2G, kIdPrim1, kIdSec1, 'G', "Rdr2G"},
        {kJackSplrL1, kIdPrim3, -1, 'G', "SplrL1"},      {kJackSplrR1 + 5, kIdSec1, -1, 'Y', "SplrR6"},
    };
    for (const Wire& w : wires) {
        const ServoJack& j = model.Jack(w.jack);
        EXPECT_EQ(j.GetCard(0), w.computer0) << w.name;
        EXPECT_EQ(j.GetCard(1), w.computer1) << w.name;
        EXPECT_EQ(j.GetId(), w.system) << w.name;
        EXPECT_STREQ(model.Out().jacks[w.jack].nameText, w.name);
    }
    // Spoilers in fractions of their travel: the full-travel positions.
    EXPECT_EQ(model.Out().limits.spoiler1.upper, 30.0);
    EXPECT_EQ(model.Out().limits.spoilers2To6[0].upper, 35.0);
}
}  // namespace
