/*
 * Supplies empty default hooks and a lamp gate that reads supply bytes directly from the block;
 * the two IsMalfunctionActive forms differ only in the power flag they pass to it.
 */
#include "BaseModel.h"

#include <cstdint>

#include "AnnunciatorSupplyArea.h"
#include "CSystemFaultReporter.h"
#include "GenericBlockMap.h"

BaseModel::BaseModel(void* block)
    : faultReporter_(new CSystemFaultReporter(block)), block_(block), indicationPower1_(false), indicationPower2_(false) {}

// Defined here, where CSystemFaultReporter is complete, because unique_ptr needs the full type to
// delete it.
BaseModel::~BaseModel() = default;

void BaseModel::SetAircraftFit(int) {}
void BaseModel::Reset() {}
void BaseModel::UpdateInops() {}

bool BaseModel::CheckMalfunction(bool power, int bank, int index) const {
    if (!block_) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    int bankByte;
    switch (bank) {
        case 0: bankByte = 0; break;
        case 1: bankByte = 1; break;
        case 2: bankByte = 2; break;
        // Bank 4 uses the fourth byte, as the bytes are contiguous; bank 3 falls to the default
        // and yields false.
        case 4: bankByte = 3; break;
        default: return false;
    }
    if (!bytes[annunciator_supply::kLightTransformerBanks + bankByte]) return false;
    // The lamp test replaces only the lamp's condition; bank and unit supply are still required.
    if (!power && !bytes[GenericBlock::kLampTestFlag]) return false;
    return index >= 0 && index < annunciator_supply::kAnnunciatorUnitCount &&
           bytes[annunciator_supply::kAnnunciatorUnits + index] != 0;
}

bool BaseModel::IsMalfunctionActive(int bank, int index) const { return CheckMalfunction(indicationPower1_, bank, index); }

bool BaseModel::IsMalfunctionActive2(int bank, int index) const {
    return CheckMalfunction(indicationPower2_, bank, index);
}
