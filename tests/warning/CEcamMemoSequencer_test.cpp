// The memo column of the E/WD from a real generic block: status memos and
// their colours, the sort order, overflow and affected-system memos, and the
// speed-brake timers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "CEcamMemoSequencer.h"
#include "EcamInterfaceData.h"
#include "EwdLineArea.h"

namespace {

// One frame at 60 Hz, the time each Step is told has passed.
constexpr double kDt = 1.0 / 60.0;
constexpr std::size_t kPhaseWord = 52264;
// Byte of the one-second flasher. Nothing toggles it here; a test sets the light or dark phase by
// hand.
constexpr std::size_t kFlasher1s = 5999;

struct Memo {
    std::string text;
    // In the expectations below 1 is red, 2 amber, 4 green and 9 the dim phase of a flashing memo.
    int colour;
    bool operator==(const Memo&) const = default;
};
// Lets a failed comparison print a memo as text and colour, such as PARK BRK/4, in place of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Memo& m) { return os << m.text << "/" << m.colour; }
using Memos = std::vector<Memo>;

// Fixture that runs a sequencer on the generic block and an EcamInterfaceData of its own. Tests
// set input bytes, run whole cycles and read the memo lines back from the block.
class MemoSequencerTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        data_ = std::make_unique<EcamInterfaceData>();
        memos_ = std::make_unique<CEcamMemoSequencer>();
        memos_->Initialise(block_, data_.get());
    }
    // The phase is held both in the block and in data_; the two are set together so that they
    // cannot disagree.
    void Phase(int phase) {
        Set<std::int32_t>(kPhaseWord, phase);
        data_->EcamFlightPhase = phase;
    }
    void Cycle(int n = 1) {
        // The sequencer spreads its work over 16 steps, one a frame, so a full pass takes 16/60 s,
        // about 0.27 s.
        for (int i = 0; i < 16 * n; ++i) memos_->Step(kDt);
    }
    Memos Shown() const {
        Memos out;
        const auto* area = reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) +
                                                                EwdLineArea::kMemoOffset);
        // Blank lines are skipped, so the result tells the order of the memos but not their row.
        // strnlen bounds the read when a text fills its field without a terminator.
        for (const EcamLineRecord& l : area->lines)
            if (l.text[0]) out.push_back({std::string(l.text, strnlen(l.text, sizeof l.text)), l.colour});
        return out;
    }

    std::unique_ptr<EcamInterfaceData> data_;
    std::unique_ptr<CEcamMemoSequencer> memos_;
};

