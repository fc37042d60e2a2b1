// The PFD heads drawn from display-unit and bus records of any bytes, as the
// display-management computers (or a later peer) may leave them: the first
// 272 bytes are the PFD record, the next 344 the bus record, then the flash
// phase and the choice of the wide- or narrow-body head.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Pfd.h"
#include "Picture.h"

namespace {

struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Pfd wide;
    Pfd narrow;

    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = 370;
        p.bottom = 370;
        p.display = &display;
        p.block = block.data();
        wide.Initialise(p);
        narrow.Initialise(p);
        narrow.SetNarrowBody();
        wide.SetAltitudeTapeBitmapIds(166, 167);
        narrow.SetAltitudeTapeBitmapIds(166, 167);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Unit unit;
    PfdDuRecord record{};
    PfdBusRecord bus{};
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    if (size > sizeof record) {
        const std::size_t n = size - sizeof record;
        std::memcpy(&bus, data + sizeof record, n < sizeof bus ? n : sizeof bus);
    }
    const std::size_t tail = sizeof record + sizeof bus;
    const std::uint8_t flags = size > tail ? data[tail] : 0;
    SetField<std::uint8_t>(unit.block.data(), GenericBlock::kHalfSecondFlasher, flags & 1);
    Pfd& head = (flags & 2) ? unit.narrow : unit.wide;
    // Through the block, as the display manager reads them.
    DuRecord::WriteRecord(unit.block.data(), DuRecord::PfdOffset(0), record);
    DuRecord::WriteRecord(unit.block.data(), DuRecord::PfdBusOffset(0), bus);
    head.Draw((flags & 4) == 0, DuRecord::ReadRecord<PfdDuRecord>(unit.block.data(), DuRecord::PfdOffset(0)),
              DuRecord::ReadRecord<PfdBusRecord>(unit.block.data(), DuRecord::PfdBusOffset(0)));
    return 0;
}
