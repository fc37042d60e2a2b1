#pragma once
// The standby horizon's ball, ring, aircraft symbol and failure flag over its
// face on the cockpit panel, from the standby record.
#include <cstdint>

#include "Adi.h"
#include "BaseDisplayHead.h"

struct StandbyRecord;

class StndbyAtt : public BaseDisplayHead {
public:
    StndbyAtt() = default;

    void Initialise(const DisplayHeadPlacement& placement);
    void Draw(const StandbyRecord& record);
    void SetSuspended(bool on) { suspended_ = on ? 1 : 0; }
    bool IsSuspended() const { return suspended_ != 0; }

    const draw::Point& GetBallCentre() const { return centre_; }
    int GetBallRadius() const { return radius_; }
    const draw::Rect& GetBallSquare() const { return square_; }
    Adi& GetAdi() { return adi_; }

private:
    std::uint8_t suspended_ = 0;
    std::uint8_t initialised_ = 0;
    Adi adi_;
    draw::Point centre_;
    std::int32_t radius_ = 0;
    draw::Rect square_;
    draw::Point symbol_[6];
    draw::Rect flagLine_;
};
