// The flight-warning computers' model over a real generic block, stepped
// at 1/60 s as the scheduler steps it: power, status bytes and faults,
// master lights and chimes, the CLR/STS sequence, advisories, memos, the
// aural selection and the debug pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "AutoThrustFields.h"
#include "DebugPageArea.h"
#include "EwdLineArea.h"
#include "EcamMain.h"
#include "GlareShieldPanelArea.h"
#include "KTP0001_02_ArincBus.h"
#include "SystemFaultArea.h"
#include "WarningRig.h"

namespace {

using warningtest::kDt;
using warningtest::SetHealthy;

// The two supplies are bytes of the block. Power writes them as 0 or 1, and in these tests either
// one alone is enough to keep the power timer running.
constexpr std::size_t kPower1 = 55472, kPower2 = 55392;
constexpr std::size_t kAudio = 52671;
constexpr std::size_t kAural = 52296;
constexpr std::size_t kFlasher = 5998;
// The glareshields' MASTER WARN and MASTER CAUT lamps and the captain's keys.
constexpr std::size_t WarnLamp(int side, glareshield::Lamp lamp) {
    return glareshield::LampOffset(side, glareshield::kMasterWarn, lamp);
}
constexpr std::size_t CautLamp(int side, glareshield::Lamp lamp) {
    return glareshield::LampOffset(side, glareshield::kMasterCaut, lamp);
}
constexpr std::size_t kMasterWarnCapt = glareshield::KeyOffset(0, glareshield::kMasterWarn);
constexpr std::size_t kMasterCautCapt = glareshield::KeyOffset(0, glareshield::kMasterCaut);
constexpr std::size_t kKeys = 97784;
constexpr std::size_t kSdWord = 91032;
constexpr std::size_t kClock = 5988;
constexpr std::size_t kRadioHeight = 98392;
constexpr double kMetresPerFoot = 0.3048;

class EcamMainTest : public GenericBlockTest {
protected:
    // Builds a new model whose power timer starts from zero, so a test may call this once per
    // case. SetHealthy comes first because the lines after it override some of what it may set,
    // above all the two supplies, which must be off until the test switches them on.
    void Make(int phase, CEcamWarningEngine* engine = nullptr) {
        SetHealthy(block_, phase);
        Power(false, false);  // the FWCs' supplies, AC ESS and AC 2, follow the test
        Set<std::int32_t>(kSdWord, 0);
        Set<double>(47224, 700.0);  // APU EGT limit: no APU advisory
        ecam_ = std::make_unique<EcamMain>(block_, 8, engine);
    }
    void Power(bool one, bool two) {
        Bytes()[kPower1] = one;
        Bytes()[kPower2] = two;
    }
    // Steps the model; the block clock advances once a second.
    void Frames(int n) {
        // The clock word is advanced after the step, on each 60th frame. frame_ is not reset by
        // Make, so in a test that builds several models the clock's phase carries over from one to
        // the next.
        for (int i = 0; i < n; ++i) {
            ecam_->Iterate(kDt);
            if (++frame_ % 60 == 0) Set<std::int32_t>(kClock, GetField<std::int32_t>(block_, kClock) + 1);
        }
    }
    // Rounding matters because a product such as 6.9 * 60 need not be exactly 414 in floating
    // point, and cutting it off could lose a frame near a time limit.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }
    // A press takes two frames, one with the key down and one with it released. Checks made after
    // this call therefore see the state one frame after release, and the next press starts from a
    // released key.
    void Press(std::size_t offset) {
        Bytes()[offset] = 1;
        Frames(1);
        Bytes()[offset] = 0;
        Frames(1);
    }
    std::int32_t Aural() const { return GetField<std::int32_t>(block_, kAural); }
    std::int32_t Word(std::size_t offset) const { return GetField<std::int32_t>(block_, offset); }
    std::string Text(std::size_t offset) const { return reinterpret_cast<const char*>(Bytes0() + offset); }
    const unsigned char* Bytes0() const { return static_cast<const unsigned char*>(block_); }
    // An active fault of the STATUS lists with this id, or "" .
    std::string Fault(std::int32_t id, int level) const {
        const auto* area = reinterpret_cast<const SystemFaultArea*>(Bytes0() + SystemFaultArea::kOffset);
        // The length is bounded by the array size, so a name that fills its array without a
        // closing zero is still read correctly. The first entry with the id wins.
        for (const FaultEntry& e : area->faultLists[level].entries)
            if (e.id == id) return std::string(e.name, strnlen(e.name, sizeof e.name));
        return "";
    }
    void PowerCallouts() {
        // The bus object lives only for this call, so the powered state of labels 58 and 59 has to
        // remain in the block bytes it works on, where the model finds it later.
        KTP0001_02_ArincBus bus1(1, Bytes() + 63592);
        bus1.SetLriPowered(true, 58);
        bus1.SetLriPowered(true, 59);
    }

