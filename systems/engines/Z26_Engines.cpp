/*
 * Runs the engine container on every step and spreads the slower bookkeeping around it over four
 * phases, so that each engine's status record and nacelle temperature, and each lamp panel, is
 * refreshed once in four steps. Results pass through the shared block: the container's outputs are
 * read back from it, and lamps and temperatures are written to it. The inoperative texts and debug
 * pages follow on every step, after the phase work, and so see its results.
 */
#include "Z26_Engines.h"

#include <cmath>

#include "AirDataArea.h"
#include "ConfigControl.h"
#include "EngineBlock.h"
#include "EnginePanelFields.h"
#include "EngineTypeWord.h"
#include "FiniteField.h"
#include "FireSystemArea.h"
#include "KTP0001_02_Engines.h"
#include "LimitFunctions.h"
#include "Z26_EnginesOut.h"
#include "Z26_Eiu.h"

namespace {
using namespace engine_block;
using namespace engine_panel_fields;
constexpr std::size_t kAmbientTemperature = AirDataArea::kStaticTemperatureC;  // double, degrees C
// Malfunction bank and index of each lamp.
constexpr int kManStartBank = 2, kManStartIndex = 6;
constexpr int kN1ModeBank = 4, kN1ModeIndex = 14;
constexpr int kPanelLampBank = 2, kPanelLampIndex = 18;
}  // namespace

void Z26_Engines::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Engines",
                        {"%Z% Z26_Engines KT-P-0023-01 Z26_Engines.cpp $Revision: 1.6 $ ",
                         "%Z% Z26_Engines KT-P-0023-01 Z26_Engines.h $Revision: 1.3 $ ",
                         "%Z% Z26_Engines KT-P-0023-01 Z26_EnginesOut.h $Revision: 1.2 $ ",
                         "%Z% Z26_Engines KT-P-0023-01 Inops.cpp $Revision: 1.2 $ ",
                         "%Z% Z26_Engines KT-P-0023-01 Debug.cpp $Revision: 1.4 $ "});
}

// BaseModel has to be constructed first, because Bytes() reads its block pointer to place the four
// panel pointers.
Z26_Engines::Z26_Engines(void* block)
    : BaseModel(block),
      container_(std::make_unique<KTP0001_02_Engines>(block)),
      manualStartLamps_(Bytes() + kManualStartInput),
      manualStartSwitches_(Bytes() + kManualStartOutput),
      enginePanelLamps_(Bytes() + kEngineStartInput),
      enginePanelSwitches_(Bytes() + kEngineStartOutput) {
    debugPage_.SetDescriptor(kDebugPageId, kDebugSubPages, "Z26 ENGINES", block);
}

// Defined here because the header only forward-declares the container, and unique_ptr needs the
// complete type to delete it.
Z26_Engines::~Z26_Engines() = default;

void Z26_Engines::Initialise() {
    RegisterRevisions();
    container_->Initialise();
}

void Z26_Engines::Reset() { container_->Reset(); }

void Z26_Engines::ResetEngines() { container_->ResetEngines(); }

void Z26_Engines::Iterate(double dt) {
    if (!block_) return;
    // Each nacelle temperature is integrated once in four calls, so it takes four steps of time at
    // once: a dt of 0.05 s gives 0.2 s.
    const double dt4 = 4.0 * (FiniteOr(dt));
    // The phase advances before use, so the first call after construction runs phase 1 and the
    // order is 1, 2, 3, 0.
    if (++phase_ > 3) phase_ = 0;
    container_->Iterate(dt);
    switch (phase_) {
        case 0:
            // The status record goes first because the temperature update reads the engine state
            // from it.
            UpdateStatusRecord(0);
            UpdateNacelleTemperature(0, dt4);
            break;
        case 1:
            UpdateManualStartLamps(0);
            UpdateManualStartLamps(1);
            break;
        case 2:
            UpdateEnginePanelLamps(0);
            UpdateEnginePanelLamps(1);
            break;
        default:
            UpdateStatusRecord(1);
            UpdateNacelleTemperature(1, dt4);
            break;
    }
    UpdateInops();
    WriteDebugPages();
}

void Z26_Engines::UpdateStatusRecord(int e) {
    EngineStatusArea* record = engines_out::StatusArea(block_, e);
    container_->GetEngineTypeText(e, record);
    record->engineState = container_->GetEngineState(e);
}

void Z26_Engines::UpdateNacelleTemperature(int engine, double h) {
    const int e = LimitInt(0, engine, 1);
    const bool fire = Byte(block_, FireSystemArea::EngineFirePresent(e));
    const double ambient = GetFiniteField<double>(block_, kAmbientTemperature, 15.0);
    const double egt =
        GetFiniteField<double>(block_, engines_out::OutputField(e, offsetof(EngineOutputArea, egt)), 0.0);
    // Without fire, an EGT of 600 and an ambient of 15 give the first engine 180 + 30 + 15 + 8 =
    // 233 degrees.
    const double ceiling = (fire ? 300.0 : 180.0) + egt / 20.0 + ambient + (e == 0 ? 8.0 : 3.0);
    double& t = nacelleTemperature_[e];
    switch (engines_out::StatusArea(block_, e)->engineState) {
        case kStopping: t -= 0.2 * h; break;
        case kStarting: t += 0.1 * h; break;
        case kRunning: t += (fire ? 3.0 : 0.4) * h; break;
        default: t -= 0.1 * h; break;
    }
    // When a fire ends the ceiling falls by 120 degrees, and a hotter nacelle is cut to it in one
    // update. The stored value starts at 0 and is lifted to ambient at once in warmer air.
    t = Limit(ambient, t, ceiling);
    engines_out::StatusArea(block_, e)->nacelleTemperature = t;
}

void Z26_Engines::UpdateManualStartLamps(int e) {
    const std::size_t i = e == 0 ? 0u : 1u;
    // Each lamp has two bytes per engine: the first is held at 0 and the second carries the lamp
    // state. The subtraction turns a block offset into an index from the panel's own pointer.
    manualStartLamps_[kManStartLamp - kManualStartInput + 2 * i] = 0;
    manualStartLamps_[kManStartLamp - kManualStartInput + 2 * i + 1] =
        CheckMalfunction(manualStartSwitches_[kManStart - kManualStartOutput + i] != 0, kManStartBank, kManStartIndex);
    manualStartLamps_[kN1ModeLamp - kManualStartInput + 2 * i] = 0;
    manualStartLamps_[kN1ModeLamp - kManualStartInput + 2 * i + 1] =
        CheckMalfunction(manualStartSwitches_[kN1Mode - kManualStartOutput + i] != 0, kN1ModeBank, kN1ModeIndex);
    const std::int32_t type = Int(block_, EngineTypeWord::kOffset);
    // Byte 0 is shared by both engines, so the second call of the phase just writes the same value
    // again.
    manualStartLamps_[0] = type == EngineTypeWord::kTrent700 || type == EngineTypeWord::kPw4000;
}

void Z26_Engines::UpdateEnginePanelLamps(int e) {
    const std::size_t i = e == 0 ? 0u : 1u;
    // The fire and fault lamps of both engines use one malfunction bank and index, so that
    // malfunction acts on all four.
    enginePanelLamps_[kFireLamp - kEngineStartInput + i] =
        CheckMalfunction(Byte(block_, FireSystemArea::EngineFirePbLamp(e)), kPanelLampBank, kPanelLampIndex);
    enginePanelLamps_[kFaultLamp - kEngineStartInput + i] =
        CheckMalfunction(container_->GetEiu(e).IsFaultLampOn(), kPanelLampBank, kPanelLampIndex);
}
