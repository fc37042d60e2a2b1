// The engine container: construction, the step order, resets, the EIUs, the
// lever rates, the fuel-used exchange and the accessors.
#include "KTP0001_02_Engines.h"

#include <cmath>
#include <cstring>

#include "Cf6Engine.h"
#include "ConfigControl.h"
#include "EngineBlock.h"
#include "EnginePanelFields.h"
#include "EngineTypeWord.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "Pw4000Engine.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"
#include "Trent700Engine.h"
#include "Z26_EnginesOut.h"
#include "Z26_Eiu.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
constexpr int kStartMessageSlot = 12;
constexpr double kQuickStartHold = 20.0;  // s of running cores after a quick start
// The counter is set to 8 and lowered in the same step, so it stands at 7 after the request step,
// at 0 after the eighth and at -1 in the ninth, which clears the bytes.
constexpr int kStartPulseSteps = 8;
constexpr int kLeverRateSteps = 5;

// Health factors of the cores, engine 0 then engine 1.
constexpr double kTrentHealth[2] = {0.824523, 0.92645};
constexpr double kCf6Health[2] = {0.83623, 0.96345};
constexpr double kPw4000Health[2] = {0.91623, 0.96345};
}  // namespace

void KTP0001_02_Engines::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "KTP0001_02_Engines",
                        {"%Z% Engines KT-P-0023-01 Engines.cpp $Revision: 1.7 $ ",
                         "%Z% Engines KT-P-0023-01 Engines.h $Revision: 1.4 $ ",
                         "%Z% Engines KT-P-0023-01 FlightControlSystemOut.h $Revision: 1.2 $ ",
                         "%Z% Engines KT-P-0023-01 EngineStart.cpp $Revision: 1.3 $ ",
                         "%Z% Engines KT-P-0023-01 ReverseThrustSys.cpp $Revision: 1.2 $ ",
                         "%Z% Engines KT-P-0023-01 Pw4000.cpp $Revision: 1.2 $ ",
                         "%Z% Engines KT-P-0023-01 RrTrent.cpp $Revision: 1.4 $ ",
                         "%Z% Engines KT-P-0023-01 Cfm6.cpp $Revision: 1.2 $ ",
                         "%Z% Engines KT-P-0023-01 VentaroEngines.cpp $Revision: 1.3 $ "});
}

// The block is held as a raw pointer and has to outlive the container. Both cores of all three
// types are built at once, so a later change of the type word needs no allocation. The cores are
// initialised in a last loop, each with the health factor of its own engine.
KTP0001_02_Engines::KTP0001_02_Engines(void* block) {
    block_ = static_cast<unsigned char*>(block);
    SetDefaults();
    SetBlock(block);
    startMessage_ = std::make_unique<InitMessage>(block, kStartMessageSlot);
    startMessage_->SetModelInfo("KTP0001_02_Engines", "$Revision: 1.7 $", "FADEC Reset");
    for (int e = 0; e < 2; ++e) trent_[e] = std::make_unique<Trent700Engine>();
    for (int e = 0; e < 2; ++e) cf6_[e] = std::make_unique<Cf6Engine>();
    for (int e = 0; e < 2; ++e) pw4000_[e] = std::make_unique<Pw4000Engine>();
    for (int e = 0; e < 2; ++e) fadec_[e] = std::make_unique<Z26_Fadec>(e, block);
    for (int e = 0; e < 2; ++e) eiu_[e] = std::make_unique<Z26_Eiu>(e, block);
    for (int e = 0; e < 2; ++e) {
        trent_[e]->Initialise(e, kTrentHealth[e], block);
        cf6_[e]->Initialise(e, kCf6Health[e], block);
        pw4000_[e]->Initialise(e, kPw4000Health[e], block);
    }
}

// Defined here because the header only forward-declares the owned classes, and unique_ptr needs
// their complete types to delete them.
KTP0001_02_Engines::~KTP0001_02_Engines() = default;

void KTP0001_02_Engines::SetDefaults() {
    quickStartHold_ = 0.0;
    eprTypeStepped_ = 0;
    ResetThrustVectors();
}

