// The aircraft systems' checks from their block inputs to the E/WD lines of a
// real generic block: engine fire and start, the take-off and landing memos
// and CONFIG, hydraulics, electrics, fuel, engines, landing gear, flight
// controls with slats and flaps, air data and inertial units, APU, bleed and
// cabin pressure; each in a phase that shows it and, where it has one, in a
// phase that inhibits it, with the latches and timers behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "WarningRig.h"

namespace {

using namespace warningtest;
using Lines = std::vector<warningtest::Line>;
using Inputs = std::vector<std::pair<std::size_t, std::uint8_t>>;
using Values = std::vector<std::pair<std::size_t, double>>;
using Words = std::vector<std::pair<std::size_t, std::int32_t>>;

// WriteSfcc puts these two angles on the bus. Where a case leaves its Sfcc pointer null, the
// positions stay as the healthy aircraft has them.
struct Sfcc {
    double flap;  // degrees
    double slat;
};

// Check runs the same inputs once in the shown phase and, unless the other phase is 0, again in
// the inhibited one. The last three members have defaults, so a case that needs words but no
// slat/flap positions still has to spell out the values and a null pointer before them.
struct Case {
    const char* name;
    Inputs inputs;
    int shownPhase;
    int inhibitedPhase;  // 0: none
    Lines lines;         // the left E/WD lines in the shown phase
    int alertClass;
    int sdPage;
    Values values = {};
    const Sfcc* sfcc = nullptr;
    Words words = {};
};

constexpr std::uint8_t kOn = 1;
constexpr std::size_t kFire1 = 52274, kFire2 = 52275;
constexpr std::size_t kGearL = 49109, kGearR = 49110;
// The detents are 32-bit words four bytes apart, though most cases write just their low byte. That
// works for small values as long as the other three bytes are zero; a test that needs the full
// word passes it through Words instead.
constexpr std::size_t kDetent1 = 50240, kDetent2 = 50244;
constexpr std::size_t kMaster1 = 97757, kMaster2 = 97758;
constexpr std::size_t kFirePb1 = 97303;
constexpr std::size_t kAgent1 = 97299;
constexpr std::size_t kEngine1Running = 47418;
constexpr std::size_t kSpeed = 42616, kV1 = 51040;
constexpr std::size_t kClock = 5988;
constexpr std::uint8_t kIdle = 2;

const Inputs kOnGround = {{kGearL, kOn}, {kGearR, kOn}};
const Inputs kIdleLevers = {{kDetent1, kIdle}, {kDetent2, kIdle}};

// Appends without removing duplicates. Run writes the pairs in order, so when both sides name the
// same offset the value from the right side is the one that stays.
Inputs operator+(Inputs a, const Inputs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every scenario begins from the same saved block image, gets its inputs and then a new engine, so
// no latch, timer or output line carries over between cases. State that has to survive a change of
// input is tested by writing to Bytes() or Set() and running more frames on the existing rig, not
// by calling Run again.
class SystemChecksTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        // The image is taken before anything is changed, and Run copies it back in full.
        pristine_ = Snapshot();
    }
    // A fresh engine over a healthy aircraft with the inputs (bytes, doubles,
    // the slat/flap computers' positions), run for four cycles (a warning
    // shows with its lines from the third).
    WarningRig& Run(const Inputs& inputs, int phase, int frames = 64, const Values& values = {},
                    const Sfcc* sfcc = nullptr, const Words& words = {}) {
        // Restoring the block also wipes the previous scenario's output lines and bus contents.
        // Bus values written by RadioAltitude or PowerAdirs therefore have to follow Run and
        // cannot precede it.
        std::memcpy(Bytes(), pristine_.data(), pristine_.size());
        SetHealthy(block_, phase);
        // The order is bytes, doubles, slat/flap positions, words. A later kind overwrites an
        // earlier one at the same offset, and all of them replace what SetHealthy wrote.
        for (const auto& [offset, value] : inputs) Bytes()[offset] = value;
        for (const auto& [offset, value] : values) Set<double>(offset, value);
        if (sfcc) WriteSfcc(*sfcc);
        for (const auto& [offset, value] : words) Set<std::int32_t>(offset, value);
        // This destroys the previous rig, so a reference returned by an earlier Run, or a record
        // obtained from it, must not be used after this point.
        rig_ = std::make_unique<WarningRig>(block_);
        // A cycle has 16 frames, so the default of 64 makes four. With 0 frames the caller can
        // still write floats, bus signals or engine data before the first check runs.
        rig_->Frames(frames);
        return *rig_;
    }
    void WriteSfcc(const Sfcc& sfcc) {
        KTP0001_02_ArincBus bus3(3, ArincBusArea::InBlock(block_, 3));
        // One unit, LRI 34, is the source of all four signals. For {10.0, 20.0}, signals 51 and 52
        // both carry 10 and signals 53 and 54 both carry 20, so the two channels agree; the last
        // argument marks the words as valid.
        for (int signal : {51, 52, 53, 54}) bus3.SetSource(signal, 0, 34);
        bus3.SetLriPowered(true, 34);
        for (int signal : {51, 52}) bus3.WriteSignal(signal, sfcc.flap, 1, 34, 0, true);
        for (int signal : {53, 54}) bus3.WriteSignal(signal, sfcc.slat, 1, 34, 0, true);
    }
    void Check(const Case& c);
    // Whole seconds on the block clock, stepped frame by frame.
    void Seconds(int s) {
        for (int i = 0; i < s; ++i) {
            // The clock word and the model time are advanced together: one count, then 60 frames
            // of a sixtieth of a second. Frames alone leave the clock still, so the countdowns do
            // not move during them.
            Set<std::int32_t>(kClock, GetField<std::int32_t>(block_, kClock) + 1);
            rig_->Frames(60);
        }
    }
    std::string AgentLine(const char* prefix = "AGENT 1") const {
        // The match has to be at the start of the line. The first hit is returned, and an empty
        // string means that no agent line is shown.
        for (const std::string& t : rig_->Texts())
            if (t.rfind(prefix, 0) == 0) return t;
        return "";
    }
    // The radio altitude on bus 1 (m).
    void RadioAltitude(double metres, bool valid = true) {
        KTP0001_02_ArincBus bus1(1, ArincBusArea::InBlock(block_, 1));
        bus1.SetSource(116, 0, 58);
        bus1.SetLriPowered(true, 58);
        // With valid false the altitude is still written but marked unusable, which lets a test
        // tell a low height from a height that must be ignored.
        bus1.WriteSignal(116, metres, 1, 58, 0, valid);
    }
    // ADR 1..3 and IR 1..3 on bus 1 (LRIs 1..6) powered but the ones given.
    void PowerAdirs(const std::vector<int>& unpowered) {
        // All six units are written each time, powered or not, so an empty list powers every one
        // of them whatever the block held before.
        KTP0001_02_ArincBus bus1(1, ArincBusArea::InBlock(block_, 1));
        for (int lri = 1; lri <= 6; ++lri)
            bus1.SetLriPowered(std::find(unpowered.begin(), unpowered.end(), lri) == unpowered.end(), lri);
    }

    std::vector<unsigned char> pristine_;
    std::unique_ptr<WarningRig> rig_;
};

// The full list of lines must match, so a stray caution from another system fails the case as
// well. In the inhibited phase the demand is narrower: the record that owns the first line must
// not be listed, while other lines may appear.
void SystemChecksTest::Check(const Case& c) {
    SCOPED_TRACE(c.name);
    WarningRig& shown = Run(c.inputs, c.shownPhase, 64, c.values, c.sfcc, c.words);
    EXPECT_EQ(shown.Lines(), c.lines);
    // lines[0] is read next, so an empty expectation has to stop here. The assertion leaves just
    // this call, and the caller's loop goes on with the next case.
    ASSERT_FALSE(c.lines.empty());
    // The title leads to its record, through which the alert class and the system page are
    // compared; neither can be read from the text lines.
    const CEcamWarningRecord* record = shown.Listed(c.lines[0].text);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetAlertClass(), c.alertClass);
    EXPECT_EQ(record->GetSdPage(), c.sdPage);
    if (c.inhibitedPhase == 0) return;
    WarningRig& inhibited = Run(c.inputs, c.inhibitedPhase, 64, c.values, c.sfcc, c.words);
    EXPECT_EQ(inhibited.Listed(c.lines[0].text), nullptr) << "phase " << c.inhibitedPhase;
}

const warningtest::Line kFire1Title = {"ENG_1 FIRE", 2, 1};
const warningtest::Line kFire2Title = {"ENG_2 FIRE", 2, 1};

