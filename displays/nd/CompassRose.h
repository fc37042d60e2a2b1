#pragma once
// The heading card of the navigation display as a placed item: the circle
// (ROSE) or the 90-degree arc (ARC), the 5- and 10-degree graduations, the
// turned heading labels, the lubber line, the aircraft symbol, the diagonal
// marks and the heading symbols on the card (selected heading, track,
// course, TRU box). The DDRMI uses it as a full compass card with inward
// graduations.
#include <array>
#include <cstdint>
#include <vector>

#include "BaseDisplayItem.h"
#include "DisplayTru.h"
#include "KeptItem.h"

// What a page hands the rose every frame. Angles in degrees.
struct CompassRoseRecord {
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t radius = 0;
    double heading = 0.0;           // -400 or less: invalid
    double selectedHeading = -999.0;  // drawn strictly between -180 and 360
    double track = -999.0;
    double course = -999.0;
    std::uint8_t arc = 0;
    std::uint8_t showTrackLine = 0;
    std::uint8_t showTru = 0;
};

class CompassRose : public BaseDisplayItem {
public:
    static constexpr double kInvalidHeading = -400.0;

    CompassRose();

    void RegisterIdents() override;
    void Layout() override;

    void SetArcMode();
    void SetFullRose();
    int GetRadius() const;
    void Draw(const CompassRoseRecord& record);
    // The full card and the diagonal marks (DDRMI).
    void SetHeading(const CompassRoseRecord& record);
    void DrawIntermediateLabels(int centreX, int centreY, double heading);
    // The same at a radius given here, for a page that labels before it draws the card.
    void DrawIntermediateLabels(int centreX, int centreY, int radius, double heading);
    void DrawLubberLine();
    void DrawAircraftSymbol();
    void DrawInnerCircle(int divisor, std::uint8_t valid);

    bool IsFullRose() const { return fullRose_ != 0; }
    bool IsArc() const { return arc_ != 0; }
    int GetMajorTick() const { return majorTick_; }
    int GetMinorTick() const { return minorTick_; }
    int GetLabelOffset() const { return labelOffset_; }
    int GetMarkSize() const { return markSize_; }
    int GetLubberTop() const { return lubberTop_; }
    int GetLubberLength() const { return lubberLength_; }
    const draw::Point& GetTrackPoint() const { return trackPoint_; }
    int GetCardLineWidth() const { return cardLineWidth_; }
    // On, a card whose lines and labels fall on the pixels of the last
    // frame's puts back the pixels kept of it instead of drawing it again
    // (off, the default, it is drawn at every frame). On, the intermediate
    // labels are drawn by the card that follows them, before its own.
    void SetKeepCard(bool on);
    bool IsCardKept() const { return card_.IsKept(); }
    bool IsKeepingCard() const { return card_.IsOn(); }
    // Before the clear that precedes this frame's Draw (and after the
    // intermediate labels of an arc): the card, kept and unchanged, is left
    // where it lies (KeptItem::Prepare). The record is the one Draw is given.
    void PrepareCard(const CompassRoseRecord& record);
    bool IsCardLeftInPlace() const { return card_.IsLeftInPlace(); }

private:
    // A point at a radius and a bearing relative to the card top, from (cx, cy).
    draw::Point At(int cx, int cy, double radius, double bearingDegrees) const;
    draw::Point At(double radius, double bearingDegrees) const { return At(centreX_, centreY_, radius, bearingDegrees); }
    void DrawCard(int cx, int cy, double heading, bool arc);
    // The card laid out and its key made; the area all of it can paint.
    draw::Rect CardKey(int cx, int cy, double heading, bool arc);
    // The card's arc, graduations and labels as they fall at this frame.
    void LayOutCard(int cx, int cy, double heading, bool arc);
    void PaintCard() const;
    void PaintMinorLabels() const;
    bool InArcSector(const draw::Point& p, const draw::Point& left, const draw::Point& right) const;
    // Where a label is drawn (its anchor) and its turn in degrees.
    double PlaceLabel(int cx, int cy, double bearing, const char* text, int font, draw::Point& anchor) const;
    void DrawSelectedHeading(double selected, double heading, bool arc);
    void DrawOffScaleValue(double value, double e, bool magenta);
    void DrawTrackDiamond(double track, double heading, bool arc);
    void DrawCourse(double course, double heading, bool arc);
    void DrawDiagonalMarks();

    DisplayTru tru_;
    std::int32_t centreX_ = 0;
    std::int32_t centreY_ = 0;
    std::int32_t radius_ = 0;
    std::uint8_t fullRose_ = 0;
    std::uint8_t arc_ = 0;
    std::int32_t markSize_ = 0;
    draw::Point trackPoint_;
    std::int32_t lubberLength_ = 0;
    std::int32_t lubberTop_ = 0;
    std::int32_t majorFont_ = 213;
    std::int32_t minorFont_ = 160;
    std::int32_t majorTick_ = 0;
    std::int32_t minorTick_ = 0;
    std::int32_t thinWidth_ = 1;
    std::int32_t cardLineWidth_ = 1;
    std::int32_t labelOffset_ = 0;

    // The card of the frame: what it draws, and the pixels it falls on.
    struct CardLabel {
        std::int32_t x, y;
        std::int32_t label;  // of the 0, 3, .. 33 labels
        std::int32_t after;  // the line drawn before it
        double rotation;
    };
    draw::Rect cardBox_;
    draw::Point cardArcStart_, cardArcEnd_;
    draw::Colour cardColour_ = 0;
    std::vector<draw::Rect> cardLines_;
    std::vector<CardLabel> cardLabels_;
    // The intermediate labels laid out for the card that follows (of 1 to 35).
    std::vector<CardLabel> minorLabels_;
    static int TurnDegrees(const CardLabel& label);
    std::vector<std::int64_t> cardKey_;
    // The inputs the card was laid out from, and the key's part from them.
    std::array<double, 10> layoutInputs_{};
    std::size_t cardLayoutSize_ = 0;
    KeptItem card_;
};
