#include "NavDataFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

std::vector<std::string> ReadAll(const std::string& path, int* longLines) {
    NavDataFile file;
    std::vector<std::string> lines;
    if (!file.Open(path.c_str())) return lines;
    char line[256];
    while (file.ReadLine(line, sizeof line, sizeof line - 1)) lines.emplace_back(line);
    *longLines = file.GetNumberOfLongLines();
    return lines;
}

// A NUL byte in a line ends what the line gives, and a long line holding one
// is still passed over whole: its tail is not a line of its own, and the line
// after it is not taken for its tail.
TEST(NavDataFileLines, NulBytesNeitherSplitNorSwallowLines) {
    struct Case {
        const char* what;
        std::string first;  // the first line, without its line end
        std::string gives;  // what the reader gives of it, cut to 255 characters
        int longLines;
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"a short line", "AB" + nul + "CD", "AB", 0},
        {"a NUL in the first read of a long line", "AB" + nul + std::string(1100, 'X'), "AB", 1},
        {"a NUL in the rest of a long line", std::string(1100, 'X') + nul + "YZ", std::string(255, 'X'), 1},
        {"a NUL and a return at the end of a long line", "AB" + nul + std::string(1100, 'X') + "\r", "AB", 1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir.File("lines.dat"), c.first + "\nSECOND\nTHIRD\n");
        int longLines = -1;
        const std::vector<std::string> lines = ReadAll(dir.File("lines.dat"), &longLines);
        EXPECT_EQ(lines, (std::vector<std::string>{c.gives, "SECOND", "THIRD"}));
        EXPECT_EQ(longLines, c.longLines);
    }
}

}  // namespace
