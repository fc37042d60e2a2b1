#pragma once
// The SD formatter of one display-management computer. So far it keeps the
// SD page state and the DMC's ECAM control panel record (no page shown, no
// key lit) and leaves the body of the SD area zero; the SD pages fill it.
#include "BaseDmc.h"
#include "DuRecord.h"

class DmcSd : public BaseDmc {
public:
    static constexpr std::int32_t kNoPage = 126;  // "NONE"

    DmcSd(int dmcIndex, void* block, DisplaySystemData* data);
    ~DmcSd() override;

    void SetDisplayRecord(SdDuRecord* area) { sd_ = area; }
    void Iterate(int irSource, int adrSource, double dt);
    // Clears the timers and flags while the DMC is unpowered.
    void Reset();
    void ResetFaultLevels();
    void SetNarrowBody() override {}

private:
    void* block_;
    int dmcIndex_;
    SdDuRecord* sd_ = nullptr;
};
