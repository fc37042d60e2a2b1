#pragma once
// The altitude scale on the right of the PFD: on the rolling tape, the
// altitude window with three rolling drum digits and a scrolling tens strip,
// the selected-altitude symbol or text, the barometric reference, the brown
// ground area, the red radio-altitude ribbon and "NEG" below zero. The drum
// digits turn amber below the minimum descent altitude. Altitudes arrive in
// metres and show in feet.
#include <cstdint>

#include "AltTapeTextItem.h"
#include "DuRecord.h"
#include "Sprite.h"
#include "Tape.h"

class AltTape : public Tape {
public:
    static constexpr double kFeetPerMetre = 3.280839895;
    static constexpr int kTextSize = 20;
    enum Drum { kHundreds = 0, kThousands = 1, kTenThousands = 2 };

    AltTape();

    void Layout() override;
    void DrawBackground() override;
    void DrawMajorGraduations(bool draw) override;
    void DrawScaleNumber(int x, int y, double value) override;

    // Loads the drum strip into the three drums and places them; the tens strip.
    void SetDrumBitmap(int resource);
    void SetTensBitmap(int resource);
    void Draw(const PfdDuRecord& record);
    // True when a Draw from the record writes over the cover in full with
    // solid fills: with an altitude to show.
    bool Covers(const PfdDuRecord& record) const;
    // Adds to the cover the scale's background, filled first of all, and the
    // masks at its ends.
    void AddCover(draw::RowCover& cover) const;
    // True when a frame from the same record draws what the last one drew:
    // the frame counter shows only in the outline of an altitude alert.
    bool IsSteady(const PfdDuRecord& record) const { return record.altitudeAlert == 0; }
    // A frame left undrawn: the frame counter moves on as in a drawn one.
    void SkipFrame();

    // What a frame draws from the altitude's value, the rest of the record
    // as it is: a frame from a record whose altitude differs only below this
    // draws the same picture (after a start the barometric altitude creeps
    // for a minute as the sea-level pressure settles). No padding, compared
    // byte by byte.
    struct AltitudeKey {
        double firstGraduation;  // the scale as Tape::Draw stands it
        double exact;            // the altitude itself, when the graduations do not fit the masks
        std::uint64_t majors;    // the graduations drawn, by step from the first
        std::uint64_t minors;
        std::int32_t valid;      // an altitude to show
        std::int32_t amber;      // below the minimum descent altitude
        std::int32_t negative;
        std::int32_t textHeight;
        std::int32_t majorSteps;
        std::int32_t minorSteps;
        std::int32_t firstY;
        std::int32_t groundY;    // kNoRibbon without the brown ground area
        std::int32_t selected;   // 0 not shown, 1 the text above or below, 2 the symbol in the window
        std::int32_t selectedY;  // the text's or the symbol's row
        std::int32_t drumsShown;  // a bit by drum
        std::int32_t drumX[3];
        std::int32_t drumY[3];
        std::int32_t tensOffset;
    };
    static_assert(sizeof(AltitudeKey) == 104, "the key has no padding");
    AltitudeKey GetAltitudeKey(const PfdDuRecord& record) const;

    // y of a value in the altitude window for an altitude (feet).
    int WindowY(double altitude, double value) const;
    // Where the red radio-altitude ribbon begins for the record, or kNoRibbon:
    // all a frame draws from the radio altitude's value.
    static constexpr int kNoRibbon = -2147483647 - 1;
    int RibbonTop(const PfdDuRecord& record) const;

