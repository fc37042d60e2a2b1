// The TCAS reading the traffic table that the traffic program writes in
// "VisualInterface": the input is the table (count, counters, status, 150
// records) followed by the own aircraft's fields of the generic block (air
// data, position and vertical speed, radio height, the panel words, buses
// and options); the computer then runs four seconds with a new frame each
// second, the records' counters advancing. Links navsensors.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "ArincBusArea.h"
#include "CTcasCmptr.h"
#include "CVisShm.h"
#include "GenericBlockMap.h"
#include "TrafficTable.h"

namespace {

struct Span {
    std::size_t begin, end;
};
// The generic-block fields the computer reads, in the order the input fills them.
constexpr Span kRead[] = {
    {2137, 2138},     // freeze
    {5984, 5985},     // lamp test
    {42320, 42448},   // air-data record (altitude)
    {42712, 42720},   // down velocity
    {43472, 43528},   // position
    {52264, 52268},   // ECAM phase
    {52682, 52684},   // GPWS terrain on display
    {52752, 52768},   // the published limits the list reads back
    {55312, 55313}, {55392, 55393}, {55472, 55473}, {55552, 55553},  // buses
    {63592, 63672},   // bus 1 LRI powered bytes
    {98200, 98232},   // panel words
    {98392, 98400},   // radio height
    {98557, 98558},   // TA-only request
    {98808, 98812},   // aircraft fit
    {99152, 99154},   // TCAS fitted, option toggle
};

// The blocks of this process's own namespace, set before the computer attaches them.
struct Namespace {
    Namespace() {
        const std::string name = "fuzz" + std::to_string(getpid()) + "_";
        setenv("VELTRANE_SHM_NAMESPACE", name.c_str(), 1);
    }
};

struct Computer {
    Computer() {
        tcas.SetPanelPointers();
    }
    Namespace ns;
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    CTcasCmptr tcas{block};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Computer* computer = new Computer;
    if (!computer->tcas.HasVisualInterface()) return 0;
    auto* bytes = static_cast<unsigned char*>(computer->block);
    std::memset(bytes, 0, GenericBlock::kSize);
    // The harness's own view of the block the computer attached.
    static CVisShm* visual = new CVisShm;
    auto* table = reinterpret_cast<TrafficTableArea*>(static_cast<unsigned char*>(visual->GetView()) +
                                                      TrafficTableArea::kOffset);
    std::size_t at = std::min(size, sizeof(TrafficTableArea));
    std::memcpy(table, data, at);
    std::memset(reinterpret_cast<unsigned char*>(table) + at, 0, sizeof(TrafficTableArea) - at);
    for (const Span& s : kRead) {
        if (at >= size) break;
        const std::size_t n = std::min(s.end - s.begin, size - at);
        std::memcpy(bytes + s.begin, data + at, n);
        at += n;
    }
    constexpr double kDt = 2.0 / 60.0;
    for (int step = 1; step <= 120; ++step) {
        computer->tcas.Iterate(kDt);
        if (step % 30 == 0) {
            table->updateCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(table->updateCounter) + 1u);
            for (TrafficRecord& r : table->records)
                r.updateCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(r.updateCounter) + 1u);
        }
    }
    return 0;
}