    std::unique_ptr<EcamMain> ecam_;
    int frame_ = 0;
};

TEST_F(EcamMainTest, ThePowerTimerStartsTheCollectorAuralAndLogicInTurnAndRunsDownAtTheSameRate) {
    Make(1);
    Bytes()[57355] = 1;  // a byte of the systems area the collector copies
    Power(true, true);
    // The timer gains 1/60 s a frame and each limit must be exceeded, not just reached. 120 frames
    // make 2.0 s and copy nothing; frame 121 starts the collector, frame 181 the aural part and
    // frame 301 the logic.
    Frames(120);
    EXPECT_EQ(ecam_->GetData().SystemData.SystemsByte(57355), 0) << "collector after more than 2 s";
    Frames(1);
    EXPECT_EQ(ecam_->GetData().SystemData.SystemsByte(57355), 1);
    Frames(59);
    EXPECT_FALSE(ecam_->IsAuralPowerOk());
    Frames(1);
    EXPECT_TRUE(ecam_->IsAuralPowerOk());
    Frames(119);
    EXPECT_FALSE(ecam_->GetLogic().IsPowered());
    EXPECT_EQ(ecam_->GetLogic().GetEngine().GetCycleStep(), 0) << "no logic step at 5.0 s";
    Frames(1);
    EXPECT_TRUE(ecam_->GetLogic().IsPowered()) << "the first logic step comes in frame 301";
    EXPECT_EQ(ecam_->GetLogic().GetEngine().GetCycleStep(), 1);

    // A one-frame flicker takes one frame off the timer, it does not restart it.
    const double before = ecam_->GetFwcPowerTimer();
    Power(false, false);
    Frames(1);
    EXPECT_NEAR(ecam_->GetFwcPowerTimer(), before - kDt, 1e-9);
    Power(true, true);
    // The timer stands near 5 s here, so 400 more frames would bring it to about 11.7 s if nothing
    // held it at 10.
    Frames(400);
    EXPECT_DOUBLE_EQ(ecam_->GetFwcPowerTimer(), 10.0) << "held at 10 s";
    Power(false, false);
    // 295 frames take about 4.92 s off the 10 s and leave 5.08 s, still above the logic's limit.
    // The next ten frames bring it to about 4.92 s, and the logic stops.
    Frames(295);
    EXPECT_TRUE(ecam_->GetLogic().IsPowered()) << "runs on until the timer is back to 5 s";
    Frames(10);
    EXPECT_FALSE(ecam_->GetLogic().IsPowered());
    EXPECT_EQ(Bytes()[52309], 0);
}

TEST_F(EcamMainTest, StatusBytesAndFaultsFollowTheFwcAndSdacPower) {
    struct Case {
        bool one, two;
        // The ten bytes are two groups of five with the same pattern: first supply on, second on,
        // both on, either on, neither on. With only the second supply that gives 0 1 0 1 0, twice.
        std::uint8_t bytes[10];  // 52327..52336
        // One id serves the loss of either single unit, and the name tells which one. The loss of
        // both has an id of its own and moves from list 2 to list 1.
        std::int32_t fwcId, sdacId;
        int level;
        const char* fwc;
        const char* sdac;
    };
    const Case cases[] = {
        {true, true, {1, 1, 1, 1, 0, 1, 1, 1, 1, 0}, 0, 0, 0, "", ""},
        {false, true, {0, 1, 0, 1, 0, 0, 1, 0, 1, 0}, 3746589, 3746599, 2, "FWC 1", "SDAC 1"},
        {true, false, {1, 0, 0, 1, 0, 1, 0, 0, 1, 0}, 3746589, 3746599, 2, "FWC 2", "SDAC 2"},
        {false, false, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 3746591, 3746601, 1, "FWC 1+2", "SDAC 1+2"},
    };
    Make(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.one) + std::to_string(c.two));
        // Both supplies come back for one frame between cases, so every case starts from the same
        // state. All four cases take 12 frames, or 0.2 s, so the status bytes and faults cannot be
        // waiting for the power timer's 2 s limit.
        Power(true, true);
        Frames(1);
        Power(c.one, c.two);
        Frames(2);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Bytes()[52327 + i], c.bytes[i]) << 52327 + i;
        EXPECT_EQ(Bytes()[52309], c.one);
        EXPECT_EQ(Bytes()[52310], c.two);
        if (c.fwcId == 0) {
            // With both units powered, all six ids must be absent from both lists, so a fault left
            // over from another state would show up here.
            for (std::int32_t id : {3746589, 3746590, 3746591, 3746599, 3746600, 3746601})
                for (int level : {1, 2}) EXPECT_EQ(Fault(id, level), "") << id;
        } else {
            EXPECT_EQ(Fault(c.fwcId, c.level), c.fwc);
            EXPECT_EQ(Fault(c.sdacId, c.level), c.sdac);
        }
    }
    // Neither call-out unit powered: A/CALLOUT, cleared when one is.
    EXPECT_EQ(Fault(948561, 1), "A/CALLOUT");
    Power(true, true);
    PowerCallouts();
    Seconds(3);
    EXPECT_EQ(Fault(948561, 1), "");
}

