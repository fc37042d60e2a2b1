// The SD page the formatters choose on the wide body: the phase pages, the
// battery and APU calls and returns, the panel keys (ALL, the shown page's
// key, STS paging), call-ups against keys, the CRUISE rule; and the
// narrow-body code tables with one narrow-body start.
#include "SdRig.h"

namespace {
// Writes phases, keys, switches and call-ups into the display block, steps the DMCs model and
// reads the page code back from the SD record, often with the call-up reason that tells which rule
// chose it. The rig's set-up leaves the batteries on, the gear lever up and no key requested, so a
// test changes just what its rule needs. An input has to be written before the step that is to see
// it, and time passes by steps, 60 to the second. The table tests need no rig and call the static
// code conversions directly.
class SdPageSelectionTest : public SdRig {};
using namespace sdpage;
}  // namespace

TEST_F(SdPageSelectionTest, PhaseOneShowsDoorsWithTheBatteriesOnAndStatusWithThemOff) {
    Phase(1);
    Step();
    EXPECT_EQ(Code(), kDoors);
    // Reason 0 means that DOOR came as the phase's default and not through a call-up rule.
    EXPECT_EQ(Data().sdCallUpReason, 0);
    // Both battery bytes 0 call STATUS on the first phase-1 step after.
    Bytes()[sdinputs::kBattery1] = Bytes()[sdinputs::kBattery2] = 0;
    Step();
    EXPECT_EQ(Code(), kStatus);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kBatteryOff);
}

// The 15 seconds run from the available byte, not from the master switch: 14.5 s is 870 steps and
// still shows APU, and the next 90 steps pass the mark at step 900.
TEST_F(SdPageSelectionTest, TheApuPageComesWithTheMasterSwitchAndReturns15SecondsAfterAvailable) {
    Phase(1);
    Step();
    Bytes()[sdinputs::kApuMaster] = 1;
    Step();
    EXPECT_EQ(Code(), kApu);
    Bytes()[sdinputs::kApuAvailable] = 1;
    Seconds(14.5);
    EXPECT_EQ(Code(), kApu);
    Seconds(1.5);
    EXPECT_EQ(Code(), kDoors);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kApuEnd);
}

// The available byte is set while FUEL is shown, and 20 s is past the 15 s delay, yet the crew's
// page stays. Once APU is pressed the delay has already run out, so DOOR is back within the two
// steps of that press.
TEST_F(SdPageSelectionTest, AnApuReturnWaitsUntilTheApuPageIsShown) {
    Phase(1);
    Bytes()[sdinputs::kApuMaster] = 1;
    Step();
    ASSERT_EQ(Code(), kApu);
    Press(DmcSd::kFuelPage);
    Bytes()[sdinputs::kApuAvailable] = 1;
    Seconds(20);
    EXPECT_EQ(Code(), kFuel);
    Press(DmcSd::kApuPage);
    EXPECT_EQ(Code(), kDoors) << "the rule's edge is taken once APU is shown";
}

TEST_F(SdPageSelectionTest, AllStepsThroughThePagesAndTheShownPagesKeyReturnsToTheDefault) {
    Phase(1);
    Step();
    Press(DmcSd::kFuelPage);
    ASSERT_EQ(Code(), kFuel);
    // In the wide-body table this walk is 14 (FUEL), 17 (STATUS), 128 (CRUISE) and then 2
    // (ENGINE), so it also crosses the wrap from the end of the list to its start.
    for (std::int32_t expected : {kStatus, kCruise, kEngine}) {
        Press(DmcSd::kAllKey);
        EXPECT_EQ(Code(), expected);
    }
    Press(DmcSd::kHydPage);
    EXPECT_EQ(Code(), kHyd);
    Press(DmcSd::kHydPage);
    EXPECT_EQ(Code(), kDoors);
    // A key outside the tables is a request of its own: no builder, CRUISE.
    Press(55);
    EXPECT_EQ(Code(), kCruise);
}

