#pragma once
// A page that only names why nothing is there (NO FUNCTION, NOT SIMULATED):
// the title and blank lines in one colour; 6R returns to the page shown
// before, every other key is ignored.
#include <cstdint>

#include "CMcduBasePage.h"

class CBlankNoticePage : public CMcduBasePage {
public:
    CBlankNoticePage(const char* sourceIdent, const char* headerIdent, const char* title, int colour);

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;

private:
    const char* title_;
    int colour_;
    std::uint8_t released_ = 1;
};