TEST_F(EcamMainTest, TotalFreezeRunsOnlyThePowerTimerAndHoldsTheAuralCodeAtZero) {
    Make(1);
    Bytes()[kAudio] = 1;
    Bytes()[96376] = 1;  // forward cargo smoke
    Bytes()[kFlasher] = 1;
    Power(true, false);
    Seconds(9);
    ASSERT_EQ(Aural(), 4);
    // Byte 2137 is the freeze. It is set while the warning is sounding, so the zero aural code
    // below is a real change and not the state the test began with.
    Bytes()[2137] = 1;
    // The lamp is put out by hand while the warning and the flasher are still on. Any pass of the
    // light logic would light it again, so a dark lamp after 30 frames proves that no such pass
    // ran.
    Bytes()[WarnLamp(0, glareshield::kUpperLamp)] = 0;
    const int step = ecam_->GetLogic().GetEngine().GetCycleStep();
    Frames(30);
    EXPECT_EQ(Aural(), 0);
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kUpperLamp)], 0) << "lights not written";
    EXPECT_EQ(ecam_->GetLogic().GetEngine().GetCycleStep(), step);
    // 9 s before the freeze plus 30 frames, or 0.5 s, gives 9.5 s: the timer is the one part that
    // keeps counting.
    EXPECT_NEAR(ecam_->GetFwcPowerTimer(), 9.5, 1e-9);
}

TEST_F(EcamMainTest, ARedWarningShowsFlashesAndSoundsUntilMasterWarnIsPressed) {
    Make(1);
    Bytes()[kAudio] = 1;
    Bytes()[96376] = 1;
    Bytes()[kFlasher] = 1;
    Power(true, false);
    // 5.6 s is 336 frames, so the logic has run for about 36 steps, enough to show the line. The
    // sound comes later: the total reaches 8.2 s after the next wait, just past the 8 s.
    Seconds(5.6);
    EXPECT_EQ(Text(91540), "SMOKE FWD CRG SMOKE");
    EXPECT_EQ(Word(91540 + 28), 1) << "red";
    EXPECT_EQ(Aural(), 0) << "no sound before 3 + 5 s";
    Seconds(2.6);
    EXPECT_EQ(Aural(), 4);
    // FWC 1 drives the captain's +2 and the first officer's +3 lamp.
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kUpperLamp)], 1);
    EXPECT_EQ(Bytes()[WarnLamp(1, glareshield::kLowerLamp)], 1);
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kLowerLamp)], 0);
    EXPECT_EQ(Bytes()[WarnLamp(1, glareshield::kUpperLamp)], 0);
    Bytes()[kFlasher] = 0;
    Frames(1);
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kUpperLamp)], 0) << "flashes with the flasher";
    Bytes()[kFlasher] = 1;
    // The second supply adds the other FWC, which drives the remaining lamp on each side. That is
    // why the first officer's upper lamp, dark a moment ago, must now be lit.
    Power(true, true);
    Frames(1);
    EXPECT_EQ(Bytes()[WarnLamp(1, glareshield::kUpperLamp)], 1);

    Press(kMasterWarnCapt);
    EXPECT_EQ(Aural(), 0);
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kUpperLamp)], 0);
    Seconds(4);
    EXPECT_EQ(Aural(), 0) << "silenced until a new warning";
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kUpperLamp)], 0);
}

TEST_F(EcamMainTest, ARedConstantWarningKeepsItsLightButIsSilencedByTheButton) {
    warningtest::TestEngine engine;
    engine.AddTestRecord("RED CONST TEST", 15, 1);
    Make(1, &engine);
    Bytes()[kAudio] = 1;
    Bytes()[kFlasher] = 1;
    Power(true, true);
    Seconds(9);
    ASSERT_EQ(Aural(), 4);
    Press(kMasterWarnCapt);
    Seconds(4);
    EXPECT_EQ(Aural(), 0) << "the chime does not come back";
    EXPECT_EQ(Bytes()[WarnLamp(0, glareshield::kUpperLamp)], 1) << "the light stays";
}

