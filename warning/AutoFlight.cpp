// Autoflight and autothrust checks.
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"

namespace in = ecam_inputs;

namespace {
constexpr std::int32_t kAthrLimitedCountMax = 32;  // calls before the count starts again
constexpr std::int32_t kAthrLimitedFrom = 10;      // active on the calls after the tenth
}  // namespace

// An autopilot that disengaged without its own disconnection, 1 s after no
// autopilot is engaged. Once cleared it stays away until one engages again.
void CEcamWarningEngine::CheckAutofltApOff() {
    static constexpr CheckSpec kSpec = {"AUTOFLT AP OFF", EcamLineRecord::kUnderline, EcamLineRecord::kRed,
                                        ecam::kWarnFly, ecam::kPageNone, {}};
    BeginCheck(apOffRecord_, kSpec);
    if (apOffRecord_.GetState() == ecam::kDone) {
        data_->Ap1WasEngaged = false;
        data_->Ap2WasEngaged = false;
    }
    input_.Active = ((data_->Ap1WasEngaged && !data_->Ap1Aux) || (data_->Ap2WasEngaged && !data_->Ap2Aux)) &&
                    data_->ApOffOver1s;
    EndCheck(apOffRecord_);
}

void CEcamWarningEngine::CheckEngThrustLocked() {
    static constexpr CheckSpec kSpec = {"ENG THRUST LOCKED", 0, EcamLineRecord::kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"THR LEVERS ...MOVE", EcamLineRecord::kIndent, EcamLineRecord::kCyan}}};
    BeginCheck(thrustLockedRecord_, kSpec);
    input_.Active = Flag(in::kThrustLocked);
    input_.LineVisible[0] = true;
    EndCheck(thrustLockedRecord_);
}

void CEcamWarningEngine::CheckAutofltAThrOff() {
    static constexpr CheckSpec kSpec = {"AUTOFLT A/THR OFF", EcamLineRecord::kUnderline, EcamLineRecord::kAmber,
                                        ecam::kAmber, ecam::kPageNone, {}};
    BeginCheck(athrOffRecord_, kSpec);
    input_.Active = Flag(in::kAthrOffWarning);
    EndCheck(athrOffRecord_);
}

// While the chosen thrust flags hold, the warning is active on the 11th to
// 32nd call, then off for 11 calls, and so on.
void CEcamWarningEngine::CheckAutoFltAThrLimited() {
    static constexpr CheckSpec kSpec = {"AUTO_FLT A/THR LIMITED", EcamLineRecord::kUnderline, EcamLineRecord::kAmber,
                                        ecam::kAmberLow, ecam::kPageNone,
                                        {{"THR LEVERS...CLB", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
                                         {"THR LEVERS...MCT", EcamLineRecord::kIndent, EcamLineRecord::kCyan}}};
    BeginCheck(athrLimitedRecord_, kSpec);
    bool flagSet = false;
    if (data_->Engine1Running && data_->Engine2Running) {
        flagSet = data_->Engine1ThrustFlags[2] || data_->Engine2ThrustFlags[2];
        input_.LineVisible[0] = true;
    } else if (data_->Engine1Running) {
        flagSet = data_->Engine1ThrustFlags[3];
        input_.LineVisible[1] = true;
    } else if (data_->Engine2Running) {
        flagSet = data_->Engine2ThrustFlags[3];
        input_.LineVisible[1] = true;
    }
    athrLimitedCount_ = flagSet ? athrLimitedCount_ + 1 : 0;
    if (athrLimitedCount_ > kAthrLimitedCountMax) athrLimitedCount_ = 0;
    input_.Active = athrLimitedCount_ > kAthrLimitedFrom && Flag(in::kAthrActive);
    EndCheck(athrLimitedRecord_, {3, 4, 8});
}
