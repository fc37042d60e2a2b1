// The FCU logic with both EFIS panels and the autothrust over arbitrary values
// in the block fields they read (the FCU panel record, the EFIS input
// records, supplies, FMS speeds and altitudes, V2, flex, PFD limits, lever
// angles and detents, AFCS requests, gains) and in the bytes of buses 1 and
// 3: no crash, every target and command a number within its limits, and the
// texts they write terminated within their cells.
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BlockField.h"
#include "CAts.h"
#include "Fcu.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"

namespace {
using fuzz::BlockField;

std::vector<BlockField> BlockFields() {
    std::vector<BlockField> f;
    for (std::size_t d : {50008, 50064, 50208, 51056, 42352, 42400, 42424, 42624, 42712, 47840, 47888, 47496, 47720,
                          47320, 47544, 50784, 131296, 131304, 131312})
        f.push_back({d, 8});
    for (std::size_t w : {47936, 47940, 50512, 50516, 50520, 50524, 52260, 95472, 95480, 89404, 89408, 89420, 89424,
                          89428, 89676, 89680, 89692, 89696, 89700, 95436, 60568, 60744, 98796, 98816, 5988})
        f.push_back({w, 4});
    for (std::size_t h : {95288, 95292, 95296, 95370, 95368, 95470, 95478}) f.push_back({h, 2});
    for (std::size_t b : {2089, 2137, 5984, 5998, 5999, 49108, 49109, 49110, 50088, 50232, 50233, 50234, 50329, 50332,
                          50536, 50537, 50539, 50540, 50541, 50542, 50546, 50547, 50548, 50551, 50552, 50563, 50564,
                          50568, 50569, 55312, 55472, 44433, 44438, 95299, 95402, 95411, 47418, 47642, 47423, 47647,
                          88389, 88473, 51235, 51236})
        f.push_back({b, 1});
    f.push_back({97512, 32});  // the FCU panel record
    f.push_back({97576, 36});  // the EFIS panels' input records
    f.push_back({97612, 36});
    f.push_back({98684, 24});
    // Buses 1 and 3 in pieces of 16 bytes (a slot record) every 48 bytes.
    for (std::size_t bus : {GenericBlock::kArincBusArea, GenericBlock::kArincBusArea + 2 * GenericBlock::kArincBusSize})
        for (std::size_t at = 0; at + 16 <= GenericBlock::kArincBusSize; at += 48) f.push_back({bus + at, 16});
    return f;
}

bool Within(double x, double low, double high) { return std::isfinite(x) && x >= low && x <= high; }
bool Terminated(const unsigned char* at, std::size_t width) { return std::memchr(at, 0, width) != nullptr; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<BlockField> fields = BlockFields();
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    void* b = block.data();
    Fcu fcu(b);
    fcu.SetAircraftFit(8);
    fcu.Initialise();
    CAts ats(b);
    ats.SetAircraftFit(8);

    int step = 0;
    fuzz::FeedFields(fields, block.data(), data, size, [&](std::uint8_t count) {
        for (int i = 0; i <= count % 8; ++i, ++step) {
            fcu.Iterate(1.0 / 60.0);
            if (step % 2 == 0) ats.Iterate(2.0 / 60.0);
            else ats.SampleButtons();
        }
    });

    auto check = [](bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "out of its limits: %s\n", what);
        __builtin_trap();
    };
    check(Within(GetField<double>(b, 50216), -6.0, 6.0) && Within(GetField<double>(b, 50224), -6.0, 6.0), "commands");
    // The targets are the FCU logic's after a powered step (unpowered or frozen, they keep what the block holds).
    if ((block[96940] || block[96941]) && !block[GenericBlock::kTotalFreeze]) {
        check(Within(GetField<double>(b, 50008), 0.0, 1000.0), "speed target");
        check(Within(GetField<double>(b, 50064), 0.0, 1.0), "Mach target");
        check(Within(GetField<double>(b, 50016), 0.0, 500.0), "altitude window");
        check(Within(GetField<double>(b, 50040), 0.0, 359.0), "heading window");
        check(Within(GetField<double>(b, 50048), -6000.0, 6000.0), "V/S window");
        check(Within(GetField<double>(b, 50056), -9.0, 9.0), "FPA target");
        check(Within(GetField<double>(b, 50080), -1.0, 60000.0 * 0.3048), "altitude target");
    }
    for (std::size_t side : {92064u, 92408u})
        for (std::size_t cell : {10u, 26u, 42u, 234u}) check(Terminated(block.data() + side + cell, 14), "FMA cell");
    for (int n = 0; n < GenericBlock::kDebugLineCount; ++n)
        check(Terminated(block.data() + GenericBlock::DebugLineOffset(n), GenericBlock::kDebugLineSize), "debug line");
    return 0;
}
