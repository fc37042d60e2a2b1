#pragma once
// A rolling scale: the current value stays at a fixed reference point while
// the graduations and their numbers move past it. Base of the speed,
// altitude and heading tapes, which configure it in their layout, draw it
// with the current value and then draw their own symbols on top.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "NumberText.h"

namespace draw {
class RowCover;
}

struct TapeScale {
    double range;              // value span over the tape's length
    double majorStep;          // long ticks and numbers
    double minorStep;          // short ticks
    double numberMinimum;      // numbers only for values above it
    double referenceTickMinimum;  // vertical: extra long tick at the first graduation from here
    double halfRange;          // set to range / 2
    double longTickPercent;    // of the cross size
    double shortTickPercent;
    double spare;
    std::int32_t digits;       // number format
};

class Tape : public BaseDisplayItem {
public:
    static constexpr int kNameSize = 20;
    static constexpr int kNumberSize = 20;
    enum TickSide { kTicksLeft = 0, kTicksRight = 1, kTicksTop = 2, kTicksBottom = 3 };

    Tape();
    // A derived tape's idents; without the defaults only the name font is
    // set (the speed tape sets everything else itself).
    Tape(const char* cppIdent, const char* headerIdent, bool withDefaults = true);

    void RegisterIdents() override;
    void Layout() override;

    // Operations of the tape, after those of the item.
    virtual void DrawBackground();
    virtual void DrawMajorGraduations(bool draw);
    virtual void DrawScaleNumber(int x, int y, double value);
    virtual void DrawMinorGraduations();

    // Set-up, after the layout.
    void SetScale(const TapeScale& scale);
    void SetTicksLeft();
    void SetTicksRight();
    void SetTicksTop();
    void SetTicksBottom();
    void SetLimits(double minimum, double maximum);
    void SetBackgroundColour(draw::Colour colour) { background_ = colour; }
    void SetMajorColour(draw::Colour colour) { majorColour_ = colour; }
    void SetMinorColour(draw::Colour colour) { minorColour_ = colour; }
    void SetNumberColour(draw::Colour colour);
    void SetName(const char* name);

    // Drawing.
    void Draw(double value);
    void DrawFlag();
    void MaskUpperEnd();
    void MaskLowerEnd();
    void DrawLeftEdge(draw::Colour colour);
    void DrawRightEdge(draw::Colour colour);
    void DrawTopEdge(draw::Colour colour);
    void DrawBottomEdge(draw::Colour colour);
    int ValueToY(double value) const { return ValueToY(value, value_); }
    // y of a value with the tape standing at `standing`.
    int ValueToY(double value, double standing) const;
    // The value the tape stands at, before the frame's Draw puts it there.
    void SetCurrentValue(double value) { value_ = value; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    const draw::Rect& GetScaleRect() const { return scaleRect_; }
    // Adds to the cover the scale's background, which Draw fills first.
    void AddBackgroundCover(draw::RowCover& cover) const;
    // Adds to the cover the black masks of MaskUpperEnd and MaskLowerEnd.
    void AddEndMaskCover(draw::RowCover& cover) const;
    const draw::Point& GetReference() const { return reference_; }
    const draw::Point& GetNameLabel() const { return nameLabel_; }
    int GetNumberTextHeight() const { return numberTextHeight_; }
    int GetLongTick() const { return longTick_; }
    int GetShortTick() const { return shortTick_; }
    int GetPixelsPerMajor() const { return pixelsPerMajor_; }
    int GetPixelsPerMinor() const { return pixelsPerMinor_; }
    const TapeScale& GetTapeScale() const { return tapeScale_; }
    draw::Colour GetNumberColour() const { return numberColour_; }
    const char* GetName() const { return name_; }

protected:
    // A tick of the tape's kind at a pixel along it (y of a vertical tape, x of a horizontal one).
    void DrawTick(int at, int length, draw::Colour colour);
    // The number text of a value in the digits format.
    const char* FormatNumber(double value);
    // The first graduation and the drawn range of the frame: loop counts from them.
    int StepsTo(double from, double to, double step) const;
    // The scale of a frame at a value, as Draw stands it: its range, the
    // range of the values it draws and, on a vertical tape, the first
    // graduation and the row it stands at.
    struct Scale {
        double low, high, drawnLow, drawnHigh, firstGraduation;
        std::int32_t firstY;
    };
    Scale ScaleAt(double value) const;

    draw::Rect rect_;
    draw::Rect scaleRect_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool verticalTape_ = true;
    std::int32_t tickSide_ = kTicksLeft;
    draw::Point reference_;
    std::int32_t tickBaseX_ = 0;
    std::int32_t numberX_ = 0;
    draw::Rect upperZone_;  // above a vertical tape, left of a horizontal one
    draw::Rect lowerZone_;  // below, or right
    char name_[kNameSize] = {};
    draw::Point nameLabel_;
    std::int32_t nameFont_ = 240;
    std::int32_t numberTextHeight_ = 10;
    draw::Colour background_ = 0;
    draw::Colour majorColour_ = 0;
    draw::Colour minorColour_ = 0;
    draw::Colour numberColour_ = 0;
    double minimum_ = 0.0;
    double maximum_ = 0.0;
    TapeScale tapeScale_ = {};
    std::int32_t longTick_ = 0;
    std::int32_t shortTick_ = 0;
    double unitsPerPixel_ = 1.0;
    std::int32_t pixelsPerMajor_ = 0;
    std::int32_t pixelsPerMinor_ = 0;
    std::int32_t majorsPerRange_ = 0;
    // Of the current frame.
    double value_ = 0.0;
    double low_ = 0.0;
    double high_ = 0.0;
    double drawnLow_ = 0.0;
    double drawnHigh_ = 0.0;
    double firstGraduation_ = 0.0;
    draw::Point firstGraduationPoint_;
    // The numbers' texts in the format of the digits.
    NumberText numbers_;

private:
    void SetDefaults();
};
