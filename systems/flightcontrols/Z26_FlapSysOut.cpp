// The outputs of the slat/flap system: configuration and setting words,
// surface positions, pick-off positions, the selected computer's data and
// the flap switches.
#include <cstring>

#include "BlockField.h"
#include "FlightControlSurfaceArea.h"
#include "LimitFunctions.h"
#include "SlatFlapDrive.h"
#include "Z26_FlapSys.h"
#include "Z26_Sfcc.h"

using namespace slat_flap_fields;

namespace {
constexpr double kMsToKnots = 1.94384;
}  // namespace

// Computer 1 wins whenever it has power; computer 2 only stands in for it. The result is null when
// neither is powered, and callers have to supply their own default. Power is the sole test here,
// while WriteComputerData also asks for busSetUp, so the two may settle on different computers.
const SfccData* Z26_FlapSys::SelectedComputer() const {
    if (data_.sfcc[0].powered) return &data_.sfcc[0];
    if (data_.sfcc[1].powered) return &data_.sfcc[1];
    return nullptr;
}

// Looks the limit up from the flap code first and the slat code second, without using the
// computer's own vfe. Flap 1 with slat 2 gives 240, flap 2 with slat 3 gives 205. With no powered
// computer both codes count as 1, which gives 330.
std::uint32_t Z26_FlapSys::DisplayVfe() const {
    const SfccData* c = SelectedComputer();
    const std::int32_t flap = c ? c->flapCode : 1;
    const std::int32_t slat = c ? c->slatCode : 1;
    switch (flap) {
        case 1: return slat == 1 ? 330 : (slat == 2 ? 240 : 215);
        case 2:
        case 16: return (slat == 1 || slat == 2) ? 215 : 205;
        case 3:
        case 17: return 196;
        case 4:
        case 18: return 186;
        case 5: return 180;
        default: return 330;
    }
}

void Z26_FlapSys::WriteOutputs() {
    const SfccData* selected = SelectedComputer();
    const std::int32_t config = selected ? selected->commanded : kConfigClean;
    data_.selectedConfig = config;
    SetField<std::int32_t>(block_, kSelectedConfig, config);
    SetField<std::uint8_t>(block_, kFlapsUp, config == kConfigClean);
    // Read before WriteComputerData stores this call's handle further down, so the code follows
    // the word as it stood on entry. A handle of 3 becomes 4; 0 or 7 becomes 1.
    const std::int32_t handle = GetField<std::int32_t>(block_, kHandle);
    SetField<std::int32_t>(block_, kHandleCode, handle >= 1 && handle <= 4 ? handle + 1 : 1);

    int setting = -1;
    switch (config) {
        case kConfigClean: setting = 0; break;
        case kConfigOne: setting = 1; break;
        case kConfigTwo: setting = 2; break;
        case kConfigThree: setting = 3; break;
        case kConfigFull: setting = 4; break;
        default: break;  // 1+F, 1* and 2* keep the previous setting
    }
    // The -1 must not reach the block: skipping the write is what holds the previous setting.
    if (setting >= 0)
        for (std::size_t w : {kSlatSetting, kFlapSetting, kCombinedSetting}) SetField<std::int32_t>(block_, w, setting);

    // The floats are made from the doubles already in the block, not from the drive positions
    // fetched next.
    SetField<float>(block_, kFlapFloat, static_cast<float>(GetField<double>(block_, kFlapPosition)));
    SetField<float>(block_, kSlatFloat, static_cast<float>(GetField<double>(block_, kSlatPosition)));

    const double flap = drives_[1]->GetPosition(), slat = drives_[0]->GetPosition();
    // Only the published surface positions are limited. A flap drive at 32.4 publishes 32.0, while
    // data_ and lastFlapDrive_ keep 32.4.
    const double flapOut = Limit(0.0, flap, 32.0), slatOut = Limit(0.0, slat, 23.0);
    SetField<double>(block_, flight_control_surfaces::kFlapLeftPosition, flapOut);
    SetField<double>(block_, flight_control_surfaces::kFlapLeftPosition + 8, flapOut);
    SetField<double>(block_, flight_control_surfaces::kSlatLeftPosition, slatOut);
    SetField<double>(block_, flight_control_surfaces::kSlatLeftPosition + 8, slatOut);
    data_.flapPosition = flap;
    data_.slatPosition = slat;
    lastFlapDrive_ = flap;
    lastSlatDrive_ = slat;
    WritePickOffs();
    WriteComputerData();
    // Copied for both computers whatever their power. The size is that of the source array, so the
    // destination in the output record must be at least as long.
    for (int i = 0; i < 2; ++i)
        std::memcpy(GenericBlock::AreaAt<SfccOutputArea>(block_)->computer[i].flapSwitches, data_.sfcc[i].flapSwitches,
                    sizeof data_.sfcc[i].flapSwitches);
}

