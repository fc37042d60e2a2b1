#pragma once
// The standby airspeed indicator's pointer (one turn per 460 kt) over its
// face on the cockpit panel, from the standby record.
#include <cstdint>

#include "BaseDisplayHead.h"

struct StandbyRecord;

class StndbyAsi : public BaseDisplayHead {
public:
    static constexpr double kKnotsPerTurn = 460.0;

    StndbyAsi() = default;

    void Initialise(const DisplayHeadPlacement& placement);
    void Draw(const StandbyRecord& record);
    void SetSuspended(bool on) { suspended_ = on ? 1 : 0; }
    bool IsSuspended() const { return suspended_ != 0; }

    // The pointer angle (radians, the drawing base's polar convention) of an airspeed in m/s.
    static double PointerAngle(double metresPerSecond);
    double GetAngle() const { return angle_; }
    const draw::Point& GetCentre() const { return centre_; }
    int GetPointerLength() const { return length_; }

private:
    std::uint8_t suspended_ = 0;
    std::uint8_t initialised_ = 0;
    draw::Point centre_;
    std::int32_t length_ = 0;
    std::int32_t halfLength_ = 0;
    double previousAngle_ = 0.0;
    double angle_ = 0.0;
};
