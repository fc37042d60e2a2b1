#pragma once
// The GPS MONITOR page (65): for each receiver the present position, true
// track, UTC, ground speed, figure of merit, GPS altitude and mode, from the
// FMS inputs of the frame. It takes no entries: an LSK pressed with an empty
// scratch pad gives "NOT ALLOWED".
#include "CMcduBasePage.h"

class CGpsPage : public CMcduBasePage {
public:
    CGpsPage();
    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;

private:
    void ShowReceiver(int receiver, bool valid);
    std::uint8_t released_ = 1;
};