TEST_F(EcamMainTest, NoSoundWithoutAnAudioByte) {
    Make(1);
    Bytes()[96376] = 1;
    Power(true, true);
    // The same smoke warning sounds after about 8 s when the audio byte is set. This runs for 12 s
    // and checks each frame, so even a sound of a single frame would fail the test.
    for (int i = 0; i < 12 * 60; ++i) {
        Frames(1);
        ASSERT_EQ(Aural(), 0) << i;
    }
}

TEST_F(EcamMainTest, ADoorCautionChimesCallsItsPageAndIsWorkedThroughWithClrAndSts) {
    Make(6);
    Bytes()[kAudio] = 1;
    Power(true, true);
    Seconds(10);
    Bytes()[50184] = 1;  // avionics door
    int chime = 0;
    for (int i = 0; i < 6 * 60; ++i) {
        // Frames are counted one by one because the chime's length is what is tested: 2 s is 120
        // frames, with two frames of slack at either end.
        Frames(1);
        if (Aural() == 1) ++chime;
    }
    EXPECT_NEAR(chime, 120, 2) << "single chime for 2 s";
    EXPECT_EQ(Bytes()[CautLamp(0, glareshield::kUpperLamp)], 1);
    EXPECT_EQ(Word(52300), 11);
    EXPECT_EQ(Bytes()[52308], 1);
    EXPECT_EQ(Bytes()[52337], 1) << "CLR light";
    // Word 15 decodes to page 11, the page just requested. Once the display reports it, the
    // request flag at 52308 drops, while the caution light waits for its own button.
    Set<std::int32_t>(kSdWord, 15);  // the SD shows DOOR
    Frames(2);
    EXPECT_EQ(Bytes()[52308], 0);
    EXPECT_EQ(Bytes()[CautLamp(0, glareshield::kUpperLamp)], 1) << "MASTER CAUT until pressed";
    Press(kMasterCautCapt);
    EXPECT_EQ(Bytes()[CautLamp(0, glareshield::kUpperLamp)], 0);

    // The CLR key clears the caution and asks for page 17, which is what the display word 19 set
    // below decodes to. The model does not move the display itself, so the test has to play its
    // part by writing that word.
    Press(kKeys + 8);
    EXPECT_EQ(Word(52300), 17);
    EXPECT_EQ(ecam_->GetData().PageRequestReason, 6);
    Set<std::int32_t>(kSdWord, 19);  // STATUS, page 1 of 2
    SetField<std::uint16_t>(block_, 91084 + 6, 1);
    SetField<std::uint16_t>(block_, 91084 + 8, 2);
    Seconds(1);
    // With page 1 of 2 on display the key asks for code 100 and the sequence goes on. Only the
    // second press, made with page 2 of 2 reported, gives 127, puts out the CLR light and leaves
    // no fault active.
    Press(kKeys + 10);
    EXPECT_EQ(Word(52300), 100);
    EXPECT_EQ(ecam_->GetData().PageRequestReason, 4);
    SetField<std::uint16_t>(block_, 91084 + 6, 2);
    Frames(2);
    Press(kKeys + 10);
    EXPECT_EQ(Word(52300), 127);
    EXPECT_EQ(ecam_->GetData().PageRequestReason, 7);
    EXPECT_EQ(Bytes()[52337], 0);
    EXPECT_FALSE(ecam_->GetData().FaultActive);
}

