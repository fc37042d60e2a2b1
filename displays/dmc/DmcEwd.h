#pragma once
// The E/WD formatter of one display-management computer: engine gauges from
// bus 3, fuel on board, thrust-limit data, slat and flap indication and the
// autothrust block, into the DMC's E/WD area (the E/WD display-unit record).
// A wide-body and a narrow-body variant; other wirings write the units flag only.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "BaseDmc.h"
#include "DuRecord.h"

class KTP0001_02_ArincBus;
struct DmcSignal;

class DmcEwd : public BaseDmc {
public:
    DmcEwd(void* block, DisplaySystemData* data);
    ~DmcEwd() override;

    void BindArea(EwdDuRecord* ewd) { ewd_ = ewd; }
    void Iterate(double dt);

private:
    DmcSignal Engine(int signal, int e);
    void IterateWideBody();
    void IterateNarrowBody();
    void WriteFuelOnBoard(bool valid, double value, int status);
    void WritePredict(int e);
    void WriteOptionValues();
    void WriteLevers();
    void WriteWideSlatsFlaps();
    void WriteNarrowSlatsFlaps();

    void* block_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    double dt_ = 0.0;
    bool special_ = false;
    bool engineFlag_[2] = {};
    std::size_t thrustLimitArea_;
    bool overrideByte_ = false;
    std::int32_t startCounter_[2] = {};
    EwdDuRecord* ewd_ = nullptr;
};
