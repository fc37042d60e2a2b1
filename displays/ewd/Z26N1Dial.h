#pragma once
// The wide-body N1 dial: a linear scale from 20 % to 110 % over 205 degrees,
// a green needle that reaches past the scale, a red band from the red-line N1
// to the end of the scale and a red mark at the highest N1 reached once the
// N1 has been red. The numbers, the no-data readout and the command and
// target arcs are those of DisplayN1Data, on this dial's scale.
#include "DisplayN1Data.h"

class Z26N1Dial : public DisplayN1Data {
public:
    Z26N1Dial();

    void Layout() override;
    void DrawValue() override;
    void DrawPredictedMark() override;
    void DrawTicks() override;
    void DrawMaxMark() override;
    double N1ToAngle(double n1) override;
    void DrawCommandLine(double value, int depth) override;

    // One frame; keeps the overlimit memory.
    void Draw(const N1GaugeData& data) override;
    // The drawing angle of an N1 on this scale, whole degrees.
    static int N1ToAngleDegrees(double n1);

    int GetNeedleRadius() const { return needleRadius_; }

private:
    void DrawScaleArc();
    void DrawRedBand();
    void DrawNeedleAndOverlimit();

    static constexpr double kStartAngle = -65.0;
    static constexpr double kEndAngle = 90.0;
    static constexpr double kMinimum = 20.0;
    static constexpr double kMaximum = 110.0;
    static constexpr double kSpan = 180.0 + kStartAngle + kEndAngle;  // 205 degrees
    static constexpr double kRange = kMaximum - kMinimum;
    static constexpr double kDegreesPerPercent = kSpan / kRange;
    static constexpr double kBreak = kMaximum - kEndAngle / kDegreesPerPercent;  // the top of the dial

    draw::Rect ticks_[5];
    std::int32_t needleRadius_ = 0;
    std::int32_t overlimitInner_ = 0;
};
