#pragma once
// A half dial: an arc over the upper half of a square item with a needle
// from the centre (or a short pointer across the arc), up to three radial
// marks, an optional red sector and the value under the centre. The pack
// symbol and the twin engine dials are made of these.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Dial.h"

struct SemiCircleMark {
    double angle = 0.0;  // degrees, 0 straight down, 90 to the right
    bool shown = false;
    draw::Colour colour = 0;
};

struct SemiCircleSetUp {
    double maximum = 100.0;  // needle clamp and scale
    double minimum = 0.0;
    double spare = 0.0;          // passed to the dial, not used by it
    double startAngle = 270.0;   // dial angle of a zero value (0 up, 90 right)
    SemiCircleMark marks[3];
    double redStart = 0.0;  // degrees, as the marks; no sector while within 1 degree of each other
    double redEnd = 0.0;
    bool formatBox = false;     // 0x04 of the value format
    bool formatCentred = false; // 0x01
    bool formatTenths = false;  // 0x40: one decimal in the small font
    bool pointer = false;       // a short pointer across the arc instead of a needle
};

class SemiCircle : public BaseDisplayItem {
public:
    SemiCircle();

    // Give before placing: the needle scale is fixed at placement.
    void SetUp(const SemiCircleSetUp& setUp);
    void Layout() override;
    // The number is never drawn again (the invalid " XX " still is).
    void HideValue() { hideValue_ = true; }

    // State 1 draws a white arc, any other an amber one; marks only with state 1.
    void Draw(float value, int state);
    void DrawColoured(float value, int state, draw::Colour arc);
    // The value held to low..high first.
    void DrawLimited(float value, int state, double low, double high, draw::Colour box);
    void DrawLimitedBlackBox(float value, int state, double low, double high);
    void DrawLimitedNeedleColour(float value, int state, double low, double high, draw::Colour needle);
    // White arc, the pointer of the last value, the marks and an amber " XX ".
    void DrawInvalid();
    void DrawLabel(const char* text);
    void DrawMarksColoured(draw::Colour colour);

    float GetValue() const { return value_; }
    int GetState() const { return state_; }
    bool IsValueHidden() const { return hideValue_; }
    bool HasRedSector() const { return redSector_; }
    std::uint16_t GetValueFormat() const { return format_; }
    const SemiCircleSetUp& GetSetUp() const { return setUp_; }
    const Dial& GetDial() const { return dial_; }
    const draw::Point& GetCentre() const { return centre_; }
    int GetRadius() const { return radius_; }
    const draw::Point& GetValuePoint() const { return valuePoint_; }
    const draw::Rect& GetValueBox() const { return valueBox_; }
    // The dial value a value puts the needle at: held to the set-up's limits, halved.
    double NeedleValue(float value) const;

private:
    enum class Needle { kByState, kColoured };
    void Geometry();
    draw::Point Polar(int radius, double degrees) const;
    void DrawItem(draw::Colour arc, Needle needle, draw::Colour needleColour, draw::Colour box, bool marks);
    void DrawNeedle(Needle needle, draw::Colour colour);
    void DrawPointer();
    void DrawMarks(const draw::Colour* colour);

    float value_ = 0.0f;
    int state_ = 0;
    SemiCircleSetUp setUp_;
    Dial dial_;
    bool hideValue_ = false;
    bool redSector_ = false;
    std::uint16_t format_ = 0x10;
    std::int32_t radius_ = 0;
    draw::Point centre_, arcRight_, arcLeft_, redFrom_, redTo_, valuePoint_, labelPoint_;
    draw::Rect marks_[3];
    draw::Rect valueBox_;
};