// Procedure lines drop out when their action is already done. In the first case both levers are at
// idle, so no lever line shows, but the parking brake is off and is asked for. In the second the
// brake is set and one lever is off idle, so the two lines change places; master 2 is off there,
// and no master line appears.
TEST_F(SystemChecksTest, FireAndStartChecks) {
    // The same inputs serve two cases. Adding a speed of 60.0 against a V1 of 50.0 replaces the
    // stopping procedure with the one that has the timed agent line.
    const Inputs groundFire = kOnGround + kIdleLevers + Inputs{{kFire1, kOn}, {kMaster1, kOn}};
    const Case cases[] = {
        {"fire on the ground, no V1", groundFire, 1, 0,
         {kFire1Title,
          {" .WHEN A/C IS STOPPED:", 1, 5},
          {"PARKING BRK...ON", 1, 3},
          {"ATC...NOTIFY", 1, 3},
          {"CABIN CREW...ALERT", 1, 3},
          {"ENG MASTER 1...OFF", 1, 3},
          {"ENG 1 FIRE P/B...PUSH", 1, 3},
          {"AGENT 1+2... DSCH", 1, 3}},
         15, 2},
        {"engine 2 on the ground, lever 1 not idle, park brake set",
         kOnGround + Inputs{{kFire2, kOn}, {kDetent2, kIdle}, {97744, kOn}, {kMaster1, kOn}}, 2, 0,
         {kFire2Title,
          {"THR LEVERS... IDLE", 1, 3},
          {" .WHEN A/C IS STOPPED:", 1, 5},
          {"ATC...NOTIFY", 1, 3},
          {"CABIN CREW...ALERT", 1, 3},
          {"ENG 2 FIRE P/B...PUSH", 1, 3},
          {"AGENT 1+2... DSCH", 1, 3},
          {"DELTA P... ZERO", 1, 3}},
         15, 2},
        {"above V1 on the ground", groundFire, 4, 0,
         {kFire1Title,
          {"ENG MASTER 1...OFF", 1, 3},
          {"ENG 1 FIRE P/B...PUSH", 1, 3},
          {"AGENT 1 AFT 10S...DSCH", 1, 3},
          {"ATC...NOTIFY", 1, 3},
          {"IF FIRE AFTER 30S:", 1, 5},
          {"AGENT 2...DSCH", 1, 3}},
         15, 2, {{kSpeed, 60.0}, {kV1, 50.0}}},
        {"engine 2 airborne, bleeds on, cross bleed to close",
         Inputs{{kFire2, kOn}, {kMaster2, kOn}, {97202, kOn}, {97200, kOn}, {97236, 1}, {kAgent1, kOn}}, 6, 0,
         {kFire2Title,
          {"THR LEVER 2...IDLE", 1, 3},
          {"ENG MASTER 2...OFF", 1, 3},
          {"ENG 2 FIRE P/B...PUSH", 1, 3},
          {"ENG BLEED 2...OFF", 1, 3},
          {"X BLEED...CLOSE", 1, 3},
          {"ATC...NOTIFY", 1, 3},
          {"IF FIRE AFTER 30S:", 1, 5}},
         15, 2},
        {"start fault: lever off idle, valve open", {{60555, kOn}}, 1, 3,
         {{"ENG START FAULT", 2, 2}, {"THR LEVERS NOT AT IDLE", 1, 2}, {"THR LEVERS...IDLE", 1, 3}}, 13, 127},
        {"engine 1 start fault on the ground", kOnGround + Inputs{{60600, kOn}, {60056, 1}, {60604, kOn}, {60605, kOn},
                                                                   {kMaster1, kOn}},
         2, 4, {{"ENG_1 START FAULT", 2, 2}, {"NEW START IN PROGRESS", 1, 3}, {"MAN START 1 ...OFF", 1, 3}}, 13, 2},
        {"engine 2 start aborted in flight", {{60771, kOn}, {60112, 1}, {kMaster2, kOn}}, 6, 7,
         {{"ENG_2 START FAULT", 2, 2}, {"ENG MASTER 2 ...OFF", 1, 3}}, 13, 2},
        {"lever fault on the ground", kOnGround + Inputs{{60603, kOn}, {60056, 1}, {kMaster1, kOn}}, 10, 8,
         {{"ENG_1 START FAULT", 2, 2}, {"ENG MASTER 1 ...OFF", 1, 3}, {"THR LEVER 1 ...IDLE", 1, 3}}, 13, 2},
        {"both start valves, in flight", {{60606, kOn}, {60782, kOn}, {97337, kOn}, {kMaster2, kOn}}, 6, 5,
         {{"ENG  1+2 START VALVE FA", 2, 2},
          {"WINDMILL START AVAIL", 1, 2},
          {"X BLEED...OPEN", 1, 3},
          {"APU BLEED...ON", 1, 3},
          {"IF UNSUCCESSFUL:", 1, 5},
          {"MAN START 1...OFF", 1, 3},
          {"ENG MASTER 2...OFF", 1, 3}},
         13, 127},
        {"start valve 2 on the ground, cross bleed open, one engine running",
         kOnGround + Inputs{{60782, kOn}, {49644, kOn}, {kEngine1Running, kOn}}, 1, 7,
         {{"ENG  2 START VALVE FAUL", 2, 2}, {"IF UNSUCCESSFUL:", 1, 5}}, 13, 127},
    };
    // Titles in the start valve cases end in FA and FAUL because a line holds 23 characters; the
    // expected strings are the cut texts.
    for (const Case& c : cases) Check(c);
}

TEST_F(SystemChecksTest, OnlyTheInFlightProcedureAsksForLandAsap) {
    // LandAsapRed is read before the second Run, which replaces the rig that air refers to.
    WarningRig& air = Run({{kFire1, kOn}}, 6);
    EXPECT_TRUE(air.Data().LandAsapRed);
    WarningRig& ground = Run(kOnGround + Inputs{{kFire1, kOn}}, 1);
    EXPECT_FALSE(ground.Data().LandAsapRed);
    // The warning itself must be there on the ground, otherwise the missing LAND ASAP would prove
    // nothing.
    EXPECT_EQ(ground.Texts().front(), "ENG_1 FIRE");
}

TEST_F(SystemChecksTest, NoFireWarningPastV1OnTheTakeoffRun) {
    for (const Inputs& inputs : {kOnGround + Inputs{{kFire1, kOn}}, Inputs{{kFire2, kOn}}}) {
        Run(inputs, 4, 0);
        // The flag is set before the first frame, so the fire is never seen without it. Phase 4
        // alone does not withhold the warning: the table case above V1 shows it in that phase with
        // this flag left alone.
        rig_->Data().PastV1OnTakeoff = true;
        rig_->Frames(64);
        EXPECT_EQ(rig_->Lines(), Lines{});
    }
}

// The fire latch holds the warning while the engine runs after the fire is
// out; with the engine stopped the warning goes.
TEST_F(SystemChecksTest, TheFireLatchHoldsWhileTheEngineRuns) {
    const Inputs cases[] = {kOnGround, {}};
    for (const Inputs& where : cases) {
        // The fire and the running engine are present from the first frame, so the latch is set
        // during these four cycles, once with the gear on the ground and once without.
        WarningRig& rig = Run(where + Inputs{{kFire1, kOn}, {kEngine1Running, kOn}}, where.empty() ? 6 : 1);
        ASSERT_EQ(rig.Texts().front(), "ENG_1 FIRE");
        // The fire byte is cleared in place. A second Run would build a new engine, and the latch
        // under test would be lost with the old one.
        Bytes()[kFire1] = 0;
        rig.Frames(64);
        EXPECT_EQ(rig.Texts().front(), "ENG_1 FIRE") << "engine still running";
        Bytes()[kEngine1Running] = 0;
        rig.Frames(64);
        EXPECT_EQ(rig.Lines(), Lines{});
    }
}

// The countdown follows the block's whole-second clock from 10 s once the
// fire push-button is in and the master switch off, however long it runs
// and wherever the clock jumps.
TEST_F(SystemChecksTest, TheAgentCountdownRunsTenSecondsThenAsksForTheDischarge) {
    // The push-button is already in, but the master switch is on, so the line shows the fixed
    // text. Its form without a blank before DSCH tells it apart from the running count.
    Run({{kFire1, kOn}, {kFirePb1, kOn}, {kMaster1, kOn}}, 6);
    EXPECT_EQ(AgentLine(), "AGENT 1 AFT 10S...DSCH");
    Seconds(3);
    EXPECT_EQ(AgentLine(), "AGENT 1 AFT 10S...DSCH") << "not while the master is on";
    Bytes()[kMaster1] = 0;
    // Two cycles are enough for the changed line to reach the output, and the clock word does not
    // move meanwhile, so the count still stands at 10.
    rig_->Frames(32);
    EXPECT_EQ(AgentLine(), "AGENT 1 AFT 10S... DSCH");
    for (int left = 9; left >= 1; --left) {
        // The number is 10 minus the clock counts since the start: after one second 9, after nine
        // seconds 1, and at ten the text loses its AFT part.
        Seconds(1);
        EXPECT_EQ(AgentLine(), "AGENT 1 AFT " + std::to_string(left) + "S... DSCH");
    }
    Seconds(1);
    EXPECT_EQ(AgentLine(), "AGENT 1... DSCH");
    Seconds(60);
    EXPECT_EQ(AgentLine(), "AGENT 1... DSCH") << "the clock difference does not wrap";

    // A clock that runs back starts the count again; one that jumps ends it.
    Set<std::int32_t>(kClock, 500);
    rig_->Frames(32);
    EXPECT_EQ(AgentLine(), "AGENT 1 AFT 10S... DSCH");
    // 0x7fffff00 is 2147483392, so the difference from 500 is 2147482892, which still fits a
    // signed 32-bit value and is far beyond ten seconds.
    Set<std::int32_t>(kClock, 0x7fffff00);
    rig_->Frames(32);
    EXPECT_EQ(AgentLine(), "AGENT 1... DSCH");

    Bytes()[kAgent1] = kOn;
    rig_->Frames(32);
    EXPECT_EQ(AgentLine(), "") << "discharged";
}

// Engine 1 running or the starter state other than 1: no start fault.
TEST_F(SystemChecksTest, NoStartFaultWithTheEngineRunningOrNoStartSelected) {
    // These inputs give the fault when the starter state is 1 and the engine is stopped. Each line
    // below breaks one of the two conditions and leaves the rest alone.
    const Inputs fault = kOnGround + Inputs{{60600, kOn}, {kMaster1, kOn}};
    EXPECT_EQ(Run(fault + Inputs{{60056, 1}, {kEngine1Running, kOn}}, 2).Listed("ENG_1 START FAULT"), nullptr);
    EXPECT_EQ(Run(fault + Inputs{{60056, 2}}, 2).Listed("ENG_1 START FAULT"), nullptr);
}

// Take-off memo, CONFIG, landing memo.
constexpr std::size_t kSeatBelts = 97131, kSpoilersArmed = 44439, kAutoBrake = 49180;
constexpr std::size_t kFlapAngleL = 44296, kFlapAngleR = 44304, kPitchTrim = 44272, kRudderTrim = 44428;
constexpr std::size_t kLeverAngle1 = 47848;
// The key is one 32-bit word that reads 0 while held and -1 when released. Inputs carries single
// bytes, so holding the key takes four zeros.
const Inputs kToConfigHeld = {{kButtonWord, 0}, {kButtonWord + 1, 0}, {kButtonWord + 2, 0}, {kButtonWord + 3, 0}};
// These are the surface angles, separate from the slat/flap computers' positions. The first two
// memo cases share them, yet FLAPS TO is shown as done just where kTakeoffFlaps is given too.
const Values kFlapsOut = {{kFlapAngleL, 10.0}, {kFlapAngleR, 10.0}};
const Sfcc kTakeoffFlaps = {10.0, 20.0};
const warningtest::Line kConfigTitle = {"CONFIG", 2, 1};

