#include "CMcduMenuPage.h"

#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

const char CMcduMenuPage::kLayout[12][25] = {
    "                        ", "<                       ", "                        ", "<ATSU                   ",
    "                        ", "<AIDS                   ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                 RETURN>",
};

CMcduMenuPage::CMcduMenuPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7141 McduMenu $Revision: 1.6 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7141 McduMenuPage $Revision: 1.2 $ ") {
    // LSK 1L, 2L and 3L lead to their systems, LSK 6R is RETURN.
    entryTypes_[0] = entryTypes_[2] = entryTypes_[4] = 7;
    entryTypes_[11] = 8;
    isSetUp_ = 1;
}

int CMcduMenuPage::Process(int key, const char* scratchPad, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const int side = GetSide();
    std::int32_t& subsystem = d->McduSubsystem[side];
    if (GetLastPageId() != kMenuPage) {
        cfdsCountdown_ = -1;
        savedSubsystem_ = subsystem;
        subsystem = 0;
        ShowMessage("SELECT DESIRED SYSTEM", 0);
    }
    const bool powered = d->McduPowered[0] || d->McduPowered[1];
    McduTextRecord title{};
    CopyText(title.Text, "MCDU MENU", sizeof title.Text);
    title.Colour = kWhite;
    SendTitle(title);
    ShowLines(kLayout, kWhite);
    Write(0, 1, "FMC", powered ? kGreen : kAmber, true);
    if (side == 0) {
        Write(3, 0, "<", kWhite, true);
        if (cfdsCountdown_ >= 1) Write(3, 1, "CFDS (SEL)", kCyan, true);
        else Write(3, 1, "CFDS", kWhite, true);
    }
    SetScratchPad(scratchPad);

    const int effective = key == 1 && !powered ? 0 : key;
    int target = kMenuPage;
    int type = 0;
    bool returned = false;
    if (keyEdge_ && effective >= 0 && effective < 13) {
        type = HandleLsk(effective, FmcEntryRecord());
        switch (effective) {
            case 1:
                target = 10000;
                subsystem = 1;
                break;
            case 2:
                target = 2000;
                subsystem = 2;
                break;
            case 3:
                target = 4000;
                subsystem = 3;
                break;
            case 4:
                if (side == 0) cfdsCountdown_ = kCfdsDelay;
                else subsystem = 0;
                break;
            case 12:
                target = kReturnPage;
                subsystem = savedSubsystem_;
                returned = true;
                break;
            default: break;
        }
    }
    if (cfdsCountdown_ > -2) --cfdsCountdown_;
    if (cfdsCountdown_ == 0) {
        subsystem = 4;
        return 1000;
    }
    keyEdge_ = effective == 0 ? 1 : 0;
    if (returned) ClearMessage();
    return type == 7 || type == 8 ? target : kMenuPage;
}
