// The door, brake, autoflight, sign, cargo smoke, display computer and GPWS
// checks and the FADEC channel A fault, each from its block inputs to the
// E/WD lines of a real generic block, in a phase that shows it and in one
// that inhibits it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "WarningRig.h"

namespace {

using namespace warningtest;
using Lines = std::vector<warningtest::Line>;
using Inputs = std::vector<std::pair<std::size_t, std::uint8_t>>;

// One row of a check table. Check() runs the same inputs twice, on a fresh engine each time: the
// lines and alert class must appear in shownPhase, and nothing at all in inhibitedPhase.
struct Case {
    const char* name;
    // Byte offsets into the block, each with the value to write over the healthy aircraft. A value
    // of 0 takes away something SetHealthy() had set, as {97504, 0} does.
    Inputs inputs;
    int shownPhase;
    int inhibitedPhase;  // 0: none to try
    // The first entry must be the warning's title, because Check() finds the listed record by
    // lines[0].text.
    Lines lines;         // the left E/WD lines in the shown phase
    int alertClass;
};

class WarningChecksTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        // Taken before the first Run(), so that each run can start from the block as the fixture
        // left it.
        pristine_ = Snapshot();
    }
    // A fresh engine over a healthy aircraft with the inputs, run for four
    // cycles (a warning shows with its lines from the third).
    WarningRig& Run(const Inputs& inputs, int phase, int frames = 64) {
        // The order matters: the restore wipes what an earlier run left in the block, SetHealthy()
        // lays down its baseline, and the inputs go last because some of them overwrite bytes that
        // SetHealthy() has just set.
        std::memcpy(Bytes(), pristine_.data(), pristine_.size());
        SetHealthy(block_, phase);
        for (const auto& [offset, value] : inputs) Bytes()[offset] = value;
        // A new rig starts without the engine state of the run before. It also destroys the rig an
        // earlier Run() returned, so a reference from that call must not be used after this line.
        rig_ = std::make_unique<WarningRig>(block_);
        rig_->Frames(frames);
        return *rig_;
    }
    // The shown rig and its record are finished with before the second Run() replaces them.
    void Check(const Case& c) {
        SCOPED_TRACE(c.name);
        WarningRig& shown = Run(c.inputs, c.shownPhase);
        EXPECT_EQ(shown.Lines(), c.lines);
        // The two ASSERTs guard lines[0] and the record pointer used below. They leave this
        // function only, so the remaining rows of a table are still tried.
        ASSERT_FALSE(c.lines.empty());
        const CEcamWarningRecord* record = shown.Listed(c.lines[0].text);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetAlertClass(), c.alertClass);
        if (c.inhibitedPhase == 0) return;
        WarningRig& inhibited = Run(c.inputs, c.inhibitedPhase);
        EXPECT_EQ(inhibited.Lines(), Lines{}) << "phase " << c.inhibitedPhase;
        // An empty display alone would also fit a listed record that shows no lines, so the list
        // is checked as well.
        EXPECT_EQ(inhibited.Listed(c.lines[0].text), nullptr) << "phase " << c.inhibitedPhase;
    }

    std::vector<unsigned char> pristine_;
    std::unique_ptr<WarningRig> rig_;
};

constexpr std::uint8_t kOn = 1;
const warningtest::Line kMaxBrakePressure = {"MAX BRK PR...1000PSI", 1, 3};

