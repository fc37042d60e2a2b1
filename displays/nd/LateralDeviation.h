#pragma once
// The course pointer through the rose centre of the ROSE VOR and ROSE ILS
// pages, the four deviation dots, the lateral deviation bar and, for a VOR,
// the TO/FROM arrow: cyan for the VOR course, magenta for the ILS course.
#include <cstdint>

#include "BaseDisplayItem.h"

struct LateralDeviationRecord {
    double deviation = 0.0;  // degrees (VOR) or dots (ILS), limited by the page
    double course = 0.0;     // degrees
    double heading = 0.0;
    std::uint8_t vor = 0;    // 1 VOR, 0 ILS
    std::uint8_t showBar = 0;
    std::uint8_t to = 0;
    std::int32_t radius = 0;
};

class LateralDeviation : public BaseDisplayItem {
public:
    LateralDeviation();

    void Layout() override;
    void Draw(const LateralDeviationRecord& record);

    // The bar's signed offset in pixels for a deviation (positive: left of
    // the course line), held to the outer dot.
    int DeviationToPixels(double deviation) const;
    const draw::Point& GetBarCentre() const { return barCentre_; }
    int GetOuterDotRadius() const { return outer_; }
    bool ArrowDrawn() const { return arrowDrawn_; }
    const draw::Point& GetArrowApex() const { return arrowApex_; }

private:
    draw::Point At(double radius, double bearingDegrees) const;
    void Thick(const draw::Point& a, const draw::Point& b);
    void DrawCoursePointer(double bearing);
    void DrawDeviationBar(double deviation, double bearing);
    void DrawCrossBar(double bearing);

    std::int32_t centreX_ = 0, centreY_ = 0;
    std::int32_t lineWidth_ = 1;
    double barHalf_ = 0.0;
    std::int32_t crossHalf_ = 0;
    std::uint8_t vor_ = 0, to_ = 0;
    std::int32_t outer_ = 0, inner_ = 0, half_ = 0, radius_ = 0;
    std::int32_t headSign_ = 0;
    double theta_ = 0.0;
    draw::Colour colour_ = 0;
    draw::Point barCentre_, arrowApex_;
    bool arrowDrawn_ = false;
};
