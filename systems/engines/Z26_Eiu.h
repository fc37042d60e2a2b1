#pragma once
// The engine interface unit of one engine: while its bus is powered it relays
// the cockpit engine controls (master lever, mode selector, MAN START, fire
// push-button, reverse-lever switch, engine bleed) to its FADEC channel, and
// always the ignition supplies; it relays the FADEC's fault-lamp request to
// the pedestal FAULT lamp while it has a supply.
#include <cstddef>
#include <cstdint>

class Z26_Eiu {
public:
    static constexpr std::size_t kOffset = 60512;  // output record of engine e at + 16 e
    static constexpr std::size_t kStride = 16;
    static constexpr int kOutputBytes = 16;
    enum OutputByte : int {
        kMaster = 0,
        kCrank = 1,
        kIgnStart = 2,
        kManStart = 3,
        kOnGround = 4,
        kPowered = 5,
        kReverseSwitch = 6,
        kIgnitionA = 7,
        kIgnitionB = 8,
        kBleedPushButton = 9,
        kSupply1 = 10,
        kSupply2 = 11,
        kFirePushButton = 12,
    };
    static constexpr std::size_t Field(int engine, int byte) {
        return kOffset + kStride * (engine == 0 ? 0u : 1u) + static_cast<std::size_t>(byte);
    }

    // The engine index is limited to 0..2 (2 reads engine 2's fields).
    Z26_Eiu(int engine, void* block);

    void Iterate(double dt);
    void GetOutputs(std::uint8_t out[kOutputBytes]) const;
    bool IsPowered() const { return powered_ != 0; }
    void SetLampInputs(std::uint8_t a, std::uint8_t b);
    bool IsFaultLampOn() const;

private:
    bool In(std::size_t offset) const;

    std::uint8_t outputs_[kOutputBytes] = {};
    std::uint8_t powered_ = 0;
    std::uint8_t bus_ = 0;
    std::uint8_t selectedSupply_ = 0;
    std::uint8_t lampInputA_ = 0;
    std::uint8_t lampInputB_ = 0;
    int engine_ = 0;
    unsigned char* block_ = nullptr;
};