// The memo and CONFIG are driven by different inputs. An open item keeps its dots, as in SPLRS ...
// ARM, and loses them when done, as in SPLRS ARMED. The CONFIG cases sit just outside their
// limits: lever 60.1 with a flap angle of 0.49, and a pitch trim of -7.01.
TEST_F(SystemChecksTest, TakeoffMemoAndConfig) {
    const Inputs ready = kOnGround + kToConfigHeld + Inputs{{kEngine1Running, kOn}, {kSeatBelts, kOn}};
    const Case cases[] = {
        {"all done but the spoilers", ready, 2, 6,
         {{"T.O : SIGNS ON", 2, 4},
          {"      SPLRS ... ARM", 1, 4},
          {"      FLAPS TO", 1, 4},
          {"      CABIN READY", 1, 4},
          {"      AUTO BRK MIN", 1, 4},
          {"      T.O.CONFIG NORMAL", 1, 4}},
         9, 127, kFlapsOut, &kTakeoffFlaps},
        {"signs, flaps and autobrake to do", kOnGround + kToConfigHeld + Inputs{{kEngine1Running, kOn}, {kSpoilersArmed, kOn},
                                                                          {kAutoBrake, 3}},
         3, 0,
         {{"T.O : SIGNS ... ON", 2, 4},
          {"      SPLRS ARMED", 1, 4},
          {"      FLAPS ...TO", 1, 4},
          {"      CABIN READY", 1, 4},
          {"      AUTO BRK ... SET", 1, 4},
          {"      T.O.CONFIG...TEST", 1, 4}},
         9, 127, kFlapsOut},
        {"lever above 60 with flaps up", kOnGround + Inputs{{kEngine1Running, kOn}}, 1, 0,
         {kConfigTitle, {"SLATS/FLAPS OUT OF CNFG", 1, 2}}, 16, 13, {{kLeverAngle1, 60.1}, {kFlapAngleL, 0.49}}},
        {"the test with every reason", kOnGround + kToConfigHeld + Inputs{{kEngine1Running, kOn}, {44440, kOn}}, 2, 0,
         {kConfigTitle,
          {"SLATS/FLAPS OUT OF CNFG", 1, 2},
          {"SPD BRK NOT RETRACTED", 1, 2},
          {"PITCH TRIM NOT IN RANGE", 1, 2}},
         16, 13, {{kPitchTrim, -7.01}}},
    };
    for (const Case& c : cases) Check(c);
}

// The thresholds of CONFIG without the key: lever angle, flap angle, pitch
// and rudder trim, on the ground with an engine running.
TEST_F(SystemChecksTest, ConfigAtTakeoffPowerLimits) {
    // Each row moves one quantity to its limit or just past it and keeps the others harmless. The
    // limits themselves are accepted: lever 60.0, flap 0.5, pitch from -7.0 to 4.0 and rudder 0.1
    // give no CONFIG, while 4.01 and -0.11 do. A flap angle that is not a number brings no warning
    // either.
    struct Limit {
        const char* name;
        double lever, flap, pitch;
        float rudder;
        bool airborne;
        bool shown;
    };
    const Limit limits[] = {
        {"lever 60.0", 60.0, 0.49, 0.0, 0.0f, false, false},   {"flap 0.5", 60.1, 0.5, 0.0, 0.0f, false, false},
        {"pitch 4.0", 60.1, 10.0, 4.0, 0.0f, false, false},    {"pitch 4.01", 60.1, 10.0, 4.01, 0.0f, false, true},
        {"pitch -7.0", 60.1, 10.0, -7.0, 0.0f, false, false},  {"rudder 0.1", 60.1, 10.0, 0.0, 0.1f, false, false},
        {"rudder -0.11", 60.1, 10.0, 0.0, -0.11f, false, true}, {"airborne", 60.1, 0.49, 0.0, 0.0f, true, false},
        {"NaN flap", 60.1, std::nan(""), 0.0, 0.0f, false, false},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        Run((l.airborne ? Inputs{} : kOnGround) + Inputs{{kEngine1Running, kOn}}, l.airborne ? 6 : 1, 0,
            {{kLeverAngle1, l.lever}, {kFlapAngleL, l.flap}, {kFlapAngleR, 10.0}, {kPitchTrim, l.pitch}});
        // The rudder trim is a float, and Run takes doubles, which would overwrite the four bytes
        // behind it. It is therefore set separately, before the first frame.
        Set<float>(kRudderTrim, l.rudder);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Listed("CONFIG") != nullptr, l.shown);
    }
}

// Each press of T.O CONFIG toggles the latch once, however long the key
// input lasts.
TEST_F(SystemChecksTest, EachTakeoffConfigPressTogglesConfigOnce) {
    Run(kOnGround + Inputs{{kEngine1Running, kOn}}, 1, 0, {{kFlapAngleL, 0.0}});
    // The key is held for 90 frames, more than five cycles, so a latch that toggled each time the
    // check ran would change several times in one press. The release then lasts four cycles, which
    // ends the press and lets the output settle.
    auto press = [this] {
        Set<std::int32_t>(kButtonWord, 0);
        rig_->Frames(90);
        Set<std::int32_t>(kButtonWord, -1);
        rig_->Frames(64);
        return rig_->Listed("CONFIG") != nullptr;
    };
    EXPECT_TRUE(press());
    EXPECT_FALSE(press());
    EXPECT_TRUE(press());
    // The third press has left the latch on, so it is the flap angle, raised from 0 to 10 on both
    // sides, that takes CONFIG away.
    Set<double>(kFlapAngleL, 10.0);
    Set<double>(kFlapAngleR, 10.0);
    rig_->Frames(64);
    EXPECT_EQ(rig_->Listed("CONFIG"), nullptr) << "fault corrected";
}

TEST_F(SystemChecksTest, TheTakeoffMemoComesAfterTwoMinutesOfBothEnginesAndGoesAtTakeoffThrust) {
    Run(kOnGround + Inputs{{kEngine1Running, kOn}, {47642, kOn}}, 2, 0, {{47328, 60.0}, {47552, 60.0}});
    // 119 seconds of frames are still too short. The two further seconds bring the total to 121,
    // which passes the limit and leaves time for the output.
    rig_->Frames(119 * 60);
    EXPECT_EQ(rig_->Listed("T.O : SIGNS ... ON"), nullptr);
    rig_->Frames(2 * 60);
    EXPECT_NE(rig_->Listed("T.O : SIGNS ... ON"), nullptr);
    for (std::int32_t detent : {4, 5, 8}) {
        // Here the detent of engine 1 is changed while the memo's time condition is already met,
        // so its absence is due to the lever and not to the timer.
        Set<std::int32_t>(47936, detent);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Listed("T.O : SIGNS ... ON"), nullptr) << detent;
        Set<std::int32_t>(47936, 0);
        rig_->Frames(64);
    }
}

// Below 2000 ft once phases 6 to 8 have lasted five minutes.
TEST_F(SystemChecksTest, TheLandingMemoNeedsFiveMinutesAirborneAndTwoThousandFeet) {
    struct Height {
        double radioAltitude;
        bool flapModeOff;
        std::vector<std::string> texts;
    };
    // 2000 ft are 609.6 m. The first height lies at that limit and shows nothing; 609.5 m is about
    // a third of a foot below it. The byte at 97472 decides which flap setting is asked for: with
    // the flaps at 20, FLAPS 3 counts as done and FULL remains to do.
    const Height heights[] = {
        {609.6000000024384, false, {}},
        {609.5, true, {"LDG GEAR DN", "      SIGNS ...ON", "      CABIN READY", "      SPLRS ...ARM", "      FLAPS ...FULL"}},
        {609.5, false, {"LDG GEAR DN", "      SIGNS ...ON", "      CABIN READY", "      SPLRS ...ARM", "      FLAPS 3"}},
    };
    for (const Height& h : heights) {
        SCOPED_TRACE(h.radioAltitude);
        const Sfcc flaps20 = {20.0, 20.0};
        Run({{97472, h.flapModeOff}}, 7, 0, {{42352, 70.0}}, &flaps20);
        // The altitude goes on the bus after Run has restored the block and before the first
        // frame, so it holds for the whole five minutes and just the timer is left to wait for.
        RadioAltitude(h.radioAltitude);
        // 299 seconds are short of five minutes, and two more make 301.
        rig_->Frames(299 * 60);
        EXPECT_EQ(rig_->Listed("LDG GEAR DN"), nullptr) << "before five minutes";
        rig_->Frames(2 * 60);
        EXPECT_EQ(rig_->Texts(), h.texts);
    }
}

// Hydraulics: pressures in bar, the status records of green, blue, yellow.
constexpr std::size_t kGreenPressure = 59336, kBluePressure = 59416, kYellowPressure = 59496;
// The three records are 40 bytes apart and share one layout, so an index means the same for each
// colour. Byte 17, the electric pump fault, lies at 59169 for green, 59209 for blue and 59249 for
// yellow.
constexpr std::size_t kGreenStatus = 59152, kBlueStatus = 59192, kYellowStatus = 59232;

