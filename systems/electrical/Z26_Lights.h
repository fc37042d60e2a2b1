#pragma once
// The lights model: publishes the annunciator lamp test, the supply of the
// four lighting-transformer banks and of the annunciator control units,
// through which every model's lamps can light, drives one lamp of the
// light-switch panel and writes the "  LIGHTS ATA 33  " debug page. It runs
// every fourth step, one step after the electrical model.
#include <cstdint>

#include "DebugPage.h"
#include "DebugPageIds.h"
#include "Z26_LgtsPanel.h"

class Z26_Lights {
public:
    static constexpr int kDebugPageId = debug_page_ids::kLights;

    explicit Z26_Lights(void* block);
    ~Z26_Lights();
    Z26_Lights(const Z26_Lights&) = delete;
    Z26_Lights& operator=(const Z26_Lights&) = delete;

    // Registers the source idents; false without a block.
    bool Initialise();
    // The step takes no time: dt is not used.
    void Iterate(double dt);

private:
    void UpdateUnitSupplies();
    void UpdateLampTest();
    void WriteDebugPage();

    Z26_LgtsPanel panel_;
    // The supply of unit 1LP9 A2, which no bus feeds.
    std::uint8_t unit9A2Supply_ = 0;
    void* block_ = nullptr;
    DebugPage debug_;
};
