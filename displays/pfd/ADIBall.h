#pragma once
// The moving part of an attitude indicator: a sphere of sky and ground seen
// from inside, with the horizon and its heading scale, the pitch ladder and
// its labels, and the symbols that move with the horizon (pitch limit marks,
// chevrons, sky and ground caps with the ground line, roll pointer with the
// sideslip index, radio height). A ladder line for pitch p lies at the ball
// angle a = 2 p, at R sin(P - a) from the centre, P = 2 x pitch, so lines far
// from the attitude crowd towards the rim.
//
// The ball draws straight on the drawing context it is given, with pens,
// brushes and fonts of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "Brush.h"
#include "DrawTypes.h"
#include "NumberText.h"
#include "Pen.h"

namespace draw {
class Canvas;
class RowCover;
class Font;
}  // namespace draw

struct AdiBallPlacement {
    std::int32_t size;               // diameter, pixels
    std::int32_t centreX;
    std::int32_t centreY;
    std::int32_t pitchLimitOffset;   // lateral distance of the pitch limit marks
    std::int32_t rollPointerSize;    // height of the roll pointer triangle
    std::int32_t labelFontHeight;    // tenths of a point
    std::int32_t radioFontHeight;    // tenths of a point
    std::int32_t chevronOuter;       // chevron half-widths
    std::int32_t chevronInner;
};

struct AdiBallInput {
    double ballPitch;        // P = 2 x pitch attitude, degrees
    double roll;             // degrees, right wing down positive
    double heading;          // degrees
    draw::Canvas* dc;
    double radioHeight;      // metres
    double sideslip;
    double selectedHeading;  // degrees
    double airspeed;         // calibrated, m/s
    std::uint8_t radioNotFailed;
    std::uint8_t radioValid;       // valid and below 2500 ft
    std::uint8_t greenLimitMarks;
    std::uint8_t selectedHeadingMark;
    std::uint8_t suppressGroundLine;
    std::uint8_t dhShown;
    std::uint8_t belowMinimum;
    std::uint8_t dhSet;
};

class ADIBall {
public:
    static constexpr double kRadiansPerDegree = 0.017453292519943295;

    explicit ADIBall(const AdiBallPlacement& placement);
    ~ADIBall();
    ADIBall(const ADIBall&) = delete;
    ADIBall& operator=(const ADIBall&) = delete;

    void SetInputsAndDraw(const AdiBallInput& input);
    // Adds to the cover what the sky of a draw on the canvas writes, first of
    // all it draws: the disc, in the clip.
    void AddSkyCover(const draw::Canvas* dc, draw::RowCover& cover) const;
    void DrawStandby(double ballPitch, double roll, draw::Canvas* dc);
    void SetStandbyLadder() { standbyLadder_ = true; }
    void SetStandbyMode() { standbyMode_ = true; }
    // Upper and lower pitch limits in degrees of pitch.
    void SetPitchLimits(double upper, double lower);

    int GetHorizonY() const { return horizonY_; }
    int GetTenDegreeY() const { return tenDegreeY_; }

    // What the frame left behind, for the owner and for checks.
    int GetUpperBound() const { return upperBound_; }
    int GetLowerBound() const { return lowerBound_; }
    double GetGroundLineOffset() const { return groundOffset_; }
    double GetGroundLineAngle() const { return groundAngle_; }
    bool IsLowerCapOn() const { return lowerCapOn_; }
    bool IsLowHeightLatched() const { return lowLatch_; }
    // True when a frame from the inputs of the last one leaves the chevrons
    // where they stand: they run to their ends a degree a frame.
    bool ChevronsSteady() const;
    double GetChevronAngle(int i) const { return chevron_[i < 0 || i > 2 ? 0 : i]; }
    double GetUpperLimit() const { return upperLimit_; }
    double GetLowerLimit() const { return lowerLimit_; }
    int GetLongHalfLength() const { return longHalf_; }
    int GetHeadingSpacing() const { return s5_; }
    double GetFontRoll() const { return fontRoll_; }
    int GetFontEscapement() const { return fontEscapement_; }
    int GetFontCount() const { return fontsMade_; }
    const draw::Point& GetRollPointer(int i) const { return pointer_[i < 0 || i > 2 ? 0 : i]; }
    // The radio-height text of the last frame (empty when none was drawn).
    const char* GetRadioText() const { return radioText_; }
    draw::Colour GetRadioColour() const { return radioColour_; }
    // The lateral offsets of the heading ticks drawn in the last frame.
    int GetHeadingTickCount() const { return headingTickCount_; }
    int GetHeadingTick(int i) const { return headingTicks_[i < 0 || i > 9 ? 0 : i]; }
    bool HasSelectedHeadingTick() const { return selectedTickShown_; }
    int GetSelectedHeadingTick() const { return selectedTick_; }

    // Everything a frame draws from the radio height (metres), its status
    // aside, and from the calibrated airspeed (m/s): the ground line's
    // offset, the heights the chevrons and the figure's colour are tested
    // against, the figure, and whether the speed lets the low-height latch
    // go. Two pairs with the same key draw the same ball; no padding,
    // compared byte by byte.
    struct RadioHeightKey {
        double groundOffset;
        std::int32_t shown;
        std::uint8_t finite, aboveLatch, belowLow, belowLatchSpeed;
    };
    static RadioHeightKey KeyOf(double radioHeight, double airspeed);