void KTP0001_02_Engines::Initialise() { RegisterRevisions(); }

// The order matters. The EIUs run before the drivers, so the Trent start logic reads ignition
// outputs of this step. The reversers run after the drivers, so the thrust totals use the thrust
// vectors of the step before. The fuel exchange comes last and publishes what the FADECs hold
// after their step.
void KTP0001_02_Engines::Iterate(double dt) {
    if (!block_) return;
    // A NaN, infinite or negative step time becomes zero, so it cannot enter the timers and
    // integrators.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    if (Byte(block_, GenericBlock::kQuickEngineStart)) {
        ResetThrustVectors();
        quickStartHold_ = kQuickStartHold;
    }
    // The request byte reloads the 20 s for as long as it is set. The hold has no floor and runs
    // on below zero, which is harmless because the driver only tests for above zero. It also runs
    // down during a total freeze, when the drivers are skipped.
    quickStartHold_ -= dt_;
    UpdateQuickStartPulse();
    IterateEius(dt_);
    SelectEngineType(dt_);
    UpdateLeverRates(dt_);
    // Copied after the drivers so that the output areas show the channel status left by this
    // step's FADEC processing.
    for (int e = 0; e < 2; ++e) {
        EngineOutputArea* a = engines_out::OutputArea(block_, e);
        a->channelStatus1 = fadec_[e]->GetChannelStatus1();
        a->channelStatus2 = fadec_[e]->GetChannelStatus2();
    }
    block_[engines_out::kMasterCopy1] = block_[engine_panel_fields::ForEngine(engine_panel_fields::kMasterLever, 0)];
    block_[engines_out::kMasterCopy2] = block_[engine_panel_fields::ForEngine(engine_panel_fields::kMasterLever, 1)];
    IterateReversers();
    ExchangeFuelUsed();
}

void KTP0001_02_Engines::UpdateQuickStartPulse() {
    using namespace engine_panel_fields;
    if (Byte(block_, GenericBlock::kQuickEngineStart)) {
        block_[kMastersOnRequest] = 1;
        startPulseCounter_ = kStartPulseSteps;
    }
    // The stop at INT32_MIN keeps the long idle countdown from overflowing, which is undefined for
    // a signed integer.
    if (startPulseCounter_ > INT32_MIN) --startPulseCounter_;
    // Runs on every step while the counter is negative, not just once, so a value written to
    // either byte outside a pulse is wiped at the next step.
    if (startPulseCounter_ < 0) block_[kMastersOnRequest] = block_[kMastersOnPulse] = 0;
}

void KTP0001_02_Engines::IterateEius(double dt) {
    for (int e = 0; e < 2; ++e) {
        eiu_[e]->Iterate(dt);
        eiu_[e]->GetOutputs(block_ + Z26_Eiu::Field(e, 0));
        // The lamp input is handed over after the EIU has stepped and written its outputs, so the
        // next Iterate is the first that can use it.
        eiu_[e]->SetLampInputs(0, block_[fadec_fields::Field(e, offsetof(FadecOutputArea, faultLamp))]);
    }
    engines_out::OutputArea(block_, 0)->eiuPowered = eiu_[0]->IsPowered();
    engines_out::OutputArea(block_, 1)->eiuPowered = eiu_[1]->IsPowered();
}

// Between two updates the last rate stays in place, so GetLeverRate returns a held value on most
// steps.
void KTP0001_02_Engines::UpdateLeverRates(double dt) {
    if (++leverRateCounter_ <= kLeverRateSteps) return;
    leverRateCounter_ = 0;
    const double span = kLeverRateSteps * dt;
    for (int e = 0; e < 2; ++e) {
        // An angle that is not finite is replaced by the previous one, which gives a rate of zero
        // instead of spreading a NaN.
        const double lever = FiniteOr(lever_fields::Area(block_, e)->angle, previousLever_[e]);
        // Keeps a zero or tiny step time out of the division; the limit is reached at a dt of
        // 0.0002 s. The previous lever is left alone, so a movement made meanwhile still counts in
        // the next rate.
        if (span < 0.001) {
            leverRate_[e] = 0.0;
            continue;
        }
        leverRate_[e] = (lever - previousLever_[e]) / span;
        previousLever_[e] = lever;
    }
}

