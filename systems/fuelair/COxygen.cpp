/*
 * Models passenger oxygen from mask deployment to an empty supply. Each Iterate reads power and
 * panel outputs from the shared block, latches the deployment, drains the pressure once the supply
 * time is used up, then drives the lamps, fault lines, debug page and output record. SetUpFit must
 * have accepted the fit and the block beforehand, because it picks the panel offsets and display
 * levels; otherwise Iterate does nothing.
 */
#include "COxygen.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "CSystemFaultReporter.h"
#include "FiniteField.h"
#include "FuelAirInputs.h"
#include "InitMessage.h"
#include "LimitFunctions.h"
#include "OxygenOut.h"
#include "PneumaticSystemOut.h"

using namespace fuelair_inputs;

namespace {
constexpr double kDeployAltitude = 4267.200000017069;  // m, 14,000 ft
constexpr double kSupplyTime = 1200.0;                 // s of mask use at full pressure
constexpr double kPressureFall = 100000.0;             // Pa per step after that
constexpr double kDepleted = 1000.0;                   // Pa
constexpr double kCrewSupplyHold = 1.0;                // s
struct Levels {
    double green, amber, critical, underline;
};
constexpr Levels kWideLevels = {5515721.465806785, 2757860.7329033925, 344732.59161292406, 10341977.748387722};
constexpr Levels kSmallLevels = {4136791.099355089, 2068395.5496775445, 344732.59161292406, 6894651.8322584815};
constexpr const char* kFitError = "COxygen::Initialise --> Incorrect aircraft fit";
}  // namespace

COxygen::COxygen(void* block) : BaseModel(block) {
    initMessage_ = std::make_unique<InitMessage>(block, kStartupSlot);
    debug_.SetDescriptor(kDebugPageId, 1, "   CABIN OXYGEN ", block);
    if (SetUpFit()) {
        initMessage_->SetModelInfo("COxygen", "Version 1.1", "Multiple aircraft fit");
        Reset();
    }
}

COxygen::~COxygen() = default;

void COxygen::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "COxygen",
                        {"%Z% KT-P-00001-02 KT-P-0001-02-7099 Clock $Revision: 1.6 $",
                         "%Z% KT-P-00001-02 KT-P-0001-02-7099 Oxygen $Revision: 1.2 $"});
}

const char* COxygen::GetErrorText() { return initMessage_->GetErrorText(); }

// Changing the fit does not call Reset, so deployment, time in use and pressure carry over.
void COxygen::SetAircraftFit(int fit) {
    fit_ = fit;
    SetUpFit();
}

bool COxygen::SetUpFit() {
    fitValid_ = fit_ >= 7 && fit_ <= 13;
    if (!fitValid_ || !block_) {
        fitValid_ = false;
        initMessage_->SetErrorText(kFitError);
        return false;
    }
    wideBody_ = fit_ <= 9;
    // The levels do not follow the body type: fits 10 and 13 use the narrow panel offsets but
    // kWideLevels, and only 11 and 12 take the smaller set.
    const Levels& l = fit_ == 11 || fit_ == 12 ? kSmallLevels : kWideLevels;
    OxygenArea& out = *GenericBlock::AreaAt<OxygenArea>(block_);
    out.green = l.green;
    out.amber = l.amber;
    out.critical = l.critical;
    out.underline = l.underline;
    out.zero = 0.0;
    panelOutputs_ = wideBody_ ? kOxygenPanelOutputs : kNarrowOxygenPanelOutputs;
    panelLights_ = wideBody_ ? kOxygenPanelLights : kNarrowOxygenPanelLights;
    return true;
}

void COxygen::Reset() {
    deployed_ = false;
    depleted_ = false;
    manuallyDeployed_ = true;
    inUseTime_ = 0.0;
    pressure_ = kFullPressure;
}

void COxygen::Iterate(double dt) {
    if (!fitValid_ || !block_) return;
    auto* b = static_cast<unsigned char*>(block_);
    if (b[kTotalFreeze]) return;
    // The reset repeats on each step of a reposition, and the lamps and output record keep their
    // last values until it ends.
    if (b[kRepositionInProgress]) {
        Reset();
        return;
    }
    if (wideBody_) {
        systemPowered_ = deployPowered_ = crewLightPowered_ = b[BusPowered(kDc2)];
    } else {
        systemPowered_ = crewLightPowered_ = b[kNarrowSystemPower];
        deployPowered_ = b[kNarrowDeployPower];
    }
    const unsigned char* outputs = b + panelOutputs_;
    unsigned char* lights = b + panelLights_;
    // The latch outlives the panel input and a later descent. It is cleared by Reset, or by loss
    // of deploy power above the deployment altitude.
    if (outputs[4] && systemPowered_) deployed_ = manuallyDeployed_ = true;
    const double cabinAltitude = GetFiniteField(block_, GenericBlock::kPneumaticArea + offsetof(PneumaticArea, cabinAltitude));
    // An unpowered deployment is withdrawn above that altitude.
    if (cabinAltitude > kDeployAltitude) deployed_ = deployPowered_;
    if (deployed_) inUseTime_ += dt;
    // The fall depends on accumulated use, not on masks being deployed now. At 100,000 Pa per
    // second, a full supply of about 12.9 MPa is gone roughly 129 s after the 1,200 s have passed.
    if (inUseTime_ > kSupplyTime) pressure_ -= kPressureFall * dt;
    pressure_ = Limit(0.0, pressure_, kFullPressure);
    if (pressure_ < kDepleted) depleted_ = true;

    const bool lampTest = b[kLampTestFlag];
    lights[kOxygenMasksLamp] = systemPowered_ && (deployed_ || lampTest);
    lights[7] = systemPowered_ && (outputs[6] || lampTest);
    // Loss of system power posts this line as well, whereas out.available below depends only on
    // depletion and outputs[6].
    if (!depleted_ && !outputs[6] && systemPowered_) faultReporter_->ClearFault(kCabinOxyId);
    else faultReporter_->PostFault("CABIN OXY", kCabinOxyId);
    if (crewLightPowered_) faultReporter_->ClearFault(kCvrId);
    else faultReporter_->PostFault("CVR", kCvrId);
    WriteDebugPage(cabinAltitude);
    OxygenArea& out = *GenericBlock::AreaAt<OxygenArea>(block_);
    out.pressure = pressure_;
    out.available = !depleted_ && !outputs[6];
    if (wideBody_) {
        // The input must stay on for more than a second without a break, since one step without it
        // restarts the count.
        if (outputs[3]) crewSupplyTime_ += dt;
        else crewSupplyTime_ = 0.0;
        const bool engineRunning = b[kEngineRunning] || b[ForEngine(kEngineRunning, 1)];
        lights[1] = ((crewSupplyTime_ > kCrewSupplyHold && b[kGearOnGround0] && !engineRunning) || lampTest)
                        ? crewLightPowered_
                        : 0;
    }
}
