// The radio communications on a real block: the RMPs tuning the channels,
// their SEL lamps, the ACP lamps and keys, the audio channels, the back-up
// navigation relay, the unit texts and the debug page.
#include "CComms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "NavRadioArea.h"
#include "RadioPanelDataArea.h"
#include "RmpPanelArea.h"
#include "UtilityRig.h"

namespace {
// Byte offsets in the shared block, indexed by panel. The third panel's records do not follow the
// first two: ACP 1 and 2 lie 14 bytes apart, but 98002 + 14 = 98016 is the MCDU key record, so a
// fixed stride cannot replace these tables.
constexpr std::size_t kRmpInput[3] = {97828, 97908, 97372};
constexpr std::size_t kRmpOutput[3] = {96596, 96660, 96444};
constexpr std::size_t kAcpRecord[3] = {97988, 98002, 97452};
constexpr std::size_t kMcduKeyRecord = 98016;  // the left MCDU's, its key code at + 4
constexpr std::size_t kAcpLamps[3] = {96724, 96732, 96508};
constexpr std::size_t kAudioSelector = 97780;

// Runs one CComms on the rig's block. A test writes panel inputs straight into the block, steps,
// and then reads the outputs from the same block; StepModel is where the model runs.
class CommsTest : public UtilityRig {
public:
    CommsTest() : UtilityRig("comms") {}

    // The base class comes first because the inputs are written into its block. The model is built
    // last, when power and panel inputs are already in place.
    void SetUp() override {
        UtilityRig::SetUp();
        PowerAll(true);
        for (int i = 0; i < 3; ++i) {
            Input(i).onSwitch = 1;
            // Each RMP starts on its own radio, the state in which its SEL lamp is dark; tests
            // change the selection from there.
            Input(i).selectedRadio = i;
            Key(i, 9);  // no radio key
        }
        comms_ = std::make_unique<CComms>(block_);
    }
    void TearDown() override {
        // The model was built on the rig's block, so it goes before the rig is torn down.
        comms_.reset();
        UtilityRig::TearDown();
    }
    void StepModel() override { comms_->Iterate(); }
    // The reference points into the block itself, so an assignment through it is what the model
    // reads at its next step.
    RmpPanelInput& Input(int i) { return *reinterpret_cast<RmpPanelInput*>(Bytes() + kRmpInput[i]); }
    const RmpPanelOutput& Output(int i) { return *reinterpret_cast<const RmpPanelOutput*>(Bytes() + kRmpOutput[i]); }
    // The key code is a 16-bit value 4 bytes into the panel's record.
    void Key(int acp, std::uint16_t key) { std::memcpy(Bytes() + kAcpRecord[acp] + 4, &key, sizeof key); }
    const RadioPanelDataArea& Out() { return *GenericBlock::AreaAt<RadioPanelDataArea>(block_); }
    // Copies the four bytes of the frequency field out as a signed integer. Channels 0 to 2 are
    // VHF 1 to 3, and 3 is HF 1.
    std::int32_t Khz(int channel) {
        std::int32_t v;
        std::memcpy(&v, &Out().channel[channel].frequency, sizeof v);
        return v;
    }
    // One step with the key down and one with it up, so that the next call is a fresh press.
    // Checks after it see the state of the released key.
    void Transfer(int rmp, float megahertz) {
        Input(rmp).standbyFrequency = megahertz;
        Input(rmp).transferKey = 1;
        Step();
        Input(rmp).transferKey = 0;
        Step();
    }