TEST_F(SdPageSelectionTest, ACallUpInTheStepOfAKeyWinsAndAStatusCallUpStartsOnTheFirstPage) {
    Phase(1);
    Step();
    // Key, not Press, is used here: Press would step by itself, and the key and the call-up have
    // to stand in the block together for one step.
    Key(DmcSd::kHydPage);
    CallUp(DmcSd::kFltCtlsPage);
    Step();
    EXPECT_EQ(Code(), kFltCtls);
    EXPECT_TRUE(Formatter().IsCallUpActive());
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kPanelEcamRequest);
    Key(-1);
    // The same word again changes nothing; the crew's key acts between.
    Step(3);
    Press(DmcSd::kHydPage);
    EXPECT_EQ(Code(), kHyd);
    // 127 returns to the phase default.
    CallUp(DmcSd::kPhaseDefault);
    Step();
    EXPECT_EQ(Code(), kDoors);
    // Ending the call-up clears the flag byte and leaves the word as it was, so the formatter has
    // to go by the flag to report the call-up as over.
    EndCallUp();
    Step();
    EXPECT_FALSE(Formatter().IsCallUpActive());
}

TEST_F(SdPageSelectionTest, TheStsKeyTurnsTheStatusPagesAndLeavesStatusOnTheLast) {
    PostFaults(40);  // 17 + 17 + 6 lines: two pages below the first
    Phase(1);
    Step();
    Press(DmcSd::kStatusPage);
    ASSERT_EQ(Code(), kStatus);
    ASSERT_EQ(Data().statusList.pagesBelow, 2);
    // With 40 faults the page indexes run from 0 to 2. Two presses reach index 2, which equals
    // pagesBelow, and the third finds no page left, so it goes to the phase default and sets the
    // index back to 0.
    for (int index : {1, 2}) {
        Press(DmcSd::kStatusPage);
        EXPECT_EQ(Code(), kStatus);
        EXPECT_EQ(Formatter().GetStatusPageIndex(), index);
    }
    Step();
    EXPECT_EQ(Data().statusList.pageIndex, 2);
    Press(DmcSd::kStatusPage);
    EXPECT_EQ(Code(), kDoors);
    EXPECT_EQ(Formatter().GetStatusPageIndex(), 0);
}

// The call-up stands for 20 steps but may count once. The 40 faults leave room for index 2, so a
// word taken again on a later step would not pass unseen as a stop at the last page.
TEST_F(SdPageSelectionTest, ANextStatusCallUpAdvancesTheIndexOnceAndKeepsThePage) {
    PostFaults(40);
    Phase(1);
    Step();
    CallUp(DmcSd::kStatusPage);
    Step(2);
    EndCallUp();
    Step();
    ASSERT_EQ(Code(), kStatus);
    CallUp(DmcSd::kNextStatusPage);
    Step(20);
    EXPECT_EQ(Formatter().GetStatusPageIndex(), 1);
    EXPECT_EQ(Code(), kStatus);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kPanelNext);
}

TEST_F(SdPageSelectionTest, CruiseComesAMinuteIntoPhaseSix) {
    Phase(3);
    Step();
    ASSERT_EQ(Code(), kEngine);
    // Both levers stand at 80 and the clean byte is not set, which keeps out the early change to
    // CRUISE that the next test provokes; the minute alone decides here.
    Set<double>(sdinputs::kThrustLever1, 80.0);
    Set<double>(sdinputs::kThrustLever2, 80.0);
    Phase(6);
    Seconds(59.9);
    EXPECT_EQ(Code(), kEngine);
    Seconds(0.2);
    EXPECT_EQ(Code(), kCruise);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kCruiseOneMinute);
}

TEST_F(SdPageSelectionTest, CleanWithTheLeversBackEnteringPhaseSixShowsCruiseAtOnce) {
    Phase(3);
    Step();
    ASSERT_EQ(Code(), kEngine);
    Bytes()[sdinputs::kFlapsClean] = 1;
    Set<double>(sdinputs::kThrustLever1, 60.0);
    Set<double>(sdinputs::kThrustLever2, 40.0);
    Phase(6);
    Step();
    EXPECT_EQ(Code(), kCruise);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kThrustReduced);
}

TEST_F(SdPageSelectionTest, TheGearLeverDownInPhaseSixCallsTheWheelPageOnlyInTheAir) {
    Phase(6);
    Bytes()[dmcinputs::kLeftMainOnGround] = Bytes()[dmcinputs::kRightMainOnGround] = 1;
    Step();
    Bytes()[sdinputs::kGearLever] = 0;
    Step();
    EXPECT_EQ(Code(), kCruise) << "on the ground";
    // The lever goes up again, with a step to take it in, so that the second lowering is a change
    // of its own, made in the air this time.
    Bytes()[sdinputs::kGearLever] = 1;
    Bytes()[dmcinputs::kLeftMainOnGround] = Bytes()[dmcinputs::kRightMainOnGround] = 0;
    Step();
    Bytes()[sdinputs::kGearLever] = 0;
    Step();
    EXPECT_EQ(Code(), kWheel);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kGearDown);
}

