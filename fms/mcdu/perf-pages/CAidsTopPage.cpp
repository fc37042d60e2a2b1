// The AIDS top page: a static menu without actions.
#include "CAidsTopPage.h"

// Shows the fixed AIDS menu by handing its texts and key targets to RunMenu of the base class,
// which does the drawing and the key handling.
CAidsTopPage::CAidsTopPage()
    : CSubsystemMenuPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AidsTopPage $Revision: 1.0 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7240 AidsTopPage.h $Revision: 1.0 $ ") {}

int CAidsTopPage::Process(int key, const char* scratch, int pageId) {
    static const char* const kLines[12] = {
        "   PARAMETER CALL UP",       "<LABEL            ALPHA>", " SPECIAL FUNCTION /",       "<REPROGRAMING    PCMCIA>",
        "                AIRLINE",    "<DAR RECRDNG  FUNCTIONS>", " STORED          STORED ", "<SAR DATA       REPORTS>",
        " MAN REQST    MAN REQST ", "<SRA RECRDNG    REPORTS>", "",                          "                   HELP>"};
    // Indexed by key number. All targets are zero, so the table names no page for any prompt.
    static const std::int32_t kTargets[13] = {};
    return RunMenu(key, scratch, pageId, 4000, "AIDS", kLines, kTargets);
}
