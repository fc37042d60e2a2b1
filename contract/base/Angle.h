#pragma once
// An angle in radians with its degrees, sine, cosine and tangent kept beside
// it and recomputed on every change. Passed and assigned by value.
#include <cstdint>

class Angle {
public:
    static constexpr double kRadToDeg = 57.29577951308232;
    static constexpr double kDegToRad = 0.017453292519943295;
    static constexpr double kTwoPi = 6.283185307179586;

    Angle();

    double Set(double radians);
    Angle& SetAngle(double radians);
    // Radians and the derived values, not the turns.
    double Assign(const Angle& other);

    void Add(double radians) { Set(radians_ + radians); }
    void Subtract(double radians) { Set(radians_ - radians); }
    void Add(const Angle& other) { Set(radians_ + other.radians_); }
    void Subtract(const Angle& other) { Set(radians_ - other.radians_); }
    void Scale(double factor) { Set(radians_ * factor); }

    // One degree up or down; the value after the step.
    double StepUp() { return Set(radians_ + kDegToRad); }
    double StepDown() { return Set(radians_ - kDegToRad); }
    // The same step; the value before it (as a post-increment).
    double StepUpPost();
    double StepDownPost();

    double Plus(double radians) const { return radians_ + radians; }
    double Minus(double radians) const { return radians_ - radians; }
    double Plus(const Angle& other) const { return radians_ + other.radians_; }
    double Minus(const Angle& other) const { return radians_ - other.radians_; }

    // Whole turns removed into (0, 2 pi]; 0 becomes 2 pi. Returns the radians.
    double Normalise();
    double FromSine();
    double FromCos();
    // From the degrees reduced into -180..180, or folded.
    double FromDegreesSigned();
    double FromDegreesFolded();

    double GetRadians() const { return radians_; }
    double GetDegrees() const { return degrees_; }
    double GetSin() const { return sin_; }
    double GetCos() const { return cos_; }
    double GetTan() const { return tan_; }
    std::int32_t GetTurns() const { return turns_; }

private:
    static void RegisterRevisions();

    double radians_ = 0.0;
    double degrees_ = 0.0;
    double sin_ = 0.0;
    double cos_ = 1.0;
    double tan_ = 0.0;
    std::int32_t turns_ = 0;
};