TEST_F(SdPageSelectionTest, EngineStartShowsTheEnginePageAndReturnsTenSecondsAfterTheSelector) {
    Phase(1);
    Step();
    Bytes()[sdinputs::kStartSelectorA] = 1;
    Step();
    EXPECT_EQ(Code(), kEngine);
    // The ten seconds start when the selector goes back to 0, however long the start took; the two
    // waits add up to 10.1 s, just past the limit.
    Bytes()[sdinputs::kStartSelectorA] = 0;
    Seconds(9.9);
    EXPECT_EQ(Code(), kEngine);
    Seconds(0.2);
    EXPECT_EQ(Code(), kDoors);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kStartEnd);
}

TEST_F(SdPageSelectionTest, DoorsCallTheDoorPageOnlyInThePhasesOnTheGround) {
    Phase(4);
    Step();
    Press(DmcSd::kFuelPage);
    // The qualified kDoors is the block offset of the door bytes, one byte to a door, while the
    // bare kDoors is the page code from sdpage.
    Bytes()[sdinputs::kDoors + 2] = 1;
    Step();
    EXPECT_EQ(Code(), kFuel) << "no door rule in phase 4";
    // The door is closed before the phase changes, so DOOR in phase 11 comes from the phase and
    // not from this door. As DOOR is the page there anyway, FUEL is pressed again and the reason
    // is checked after the next door opens.
    Bytes()[sdinputs::kDoors + 2] = 0;
    Phase(11);
    Step();
    ASSERT_EQ(Code(), kDoors);
    Press(DmcSd::kFuelPage);
    Bytes()[sdinputs::kDoors + 4] = 1;
    Step();
    EXPECT_EQ(Code(), kDoors);
    EXPECT_EQ(Data().sdCallUpReason, DmcSd::kOpenDoor);
}

TEST(SdPageTables, WideBodyDefaultsAllAndLights) {
    // The same number is read in three ways: as a phase, as the page ALL leaves and as the page
    // whose light is wanted. Case{2, 12, 3, 2} says that phase 2 defaults to page 12, that ALL
    // goes from page 2 to 3, and that page 2 has light 2.
    struct Case {
        int in, phaseDefault, all, light;
    };
    for (const Case& c : {Case{1, 11, 128, 99}, Case{2, 12, 3, 2}, Case{3, 2, 4, 3}, Case{6, 128, 7, 6},
                          Case{9, 11, 10, 9}, Case{13, 128, 14, 13}, Case{14, 128, 17, 14}, Case{17, 128, 128, 17},
                          Case{128, 128, 2, 99}, Case{0, 128, 128, 99}}) {
        EXPECT_EQ(DmcSd::DefaultPageForPhase(c.in), c.phaseDefault) << c.in;
        EXPECT_EQ(DmcSd::NextPageForAll(c.in), c.all) << c.in;
        EXPECT_EQ(DmcSd::WidePageToLight(c.in), c.light) << c.in;
    }
}

