// The AFCS with both channels over arbitrary values in the block fields they
// read (FCU targets and panel bytes, supplies, flight-control and gear bytes,
// ILS and flight-management values, minimums, gains) and in the bytes of
// avionics buses 1 to 4: no crash, and every command and bar it publishes is
// a number within its limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AfcsFields.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "GenericBlockMap.h"

namespace {
// One place in the block that the input may overwrite: where it starts and how many bytes it has.
struct Field {
    std::size_t offset;
    std::size_t width;
};

// The position in this list is what an input byte selects, so inserting or reordering entries
// changes what saved inputs do. The list and the four buses together must stay within 256, or the
// last ones can't be reached by one byte.
std::vector<Field> BlockFields() {
    std::vector<Field> f;
    for (std::size_t d : {50008, 50016, 50024, 50040, 50048, 50056, 50064, 50080, 51056, 98392, 98504, 43424, 42400,
                          44232, 44240, 44248, 48496, 50576, 50584, 50784, 131336, 131344, 131360, 131368, 131384,
                          131392, 131416, 131432, 131440, 131448, 131456, 131464, 131472})
        f.push_back({d, 8});
    for (std::size_t w : {51500, 51504, 51508, 51512, 95428, 95432, 95392, 95440, 95452, 89420, 89428, 89692, 89700,
                          44428, 50072, 50240, 50244, 52260, 52264, 95500, 95552, 89424, 89696, 97768, 97772, 44472,
                          44496, 44520, 55388, 55468, 2096, 38052})
        f.push_back({w, 4});
    for (std::size_t b : {2089, 2137, 2477, 5984, 5998, 5999, 49947, 49948, 50088, 50177, 50178, 50179, 50181,
                          50092, 50094, 51026, 51030, 51032, 51033, 51480, 51520, 51521, 56032, 56112, 56925, 56929,
                          56941, 56957, 56958, 56963, 59296, 59376, 59456, 59552, 59553, 59568, 44433, 44434, 44441,
                          44442, 44443, 44444, 44447, 44449, 44450, 88388, 88472, 88552, 89292, 95284, 95299, 95362,
                          95403, 95306, 159811, 159813, 159818, 58640, 58641, 58672, 58673})
        f.push_back({b, 1});
    for (std::size_t h : {95304, 95464})  // the descent path's vertical speed and the speed window's top
        f.push_back({h, 2});
    f.push_back({97512, 32});  // the FCU panel record
    return f;
}

// A NaN or an infinity fails whatever the limits are.
bool Within(double x, double low, double high) { return std::isfinite(x) && x >= low && x <= high; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = BlockFields();
    // Allocated once and zeroed for each input, before the AFCS is built on it, so a result
    // depends on the input alone.
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    void* b = block.data();
    CAfcs afcs(b);
    afcs.SetAircraftFit(8);

    std::size_t at = 0;
    // The input is a series of steps: a byte for the target, a byte for the number of iterations,
    // then the value to write.
    while (at + 2 <= size) {
        const std::size_t kind = data[at] % (fields.size() + 4);
        const std::uint8_t steps = data[at + 1];
        at += 2;
        if (kind < fields.size()) {
            const Field& f = fields[kind];
            // At the end of the input a value may be cut short: with 3 bytes left for an 8-byte
            // field, 3 are written and the other 5 keep what they had.
            const std::size_t n = f.width < size - at ? f.width : size - at;
            std::memcpy(block.data() + f.offset, data + at, n);
            at += n;
        } else {
            if (at + 2 > size) break;
            // Two bytes, low one first, give the place in the bus. The remainder leaves room for 8
            // bytes, so a write never runs into the next bus.
            const std::size_t offset = (data[at] | (data[at + 1] << 8)) % (GenericBlock::kArincBusSize - 8);
            at += 2;
            // The kinds after the last field are 0 to 3 here, one for each of four buses that lie
            // one after another.
            const std::size_t bus = GenericBlock::kArincBusArea + (kind - fields.size()) * GenericBlock::kArincBusSize;
            const std::size_t n = 8 < size - at ? 8 : size - at;
            std::memcpy(block.data() + bus + offset, data + at, n);
            at += n;
        }
        // Runs one to eight iterations of a sixtieth of a second: a byte of 10 gives 10 % 8 = 2
        // and so three. At least one follows each write, so the AFCS sees the value before the
        // next one comes.
        for (int i = 0; i <= steps % 8; ++i) afcs.Iterate(1.0 / 60.0);
    }

    using namespace afcs_fields;
    // The limits are checked once, on what the last iteration left in the block.
    if (!Within(GetField<double>(b, kPitchCommand), -100.0, 100.0) ||
        !Within(GetField<double>(b, kRollCommand), -35.0, 35.0) ||
        !Within(GetField<double>(b, kYawCommand), -1000.0, 1000.0) ||
        !Within(GetField<double>(b, kRudderTrimCommand), -6.0, 6.0))
        __builtin_trap();
    for (std::size_t side = 0; side < 2; ++side) {
        // The two sides' records are 32 bytes apart, and the first three doubles of each are
        // checked.
        const std::size_t fd = kFdRecords + 32 * side;
        if (!Within(GetField<double>(b, fd), -90.0, 90.0) || !Within(GetField<double>(b, fd + 8), -90.0, 90.0) ||
            !Within(GetField<double>(b, fd + 16), -90.0, 90.0))
            __builtin_trap();
    }
    return 0;
}
