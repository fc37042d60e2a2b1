#pragma once
// The GO AROUND page (ids 73 and 95): the go-around characteristic speeds and
// the go-around thrust-reduction and acceleration altitudes over the
// destination, with the phase prompts.
#include <cstdint>

#include "CAccelAltsPage.h"
#include "CClbDesPage.h"

class CPerfGaPage : public CClbDesPage {
public:
    CPerfGaPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;

private:
    void Bind();

    CAccelAltsPage accelAlts_{1};
};
