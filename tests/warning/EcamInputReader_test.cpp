// The warning computer's key and aircraft inputs read from a real generic
// block: set bytes, thresholds, the page and detent tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "EcamInputReader.h"
#include "EcamInterfaceData.h"

namespace {

class EcamInputReaderTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        // Word 0 stands for the T.O CONFIG key here, so a zeroed block would read as a key held
        // down. -1 must be in place before the first Read.
        Set<std::int32_t>(97784 + 4, -1);  // no panel button pressed
        reader_.Initialise(block_, &data_);
    }
    void Read(int steps = 1) {
        for (int i = 0; i < steps; ++i) reader_.Read(1.0 / 60.0, false);
    }
    EcamInterfaceData data_{};
    EcamInputReader reader_;
};

TEST_F(EcamInputReaderTest, AnyNonZeroByteIsSetAndNanFailsEveryThreshold) {
    Bytes()[47418] = 0x80;  // engine 1 running
    Bytes()[49109] = 0xFF;  // only the left main gear on the ground
    Bytes()[97784 + 9] = 2;  // RCL
    // A comparison with NaN is false, so neither the height nor the 47328 value passes its
    // threshold. The 80.0 at 47552 is well over 40, yet BothEnginesAbove40 stays false because
    // both values must pass.
    Set<double>(98392, std::numeric_limits<double>::quiet_NaN());
    Set<double>(47328, std::numeric_limits<double>::quiet_NaN());
    Set<double>(47552, 80.0);
    Read();
    EXPECT_TRUE(data_.Engine1Running);
    EXPECT_TRUE(data_.AnyEngineRunning && data_.OneEngineRunning);
    EXPECT_TRUE(data_.RclKey);
    EXPECT_FALSE(data_.OnGround);
    EXPECT_FALSE(data_.RadioHeightAbove40Ft);
    EXPECT_FALSE(data_.BothEnginesAbove40);
    EXPECT_NEAR(data_.AirborneTime, 1.0 / 60.0, 1e-12);

    Bytes()[49110] = 1;
    // The radio height is in metres: 12.2 / 0.3048 is about 40.03 ft, just over the limit. The
    // 40.5 on the next line is likewise barely above its own limit of 40.
    Set<double>(98392, 12.2);
    Set<double>(47328, 40.5);
    data_.ToConfigNormal = true;
    Read();
    EXPECT_TRUE(data_.OnGround);
    EXPECT_EQ(data_.AirborneTime, 0.0);
    EXPECT_TRUE(data_.RadioHeightAbove40Ft);
    EXPECT_FALSE(data_.ToConfigNormal) << "cleared above 40 ft";
    EXPECT_TRUE(data_.BothEnginesAbove40);
}

TEST_F(EcamInputReaderTest, TheToConfigKeyHolds20StepsAndEmerCancFollowsTheButtonWord) {
    Set<std::int32_t>(97784 + 4, 0);  // T.O CONFIG
    Read();
    EXPECT_TRUE(data_.ToConfigKey);
    EXPECT_FALSE(data_.EmerCancKey);
    Set<std::int32_t>(97784 + 4, 1);  // EMER CANC
    // The press was read in step 1. These 19 steps bring the count to 20 with the flag still set,
    // although the button word has moved on to another key; step 21 drops it.
    Read(19);
    EXPECT_TRUE(data_.ToConfigKey);
    EXPECT_TRUE(data_.EmerCancKey);
    Read();
    EXPECT_FALSE(data_.ToConfigKey);
}

TEST_F(EcamInputReaderTest, ThePageWordAndTheDetentWordsDecodeByTheirTables) {
    struct Page {
        std::int32_t word, page;
    };
    // Several words may share one page, as 6 and 30 both give 2. The last three words, 20, 0 and
    // -7, have no page of their own and give 128.
    for (const Page p : {Page{6, 2}, Page{30, 2}, Page{29, 3}, Page{21, 5}, Page{10, 6}, Page{12, 8}, Page{25, 11},
                         Page{22, 14}, Page{19, 17}, Page{20, 128}, Page{0, 128}, Page{-7, 128}})
        EXPECT_EQ(EcamInputReader::DisplayedPage(p.word), p.page) << p.word;

    struct Detent {
        std::int32_t word;
        const char* flags;  // flags 0..7
    };
    for (const Detent d : {Detent{0, "10110000"}, Detent{2, "01110000"}, Detent{3, "00111100"}, Detent{4, "00000110"},
                           Detent{5, "00000011"}, Detent{8, "00000011"}, Detent{6, "00011100"}, Detent{7, "00010110"},
                           Detent{9, "00000000"}, Detent{-1, "00000000"}}) {
        Set<std::int32_t>(47940, d.word);
        Read();
        std::string flags;
        // The flags are joined in index order, so the leftmost character is flag 0. Word 2 must
        // give "01110000", which means flags 1, 2 and 3 are set.
        for (bool f : data_.Engine2ThrustFlags) flags += f ? '1' : '0';
        EXPECT_EQ(flags, d.flags) << d.word;
    }
    Set<std::int32_t>(47940, 8);
    Set<std::int32_t>(91032, 15);
    Read();
    EXPECT_TRUE(data_.TakeoffThrustSet);
    EXPECT_EQ(data_.DisplayedSdPage, 11);
}

TEST_F(EcamInputReaderTest, PhaseFlagsInhibitInTakeoffAndLandingOnly) {
    // The loop runs past both ends of the inhibited ranges, to -1 and 12, to show that odd phases
    // inhibit nothing and are still copied unchanged into PhaseForInhibit.
    for (int phase = -1; phase <= 12; ++phase) {
        data_.EcamFlightPhase = phase;
        EcamInputReader::SetPhaseFlags(data_);
        EXPECT_EQ(data_.PhaseInhibit, (phase >= 3 && phase <= 5) || phase == 7 || phase == 8) << phase;
        EXPECT_EQ(data_.PhaseForInhibit, phase);
    }
}

}  // namespace