    int GetFrameCounter() const { return frameCounter_; }
    bool IsStd() const { return std_; }
    bool IsAmber() const { return recoloured_; }
    draw::Colour GetInkColour() const { return inkColour_; }
    const draw::Rect& GetTensWindow() const { return tensWindow_; }
    const draw::Rect& GetDrumArea() const { return drumArea_; }
    int GetWindowCentre() const { return windowCentre_; }
    int GetOutlineWidth() const { return outlineWidth_; }
    const draw::Point& GetBaroPoint() const { return baroPoint_; }
    const draw::Point& GetStdPoint() const { return stdPoint_; }
    int GetQnhOffset() const { return qnhOffset_; }
    const draw::Point& GetNegativePoint(int i) const { return negative_[i < 0 || i > 2 ? 0 : i]; }
    int GetTargetAboveY() const { return targetAboveY_; }
    int GetTargetBelowY() const { return targetBelowY_; }
    const char* GetOutsideText() const { return outsideText_; }
    const char* GetInsideText() const { return insideText_; }
    bool IsTensLoaded() const { return tensLoaded_; }
    const AltTapeTextItem& GetDrum(int i) const { return drums_[i < 0 || i > 2 ? 0 : i]; }

private:
    void ReadRecord(const PfdDuRecord& record);
    void SetWindowColour(bool amber);
    void DrawIndex();
    void DrawBaroReference();
    void DrawSelectedAltitude(double altitude);
    // Where the selected altitude (feet) shows at an altitude: the row of
    // the symbol in the window (true) or of the text above or below it.
    bool SelectedInWindow(double altitude, int target, int& y) const;
    // The top of the brown ground area for an altitude (feet) and a ground
    // elevation (metres), or kNoRibbon without one.
    int GroundTop(double altitude, double elevation) const;
    void DrawDrums(double altitude);
    void DrawTens(double altitude);
    // Where the tens strip stands in its window for an altitude (feet).
    int TensOffset(double altitude) const;
    void DrawRadioAltitudeRibbon(double altitude);
    int RibbonTop(double altitude, const DuValue& radioAltitude) const;
    void DrawWindowOutline();
    void DrawWindowOutlineAt(int width, int dx, int dy);
    void DrawNegative();
    bool InsideWindow(double altitude, double value, double margin) const;

    AltTapeTextItem drums_[3];
    draw::Picture tensBitmap_;
    draw::Canvas tensMemory_;
    double tensPixelsPerFoot_ = 0.0;
    double tensSpan_ = 0.0;
    bool tensLoaded_ = false;
    BaseDisplayItem tensWindowItem_;
    draw::Rect tensWindow_;

    // The frame.
    std::int32_t frameCounter_ = 0;
    bool firstDraw_ = true;
    draw::Colour inkColour_ = 0x0000FF00;
    bool recoloured_ = false;
    bool std_ = false;
    DuValue altitudeValue_ = {};
    double mda_ = 0.0;
    DuValue radioAltitude_ = {};
    double elevation_ = 0.0;
    char baro_[5] = {};
    std::uint16_t target_ = 0;
    bool constraint_ = false;
    bool alert_ = false;
    draw::Colour selectedColour_ = 0;
    double altitude_ = 0.0;  // clamped, feet

    // Layout.
    std::int32_t unitLeft_ = 0;
    std::int32_t unitTop_ = 0;
    std::int32_t windowCentre_ = 0;
    draw::Rect altitudeWindow_;
    draw::Rect drumArea_;
    std::int32_t drumRows_ = 0;
    std::int32_t targetAboveY_ = 0;
    std::int32_t targetBelowY_ = 0;
    draw::Point baroPoint_;
    std::int32_t qnhOffset_ = 0;
    draw::Point stdPoint_;
    std::int32_t stdBoxHeight_ = 0;
    std::int32_t stdBoxWidth_ = 0;
    std::int32_t numberInset_ = 0;
    draw::Point negative_[3];
    double targetMargin_ = 80.0;
    std::int32_t widthOf888_ = 0;
    std::int32_t outlineWidth_ = 3;
    Sprite outline_[2];  // the window outline 1 and 3 pixels wide
    char outsideText_[kTextSize] = {};
    char insideText_[kTextSize] = {};
    // What the selected altitude's texts were written for.
    bool selectedTextsMade_ = false;
    bool selectedTextsStd_ = false;
    std::int32_t selectedTextsTarget_ = 0;
    NumberText scaleNumbers_{"%03d"};
};