TEST_F(SystemChecksTest, HydraulicChecks) {
    // 99 bar are about 1436 psi, just under the 1450 psi at which the low-pressure latch sets.
    const Values blueYellowLow = {{kBluePressure, 99.0}, {kYellowPressure, 99.0}};
    // Faults of the same kind are merged into one title, such as G+B or ENG 1+2, and the action
    // line names the same units. The electric pump line depends on the push-button: byte 97184
    // brings ELEC PUMP G+B...OFF, and the yellow case without a button shows the title alone.
    const Case cases[] = {
        {"blue and yellow pressures low", {}, 6, 4,
         {{"HYD B + Y SYS LO PR", 6, 1},
          {"MANEUVER WITH CARE", 1, 3},
          {"IF TRIM LOCKED > 8 UP", 0, 5},
          {"MAX SPEED...180KT", 1, 3}},
         16, 7, blueYellowLow},
        {"green and blue low, RAT cue, a blue pump on", {{59273, kOn}, {kBlueStatus + 1, kOn}}, 6, 5,
         {{"HYD G + B SYS LO PR", 6, 1},
          {"RAT...MAN ON", 1, 3},
          {"CONSIDER RAT MAN USE", 0, 5},
          {"MIN RAT SPEED...140KT", 1, 3},
          {"AFFECTED PUMPS...OFF", 1, 3},
          {"SPD BRK    DO NOT USE", 1, 3},
          {"MANEUVER WITH CARE", 0, 5}},
         16, 7, {{kGreenPressure, 50.0}, {kBluePressure, 50.0}}},
        {"green low byte", {{59328, kOn}}, 6, 0, {{"HYD G SYS LO PR", 6, 2}}, 13, 7},
        {"blue low byte", {{59408, kOn}}, 6, 7, {{"B SYS LO PR", 4, 2}}, 13, 7},
        {"yellow reservoir overheat", {{kYellowStatus + 7, kOn}, {kYellowStatus + 9, kOn}}, 6, 7,
         {{"HYD Y RSVR OVHT", 2, 2}, {"YELLOW PUMPS...OFF", 1, 3}}, 13, 7},
        {"blue reservoir level", {{kBlueStatus + 14, kOn}}, 1, 4, {{"HYD B RSVR LO LVL", 2, 2}}, 13, 7},
        {"green and blue electric pumps", {{kGreenStatus + 17, kOn}, {kBlueStatus + 17, kOn}, {97184, kOn}}, 1, 3,
         {{"HYD G+B ELEC PUMP FAULT", 6, 2}, {"ELEC PUMP G+B...OFF", 1, 3}}, 13, 7},
        {"yellow electric pump, push-button off", {{kYellowStatus + 17, kOn}}, 10, 8,
         {{"HYD Y ELEC PUMP FAULT", 6, 2}}, 13, 7},
        {"green leak on the ground", kOnGround + Inputs{{58902, kOn}}, 1, 3, {{"HYD G RSVR UNDERFILLED", 2, 2}}, 13, 7},
        {"green leak airborne", {{58902, kOn}, {kGreenStatus + 1, kOn}}, 6, 7,
         {{"HYD G SYS LEAK", 2, 2},
          {"LEAK RATE...MONITOR", 1, 3},
          {"IF LEVEL DECREASES", 0, 5},
          {"GREEN ELEC PUMP...OFF", 1, 3}},
         13, 7},
        {"both green engine pumps", {{kGreenStatus + 12, kOn}, {kGreenStatus + 13, kOn}, {kGreenStatus + 9, kOn},
                                     {kEngine1Running, kOn}, {47642, kOn}, {98630, kOn}, {98658, kOn}},
         6, 7, {{"HYD G ENG 1 PUMP LO PR", 2, 2}, {"GREEN ENG 1+2 PUMP ...O", 1, 3}}, 13, 7},  // cut at 23
        {"blue engine pump", {{kBlueStatus + 12, kOn}, {kBlueStatus + 9, kOn}, {kEngine1Running, kOn}}, 2, 5,
         {{"HYD B ENG 1 PUMP LO PR", 2, 2}, {"BLUE ENG 1 ...OFF", 1, 3}}, 13, 7},
        {"monitoring unit", {{59544, 0}}, 1, 0, {{"HYD MONITORING FAULT", 2, 2}}, 11, 7},
        {"RAT", {{59274, kOn}}, 1, 6, {{"HYD RAT FAULT", 6, 2}}, 11, 7},
    };
    for (const Case& c : cases) Check(c);
    EXPECT_EQ(Run({{kGreenStatus + 12, kOn}, {kEngine1Running, kOn}, {98630, kOn}, {52272, kOn}}, 6).Lines(), Lines{})
        << "no pump caution with the engine on fire";
}

// The pressure latch holds between 1450 and 1750 psi; with the warning the
// red LAND ASAP; on the ground a stopped engine clears its systems.
TEST_F(SystemChecksTest, DoubleLowPressureHoldsBetweenItsThresholdsAndAsksForLandAsap) {
    // Both latches are set first, and then blue alone is moved while yellow stays at 99 bar. The
    // pair needs both systems, so clearing blue is enough to end it.
    WarningRig& rig = Run({}, 6, 64, {{kBluePressure, 99.0}, {kYellowPressure, 99.0}});
    ASSERT_EQ(rig.Texts().front(), "HYD B + Y SYS LO PR");
    EXPECT_TRUE(rig.Data().LandAsapRed);
    // 103.4 bar are about 1500 psi, inside the band where the latch keeps its state. From a fresh
    // start this pressure would not have set it.
    Set<double>(kBluePressure, 103.4);
    rig.Frames(64);
    EXPECT_EQ(rig.Texts().front(), "HYD B + Y SYS LO PR") << "1500 psi";
    Set<double>(kBluePressure, std::nan(""));
    rig.Frames(64);
    EXPECT_EQ(rig.Texts().front(), "HYD B + Y SYS LO PR") << "NaN keeps the latch";
    // 121 bar are about 1755 psi, just above the upper threshold of 1750.
    Set<double>(kBluePressure, 121.0);
    rig.Frames(64);
    EXPECT_EQ(rig.Listed("HYD B + Y SYS LO PR"), nullptr);

    // Engine 2 alone runs. The same two pressures that gave the warning in flight give no line
    // here, because the stopped engine 1 takes blue out of the pair.
    WarningRig& ground = Run(kOnGround + Inputs{{47642, kOn}}, 2, 64, {{kBluePressure, 99.0}, {kYellowPressure, 99.0}});
    EXPECT_EQ(ground.Lines(), Lines{}) << "engine 1 stopped clears blue";
}

// Electrical: the buses' powered bytes, the model's ECAM status bytes.
constexpr std::size_t kAcBus1 = 55312, kAcBus2 = 55392, kDcBus1 = 56032, kDcBus2 = 56112;

TEST_F(SystemChecksTest, ElectricalChecks) {
    // Two senses of input are mixed here. Bytes for powered buses, transformer rectifiers and
    // panel push-buttons are healthy when set, so the fault is a 0; the model's fault and
    // disconnect bytes are healthy when clear, so the fault is a 1.
    const Case cases[] = {
        {"generator 1 fault", {{57076, kOn}}, 6, 7,
         {{"ELEC GEN 1 FAULT", 2, 2}, {"GEN 1...OFF THEN ON", 1, 3}, {"IF UNSUCCESSFUL", 0, 5}, {"GEN 1...OFF", 1, 3}},
         13, 5},
        {"both IDGs disconnected", kOnGround + Inputs{{56992, kOn}, {57012, kOn}}, 1, 3, {{"ELEC IDG 1+2 DISC", 0, 2}}, 11,
         5},
        {"both generators off", {{97100, 0}, {97101, 0}}, 2, 1, {{"ELEC GEN 1+2 OFF", 2, 2}}, 11, 5},
        {"IDG 1 oil overheat", {{56991, kOn}}, 2, 0, {{"ELEC IDG 1 OIL OVHT", 2, 2}, {"IDG 1 ...OFF", 1, 3}}, 13, 5},
        {"batteries 1 and 2", {{57434, kOn}, {57454, kOn}}, 1, 0, {{"ELEC BAT 1", 0, 2}, {"     BAT 2", 0, 2}}, 11, 6},
        {"DC 1 and DC 2 lost", {{kDcBus1, 0}, {kDcBus2, 0}}, 6, 8,
         {{"ELEC DC BUS 1+2 FAULT", 2, 2},
          {"WING X FEED...ON", 1, 3},
          {"FM SOURCE...BOTH ON 1", 1, 3},
          {"SEC 2...KEEP ON", 1, 3},
          {"FUEL IMBALANCE...MONITO", 1, 3}},  // cut at 23
         13, 6},
        {"AC 2 lost", {{kAcBus2, 0}}, 6, 4,
         {{"ELEC AC BUS 2 FAULT", 6, 2}, {"PACK FLOW...HI", 1, 3}, {"ENG 1+2 N1 MODE...ON", 1, 3}}, 13, 5},
        {"ESS TR", {{57395, 0}}, 1, 3, {{"ELEC ESS TR FAULT", 2, 2}}, 13, 6},
        {"both ELAC TRs", {{57355, 0}, {57375, 0}}, 6, 7, {{"ELAC TR 1+2 FAULT", 2, 2}}, 13, 6},
        {"bus tie off", {{97097, 0}}, 1, 3, {{"ELEC BUS TIE OFF", 2, 2}}, 11, 127},
        {"APU TR", {{57415, 0}}, 1, 0,
         {{"ELEC APU TR FAULT", 2, 2}, {"IF APU NOT REQUIRED", 0, 5}, {"APU BAT ... OFF", 1, 3}}, 11, 6},
        {"APU generator", {{57157, kOn}}, 1, 4, {{"APU GEN FAULT", 6, 2}, {"GEN APU...OFF", 1, 3}}, 13, 5},
    };
    for (const Case& c : cases) Check(c);
}

// Both AC buses lost: one ELEC EMER CONFIG in every phase, with the red LAND
// ASAP in flight, and none of the bus or transformer cautions.
TEST_F(SystemChecksTest, LosingBothAcBusesShowsOneEmergencyConfiguration) {
    // The phases include 4 and 8, in which the single AC bus and the double DC bus cautions are
    // inhibited, so the emergency title must not depend on those cautions' phases.
    for (int phase : {1, 2, 4, 6, 8}) {
        SCOPED_TRACE(phase);
        WarningRig& rig = Run({{kAcBus1, 0}, {kAcBus2, 0}}, phase);
        const std::vector<std::string> texts = rig.Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "ELEC EMER CONFIG");
        // The front line alone would not reveal a second copy, since several checks look at the
        // same lost buses.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "ELEC EMER CONFIG"), 1);
        for (const char* caution : {"ELEC AC BUS 1 FAULT", "ELEC AC BUS 2 FAULT", "ELEC DC BUS 1+2 FAULT",
                                    "ELEC ESS TR FAULT", "ELAC TR 1+2 FAULT", "ELEC AC ESS BUS FAULT"})
            EXPECT_EQ(rig.Listed(caution), nullptr) << caution;
        EXPECT_TRUE(rig.Data().LandAsapRed);
    }
}

// Fuel: the collector's pump bytes (on at 48399 + pump, low pressure at
// 48421 + pump) and quantity flags.
TEST_F(SystemChecksTest, FuelChecks) {
    // Pump numbers follow from the offsets: bytes 48400 and 48422 are pump 1, and 48405 and 48427
    // are pump 6, the right standby pump. The two quantity flags add up: the 2000 kg flag alone
    // gives the caution, and both together give the FUEL warning in its place.
    const Case cases[] = {
        {"below 1000 kg", {{48379, kOn}, {48380, kOn}}, 6, 0, {{"FUEL", 0, 1}}, 16, 14},
        {"below 2000 kg", {{48379, kOn}}, 1, 0, {{"FUEL LOW LEVEL", 2, 2}}, 13, 14},
        {"left wing pumps", {{48440, kOn}, {48422, kOn}, {48423, kOn}}, 6, 0,
         {{"FUEL L WING PUMPS LO PR", 2, 2},
          {"WING X FEED...OPEN", 1, 3},
          {"WHEN L TK FUEL RQD", 0, 5},
          {"L FUEL GRVTY FEED ONLY", 1, 3},
          {"GRVTY FEED PROC...APPY ", 1, 3}},
         13, 14},
        {"right standby pump on", {{48427, kOn}, {48405, kOn}}, 6, 0,
         {{"FUEL RIGHT PUMP STY LO ", 2, 2}, {"RIGHT PUMP STY ...OFF", 1, 3}}, 11, 14},  // cut at 23
        {"refuel", {{48381, kOn}}, 1, 0, {{"REFUEL IN PROCESS", 0, 4}}, 2, 127},
    };
    for (const Case& c : cases) Check(c);
}

