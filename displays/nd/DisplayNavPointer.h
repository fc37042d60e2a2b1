#pragma once
// The two radio bearing pointers over a compass card: pointer 1 a single
// needle, pointer 2 a double needle, for the ND (sized by mode, coloured by
// the station type) and for the DDRMI (a fixed, simpler geometry, both
// white).
#include <cstdint>

#include "DrawTypes.h"

class BaseDisplay;

// The part of a navigation-radio record the pointers read: +1 shown, +12 the
// type (1 VOR, 4 nothing to show, else ADF), +16 the bearing (f32, degrees).
struct NavPointerRadio {
    std::uint8_t bytes[32];
};

struct NavPointerPlacement {
    std::int32_t referenceRadiusA = 0;  // mode 1
    std::int32_t referenceRadiusB = 0;  // mode 0 and the DDRMI
    std::int32_t headLength = 0;
    std::int32_t headWidth = 0;
};

struct NavPointerFrame {
    BaseDisplay* display = nullptr;
    const NavPointerRadio* radio1 = nullptr;
    const NavPointerRadio* radio2 = nullptr;
    std::int32_t outerRadius = 0;  // R1
    std::int32_t innerRadius = 0;  // R2
    double heading = 0.0;
    std::uint8_t mode = 0;         // 1 full-size heads, 0 reduced
    std::uint8_t magenta = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
};

struct DdrmiPointerFrame {
    BaseDisplay* display = nullptr;
    float bearing1 = 0.0f;
    float bearing2 = 0.0f;
    double heading = 0.0;
    std::int32_t radius = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
};

class DisplayNavPointer {
public:
    DisplayNavPointer() { Reset(); }

    void Reset();
    void Initialise(const NavPointerPlacement& placement);
    void Update(const NavPointerFrame& frame);
    void InitialiseDouble(const DdrmiPointerFrame& frame);

    // The radii of the last ND frame.
    int GetMiddleRadius() const { return middle_; }
    int GetTipRadius() const { return tip_; }
    int GetShoulderRadius() const { return shoulder_; }
    int GetHeadStep() const { return step_; }
    double GetHalfAngleA() const { return halfAngleA_; }
    double GetHalfAngleB() const { return halfAngleB_; }
    int GetReducedHeadLength() const { return reducedLength_; }
    int GetReducedHeadWidth() const { return reducedWidth_; }
    int GetLineWidth() const { return lineWidth_; }
    bool HasNoTail() const { return noTail_ != 0; }

private:
    static bool Shown(const NavPointerRadio& radio);
    static std::int32_t Type(const NavPointerRadio& radio);
    static double Bearing(const NavPointerRadio& radio);
    draw::Point At(double radius, double axisDegrees, double offsetRadians = 0.0) const;
    void Line(double r1, double r2, double axis, bool tail);
    void ArrowHead(double apex, double base, double axis, bool tail);
    void DrawSingle(double bearing);
    void DrawDouble(double bearing);
    void DrawPair(double axis, bool tail, draw::Colour crossColour);
    void DrawDdrmiSingle(double bearing);
    void DrawDdrmiDouble(double bearing);

    std::uint8_t mode_ = 1;
    std::int32_t outer_ = 0;
    std::int32_t inner_ = 0;
    std::int32_t middle_ = 0;
    std::uint8_t magentaFlag_ = 0;
    std::uint8_t noTail_ = 0;
    std::int32_t tip_ = 0;
    std::int32_t shoulder_ = 0;
    std::int32_t step_ = 0;
    std::int32_t base_ = 0;
    std::int32_t end_ = 0;
    double heading_ = 0.0;
    std::int32_t centreX_ = 0;
    std::int32_t centreY_ = 0;
    std::int32_t headLength_ = 0;
    std::int32_t headWidth_ = 0;
    std::int32_t reducedLength_ = 0;
    std::int32_t reducedWidth_ = 0;
    double halfAngleA_ = 0.0;
    double halfAngleB_ = 0.0;
    double halfAngle_ = 0.0;
    std::int32_t length_ = 0;
    std::int32_t width_ = 0;
    std::int32_t lineWidth_ = 1;
    NavPointerRadio radio_[2] = {};
    BaseDisplay* display_ = nullptr;
    draw::Colour colour_ = 0;
};
