// The APU and utility models reading a generic block that other programs
// wrote: each pair of input bytes picks a field they read (simulator control,
// air data, engines, hydraulic and pneumatic values, the bus table and supply
// bytes, annunciator supplies, navigation receivers, the heading on bus 1,
// panel bytes, malfunction records, the debug page selection) and how many
// steps follow; the field's new bytes come next. Every model then runs as the
// scheduler runs it, and what they publish must hold numbers. Links electrical.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BlockField.h"
#include "CComms.h"
#include "DdrmiInterface.h"
#include "DdrmiRecord.h"
#include "Doors.h"
#include "FireSystemModel.h"
#include "GenericBlockMap.h"
#include "MalfunctionRecord.h"
#include "PhaseOfFlightOut.h"
#include "Z26_Apu.h"
#include "Z26_ApuOut.h"
#include "Z26_Clock.h"
#include "Z26_ClockOut.h"
#include "Z26_IceProt.h"

namespace {
struct Field {
    std::size_t offset;
    std::size_t width;
};

std::vector<Field> InputFields() {
    std::vector<Field> f = {
        {2080, 16},  {GenericBlock::kTotalFreeze, 1}, {GenericBlock::kLampTestFlag, 1},
        {GenericBlock::kSimUtcTime, 4}, {GenericBlock::kSpeedFactor, 8},
        {42368, 8},  {42384, 8},  {42424, 8},  {42432, 8},  {42616, 8},                 // air data, ground speed
        {47328, 8},  {47344, 8},  {47552, 8},  {47568, 8},  {47418, 1},  {47642, 1},   // engines
        {47992, 8},  {48378, 1},  {49108, 3},  {49400, 8},  {49424, 8},  {49448, 8},
        {52276, 1},  {clock_out::kFlightTime, 8}, {57128, 4}, {57322, 1}, {57456, 4}, {57475, 1},
        {57528, 31}, {57560, 4},  {59552, 1},  {59568, 1},  {phase_of_flight::kFmgsPhase, 8},
        {51532, 64}, {GenericBlock::kDebugSelectedPage, 4},
        // Heading on bus 1: signal 20, slots 0 to 2.
        {GenericBlock::kArincBusArea + 80 + 20 * 48, 48}, {GenericBlock::kArincBusArea + 4, 3},
        // Panels: APU, anti-ice, APU fire, engine fire, cargo, clock and DDRMI, park brake,
        // ground test, switching selectors, RMPs and ACPs.
        {97109, 6},  {97192, 20}, {97284, 6},  {97296, 10}, {97320, 8},  {97678, 14},
        {97744, 1},  {97760, 1},  {97768, 4},  {97780, 4},  {97988, 42}, {97452, 14},
    };
    for (std::size_t record : {51696, 51920, 52032})  // VOR, ADF and DME receiver records
        for (std::size_t at = record; at < record + 112; at += 16) f.push_back({at, 16});
    for (std::size_t rmp : {97828, 97908, 97372})
        for (std::size_t at = rmp; at < rmp + 76; at += 16) f.push_back({at, 16});
    for (std::size_t b = 55312; b < 56912; b += 80) f.push_back({b, 1});  // bus powered bytes
    for (std::size_t b = 56920; b < 56966; b += 8) f.push_back({b, 8});   // consumer supplies
    for (int record : {25, 26, 29, 43, 48, 49, 92}) f.push_back({MalfunctionRecords::ActiveOffset(record), 1});
    return f;
}

void Require(bool holds) {
    if (!holds) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = InputFields();
    static std::vector<double> storage(GenericBlock::kSize / 8 + 1);
    void* block = storage.data();
    auto* bytes = static_cast<unsigned char*>(block);
    std::memset(bytes, 0, GenericBlock::kSize);
    Z26_Apu apu(block);
    Z26_IceProt ice(block);
    FireSystemModel fire(block);
    CComms comms(block);
    Doors doors(block);
    Z26_Clock clock(block);
    DdrmiInterface ddrmi(block);
    const int fit = size > 0 ? data[0] % 16 : 8;
    clock.SetAircraftFit(fit);
    comms.SetAircraftFit(fit);
    ddrmi.SetAircraftFit(fit);

    constexpr double kDt = 4.0 / 60.0;
    std::size_t at = 1;
    while (at + 2 <= size) {
        const Field& f = fields[data[at] % fields.size()];
        const int steps = data[at + 1] % 8;
        at += 2;
        const std::size_t n = f.width < size - at ? f.width : size - at;
        std::memcpy(bytes + f.offset, data + at, n);
        at += n;
        for (int step = 0; step <= steps; ++step) {
            fire.Iterate(kDt);
            comms.Iterate();
            ice.Iterate(kDt);
            apu.Iterate(kDt);
            ddrmi.Iterate(kDt);
            doors.Iterate(kDt);
            clock.Iterate(kDt);
        }
    }

    using namespace apu_out;
    for (std::size_t d : {kEgtLimit, kOutsideTemperature, kFlapPosition, kIndicatedEgt, kFuelFlow, kSpeed})
        Require(std::isfinite(GetField<double>(block, d)));
    for (std::size_t record : {DdrmiRecord::kWideBody, DdrmiRecord::kNarrowBody})
        for (std::size_t f : {std::size_t{16}, std::size_t{20}, std::size_t{24}})
            Require(std::isfinite(GetField<float>(block, record + f)));
    return 0;
}
