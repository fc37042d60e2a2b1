/*
 * Carries the panel's keys from the shared block to the display data and the display's panel
 * record back to the block. Update picks the block areas by the wiring type, reads the keys, then
 * has UpdatePanelOutput find the power state and write the record. Keys are therefore judged by
 * the power state of the step before.
 */
#include "EcamCntlPanelModel.h"

#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "EcamPanelInputs.h"
#include "EcamPanelOutputs.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "NarrowBusTable.h"
#include "TextFunctions.h"

namespace {
constexpr std::size_t kWideInputs = EcamPanelInputs::kOffset;
constexpr std::size_t kNarrowInputs = EcamPanelInputs::kNarrowBodyOffset;
constexpr std::size_t kWideKeys = EcamPanelOutputs::kOffset;
constexpr std::size_t kNarrowKeys = EcamPanelOutputs::kNarrowBodyOffset;
constexpr std::size_t kWidePower = ElexBusPowered(kBusDcEss);  // DC ESS
constexpr std::size_t kNarrowPower = NarrowBusPowered(kNarrowBusDcEss);
// The bytes of the record the panel model writes: all but the cockpit
// manager's lamp-test request at +10.
constexpr std::size_t kLampTestRequest = offsetof(EcamPanelInputs, lampTestRequest);

// Keys that pass without the panel's power: EMER CANC, ALL, CLR, STS, RCL, CLR.
bool PassesUnpowered(int key, bool narrowBody) {
    // Key 1 passes on both wirings; the others lie two lower on the narrow body. Key 13 without
    // power passes there, but on the wide body it is replaced by -1.
    if (key == 1) return true;
    return narrowBody ? key >= 13 && key <= 17 : key >= 15 && key <= 19;
}
}  // namespace

EcamCntlPanelModel::EcamCntlPanelModel(void* block, DisplaySystemData* data)
    : keys_(kWideKeys), block_(block), data_(data) {
    // The wide-body area is the default, so output_ is valid even if the wiring is neither type.
    if (block_) output_ = reinterpret_cast<EcamPanelInputs*>(static_cast<unsigned char*>(block_) + kWideInputs);
}

void EcamCntlPanelModel::Update() {
    if (!block_ || !data_) return;
    const bool wide = data_->wiring == dmc::kZ26Wiring;
    const bool narrow = data_->wiring == dmc::kZ15Wiring;
    if (wide || narrow) {
        FormatText(data_->ecamPanel.typeText, sizeof data_->ecamPanel.typeText, "%s", wide ? "Z26" : "Z15");
        // Both areas are chosen again at each step, so a change of wiring takes effect at once.
        keys_ = wide ? kWideKeys : kNarrowKeys;
        output_ = reinterpret_cast<EcamPanelInputs*>(static_cast<unsigned char*>(block_) +
                                                     (wide ? kWideInputs : kNarrowInputs));
        const std::int32_t key = GetField<std::int32_t>(block_, keys_ + offsetof(EcamPanelOutputs, pageRequest));
        data_->ecamPanel.keyWord = PassesUnpowered(key, narrow) || powered_ ? key : -1;
        // CLR, RCL and STS are passed on without a power test.
        data_->ecamPanel.clr = GetField<std::uint8_t>(block_, keys_ + offsetof(EcamPanelOutputs, clrHeld));
        data_->ecamPanel.rcl = GetField<std::uint8_t>(block_, keys_ + offsetof(EcamPanelOutputs, rclHeld));
        data_->ecamPanel.sts = GetField<std::uint8_t>(block_, keys_ + offsetof(EcamPanelOutputs, stsHeld));
    }
    UpdatePanelOutput();
    data_->ecamPanel.powered = powered_ ? 1 : 0;
    data_->ecamPanel.output = output_;
}

void EcamCntlPanelModel::UpdatePanelOutput() {
    if (data_->wiring == dmc::kZ26Wiring)
        powered_ = GetField<std::uint8_t>(block_, kWidePower) != 0;
    else if (data_->wiring == dmc::kZ15Wiring)
        powered_ = GetField<std::uint8_t>(block_, kNarrowPower) != 0;
    else
        powered_ = false;
    // The first valid DMC in the order 0, 1, 2 supplies the record; with none valid, record 0 is
    // used.
    const int i = data_->dmc[0].valid ? 0 : (data_->dmc[1].valid ? 1 : (data_->dmc[2].valid ? 2 : 0));
    // Works on a copy, so the display's own record is not altered.
    EcamPanelInputs record = data_->ecamPanel.record[i];
    const std::int16_t page = record.shownPage;
    // Without power the record is blanked except for the shown page, and the lit key needs its own
    // value for none because the memset leaves 0.
    if (!powered_) {
        std::memset(&record, 0, sizeof record);
        record.litKey = EcamPanelInputs::kNoKey;
        record.shownPage = page;
        record.powered = 0;
    } else {
        record.powered = 1;
        record.lampTest = GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag) ? 1 : 0;
        record.shownPage = page;
    }
    // The lamp-test request byte belongs to the cockpit manager.
    record.lampTestRequest = output_->lampTestRequest;
    // The whole record is written, including the request byte, which is why that byte is first
    // read back from the output.
    std::memcpy(output_, &record, sizeof record);
    static_assert(kLampTestRequest == 10);
}