TEST_F(MemoSequencerTest, StatusMemosShowInTheirColourByFlightPhase) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        int phase;
        bool engineRunning;
        Memo memo;
    };
    // Byte 97744 shows the role of the phase: the same input is green in phase 1 and amber in
    // phase 6. OnGround stays true throughout, so the RAT colour follows the phase as well.
    const Case cases[] = {
        {"park brk in phase 1", {{97744, 1}}, 1, false, {"PARK BRK", 4}},
        {"park brk in phase 6", {{97744, 1}}, 6, false, {"PARK BRK", 2}},
        {"park brk at the gate", {{49177, 1}}, 11, false, {"PARK BRK", 4}},
        {"apu avail", {{47217, 1}}, 1, false, {"APU AVAIL", 4}},
        {"apu bleed hides apu avail", {{47217, 1}, {47218, 1}}, 1, false, {"APU BLEED", 4}},
        {"ext pwr amber", {{57526, 1}}, 1, false, {"EXT PWR", 2}},
        {"n/w s disc, engine running", {{98681, 1}}, 2, true, {"N/W S DISC", 2}},
        {"rat out on the ground", {{59274, 1}}, 1, false, {"RAT OUT", 2}},
        {"rat out in flight", {{59274, 1}}, 6, false, {"RAT OUT", 4}},
        {"tcas stby", {{99152, 1}}, 6, false, {"TCAS STBY", 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the inputs of the case before. It also clears the phase word, so Phase has to come
        // after it.
        std::memset(Bytes(), 0, GenericBlock::kSize);
        data_->OnGround = true;
        data_->AnyEngineRunning = c.engineRunning;
        Phase(c.phase);
        for (const auto& [offset, value] : c.bytes) Bytes()[offset] = value;
        Cycle(2);
        // Equality with a one-memo list also proves that no other memo came up, as with APU AVAIL
        // hidden by APU BLEED.
        EXPECT_EQ(Shown(), Memos{c.memo});
    }
}

TEST_F(MemoSequencerTest, EveryMemoTakesPartAndTheSortKeepsEightLinesInClassOrder) {
    Phase(1);
    data_->OnGround = true;
    // Eleven green status memos.
    for (std::size_t offset : {98540u, 97125u, 61071u, 47218u, 97473u, 57525u, 97503u, 52670u, 97744u, 59153u,
                               96523u})
        Bytes()[offset] = 1;
    data_->ShownAffectedSystems[0] = 7;
    data_->ShownAffectedSystems[1] = 14;
    // The memos must be added after this step, or it would wipe them. The Cycle below then runs
    // steps 1 to 15 and the next step 0.
    memos_->Step(kDt);  // step 0 empties the list
    memos_->AddMemoLandAsapRed();
    memos_->AddMemoApOff();
    memos_->AddMemoApOff();  // one id is listed once
    Cycle();
    const Memos shown = Shown();
    // Fifteen memos compete for eight lines: two red and two amber come first, which leaves four
    // lines for the eleven green ones.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0], (Memo{"LAND ASAP", 1}));
    EXPECT_EQ(shown[1], (Memo{"A/P OFF", 1}));
    EXPECT_EQ(shown[2], (Memo{"*HYD", 2})) << "affected systems after the step-12 memos still count";
    EXPECT_EQ(shown[3], (Memo{"*FUEL", 2}));
    EXPECT_EQ(shown[4], (Memo{"IGNITION", 4}));
    EXPECT_TRUE(memos_->HasRedAsap());
    EXPECT_TRUE(memos_->HasRedMemo());
}

TEST_F(MemoSequencerTest, AnOverflowMemoNamesTheSystemAndHidesTheGreenMemos) {
    struct Case {
        const char* title;
        const char* word;
    };
    // The first two titles both give HYD, so the system is not just the first word of the title;
    // in ENG_1 the name ends at the underscore.
    for (const Case& c : {Case{"HYD G SYS LO PR", "HYD"}, Case{"G SYS LO PR", "HYD"}, Case{"ENG_1 FADEC A", "ENG"},
                          Case{"ELEC AC BUS 1", "ELEC"}}) {
        Phase(1);
        // Would show a green PARK BRK in phase 1, so its absence proves that the overflow memo
        // hides the green ones.
        Bytes()[97744] = 1;
        std::memset(data_->OverflowTitles, 0, sizeof data_->OverflowTitles);
        std::strcpy(data_->OverflowTitles[0], c.title);
        Cycle(2);
        EXPECT_EQ(Shown(), (Memos{{c.word, 2}})) << c.title;
    }
}

TEST_F(MemoSequencerTest, TheSpeedBrakeMemoFlashesAmberAfter50SecondsWithThrustInPhase6) {
    Phase(6);
    Bytes()[44440] = 1;
    Set<double>(47848, 20.0);
    Bytes()[kFlasher1s] = 1;
    const int frames = 49 * 60;
    // 2940 / 16 gives 183 whole cycles, or 2928 frames: 48.8 s, just short of the limit.
    for (int i = 0; i < frames / 16; ++i) Cycle();
    EXPECT_EQ(Shown(), (Memos{{"SPEED BRK", 4}}));
    // Eleven more cycles bring the total to 3104 frames, about 51.7 s. A timer that added one
    // frame time per cycle would stand near 3 s.
    for (int i = 0; i < 3 * 60 / 16; ++i) Cycle();
    EXPECT_GT(memos_->GetSpeedBrakeThrustTime(), 50.0) << "counts every frame";
    EXPECT_EQ(Shown(), (Memos{{"SPEED BRK", 2}}));
    Bytes()[kFlasher1s] = 0;
    Cycle(2);
    EXPECT_EQ(Shown(), (Memos{{"SPEED BRK", 9}})) << "dim in the dark phase";
    // Retracting the speed brake removes the memo and sets its timer back to zero, so a later
    // extension counts from the start.
    Bytes()[44440] = 0;
    Cycle(2);
    EXPECT_EQ(Shown(), Memos{});
    EXPECT_EQ(memos_->GetSpeedBrakeTime(), 0.0);
}

TEST_F(MemoSequencerTest, ClrOnTheFirstAffectedSystemsPageStepsToTheNext) {
    data_->AffectedSystems[0] = 7;
    data_->AffectedSystems[1] = 90;
    data_->AffectedSystemsCount = 2;
    EXPECT_TRUE(memos_->HasStatusSystems());
    data_->ClrPressedInFault = true;
    // CLR on the page of system 7 drops it from the affected list, and 90 moves up to the front.
    // The shown list keeps its entry until the STATUS page, 17, is up with CLR released.
    memos_->UpdateShownSystems(7);
    EXPECT_EQ(memos_->GetFirstAffectedSystem(), 90);
    EXPECT_EQ(data_->AffectedSystemsCount, 1);
    EXPECT_EQ(data_->ShownAffectedSystems[0], 7) << "the shown list is frozen";
    memos_->UpdateShownSystems(4);  // avionics ventilation shows on PRESS
    EXPECT_EQ(memos_->GetFirstAffectedSystem(), 0);
    memos_->UpdateShownSystems(17);
    data_->ClrPressedInFault = false;
    memos_->UpdateShownSystems(17);
    EXPECT_EQ(data_->ShownAffectedSystems[0], 0) << "STATUS releases the shown list";
}

}  // namespace

namespace {

// Both wide-body inputs stay set to the end, so the final list of LDG LT alone shows that they are
// ignored, not merely outranked.
TEST_F(MemoSequencerTest, NarrowBodyFitsReadTheirOwnInputsAndShowNoPackMemo) {
    memos_->SetNarrowBody();
    Phase(1);
    Set<std::int32_t>(97216, 7);  // pack flow LO: a wide-body memo only
    Bytes()[97125] = 1;           // the wide-body landing light byte
    Cycle(2);
    EXPECT_EQ(Shown(), Memos{});
    Bytes()[169460] = 1;  // the narrow-body landing light
    Cycle(2);
    EXPECT_EQ(Shown(), (Memos{{"LDG LT", 4}}));
}

}  // namespace
