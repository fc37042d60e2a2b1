#pragma once
// Base of every element a glass display unit draws. An item is placed in
// percent of an 800-unit reference square; the display's scale turns that
// into pixels, and the item draws through the drawing base it was given.
#include <cstdint>

#include "DrawTypes.h"
#include "KT_ErrorReport.h"

class BaseDisplay;

struct DisplayItemPlacement {
    double width = 0.0;   // percent of the reference side
    double height = 0.0;  // percent
    double x = 0.0;       // left edge, percent, from the origin
    double y = 0.0;       // top edge, percent, from the origin
    double scale = 0.0;   // pixels per reference unit, held to 0..1
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    BaseDisplay* display = nullptr;
    std::uint8_t reserved = 0;
    std::uint8_t vertical = 0;
};

// For items laid out inside a parent rectangle: the percentages are of the
// parent's width and height.
struct DisplayItemRectPlacement {
    std::uint8_t centreHorizontally = 0;
    std::uint8_t centreVertically = 0;
    std::int32_t parentLeft = 0;
    std::int32_t parentTop = 0;
    std::int32_t parentRight = 0;
    std::int32_t parentBottom = 0;
    double width = 0.0;
    double height = 0.0;
    double x = 0.0;
    double y = 0.0;
    double scale = 0.0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    BaseDisplay* display = nullptr;
    std::uint8_t reserved = 0;
    std::uint8_t vertical = 0;
};

// The arc records of DrawArcSegment and DrawArcBetween.
struct ItemArcSegment {
    const draw::Rect* rect = nullptr;
    std::int32_t radius = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    double startAngle = 0.0;  // degrees
    double endAngle = 0.0;
    draw::Colour colour = 0;
};

struct ItemArcBetween {
    const draw::Point* centre = nullptr;
    const draw::Rect* rect = nullptr;
    std::int32_t unused1 = 0;
    std::int32_t unused2 = 0;
    std::int32_t width = 0;
    draw::Colour colour = 0;
    draw::Point start;
    draw::Point end;
    std::int32_t radius1 = 0;
    std::int32_t radius2 = 0;
    std::uint8_t reversed = 0;
};

class BaseDisplayItem : public KT_ErrorReport {
public:
    static constexpr int kIdentSize = 250;

    BaseDisplayItem();
    BaseDisplayItem(const char* cppIdent, const char* headerIdent);
    virtual ~BaseDisplayItem() = default;

    // Virtual operations, in slot order.
    virtual void GetTopCentre(draw::Point& point);
    virtual void GetBottomCentre(draw::Point& point);
    virtual void GetLeftCentre(draw::Point& point);
    virtual void GetRightCentre(draw::Point& point);
    virtual void RegisterIdents();
    virtual draw::Colour StatusColour(int status);
    virtual draw::Colour StatusColour2(int status);
    virtual void DrawOutline();
    virtual void Layout() {}
    virtual void OnReposition() {}

    static draw::Colour StatusTextColour(int status);

    // Placement.
    void Initialise(const DisplayItemPlacement& placement);
    void InitialiseInRect(const DisplayItemRectPlacement& placement);
    void Reposition(const DisplayItemPlacement& placement);
    void MoveTo(int x, int y);
    void SetOffset(int x, int y);

    // Geometry, in pixels.
    draw::Rect GetRect();
    void GetRect(draw::Rect& rect) { rect = GetRect(); }
    int GetCentreX() const;
    int GetCentreY() const;
    int GetNinetyPercentY() const;
    int GetThreeQuarterHeight() const;
    draw::Point PercentToPoint(double px, double py) const;
    void PercentToPoint(double px, double py, draw::Point& point) const { point = PercentToPoint(px, py); }
    int ScaleLength(double length) const;
    int PercentToPixels(double percent) const;
    static int PercentOf(int value, double percent, int offset);
    static int RoundDownTo(int step, float value);
    static int RoundDownToDouble(int step, double value);
    double GetScale() const { return scale_; }
    int GetThinLineWidth() const { return thinLineWidth_; }
    int GetThickLineWidth() const { return thickLineWidth_; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    void SetLineWidths(double scale);
    BaseDisplay* GetDisplay() const { return display_; }
    const draw::Rect& GetBounds() const { return bounds_; }
    const draw::Rect& GetRepositionRect() const { return repositionRect_; }
    int GetFontCode() const { return fontCode_; }
    const char* GetCppIdent() const { return cppIdent_; }
    const char* GetHeaderIdent() const { return headerIdent_; }

    // Drawing helpers (nothing is drawn before the item is placed).
    void DrawGreenText(const draw::Point& point, const char* text);
    void DrawWhiteText(const draw::Point& point, const char* text);
    void DrawAmberText(const draw::Point& point, const char* text);
    void DrawCyanText(const draw::Point& point, const char* text);
    void DrawOutlineColour(draw::Colour colour);
    void DrawRedOutline();
    void FillBlack();
    void DrawEdgeMarks();
    void SetUpDial(int tickLength, int radius, int centreX, int centreY);
    void DrawDialSector(double startDegrees, double endDegrees, draw::Colour colour);
    void DrawArcSegment(const ItemArcSegment& arc);
    void DrawArcBetween(const ItemArcBetween& arc);
    const draw::Rect& GetDialOuterRect() const { return dialOuter_; }
    const draw::Rect& GetDialInnerRect() const { return dialInner_; }
    int GetDialTickLength() const { return dialTickLength_; }

    // Flashers and the generic block (class-wide).
    static void SetSharedBlock(void* block);
    static std::uint8_t GetSlowFlasher();
    static std::uint8_t GetFlasher(int selector);

protected:
    void DrawItemText(const draw::Point& point, const char* text, draw::Colour colour);

    std::int32_t id_ = -1;
    std::int32_t thinLineWidth_ = 1;
    std::int32_t thickLineWidth_ = 3;
    DisplayItemPlacement placement_;
    DisplayItemRectPlacement rectPlacement_;
    double scale_ = 0.0;
    std::int32_t originX_ = 0;
    std::int32_t originY_ = 0;
    std::int32_t xOffset_ = 0;
    std::int32_t yOffset_ = 0;
    BaseDisplay* display_ = nullptr;
    std::int32_t fontCode_ = 213;
    double widthPercent_ = 0.0;
    double heightPercent_ = 0.0;
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    std::int32_t right_ = 0;
    std::int32_t bottom_ = 0;
    std::uint8_t reserved_ = 0;
    std::uint8_t vertical_ = 0;
    draw::Rect bounds_;
    std::int32_t widthPixels_ = 0;
    std::int32_t heightPixels_ = 0;
    std::int32_t centreX_ = 0;
    std::int32_t centreY_ = 0;
    draw::Rect repositionRect_;
    draw::Rect dialOuter_;
    draw::Rect dialInner_;
    std::int32_t dialTickLength_ = 0;
    std::int32_t dialRadius_ = 0;
    std::int32_t dialCentreX_ = 0;
    std::int32_t dialCentreY_ = 0;
    draw::Rect sectorEndLine1_;  // outer end point to inner end point
    draw::Rect sectorEndLine2_;
    char cppIdent_[kIdentSize] = {};
    char headerIdent_[kIdentSize] = {};

    static void* block_;
    static std::uint8_t lastSlowFlasher_;

private:
    // The fields both placement records give alike, then the layout.
    template <class Placement>
    void FinishPlacement(const Placement& p);
};
