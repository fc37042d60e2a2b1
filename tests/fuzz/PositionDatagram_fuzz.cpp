// The position datagram from any snapshot of the "VisualInterface" block,
// and the earth viewer's parser of the tests on what it sent and on any text.
#include <cstdlib>
#include <cstring>

#include "../programs/Transponder/PositionListener.h"
#include "PositionDatagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    transponder_test::ParsedDatagram parsed;
    transponder_test::ParseDatagram(reinterpret_cast<const char*>(data), size, parsed);

    VisualSnapshot snapshot;
    std::memset(&snapshot, 0, sizeof snapshot);
    std::memcpy(&snapshot, data, size < sizeof snapshot ? size : sizeof snapshot);
    PositionDatagram d;
    d.counter = snapshot.localTime;
    d.latitude = snapshot.latitude;
    d.longitude = snapshot.longitude;
    d.altitude = snapshot.altitude;
    d.heading = snapshot.heading;
    d.tilt = snapshot.pitch;
    d.roll = snapshot.roll;
    d.time = snapshot.utcTime;
    char text[PositionDatagram::kBufferSize];
    const int n = d.Format(text, sizeof text);
    if (n == 0) return 0;
    // Sent: nine sound fields, never "nan" or a cut one.
    if (n > 255 || std::strstr(text, "nan") || std::strstr(text, "inf") ||
        !transponder_test::ParseDatagram(text, static_cast<std::size_t>(n), parsed))
        std::abort();
    return 0;
}
