#pragma once
// The APU speed dial of the APU page in per cent, with its red band above
// 104 %, and the dial-drawing helpers the round gauges share: needles and
// ticks at a value of a Dial.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"

class BaseDisplay;

// The inner end of a needle and the value it points at, in the dial's units.
struct DialNeedle {
    std::int32_t x = 0, y = 0;
    double value = 0.0;
};

// Green while the value is within the dial's range, red beyond it.
void DrawDialNeedle(BaseDisplay& display, const DialNeedle& needle, const Dial& dial);
void DrawDialNeedleColour(BaseDisplay& display, const DialNeedle& needle, const Dial& dial, draw::Colour colour);
void DrawDialNeedleWidth(BaseDisplay& display, const DialNeedle& needle, const Dial& dial, draw::Colour colour,
                         int width);
void DrawDialTickToRim(BaseDisplay& display, const DialNeedle& needle, const Dial& dial, int radius, int width,
                       draw::Colour colour);
void DrawDialTick(BaseDisplay& display, const DialNeedle& needle, const Dial& dial, int inner, int outer, int width,
                  draw::Colour colour);
void GetDialArcPoints(const DialNeedle& needle, const Dial& dial, int first, int second, draw::Point& p1,
                      draw::Point& p2);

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
