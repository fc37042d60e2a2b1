#pragma once
// A round gauge: an arc between two angles with an optional red sector, up
// to three scale marks and two labels, the needle in the colour of the
// value's status (or a tick on the rim), the value as a number, and an
// optional second, amber tick.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"

class BasicDial : public BaseDisplayItem {
public:
    struct SetUpRecord {
        DialRecord dial;  // centre and radius replaced at layout
        double arcStart = 0.0, arcEnd = 0.0;  // degrees
        double red1 = 0.0, red2 = 0.0;
        double marks[3] = {};
        double valueScale = 1.0;  // 360 / (arc end - arc start), made by SetUp
        double label1Angle = 0.0, label2Angle = 0.0;
        float needleUpper = 0.0f, needleLower = 0.0f;
        const char* label1 = "";
        const char* label2 = "";
        std::uint8_t marksShown = 0, labelsShown = 0, redShown = 0, upperValuePoint = 0, fullNeedle = 0,
                     secondNeedle = 0, invalidText = 0;
    };
    struct Value {
        float value = 0.0f;
        std::int32_t status = 0;
    };

    BasicDial();

    // An arc of no extent keeps the value scale 1.
    void SetUp(const SetUpRecord& record);
    void Layout() override;
    void Draw(const Value& value, draw::Colour colour);

    double GetValueScale() const { return setUp_.valueScale; }
    const Dial& GetDial() const { return dial_; }
    const draw::Point& GetValuePoint() const { return setUp_.upperValuePoint ? upperValue_ : lowerValue_; }
    double NeedleValue(float value) const;

private:
    draw::Point Polar(int radius, double degrees) const;

    Dial dial_;
    SetUpRecord setUp_;
    Value last_;
    std::int32_t radius_ = 0;
    draw::Point centre_, arcStart_, arcEnd_, label1_, label2_, upperValue_, lowerValue_;
    draw::Rect marks_[3];
    std::int32_t needleInner_ = 0, needleOuter_ = 0, secondInner_ = 0, secondOuter_ = 0;
    double secondValue_ = 0.0;
};
