#pragma once
// The system model behind the FCU and the two EFIS control panels: confirms
// the supplies of both FCU sides, runs both EFIS panels' logic and the FCU
// logic, and publishes the FCU's lamp and display record to the panel.
#include <cstdint>

#include "Ecp.h"
#include "KTP0001_02_AfcsFgpInterface.h"

class Fcu : public KTP0001_02_AfcsFgpInterface {
public:
    explicit Fcu(void* block);

    void Initialise();
    // Every scheduler step with the base time step.
    void Iterate(double dt);
    void* GetBlock() const { return block_; }

    bool IsSidePowered(int side) const { return power_[side < 1 ? 0 : 1] != 0; }
    const Ecp& Panel(int side) const { return ecp_[side < 1 ? 0 : 1]; }

private:
    void UpdatePower(double dt);

    void* block_;
    Ecp ecp_[2];
    std::uint8_t bound_ = 0;
    // Side 1, side 2, third supply confirmed, lamp supply, third supply raw.
    std::uint8_t power_[Ecp::kPowerBytes] = {};
    double thirdTimer_ = 0.0;
    double side1Timer_ = 0.0;
    double side2Timer_ = 0.0;
};
