/*
 * Reads small files line by line through InputFileClass and checks the lines, the line count, the
 * error texts and which files stay open. Each reader owns one file and its position in it, and the
 * tests interleave several readers to show that none disturbs another. A read returns false at the
 * end of the file or when no file is open. The static OpenFileCount counts over all readers, so a
 * file left open by one test would upset the counts in a later one.
 */
#include "InputFileClass.h"

#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

TEST(InputFile, ReadsLinesUntilTheEnd) {
    TempDir dir;
    WriteFile(dir.File("three.txt"), "one\r\ntwo\nthree");
    InputFileClass in;
    ASSERT_TRUE(in.SetInputFile(dir.File("three.txt")));
    EXPECT_TRUE(in.IsOpenOk());
    // Counting must not move the reading position: the first read below still gets the first line.
    EXPECT_EQ(in.GetNumberOfLines(), 3);
    char line[1024];
    std::string s;
    ASSERT_TRUE(in.ReadFromInputFile(line));
    // The \r goes but the \n stays, so callers have to expect it, except on a last line without
    // one.
    EXPECT_STREQ(line, "one\n");
    ASSERT_TRUE(in.ReadFromInputFile(s));
    EXPECT_EQ(s, "two\n");
    ASSERT_TRUE(in.ReadFromInputFile(line));
    EXPECT_STREQ(line, "three");
    EXPECT_FALSE(in.ReadFromInputFile(line));
    EXPECT_STREQ(line, "three");  // the buffer keeps its contents
    // Reading works again after the end was reached once the reader is back at the top.
    EXPECT_TRUE(in.GoToTop());
    ASSERT_TRUE(in.ReadFromInputFile(line));
    EXPECT_STREQ(line, "one\n");
}

TEST(InputFile, ALongLineArrivesInSeveralReads) {
    TempDir dir;
    // With its line end this is 2001 characters. A buffer of 1024 takes 1023 and the terminator,
    // which leaves 978 for the second read.
    WriteFile(dir.File("long.txt"), std::string(2000, 'x') + "\n");
    InputFileClass in(dir.File("long.txt"));
    char line[1024];
    ASSERT_TRUE(in.ReadFromInputFile(line));
    EXPECT_EQ(std::string(line), std::string(1023, 'x'));
    ASSERT_TRUE(in.ReadFromInputFile(line));
    EXPECT_EQ(std::string(line), std::string(977, 'x') + "\n");
    EXPECT_FALSE(in.ReadFromInputFile(line));
    // The count is of reads and not of line ends, so one long line counts as two.
    EXPECT_EQ(in.GetNumberOfLines(), 2);
}

TEST(InputFile, OpeningErrors) {
    InputFileClass in;
    EXPECT_FALSE(in.SetInputFile(""));
    EXPECT_STREQ(in.GetErrorText(), "InputFileClass::OpenInputFile\nNo valid File name given :>\n");

    EXPECT_FALSE(in.SetInputFile("/nonexistent/kpxvor.dat"));
    EXPECT_FALSE(in.IsOpenOk());
    EXPECT_STREQ(in.GetErrorText(),
                 "InputFileClass::OpenInputFile\nNo such file or directory\n/nonexistent/kpxvor.dat");
    // Counting without a file gives 0 and replaces the error text of the failed opening.
    EXPECT_EQ(in.GetNumberOfLines(), 0);
    EXPECT_STREQ(in.GetErrorText(), "InputFileClass::GetNumberOfLines\nFile not opened yet");
}

TEST(InputFile, ReadingAClosedFileReportsOncePerInstance) {
    TempDir dir;
    WriteFile(dir.File("a.txt"), "a\n");
    InputFileClass in(dir.File("a.txt"));
    in.ForceClose();
    char line[1024];
    EXPECT_FALSE(in.ReadFromInputFile(line));
    // The file name is still known after ForceClose and appears in the message.
    const std::string expected = "InputFileClass::ReadFromInputFile\nTrying to read before file is opened\n" + dir.File("a.txt");
    EXPECT_EQ(in.GetErrorText(), expected);
    // A different text makes it visible whether the second failing read writes its message again;
    // it must not.
    in.SetErrorText("other");
    EXPECT_FALSE(in.ReadFromInputFile(line));
    EXPECT_STREQ(in.GetErrorText(), "other");
}

// A reader used inside another, or one destroyed while another reads, must
// not close or replace the other reader's file.
TEST(InputFile, ReadersNeverCloseAnotherReadersFile) {
    TempDir dir;
    WriteFile(dir.File("outer.txt"), "o1\no2\no3\n");
    WriteFile(dir.File("inner.txt"), "i1\n");
    InputFileClass outer;
    ASSERT_TRUE(outer.SetInputFile(dir.File("outer.txt")));
    char line[1024];
    ASSERT_TRUE(outer.ReadFromInputFile(line));
    EXPECT_STREQ(line, "o1\n");
    {
        InputFileClass inner;
        ASSERT_TRUE(inner.SetInputFile(dir.File("inner.txt")));
        ASSERT_TRUE(inner.ReadFromInputFile(line));
        EXPECT_STREQ(line, "i1\n");
        // Reading the inner file to its end must leave the outer position alone.
        EXPECT_FALSE(inner.ReadFromInputFile(line));
    }
    { InputFileClass unused; }
    { InputFileClass named(dir.File("inner.txt")); }
    ASSERT_TRUE(outer.ReadFromInputFile(line));
    EXPECT_STREQ(line, "o2\n");
    // Only the outer file is left; the readers in the blocks above have released theirs.
    EXPECT_EQ(InputFileClass::OpenFileCount(), 1);

    // A second opening on the same reader replaces its own file only.
    ASSERT_TRUE(outer.SetInputFile(dir.File("inner.txt")));
    ASSERT_TRUE(outer.ReadFromInputFile(line));
    EXPECT_STREQ(line, "i1\n");
    EXPECT_EQ(InputFileClass::OpenFileCount(), 1);
    outer.ForceClose();
    EXPECT_EQ(InputFileClass::OpenFileCount(), 0);
}

TEST(InputFile, ReadersOneAfterTheOtherEachReadTheirOwnFile) {
    TempDir dir;
    WriteFile(dir.File("a.txt"), "a\n");
    WriteFile(dir.File("b.txt"), "b\n");
    char line[1024];
    InputFileClass first(dir.File("a.txt"));
    ASSERT_TRUE(first.ReadFromInputFile(line));
    EXPECT_STREQ(line, "a\n");
    InputFileClass second(dir.File("b.txt"));  // the first was never closed
    // Both readers are open now, and the second must get its own line.
    ASSERT_TRUE(second.ReadFromInputFile(line));
    EXPECT_STREQ(line, "b\n");
    // The first reader is at the end of its own one-line file.
    EXPECT_FALSE(first.ReadFromInputFile(line));
}

}  // namespace
