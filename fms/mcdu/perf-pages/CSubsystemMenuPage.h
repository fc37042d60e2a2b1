#pragma once
// The base of the static menu pages of the MCDU subsystems (AIDS, ATSU DATA
// LINK, COMM MENU, CFDS): a white title, twelve fixed lines in white (label
// lines small, data lines large), the scratch-pad copy and the LSK links of
// the page, once a press.
#include <cstdint>

#include "CMcduBasePage.h"

class CSubsystemMenuPage : public CMcduBasePage {
public:
    CSubsystemMenuPage(const char* sourceIdent, const char* headerIdent);

protected:
    // One menu cycle: the pending Type I message goes when the page shown
    // before was another one (own id 0: kept), then the title and lines; an
    // LSK with a link (targets by key 1..12, 0 none) returns its target.
    int RunMenu(int key, const char* scratchPad, int pageId, int ownId, const char* title,
                const char* const lines[12], const std::int32_t targets[13]);

private:
    std::uint8_t released_ = 1;
};
