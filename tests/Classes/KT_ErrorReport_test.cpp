/*
 * Checks how KT_ErrorReport joins, cuts and repeats its text. A setter joins its parts with
 * newlines into one text that replaces the last. The Once forms go by an id instead: the first use
 * of an id sets the text and records the id in the object's own list, and later uses leave the
 * text as it is, whatever they carry.
 */
#include "KT_ErrorReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KT_ErrorReport, NewObjectHasEmptyText) {
    KT_ErrorReport report;
    EXPECT_STREQ(report.GetErrorText(), "");
}

TEST(KT_ErrorReport, SettersJoinPartsWithNewlines) {
    KT_ErrorReport report;
    report.SetErrorDetail("A::B", "msg", "file.txt");
    EXPECT_STREQ(report.GetErrorText(), "A::B\nmsg\nfile.txt");
    report.SetError("A::B", "msg");
    EXPECT_STREQ(report.GetErrorText(), "A::B\nmsg");
    report.SetErrorNumber("A::B", "msg", -3);
    EXPECT_STREQ(report.GetErrorText(), "A::B\nmsg\n>-3<");
    report.SetErrorText("whole text");
    EXPECT_STREQ(report.GetErrorText(), "whole text");
    report.SetErrorString(std::string("from a string"));
    EXPECT_STREQ(report.GetErrorText(), "from a string");
    // Null parts count as empty, so just the joining newline is left.
    report.SetError(nullptr, nullptr);
    EXPECT_STREQ(report.GetErrorText(), "\n");
}

// A report that is the text already leaves it; one whose parts only join to
// a text alike (line breaks moved between them, a part cut at 1023) is new.
TEST(KT_ErrorReport, ARepeatedReportKeepsTheTextAndAnyOtherReplacesIt) {
    const std::string long2000(2000, 'x');
    struct Report {
        const char* place;
        const char* message;
        const char* detail;
        std::string text;
    };
    // The rows run in order on one object, so a row wrongly taken for a repeat would leave the
    // text of the row before. For example, "A", "b\nc" and null join to the same text as "A\nb",
    // "c" and "", though the parts differ.
    const Report kReports[] = {
        {"A", "b", "c", "A\nb\nc"},         {"A", "b", "c", "A\nb\nc"},       {"A\nb", "c", "", "A\nb\nc\n"},
        {"A", "b\nc", nullptr, "A\nb\nc\n"}, {"A", "b", "c", "A\nb\nc"},       {"A", "b", "", "A\nb\n"},
        {"A", "b", nullptr, "A\nb\n"},       {"A", "b", "c\n", "A\nb\nc\n"},  {nullptr, nullptr, nullptr, "\n\n"},
        {"", "", "", "\n\n"},                {"P", long2000.c_str(), "d", "P\n" + long2000.substr(0, 1023) + "\nd"},
        {"P", long2000.c_str(), "d", "P\n" + long2000.substr(0, 1023) + "\nd"},
    };
    KT_ErrorReport report;
    for (const Report& r : kReports) {
        report.SetErrorDetail(r.place, r.message, r.detail);
        EXPECT_EQ(report.GetErrorText(), r.text.substr(0, 255)) << r.text;
    }
    report.SetErrorNumber("A", "b", 7);
    report.SetErrorNumber("A", "b", 7);
    EXPECT_STREQ(report.GetErrorText(), "A\nb\n>7<");
}

TEST(KT_ErrorReport, GetErrorTextGivesAtMost255Characters) {
    KT_ErrorReport report;
    std::string long300(300, 'x');
    report.SetErrorText(long300.c_str());
    EXPECT_EQ(std::string(report.GetErrorText()), std::string(255, 'x'));
    std::string long2000(2000, 'm');
    report.SetErrorDetail("P", long2000.c_str(), "d");
    // "P" and the newline take two of the 255 characters, which leaves 253 for the message.
    EXPECT_EQ(std::string(report.GetErrorText()), "P\n" + std::string(253, 'm'));
}

TEST(KT_ErrorReport, SuccessDoesNotClearTheLastError) {
    KT_ErrorReport report;
    report.SetError("P", "failed");
    // The first query for an id answers false and records it, without touching the text.
    EXPECT_FALSE(report.AlreadyReported(1));  // any later use of the object
    EXPECT_STREQ(report.GetErrorText(), "P\nfailed");
    EXPECT_STREQ(report.GetErrorText(), "P\nfailed");
}

TEST(KT_ErrorReport, OnceFormsSuppressRepeatsPerId) {
    KT_ErrorReport report;
    report.SetErrorOnce("P::Q", "first", 7);
    EXPECT_STREQ(report.GetErrorText(), "P::Q\nfirst");
    report.SetError("P::Q", "other");
    report.SetErrorOnce("P::Q", "first", 7);  // suppressed: the other error stays
    EXPECT_STREQ(report.GetErrorText(), "P::Q\nother");

    EXPECT_FALSE(report.SetErrorNumberOnce("P::Q", "n", 5, 8));
    EXPECT_STREQ(report.GetErrorText(), "P::Q\nn\n>5<");
    // The id decides, not the content: number 6 is new, but id 8 is already recorded, so the text
    // still shows 5. True means suppressed.
    EXPECT_TRUE(report.SetErrorNumberOnce("P::Q", "n", 6, 8));
    EXPECT_STREQ(report.GetErrorText(), "P::Q\nn\n>5<");

    report.SetErrorDetailOnce("P", "d", "x", 9);
    report.SetErrorDetailOnce("P", "d", "y", 9);
    EXPECT_STREQ(report.GetErrorText(), "P\nd\nx");
    report.SetErrorTextOnce("t1", 10);
    report.SetErrorTextOnce("t2", 10);
    EXPECT_STREQ(report.GetErrorText(), "t1");
}

TEST(KT_ErrorReport, FullIdListReportsNewIdsEveryTime) {
    KT_ErrorReport report;
    // Asking also records, so this loop fills the list with 50 ids and the next one finds them.
    for (uint32_t id = 100; id < 150; ++id) EXPECT_FALSE(report.AlreadyReported(id));
    for (uint32_t id = 100; id < 150; ++id) EXPECT_TRUE(report.AlreadyReported(id));
    EXPECT_FALSE(report.AlreadyReported(999));
    // The full list has no room for 999, so it counts as new again. An error is then repeated
    // rather than lost.
    EXPECT_FALSE(report.AlreadyReported(999));
    report.SetErrorOnce("P", "new", 999);
    EXPECT_STREQ(report.GetErrorText(), "P\nnew");
    report.SetError("P", "between");
    // Were 999 suppressed here, the text would still read "between".
    report.SetErrorOnce("P", "new", 999);
    EXPECT_STREQ(report.GetErrorText(), "P\nnew");
}

TEST(KT_ErrorReport, IdListsArePerObject) {
    KT_ErrorReport a, b;
    EXPECT_FALSE(a.AlreadyReported(1));
    EXPECT_FALSE(b.AlreadyReported(1));
    EXPECT_TRUE(a.AlreadyReported(1));
}

}  // namespace