TEST_F(WarningChecksTest, CabinBrakesAutoflightAndGeneralSystems) {
    // Several rows differ by one input to pin down a choice: byte 60039 at 0 gives SYS 2, and with
    // 60038 also at 0 one combined SYS 1+2 line. Likewise 52685 turns the GPWS TERR DET fault into
    // the TERR STBY memo.
    const Case cases[] = {
        {"doors", {{50184, kOn}, {50206, 9}}, 6, 0,
         {{"DOOR AVIONICS", 2, 2}, {"IF ABN CAB V/S", 1, 5}, {"MAX FL ... 100/MEA", 1, 3}}, 13},
        {"one door", {{50190, kOn}}, 6, 0,
         {{"DOOR R FRONT", 2, 2}, {"IF ABN CAB V/S", 1, 5}, {"MAX FL ... 100/MEA", 1, 3}}, 13},
        {"anti skid", {{60023, kOn}}, 1, 4, {{"BRAKES ANTI SKID FAULT", 2, 2}, kMaxBrakePressure}, 13},
        {"auto brake", {{60009, kOn}, {47418, kOn}}, 1, 3, {{"BRAKES AUTO BRK FAULT", 2, 2}}, 11},
        {"a/skid n/ws", {{97504, 0}}, 1, 5, {{"BRAKES A/SKID N/WS OFF", 2, 2}, kMaxBrakePressure}, 13},
        {"park brake", {{60008, kOn}}, 2, 6,
         {{"BRAKES PARK BRK LO PR", 2, 2}, {"BRK ACCU PR...CHECK", 1, 3}, {"CHOCKS...CONSIDER", 1, 3}}, 13},
        {"brakes hot", {{96802, kOn}}, 1, 10, {{"LDG BRAKES HOT", 2, 2}}, 13},
        {"bscu 2", {{60039, 0}}, 1, 2, {{"BRAKES SYS 2 FAULT", 2, 2}}, 11},
        {"bscu 1+2", {{60038, 0}, {60039, 0}}, 6, 7, {{"BRAKES SYS 1+2 FAULT", 2, 2}}, 11},
        {"thrust locked", {{50237, kOn}}, 6, 0, {{"ENG THRUST LOCKED", 0, 2}, {"THR LEVERS ...MOVE", 1, 3}}, 13},
        {"a/thr off", {{50238, kOn}}, 6, 0, {{"AUTOFLT A/THR OFF", 2, 2}}, 13},
        {"no smoking", {{97133, kOn}}, 1, 0, {{"NO SMOKING", 0, 4}}, 2},
        {"seat belts", {{97131, kOn}}, 6, 0, {{"SEAT BELTS", 0, 4}}, 2},
        {"strobe", {{97116, kOn}}, 2, 0, {{"STROBE LT OFF", 0, 4}}, 2},
        {"aft smoke", {{96378, kOn}, {96379, kOn}}, 4, 0,
         {{"SMOKE AFT CRG SMOKE", 2, 1}, {"AFT ISOL VALVLE ...OFF", 1, 3}}, 16},
        {"fwd smoke, valves off, cooling off", {{96376, kOn}, {96421, kOn}, {97352, 7}}, 7, 0,
         {{"SMOKE FWD CRG SMOKE", 2, 1}, {"FWD AGENT ...DSCH", 1, 3}}, 16},
        {"dmc 1+3", {{139936, kOn}, {140096, kOn}}, 1, 0, {{"DMC 1+3 FAULT", 2, 2}, {"CAPT EFIS DMC ...3", 1, 3}}, 11},
        {"dmc 2, f/o on 3", {{140016, kOn}, {97707, 3}}, 6, 0, {{"DMC 2 FAULT", 2, 2}}, 11},
        {"true north", {{96905, kOn}}, 1, 0, {{"TRUE NORTH REF", 0, 4}}, 2},
        {"gpws", {{52681, kOn}}, 6, 0, {{"GPWS FAULT", 2, 2}}, 13},
        {"terr det", {{97469, 0}}, 6, 0, {{"GPWS TERR DET FAULT", 2, 2}}, 13},
        {"terr stby", {{97469, 0}, {52685, kOn}}, 6, 0, {{"TERR STBY", 0, 4}}, 2},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(WarningChecksTest, FadecChannelAFaultNamesTheFailedEnginesAndHidesInTakeoffAndLanding) {
    const Case cases[] = {
        {"engine 1", {{60674, kOn}}, 1, 3, {{"ENG_1 FADEC A FAULT", 2, 2}}, 11},
        {"engine 2", {{60850, kOn}}, 6, 5, {{"ENG_2 FADEC A FAULT", 2, 2}}, 11},
        {"both", {{60674, kOn}, {60850, kOn}}, 10, 8, {{"ENG_1+2 FADEC A FAULT", 2, 2}}, 11},
    };
    for (const Case& c : cases) Check(c);
    // With the table's rows this extends the hidden phases tried to 3, 4, 5, 7 and 8.
    for (int phase : {4, 7}) EXPECT_EQ(Run({{60674, kOn}}, phase).Listed("ENG_1 FADEC A FAULT"), nullptr) << phase;
}

TEST_F(WarningChecksTest, BothCargoSmokesOrTheLampTestShowNoSmokeWarning) {
    const Inputs both = {{96376, kOn}, {96378, kOn}};
    EXPECT_EQ(Run(both, 1).Lines(), Lines{});
    // One smoke input and the true north input, which each show a line by themselves; byte 5984
    // must silence both.
    const Inputs lampTest = {{96376, kOn}, {96905, kOn}, {5984, kOn}};
    EXPECT_EQ(Run(lampTest, 1).Lines(), Lines{});
    EXPECT_EQ(rig_->Listed("TRUE NORTH REF"), nullptr);
}

TEST_F(WarningChecksTest, AnAutoBrakeFaultStaysAwayOnceAntiSkidOffIsPresented) {
    // The first two inputs are those of the "auto brake" row, which shows its fault in this same
    // phase; the third is what keeps it away.
    WarningRig& rig = Run({{60009, kOn}, {47418, kOn}, {97504, 0}}, 1);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"BRAKES A/SKID N/WS OFF", "MAX BRK PR...1000PSI"}));
    EXPECT_EQ(rig.Listed("BRAKES AUTO BRK FAULT"), nullptr);
}

