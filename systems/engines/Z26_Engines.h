#pragma once
// The engines model of the aircraft-model scheduler. It owns the engine
// container (both FADECs, the cores of the three engine types, the EIUs and
// the reversers) and, around the container's step, keeps on a four-phase
// cycle the engine status records, the nacelle temperatures, the lamps of the
// manual engine start panel and of the pedestal engine panel and the
// EPR-rated byte. After each step it posts its inoperative-system texts and,
// while its page is selected, writes the engines debug pages.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"

class KTP0001_02_Engines;

class Z26_Engines : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kEngines;
    static constexpr int kDebugSubPages = 22;
    // Inoperative-system identifiers.
    static constexpr std::int32_t kEiuFault = 2048;
    static constexpr std::int32_t kReverserFault = 2053;
    static constexpr std::int32_t kEngine1Fault = 2058;
    static constexpr std::int32_t kEngine2Fault = 2063;
    static constexpr std::int32_t kBothEnginesFault = 2068;
    static constexpr int kStatusRecordSize = 44;

    explicit Z26_Engines(void* block);
    ~Z26_Engines() override;

    void Initialise();
    // One engines step: 2 x dt on odd scheduler steps, dt in the trim pass.
    void Iterate(double dt);
    void Reset() override;
    // The instructor's at-gate reset.
    void ResetEngines();
    void UpdateInops() override;

    KTP0001_02_Engines& GetContainer() const { return *container_; }
    std::int32_t GetPhase() const { return phase_; }
    double GetNacelleTemperature(int engine) const { return nacelleTemperature_[engine == 0 ? 0 : 1]; }

private:
    static void RegisterRevisions();
    unsigned char* Bytes() const { return static_cast<unsigned char*>(block_); }
    void UpdateStatusRecord(int engine);
    void UpdateNacelleTemperature(int engine, double h);
    void UpdateManualStartLamps(int engine);
    void UpdateEnginePanelLamps(int engine);
    void FillStatusRecord(int engine);

    // Debug pages (Z26_EnginesDebug.cpp).
    void WriteDebugPages();
    void DebugOverview();
    void DebugLever(int engine);
    void DebugFadec(int engine);
    void DebugReverser(int engine);
    void DebugStart(int engine);
    void DebugFadecStart(int engine);
    void DebugOil(int engine);
    void DebugDegradation();
    void DebugAutothrust();
    void DebugFuelFlow(int engine);
    void DebugThrustLimits(bool epr);
    void DebugWindmill();
    void DebugFailures();
    void DebugThrustModel();
    void DebugEngineHeader(int line, int engine);

    std::int32_t phase_ = 0;
    std::unique_ptr<KTP0001_02_Engines> container_;
    unsigned char* manualStartLamps_;
    unsigned char* manualStartSwitches_;
    unsigned char* enginePanelLamps_;
    unsigned char* enginePanelSwitches_;
    DebugPage debugPage_;
    double nacelleTemperature_[2] = {};
    std::uint8_t statusRecord_[kStatusRecordSize] = {};
    // What the last inoperative-system pass posted, so that an unchanged
    // state is not posted again (-1 and true: unknown, as after a start on a
    // block that may hold the texts of an earlier run).
    int lastEiuState_ = -1;
    int lastReverserState_ = -1;
    bool enginePosted_[3] = {true, true, true};
};
