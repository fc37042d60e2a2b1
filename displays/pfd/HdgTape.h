#pragma once
// The heading scale at the bottom of the PFD: the horizontal rolling tape
// with its ticks hanging from the top edge, the yellow heading index, the
// green track diamond, the selected-heading triangle and the ILS course bar,
// with texts for a selected heading or course off the scale. Degrees.
#include <cstdint>

#include "DuRecord.h"
#include "PfdCrs.h"
#include "Tape.h"

class HdgTape : public Tape {
public:
    static constexpr int kLeftOfScale = -1;
    static constexpr int kRightOfScale = -2;

    HdgTape();

    void Layout() override;
    void DrawScaleNumber(int x, int y, double value) override;

    void Draw(const PfdDuRecord& record);
    // x of a value on the scale for a heading, or kLeftOfScale, kRightOfScale.
    int HeadingToX(double heading, double value) const;

    const PfdCrs& GetCourseBar() const { return courseBar_; }
    int GetDiamondY() const { return diamondY_; }

private:
    void DrawSelectedHeading(double heading);
    void DrawCourse(double heading);

    PfdCrs courseBar_;
    double heading_ = 0.0;
    double selectedHeading_ = 0.0;
    double course_ = 0.0;
    double drift_ = 0.0;
    draw::Rect leftZone_;
    draw::Rect rightZone_;
    std::int32_t triangleHeight_ = 0;
    std::int32_t triangleHalf_ = 0;
    std::int32_t diamondHalf_ = 0;
    std::int32_t diamondY_ = 0;
    std::int32_t height99_ = 0;
    std::int32_t width888_ = 0;
    std::int32_t height888_ = 0;
    char text_[kNumberSize] = {};
    NumberText scaleNumbers_{"%02d"};
};
