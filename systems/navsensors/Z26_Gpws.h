#pragma once
// The GPWS of the Z26: the computer with the Z26's panel (the GPWS panel of
// the overhead and the glareshield GPWS, PULL UP and TERR ON ND push
// buttons), its gear and flap inputs, lights, fault report and debug pages
// ("  Z26 GPWS ", page 35). Run every fourth step with 4 dt.
#include "BaseModel.h"
#include "CGpwc.h"
#include "DebugPage.h"
#include "DebugPageIds.h"

struct GpwsPanelInputs;
struct GpwsPanelOutputs;

class Z26_Gpws : public CGpwc, public BaseModel {
public:
    static constexpr std::int32_t kFaultId = 1792;
    static constexpr int kDebugPageId = debug_page_ids::kGpws;
    static constexpr int kLightBank = 0;
    static constexpr int kLightIndex = 2;
    static constexpr int kTerrOnNdIndex = 19;

    explicit Z26_Gpws(void* block);
    ~Z26_Gpws() override;

    // Registers the idents of the GPWS sources.
    void Initialise();
    // The fault monitor.
    void UpdateInops() override { UpdateFault(); }

    // The four latched lights: GPWS captain, GPWS first officer, PULL UP captain, PULL UP first officer.
    bool GetLight(int i) const { return lights_[i < 0 || i > 3 ? 0 : i]; }

protected:
    void UpdateFault() override;
    bool IsGpwsButtonPressed() override;
    void ReadPanel() override;
    bool IsGearNotDown() override;
    void WriteOutputs() override;
    void SetModeValidity() override;
    void WriteDebugPages() override;
    void UpdateLandingFlaps() override;

private:
    using CGpwc::block_;

    void DebugPageStatus();
    void DebugPageModes();
    void DebugPageFlaps();
    bool Gate(bool condition, int index) const { return CheckMalfunction(condition, kLightBank, index); }

    GpwsPanelInputs* lamps_ = nullptr;
    GpwsPanelOutputs* buttons_ = nullptr;
    bool lights_[4] = {};
    std::uint8_t terrOnNdEnable_ = 0;
    DebugPage debug_;
};
