// The PFD drawn from records written into a real "GenericSimSharedMemory"
// block at their offsets, with the flash phase of that block.
#include "GenericSimBlockFixture.h"
#include "PfdFixture.h"

using namespace DisplayColour;

namespace {

// Unlike PfdUnit, this draws from the block the base class provides as block_, so the display and
// head are set up in SetUp, after the base has run.
struct LiveBlock : testsupport::GenericSimBlockTest {
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Pfd pfd;

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        display.SetDCAndBlock(&canvas, block_);
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        pfd.Initialise(DisplayHeadPlacement{0, 0.4625, 0, 0, 370, 370, &display, block_, nullptr});
        pfd.SetAltitudeTapeBitmapIds(166, 167);
    }
    void Draw() {
        const auto r = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(0));
        const auto b = DuRecord::ReadRecord<PfdBusRecord>(block_, DuRecord::PfdBusOffset(0));
        // The power state comes from the record just read, so a test changes it by writing the
        // record back to the block.
        pfd.Draw(DuRecord::HasBit(r.header.powered, DuRecord::kPfdLBit), r, b);
    }
};

TEST_F(LiveBlock, DrawsTheRecordsAtTheirOffsets) {
    PfdDuRecord record = PfdFixture::ReferenceRecord();
    record.ils191 = 1;
    DuRecord::WriteRecord(block_, DuRecord::PfdOffset(0), record);
    DuRecord::WriteRecord(block_, DuRecord::PfdBusOffset(0), PfdFixture::ReferenceBus());
    // The first officer's records are not the captain's.
    DuRecord::WriteRecord(block_, DuRecord::PfdOffset(1), PfdDuRecord{});
    // The addresses are literals: writing and reading through PfdOffset would still agree with
    // each other if an offset or the record layout moved, while these checks would fail.
    EXPECT_EQ(Byte(89332 + 13), DuRecord::kPfdLBit);
    EXPECT_EQ(GetField<float>(block_, 89332 + 32), 355.0f);
    EXPECT_EQ(Byte(92752 + 9), 1);
    EXPECT_EQ(GetField<std::uint16_t>(block_, 92752 + 10 + 14), 0x0211);

    Draw();
    EXPECT_EQ(picture.GetPixel(100, 212), 0x00C97636u);
    EXPECT_EQ(picture.GetPixel(100, 217), Brown);
    const draw::Rect marker = pfd.GetMarker().GetBounds();
    EXPECT_GT(probe::Of(picture, Cyan, marker).count, 5);
    // Only the flasher byte changes and the records stay as written, so the vanished marker shows
    // that the flash phase is taken from the block.
    Set<std::uint8_t>(GenericBlock::kHalfSecondFlasher, 1);
    Draw();
    EXPECT_EQ(probe::Of(picture, Cyan, marker).count, 0);
    // The unit's power bit cleared: black.
    record.header.powered = 0;
    DuRecord::WriteRecord(block_, DuRecord::PfdOffset(0), record);
    Draw();
    EXPECT_EQ(probe::NotOf(picture, 0).count, 0);
}

}  // namespace
