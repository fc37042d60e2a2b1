// The menu cycle of the subsystem menu pages.
#include "CSubsystemMenuPage.h"

#include "FmcSharedData.h"
#include "McduScreenBlock.h"
#include "TextFunctions.h"

using namespace mcducolour;

CSubsystemMenuPage::CSubsystemMenuPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent) {}

int CSubsystemMenuPage::RunMenu(int key, const char* scratch, int pageId, int ownId, const char* title,
                                const char* const lines[12], const std::int32_t targets[13]) {
    // A message the scratch pad shows goes; with none, or with the crew's
    // entry typed over it, nothing is posted (a clear posted then would take
    // the entry off the scratch pad).
    const McduScreenBlock* screen = Screen();
    const bool typed = ScratchEntryText(scratch)[0] != '\0';
    const bool shown = screen && screen->messageText[0] != '\0' && screen->messageText[0] != '@' && !typed;
    if (ownId != 0 && GetLastPageId() != ownId && GetFmcData() && shown) ClearMessage();
    McduTextRecord t{};
    CopyText(t.Text, title, sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    ShowPaddedLines(lines, kWhite);
    SetScratchPad(scratch);
    int next = pageId;
    if (released_ && key >= 1 && key <= 12 && targets[key] != 0) next = targets[key];
    released_ = key == 0 ? 1 : 0;
    return next;
}
