// The headless flights' only writer: the cockpit's inputs taken, every other
// place of the generic block and of the cockpit link refused unwritten.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cstdint>
#include <vector>

#include "CockpitShm.h"
#include "CockpitShmLink.h"
#include "FcuPanelOutputs.h"
#include "FlightInputs.h"
#include "FmsOutputArea.h"
#include "GenericBlockMap.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "OverheadSwitchAreas.h"
#include "PedestalPanelAreas.h"
#include "ShellFields.h"

namespace {

// Two zeroed buffers of the real sizes take the place of the shared block and the cockpit link, so
// the tests run without the program. A byte that is not zero later on was therefore put there by
// the test.
class FlightInputsTest : public ::testing::Test {
protected:
    // Attach keeps the bare pointers, so neither vector may be resized or assigned to after this;
    // a test that needs the earlier contents copies them out instead.
    void SetUp() override { inputs_.Attach(block_.data(), link_.data()); }
    // This holds only in a test that has written nothing itself; once LinkPanel has filled a
    // record, compare against a copy of the link.
    bool Untouched() const {
        for (std::uint8_t b : block_)
            if (b) return false;
        for (std::uint8_t b : link_)
            if (b) return false;
        return true;
    }
    std::vector<std::uint8_t> block_ = std::vector<std::uint8_t>(GenericBlock::kSize);
    std::vector<std::uint8_t> link_ = std::vector<std::uint8_t>(CockpitShm::kBlockSize);
    FlightInputs inputs_;
};

TEST_F(FlightInputsTest, TakesThePanelsAndTheMcduKeyRecords) {
    const struct {
        const char* name;
        std::size_t offset, bytes;
    } taken[] = {
        {"BAT 1", ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, bat1), 1},
        {"the FCU's selected altitude", FcuPanelOutputs::kOffset + offsetof(FcuPanelOutputs, selectedAltitude), 2},
        {"the park brake", ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn), 1},
        {"the left MCDU's line key", McduKeyRecord::kWideBodyOffset + offsetof(McduKeyRecord, keyCode), 4},
        {"the right MCDU's scratch pad", McduKeyRecord::kWideBodyOffset + sizeof(McduKeyRecord) +
                                             offsetof(McduKeyRecord, scratchPadText), 25},
        {"the cockpit area's last byte", GenericBlock::kCockpitAreaEnd - 1, 1},
    };
    // The longest row writes 25 bytes and its last one must read 7, so a longer row needs more
    // sevens here.
    const std::uint8_t bytes[32] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    for (const auto& c : taken) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(inputs_.Put(c.offset, bytes, c.bytes));
        EXPECT_EQ(block_[c.offset], 7);
        // Checking the last byte as well as the first shows that the whole count was copied.
        EXPECT_EQ(block_[c.offset + c.bytes - 1], 7);
    }
    // Side 0 adds nothing to the record offset and side 1 adds one record size. The loop filled
    // the right scratch pad, so the text read below can come only from this call.
    EXPECT_TRUE(inputs_.SetMcduKey<std::int32_t>(0, offsetof(McduKeyRecord, functionKey), 5));
    EXPECT_TRUE(inputs_.SetScratchPad(0, "VPB"));
    const auto& keys = *reinterpret_cast<const McduKeyRecord*>(block_.data() + McduKeyRecord::kWideBodyOffset);
    EXPECT_EQ(keys.functionKey, 5);
    EXPECT_STREQ(keys.scratchPadText, "VPB");
}

TEST_F(FlightInputsTest, RefusesEveryOtherPlaceOfTheBlockUnwritten) {
    const std::uint8_t bytes[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    // The row across the end starts on an allowed byte, but its 2 bytes exceed the 1 byte left.
    // The last row starts on an allowed place too and is refused for its zero count.
    const struct {
        const char* name;
        std::size_t offset, bytes;
    } refused[] = {
        {"V2 of the flight management", ShellField::kV2, 8},
        {"the iteration rate", GenericBlock::kIterationRate, 4},
        {"the state word", GenericBlock::kSimStateWord, 4},
        {"the flight management's outputs", FmsOutputArea::kOffset, 8},
        {"the MCDU screen", McduScreenBlock::kOffset, 2},
        {"the byte before the panels", FlightInputs::kPanelInputs - 1, 1},
        {"across the cockpit area's end", GenericBlock::kCockpitAreaEnd - 1, 2},
        {"the options after it", GenericBlock::kOptionsArea, 1},
        {"nothing", ElecPanelSwitches::kOffset, 0},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Put reports a refusal as a test failure itself. The macro catches it and demands exactly
        // one, so a place wrongly taken fails here as well, by the text.
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(inputs_.Put(c.offset, bytes, c.bytes)), "refused");
    }
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(inputs_.Set<double>(ShellField::kV2, 155.0)), "no cockpit input");
    EXPECT_TRUE(Untouched());
}

// The link: a panel's record taken, flagged and filled from the panel's
// bytes the first time; the frame counter, the lamp areas and the bytes
// around the records refused.
TEST_F(FlightInputsTest, TakesOnlyThePanelRecordsOfTheLink) {
    // This must be set before the first LinkPanel call, which is the one that copies the panel's
    // bytes into the link.
    block_[FcuPanelOutputs::kOffset + offsetof(FcuPanelOutputs, selectedAltitude)] = 50;
    FcuPanelOutputs* fcu = inputs_.LinkPanel<FcuPanelOutputs>();
    ASSERT_NE(fcu, nullptr);
    // LinkPanel sets the record's first byte to 1 after the copy; the other way round, the panel's
    // own byte would overwrite the flag.
    EXPECT_EQ(fcu->external, 1);
    EXPECT_EQ(fcu->selectedAltitude, 50) << "the panel's own setting";
    fcu->selectedAltitude = 350;
    // The second call finds the flag set and skips the copy. Were it to copy again, this would
    // read 50.
    EXPECT_EQ(inputs_.LinkPanel<FcuPanelOutputs>()->selectedAltitude, 350) << "taken once";
    // PutLink takes an offset into the link, while LinkPanel gives back a pointer, so the offset
    // is worked out from the two.
    const std::size_t record = static_cast<std::size_t>(reinterpret_cast<std::uint8_t*>(fcu) - link_.data());
    const std::uint8_t one = 1;
    EXPECT_TRUE(inputs_.PutLink(record + offsetof(FcuPanelOutputs, ap1Button), &one, 1));
    EXPECT_EQ(fcu->ap1Button, 1);
    EXPECT_NE(inputs_.LinkPanel<ParkBrakeOutputs>(), nullptr);

    // The copy is taken after the last accepted write, as the link is no longer all zero.
    const std::vector<std::uint8_t> before = link_;
    for (std::size_t offset : {CockpitShmLink::kFrameCounter, CockpitShmLink::kRequestArea1,
                               CockpitShmLink::kLampArea1, CockpitShmLink::kLampArea3, CockpitShm::kUsersCounter}) {
        SCOPED_TRACE(offset);
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(inputs_.PutLink(offset, &one, 1)), "no panel record");
    }
    EXPECT_TRUE(link_ == before) << "a refused place written";
}

}  // namespace
