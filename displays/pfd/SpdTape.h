#pragma once
// The speed scale on the left of the PFD: on the rolling tape, the current
// speed index, the speed target (one value or a pair), the trend arrow, the
// overspeed pole, the low-speed bands, the characteristic-speed markers and
// the Mach readout. Speeds arrive in metres per second and show in knots.
#include <cstdint>

#include "DuRecord.h"
#include "Tape.h"

class SpdTape : public Tape {
public:
    static constexpr double kKnotsPerMetrePerSecond = 1.94384;

    SpdTape();

    void RegisterIdents() override;
    void Layout() override;
    void DrawMajorGraduations(bool draw) override;
    void DrawMinorGraduations() override;

    void Draw(const PfdDuRecord& record);
    // True when a Draw from the record writes over the cover in full with
    // solid fills: with a speed to show.
    bool Covers(const PfdDuRecord& record) const;
    // Adds to the cover the scale's background, filled first of all, and the
    // masks at its ends.
    void AddCover(draw::RowCover& cover) const;
    // True when a frame from the same record draws what the last one drew:
    // the flight timer, which runs while airborne, picks the same speeds for
    // the markers as it did then.
    bool IsSteady(const PfdDuRecord& record) const;
    // A frame left undrawn: the flight timer runs on as in a drawn one.
    void SkipFrame(const PfdDuRecord& record);
    // y of a speed (knots) on the scale at the current speed; -2 below the
    // visible scale, -1 above it.
    int SpeedToY(double current, double speed) const;
    // What a Draw from the record draws from the airspeed's and the speed
    // trend's values, their status bytes aside: the speed the scale stands
    // at (0 with the flag instead) and the trend arrow's end and direction
    // (0 up, 1 down, 2 no arrow). Below the lowest speed of the scale every
    // airspeed draws the same scale, and the arrow moves by whole pixels.
    // No padding, compared byte by byte.
    struct SpeedKey {
        double speed;
        std::int32_t trendY;
        std::int32_t trend;
    };
    SpeedKey GetSpeedKey(const PfdDuRecord& record) const;

    double GetFlightTimer() const { return flightTimer_; }
    const draw::Point& GetTargetTextPoint() const { return targetText_; }
    const draw::Point& GetMachPoint() const { return machPoint_; }
    int GetBlockHeight() const { return blockHeight_; }
    int GetStrip5() const { return strip5_; }
    int GetStrip8() const { return strip8_; }
    int GetStrip11() const { return strip11_; }

private:
    struct Marker {
        int fallbackX, fallbackY;  // -1 when none
        int offset;                // from the tape's right edge, pixels
        double speedMs;
        const char* fallbackText;
        const char* symbol;
        draw::Colour colour;
        draw::Colour background;
    };

    void ReadRecord(const PfdDuRecord& record);
    // The speed (knots) the scale stands at for a calibrated airspeed (m/s).
    static double ShownSpeed(float cas);
    // SpeedToY with the scale standing at `standing`.
    int SpeedToY(double current, double speed, double standing) const;
    // y of the trend arrow's end: on the scale, or at its edge.
    int TrendY(double current, double trend, double standing) const;
    void DrawOverspeedPole(double current);
    void DrawLowSpeedBands(double current);
    // y of a band's speed clamped to the tape; false when it is not drawn.
    bool BandY(double current, double speedMs, int& y, bool& aboveScale) const;
    void DrawBlocks(int left, int right, int from, int to, draw::Colour colour);
    void DrawSpeedIndex();
    void DrawMarkers(double current);
    void DrawMarker(const Marker& marker, double current);
    void DrawSpeedTarget(double current);
    void DrawPairTargets(double current);
    void DrawTrend(double current);
    void DrawMach();
    bool InsideScale(double current, double speed) const;

    // Copies of the record.
    std::uint16_t machTarget_ = 0;
    std::uint16_t speedTarget_ = 0;
    bool targetAvailable_ = false;
    bool targetManaged_ = false;
    DuValue trend_ = {};
    DuValue mach_ = {};
    DuValue maxSpeed_ = {};
    double lowestSelectable_ = 0.0;
    double alphaProt_ = 0.0;
    double alphaMax_ = 0.0;
    bool normalLaw_ = false;
    bool alphaValid_ = false;
    std::uint16_t pair1_ = 0;
    std::uint16_t pair2_ = 0;
    bool pairMode_ = false;
    double speed140_ = 0.0;

    double flightTimer_ = 0.0;
    // The timer's choices in the last frame: the take-off speeds read from
    // the record (not the flight speeds), and the take-off markers drawn.
    bool readTakeOffSpeeds_ = false;
    bool drewTakeOffMarkers_ = false;
    double takeOffA_ = 0.0;
    double takeOffB_ = 0.0;
    double flight_[4] = {};

    std::int32_t triangleLength_ = 0;
    std::int32_t triangleHalf_ = 0;
    std::int32_t trendHead_ = 0;
    std::int32_t trendHalf_ = 0;
    std::int32_t equalsHalfLength_ = 0;
    std::int32_t equalsHalfGap_ = 0;
    std::int32_t indexLength_ = 0;
    std::int32_t indexHalf_ = 0;
    std::int32_t markerTickStart_ = 0;
    std::int32_t markerTickEnd_ = 0;
    draw::Point firstMarkerFallback_;
    std::int32_t blockHeight_ = 2;
    std::int32_t strip5_ = 2;
    std::int32_t strip8_ = 2;
    std::int32_t strip11_ = 2;
    std::int32_t gap_ = 0;
    bool textPointsSet_ = false;
    draw::Point targetText_;
    draw::Point machPoint_;
    std::int32_t halfTextHeight_ = 0;
    draw::Point topCentre_;
    draw::Point bottomCentre_;
    char text_[kNumberSize] = {};
    char fallback_[kNumberSize] = {};
};
