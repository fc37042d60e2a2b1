#pragma once
// The standby altimeter's moving parts over its face on the cockpit panel:
// the pointer (one turn per 1000 ft), the altitude drums, the flag window and
// the pressure setting, from the standby record.
#include <cstdint>

#include "BaseDisplayHead.h"

struct StandbyRecord;

class StndbyAlt : public BaseDisplayHead {
public:
    static constexpr double kDegreesPerFoot = 0.36;

    StndbyAlt() = default;

    void Initialise(const DisplayHeadPlacement& placement);
    void Draw(const StandbyRecord& record);
    void SetSuspended(bool on) { suspended_ = on ? 1 : 0; }
    bool IsSuspended() const { return suspended_ != 0; }

    // The pointer angle (radians, the drawing base's polar convention) of an altitude in metres.
    static double PointerAngle(double metres);
    double GetAngle() const { return angle_; }
    const draw::Point& GetCentre() const { return centre_; }
    int GetPointerLength() const { return length_; }
    const draw::Rect& GetFlagRect() const { return flag_; }
    // The drum texts of the last frame: ten thousands, thousands, the last three digits.
    const char* GetDrumText(int drum) const { return drum_[drum < 0 ? 0 : (drum > 2 ? 2 : drum)]; }

private:
    draw::Point PointAt(int length, double angle) const;
    void DrawDrums(const StandbyRecord& record, double feet);

    std::uint8_t suspended_ = 0;
    std::uint8_t initialised_ = 0;
    draw::Point centre_;
    std::int32_t length_ = 0;
    std::int32_t halfLength_ = 0;
    double previousAngle_ = 0.0;
    double angle_ = 0.0;
    std::int32_t thousands_ = 0;
    draw::Point tenThousandsPoint_, thousandsPoint_, hundredsPoint_, pressurePoint_;
    draw::Rect flag_;
    draw::Rect divider_[2];
    std::uint8_t lastValid_ = 0;
    char drum_[3][6] = {};
    char pressureText_[16] = {};
};