TEST_F(WarningChecksTest, AClearedApOffStaysAwayUntilAnAutopilotEngagesAgain) {
    // One cycle with the autopilot engaged comes first, so that the engine has seen it on before
    // it drops.
    WarningRig& rig = Run({{50329, kOn}}, 6, 16);
    const Lines apOff = {{"AUTOFLT AP OFF", 2, 1}};
    // Starts at the value SetHealthy() writes and is kept between the two disengagements, so the
    // block's clock goes 1000, 1002, 1004 and never back.
    std::int32_t clock = 1000;
    auto disengage = [&] {
        Bytes()[50329] = 0;
        rig.Frames(16);
        clock += 2;  // the block's seconds: more than 1 s without an autopilot
        Set<std::int32_t>(kClockWord, clock);
        rig.Frames(64);
    };
    disengage();
    ASSERT_EQ(rig.Lines(), apOff);
    EXPECT_EQ(rig.Listed("AUTOFLT AP OFF")->GetAlertClass(), 17);
    EXPECT_TRUE(rig.Engine().IsApOffOnTop());
    // The key is down for a single frame; the eight cycles that follow give a cleared warning time
    // to come back if it were going to.
    Bytes()[kClrKey] = 1;
    rig.Step();
    Bytes()[kClrKey] = 0;
    rig.Frames(16 * 8);
    EXPECT_EQ(rig.Lines(), Lines{});
    EXPECT_FALSE(rig.Data().Ap1WasEngaged);
    Bytes()[50329] = kOn;
    rig.Frames(16);
    disengage();
    EXPECT_EQ(rig.Lines(), apOff);
}

// Both engines running, A/THR active and engine 1's lever in the climb
// range on every call: active on calls 11 to 32, off 33 to 43, on again.
TEST_F(WarningChecksTest, AthrLimitedIsActiveOnCalls11To32AndOff33To43) {
    // The two lever values replace the low byte of 32-bit words that SetHealthy() set to 2, so on
    // a little-endian machine they read back as 3 and 9.
    const Inputs inputs = {{47418, kOn}, {47642, kOn}, {50233, kOn}, {47936, 3}, {47940, 9}};
    // No frames are run here, so that the loop below counts from the engine's first call.
    WarningRig& rig = Run(inputs, 6, 0);
    std::string activeCalls;
    for (int call = 1; call <= 46; ++call) {
        // The airborne group runs the check last in step 8, so the update
        // input still holds its condition after that frame.
        while (rig.Engine().GetCycleStep() != 8) rig.Step();
        rig.Step();
        activeCalls += rig.Engine().GetInput().Active ? '1' : '0';
    }
    // One character per call, 10 + 22 + 11 + 3 = 46, so a mismatch shows at which call the state
    // changed.
    EXPECT_EQ(activeCalls, std::string(10, '0') + std::string(22, '1') + std::string(11, '0') + "111");
    EXPECT_EQ(rig.Listed("AUTO_FLT A/THR LIMITED")->GetAlertClass(), 12);
}

}  // namespace
