// A display-management computer's step: validity, sources, the formatters
// and the display-unit formats.
#include "Dmc.h"

#include <cmath>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcEwd.h"
#include "DmcHsi.h"
#include "DmcPfd.h"
#include "DmcSd.h"
#include "EcamPanelOutputs.h"
#include "MalfunctionRecord.h"

namespace {
constexpr std::uint16_t kLongHold = 10;  // key-hold count above it: a page key held
}

void Dmc::Iterate(double dt) {
    if (!block_ || !data_) return;
    // A negative, zero or non-finite step becomes 0, so the formatters still run but see no time
    // pass.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    toggle_ = toggle_ ? 0 : 1;
    DmcState& state = data_->dmc[index_];
    // A malfunction only clears the validity; the formatters below still run and fill the region.
    state.valid = state.powered && !MalfunctionRecords::IsActive(block_, malfunction_) ? 1 : 0;
    if (!state.powered) {
        state.valid = 0;
        sd_->Reset();
        return;  // the output region keeps its last contents
    }
    // Must come before the formatters, which take the sources and the side as arguments.
    SelectSources();
    pfd_->Iterate(irSource_, adrSource_, side_, dt_);
    hsi_->Iterate(irSource_, adrSource_, dt_);
    ewd_->Iterate(dt_);
    sd_->Iterate(irSource_, adrSource_, dt_);
    ComputeFormats();
}

void Dmc::SelectSources() {
    switch (index_) {
        case 0:
            // Sources are indexes, so 2 is the third unit standing in for the side's own.
            irSource_ = data_->irOn3[0] ? 2 : 0;
            adrSource_ = data_->adrOn3[0] ? 2 : 0;
            side_ = 0;
            break;
        case 1:
            irSource_ = data_->irOn3[1] ? 2 : 1;
            adrSource_ = data_->adrOn3[1] ? 2 : 1;
            side_ = 1;
            break;
        default:
            irSource_ = 2;
            adrSource_ = 2;
            // With both PFDs on DMC 3 it serves the left side, as in GetSourceSide.
            side_ = data_->duDmc[dmc::kPfdR] == 2 && data_->duDmc[dmc::kPfdL] != 2 ? 1 : 0;
            break;
    }
}

// Formats 0 and 1 are the left and right PFD, 2 and 3 the left and right ND; a transfer swaps the
// pair.
std::int32_t Dmc::PfdFormat(int side) const { return data_->pfdNdTransfer[side] ? 2 + side : side; }

std::int32_t Dmc::NdFormat(int side) const {
    const DuInputs& pfd = data_->du[side == 0 ? dmc::kPfdL : dmc::kPfdR];
    const bool pfdGood = pfd.power && pfd.switchedOn;
    // An ECAM transfer counts only while the side's PFD unit works, and it takes precedence over
    // the PFD/ND transfer. With the PFD unit off or unpowered, control reaches the last line and
    // the ND unit shows the PFD.
    if (pfdGood && data_->ecamNdTransfer[side]) {
        const bool held =
            GetField<std::uint16_t>(block_, ecamPanel_ + offsetof(EcamPanelOutputs, holdCounter)) > kLongHold;
        const bool ecamUnpowered = !data_->du[dmc::kEwd].power && !data_->du[dmc::kSd].power;
        // The E/WD has priority when both ECAM units are dark; holding a page key brings up the SD
        // instead.
        return ecamUnpowered && !held ? dmc::kEwdFormat : dmc::kSdFormat;
    }
    if (pfdGood && !data_->pfdNdTransfer[side]) return 2 + side;
    return side;
}

void Dmc::ComputeFormats() {
    std::int32_t* format = data_->dmc[index_].format;
    // Each step writes three of the six formats, so a switch change needs up to two steps to reach
    // all units.
    if (toggle_ == 0) {
        format[dmc::kPfdL] = PfdFormat(0);
        format[dmc::kNdR] = NdFormat(1);
        format[dmc::kEwd] = data_->sdOnUpper ? dmc::kSdFormat : dmc::kEwdFormat;
    } else {
        format[dmc::kPfdR] = PfdFormat(1);
        format[dmc::kNdL] = NdFormat(0);
        format[dmc::kSd] = data_->ewdOnLower ? dmc::kEwdFormat : dmc::kSdFormat;
    }
}

void Dmc::SetHeadingWindow(bool open) {
    pfd_->SetHeadingWindow(open);
    hsi_->SetHeadingWindow(open);
}

void Dmc::ResetSdFaultLevels() { sd_->ResetFaultLevels(); }