    // Half-length of a ladder value in tenths of a ball degree.
    int GetLadderHalfLength(int v) const;
    // Upper bound of the ladder window for a ball pitch, before the +10.
    static int UpperWindowBound(double ballPitch);

private:
    void Draw();
    void ComputeTrigonometry();
    double D(double a) const;
    // The point at lateral offset x (left for positive x) on the line at ball angle a.
    draw::Point At(double a, double x) const;
    void Line(const draw::Point& a, const draw::Point& b);
    // Sky and ground, horizon, ladder and the cyan edge: what both pictures share.
    void DrawSphere(double ballPitch, double roll);
    void DrawSkyAndGround();
    // The ellipse of the bounding square (no chord given) or the chord from
    // the start ray counter-clockwise to the end ray, filled and outlined;
    // the chord line is drawn with the selected pen. Over the whole ellipse
    // a second chord may be given, filled in its own colour in the same pass
    // (what the same calls one after the other give, each pixel written once).
    void PaintRegion(const draw::Point* start, const draw::Point* end, draw::Colour fill, draw::Colour rim,
                     const draw::Point* overStart = nullptr, const draw::Point* overEnd = nullptr,
                     draw::Colour overFill = 0);
    // The pixels of each row of the square inside the ellipse, made once.
    void ComputeRowSpans();
    bool SpanOf(int y, int& left, int& right) const;
    void DrawLadderLine(double a, int halfLength);
    void DrawLadder();
    void DrawLabels(double a, int halfLength);
    void MakeFonts();
    void DrawHorizonHeadingScale(double a, int halfLength);
    void DrawTick(double a, double x, double height);
    // Symbols moving with the horizon.
    void UpdateGroundLine();
    // The ground line's offset below the horizon for a valid radio height,
    // and the figure shown for one.
    static double GroundOffset(double radioHeight);
    static int ShownRadioHeight(double radioHeight);
    void DrawGroundLine();
    void DrawPitchLimitMarks();
    void DrawPitchLimitMark(double a);
    void DrawChevron(double e, double outer, double inner);
    void DrawChevrons();
    // The low-height latch after a frame from the inputs (from `latch`, the
    // one before), and the step the chevrons take in it; false when the
    // frame shows no upper chevrons.
    bool ChevronStep(bool& latch, double& step) const;
    static void StepChevrons(double (&chevron)[3], double step);
    void DrawCaps();
    void ComputePointerTriangle(int size, double offset, draw::Point (&triangle)[3]) const;
    void DrawRollPointerAndSideslip();
    void DrawRadioHeight();

    // Placement.
    std::int32_t size_ = 0;
    std::int32_t cx_ = 0;
    std::int32_t cy_ = 0;
    std::int32_t radius_ = 0;
    draw::Rect square_;
    struct RowSpan {
        std::int32_t left, right;  // [left, right)
        // The part of the row inside the rim: the pixels with a neighbour
        // inside the disc above and below, [innerLeft, innerRight).
        std::int32_t innerLeft, innerRight;
    };
    std::vector<RowSpan> rowSpans_;
    std::vector<std::uint32_t> fillRow_;  // pixels of the last fill colour, a row of the square
    std::vector<std::uint32_t> overRow_;  // the same of the last second chord's colour
    std::int32_t s5_ = 0;
    std::int32_t m_ = 0;
    std::int32_t z_ = 0;
    std::int32_t labelHeight_ = 0;
    std::int32_t radioHeight_ = 0;
    std::int32_t e1_ = 0;
    std::int32_t e2_ = 0;
    std::int32_t longHalf_ = 0;
    std::int32_t mediumHalf_ = 0;
    std::int32_t shortHalf_ = 0;

    // GDI objects.
    draw::Pen whitePen_;
    draw::Pen blackPen_;
    draw::Pen cyanPen_;
    draw::Pen brownGreyPen_;
    draw::Pen greenPen_;
    draw::Pen yellowPen_;
    draw::Pen amberPen_;
    draw::Pen redPen_;
    draw::Brush skyBrush_;
    draw::Brush groundBrush_;
    // The turned fonts of the last few escapements, the newest last: a roll
    // that comes back to a whole degree it had finds its fonts made.
    struct TurnedFonts {
        std::int32_t escapement = 0;
        std::unique_ptr<draw::Font> label;
        std::unique_ptr<draw::Font> radio;
    };
    static constexpr std::size_t kTurnedFontsKept = 8;
    std::vector<TurnedFonts> turnedFonts_;
    const draw::Font* labelFont_ = nullptr;
    const draw::Font* radioFont_ = nullptr;
    double fontRoll_ = 0.0;
    std::int32_t fontEscapement_ = 0;
    std::int32_t fontsMade_ = 0;
    char dhText_[3] = {'D', 'H', '\0'};

    // The frame.
    AdiBallInput in_ = {};
    draw::Canvas* dc_ = nullptr;
    double pitch_ = 0.0;  // P
    double roll_ = 0.0;
    double cosRoll_ = 1.0;
    double sinRoll_ = 0.0;
    double cosPitch_ = 1.0;
    double sinPitch_ = 0.0;
    std::int32_t upperBound_ = 0;
    std::int32_t lowerBound_ = 0;
    std::int32_t horizonY_ = 0;
    std::int32_t tenDegreeY_ = 0;
    bool standbyLadder_ = false;
    bool standbyMode_ = false;
    NumberText labelTexts_{"% 03d"};
    char radioText_[10] = {};
    draw::Colour radioColour_ = 0;
    std::int32_t headingTicks_[10] = {};
    std::int32_t headingTickCount_ = 0;
    bool selectedTickShown_ = false;
    std::int32_t selectedTick_ = 0;

    // Symbols.
    double upperLimit_ = 60.0;
    double lowerLimit_ = -20.0;
    double chevron_[3] = {85.0, 75.0, 65.0};
    bool lowLatch_ = false;
    double groundOffset_ = -45.0;
    double groundAngle_ = 0.0;
    bool lowerCapOn_ = false;
    std::int32_t groundHalf_ = 0;
    draw::Point pointer_[3];
};
