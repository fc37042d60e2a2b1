// The system fault reporter's readers over a fault area that another program
// wrote: the input fills the area (146624 to 157003) and the three E/WD
// bytes the merged list reads; the rest of the block is poisoned, so any
// read outside them fails. Every page, count, list and record reader runs,
// then a post and a clear; names read back must be terminated.
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CSystemFaultReporter.h"
#include "GenericBlockMap.h"
#include "SystemFaultArea.h"

namespace {
constexpr std::size_t kArea = SystemFaultArea::kOffset;
constexpr std::size_t kAreaSize = sizeof(SystemFaultArea);
constexpr std::size_t kShownBytes = 52312;  // red ASAP, amber ASAP, warning or caution shown
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> block(GenericBlock::kSize);
    ASAN_UNPOISON_MEMORY_REGION(block.data(), block.size());
    std::memset(block.data(), 0, block.size());
    std::memcpy(block.data() + kShownBytes, data, size < 3 ? size : 3);
    if (size > 3) std::memcpy(block.data() + kArea, data + 3, size - 3 < kAreaSize ? size - 3 : kAreaSize);
    const unsigned char page = size > 0 ? data[size - 1] : 0;

    CSystemFaultReporter reporter(block.data());
    // The first construction of the process cleared the levels; lay the
    // input over them again.
    if (size > 3) std::memcpy(block.data() + kArea, data + 3, size - 3 < kAreaSize ? size - 3 : kAreaSize);
    ASAN_POISON_MEMORY_REGION(block.data(), kShownBytes);
    ASAN_POISON_MEMORY_REGION(block.data() + kShownBytes + 3, kArea - kShownBytes - 3);
    ASAN_POISON_MEMORY_REGION(block.data() + kArea + kAreaSize, block.size() - kArea - kAreaSize);

    unsigned char lines[17 * 24];
    std::vector<unsigned char> shortBuffer(page % 5 * 24 + page % 7);
    for (int p = -1; p <= 4; ++p) {
        const int n = reporter.GetFaultPage(p, lines, sizeof lines, block.data());
        if (n < 0 || n > 17) std::abort();
        for (int i = 0; i < n; ++i)
            if (lines[i * 24 + 13] != 0) std::abort();  // a name of at most 13 characters
    }
    if (reporter.GetFaultPage(page, shortBuffer.data(), shortBuffer.size(), block.data()) * 24 >
        static_cast<int>(shortBuffer.size()))
        std::abort();
    reporter.GetFaultPage(page, nullptr, 0, block.data());
    reporter.CountFaults();
    reporter.IsListEmpty();
    std::int32_t l0, l1, l2;
    reporter.GetLevels(l0, l1, l2);
    reporter.DecayLevels();
    unsigned char out[400];
    reporter.GetTwoEntryList(out);
    reporter.CopyMaintenanceList(out, sizeof out);
    reporter.GetExcludedFault(out);
    reporter.GetStatusRecord(page % 45 - 3, out);
    reporter.GetSecondaryRecord(page % 35 - 3, out);
    reporter.GetRequestWord();
    reporter.GetAuralWord();

    reporter.PostFault("FUZZ SYSTEM NAME", 1 + page, page % 5);
    reporter.PostTriplexFault(page & 1, page & 2, page & 4, "TR", 700);
    reporter.ClearFault(1 + page);
    reporter.AddTwoLineFault("TWO LINE FAULT NAME", page);
    reporter.RemoveTwoLineFault(page);
    reporter.AddMaintenanceText("MAINTENANCE TEXT TOO LONG FOR IT", "CODE TOO LONG", page);
    reporter.RemoveMaintenanceText(page);
    ASAN_UNPOISON_MEMORY_REGION(block.data(), block.size());
    return 0;
}