    std::unique_ptr<CComms> comms_;
};

TEST_F(CommsTest, TransferTunesTheSelectedChannelToTheWholeKilohertz) {
    Step();
    EXPECT_EQ(Khz(0), 121500);
    EXPECT_EQ(Khz(1), 139450);
    EXPECT_EQ(Khz(3), 1535);
    EXPECT_EQ(Out().vhf3Voice, 0);  // VHF 3 at 0.0 MHz
    // As a float 121.7 is about 121.699997, so cutting a thousand times its exact value to an
    // integer would give 121699; the test asks for 121700.
    Input(0).standbyFrequency = 121.7f;
    Input(0).transferKey = 1;
    Step();
    EXPECT_EQ(Khz(0), 121700);
    EXPECT_EQ(Output(0).transferDone, 1);
    EXPECT_NEAR(Output(0).activeFrequency[0], 121.5f, 1e-4) << "the panel shows it from the next step";
    // A key held down transfers once.
    Input(0).standbyFrequency = 118.0f;
    Step();
    // A second transfer under the held key would have put 118000 here.
    EXPECT_EQ(Khz(0), 121700);
    EXPECT_EQ(Output(0).transferDone, 1);
    EXPECT_NEAR(Output(0).activeFrequency[0], 121.7f, 1e-3);
    Input(0).transferKey = 0;
    Step();
    EXPECT_EQ(Output(0).transferDone, 0);

    Input(2).selectedRadio = 2;
    Transfer(2, 131.725f);
    EXPECT_EQ(Khz(2), 131725);
    // The flag was 0 while VHF 3 stood at 0.0 MHz; a tuned frequency turns it to 1.
    EXPECT_EQ(Out().vhf3Voice, 1);
}

TEST_F(CommsTest, StandbyFrequenciesOutsideTheRangeAndSelectionsOutsideTheTableAreNotTaken) {
    // NaN compares false with every bound, so a check that only rejects values below or above the
    // range would let it through. 1.0e30 does not fit an integer once converted, and 1000.5 is a
    // plain value that must be refused too.
    const float bad[] = {std::nanf(""), -1.0f, 1000.5f, 1.0e30f, std::numeric_limits<float>::infinity()};
    for (float f : bad) {
        Transfer(0, f);
        EXPECT_EQ(Khz(0), 121500) << f;
        EXPECT_EQ(Output(0).transferDone, 0) << f;
    }
    // The SEL lamp test selects radios up to 5, so 6 is the next value after those; -1 and 1000000
    // would index far outside a table if used unchecked.
    for (std::int32_t selection : {6, -1, 1000000}) {
        Input(0).selectedRadio = selection;
        Transfer(0, 125.0f);
        for (int c = 0; c < 5; ++c) EXPECT_NE(Khz(c), 125000) << selection;
        // Off its own radio, the panel shows SEL, and shares it with no other panel.
        EXPECT_EQ(Output(0).selLamp, 1);
        EXPECT_EQ(Output(1).selLamp, 0);
    }
}

// A lamp is lit when its panel is off its own radio or shares a radio with another panel. In the
// third case RMP 1 and 3 share radio 3 and light up, while RMP 2, alone on radio 1, stays dark.
TEST_F(CommsTest, SelLampsShowPanelsOffTheirOwnRadioAndPanelsSharingOne) {
    const struct Case {
        int selected[3];
        std::uint8_t sel[3];
    } cases[] = {
        {{0, 1, 2}, {0, 0, 0}},
        {{1, 1, 2}, {1, 1, 0}},  // RMP 1 on VHF 2: SEL on RMP 1 and RMP 2
        {{3, 1, 3}, {1, 0, 1}},
        {{5, 5, 5}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) Input(i).selectedRadio = c.selected[i];
        Step();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Output(i).selLamp, c.sel[i]) << c.selected[0] << c.selected[1] << i;
    }
    // Switched off: dark, back on its own radio.
    Input(0).onSwitch = 0;
    // The input still holds 5 from the last case, so the selection of 0 below comes from switching
    // the panel off.
    Step();
    EXPECT_EQ(Output(0).on, 0);
    EXPECT_EQ(Output(0).selLamp, 0);
    EXPECT_EQ(comms_->GetRmp(0).GetSelected(), 0);
}

