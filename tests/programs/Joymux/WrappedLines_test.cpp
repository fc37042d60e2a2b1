// A frame's lines of a text: broken at blanks that fit, long words broken at
// the edge, never within a UTF-8 character; a fixed pitch of 6 a byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WrappedLines.h"

TEST(WrappedLinesTest, EachLineIsBrokenToTheWidthAndNothingIsLost) {
    const WrappedLines::Measure pitch = [](const std::string& s) { return 6 * static_cast<int>(s.size()); };
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\ntwo\n", 60, {"one", "two"}},
        {"fits in ten", 66, {"fits in ten"}},  // exactly the width
        {"There appears to be no joysticks attached", 120,
         {"There appears to be", "no joysticks", "attached"}},
        {"a  b", 12, {"a", "b"}},  // the blanks of a break dropped
        {"abcdefghij", 24, {"abcd", "efgh", "ij"}},  // a long word at the edge
        {"Log\\Veltrane_LogFile.txt cannot", 60, {"Log\\Veltra", "ne_LogFile", ".txt", "cannot"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 18, {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"}},  // 3 bytes fit: one character
        {"x", 1, {"x"}},  // narrower than a character: one a line
        {"", 60, {}},
        {"\n\nend", 60, {"", "", "end"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = WrappedLines::Wrap(c.text, c.width, pitch);
        EXPECT_EQ(lines, c.lines) << c.text;
        // Only a line of one character may be wider than the frame.
        for (const std::string& line : lines) {
            if (line == "x") continue;
            EXPECT_LE(pitch(line), c.width) << c.text << ": " << line;
        }
    }
}
