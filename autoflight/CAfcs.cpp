#include "CAfcs.h"

#include <cstring>

#include "AfcsFields.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"

using namespace GenericBlock;
using namespace afcs_fields;

namespace {
constexpr int kStartupSlot = 28;
}  // namespace

CAfcs::CAfcs(void* block) : block_(block), fcuData_(block) {
    message_ = new InitMessage(block_, kStartupSlot);
    message_->Post("CAfcs::CAfcs", "Instansiated AFCS Model KT-P-0001-02-7500");
    SetAircraftFit(9);
}

CAfcs::~CAfcs() { delete message_; }

void CAfcs::SetAircraftFit(int fit) {
    fit_ = fit;
    if (fit >= 5 && fit <= 9) narrowBodyFamily_ = 0;
    else if (fit >= 10 && fit <= 13) narrowBodyFamily_ = 1;
}

void CAfcs::Iterate(double dt) {
    dt_ = dt;
    if (!block_ || GetField<std::uint8_t>(block_, kTotalFreeze)) return;
    SetField<std::uint8_t>(block_, kAutopilot1Engaged, 0);
    SetField<std::uint8_t>(block_, kAutopilot2Engaged, 0);
    SetField<double>(block_, kPitchCommand, 0.0);
    SetField<double>(block_, kRollCommand, 0.0);
    SetField<double>(block_, kYawCommand, 0.0);
    for (std::size_t side = 0; side < 2; ++side) {
        FdBarRecord fd{};
        fd.pitchBar = kParkedBar;
        fd.rollBar = kParkedBar;
        fd.yawBar = -kParkedBar;
        std::memcpy(static_cast<unsigned char*>(block_) + kFdRecords + sizeof(FdBarRecord) * side, &fd, sizeof fd);
        SetField<std::uint8_t>(block_, kFdEngaged + side, 0);
    }
}

void CAfcs::Reset() {}

void CAfcs::SaveSettings(SettingsFileClass* file) { fcuData_.SaveFcuData(file); }
