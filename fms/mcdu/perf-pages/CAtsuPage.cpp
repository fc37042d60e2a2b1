// The ATSU DATA LINK page.
#include "CAtsuPage.h"

// Shows the fixed ATSU menu and leaves drawing and key handling to RunMenu of the base class.
CAtsuPage::CAtsuPage()
    : CSubsystemMenuPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AtsuPage $Revision: 1.0 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7240 AtsuPage.h $Revision: 1.0 $ ") {}

int CAtsuPage::Process(int key, const char* scratch, int pageId) {
    static const char* const kLines[12] = {"", "<ATC MENU      AOC MENU>", "", "", "", "", "", "", "", "",
                                           "", "                   COMM>"};
    // Indexed by key number, left side 1 to 6 and right side 7 to 12: entry 7 is AOC MENU, entry
    // 12 COMM.
    static const std::int32_t kTargets[13] = {0, 2001, 0, 0, 0, 0, 0, 2002, 0, 0, 0, 0, 13};
    return RunMenu(key, scratch, pageId, 2000, "ATSU DATA LINK", kLines, kTargets);
}
