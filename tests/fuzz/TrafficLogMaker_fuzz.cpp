// The sample traffic maker on any airway lines: it ends, and every record it
// writes holds ten fields whose numbers are finite.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "TrafficLogMaker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // each segment is looked at 200 times per airport
    std::istringstream airways(std::string(reinterpret_cast<const char*>(data), size));
    std::istringstream log(MakeTrafficLog(airways));
    std::string line;
    while (std::getline(log, line)) {
        if (line.rfind("####", 0) == 0 || line.find('|') == std::string::npos) continue;
        int fields = 1;
        for (char c : line) fields += c == '|';
        if (fields != 10) std::abort();
        // Call sign, "id", then eight numbers.
        std::size_t at = line.find('|', line.find('|') + 1);
        for (int i = 0; i < 8; ++i) {
            const double value = std::strtod(line.c_str() + at + 1, nullptr);
            if (!std::isfinite(value)) std::abort();
            at = line.find('|', at + 1);
        }
    }
    return 0;
}
