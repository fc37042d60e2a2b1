// The DMCs model's output writers, one per display unit in the order PFD L,
// PFD R, ND L, ND R, E/WD, SD: the unit's power and switched-on inputs, the
// copy of its DMC's areas and its header bytes.
#include "BlockField.h"
#include "Dmc.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "MalfunctionRecord.h"
#include "Z26_DisplaySystem.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// Malfunction number of the first row of the wiring table; unit du uses 30 + du, so the six rows
// take 30 to 35.
constexpr int kFirstDuMalfunction = 30;
// Per display unit: power and switched-on bytes of the wide and the narrow body.
struct DuWiring {
    std::size_t widePower, narrowPower, wideOn, narrowOn;
};
// Indexed by display unit number, so the rows must stay in that order. The right-hand units read
// their switched-on byte one kEfisDmcAreaSize after the left-hand ones.
constexpr DuWiring kDuWiring[dmc::kDuCount] = {
    {kAcStatInv, kNarrowAcEss, kEfisDmcArea + kEfisDmcUnit1On, kNarrowEfisDmcArea + kEfisDmcUnit1On},
    {kAc2, kNarrowAc2, kEfisDmcArea + kEfisDmcAreaSize + kEfisDmcUnit1On,
     kNarrowEfisDmcArea + kEfisDmcAreaSize + kEfisDmcUnit1On},
    {kAcEssShed, kNarrowAcEssShed, kEfisDmcArea + kEfisDmcUnit2On, kNarrowEfisDmcArea + kEfisDmcUnit2On},
    {kAcEssShed, kNarrowAc2, kEfisDmcArea + kEfisDmcAreaSize + kEfisDmcUnit2On,
     kNarrowEfisDmcArea + kEfisDmcAreaSize + kEfisDmcUnit2On},
    {kAcStatInv, kNarrowAcEss, kEwdOn, kNarrowEwdOn},
    {kAc1, kNarrowAc2, kSdOn, kNarrowSdOn},
};
}  // namespace

void Z26_DisplaySystem::ReadDuInputs(int du, std::uint8_t& power, std::uint8_t& switchedOn) const {
    const DuWiring& w = kDuWiring[du];
    switch (data_.wiring) {
        case dmc::kZ26Wiring:
            power = Byte(block_, w.widePower);
            switchedOn = Byte(block_, w.wideOn);
            break;
        case dmc::kZ15Wiring:
            power = Byte(block_, w.narrowPower);
            switchedOn = Byte(block_, w.narrowOn);
            break;
        // Any other wiring leaves the unit unpowered and switched off.
        default:
            power = switchedOn = 0;
            break;
    }
    // Comes after the wiring so that an active malfunction overrides the bus; the switched-on byte
    // stays as read.
    if (MalfunctionRecords::IsActive(block_, kFirstDuMalfunction + du)) power = 0;
}

// The DMC's areas are copied first, so nothing in that copy can replace the ground, page and
// header bytes written after it.
void Z26_DisplaySystem::WriteDu(int du) {
    std::uint8_t power = 0, on = 0;
    ReadDuInputs(du, power, on);
    // The clamped number picks both the DMC object and its entry in data_, which must be the same
    // unit.
    const int index = data_.duDmc[du] < 0 ? 0 : (data_.duDmc[du] > 2 ? 2 : data_.duDmc[du]);
    const Dmc& source = *dmc_[index];
    source.CopyToDu(du, block_);

    auto* bytes = static_cast<std::uint8_t*>(block_);
    const std::size_t header = DuRecord::HeaderOffset(du);
    switch (du) {
        case dmc::kPfdL:
        case dmc::kPfdR:
            bytes[header + offsetof(PfdDuRecord, ground)] = data_.ground;
            SetField<std::int32_t>(block_, header + offsetof(DuHeader, page), 0);
            // UpdateInops reads this to find the DMC behind each PFD.
            data_.pfdDmc[du] = index;
            break;
        case dmc::kNdL:
        case dmc::kNdR:
            bytes[DuRecord::NdAuxOffset(du - dmc::kNdL) + offsetof(NdAuxDuRecord, ground)] = data_.ground;
            break;
        case dmc::kEwd:
            bytes[header + offsetof(EwdDuRecord, ground)] = data_.ground;
            SetField<std::int32_t>(block_, header + offsetof(DuHeader, page), 32);
            break;
        default: bytes[header + offsetof(SdDuRecord, ground)] = data_.ground; break;
    }
    const std::uint8_t bit = dmc::DuBit(du);
    // The format is stored as one byte, so just its low eight bits reach the header.
    const std::int32_t format = data_.dmc[index].format[du];
    bytes[header + offsetof(DuHeader, format)] = static_cast<std::uint8_t>(format);
    // The header carries the unit's own bit, not the input value: a power byte of 5 gives
    // DuBit(du) here and 1 in data_.du.
    bytes[header + offsetof(DuHeader, powered)] = power ? bit : 0;
    bytes[header + offsetof(DuHeader, dataValid)] = data_.dmc[index].valid ? bit : 0;
    bytes[header + offsetof(DuHeader, switchedOn)] = on ? bit : 0;
    // ReconfigureEcam and UpdateInops work from these values, so they see the state of the unit's
    // last write.
    data_.du[du].power = power ? 1 : 0;
    data_.du[du].switchedOn = on ? 1 : 0;
    duThisStep_[du] = data_.du[du];
}
