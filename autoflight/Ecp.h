#pragma once
// The logic of one EFIS control panel: FD and LS switching, the one-of
// navigation-display options, the needle selectors and the panel's lamps.
// Reads the panel's input record, writes its lamp record and the output
// record that the AFCS and the displays read.
#include <cstddef>
#include <cstdint>

#include "KT_Remember.h"

class Ecp {
public:
    enum Option { kCstr = 0, kNdb = 1, kVorD = 2, kWpt = 3, kArpt = 4, kNone = 5 };
    // Power bytes of `Fcu`: side 1, side 2, third supply confirmed, lamp supply, third supply raw.
    static constexpr int kPowerBytes = 5;

    // Side limited to 0..1; the output record is afcs_fields::kEfisOutputs + 32 x side.
    void Bind(void* block, int side, std::size_t lampRecord, std::size_t inputRecord);
    void Iterate(const std::uint8_t power[kPowerBytes]);

    int GetSide() const { return side_; }
    int GetOption() const { return option_; }

private:
    enum Button { kCstrButton, kWptButton, kVorDButton, kNdbButton, kArptButton, kFdButton, kLsButton, kButtons };

    bool In(std::size_t k) const;
    bool Out(std::size_t k) const;
    void SetOut(std::size_t k, bool value);
    void SetLamp(std::size_t k, bool value);
    void SelectOption(bool pressed, int option);

    void* block_ = nullptr;
    int side_ = 0;
    int option_ = kNone;
    KT_Remember buttons_[kButtons];
    std::size_t lamps_ = 0;
    std::size_t inputs_ = 0;
    std::size_t outputs_ = 0;
};
