// The CFDS menu: a static list of the report functions.
#include "CCmsPage.h"

// Runs the CFDS menu by handing RunMenu a fixed set of lines and a target table.
CCmsPage::CCmsPage()
    : CSubsystemMenuPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsPage $Revision: 1.0 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsPage.h $Revision: 1.0 $ ") {}

int CCmsPage::Process(int key, const char* scratch, int pageId) {
    static const char* const kLines[12] = {"", "<LAST LEG REPORT",      "", "<LAST LEG ECAM REPORT",
                                           "", "<PREVIOUS LEGS REPORT", "", "<AVIONICS STATUS",
                                           "", "<SYSTEM REPORT / TEST", "", ""};
    // The index is the key number, with 0 for no key; the entries from 6 on are not listed and are
    // therefore zero.
    static const std::int32_t kTargets[13] = {0, 1001, 1001, 1001, 1001, 1002};
    return RunMenu(key, scratch, pageId, 1000, "CFDS", kLines, kTargets);
}