// The autothrust's lever message (THR LCK, LVR CLB, LVR MCT) held for 5 s
// lights MASTER CAUT and chimes again and again only while the E/WD shows a
// caution: THR LCK with its ENG THRUST LOCKED line; a lever message alone,
// or one whose caution the flight phase keeps off the E/WD, is silent.
TEST_F(EcamMainTest, TheLeverMessageCallsBackOnlyToACautionTheEwdShows) {
    constexpr std::size_t kLeverMessage = autothrust_fields::kLeverMessage;
    constexpr std::size_t kThrustLocked = autothrust_fields::kLeverPositionSelect;
    struct Case {
        const char* what;
        int phase;
        bool locked;
        bool calledBack;
    };
    for (const Case& c : {Case{"LVR CLB after the thrust reduction", 6, false, false},
                          Case{"LVR CLB below 1500 ft", 5, false, false},
                          Case{"THR LCK with ENG THRUST LOCKED shown", 6, true, true},
                          Case{"THR LCK while the take-off inhibits its line", 5, true, false}}) {
        SCOPED_TRACE(c.what);
        Make(c.phase);
        Bytes()[kAudio] = 1;
        Power(true, true);
        Seconds(10);
        Bytes()[kLeverMessage] = 1;
        Bytes()[kThrustLocked] = c.locked;
        // 3 s is enough for the ENG THRUST LOCKED line to appear and light MASTER CAUT by itself,
        // yet short of the lever message's 5 s. Pressing the button now keeps that first light out
        // of the count below.
        Seconds(3);
        if (c.calledBack) {
            ASSERT_EQ(Text(91540), "ENG THRUST LOCKED");
            Press(kMasterCautCapt);
        }
        // From here on each MASTER CAUT and chime is the lever message's.
        int lit = 0, chimes = 0, unshown = 0;
        bool before = false;
        // 16 s leaves room for about three calls at 5 s intervals, so asking for at least two does
        // not depend on the exact frame of the first.
        for (int i = 0; i < 16 * 60; ++i) {
            Frames(1);
            const bool lamp = Bytes()[CautLamp(0, glareshield::kUpperLamp)] != 0;
            // Only the change from dark to lit counts as a call. The button is then pressed,
            // because a lamp left burning could never show a second rise.
            if (lamp && !before) {
                ++lit;
                Press(kMasterCautCapt);
            }
            if (Aural() == 1) ++chimes;
            // Colour 2 at +28 is amber. Each lit or chiming frame must have an amber first line,
            // which catches a call that comes even slightly before or after its caution is shown.
            if ((lamp || Aural() == 1) && GetField<std::int32_t>(block_, 91540 + 28) != 2) ++unshown;
            before = lamp;
        }
        EXPECT_EQ(unshown, 0) << "a MASTER CAUT or chime without an amber line";
        if (c.calledBack) {
            EXPECT_GE(lit, 2) << "every 5 s";
            EXPECT_GT(chimes, 0);
        } else {
            EXPECT_EQ(lit, 0);
            EXPECT_EQ(chimes, 0);
        }
        // The old model is dropped before the block it works on is wiped, so the next case starts
        // with a new model on zeroed memory and inherits no lever bytes or display lines.
        ecam_.reset();
        std::memset(block_, 0, GenericBlock::kSize);
    }
}

TEST_F(EcamMainTest, AnOxygenPressureBetweenItsLimitsAsksForTheDoorPageAsAnAdvisory) {
    Make(6);
    Set<double>(98416, 10.0);
    Set<double>(98408, 20.0);
    // 15 lies between the limits of 10 and 20, which raises the advisory. The 25 set further down
    // lies above both and ends it.
    Set<double>(98400, 15.0);
    Power(true, true);
    Seconds(6);
    EXPECT_EQ(Word(52304), 11);
    EXPECT_EQ(Word(52300), 11);
    EXPECT_EQ(ecam_->GetData().PageRequestReason, 1);
    // Showing the page satisfies the page request but not the advisory: 52304 returns to 127,
    // while the E/WD flag stays set until the pressure itself leaves the band.
    Set<std::int32_t>(kSdWord, 15);
    Seconds(1);
    EXPECT_EQ(Word(52304), 127) << "the page is shown";
    EXPECT_EQ(Bytes()[91538], 1) << "E/WD advisory flag";
    Set<double>(98400, 25.0);
    Seconds(1);
    EXPECT_EQ(Bytes()[91538], 0);
}

TEST_F(EcamMainTest, TheLogicAddsInhibitApOffAndPitchTrimMemos) {
    struct Case {
        int phase;
        const char* text;
    };
    for (const Case& c : {Case{3, "TAKE OFF INHIBIT"}, Case{5, "TAKE OFF INHIBIT"}, Case{7, "LAND INHIBIT"},
                          Case{8, "LAND INHIBIT"}}) {
        Make(c.phase);
        Power(true, true);
        Seconds(6);
        EXPECT_EQ(Text(91808), c.text) << c.phase;
        EXPECT_EQ(Word(91808 + 28), 6) << "magenta";
    }
    Make(6);
    Bytes()[kAudio] = 1;
    Power(true, true);
    Seconds(10);
    Bytes()[50543] = 1;  // autopilot disconnected
    Frames(2);
    EXPECT_EQ(Aural(), 5);
    int apOff = 0;
    // Two frames of the sound have already passed before the count begins, so 148 of the 150
    // frames may be all that is left. The tolerance of 2 allows for that.
    for (int i = 0; i < 4 * 60; ++i) {
        Frames(1);
        if (Aural() == 5) ++apOff;
    }
    EXPECT_NEAR(apOff, 150, 2) << "2.5 s";
    EXPECT_EQ(Text(91808), "A/P OFF");
    EXPECT_EQ(Word(91808 + 28), 1);
    // With the 2 frames and 4 s above, this makes about 11 s since the disconnect, past the 9 s
    // after which the memo goes.
    Seconds(7);
    EXPECT_EQ(Text(91808), "") << "cleared 9 s after it was set";

    Bytes()[44442] = 1;  // manual pitch trim needed
    // The memo needs the condition to hold for about 7 s: nothing at 6.9 s, shown by 7.1 s. When
    // the condition ends it goes within one frame, with no delay.
    Seconds(6.9);
    EXPECT_EQ(Bytes()[52311], 0);
    Seconds(0.2);
    EXPECT_EQ(Text(92344), "USE MAN PITCH TRIM");
    EXPECT_EQ(GetField<std::uint16_t>(block_, 92372), 40);
    EXPECT_EQ(Bytes()[52311], 1);
    Bytes()[44442] = 0;
    Frames(1);
    EXPECT_EQ(Bytes()[92344], 0);
}

