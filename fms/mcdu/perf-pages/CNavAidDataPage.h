#pragma once
// The NAVAID look-up page (id 38): class, position, frequency, elevation and
// figure of merit of the navaids of an ident; the arrows page through them.
#include <cstdint>

#include "CMcduBasePage.h"

class CNavAidDataPage : public CMcduBasePage {
public:
    CNavAidDataPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;

private:
    std::uint8_t released_ = 1;
};
