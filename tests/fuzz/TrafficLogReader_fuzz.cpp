// TrafficLog.dat on any bytes, as a file: request after request through the
// recording, round twice when it has an end tag, around a position the input
// also gives. Every refused line lies within the lines read, no data set
// hands out more than the table may, and the title is one cut line.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "TrafficAnalyser.h"
#include "TrafficLogReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Bytes in(data, size);
    const double latitude = in.Take<double>();
    const double longitude = in.Take<double>();
    const std::string_view text = in.Rest();
    const std::string path = fuzz::WriteFile("TrafficLog.dat", text);
    TrafficLogReader reader;
    if (!reader.Open(path)) std::abort();
    TrafficAnalyser analyser;
    analyser.SetPosition(latitude, longitude);
    int rounds = 0, furthest = 0;
    // Each request reads a line at least; a rewind starts the next round.
    for (std::size_t request = 0; request <= 2 * text.size() + 8 && rounds < 2; ++request) {
        const TrafficLogReader::Step step = reader.ReadDataSet(analyser);
        if (step == TrafficLogReader::Step::kNothing) break;
        if (step == TrafficLogReader::Step::kEndTag) ++rounds;
        if (reader.GetLineNumber() > furthest) furthest = reader.GetLineNumber();
        if (reader.GetEntryNumber() < 0 || reader.GetAircraftChecked() > TrafficLogReader::kMaxEntryLines)
            std::abort();
        TrafficRecord out[TrafficTableArea::kRecordCount];
        const int n = analyser.GetAircraftInView(TrafficTableArea::kRecordCount, out);
        if (n < 0 || n > TrafficAnalyser::kMaxCounted) std::abort();
    }
    const RefusedLines& refused = reader.GetRefusedLines();
    if (refused.Count() > 0 && (refused.First() < 2 || refused.First() > furthest || !refused.Reason()[0]))
        std::abort();
    if (reader.GetTitle().size() >= TrafficLogReader::kLineSize || reader.GetTitle().find('\n') != std::string::npos)
        std::abort();
    return 0;
}
