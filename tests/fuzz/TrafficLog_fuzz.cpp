// Recorded traffic on any bytes: each line an aircraft line of the current
// data set, around a position the input also gives; the table never holds
// more than it may hand out.
#include <cstdlib>
#include <cstring>
#include <string>

#include "TrafficAnalyser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double position[2] = {51.0, 0.0};
    if (size >= sizeof position) {
        std::memcpy(position, data, sizeof position);
        data += sizeof position;
        size -= sizeof position;
    }
    TrafficAnalyser analyser;
    analyser.SetPosition(position[0], position[1]);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Lines arrive as the reader reads them: at most 255 characters.
        std::string line = text.substr(start, end - start < 255 ? end - start : 255);
        line.push_back('\0');
        if (analyser.AddRecord(line.data()) > TrafficAnalyser::kMaxCounted) std::abort();
        start = end + 1;
    }
    TrafficRecord out[TrafficTableArea::kRecordCount];
    const int n = analyser.GetAircraftInView(TrafficTableArea::kRecordCount, out);
    if (n < 0 || n > TrafficAnalyser::kMaxCounted || analyser.GetCount() != 0) std::abort();
    for (int i = 0; i < n; ++i)
        if (out[i].callSign[TrafficRecord::kCallSignLength] != '\0') std::abort();
    return 0;
}