TEST_F(EcamMainTest, RadioHeightCallOutsSoundOncePerBandAndAgainAfterLeavingTheBands) {
    Make(6);
    Bytes()[kAudio] = 1;
    PowerCallouts();
    Set<double>(42624, -5.0);  // descending
    Set<double>(kRadioHeight, 1100 * kMetresPerFoot);
    Power(true, true);
    Seconds(10);
    std::vector<int> codes;
    // Descends by 0.5 ft a frame, about 30 ft/s, and records changes in the code. Repeats of a
    // held code are dropped, and a 0 is kept only after a call, so {12, 0, 13, 0} means two
    // separate sounds with silence between them.
    auto descend = [&](double from, double to) {
        for (double ft = from; ft >= to; ft -= 0.5) {
            Set<double>(kRadioHeight, ft * kMetresPerFoot);
            Frames(1);
            if (Aural() != 0 && (codes.empty() || codes.back() != Aural())) codes.push_back(Aural());
            if (Aural() == 0 && !codes.empty() && codes.back() != 0) codes.push_back(0);
        }
    };
    descend(1100, 350);
    EXPECT_EQ(codes, (std::vector<int>{12, 0, 13, 0, 14, 0}));
    codes.clear();
    // Starting again at 1100 ft takes the height out of the bands in a single step, which rearms
    // the calls. Stopping at 950 ft leaves only the first of them to be heard.
    descend(1100, 950);
    EXPECT_EQ(codes, (std::vector<int>{12, 0})) << "again after leaving the bands";
    // A height that is no number asks for nothing.
    codes.clear();
    Set<double>(kRadioHeight, std::nan(""));
    Seconds(2);
    EXPECT_EQ(Aural(), 0);
}