void KTP0001_02_Engines::ExchangeFuelUsed() {
    constexpr std::size_t kFuel[2] = {engines_out::kFuelLeft, engines_out::kFuelRight};
    // The block is the source only on a situation load. It has to be read before the loop below,
    // which overwrites the same fields with the FADEC values. A loaded value that is not finite
    // counts as zero.
    if (Byte(block_, GenericBlock::kSituationLoaded))
        for (int e = 0; e < 2; ++e) fadec_[e]->SetFuelUsed(GetFiniteField<double>(block_, kFuel[e], 0.0));
    double total = 0.0;
    for (int e = 0; e < 2; ++e) {
        const double used = fadec_[e]->GetFuelUsed();
        SetField<double>(block_, kFuel[e], used);
        total += used;
    }
    SetField<double>(block_, engines_out::kFuelUsed, total);
}

// Acts on both FADECs but only on the cores the type word selects. With an unknown type word there
// is no core, and the monitoring reset is left out.
void KTP0001_02_Engines::Reset() {
    fadec_[0]->Reset();
    fadec_[1]->Reset();
    ResetThrustVectors();
    for (int e = 0; e < 2; ++e)
        if (BasicEngine* core = GetSelectedCore(e)) core->ResetMonitoring();
}

// ---- Accessors --------------------------------------------------------------------

BasicEngine* KTP0001_02_Engines::GetSelectedCore(int engine) const {
    // Every index other than 0 means engine 1, negative ones included. Callers that must refuse a
    // bad index have to test it themselves.
    const int e = engine == 0 ? 0 : 1;
    switch (Int(block_, EngineTypeWord::kOffset)) {
        case EngineTypeWord::kTrent700: return trent_[e].get();
        case EngineTypeWord::kCf6: return cf6_[e].get();
        case EngineTypeWord::kPw4000: return pw4000_[e].get();
        // Null although SelectEngineType steps the Trent 700 cores for such a word, so the
        // accessors report no core while those are running.
        default: return nullptr;
    }
}

void KTP0001_02_Engines::GetEngineTypeText(int engine, EngineStatusArea* record) {
    // Tested here because GetSelectedCore would turn a bad index into engine 1 and fill the record
    // with the wrong engine.
    if (!record || engine < 0 || engine > 1) return;
    CopyText(record->typeText, EngineTypeWord::TypeText(Int(block_, EngineTypeWord::kOffset)), sizeof record->typeText);
    // Without a core the type text is still written, while the state text keeps what the record
    // held before.
    if (BasicEngine* core = GetSelectedCore(engine)) {
        core->GetEngineStateText();
        core->CopyEngineStateText(record->stateText);
    }
}

std::int32_t KTP0001_02_Engines::GetEngineState(int engine) {
    const BasicEngine* core = GetSelectedCore(engine);
    // With no core the answer is the same as for a failing engine; a caller that has to tell them
    // apart should ask GetSelectedCore.
    return core ? core->GetEngineState() : kFailing;
}

// When the answer is false the output is left untouched, so the caller must test the result before
// using it. The two accessors below work the same way.
bool KTP0001_02_Engines::GetCoreOutputs(int engine, EngineOutputRecord& out) const {
    const BasicEngine* core = GetSelectedCore(engine);
    if (core) core->GetOutputs(out);
    return core != nullptr;
}

bool KTP0001_02_Engines::GetDegradationFactors(int engine, double out[8]) const {
    const BasicEngine* core = GetSelectedCore(engine);
    if (core) core->GetDegradationFactors(out);
    return core != nullptr;
}

bool KTP0001_02_Engines::GetWindmillRecord(int engine, WindmillRecord& out) const {
    const BasicEngine* core = GetSelectedCore(engine);
    if (core) core->GetWindmillRecord(out);
    return core != nullptr;
}
