// The E/WD head drawn from an E/WD display-unit record and two line areas of
// any bytes, as the display-management computers and the warning computer
// (or a later peer) may leave them in the block: the first 352 bytes are the
// record, the next 268 the warning area, the next 268 the memo area, then a
// byte of flashers, the fit and the frame counter's step.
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
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Ewd ewd;

    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        ewd.Initialise(DisplayHeadPlacement{0, 0.4625, 0, 0, 370, 370, &display, block.data(), nullptr});
    }
};

std::size_t Take(const uint8_t* data, size_t size, std::size_t from, void* to, std::size_t n) {
    if (size <= from) return 0;
    const std::size_t k = size - from < n ? size - from : n;
    std::memcpy(to, data + from, k);
    return k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Unit unit;
    void* block = unit.block.data();
    EwdDuRecord record{};
    std::vector<unsigned char> lines(2 * sizeof(EwdLineArea), 0);
    Take(data, size, 0, &record, sizeof record);
    Take(data, size, sizeof record, lines.data(), lines.size());
    const std::size_t tail = sizeof record + lines.size();
    const std::uint8_t flags = size > tail ? data[tail] : 0;
    SetField<std::uint8_t>(block, GenericBlock::kHalfSecondFlasher, flags & 1);
    SetField<std::uint8_t>(block, GenericBlock::kOneSecondFlasher, (flags >> 1) & 1);
    unit.ewd.SetAircraftFit((flags & 4) ? 13 : 9);
    const std::uint32_t step = GetField<std::uint32_t>(block, GenericBlock::kModelStepCounter);
    SetField<std::uint32_t>(block, GenericBlock::kModelStepCounter, step + (flags >> 3) * 37u);
    // Through the block, as the display manager reads them.
    DuRecord::WriteRecord(block, DuRecord::kEwd, record);
    std::memcpy(unit.block.data() + EwdLineArea::kWarningOffset, lines.data(), lines.size());
    for (int frame = 0; frame < 2; ++frame)
        unit.ewd.Draw(DuRecord::ReadRecord<EwdDuRecord>(block, DuRecord::kEwd),
                      unit.block.data() + EwdLineArea::kWarningOffset, unit.block.data() + EwdLineArea::kMemoOffset,
                      &unit.canvas);
    return 0;
}