TEST_F(EcamMainTest, RetardMinimumHundredAboveV1StallAndClickAreCalledWhenTheirConditionsRise) {
    struct Case {
        const char* name;
        int phase;
        std::function<void()> setUp;
        std::function<void(int frame)> drive;  // every frame of 6 s
        std::vector<int> codes;                // the codes written, in order
    };
    auto onGround = [this](bool on) { Bytes()[49109] = Bytes()[49110] = on; };
    const Case cases[] = {
        {"retard below 30 ft at idle", 7,
         [&] {
             // 20 m is about 66 ft. After 60 frames the drive drops the height to 5 m, about 16
             // ft, so the aircraft passes below 30 ft while the test is watching and not before.
             Set<double>(kRadioHeight, 20.0);
             Set<std::int32_t>(47936, 2);
             Set<std::int32_t>(47940, 2);
         },
         [&](int f) { Set<double>(kRadioHeight, f < 60 ? 20.0 : 5.0); }, {7}},
        {"decision height: hundred above, then minimum", 7,
         [&] {
             // The height falls 0.25 m a frame, from 100 m (328 ft) to 10.25 m (about 34 ft) at
             // the last frame, so both calls fit into the 6 s, the hundred above first.
             Set<double>(42624, -3.0);
             Set<float>(95432, 60.0f);
             Set<double>(kRadioHeight, 100.0);
         },
         [&](int f) { Set<double>(kRadioHeight, 100.0 - f * 0.25); }, {24, 11}},
        {"minimum descent altitude", 8,
         [&] {
             // The value at 89380 falls by 0.3 a frame from 400 and first drops below 300 at frame
             // 334, which leaves 26 frames for the second call to be written.
             Set<double>(42624, -3.0);
             Set<float>(95428, 300.0f);
             Set<double>(kRadioHeight, 100.0);
             Set<float>(89380, 400.0f);
         },
         [&](int f) { Set<float>(89380, 400.0f - f * 0.3f); }, {24, 11}},
        {"v1 on the take-off run", 3,
         [&] {
             // The speed at 89372 climbs by 0.1 a frame from 60 and reaches the 70 set here at
             // frame 100. V1 is called once, although the speed then rises on to 95.9.
             onGround(true);
             Set<double>(51040, 70.0);
             Set<std::int32_t>(89376, 1);
         },
         [&](int f) { Set<float>(89372, 60.0f + f * 0.1f); }, {26}},
        {"stall airborne after 30 s", 6,
         [&] {
             Set<std::int32_t>(89376, 1);
             Set<float>(89436, 120.0f);
             Set<float>(89372, 110.0f);
         },
         [&](int) {}, {9}},
        {"no stall above the lower speed", 6,
         [&] {
             Set<std::int32_t>(89376, 1);
             Set<float>(89436, 120.0f);
             Set<float>(89372, 130.0f);
         },
         [&](int) {}, {}},
        {"speeds and a V1 that are no number", 3,
         [&] {
             onGround(true);
             Set<double>(51040, std::nan(""));
             Set<std::int32_t>(89376, 1);
             Set<float>(89436, std::nanf(""));
         },
         [&](int f) { Set<float>(89372, f < 100 ? 60.0f : std::nanf("")); }, {}},
        {"click of the autothrust push-button", 6, [&] {}, [&](int f) { Bytes()[98551] = f > 30 && f < 40; }, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(Bytes(), 0, GenericBlock::kSize);
        Make(c.phase);
        Bytes()[kAudio] = 1;
        Power(true, true);
        Seconds(31);  // airborne for 30 s
        // The conditions are set only after 31 s, when the power timer is full and the stall
        // case's 30 s in the air have passed. Every call recorded below therefore comes from this
        // case's own inputs.
        c.setUp();
        std::vector<int> codes;
        for (int f = 0; f < 6 * 60; ++f) {
            c.drive(f);
            Frames(1);
            // Silence is not recorded here, unlike in the descent test, so the list gives the
            // order of different codes. The same code sounding twice in a row counts once.
            if (Aural() != 0 && (codes.empty() || codes.back() != Aural())) codes.push_back(Aural());
        }
        EXPECT_EQ(codes, c.codes);
        if (c.codes == std::vector<int>{9}) {
            EXPECT_EQ(Bytes()[98557], 1) << "stall request byte";
        }
    }
}

TEST_F(EcamMainTest, OfTwoRequestsInOneStepTheHigherIsWritten) {
    Make(6);
    Bytes()[kAudio] = 1;
    PowerCallouts();
    Set<double>(42624, -5.0);
    Set<double>(kRadioHeight, 1100 * kMetresPerFoot);
    Power(true, true);
    Seconds(10);
    // Both requests fall in one step: the alert rises while the height jumps from 1100 to 1000 ft,
    // the band of code 12. Code 6 wins, so the order is one of rank and not of the larger number.
    Bytes()[50549] = 1;  // altitude alert, no autopilot engaged
    Set<double>(kRadioHeight, 1000 * kMetresPerFoot);
    Frames(1);
    EXPECT_EQ(Aural(), 6);
    Seconds(3);
    EXPECT_EQ(Aural(), 0) << "the call-out of the same step is lost";
}

TEST_F(EcamMainTest, TheDebugPageShowsTheClrSequenceAndTheTopWarning) {
    Make(1);
    Bytes()[96376] = 1;
    Power(true, true);
    auto* area = reinterpret_cast<DebugPageArea*>(Bytes() + DebugPageArea::kOffset);
    Frames(2);
    for (int line = 0; line < DebugPage::kLineCount; ++line) EXPECT_EQ(Line(line), "") << "not selected";
    area->selectedPage = EcamMain::kDebugPageId;
    area->selectedSubPage = 0;
    Frames(1);
    EXPECT_EQ(Line(17), "REQUESTED BY ...UNKNOWN") << "reason 0";
    area->selectedSubPage = 2;
    Frames(1);
    // Only about four frames have passed, far short of the 5 s the logic needs, so the smoke
    // warning cannot be the top message yet.
    EXPECT_EQ(Line(1), "NO TOP ECAM MSG");
    Seconds(6);
    EXPECT_EQ(Line(1), ">SMOKE FWD CRG SMOKE<");
    EXPECT_EQ(Line(2), "STATUS...TO DO");
    EXPECT_EQ(Line(3), "ALERT...WARNING");
    area->selectedSubPage = 0;
    // The key is held down rather than pressed and released, because the page shows the key's
    // state in the current frame and a release would already have cleared it.
    Bytes()[kKeys + 8] = 1;
    Frames(1);
    EXPECT_EQ(Line(3), "CLR BTN PRESS ... T");
    area->selectedSubPage = 1;
    Frames(1);
    // Finding the text at position 0 makes this a test of how the line begins; whatever follows
    // the heading is left open.
    EXPECT_EQ(Line(0).rfind("----- ECAM ---", 0), 0u);
}

TEST_F(EcamMainTest, FitsOutsideTheNarrowBodyFamilyUseTheWideBodyAreas) {
    // The fixture builds its models with fit 8, so the other tests here run on the wide-body areas
    // too. 400 frames are about 6.7 s, enough for the logic to start with each fit.
    for (int fit : {0, 5, 8, 14, -3}) {
        SetHealthy(block_, 1);
        EcamMain ecam(block_, fit);
        EXPECT_FALSE(ecam.IsNarrowBody()) << fit;
        Power(true, true);
        for (int i = 0; i < 400; ++i) ecam.Iterate(kDt);
        EXPECT_TRUE(ecam.GetLogic().IsPowered()) << fit;
    }
}

}  // namespace