void Z26_FlapSys::WritePickOffs() {
    const PickOffData& flaps = data_.pickOffs[SlatFlapData::kFlapPickOff];
    // An invalid pick-off is multiplied by zero, so its panels and averages go to 0 instead of
    // holding the last reading.
    const double flapFactor = flaps.valid ? 1.0 : 0.0;
    for (int side = 0; side < 2; ++side) {
        data_.flapPanels[2 * side] = flapFactor * flaps.positions[2 * side];
        data_.flapPanels[2 * side + 1] = flapFactor * flaps.positions[2 * side + 1];
        flapAverages_[side] = (data_.flapPanels[2 * side] + data_.flapPanels[2 * side + 1]) / 2.0;
    }
    // Both sides have the same number of panels, so the mean of the side means equals the mean
    // over all panels.
    SetField<double>(block_, kFlapPickOffPosition, (flapAverages_[0] + flapAverages_[1]) / 2.0);
    SetField<std::uint8_t>(block_, kFlapPickOffValid, flaps.valid);

    const PickOffData& slats = data_.pickOffs[SlatFlapData::kSlatPickOff];
    const double slatFactor = slats.valid ? 1.0 : 0.0;
    for (int side = 0; side < 2; ++side) {
        double sum = 0.0;
        // Stores the panel and adds it to the sum in one expression. Side 1 covers indices 7 to
        // 13.
        for (int p = 0; p < 7; ++p) sum += data_.slatPanels[7 * side + p] = slatFactor * slats.positions[7 * side + p];
        slatAverages_[side] = sum / 7.0;
    }
    SetField<double>(block_, kSlatPickOffPosition, (slatAverages_[0] + slatAverages_[1]) / 2.0);
    SetField<std::uint8_t>(block_, kSlatPickOffValid, slats.valid);
}

void Z26_FlapSys::WriteComputerData() {
    auto* bytes = static_cast<std::uint8_t*>(block_);
    const SfccData* c = nullptr;
    if (data_.sfcc[0].powered && data_.sfcc[0].busSetUp)
        c = &data_.sfcc[0];
    else if (data_.sfcc[1].powered && data_.sfcc[1].busSetUp)
        c = &data_.sfcc[1];
    // Without a powered computer whose bus is set up, the whole computer data range is cleared and
    // nothing below is written, so no old speeds or flags stay behind in it.
    if (!c) {
        std::memset(bytes + kComputerData, 0, kComputerDataSize);
        return;
    }
    SetField<double>(block_, kVfe, c->vfe);
    SetField<double>(block_, kVfeKnots, c->vfe * kMsToKnots);
    SetField<double>(block_, kVfeNext, c->vfeNext);
    SetField<double>(block_, kVfeNextKnots, c->vfeNext * kMsToKnots);
    // DisplayVfe makes its own choice of computer, by power alone, and does not use c.
    SetField<std::uint32_t>(block_, kDisplayVfe, DisplayVfe());
    SetField<std::int32_t>(block_, kHandle, c->handle);
    // The fault bytes report both computers, not just the one chosen above.
    bytes[kSfcc1FlapFault] = data_.sfcc[0].flapFault;
    bytes[kSfcc1SlatFault] = data_.sfcc[0].slatFault;
    bytes[kSfcc2FlapFault] = data_.sfcc[1].flapFault;
    bytes[kSfcc2SlatFault] = data_.sfcc[1].slatFault;
    bytes[kFlapBrake] = data_.flapBrake1 || data_.flapBrake2;
    bytes[kSlatBrake] = data_.slatBrake1 || data_.slatBrake2;
    // c has its bus set up, so this stores 1 on this path; the cleared range leaves 0 on the
    // other. The byte therefore tells whether the data around it is live.
    bytes[kComputerData] = data_.sfcc[0].busSetUp || data_.sfcc[1].busSetUp;
}
