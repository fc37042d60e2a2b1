/*
 * Owns the three DMC models and the ECAM panel model and steps them around one shared data_
 * structure, to which each gets a pointer at construction. SetAircraftFit chooses the wiring and
 * family flags in data_. Iterate then publishes the step's common inputs there, runs the
 * switching, the panel and the DMCs in that order, and finally writes the display units' records,
 * the inoperative texts and the debug page.
 */
#include "Z26_DisplaySystem.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "Dmc.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcSd.h"
#include "EcamCntlPanelModel.h"
#include "Z26_EnginesOut.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
constexpr float kPoundsPerKilogram = 2.204622622f;
}

Z26_DisplaySystem::Z26_DisplaySystem(void* block) : BaseModel(block) {
    debug_.SetDescriptor(kDebugPageId, kDebugSubPages, "  DISPLAY SYSTEM  ", block);
    for (int i = 0; i < dmc::kDmcCount; ++i) dmc_[i] = std::make_unique<Dmc>(i, block, &data_);
    ecamPanel_ = std::make_unique<EcamCntlPanelModel>(block, &data_);
}

// Defined here because the header only forward-declares Dmc and EcamCntlPanelModel, and unique_ptr
// needs the complete types to delete them.
Z26_DisplaySystem::~Z26_DisplaySystem() {
    for (auto& d : dmc_) d.reset();
    ecamPanel_.reset();
}

bool Z26_DisplaySystem::Initialise() {
    BeginConfigComponent("DMCs model");
    RegisterRevision("HI_FI_DISPLAYS START_CONFIG");
    static constexpr const char* kIdents[] = {
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z26_DisplaySystem.cpp 1.9",
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z26_DisplaySystem.h 1.4",
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z26_DisplaySystemDebug.cpp 1.3",
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z26_DisplaySystemInops.cpp 1.1",
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z26_Wiring.cpp 1.2",
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z15_Wiring.cpp 1.2",
        "%Z% Z26_DisplaySystem KT-P-0001-03-1100 Z28_Wiring.cpp 1.1",
        "%Z% Dmc KT-P-0001-03-1101 Dmc.cpp 1.6",
        "%Z% Dmc KT-P-0001-03-1101 Dmc.h 1.3",
        "%Z% Dmc KT-P-0001-03-1101 DmcInit.cpp 1.2",
        "%Z% Dmc KT-P-0001-03-1101 DmcOut.cpp 1.2",
        "%Z% DmcPfd KT-P-0001-03-1102 DmcPfd.cpp 1.8",
        "%Z% DmcPfd KT-P-0001-03-1102 PfdBusses.cpp 1.2",
        "%Z% DmcHsi KT-P-0001-03-1103 Hsi.cpp 1.7",
        "%Z% DmcHsi KT-P-0001-03-1103 HsiEgpws.cpp 1.2",
        "%Z% DmcHsi KT-P-0001-03-1103 HsiTcas.cpp 1.2",
        "%Z% DmcEwd KT-P-0001-03-1104 DmcEwd.cpp 1.5",
        "%Z% BaseDmc KT-P-0001-03-1105 BaseDmc.cpp 1.2",
    };
    for (const char* ident : kIdents) RegisterRevision(ident);
    DmcSd::ReportVersion();
    RegisterRevision("HI_FI_DISPLAYS END_CONFIG");
    EndConfigComponent();
    return block_ != nullptr;
}

void Z26_DisplaySystem::SetAircraftFit(int fit) {
    fit_ = fit;
    // Clearing the family flags first leaves at most one set. A fit without a case gets no wiring
    // and no family.
    data_.narrowBody = data_.wideBody = data_.fourEngine = 0;
    switch (fit) {
        case 8:
            data_.wiring = dmc::kZ26Wiring;
            data_.wideBody = 1;
            break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
            data_.wiring = dmc::kZ15Wiring;
            data_.narrowBody = 1;
            break;
        default: data_.wiring = dmc::kNoWiring; break;
    }
    // The DMCs are told last, when data_ already holds the new wiring and flags.
    for (auto& d : dmc_) d->SetAircraftFit();
}

void Z26_DisplaySystem::Iterate(double dt) {
    if (!block_) return;
    // Taken before the DMCs run, so it rests on validity left by the previous step; 0 is the
    // fallback when none is valid.
    data_.firstValidDmc = data_.dmc[0].valid ? 0 : (data_.dmc[1].valid ? 1 : (data_.dmc[2].valid ? 2 : 0));

    const double heading = Double(block_, kFcuHeading, lastFcuHeading_);
    const std::int32_t utc = Int(block_, GenericBlock::kSimUtcTime);
    // Each heading change while the window is hidden restarts 45 s: at utc 1000 it stays open
    // through 1044. The end is capped at INT32_MAX because the addition would otherwise overflow.
    if (Flag(block_, kHeadingHidden) && heading != lastFcuHeading_)
        headingWindowEnd_ = utc > INT32_MAX - kHeadingWindowSeconds ? INT32_MAX : utc + kHeadingWindowSeconds;
    lastFcuHeading_ = heading;
    headingWindowOpen_ = headingWindowEnd_ > utc;
    for (auto& d : dmc_) d->SetHeadingWindow(headingWindowOpen_);

    // Cycles through 0, 1 and 2, so each third of the wiring is refreshed every third step.
    if (++step_ > 2) step_ = 0;
    data_.weightUnitFactor = Flag(block_, kUnitsOption) ? 1.0f : kPoundsPerKilogram;
    data_.ground = Flag(block_, kLeftMainOnGround) && Flag(block_, kRightMainOnGround) ? 1 : 0;
    WiringStep(step_);
    ecamPanel_->Update();
    for (auto& d : dmc_) d->Iterate(dt);
    for (int du = 0; du < dmc::kDuCount; ++du) WriteDu(du);

    enginesStopped_.SetBool(data_.ground && !Flag(block_, engines_out::kEngine1Running) &&
                            !Flag(block_, engines_out::kEngine2Running));
    // Acts once when the aircraft comes to rest with both engines stopped, not on each step that
    // follows.
    if (enginesStopped_.Rising())
        for (auto& d : dmc_) d->ResetSdFaultLevels();
    UpdateInops();
    WriteDebugPage();
}
