// Offsets.Dat through the reader and the writer: every airport comes back
// with its ident, offset and name in its slot, and a line the reader refuses
// is written back as it was.
#include <gtest/gtest.h>

#include <string>

#include "AirportManager.h"
#include "OffsetsFile.h"
#include "TestSupport.h"

namespace {

std::string Saved(const std::string& lines, AirportManager& airports, testsupport::TempDir& dir) {
    testsupport::WriteFile(dir.File("Offsets.Dat"), std::string(OffsetsFile::kHeader) + lines);
    airports.ClearDataBase();
    EXPECT_TRUE(airports.ReadElevationFile(dir.File("Offsets.Dat").c_str()));
    std::string error;
    EXPECT_TRUE(OffsetsFile::Write(airports, dir.File("Saved.Dat"), error)) << error;
    const std::string text = testsupport::ReadFile(dir.File("Saved.Dat"));
    EXPECT_EQ(text.rfind(OffsetsFile::kHeader, 0), 0u) << text;
    return text.substr(std::string(OffsetsFile::kHeader).size());
}

TEST(OffsetsFile, LinesComeBackAsTheyWereRead) {
    struct Case {
        const char* line;
        const char* written;
    } cases[] = {
        {"EGLL|    0.0| LONDON\n", "EGLL|    0.0| LONDON\n"},
        {"KJFK|3|NEW YORK\n", "KJFK|    3.0| NEW YORK\n"},
        {"EHAM| -12.5| SCHIPHOL | NORTH\n", "EHAM|  -12.5| SCHIPHOL | NORTH\n"},  // a bar in the name stays in it
        {" AB| 7| N\n", " AB|    7.0| N\n"},
        // Refused by the reader, so kept as they were.
        {"|;|7|N\n", "|;|7|N\n"},
        {"|EGKK|  3.0| GATWICK\n", "|EGKK|  3.0| GATWICK\n"},
        {"LFPG|  -2.0|\n", "LFPG|  -2.0|\n"},
        {"NOBAR\n", "NOBAR\n"},
        {"EGCC| high| MANCHESTER\n", "EGCC| high| MANCHESTER\n"},
        {"EGPH| 1e300| EDINBURGH\n", "EGPH| 1e300| EDINBURGH\n"},
        {"EGPF| nan| GLASGOW\n", "EGPF| nan| GLASGOW\n"},
        // A name of the longest kept is written without a blank it would lose a character to.
        {"EGBB|1|" "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI\n",
         "EGBB|    1.0|ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI\n"},
        // A name cut inside a run of carriage returns keeps none at its end,
        // where the next read would take them for the line end.
        {"EGNX|0| ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH\r\r\r\r\r\r\r\r\r\rWXYZW\n",
         "EGNX|    0.0| ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH\n"},
    };
    testsupport::TempDir dir;
    AirportManager airports;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Saved(c.line, airports, dir), c.written);
    }
}

// The fuzzer's find: an ident-less line before the airports took the offset
// for the ident, was written as a comment line, and every later airport moved
// up a slot on the next read.
TEST(OffsetsFile, ALineWithoutItsIdentMovesNoAirport) {
    testsupport::TempDir dir;
    AirportManager airports;
    const std::string first = Saved("|;|7|N\nEGLL|   83.0| LONDON\nKJFK|   13.0| NEW YORK\n", airports, dir);
    const std::string again = Saved(first, airports, dir);
    EXPECT_EQ(again, first);
    AirportRecord record;
    ASSERT_TRUE(airports.GetAirportRecordFt(1, &record));
    EXPECT_STREQ(record.ident, "EGLL");
    ASSERT_TRUE(airports.GetAirportRecordFt(2, &record));
    EXPECT_STREQ(record.ident, "KJFK");
    EXPECT_DOUBLE_EQ(record.elevation, 13.0);
    EXPECT_EQ(airports.GetNumberOfBadLines(), 1 + 1) << "the header's blank line and the ident-less line";
}

}  // namespace