// A pump that lost pressure while on keeps its caution when switched off,
// until it is on again with pressure; FUEL asks for the red LAND ASAP.
TEST_F(SystemChecksTest, AFuelPumpLatchHoldsUntilThePumpRunsWithPressure) {
    // The pump must be on and without pressure together for the latch to set; both bytes are
    // therefore given from the first frame.
    WarningRig& rig = Run({{48400, kOn}, {48422, kOn}}, 6);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"FUEL LEFT PUMP 1 LO PR", "LEFT PUMP 1 ...OFF"}));
    Bytes()[48400] = 0;
    // The low-pressure byte is cleared with the switch, so nothing but the latch holds the title.
    // The action line goes, since the pump is already off.
    Bytes()[48422] = 0;
    rig.Frames(64);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"FUEL LEFT PUMP 1 LO PR"}) << "switched off";
    // Pump on and pressure present is the combination that clears the latch; switching off was not
    // enough.
    Bytes()[48400] = kOn;
    rig.Frames(64);
    EXPECT_EQ(rig.Lines(), Lines{});

    EXPECT_TRUE(Run({{48379, kOn}, {48380, kOn}}, 6).Data().LandAsapRed);
    // The previous line has replaced the rig, so the lookup goes through rig_ and no longer
    // through the reference taken at the start.
    EXPECT_EQ(rig_->Listed("FUEL LOW LEVEL"), nullptr);
}

// Engines: the engine model's status bytes (engine 1 at 60670.., engine 2 at
// + 176), the reverse detents and the oil temperature.
TEST_F(SystemChecksTest, EngineChecks) {
    constexpr std::size_t kN1Over = 60684, kEgtOver = 60670, kAdvised = 60671, kClog = 60680, kOilCold = 60690;
    // Engine 2's status bytes repeat engine 1's at a distance of 176, so its N1 overlimit byte
    // would be 60684 + 176 = 60860. The distance does not hold for the lever detents, which are 4
    // bytes apart.
    constexpr std::size_t kE2 = 176;
    // The lever and master lines depend on their own inputs: a detent of 5 brings THR LEVER
    // 1...BELOW LIM, and the master switch on adds ENG MASTER 1...OFF in the EGT case. Some inputs
    // are faults when 0, such as the EIU byte 47647.
    const Case cases[] = {
        {"N1 over the limit, lever above idle", {{kN1Over, kOn}, {kDetent1, 5}}, 6, 8,
         {{"ENG_ 1 N1 OVERLIMIT", 2, 1}, {"THR LEVER 1...BELOW LIM", 1, 3}}, 16, 127},
        {"engine 1 alone over its EGT limit", {{kEgtOver, kOn}, {kAdvised, kOn}, {kMaster1, kOn}, {kDetent1, 5}}, 6, 4,
         {{"ENG_ 1 EGT OVERLIMIT", 2, 2}, {"THR LEVER 1...BELOW LIM", 1, 3}, {"ENG MASTER 1...OFF", 1, 3}}, 13, 127},
        {"both fuel filters", {{kClog, kOn}, {kClog + kE2, kOn}}, 1, 7, {{"ENG_ 1+2 FUEL FILTER CL", 2, 2}}, 11, 2},
        {"engine 2 shut down in flight", {{60693 + kE2, kOn}, {97761, kOn}, {52744, kOn}}, 6, 0,
         {{"ENG_ 2 SHUT DOWN", 2, 2}, {"FUEL IMBAL...MONITOR", 1, 3}}, 13, 2},
        {"engine 1 reverse detent", {{47936, 1}}, 6, 4, {{"ENG_ 1 REV SET", 2, 2}, {"THR LEVER 1...FWD THR", 1, 3}}, 13,
         127},
        {"EIU 2 failed in flight", {{47647, 0}}, 6, 8,
         {{"ENG_ 2 EIU FAULT", 2, 2}, {"THR LEVER 2...ADJUST", 1, 3}, {"HI IDLE", 1, 3}}, 13, 2},
        {"engine anti-ice", {{96273, kOn}}, 6, 0, {{"ENG A. ICE", 0, 4}}, 2, 127},
        {"engine 2 EPR mode with N1 mode advised", {{60672 + kE2, kOn}, {60673 + kE2, kOn}}, 6, 0,
         {{"ENG_ 2 EPR MODE FAULT", 2, 2}, {"ALL ENG N1 MODE...ON", 1, 3}, {"MAN THRUST...ADJUST", 1, 3}}, 13, 127},
        {"both oil temperatures low", {{kOilCold, kOn}, {kOilCold + kE2, kOn}}, 1, 6, {{"ENG 1+2 OIL LO TEMP", 2, 2}},
         13, 127},
    };
    for (const Case& c : cases) Check(c);
}

// ENG MASTER...OFF follows an overlimit once the lever has been at idle for
// more than 3 s of model time, however often the checks ran in between.
TEST_F(SystemChecksTest, TheOverlimitMasterOffLineWaitsThreeSecondsAtIdle) {
    // The lever starts above idle, so the idle timer has not begun when the first four cycles are
    // over.
    WarningRig& rig = Run({{60684, kOn}, {60671, kOn}, {kDetent1, 5}}, 6);
    const std::vector<std::string> above = {"ENG_ 1 N1 OVERLIMIT", "THR LEVER 1...BELOW LIM"};
    EXPECT_EQ(rig.Texts(), above);
    Bytes()[kDetent1] = kIdle;
    rig.Frames(170);  // 2.8 s
    EXPECT_EQ(rig.Texts(), above);
    // 170 + 48 = 218 frames are about 3.6 s. The margin over 3 s is needed because the overlimit
    // check has one step in a cycle of 16 frames and its line then still has to be written out.
    rig.Frames(48);  // the next cycle's output after 3 s
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"ENG_ 1 N1 OVERLIMIT", "THR LEVER 1...BELOW LIM",
                                                     "ENG MASTER 1...OFF"}));
    Bytes()[kDetent1] = 5;
    // One frame is much shorter than a cycle, so the restart must not rely on the overlimit check
    // happening to run while the lever is away from idle.
    rig.Frames(1);  // a single frame off idle
    Bytes()[kDetent1] = kIdle;
    // 64 frames are about 1.1 s at idle, too little for the line to return if the timer has really
    // restarted.
    rig.Frames(64);
    EXPECT_EQ(rig.Texts(), above) << "the timer restarts after the lever left idle";
}

// Oil cold before take-off only with the T.O CONFIG key; no EPR caution on
// an engine type without EPR mode; no anti-ice memo during the lamp test.
TEST_F(SystemChecksTest, EngineChecksStayQuietWhereTheyDoNotApply) {
    // The table shows this caution for the same two bytes in phase 1; here the phase is 2 and the
    // key is not held.
    EXPECT_EQ(Run({{60690, kOn}, {60690 + 176, kOn}}, 2).Listed("ENG 1+2 OIL LO TEMP"), nullptr);
    EXPECT_EQ(Run({{60672, kOn}, {60673, kOn}, {98816, 1}}, 6).Lines(), Lines{});
    EXPECT_EQ(Run({{96271, kOn}, {5984, kOn}}, 6).Listed("ENG A. ICE"), nullptr);
}

// Landing gear and wheels: the gear model's bytes from 59552, the gear lever,
// the parking brake and the doors.
TEST_F(SystemChecksTest, LandingGearChecks) {
    constexpr std::size_t kLeverUp = 97495;
    // The gear computers are healthy at 1, so their cases write 0. Losing one unit asks for GPWS
    // off; losing both in flight adds the gravity extension procedure to the same title, and the
    // title changes to 1+2 instead of appearing twice.
    const Case cases[] = {
        {"park brake at TOGA", {{49177, kOn}, {kDetent1, 5}, {kDetent2, 5}}, 3, 0,
         {{"PARK BRK", 0, 1}, {"THR LEVERS.........IDLE", 1, 3}}, 16, 127},
        {"lever up on the ground", kOnGround + Inputs{{kLeverUp, kOn}}, 1, 0,
         {{"GEAR UNSAFE", 2, 2}, {"CHECK GEAR LEVER...DOWN", 1, 3}}, 13, 12},
        {"doors not closed", {{98552, kOn}}, 6, 0, {{"U/C DOORS NOT CLOSED", 2, 2}}, 13, 12},
        {"LGCIU 1 failed", {{59552, 0}}, 1, 3, {{"L/G LGCIU 1 FAULT", 2, 2}, {"GPWS...OFF", 1, 3}}, 11, 12},
        {"both LGCIUs failed", {{59552, 0}, {59553, 0}}, 6, 7,
         {{"L/G LGCIU 1+2 FAULT", 2, 2},
          {"GPWS...OFF", 1, 3},
          {"L/G NORMAL EXTN...TRY", 1, 3},
          {"IF UNSUCCESSFUL", 1, 5},
          {"FOR L/G GRVTY EXTN", 1, 5},
          {"MAX SPEED...200KTS", 1, 3}},
         11, 12},
        {"gear systems disagree", {{59865, kOn}, {59866, kOn}}, 1, 3, {{"L/G SYS DISAGREE", 2, 2}}, 11, 12},
        {"both tyres low", {{59884, kOn}, {59885, kOn}}, 6, 5, {{"WHEEL TIRE LO PR", 2, 2}}, 11, 12},
        {"steering with an engine running", {{59567, kOn}, {kEngine1Running, kOn}}, 2, 3,
         {{"NW STEER FAULT", 2, 2}}, 11, 12},
    };
    for (const Case& c : cases) Check(c);
}

// GEAR NOT DOWN below 800 ft radio altitude with the lever up, never in the
// FMGS go-around phase; PARK BRK needs both levers at MCT or both at TOGA.
TEST_F(SystemChecksTest, GearNotDownBelowEightHundredFeetAndParkBrakeAtTakeoffThrust) {
    struct Altitude {
        double metres;
        std::int32_t fmgsPhase;
        bool shown;
    };
    // 800 ft are 243.84 m, and the second row lies at that limit and stays quiet. The third row
    // repeats the 200 m of the first and changes just the FMGS phase from 6 to 7.
    for (const Altitude& a : {Altitude{200.0, 6, true}, Altitude{243.84000000097535, 6, false},
                              Altitude{200.0, 7, false}}) {
        SCOPED_TRACE(a.metres);
        std::memcpy(Bytes(), pristine_.data(), pristine_.size());
        SetHealthy(block_, 8);
        Bytes()[97495] = kOn;
        Set<std::int32_t>(52260, a.fmgsPhase);
        // The block is prepared by hand in the order Run uses, with the altitude on the bus before
        // the engine is built.
        RadioAltitude(a.metres);
        rig_ = std::make_unique<WarningRig>(block_);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Listed("GEAR NOT DOWN") != nullptr, a.shown);
        // The condition in the engine's data has to follow the caution, so a shown title with a
        // stale flag would fail as well.
        EXPECT_EQ(rig_->Data().GearNotDownCondition, a.shown);
    }
    // Detents 5 and 4 are both high thrust settings, but they differ, and the mixed pair gives no
    // warning. The table case covers both at 5 and the next line both at 4.
    EXPECT_EQ(Run({{49177, kOn}, {kDetent1, 5}, {kDetent2, 4}}, 3).Listed("PARK BRK"), nullptr);
    EXPECT_EQ(Run({{49177, kOn}, {kDetent1, 4}, {kDetent2, 4}}, 3).Texts(),
              (std::vector<std::string>{"PARK BRK", "THR LEVERS.........IDLE"}));
}

