#pragma once
// The APU speed dial of the APU page in per cent, with its red band above
// 104 %, and the boxed dial number the round gauges share.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"
#include "DialMarks.h"

class BaseDisplay;

// A dial's number by its status (ECAM value flags), boxed white, red for status 3.
void DrawDialValue(BaseDisplay& display, const draw::Point& at, float value, std::int32_t status,
                   std::uint16_t flags);

// The APU speed record: value in per cent and its display status.
struct ApuSpeedRecord {
    float value = 0.0f;
    std::int32_t status = 0;
};

class ApuN1 : public BaseDisplayItem {
public:
    ApuN1();

    void Layout() override;
    // Stores the record and draws the dial: scale, needle, value.
    void SetValue(const ApuSpeedRecord& record);

    const Dial& GetDial() const { return dial_; }
    const draw::Point& GetValuePoint() const { return valuePoint_; }
    int GetRadius() const { return radius_; }

private:
    void DrawScale();

    ApuSpeedRecord record_;
    bool sector_ = false;
    Dial dial_;
    std::int32_t radius_ = 0;
    draw::Point centre_, valuePoint_, arcStart_, arcEnd_, redStart_, redEnd_, zeroLabel_, tenLabel_;
    draw::Rect ticks_[3];
};
