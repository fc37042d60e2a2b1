// Random route sets and ND records through the map engine and the five ND
// pages: NaN positions and radii, any waypoint type, slots from 250, any
// mode code, range and up direction, with random flight-management marks
// (extras, approach, arc, intercept and level-off points) and traffic
// options. Nothing may read outside a buffer or turn a bad number into a pixel.
#include <cstdint>
#include <cstring>
#include <vector>

#include "BlockField.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "FmsNdBlock.h"
#include "GenericBlockMap.h"
#include "NavDisplay.h"
#include "Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> block(GenericBlock::kSize);
    static draw::Picture picture(370, 370);
    static draw::Canvas canvas(&picture);
    static NavDisplay* nd = [] {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        auto* head = new NavDisplay;
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = p.bottom = 370;
        p.block = block.data();
        head->Initialise(p);
        return head;
    }();
    if (size < sizeof(NdDuRecord)) return 0;
    NdDuRecord record;
    std::memcpy(&record, data, sizeof record);
    data += sizeof record;
    size -= sizeof record;
    std::memcpy(block.data() + DuRecord::NdOffset(0), &record, sizeof record);
    block[DuRecord::NdAuxOffset(0) + 137] = 1;
    // The flight-management area from its map values on, and the traffic options.
    constexpr std::size_t kMarks = 360 - 176, kOptions = 68;
    if (size >= kMarks + kOptions) {
        std::memcpy(block.data() + FmsNdBlock::kOffset + 176, data, kMarks);
        std::memcpy(block.data() + DuRecord::NdAuxOffset(0) + 52, data + kMarks, kOptions);
        data += kMarks + kOptions;
        size -= kMarks + kOptions;
    }
    // The rest: route records, each with its slot and the set's count.
    static std::uint32_t counter = 0;
    ++counter;
    while (size >= sizeof(FmsNdWaypointRecord) + 2) {
        const std::int16_t count = static_cast<std::int16_t>(data[0] | data[1] << 8);
        SetField<std::uint32_t>(block.data(), 95928, counter);
        SetField<std::int16_t>(block.data(), 95832, count);
        SetField<std::int16_t>(block.data(), FmsNdBlock::kOffset + 272, count);
        std::memcpy(block.data() + 95936, data + 2, sizeof(FmsNdWaypointRecord));
        nd->UpdateData(record);
        data += sizeof(FmsNdWaypointRecord) + 2;
        size -= sizeof(FmsNdWaypointRecord) + 2;
    }
    nd->UpdateData(record);
    for (std::int32_t mode : {record.header.page, 1, 2, 3, 4, 5}) {
        record.header.page = mode;
        nd->Draw(true, record, &canvas);
    }
    return 0;
}