// Flight controls, slats and flaps: control laws, the computers' status words
// (4 operative, 5 off), the concentrators' elevator bytes and the slat/flap
// computers' area.
constexpr std::size_t kSec1Status = 44544, kSec2Status = 44568;
constexpr std::size_t kSpeedBrakesOut = 44440;
constexpr std::size_t kFlapMaxSpeed = 62800;

TEST_F(SystemChecksTest, FlightControlChecks) {
    // For the SECs a status of 5 still gives the title but no reset procedure, since the computer
    // was switched off by hand. Statuses 1, 2 and 3 count as failures. With one unit failed and
    // the other off, the title and the action lines name both, so a single failure is enough to
    // bring the procedure back.
    const Case cases[] = {
        {"ground spoilers armed", {{44439, kOn}}, 1, 0, {{"GND SPLR ARMED", 0, 4}}, 2, 127},
        {"alternate law with protections lost", {{44441, kOn}, {44446, kOn}, {57527, kOn}}, 6, 7,
         {{"F/CTL ALTN LAW", 2, 2},
          {"( PROT LOST )", 1, 2},
          {"SPD BRK ...DO NOT USE", 1, 3},
          {"MAX SPEED ... 330/.82", 1, 3}},
         13, 127},
        {"direct law without radio altitude", {{44442, kOn}}, 6, 0,
         {{"F/CTL DIRECT LAW", 2, 2}, {"( PROT LOST )", 1, 2}, {"MAX SPEED ... 330/.82", 1, 3}}, 13, 127},
        {"SEC 1 failed", {}, 6, 0,
         {{"F/CTL SEC  1 FAULT", 2, 2},
          {"SEC 1 ... OFF THEN ON", 1, 3},
          {"IF UNSUCCESSFUL:", 1, 5},
          {"SEC 1 ... OFF", 1, 3}},
         13, 13, {}, nullptr, {{kSec1Status, 2}}},
        {"both SECs failed before take-off", {}, 2, 0,
         {{"F/CTL SEC  1+2 FAULT", 2, 2},
          {"SEC 1/2 ... OFF THEN ON", 1, 3},
          {"IF UNSUCCESSFUL:", 1, 5},
          {"SEC 1/2 ... OFF", 1, 3}},
         13, 13, {}, nullptr, {{kSec1Status, 1}, {kSec2Status, 3}}},
        {"both SECs switched off", {}, 6, 0, {{"F/CTL SEC  1+2 FAULT", 2, 2}}, 13, 13, {}, nullptr,
         {{kSec1Status, 5}, {kSec2Status, 5}}},
        {"SEC 2 switched off, SEC 1 failed", {}, 6, 0,
         {{"F/CTL SEC  1+2 FAULT", 2, 2},
          {"SEC 1/2 ... OFF THEN ON", 1, 3},
          {"IF UNSUCCESSFUL:", 1, 5},
          {"SEC 1/2 ... OFF", 1, 3}},
         13, 13, {}, nullptr, {{kSec1Status, 2}, {kSec2Status, 5}}},
        {"PRIM 1 and 3 off", {}, 6, 0, {{"F/CTL PRIM  1+3 OFF", 2, 2}}, 11, 13, {}, nullptr,
         {{44472, 5}, {44520, 5}}},
        {"left elevator lost", {{61065, kOn}, {61358, kOn}}, 6, 4,
         {{"L ELEV FAULT", 2, 1}, {"SPD BRK...DO NOT USE", 1, 3}}, 16, 13},
        {"both elevators lost", {{61066, kOn}}, 6, 4, {{"L+R ELEV FAULT", 2, 1}, {"SPD BRK...DO NOT USE", 1, 3}}, 16,
         13},
        {"speed brakes out above idle thrust", {{kSpeedBrakesOut, kOn}}, 6, 0, {{"SPD BRK STILL OUT", 2, 2}}, 13, 127,
         {{47896, 5.5}, {44256, 5.0}}},
        {"slats locked by the tip brake", {{62738, kOn}, {62736, kOn}}, 6, 4,
         {{"F/CTL SLATS LOCKED", 2, 2}, {"MAX SPEED...250", 1, 3}, {"F/CTL SLAT TIP BRK", 2, 2}}, 13, 2, {}, nullptr,
         {{kFlapMaxSpeed, 250}}},
        {"both flap channels failed", {{62740, kOn}, {62753, kOn}}, 6, 7, {{"F/CTL FLAP SYS", 2, 2}}, 11, 127},
        {"slat channel of computer 2", {{62754, kOn}}, 1, 3, {{"F/CTL SLAT SYS 2 FAULT", 2, 2}}, 11, 127},
        {"both wing-tip brakes", {{62737, kOn}, {62738, kOn}}, 6, 7, {{"F/CTL SLAT/FLAP WTB", 2, 2}}, 11, 127},
    };
    for (const Case& c : cases) Check(c);
}

// Both slat/flap computers unhealthy: the FAULT titles with the maximum
// speed, which any word keeps within 23 characters; the channel cautions
// stay away while the FAULT cautions are presented.
TEST_F(SystemChecksTest, SlatAndFlapFaultsWithBothComputersLost) {
    // The smallest 32-bit number is the longest text a speed word can give: -2147483648 has 11
    // characters, and with the 12 of MAX SPEED... the line is exactly 23 long. For 250 the line
    // has 15, so substr changes neither.
    for (std::int32_t speed : {250, std::numeric_limits<std::int32_t>::min()}) {
        WarningRig& rig =
            Run({{62621, 0}, {62653, 0}, {62740, kOn}, {62741, kOn}}, 6, 64, {}, nullptr, {{kFlapMaxSpeed, speed}});
        const std::string max = "MAX SPEED..." + std::to_string(speed);
        EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"F/CTL FLAPS FAULT", max.substr(0, 23),
                                                         "WHEN SPEED BELOW VFE:", "FLAPS LEVER...RECYCLE",
                                                         "F/CTL SLATS FAULT", max.substr(0, 23),
                                                         "WHEN SPEED BELOW VFE:", "FLAPS LEVER...RECYCLE"}));
        // The channel bytes 62740 and 62741 are set in this scenario and bring cautions of their
        // own when the computers are healthy, so their absence shows that the FAULT titles take
        // precedence.
        EXPECT_EQ(rig.Listed("F/CTL FLAP SYS 1 FAULT"), nullptr);
        EXPECT_EQ(rig.Listed("F/CTL SLAT SYS 1 FAULT"), nullptr);
    }
}

// The take-off flap checks run in phase 3, where the sort holds amber
// cautions back: they are listed, not shown.
TEST_F(SystemChecksTest, TakeoffFlapChecksCompareTheLeverWithTheTakeoffFlapsAndTheFlapPositions) {
    struct Flaps {
        const char* name;
        std::uint8_t lever;  // E/WD slat/flap code
        std::int32_t takeoffFlaps;
        int phase;
        const Sfcc* sfcc;
        bool disagree, notSet;
    };
    const Sfcc up = {0.0, 0.0};
    // The first two rows differ in the take-off flaps alone: code 16 does not match 3 but matches
    // 2. Code 30 against 2 disagrees although both stand for a setting 2. In the last row the
    // lever agrees with the plan, while the measured flaps are at 0, so the other caution comes
    // instead.
    const Flaps flaps[] = {
        {"1+F against 3", 16, 3, 3, &kTakeoffFlaps, true, false},
        {"1+F against 2", 16, 2, 3, &kTakeoffFlaps, false, false},
        {"2 A against 2", 30, 2, 3, &kTakeoffFlaps, true, false},
        {"1 against 3 before take-off power", 2, 3, 2, &kTakeoffFlaps, false, false},
        {"flaps up", 1, 1, 3, &up, false, true},
    };
    for (const Flaps& f : flaps) {
        SCOPED_TRACE(f.name);
        WarningRig& rig = Run({{89292, f.lever}}, f.phase, 64, {}, f.sfcc, {{95496, f.takeoffFlaps}});
        EXPECT_EQ(rig.Listed("F/CTL MCDU FLAP DISAGRE") != nullptr, f.disagree);  // cut at 23
        EXPECT_EQ(rig.Listed("FLAPS T.O NOT SET") != nullptr, f.notSet);
    }
}

// Above 22000 ft in phase 6 with the lever off zero.
TEST_F(SystemChecksTest, FlapLeverNotZeroAboveTwentyTwoThousandFeet) {
    struct Lever {
        double altitude;
        std::int32_t position;
        bool shown;
    };
    // 22000 ft are 6705.6 m, and the limit itself does not count as above. Position 1 shows the
    // caution and -1 does not, so a negative word is not taken for an extended lever. An altitude
    // that is not a number keeps the caution away even at position 4.
    for (const Lever& l : {Lever{6705.7, 1, true}, Lever{6705.600000026822, 1, false}, Lever{6705.7, -1, false},
                           Lever{std::nan(""), 4, false}}) {
        SCOPED_TRACE(l.altitude);
        WarningRig& rig = Run({}, 6, 0, {}, nullptr, {{62808, l.position}});
        // The altitude is placed in the engine's data after the rig exists and before its first
        // frame, since Run's inputs reach just the block.
        rig.Data().Block42424Copy = l.altitude;
        rig.Frames(64);
        EXPECT_EQ(rig.Listed("F/CTL FLAP LVR NOT ZERO") != nullptr, l.shown);
    }
}

