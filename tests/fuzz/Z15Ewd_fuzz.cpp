// The narrow-body E/WD at fit 13 drawn from E/WD records of any bytes, as
// the display computers (or a later peer) may leave them in the block: the
// first 352 bytes are the record, then a byte of flashers and four bytes of
// the frame counter, so that the IDLE flash deadline meets the counter's wrap.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "Ewd.h"
#include "EwdLineArea.h"
#include "GenericBlockMap.h"
#include "Picture.h"

namespace {
struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{800, 800};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Ewd ewd;

    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        SetField<std::int32_t>(block.data(), 98808, 13);
        ewd.Initialise(DisplayHeadPlacement{0, 1.0, 0, 0, 800, 800, &display, block.data(), nullptr});
        ewd.SetAircraftFit(13);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Unit unit;
    void* block = unit.block.data();
    EwdDuRecord record{};
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    const std::uint8_t flags = size > sizeof record ? data[sizeof record] : 0;
    std::uint32_t frame = 0xFFFFFF00u;
    if (size >= sizeof record + 5) std::memcpy(&frame, data + sizeof record + 1, sizeof frame);
    SetField<std::uint8_t>(block, GenericBlock::kHalfSecondFlasher, flags & 1);
    SetField<std::uint8_t>(block, GenericBlock::kOneSecondFlasher, (flags >> 1) & 1);
    DuRecord::WriteRecord(block, DuRecord::kEwd, record);
    for (int k = 0; k < 2; ++k) {
        SetField<std::uint32_t>(block, GenericBlock::kModelStepCounter, frame + 300u * static_cast<std::uint32_t>(k));
        unit.ewd.Draw(DuRecord::ReadRecord<EwdDuRecord>(block, DuRecord::kEwd), nullptr, nullptr, &unit.canvas);
    }
    return 0;
}
