// The COMM MENU page: the fixed prompts and their green texts.
#include "CCommPage.h"

using namespace mcducolour;

// Shows the COMM MENU as fixed white lines with green texts laid into their gaps. RunMenu handles
// the lines and the key and gives the next page id, which is returned unchanged after the green
// texts are written.
CCommPage::CCommPage()
    : CSubsystemMenuPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CommPage $Revision: 1.0 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7240 CommPage.h $Revision: 1.0 $ ") {}

int CCommPage::Process(int key, const char* scratch, int pageId) {
    static const char* const kLines[12] = {"COMM                COMM", "<                      >",
                                           "                 COMPANY", "                       >",
                                           "VHF 3",                    "<",
                                           "",                         "                       >",
                                           "",                         "",
                                           "RETURN TO",                "<"};
    // The index is the key number, so the last entry, for key 12, is the one with a target.
    static const std::int32_t kTargets[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13};
    const int next = RunMenu(key, scratch, pageId, 0, "COMM MENU", kLines, kTargets);
    struct GreenText {
        int row, column;
        const char* text;
    };
    // Rows and columns must fit the gaps in kLines: "STATUS" at column 17 ends at column 22, just
    // before the ">" in column 23.
    static const GreenText kTexts[] = {{0, 1, "INIT"},        {0, 17, "STATUS"},     {1, 19, "CALL"},
                                       {2, 1, "CONTROL"},     {3, 12, "MAINTENANCE"}, {5, 1, "ATSU DLK"}};
    for (const GreenText& t : kTexts) Write(t.row, t.column, t.text, kGreen, true);
    return next;
}
