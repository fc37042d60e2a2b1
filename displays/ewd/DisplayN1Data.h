#pragma once
// One engine's N1 on a circular dial: scale arc with its red band, ticks and
// numbers, needle, digital readout in a box, predicted-N1 circle, maximum
// mark, autothrust command and target arcs, trend, "AVAIL" and "REV". The
// wide-body readout (DrawWideBody) and the narrow-body gauge (Draw) on two
// geometries; base of the wide-body dial Z26N1Dial, which replaces some of
// the drawing operations below.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"
#include "N1GaugeData.h"

class DisplayN1Data : public BaseDisplayItem {
public:
    DisplayN1Data();
    DisplayN1Data(const char* cppIdent, const char* headerIdent);

    void SetNarrowBody() { narrowBody_ = 1; }
    void SetNarrowBodyNoMark() {
        primary_ = 1;
        narrowBody_ = 1;
    }
    void SetFiveTickScale() {
        fiveTicks_ = 1;
        primary_ = 0;
    }
    bool IsNarrowBody() const { return narrowBody_ != 0; }

    void Layout() override;

    // Drawing operations, in slot order after the item's.
    virtual void DrawWideBody(const N1GaugeData& data);
    virtual void Draw(const N1GaugeData& data);
    virtual void DrawNoDataValue();
    virtual void DrawNeedle();
    virtual void DrawValue();
    virtual void DrawScale(draw::Colour colour);
    virtual void DrawStatusScale();
    virtual void DrawAvail(draw::Colour colour);
    virtual void DrawReverser(std::uint8_t amber, std::uint8_t green);
    virtual void DrawPredictedMark();
    virtual void DrawLabels5();
    virtual void DrawLabels4();
    virtual void DrawLabels6();
    virtual void DrawTicks();
    virtual void DrawSingleTick();
    virtual void DrawMaxMark();
    virtual void DrawTrend();
    virtual void DrawNarrowNeedle();
    virtual void DrawNarrowValue();
    virtual void DrawNarrowMaxMark();
    virtual void DrawBandedScale();
    virtual void DrawBandedScaleAlt();
    virtual void BuildArcRects();
    // N1 to drawing angle, not held to the scale.
    virtual double N1ToAngle(double n1);
    virtual void DrawCommandMarks();
    virtual void DrawCommandArcs();
    virtual void DrawTargetArc();
    virtual void DrawCommandLine(double value, int depth);

    const N1GaugeData& GetData() const { return data_; }
    const Dial& GetDial() const { return dial_; }
    int GetRadius() const { return radius_; }
    draw::Point GetCentre() const { return draw::Point{cx_, cy_}; }
    const draw::Point& GetValueAnchor() const { return valueAnchor_; }
    bool IsOverlimit() const { return overlimit_ != 0; }
    double GetHighestN1() const { return highestN1_; }

protected:
    int Units(double n) const { return ScaleLength(n); }
    draw::Point Polar(int radius, double degrees) const;
    // The digit positions, value box and arc centre from the value anchor.
    void LayoutReadout();
    // The value readout of slot 14 at its digit position.
    void DrawDigits(int status, draw::Colour frame);
    void DrawTextAt(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags,
                    draw::Colour frame);
    void DrawLine(const draw::Rect& line, int width, draw::Colour colour);

    draw::Rect rect_;
    std::int32_t cx_ = 0;
    std::int32_t cy_ = 0;
    N1GaugeData data_;
    std::uint8_t primary_ = 0;
    std::uint8_t fiveTicks_ = 0;
    std::uint8_t narrowBody_ = 0;
    draw::Point valueAnchor_;
    draw::Point altValueAnchor_;
    draw::Point statusAnchor_;
    std::int32_t digitX_[4] = {};
    Dial dial_;
    std::int32_t radius_ = 0;
    draw::Point scaleStart_, scaleEnd_;
    draw::Point redStart_, redEnd_;
    draw::Rect twoTicks_[3];
    draw::Point label10_, label6_, label5_, label4_;
    draw::Rect maxMark_;
    draw::Rect valueBox_;
    double redBand_[2] = {};
    std::uint8_t overlimit_ = 0;
    double highestN1_ = 0.0;
    std::int32_t narrowNeedle_[2] = {};
    draw::Rect sixTicks_[6];
    draw::Rect fiveTickSet_[5];
    std::int32_t arcDepth_[4] = {15, 27, 39, 52};
    draw::Rect arcRect_[4];
    draw::Rect targetRect_;
    std::int32_t dialCentre_[2] = {};
    ItemArcSegment arc_;
};
