#pragma once
// The display-management computers' model ("DMCs model"), run every model
// step: the power of the three DMCs and the DMC switching by the aircraft
// wiring, the ECAM control panel model, the three DMCs, the copies of the
// selected DMC's areas into the six display units' records with their header
// bytes, the inoperative texts and the display-system debug page.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "DisplaySystemData.h"
#include "KT_Remember.h"

class Dmc;
class EcamCntlPanelModel;

class Z26_DisplaySystem : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kDisplaySystem;
    static constexpr int kDebugSubPages = 18;
    static constexpr int kHeadingWindowSeconds = 45;
    static constexpr int kInopBaseId = 16384;
    static constexpr std::uint32_t kSameFmgcRequest = 4;

    explicit Z26_DisplaySystem(void* block);
    ~Z26_DisplaySystem() override;

    bool Initialise();
    void SetAircraftFit(int fit) override;
    void UpdateInops() override;
    void Iterate(double dt);

    int GetAircraftFit() const { return fit_; }
    const DisplaySystemData& GetData() const { return data_; }
    Dmc& GetDmc(int index) { return *dmc_[index < 0 ? 0 : (index > 2 ? 2 : index)]; }
    bool IsHeadingWindowOpen() const { return headingWindowOpen_; }
    int GetStepCounter() const { return step_; }

private:
    // Wiring step, one third of the switching inputs per step.
    void WiringStep(int n);
    void PowerDmc(int index);
    void SelectDmcsZ26();
    void SelectDmcsZ15();
    void SelectSources(std::int32_t ir, std::int32_t adr, std::int32_t eis);
    void ReconfigureEcam();
    void ReadTransfers();
    void ReadEcamNdTransfer();
    bool PageKeyHeld() const;
    // Output writers.
    void WriteDu(int du);
    void ReadDuInputs(int du, std::uint8_t& power, std::uint8_t& switchedOn) const;
    void WriteDebugPage();
    void WriteDuStatusLines(int du, int dmcLine, const char* title);

    DisplaySystemData data_;
    std::unique_ptr<Dmc> dmc_[dmc::kDmcCount];
    std::unique_ptr<EcamCntlPanelModel> ecamPanel_;
    int step_ = 0;
    KT_Remember enginesStopped_;
    double lastFcuHeading_ = 0.0;
    std::int32_t headingWindowEnd_ = 0;
    bool headingWindowOpen_ = false;
    DebugPage debug_;
    DuInputs duThisStep_[dmc::kDuCount];
    int fit_ = 8;
};