// The disagree delay counts 2 s of model time with the lever extended and
// no deflection, however often the check runs (every frame while RCL is
// pressed); retracting the lever restarts it.
TEST_F(SystemChecksTest, SpeedBrakeDisagreeAfterTwoSecondsOfModelTime) {
    // With RCL pressed the check runs in every frame instead of once a cycle. A delay counted in
    // runs would then end about sixteen times sooner, and the lookup after 118 frames would
    // already find the caution.
    for (std::uint8_t rcl : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(rcl));
        WarningRig& rig = Run({{kSpeedBrakesOut, kOn}, {kRclKey, rcl}}, 6, 118);  // 1.97 s
        EXPECT_EQ(rig.Listed("F/CTL SPD BRK DISAGREE"), nullptr);
        // 118 + 40 = 158 frames are about 2.6 s, enough for the 2 s and the next cycle's output.
        rig.Frames(40);
        EXPECT_NE(rig.Listed("F/CTL SPD BRK DISAGREE"), nullptr);
    }
    WarningRig& rig = Run({{kSpeedBrakesOut, kOn}}, 6, 200);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"F/CTL SPD BRK DISAGREE", "SPD BRK LEVER...RETRACT",
                                                     "SPD BRK...DO NOT USE"}));
    Bytes()[kSpeedBrakesOut] = 0;
    // The lever is in for a single frame. The 64 frames after it are about 1.1 s, so the caution
    // stays away if the delay began again.
    rig.Frames(1);
    Bytes()[kSpeedBrakesOut] = kOn;
    rig.Frames(64);
    EXPECT_EQ(rig.Listed("F/CTL SPD BRK DISAGREE"), nullptr);
    EXPECT_EQ(Run({{kSpeedBrakesOut, kOn}}, 6, 200, {{44264, 1.0}}).Listed("F/CTL SPD BRK DISAGREE"), nullptr)
        << "deflected";
}

// The speed of the first PFD whose speed has not failed against its maximum
// speed (180 m/s) plus 4 kt; VMO/MMO with the slats and flaps in and the gear
// lever up.
TEST_F(SystemChecksTest, OverspeedTakesTheFirstPfdWhoseSpeedHasNotFailed) {
    struct Pfd {
        const char* name;
        std::uint32_t leftStatus, rightStatus;
        float leftCas, rightCas;
        const Sfcc* sfcc;
        std::vector<std::string> texts;
    };
    const Sfcc out = {20.0, 20.0};
    const std::vector<std::string> overspeed = {"OVERSPEED", "VMO/MMO 340/.82"};
    // 4 kt are about 2.06 m/s, so the limit lies near 182.06: 182.1 exceeds it and 182.0 does not.
    // The right display counts just when the left has status 2. A left speed that is not a number
    // has not failed in that sense, so the right side's 300 is not consulted and nothing shows.
    const Pfd pfds[] = {
        {"left above", 1, 1, 182.1f, 100.0f, nullptr, overspeed},
        {"left within 4 kt", 1, 1, 182.0f, 200.0f, nullptr, {}},
        {"left failed, right above", 2, 1, 100.0f, 182.1f, nullptr, overspeed},
        {"both failed", 2, 2, 300.0f, 300.0f, nullptr, {}},
        {"left no number", 1, 1, std::nanf(""), 300.0f, nullptr, {}},
        {"flaps out", 1, 1, 182.1f, 100.0f, &out, {"OVERSPEED"}},
    };
    for (const Pfd& p : pfds) {
        SCOPED_TRACE(p.name);
        // Words holds signed values, hence the casts of the two status words. The speeds are
        // floats, which Run cannot write, so they follow before the first frame.
        Run({{97495, kOn}}, 6, 0, {}, p.sfcc, {{89376, static_cast<std::int32_t>(p.leftStatus)},
                                               {89648, static_cast<std::int32_t>(p.rightStatus)}});
        Set<float>(89372, p.leftCas);
        Set<float>(89644, p.rightCas);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Texts(), p.texts);
    }
}

TEST_F(SystemChecksTest, DirectLawIsWithheldBelowEightyMetresOfValidRadioAltitude) {
    struct Height {
        double metres;
        bool valid, shown;
    };
    // 80.0 m is already high enough, as just 79.9 withholds the caution. The invalid 50 m shows
    // it, so an unusable altitude is treated like none at all and does not hide the law.
    for (const Height& h : {Height{79.9, true, false}, Height{80.0, true, true}, Height{50.0, false, true}}) {
        SCOPED_TRACE(h.metres);
        Run({{44442, kOn}}, 6, 0);
        RadioAltitude(h.metres, h.valid);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Listed("F/CTL DIRECT LAW") != nullptr, h.shown);
    }
}

// Air data and inertial units: with every unit's AC supply on, ADR n is
// faulty while bus-1 LRI n is not powered, IR n while LRI n + 3 is not.
TEST_F(SystemChecksTest, AirDataAndInertialReferenceFaults) {
    struct Units {
        const char* name;
        std::vector<int> unpowered;
        Inputs inputs;  // push-buttons, selectors (7 CAPT ON 3, 1 F/O ON 3, IR OFF 7)
        int phase;
        std::vector<std::string> texts;
    };
    // Each action line goes once its switch is where it should be. With ADR 1 and 3 lost at NORM
    // the selector line asks for CAPT ON 3; with the selector at 7 it is gone. An ADR OFF line
    // needs that unit's push-button on, and the IR 1 OFF line disappears when its selector already
    // reads 7.
    const Units units[] = {
        {"ADR 1 and 3 at NORM, ADR 1 push-button on", {1, 3}, {{97151, kOn}}, 6,
         {"NAV ADR 1+3 FAULT", "GPWS ...OFF", "AIRDATASW ... CAPT ON 3", "ADR 1 ... OFF", "BARRO REF ... CHECK",
          "ATC ...SYS 2"}},
        {"ADR 1 and 3 at CAPT ON 3, push-buttons on", {1, 3}, {{97772, 7}, {97151, kOn}, {97153, kOn}}, 6,
         {"NAV ADR 1+3 FAULT", "GPWS ...OFF", "ADR 1 ... OFF", "ADR 3 ... OFF", "BARRO REF ... CHECK",
          "ATC ...SYS 2"}},
        {"ADR 2 and 3", {2, 3}, {}, 6,
         {"NAV ADR 2+3 FAULT", "AIRDATASW ... F/O ON 3", "BARRO REF ... CHECK", "ATC ...SYS 1"}},
        {"ADR 3 alone at NORM", {3}, {}, 6, {"NAV ADR 3 FAULT"}},
        {"ADR 3 alone at F/O ON 3", {3}, {{97772, 1}}, 6, {"NAV ADR 3 FAULT", "AIRDATASW ... NORM"}},
        {"IR 3 with ATT HDG at CAPT ON 3", {6}, {{97768, 7}}, 6,
         {"NAV IR 3 FAULT", "ATT HDG SW...NORM", "    IF IR AVAIL IN ATT", "IR 3 MODE SEL...ATT",
          "    IF IR TOTAL FAIL", "IR 3...OFF"}},
        {"IR 1 selected off", {4}, {{97160, 7}}, 6,
         {"NAV IR 1 FAULT", "ATT HDG SW...CAPT ON 3", "    IF IR AVAIL IN ATT", "IR 1 MODE SEL...ATT",
          "    IF IR TOTAL FAIL"}},
        {"IR 1 and 2", {4, 5}, {}, 6,
         {"NAV IR 1+2 FAULT", "ATT HDG SW...CAPT ON 3", "    IF IR AVAIL IN ATT", "IR 1 MODE SEL...ATT",
          "    IF IR TOTAL FAIL", "IR 1...OFF", "SPD BRK ...DO NOT USE", "    IF CG AFT 32 %"}},
    };
    for (const Units& u : units) {
        SCOPED_TRACE(u.name);
        // The three added bytes are the units' AC supplies. With them on, a missing unit can be
        // put down to its LRI power alone: 1 to 3 stand for the ADRs, and 4 to 6 for the IRs, so
        // an unpowered 6 is IR 3.
        Run(u.inputs + Inputs{{98544, kOn}, {98545, kOn}, {98546, kOn}}, u.phase, 0);
        PowerAdirs(u.unpowered);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Texts(), u.texts);
    }
    // The faults are cleared in phases 1, 4, 8 and 10; two IR faults stay in
    // phase 5, one does not.
    struct Phase {
        int phase;
        std::vector<int> unpowered;
        const char* title;
        bool listed;
    };
    // IR 3 alone is listed in phase 2 but not in phase 5, while IR 1 and 2 together are listed in
    // phase 5, so the inhibition depends on the number of failed units as well as on the phase.
    for (const Phase& p : {Phase{1, {1}, "NAV ADR 1 FAULT", false}, Phase{8, {2}, "NAV ADR 2 FAULT", false},
                           Phase{10, {4, 5}, "NAV IR 1+2 FAULT", false}, Phase{5, {4, 5}, "NAV IR 1+2 FAULT", true},
                           Phase{5, {6}, "NAV IR 3 FAULT", false}, Phase{2, {6}, "NAV IR 3 FAULT", true}}) {
        SCOPED_TRACE(p.phase);
        Run({{98544, kOn}, {98545, kOn}, {98546, kOn}}, p.phase, 0);
        PowerAdirs(p.unpowered);
        rig_->Frames(64);
        EXPECT_EQ(rig_->Listed(p.title) != nullptr, p.listed);
    }
}

TEST_F(SystemChecksTest, SensorAndApuChecks) {
    // The last case has the fire push-button in from the first frame, and the agent line then asks
    // for the discharge at once. The ten-second count needs a push that happens while the check is
    // already running.
    const Case cases[] = {
        {"excess motion while IR 1 and 2 align", {{57590, 2}, {57588, kOn}, {57612, kOn}}, 1, 0,
         {{"NAV IR NOT ALIGNED", 2, 2}, {"EXCESS MOTION", 1, 2}, {"IR 1+2 IN ALIGN", 1, 2}}, 13, 127},
        {"APU automatic shut-down, master on", {{47289, kOn}, {97112, kOn}}, 1, 3,
         {{"APU FAULT", 2, 2}, {"MASTER SW ...OFF", 1, 3}}, 13, 9},
        {"APU emergency shut-down", {{47290, kOn}, {97112, kOn}}, 2, 4,
         {{"APU FAULT", 2, 2}, {"IF USE NOT ESSENTIAL", 0, 5}, {"MASTER SW ...OFF", 1, 3}}, 13, 9},
        {"APU fire, master on", {{52276, kOn}, {97112, kOn}}, 6, 0,
         {{"APU FIRE", 2, 1}, {"APU PUSH P/B ...PUSH", 1, 3}, {"MASTER SW ...OFF", 1, 3}}, 16, 9},
        {"APU fire, push-button pushed before the first run", {{52276, kOn}, {97289, kOn}}, 1, 0,
         {{"APU FIRE", 2, 1}, {"AGENT 1... DSCH", 1, 3}}, 16, 9},
    };
    for (const Case& c : cases) Check(c);
}

