/*
 * Runs one EFIS control panel for a step. With the side's supply present, button presses become
 * FD, LS and option states, the panel's settings are copied to the output record and the lamps are
 * set from the results. The FD, LS and initialised states live in the output record and are read
 * back from there, while the chosen option and the button memories live in the object. Bind has to
 * come before Iterate, which returns at once without a block.
 */
#include "Ecp.h"

#include <initializer_list>

#include "AfcsFields.h"
#include "BlockField.h"
#include "EfisControlPanelArea.h"
#include "GenericBlockMap.h"

namespace {
// Lamp record.
constexpr std::size_t kLampThirdConfirmed = 2, kLampCstr = 6, kLampWpt = 8, kLampVorD = 10, kLampNdb = 12,
                      kLampArpt = 14, kLampFd = 16, kLampLs = 18, kLampTestByte = 19;
constexpr std::size_t kOptionLamps[] = {kLampCstr, kLampWpt, kLampVorD, kLampNdb, kLampArpt, kLampFd, kLampLs};
// Output record.
constexpr std::size_t kInitialised = 0, kFdOn = 16, kLsOn = 17;
// Output flag and lamp of each option (CSTR, NDB, VOR.D, WPT, ARPT).
constexpr std::size_t kOptionOutput[5] = {22, 19, 18, 21, 20};
constexpr std::size_t kOptionLamp[5] = {kLampCstr, kLampNdb, kLampVorD, kLampWpt, kLampArpt};
}  // namespace

void Ecp::Bind(void* block, int side, std::size_t lampRecord, std::size_t inputRecord) {
    block_ = block;
    side_ = side < 1 ? 0 : 1;
    lamps_ = lampRecord;
    inputs_ = inputRecord;
    outputs_ = afcs_fields::kEfisOutputs + 32u * static_cast<std::size_t>(side_);
}

bool Ecp::In(std::size_t k) const { return GetField<std::uint8_t>(block_, inputs_ + k) != 0; }
bool Ecp::Out(std::size_t k) const { return GetField<std::uint8_t>(block_, outputs_ + k) != 0; }
void Ecp::SetOut(std::size_t k, bool value) { SetField<std::uint8_t>(block_, outputs_ + k, value); }
void Ecp::SetLamp(std::size_t k, bool value) { SetField<std::uint8_t>(block_, lamps_ + k, value); }

void Ecp::SelectOption(bool pressed, int option) {
    // Pressing the active option again returns to kNone and pressing another replaces it, so at
    // most one is on.
    if (pressed) option_ = option_ == option ? kNone : option;
}

void Ecp::Iterate(const std::uint8_t power[kPowerBytes]) {
    if (!block_) return;
    const bool lampSupply = power[3] != 0;
    for (std::size_t k = 0; k < 3; ++k) SetLamp(kLampThirdConfirmed + k, power[2 + k]);
    // Each panel reports just its own side's supply, in lamp byte 0 or 1; bytes 2 to 4 take the
    // shared supplies.
    SetLamp(static_cast<std::size_t>(side_), power[side_]);
    // Cleared before the power test, so that an unpowered side leaves its option lamps dark when
    // it returns early.
    for (std::size_t k : kOptionLamps) SetLamp(k, false);
    SetLamp(kLampTestByte, false);
    if (!power[side_]) {
        option_ = kNone;
        for (KT_Remember& b : buttons_) b = KT_Remember{};
        // Clearing kInitialised makes the next powered step switch FD on again.
        for (std::size_t k : {kInitialised, kFdOn, kLsOn}) SetOut(k, false);
        return;
    }
    if (!Out(kInitialised)) {
        SetOut(kInitialised, true);
        SetOut(kFdOn, true);
    }
    SetField<std::uint32_t>(block_, outputs_ + 8, GetField<std::uint32_t>(block_, inputs_ + offsetof(EfisControlPanelRecord, mode)));
    SetField<std::uint32_t>(block_, outputs_ + 4, GetField<std::uint32_t>(block_, inputs_ + offsetof(EfisControlPanelRecord, range)));
    bool pressed[kButtons];
    for (int b = 0; b < kButtons; ++b) {
        buttons_[b].SetBool(In(offsetof(EfisControlPanelRecord, button) + static_cast<std::size_t>(b)));
        pressed[b] = buttons_[b].Rose();
    }
    // The new state is the inverse of the one in the output record, so nothing else may write
    // these two bytes.
    if (pressed[kFdButton]) SetOut(kFdOn, !Out(kFdOn));
    if (pressed[kLsButton]) SetOut(kLsOn, !Out(kLsOn));
    const std::size_t s = static_cast<std::size_t>(side_);
    // These lamps follow the AFCS fields of this side, not the states toggled above.
    SetLamp(kLampFd, GetField<std::uint8_t>(block_, afcs_fields::kFdEngaged + s) && lampSupply);
    SetLamp(kLampLs, GetField<std::uint8_t>(block_, afcs_fields::kLsOn + s) && lampSupply);
    for (std::size_t k = 18; k <= 22; ++k) SetOut(k, false);
    // The calls run in sequence, so the later one wins when two buttons are pressed in one step:
    // VOR.D with CSTR ends at CSTR.
    SelectOption(pressed[kVorDButton], kVorD);
    SelectOption(pressed[kNdbButton], kNdb);
    SelectOption(pressed[kWptButton], kWpt);
    SelectOption(pressed[kArptButton], kArpt);
    SelectOption(pressed[kCstrButton], kCstr);
    if (option_ >= kCstr && option_ <= kArpt) {
        SetLamp(kOptionLamp[option_], lampSupply);
        // The output does not depend on the lamp supply; the lamp does.
        SetOut(kOptionOutput[option_], true);
    }
    for (std::size_t n = 0; n < 2; ++n) {
        const bool first = In(offsetof(EfisControlPanelRecord, pointer[0][0]) + 2 * n),
                   second = In(offsetof(EfisControlPanelRecord, pointer[0][1]) + 2 * n);
        // Two contacts become three exclusive outputs for needle n: first alone, second alone, or
        // neither. With both set, all three stay clear.
        SetOut(23 + n, first && !second);
        SetOut(25 + n, second && !first);
        SetOut(27 + n, !first && !second);
    }
    // Comes last so that the test overrides the lamps set above.
    if (GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag)) {
        for (std::size_t k : kOptionLamps) SetLamp(k, lampSupply);
        SetLamp(kLampTestByte, true);
    }
    SetField<std::uint32_t>(block_, outputs_ + 12, GetField<std::uint32_t>(block_, inputs_ + offsetof(EfisControlPanelRecord, baroSetting)));
}
