/*
 * Runs the two forms of ReadRegularFile, into a string and into a FileBytes buffer, over one table
 * of files and compares bytes, sizes and refusal texts. The files are made first in a temporary
 * folder, and a missing file is tried last.
 */
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

#include "TestSupport.h"

namespace {

// Both forms of the whole-file read give the same bytes and the same refusals.
TEST(RegularFileTest, BothReadsGiveTheFileOrTheSameReason) {
    testsupport::TempDir temp;
    const std::string dir = temp.Path();
    // The length is given because the bytes contain zeros, at which a plain literal would be cut
    // short.
    const std::string binary("BM\0\0\x01\xff\0tail\n", 12);
    std::ofstream(dir + "/Picture.bmp", std::ios::binary) << binary;
    std::ofstream(dir + "/Empty.dat", std::ios::binary).flush();
    // One byte over 1 MB: refused at a limit of 1 << 20, read at 2 << 20.
    std::ofstream(dir + "/Big.dat", std::ios::binary) << std::string((1 << 20) + 1, 'x');
    // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo((dir + "/Pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::size_t limit;
        bool reads;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"/Picture.bmp", 1 << 20, true, binary, ""},
        {"/Empty.dat", 1 << 20, true, "", ""},
        {"/Big.dat", 1 << 20, false, "", "larger than 1 MB"},
        {"/Big.dat", 2 << 20, true, std::string((1 << 20) + 1, 'x'), ""},
        {"", 1 << 20, false, "", "not a regular file"},
        {"/Pipe", 1 << 20, false, "", "not a regular file"},
    };
    for (const Case& c : cases) {
        // An empty name leaves the folder itself as the path.
        const std::string path = dir + c.name;
        std::string text, textProblem, bufferProblem;
        platform::FileBytes buffer;
        // A wrong starting size shows that a refused read sets it back to 0.
        buffer.size = 99;
        EXPECT_EQ(platform::ReadRegularFile(path, c.limit, text, textProblem), c.reads) << c.name;
        EXPECT_EQ(platform::ReadRegularFile(path, c.limit, buffer, bufferProblem), c.reads) << c.name;
        EXPECT_EQ(text, c.bytes) << c.name;
        ASSERT_EQ(buffer.size, c.bytes.size()) << c.name;
        if (c.reads) EXPECT_EQ(std::string(buffer.data.get(), buffer.size), c.bytes) << c.name;
        else EXPECT_EQ(buffer.data, nullptr) << c.name;
        if (!c.reads) {
            EXPECT_EQ(textProblem, c.problem) << c.name;
            EXPECT_EQ(bufferProblem, c.problem) << c.name;
        }
    }
    std::string problem;
    platform::FileBytes missing;
    EXPECT_FALSE(platform::ReadRegularFile(dir + "/NoSuchFile.dat", 1 << 20, missing, problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