// The memo names the minutes of alignment left, flashes dim green with the
// position refused, and turns amber without minutes once both engines run.
TEST_F(SystemChecksTest, TheAlignmentMemoCountsMinutesLeft) {
    struct Align {
        double left;  // s
        std::uint8_t statusBits;
        bool enginesRunning;
        warningtest::Line title;
    };
    // Minutes are rounded up: 61 s give 2, 60 s give 1, and 200 s give 4. 420 s are still 7 MN,
    // and anything above reads >7. A time that is not a number ends at 1. The title's last number
    // is its colour, 4 normally, 11 with the position refused and 2 once the engines run.
    const Align aligns[] = {
        {61.0, 0, false, {"IRS IN ALIGN 2 MN", 0, 4}},  {60.0, 0, false, {"IRS IN ALIGN 1 MN", 0, 4}},
        {420.5, 0, false, {"IRS IN ALIGN >7 MN", 0, 4}}, {420.0, 0, false, {"IRS IN ALIGN 7 MN", 0, 4}},
        {std::nan(""), 0, false, {"IRS IN ALIGN 1 MN", 0, 4}}, {200.0, 16, false, {"IRS IN ALIGN 4 MN", 0, 11}},
        {200.0, 0, true, {"IRS IN ALIGN ", 0, 2}},
    };
    for (const Align& a : aligns) {
        SCOPED_TRACE(a.left);
        const Inputs engines = {{kEngine1Running, kOn}, {47642, kOn}};
        // The running engines come with phase 2 and with 60.0 in both engine values, so the amber
        // case differs from the others in more than the two running bytes.
        WarningRig& rig = Run((a.enginesRunning ? engines : Inputs{}) + Inputs{{98608, kOn}, {57614, a.statusBits}},
                              a.enginesRunning ? 2 : 1, 64,
                              {{98616, a.left}, {47328, a.enginesRunning ? 60.0 : 0.0},
                               {47552, a.enginesRunning ? 60.0 : 0.0}});
        EXPECT_EQ(rig.Lines(), Lines{a.title});
    }
}

// Each airborne run with the two baro references more than 0.8 apart counts;
// more than 200 in a row bring the caution, one run without ends it.
TEST_F(SystemChecksTest, AltDiscrepancyNeedsMoreThanTwoHundredRunsInARow) {
    WarningRig& rig = Run({}, 6, 0);
    Set<float>(97584, 1013.0f);
    Set<float>(97620, 1012.1f);
    // The check has one step in the airborne cycle, so 16 frames make one run and this is 199
    // runs. The next 80 frames add five, for 204, which is past 200 with time left for the output.
    rig.Frames(199 * 16);
    EXPECT_EQ(rig.Listed("ALT DISCREPANCY"), nullptr);
    rig.Frames(80);
    const std::vector<std::string> texts = rig.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "ALT DISCREPANCY");
    EXPECT_EQ(texts[1], "BARO REF ...X CHECK");
    // The references now differ by 0.7 instead of 0.9. One cycle holds just one run, and that run
    // has to end the caution without any countdown.
    Set<float>(97620, 1012.3f);
    rig.Frames(16);
    EXPECT_EQ(rig.Listed("ALT DISCREPANCY"), nullptr);
}

// The agent line counts whole seconds of the block clock from the push;
// the clock running back restarts it, a jump ends it.
TEST_F(SystemChecksTest, TheApuAgentLineCountsTenSecondsFromThePush) {
    // Fire and emergency shut-down are given together. The shut-down byte brings APU FAULT by
    // itself when the master is on, but the fire warning takes its place.
    Run({{52276, kOn}, {47290, kOn}}, 6);
    EXPECT_TRUE(rig_->Data().LandAsapRed);
    EXPECT_EQ(rig_->Listed("APU FAULT"), nullptr) << "not while APU FIRE is presented";
    Bytes()[97289] = kOn;
    rig_->Frames(32);
    // This line writes 10 S with a blank, unlike the engine's 10S, and has no agent number until
    // the count is over. That is why the prefix here is the bare AGENT.
    EXPECT_EQ(AgentLine("AGENT"), "AGENT AFT 10 S... DSCH");
    for (int left = 9; left >= 1; --left) {
        Seconds(1);
        EXPECT_EQ(AgentLine("AGENT"), "AGENT AFT " + std::to_string(left) + " S... DSCH");
    }
    Seconds(1);
    EXPECT_EQ(AgentLine("AGENT"), "AGENT 1... DSCH");
    Seconds(60);
    EXPECT_EQ(AgentLine("AGENT"), "AGENT 1... DSCH");
    Set<std::int32_t>(kClock, 500);
    rig_->Frames(32);
    EXPECT_EQ(AgentLine("AGENT"), "AGENT AFT 10 S... DSCH");
    // Taken as a signed number this clock would be -16, earlier than 500, and would restart the
    // count. The expected end of the count needs the unsigned reading, in which 4294966780 seconds
    // have passed since 500.
    Set<std::uint32_t>(kClock, 0xfffffff0u);
    rig_->Frames(32);
    EXPECT_EQ(AgentLine("AGENT"), "AGENT 1... DSCH");
    // Once the bottle's byte is set no agent line remains, not even the request that follows the
    // count.
    Bytes()[169544] = kOn;
    rig_->Frames(32);
    EXPECT_EQ(AgentLine("AGENT"), "");
}

// Air and pressurisation: the pneumatic model's plant bytes, the cabin
// pressure controllers and the panel's valve selectors.
TEST_F(SystemChecksTest, AirAndPressurisationChecks) {
    // The PACK 1 line depends on the pack byte 49660. When both bleeds are lost the packs are on
    // as well, yet the title stands alone, so the pack line belongs to a single failed bleed. The
    // pressure controller lines need the valve selector byte and both controllers failed.
    const Case cases[] = {
        {"pack 1 held shut by the doors", {{49640, kOn}}, 1, 6,
         {{"AIR PACK 1+2 FAULT", 2, 2}, {"PACKS INHIB BY DOORS", 1, 2}}, 11, 3},
        {"both pressure controllers, valve selector set", {{49673, kOn}, {49675, kOn}, {97209, kOn}}, 6, 0,
         {{"CAB_PR SYS 1+2", 2, 2}, {"MODE SEL ... MAN", 1, 3}, {"MAN V/S CTL ... AS RQD", 1, 3}}, 13, 4},
        {"engine 1 bleed failed, pack 1 on", {{49645, kOn}, {49660, kOn}}, 1, 0,
         {{"AIR ENG 1 BLEED FAULT", 2, 2}, {"PACK 1 ... OFF", 1, 3}}, 13, 3},
        {"both bleeds lost, packs on", {{49647, kOn}, {49648, kOn}, {49660, kOn}, {49661, kOn}}, 6, 0,
         {{"AIR ENG 1+2 BLEED FAULT", 2, 2}}, 13, 3},
        {"excess cabin altitude", {{49297, kOn}}, 6, 0,
         {{"CAB.PR EXCESS CAB ALT", 2, 1},
          {"CREW OXY MASKS ... ON", 1, 3},
          {"DESCENT ... INITIATE", 1, 3},
          {"IF RAPID DECOMP", 0, 5},
          {"EMR.DESCENT.FL100/MEA", 1, 3},
          {"THRUST LEVERS ... IDLE", 1, 3},
          {"SPD BRAKE ... FULL", 1, 3}},
         16, 4},
    };
    for (const Case& c : cases) Check(c);
    // A single failed controller brings no line. It leaves just a flag in the engine's data, so
    // the flag has to be read there.
    WarningRig& one = Run({{49675, kOn}}, 6);
    EXPECT_TRUE(one.Data().CabPrOneSystemFault);
    EXPECT_EQ(one.Lines(), Lines{});
}

// Airborne, more than 100 runs in a row without both bleed pressures above
// 5000 Pa; one run with both ends it. X BLEED... OPEN while the valve is shut.
TEST_F(SystemChecksTest, AbnormalBleedConfigurationAfterAHundredRuns) {
    WarningRig& rig = Run({}, 6, 0);
    // One pressure falls 1 Pa short of the limit while the other stays healthy, which is enough
    // for a run to count.
    Set<float>(49632, 4999.0f);
    rig.Frames(99 * 16);
    EXPECT_EQ(rig.Listed("AIR ABNORM BLEED CONFIG"), nullptr);
    // 99 runs and five more make 104, above the hundred that must be exceeded.
    rig.Frames(80);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"AIR ABNORM BLEED CONFIG", "X BLEED... OPEN"}));
    // Opening the valve removes the action line but not the title, since the bleed pressure is
    // still too low.
    Bytes()[49644] = kOn;
    rig.Frames(32);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"AIR ABNORM BLEED CONFIG"});
    Set<float>(49632, 5000.5f);
    rig.Frames(16);
    EXPECT_EQ(rig.Listed("AIR ABNORM BLEED CONFIG"), nullptr);
    Set<float>(49632, std::nanf(""));
    // If the run at 5000.5 Pa had just hidden the caution and kept the count, these 99 runs would
    // come on top of the earlier ones and bring it back.
    rig.Frames(99 * 16);
    EXPECT_EQ(rig.Listed("AIR ABNORM BLEED CONFIG"), nullptr) << "the count started again";
}

// THRUST LEVERS ... IDLE hides only with both detent words at idle or both
// lever angles at exactly 2.0.
TEST_F(SystemChecksTest, ExcessCabinAltitudeAsksForIdleUnlessBothLeversAreThere) {
    struct Levers {
        std::int32_t detent1, detent2;
        double angle1, angle2;
        bool asked;
    };
    // The two ways of being at idle do not mix. In the last row lever 1 is at idle by detent and
    // by angle and lever 2 by neither, so the line is asked for. The first row passes by detents
    // although the angles read 30, and the second by angles although the detents read 0.
    for (const Levers& l : {Levers{2, 2, 30.0, 30.0, false}, Levers{0, 0, 2.0, 2.0, false},
                            Levers{0, 0, 2.0, 2.5, true}, Levers{2, 0, 2.0, 2.5, true}}) {
        SCOPED_TRACE(l.angle2);
        // The texts are taken while the rig of this row still exists; the next row's Run replaces
        // it.
        const std::vector<std::string> texts =
            Run({{49297, kOn}}, 6, 64, {{47848, l.angle1}, {47896, l.angle2}}, nullptr,
                {{50240, l.detent1}, {50244, l.detent2}})
                .Texts();
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "THRUST LEVERS ... IDLE") != texts.end(), l.asked);
    }
}

}  // namespace
