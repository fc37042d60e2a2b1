// The inoperative-unit texts of the radios.
#include "CComms.h"
#include "RmpPanelArea.h"

void CComms::UpdateInops() {
    CSystemFaultReporter& r = *faultReporter_;
    constexpr std::int32_t kLevel = 2;
    r.PostUnitFaults(acpLamps_[0]->powered, acpLamps_[1]->powered, acpLamps_[2]->powered, "ACP", kInopBaseId,
                     kLevel);
    // The RMPs by their supply, whatever their ON switch.
    r.PostUnitFaults(Supply(rmpSupply_[0]), Supply(rmpSupply_[1]), Supply(rmpSupply_[2]), "RMP", kInopBaseId + 5,
                     kLevel);
    r.PostUnitFaults(channels_[kVhf1].IsPowered(), channels_[kVhf2].IsPowered(), channels_[kVhf3].IsPowered(), "VHF",
                     kInopBaseId + 10, kLevel);
    r.PostDualFault(channels_[kHf1].IsPowered(), channels_[kHf2].IsPowered(), "HF", kInopBaseId + 15, kLevel);
}