TEST_F(CommsTest, LosingDc1DarkensRmp2AndAcp2AndStopsVhf2) {
    Key(1, 1);  // ACP 2 on VHF 2
    // RMP 2 is moved off its own radio so that its return to VHF 2 after the power loss can be
    // seen.
    Input(1).selectedRadio = 3;
    Step();
    EXPECT_EQ(Out().channel[1].transmitting, 1);
    EXPECT_EQ(Out().channel[0].transmitting, 0);
    EXPECT_EQ(Out().channel[3].transmitting, 1) << "HF 1 transmits whenever powered";
    EXPECT_EQ(Output(1).on, 1);
    EXPECT_EQ(Bytes()[kAcpLamps[1]], 1);
    EXPECT_EQ(Out().audioAvailable[1], 1);
    EXPECT_EQ(Out().Selection(1), 1);
    for (int id = 65536; id <= 65556; ++id) EXPECT_EQ(Inop(id), "") << id;

    Power(kBusDc1, false);
    Step();
    EXPECT_EQ(Output(1).on, 0);
    EXPECT_EQ(comms_->GetRmp(1).GetSelected(), 1) << "back on VHF 2";
    EXPECT_EQ(Out().channel[1].transmitting, 0);
    EXPECT_EQ(Bytes()[kAcpLamps[1]], 0);
    EXPECT_EQ(Out().audioAvailable[1], 0);
    EXPECT_EQ(Out().audioAvailable[0], 1);
    int level = -1;
    // Each kind of unit has its own ids: ACP from the base, RMP from + 5, VHF from + 10 and HF
    // from + 15. A single lost ACP is reported at the first id of its group; when all three are
    // lost the text moves to + 3 and the first id is empty.
    EXPECT_EQ(Inop(CComms::kInopBaseId, &level), "ACP 2");
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Inop(CComms::kInopBaseId + 5), "RMP 2");
    EXPECT_EQ(Inop(CComms::kInopBaseId + 10), "VHF 2");
    EXPECT_EQ(Inop(CComms::kInopBaseId + 15), "");

    // Everything lost: the units go under their base + 3, the two HF under + 2.
    PowerAll(false);
    Step();
    EXPECT_EQ(Inop(CComms::kInopBaseId + 3), "ACP 1+2+3");
    EXPECT_EQ(Inop(CComms::kInopBaseId), "");
    EXPECT_EQ(Inop(CComms::kInopBaseId + 17), "HF 1+2");
}

// ACP 3 writes its record apart from the other two; the MCDU key records
// begin right after ACP 2's.
TEST_F(CommsTest, TheThirdAudioPanelsSelectionReachesTheRadios) {
    Key(2, 2);  // ACP 3 on VHF 3
    Bytes()[kAcpRecord[2] + 6] = 1;
    const std::uint16_t mcduKey = 1;
    // This is 98020, where ACP 3's key would lie if its record followed ACP 2's at the same
    // spacing. Read from there, the 1 would select VHF 2 instead of VHF 3.
    std::memcpy(Bytes() + kMcduKeyRecord + 4, &mcduKey, sizeof mcduKey);
    Step();
    EXPECT_EQ(Out().Selection(2), 2);
    EXPECT_EQ(Out().panel[2][2], 1) << "the key held";
    EXPECT_EQ(Out().channel[2].transmitting, 1);
    EXPECT_EQ(Out().channel[1].transmitting, 0) << "an MCDU key selects no radio";
    Key(2, 9);
    Step();
    EXPECT_EQ(Out().Selection(2), 9);
    EXPECT_EQ(Out().channel[2].transmitting, 0);
}

