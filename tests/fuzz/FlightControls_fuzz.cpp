// The flight-control model and the slat/flap system, with the hydraulic
// systems of their model, fed with arbitrary values in the block fields they
// read (sticks, pedals, levers, panel switches, supply and malfunction bytes,
// air-data and position values, words of other models) and in the bytes of
// avionics buses 1 and 3: no crash, and every published deflection stays a
// number within its travel.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "SlatFlapData.h"
#include "Z26_FlapSys.h"
#include "Z26_FltCtls.h"
#include "Z26_Hyd.h"

namespace {
// The width is also the most input a record of this kind takes, so it must match the size of what
// lies at the offset.
struct Field {
    std::size_t offset;
    std::size_t width;
};

// As a record selects its target by position, entries are best added with care: a new one shifts
// the later fields and both bus kinds, and existing inputs then write elsewhere. The selector byte
// covers at most 256 kinds, two of which are the buses.
std::vector<Field> BlockFields() {
    std::vector<Field> f;
    for (std::size_t d : {88400, 88408, 88424, 88480, 88488, 88504, 98832, 98864, 98896, 42344, 42352, 42608, 42656,
                          42664, 42672, 42680, 42728, 42808, 42816, 42824, 42848, 42968, 43000, 43176, 43184, 43192,
                          47320, 47544, 47840, 47888, 50336, 50344, 50352, 50480, 50488, 50496, 2384, 43328, 97816,
                          59304, 59384, 59464, 98392, 48464})
        f.push_back({d, 8});
    for (std::size_t w : {97804, 50240, 50244, 44412, 52260, 52264, 42984, 38052, 88384, 62808})
        f.push_back({w, 4});
    for (std::size_t b : {2083, 2089, 2137, 2377, 2477, 43320, 97263, 97264, 97265, 97275, 97276, 97277, 97749,
                          97750, 97751, 97752, 97753, 97811, 97823, 97824, 97825, 97826, 88472, 88552, 49108, 49109,
                          49110, 59296, 59312, 59376, 59392, 59456, 59472, 59552, 59553, 59568, 59821, 47418, 47642,
                          50329, 50332, 44447, 44448, 57577, 57585, 57601, 57609, 57625, 57633, 141216, 141296,
                          141056, 141136, 141376, 5984, 5998, 57530})
        f.push_back({b, 1});
    f.push_back({44420, 4});
    f.push_back({44424, 4});
    // A single entry covers all kCount bytes, so one record can set the whole range together. If
    // less input is left, only the start of the range changes.
    f.push_back({ElecConsumerPower::kOffset, ElecConsumerPower::kCount});
    return f;
}

// Both limits belong to the range, so a surface resting exactly on its stop passes, while NaN and
// infinities fail.
bool Within(double x, double low, double high) { return std::isfinite(x) && x >= low && x <= high; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = BlockFields();
    static std::vector<unsigned char> block(GenericBlock::kSize);
    // This has to come before the models are built on the block, and on every run, because the
    // static storage still holds what the previous input and its models wrote.
    std::memset(block.data(), 0, block.size());
    void* b = block.data();
    Z26_Hyd hydraulics(b);
    Z26_FltCtls controls(b);
    Z26_FlapSys flaps(b);
    // Counts control cycles over the whole run, not per record, so the slower models keep their
    // place in the four-cycle pattern when a new record begins.
    int cycle = 0;

    std::size_t at = 0;
    while (at + 2 <= size) {
        // With the 114 entries of the table, byte 113 picks the last field, 114 bus 1, 115 bus 3,
        // and 116 starts again at the first field.
        const std::size_t kind = data[at] % (fields.size() + 2);
        const std::uint8_t steps = data[at + 1];
        at += 2;
        if (kind < fields.size()) {
            const Field& f = fields[kind];
            const std::size_t n = f.width < size - at ? f.width : size - at;
            std::memcpy(block.data() + f.offset, data + at, n);
            at += n;
        } else {
            // Up to eight bytes anywhere in bus 1 or bus 3.
            if (at + 2 > size) break;
            const std::size_t offset = (data[at] | (data[at + 1] << 8)) % (GenericBlock::kArincBusSize - 8);
            at += 2;
            // Buses lie one after another from the start of the area, so index 0 is bus 1 and
            // index 2 is bus 3.
            const std::size_t bus = GenericBlock::kArincBusArea + (kind == fields.size() ? 0 : 2) * GenericBlock::kArincBusSize;
            const std::size_t n = 8 < size - at ? 8 : size - at;
            std::memcpy(block.data() + bus + offset, data + at, n);
            at += n;
        }
        for (int i = 0; i <= steps % 8; ++i) {
            // The top bit of the step byte holds the reset for all cycles of this record, and the
            // low three bits set their number: 0x83 runs four cycles with reset on, 0x03 the same
            // four with it off.
            controls.SetReset(steps & 0x80);
            controls.Iterate(1.0 / 60.0);
            // The increment here also serves the flap test below, so the two lines must stay in
            // this order. Hydraulics run in cycles 2, 6, 10 and flaps one cycle later in 3, 7, 11.
            // Each takes a step four times as long, which keeps its simulated time in line with
            // the controls.
            if (++cycle % 4 == 2) hydraulics.Iterate(4.0 / 60.0);
            if (cycle % 4 == 3) flaps.Iterate(4.0 / 60.0);
        }
    }

    const Z26_FltCtlsOut& out = controls.Out();
    // Only the final state is checked. An input too short for a record reaches these tests without
    // any model having been iterated.
    for (double e : out.surfaces.elevators)
        if (!Within(e, -15.0, 30.0)) __builtin_trap();
    for (double a : out.surfaces.ailerons)
        if (!Within(a, -25.0, 25.0)) __builtin_trap();
    for (double s : out.surfaces.spoilers)
        if (!Within(s, 0.0, 35.0)) __builtin_trap();
    if (!Within(out.surfaces.rudder, -30.0, 30.0) || !Within(out.cockpit.thsAngle, -14.0, 2.0) ||
        !Within(out.cockpit.rudderTrim, -29.2, 29.2))
        __builtin_trap();
    // These positions are read back from the block itself and need only be finite; the travel
    // limits above were applied to the model's own output.
    for (std::size_t f : {flight_control_surfaces::kElevatorPosition, flight_control_surfaces::kAileronPosition,
                          flight_control_surfaces::kRudderPosition, flight_control_surfaces::kSpoilerLeftPosition,
                          flight_control_surfaces::kStabiliserTrim})
        if (!std::isfinite(GetField<double>(b, f))) __builtin_trap();
    if (!Within(GetField<double>(b, flight_control_surfaces::kFlapLeftPosition), 0.0, 32.0) ||
        !Within(GetField<double>(b, flight_control_surfaces::kSlatLeftPosition), 0.0, 23.0) ||
        !std::isfinite(GetField<double>(b, slat_flap_fields::kVfe)))
        __builtin_trap();
    return 0;
}
