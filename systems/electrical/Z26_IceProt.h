#pragma once
// The ice and rain protection of the wide-body type: wing anti-ice valves
// with their 30-second ground test, the two engine anti-ice valves, the three
// probe heat computers with their heater supplies (through two supply
// relays), the two window heat computers, the anti-ice panel lamps and the
// inoperative texts of the probe and window heat. It runs every fourth step
// and takes one of four phases per call, so each part runs once every 16 steps.
//
// Sources: Z26_IceProt (phases, supply relays, probe and window heat
// computers, valves), Z26_IceProtPanel (lamps), Z26_IceProtInops.
#include <cstdint>

#include "BaseModel.h"

class Z26_IceProt : public BaseModel {
public:
    static constexpr int kInopBaseId = 768;

    // One window heat computer.
    struct WhcRecord {
        std::uint8_t powered;
        std::uint8_t spare1;
        std::uint8_t engineAntiIceSupply;
        std::uint8_t enginePushButton;
        std::uint8_t spare4;
        std::uint8_t sideWindowSupply;
        std::uint8_t windshieldSupply;
        std::uint8_t whcSupply;
        std::uint8_t spare8;
        std::uint8_t engineAntiIceFault;  // never set
        std::uint8_t engineValveCommand;
    };

    explicit Z26_IceProt(void* block);
    ~Z26_IceProt() override;

    // Registers the source idents; false without a block.
    bool Initialise();
    void Iterate(double dt);
    void UpdateInops() override;

    int GetPhase() const { return phase_; }
    const WhcRecord& GetWhc(int side) const { return whc_[side == 1 ? 1 : 0]; }

private:
    void UpdateSupplyRelayA();
    void UpdateSupplyRelayB();
    void UpdatePhc(int k);
    void ReadWhcInputs();
    void UpdateWhc(int side);
    void UpdateEngineAntiIce(int side);
    void UpdateWingAntiIce();
    bool WingValveCommand(bool pushButton);
    void UpdateProbeWindowLamp();
    bool Bus(std::int32_t id) const;
    bool Consumer(int byte) const;

    std::int32_t phase_ = 0;
    double phasePeriod_ = 0.0;  // s: 4 dt
    const std::uint8_t* panel_ = nullptr;
    WhcRecord whc_[2] = {};
    bool wingPreviousPushButton_ = false, wingFault_ = false;
    double wingTestTimer_ = 0.0;  // s
    // Supply relay A: its heater supplies, the AC 1 and AC STAT INV values it
    // holds and its two memories; relay B: its heater supplies.
    bool relayAAoa_ = false, relayAPitot_ = false;
    bool relayAStoredAc1_ = false, relayARecordedStatInv_ = false;
    bool relayAMemory1_ = false, relayAMemory2_ = false;
    // Read from a byte that no part of the system sets.
    bool relayASecondInput_ = false;
    bool relayBAoa_ = false, relayBPitot_ = false;
};
