#pragma once
// The attitude area of the PFD: the attitude ball, and on top of it what is
// fixed to the aircraft or comes from the flight guidance: the side masks,
// the bank scale with its limit marks, the fixed roll index, the aircraft
// symbol, the flight-director bars, the flight path director, the yaw bar,
// the flight path vector, the side-stick position indicator and the "ATT",
// "FD" and "CHECK ATT" flags. The standby attitude display draws only the
// ball, through the standby entry.
#include <cstdint>
#include <memory>

#include "ADIBall.h"
#include "BaseDisplayItem.h"
#include "Brush.h"
#include "DuRecord.h"
#include "Pen.h"
#include "Sprite.h"

class Adi : public BaseDisplayItem {
public:
    // Guidance word bits.
    static constexpr std::uint16_t kFdFlag = 1;
    static constexpr std::uint16_t kFdBars = 2;
    static constexpr std::uint16_t kNoGuidance = 4;
    static constexpr std::uint16_t kPathDirector = 8;
    static constexpr std::uint16_t kBarsAlways = 16;
    static constexpr std::uint16_t kYawBar = 32;
    static constexpr std::uint16_t kSideStick = 64;
    static constexpr std::uint16_t kHeadingMark = 128;

    Adi();
    ~Adi() override;

    void Layout() override;
    void Draw(const PfdDuRecord& record);
    // True when a Draw from the record writes over the cover in full with
    // solid fills: with an attitude to show.
    bool Covers(const PfdDuRecord& record) const;
    // Adds to the cover the ball's disc, which its sky fills first of all,
    // and the masks either side of it.
    void AddCover(draw::RowCover& cover) const;
    // True when a frame from the same record draws what the last one drew:
    // the last frame left the yaw bar's counter as it found it, and the
    // ball's chevrons stand at their ends.
    bool IsSteady() const {
        return yawCounter_ == yawCounterBefore_ && (!valid_ || !ball_ || ball_->ChevronsSteady());
    }
    // Pitch and roll in degrees; the standby display limits them first.
    void DrawStandby(double pitch, double roll);

    ADIBall* GetBall() const { return ball_.get(); }
    int GetYawCounter() const { return yawCounter_; }
    const draw::Point& GetPathVector() const { return pathVector_; }
    bool LastFrameValid() const { return valid_; }
    int GetWidth() const { return w_; }
    int GetCentreXPixel() const { return cx_; }
    int GetCentreYPixel() const { return cy_; }
    int GetInnerLeft() const { return L_; }
    int GetInnerRight() const { return R_; }
    const draw::Rect& GetBracketBox() const { return bracket_; }
    // Where the last frame put its guidance symbols (for checks).
    int GetPitchBarY() const { return pitchBarY_; }
    int GetRollBarX() const { return rollBarX_; }
    int GetYawBarX() const { return yawBarX_; }
    const draw::Point& GetStickCross() const { return stickCross_; }
    const draw::Point& GetDirectorBase() const { return directorBase_; }

private:
    static bool ShowsAttitude(const PfdDuRecord& record);
    int S(double n) const { return ScaleLength(n); }
    draw::Point Polar(double degrees, int radius) const;
    void DrawAttFlag(float fdPitch);
    void DrawFdFlag();
    void DrawBallLayer(const PfdDuRecord& record);
    void DrawBankScale(bool green);
    void DrawBankScaleLines(bool green, int dx, int dy);
    void DrawAircraftSymbol();
    void DrawAircraftSymbolAt(int dx, int dy);
    void DrawGuidance(const PfdDuRecord& record);
    void DrawFdBars(float pitch, float roll);
    void DrawPathDirector(float pitchCommand, float rollCommand, float roll);
    void DrawYawBar(float command);
    void DrawSideStick(std::uint16_t pitch, std::uint16_t roll);
    void DrawPathVector(float angle, float drift);
    void DrawLine(int x0, int y0, int x1, int y1, int width, draw::Colour colour);

    std::unique_ptr<ADIBall> ball_;
    draw::Pen greenPen_;
    draw::Pen yellowPen_;
    draw::Pen blackPen_;
    draw::Brush blackBrush_;

    std::int32_t w_ = 0;
    std::int32_t cx_ = 0;
    std::int32_t cy_ = 0;
    std::int32_t T_ = 0;
    std::int32_t B_ = 0;
    std::int32_t L_ = 0;
    std::int32_t R_ = 0;
    draw::Rect leftMask_;
    draw::Rect rightMask_;
    draw::Rect bracket_;
    double fdPitchScale_ = 0.0;
    double fdRollScale_ = 0.0;
    double pathLateralScale_ = 0.0;
    double stickXScale_ = 0.0;
    double stickYScale_ = 0.0;
    draw::Point arc_[2][7];
    draw::Point tickInner_[8];
    draw::Point tickOuter_[8];
    draw::Point limitInner_[4];
    draw::Point limitOuter_[4];
    Sprite bankScale_[2];  // amber and green limit marks
    Sprite aircraftSymbol_;

    std::int32_t yawCounter_ = 0;
    std::int32_t yawCounterBefore_ = 0;  // at the start of the last frame
    draw::Point pathVector_;
    bool valid_ = false;
    std::int32_t pitchBarY_ = 0;
    std::int32_t rollBarX_ = 0;
    std::int32_t yawBarX_ = 0;
    draw::Point stickCross_;
    draw::Point directorBase_;
};
