#pragma once
// One engine's EPR on a circular scale: needle, digital readout in a box,
// thrust-command circle, limit mark, autothrust command and trend arcs and,
// inside the dial, the reverser indication ("AVAIL" or "REV"). The
// wide-body presentation (DrawWideBody) and the narrow-body one (Draw) share
// one geometry.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"
#include "EprGaugeData.h"

class DisplayEpr : public BaseDisplayItem {
public:
    DisplayEpr();

    void Layout() override;
    void DrawWideBody(const EprGaugeData& data);
    void Draw(const EprGaugeData& data);

    // Drawing angle of an EPR (not held to the scale).
    static double EprToAngle(double epr);
    // Dial value of an EPR for the narrow-body moving elements.
    static double EprToDialValue(double epr);

    draw::Point GetCentre() const { return draw::Point{cx_, cy_}; }
    int GetRadius() const { return radius_; }
    const draw::Point& GetValueAnchor() const { return valueAnchor_; }
    const draw::Point& GetReverserAnchor() const { return reverserAnchor_; }

private:
    draw::Point Polar(int radius, double degrees) const;
    void DrawText(const draw::Point& at, const char* text, draw::Colour colour, int font);
    void DrawReverser();
    void DrawWideCommand(double actual);
    void DrawNarrowCommand(double actual);

    draw::Rect rect_;
    std::int32_t cx_ = 0;
    std::int32_t cy_ = 0;
    EprGaugeData data_;
    std::int32_t radius_ = 0;
    Dial dial_;
    draw::Point narrowArc_[2];
    draw::Rect narrowTicks_[6];
    draw::Point narrowNumbers_[4];
    draw::Rect wideTicks_[11];
    draw::Point wideNumbers_[3];
    draw::Point wideArc_[2];
    draw::Point valueAnchor_;
    draw::Rect valueBox_;
    draw::Point reverserAnchor_;
    draw::Rect reverserBox_;
    std::int32_t commandRadius_[4] = {};
    draw::Rect commandRect_[4];
    std::int32_t narrowTickRadius_[2] = {};
    draw::Rect narrowCommandRect_;
};
