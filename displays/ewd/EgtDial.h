#pragma once
// One engine's exhaust gas temperature on a dial: scale arc with a red band,
// a needle turning amber and red at the engine's limits, the amber limit
// mark, a red mark at the highest EGT reached once the red limit has been
// passed, and the readout in a grey box. Wide-body half circle from 0 to
// 1200 degrees C (DrawWideBody); the narrow-body 200-degree scale from 0 to
// 800 after Initialise (Draw).
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"

struct EgtGaugeData {
    float AmberEgt = 0.0f;  // degrees C
    float RedEgt = 0.0f;
    float ActualEgt = 0.0f;
    std::int32_t EgtStatus = 0;  // display status; 8 normal, flashing
};

class EgtDial : public BaseDisplayItem {
public:
    EgtDial();

    // The narrow-body presentation; before placement.
    void Initialise();
    using BaseDisplayItem::Initialise;
    void Layout() override;

    void Draw(const EgtGaugeData& data);
    void DrawWideBody(const EgtGaugeData& data);

    // Drawing angles (degrees from straight down, positive to the right).
    static double WideEgtToAngle(double egt);
    static double NarrowEgtToAngle(double egt);

    bool IsOverlimit() const { return overlimit_ != 0; }
    double GetHighestEgt() const { return highestEgt_; }
    draw::Point GetCentre() const { return draw::Point{cx_, cy_}; }
    int GetRadius() const { return radius_; }
    const draw::Point& GetValueAnchor() const { return valueAnchor_; }

private:
    void Copy(const EgtGaugeData& data);
    void DrawScaleAndRedArc();
    void DrawTicks();
    void DrawNumbers();
    void DrawNarrowAmberMark();
    void DrawWideAmberMark();
    void DrawNeedle();
    void DrawHighestMark();
    void DrawReadout();
    double Angle(double egt) const { return narrowBody_ ? NarrowEgtToAngle(egt) : WideEgtToAngle(egt); }

    float egt_ = 0.0f;
    std::int32_t status_ = 0;
    DialRecord dialRecord_;
    double scaleAngle_[2] = {90.0, -90.0};
    double redAngle_[2] = {90.0, 132.0};
    double tickAngle_[3] = {-90.0, 180.0, 90.0};
    double degreeRatio_ = 2.0;
    double numberAngle_[2] = {};
    char numberChar_[2] = {};
    std::uint8_t ticksShown_ = 1;
    std::uint8_t numbersShown_ = 0;
    std::uint8_t narrowBody_ = 0;
    Dial dial_;
    std::int32_t cx_ = 0;
    std::int32_t cy_ = 0;
    draw::Rect rect_;
    std::int32_t radius_ = 0;
    draw::Point scaleStart_, scaleEnd_, redStart_, redEnd_;
    draw::Rect ticks_[3];
    draw::Rect valueBox_;
    draw::Point valueAnchor_;
    std::int32_t needleWidth_ = 3;
    double amber_ = 0.0;
    double red_ = 0.0;
    draw::Point numberPoint_[2];
    std::uint8_t overlimit_ = 0;
    double highestEgt_ = 0.0;
    std::int32_t needleRadius_[3] = {};  // inner, r - d, r + d
    draw::Rect highestMark_;
};
