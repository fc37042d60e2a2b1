// The PFD heads drawn from display-unit and bus records of any bytes, as the
// display-management computers (or a later peer) may leave them: the first
// 272 bytes are the PFD record, the next 344 the bus record, then a byte of
// the flash phase, the choice of the wide- or narrow-body head and the power.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../displays/pfd/PfdRecords.h"
#include "BlockField.h"

namespace {

struct Heads : PfdUnit {
    Pfd narrow;
    Heads() {
        Place(narrow);
        narrow.SetNarrowBody();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Heads unit;
    PfdDuRecord record{};
    PfdBusRecord bus{};
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    if (size > sizeof record) {
        const std::size_t n = size - sizeof record;
        std::memcpy(&bus, data + sizeof record, n < sizeof bus ? n : sizeof bus);
    }
    const std::size_t tail = sizeof record + sizeof bus;
    const std::uint8_t flags = size > tail ? data[tail] : 0;
    void* block = unit.block.data();
    SetField<std::uint8_t>(block, GenericBlock::kHalfSecondFlasher, flags & 1);
    Pfd& head = (flags & 2) ? unit.narrow : unit.pfd;
    // Through the block, as the display manager reads them.
    DuRecord::WriteRecord(block, DuRecord::PfdOffset(0), record);
    DuRecord::WriteRecord(block, DuRecord::PfdBusOffset(0), bus);
    head.Draw((flags & 4) == 0, DuRecord::ReadRecord<PfdDuRecord>(block, DuRecord::PfdOffset(0)),
              DuRecord::ReadRecord<PfdBusRecord>(block, DuRecord::PfdBusOffset(0)));
    return 0;
}
