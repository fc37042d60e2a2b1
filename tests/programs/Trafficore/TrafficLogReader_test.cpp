// TrafficLog.dat through its reader, over real files: the lines it refuses,
// each named by its number (also after a line longer than a read), and
// files it cannot use, which give no traffic and no crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "TrafficAnalyser.h"
#include "TrafficLogReader.h"

namespace {
using Step = TrafficLogReader::Step;

constexpr const char* kAircraft = "BAW1|\"4CA123\"|10|51.1|0.1|0|2000|0|200|0\n";

struct Reading {
    int sets = 0;
    bool ended = false;
    int refused = 0, first = 0;
    std::string reason;
};

// Request after request up to the end tag or the end of the file.
Reading ReadThrough(const std::string& path) {
    TrafficLogReader reader;
    Reading r;
    if (!reader.Open(path)) return r;
    TrafficAnalyser analyser;
    analyser.SetPosition(51.0, 0.0);
    for (Step step; !r.ended && (step = reader.ReadDataSet(analyser)) != Step::kNothing;) {
        r.ended = step == Step::kEndTag;
        if (step == Step::kDataSet) ++r.sets;
    }
    r.refused = reader.GetRefusedLines().Count();
    r.first = reader.GetRefusedLines().First();
    r.reason = reader.GetRefusedLines().Reason();
    return r;
}

TEST(TrafficLogReader, RefusedLinesAreNamedByTheirNumber) {
    const std::string head = "title\n####_BEGIN_####\n####_ENTRY_0_#\n";
    const std::string tail = "####_ENTRY_END_####\n####_END_####\n";
    struct Case {
        const char* what;
        std::string text;
        int sets;
        bool ended;
        int first;  // 0: nothing refused
        const char* reason;
        int refused = 1;
    } cases[] = {
        {"a whole file", head + kAircraft + kAircraft + tail, 1, true, 0, ""},
        {"nine fields", head + kAircraft + "BAW2|1|10|51.1|0.1|0|2000|0|200\n" + tail, 1, true, 5,
         TrafficAnalyser::kTooFewFields},
        {"a longitude of 200", head + "BAW2|1|10|51.1|200|0|2000|0|200|0\n" + tail, 1, true, 4,
         "the latitude or the longitude is not a number of degrees within its limits"},
        {"an empty speed", head + kAircraft + kAircraft + "BAW2|1|10|51.1|0.1|0|2000|0||0\n" + tail, 1, true, 6,
         TrafficAnalyser::kNoNumber},
        {"a vertical speed nan", head + "BAW2|1|10|51.1|0.1|0|2000|0|200|nan\n" + tail, 1, true, 4,
         TrafficAnalyser::kNoNumber},
        // The rest of a line over 255 characters comes as a read of its own, under the same number.
        {"a long line", head + "BAW2|1|10|51.1|0.1|0|2000|0|200|0" + std::string(300, ' ') + "x\n" + kAircraft + tail,
         1, true, 4, TrafficAnalyser::kTooFewFields},
        {"a set out of order", "title\n####_BEGIN_####\n####_ENTRY_1_#\n" + std::string(kAircraft) + tail, 0, true, 3,
         TrafficLogReader::kPassedOver, 3},
        {"cut in its set", head + kAircraft + "BAW2|1|10|51", 1, false, 5, TrafficAnalyser::kTooFewFields},
        {"title only", "title\n", 0, false, 0, ""},
        {"empty", "", 0, false, 0, ""},
        {"binary", std::string("\x00\xff\x01|\n\x00", 6), 0, false, 0, ""},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WriteFile(dir.File("TrafficLog.dat"), c.text);
        const Reading r = ReadThrough(dir.File("TrafficLog.dat"));
        EXPECT_EQ(r.sets, c.sets);
        EXPECT_EQ(r.ended, c.ended);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.refused, c.first ? c.refused : 0);
        EXPECT_EQ(r.reason, c.reason);
    }
}

TEST(TrafficLogReader, AFolderOrNoFileIsNotOpenedAndGivesNoTraffic) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.File("TrafficLog.dat"));
    TrafficAnalyser analyser;
    for (const std::string& path : {dir.File("TrafficLog.dat"), dir.File("none.dat")}) {
        TrafficLogReader reader;
        EXPECT_FALSE(reader.Open(path)) << path;
        EXPECT_NE(std::string(reader.GetErrorText()), "") << path;
        EXPECT_EQ(reader.ReadDataSet(analyser), Step::kNothing) << path;
    }
}

}  // namespace