// The STS reminder stands under the E/WD's lines while a fault is listed and
// no warning or caution stands; the RESETTING lines of a reposition are no
// alert (they light nothing), yet they take the reminder's place as a warning
// does.
TEST_F(EcamMainTest, TheResettingLinesOfARepositionStandWithoutTheStatusReminder) {
    constexpr std::size_t kReminder = EwdLineArea::kWarningOffset + offsetof(EwdLineArea, statusReminder);
    Make(6);
    Power(true, true);
    Set<std::int32_t>(EcamMain::kActiveFaultCount, 1);  // a fault on the STATUS page
    Seconds(7);
    ASSERT_EQ(Text(91540), "");
    EXPECT_EQ(Bytes()[kReminder], 1) << "a fault listed, nothing on the E/WD";
    Bytes()[GenericBlock::kRepositionInProgress] = 1;
    Seconds(1);
    ASSERT_EQ(Text(91540), "RESETTING");
    // The RESETTING text is on the E/WD but does not raise the warning count. The reminder must
    // therefore give way to the lines themselves, not just to a count above zero.
    EXPECT_EQ(ecam_->GetData().WarningCount, 0) << "no alert";
    EXPECT_EQ(Bytes()[kReminder], 0) << "the reminder under the RESETTING lines";
    Bytes()[GenericBlock::kRepositionInProgress] = 0;
    Seconds(1);
    EXPECT_EQ(Text(91540), "");
    EXPECT_EQ(Bytes()[kReminder], 1);
}

// The autopilot's altitude alert sounds when it rises in flight, not when a
// placing raises it: in the step of a reset onto the ground (the RESETTING
// state, without the reposition byte), in the step the aircraft's altitude
// moves farther than it flies, nor within half a second after either, while
// the air data reach the new place; a rise a second after a placing sounds.
TEST_F(EcamMainTest, AnAltitudeAlertRaisedByAPlacingIsNotSounded) {
    constexpr std::size_t kAltitudeAlert = 50549, kStateWord = 38052, kAltitude = 43424;
    constexpr int kAltitudeAlertAural = 6;
    struct Case {
        const char* name;
        std::function<void()> place;
        double raisedAfter;  // s after the placing's step
        bool sounds;
    };
    const Case cases[] = {
        {"in flight", [] {}, 0.0, true},
        {"in the step of a reset onto the ground", [&] { Set<std::int32_t>(kStateWord, 4); }, 0.0, false},
        {"in the step of a move 600 m down", [&] { Set<double>(kAltitude, 400.0); }, 0.0, false},
        {"0.2 s after a move 600 m down", [&] { Set<double>(kAltitude, 400.0); }, 0.2, false},
        {"1 s after a move 600 m down", [&] { Set<double>(kAltitude, 400.0); }, 1.0, true},
        {"in the step of a climb of 20 m", [&] { Set<double>(kAltitude, 1020.0); }, 0.0, true},
    };
    for (const Case& c : cases) {
        Make(6);
        Bytes()[kAudio] = 1;
        Set<std::int32_t>(kStateWord, 3);
        // The altitude is in place before the first step and stands still for 10 s, so the only
        // jump the model can see is the one made by the case.
        Set<double>(kAltitude, 1000.0);
        Power(true, true);
        Seconds(10);
        ASSERT_EQ(Aural(), 0) << c.name;
        c.place();
        // A delayed case gives the placing a step of its own before the wait. With no delay, the
        // placing and the alert are both written before the same step, so the model meets them
        // together.
        if (c.raisedAfter > 0.0) {
            Frames(1);
            Set<std::int32_t>(kStateWord, 3);
            Seconds(c.raisedAfter);
        }
        Bytes()[kAltitudeAlert] = 1;
        Frames(1);
        Set<std::int32_t>(kStateWord, 3);  // the reset has ended
        // The first frame is sampled before the loop, then 60 more. Watching a full second also
        // catches an alert that was merely held back and sounded once the half second was over.
        bool heard = Aural() == kAltitudeAlertAural;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            heard = heard || Aural() == kAltitudeAlertAural;
        }
        EXPECT_EQ(heard, c.sounds) << c.name;
        // The alert must fall between cases, since it is the rise that sounds. The next case again
        // needs a change from 0 to 1.
        Bytes()[kAltitudeAlert] = 0;
    }
}