// At selector 0 the captain's audio goes with DC ESS and the first officer's with DC 2. At 7 the
// captain needs both of these buses, but not DC 1. At 1 the first officer keeps audio without DC 1
// as long as DC 2 is up. At 3 neither has audio, even with all three buses powered.
TEST_F(CommsTest, AudioSwitchingMovesACrewMemberToAcp3) {
    // ACP 1 on DC ESS with the captain's audio, ACP 2 on DC 1, ACP 3 on DC 2 with the first officer's.
    const struct Case {
        std::int32_t selector;
        bool dcEss, dc1, dc2;
        std::uint8_t captain, officer;
    } cases[] = {
        {0, true, true, true, 1, 1},   {0, true, true, false, 1, 0}, {0, false, true, true, 0, 1},
        {7, true, false, true, 1, 0},  {7, false, true, true, 0, 0}, {7, true, true, false, 0, 0},
        {1, true, false, true, 0, 1},  {1, true, true, false, 0, 0}, {3, true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        // All three buses are set for each case, so no case depends on the one before it.
        Power(kBusDcEss, c.dcEss);
        Power(kBusDc1, c.dc1);
        Power(kBusDc2, c.dc2);
        Set<std::int32_t>(kAudioSelector, c.selector);
        Step();
        EXPECT_EQ(Out().audioAvailable[0], c.captain) << c.selector << c.dcEss << c.dc1 << c.dc2;
        EXPECT_EQ(Out().audioAvailable[1], c.officer) << c.selector << c.dcEss << c.dc1 << c.dc2;
    }
}

TEST_F(CommsTest, BackUpNavigationBlocksAreRelayedAndTheLampTestReachesThePanels) {
    // The pattern runs from 1 to 44 for the first panel and from 11 to 54 for the second. Swapped
    // or shifted blocks would therefore show, and the first bytes are the 1 and 11 expected in
    // navKey.
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 44; ++b) Input(i).navBackUp[b] = static_cast<std::uint8_t>(b + 10 * i + 1);
    auto* tuning = GenericBlock::AreaAt<NavRadioArea>(block_)->tuning;
    tuning[0].vorFrequency[0] = 113.9f;
    tuning[1].adfFrequency[1] = 375.0f;
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Step();
    EXPECT_EQ(std::memcmp(Out().navBackUp[0], Input(0).navBackUp, 44), 0);
    EXPECT_EQ(std::memcmp(Out().navBackUp[1], Input(1).navBackUp, 44), 0);
    EXPECT_EQ(Out().navKey[0], 1);
    EXPECT_EQ(Out().navKey[1], 11);
    EXPECT_EQ(std::memcmp(Output(0).navData, &tuning[0], 32), 0);
    EXPECT_EQ(std::memcmp(Output(1).navData, &tuning[1], 32), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Output(i).lampTest, 1);
        EXPECT_EQ(Bytes()[kAcpLamps[i] + 4], 1);
    }
    SelectDebugPage(CComms::kDebugPageId, 1);
    Step();
    EXPECT_EQ(Line(2), "NAV BACK UP 1... T");
    EXPECT_EQ(Line(5), "VOR 1...113.90");
    EXPECT_EQ(Line(15), "ADF 2...375.00");
    SelectDebugPage(CComms::kDebugPageId, 0);
    Step();
    EXPECT_EQ(Line(3), "VHF 1 FREQ... 121500");
    EXPECT_EQ(Line(10), "AM FREQ... 131000");
}

// The range 1000 to 1010 with 3 steps through 1000, 1005 and 1010, and stepping up at the top
// changes nothing.
TEST(CommsChanelTest, IntegerPairStepsWithinItsLimitsAndWaitsAfterASwap) {
    CommsChanel c;
    c.SetRange(1000, 1010, 3);
    EXPECT_EQ(c.GetStandby(), 1010);
    c.StepStandby(true);
    EXPECT_EQ(c.GetStandby(), 1010);
    c.StepStandby(false);
    EXPECT_EQ(c.GetStandby(), 1005);
    c.Swap();
    EXPECT_EQ(c.GetActive(), 1005);
    // Each pass offers 1007 and is refused. After these 20 counts the offer below is refused as
    // well, so the standby is still 1000; one more count opens it.
    for (int i = 0; i < 20; ++i) {
        c.ApplyStandby(1007);
        c.CountDown();
    }
    c.ApplyStandby(1007);
    EXPECT_EQ(c.GetStandby(), 1000) << "not before 21 counts";
    c.CountDown();
    // 1700 is now taken but limited to the top of the range, 1010.
    c.ApplyStandby(1700);
    EXPECT_EQ(c.GetStandby(), 1010);
    // The timer stops at -1 however long it is counted.
    for (int i = 0; i < 1000; ++i) c.CountDown();
    // Without the stop, the thousand further counts would have left it far below -1.
    EXPECT_EQ(c.GetSwapTimer(), -1);
}
}  // namespace
