#pragma once
// The TAKE OFF page (ids 18 and 90): V1, VR and V2, the take-off transition
// altitude, the flap and trim setting, FLEX TO TEMP and the thrust-reduction
// and acceleration altitudes of the plan; the departure runway and the
// characteristic speeds F, S and O. In CLIMB it gives way to the CLB page.
#include <cstdint>

#include "CAccelAltsPage.h"
#include "CMcduBasePage.h"

class CTakeOffPage : public CMcduBasePage {
public:
    CTakeOffPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;

private:
    // The entry records of the page as the base dispatch takes them; the
    // plan's record keeps each as a set flag and a value.
    void LoadEntries();
    void StoreEntries();
    void FlapsThsEntry(const char* scratch);
    void ShowVSpeed(int row, const IntEntry& entry);
    void Bind();

    CAccelAltsPage accelAlts_{0};
    IntEntry v1_{}, vr_{}, v2_{}, flex_{}, engOut_{};
    std::uint8_t flapsEntered_ = 0;
    std::uint8_t thsEntered_ = 0;
    char flapsText_[10] = "[ ]/";
    char thsText_[10] = "[ ]";
};