TEST(SdPageTables, NarrowBodyKeysCodesAndLights) {
    struct KeyCase {
        int key, sdCode, widePage;
    };
    // Keys 127 and -1 name no page of their own: both give code 28, and on the wide side the
    // default of the phase passed in, which is 12 for phase 2.
    for (const KeyCase& c : {KeyCase{2, 30, 2}, KeyCase{3, 29, 3}, KeyCase{4, 8, 4}, KeyCase{5, 21, 5},
                             KeyCase{6, 23, 7}, KeyCase{7, 22, 14}, KeyCase{8, 13, 9}, KeyCase{9, 24, 10},
                             KeyCase{10, 25, 11}, KeyCase{11, 26, 12}, KeyCase{12, 27, 13}, KeyCase{15, 19, 17},
                             KeyCase{127, 28, 12}, KeyCase{-1, 28, 12}}) {
        EXPECT_EQ(DmcSd::NarrowSdCode(c.key), c.sdCode) << c.key;
        EXPECT_EQ(DmcSd::KeyToWidePage(c.key, 2), c.widePage) << c.key;  // phase 2: WHEEL by default
    }
    struct AllCase {
        int sdCode;
        bool group;
        int next;
    };
    // The input is an SD code, not a key: 30 is the code of key 2, so ALL goes on to key 3, and 27
    // is that of key 12, so it goes on to 15. From 19 the group flag decides between 2 and 28.
    for (const AllCase& c : {AllCase{30, false, 3}, AllCase{8, false, 5}, AllCase{22, false, 8},
                             AllCase{27, false, 15}, AllCase{19, true, 2}, AllCase{19, false, 28},
                             AllCase{28, false, 2}})
        EXPECT_EQ(DmcSd::NextKeyForAll(c.sdCode, c.group), c.next) << c.sdCode;
    struct ResultCase {
        int widePage, key, narrowCode;
    };
    // The way back is not one to one. Wide pages 5 and 6 share key 5, but only 5 has a narrow
    // code; a page without a key, such as 8 or 100, gives key 127 and code -1.
    for (const ResultCase& c : {ResultCase{2, 2, 30}, ResultCase{5, 5, 21}, ResultCase{6, 5, -1},
                                ResultCase{7, 6, 23}, ResultCase{8, 127, -1}, ResultCase{14, 7, 22},
                                ResultCase{17, 15, 19}, ResultCase{128, 127, 28}, ResultCase{100, 127, -1}}) {
        EXPECT_EQ(DmcSd::WidePageToKey(c.widePage), c.key) << c.widePage;
        EXPECT_EQ(DmcSd::WidePageToNarrowSdCode(c.widePage), c.narrowCode) << c.widePage;
    }
    // The first element is spelled std::pair to fix the list's type; the braces after it could not
    // be deduced alone.
    for (auto [phase, key] : {std::pair{1, 10}, {8, 11}, {4, 2}, {6, -1}})
        EXPECT_EQ(DmcSd::DefaultKeyForPhase(phase), key) << phase;
    struct LightCase {
        int in, narrowCallUp, narrowCode;
    };
    // One number is tried in two code sets: 8 as a wide call-up gives 99, but as a narrow SD code
    // it is the page of key 4 and lights 4.
    for (const LightCase& c : {LightCase{6, 5, 99}, LightCase{8, 99, 4}, LightCase{13, 12, 8}, LightCase{14, 7, 99},
                               LightCase{17, 15, 99}, LightCase{19, 99, 15}, LightCase{30, 99, 2},
                               LightCase{28, 99, 99}}) {
        EXPECT_EQ(DmcSd::CallUpToNarrowLight(c.in), c.narrowCallUp) << c.in;
        EXPECT_EQ(DmcSd::NarrowSdCodeToLight(c.in), c.narrowCode) << c.in;
    }
}

TEST_F(SdPageSelectionTest, TheNarrowBodyStartsOnElecWithTheBatteriesOffAndStepsItsKeys) {
    model_->SetAircraftFit(10);
    for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                            dmcinputs::kNarrowDcEss})
        Bytes()[bus] = 1;
    Bytes()[sdinputs::kBattery1] = Bytes()[sdinputs::kBattery2] = 0;
    // The narrow panel has its own request area, so the rig's Press, which writes the wide one,
    // would not do. The step with -1 ends the request, so the same key can count twice in a row.
    auto narrowKey = [this](std::int32_t key) {
        Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, key);
        Step();
        Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, -1);
        Step();
    };
    Phase(1);
    Step(3);
    EXPECT_EQ(Code(), kNarrowElec);
    narrowKey(7);  // FUEL
    EXPECT_EQ(Code(), kNarrowFuel);
    // FUEL is code 22, which ALL follows with key 8, and key 8 gives code 13, the APU page.
    narrowKey(DmcSd::kNarrowAllKey);
    EXPECT_EQ(Code(), kApu);
    narrowKey(4);  // PRESS: the narrow CAB PRESS page
    EXPECT_EQ(Code(), kNarrowCabPress);
    narrowKey(8);  // a key of a page not shown
    narrowKey(8);  // and of the page shown: the phase default, DOOR
    EXPECT_EQ(Code(), kNarrowDoors);
    EXPECT_EQ(Formatter().GetLights().litKey, 10);
}
