#pragma once
// The drawing base of every glass display: one drawing context, and the
// fixed pens, brushes and fonts that drawing code names by colour value,
// pen width and font code.
#include <cstdint>
#include <memory>

#include "BaseDisplayRecords.h"
#include "Brush.h"
#include "DrawTypes.h"
#include "Pen.h"

namespace draw {
class Canvas;
class Font;
class Picture;
class RowCover;
}  // namespace draw

class BaseDisplay {
public:
    using Colour = draw::Colour;
    using Rect = draw::Rect;
    using Point = draw::Point;

    static constexpr int kFontCount = 8;
    static constexpr int kFirstMeasuredChar = 32;
    static constexpr int kMeasuredChars = 95;  // 32 to 126

    // What is kept of each made font.
    struct FontMetrics {
        std::int32_t pointSize = 0;  // tenths of a point, as requested
        std::int32_t advance[kMeasuredChars] = {};
        std::int32_t height = 0;  // character height in pixels
    };

    BaseDisplay();
    ~BaseDisplay();
    BaseDisplay(const BaseDisplay&) = delete;
    BaseDisplay& operator=(const BaseDisplay&) = delete;

    // ---- Lifecycle and context ----
    void UseArialForFixedFont();
    void SetDC(draw::Canvas* dc);
    BaseDisplay* SetDCAndBlock(draw::Canvas* dc, void* block);
    void SetDCEnsureFonts(draw::Canvas* dc);
    draw::Canvas* GetDC() const { return dc_; }
    void EndFrame() {}
    double GetScale() const { return scale_; }
    void SetScale(double scale);
    void SetScaleAndBlock(double scale, void* block);
    void SetScaleAndFontSizes(double scale, std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                              std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8);
    // Sizes in tenths of a point: 213, 160, rotated set C, 200, 266, 193, 140, 240.
    void CreateFonts(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5,
                     std::int32_t a6, std::int32_t a7, std::int32_t a8);
    void CreateFonts(const std::int32_t (&sizes)[kFontCount]);
    void CreateGdiObjects();
    bool FontsMade() const { return fontsMade_; }
    // The size in tenths a code's font was made at (0 before the fonts exist).
    int GetFontPointSize(int code) const;
    const FontMetrics& GetFontMetrics(int code) const;
    // Sizes of the rotated sets A, B and C (0, 1, 2); 0 until they exist.
    static int GetRotatedSetPointSize(int set);
    // The process-wide generic block pointer.
    static void* GetBlock() { return block_; }

    // ---- Selection ----
    void SelectPen(int style, int width, Colour colour);
    const draw::Brush* SelectBrush(Colour colour);
    void SelectFont(int code);

    // ---- Colour services ----
    static Colour StatusToColour(int status);
    bool SetStatusTextColour(int status);
    void SetFlashingTextColour(Colour colour);
    void SetTextColour(Colour colour);
    static std::uint8_t GetFastFlasher();
    static std::uint8_t GetSlowFlasher();
    static Colour DimColour(Colour colour);
    static Colour DimColourEcam(Colour colour);
    static Colour NormaliseColour(Colour colour);
    static Colour LetterColour(char letter);
    static Colour LetterColourExtended(char letter);

    // ---- Lines and rectangles ----
    void DrawLine(const Rect& line, int width, Colour colour);
    void DrawLine(int x0, int y0, int x1, int y1, int width, Colour colour);
    void DrawDashedLine(const Rect& line, int width, Colour colour);
    void DrawThickLine(const Rect& line, int width, Colour colour);
    void FillRect(const Rect& rect, Colour colour);
    // FillRect of what was written in the rectangle after the stamp, over a
    // rectangle that was all of the colour at the stamp
    // (draw::Canvas::RefillWrittenSince), leaving alone the cover, which the
    // drawing that follows writes over.
    void RefillWrittenSince(const Rect& rect, Colour colour, std::uint64_t stamp,
                            const draw::RowCover* cover = nullptr);
    // Adds to the cover what FillRect of the rectangle writes: the part in the clip.
    void AddFillCover(const Rect& rect, draw::RowCover& cover) const;
    void DrawRectOutline(const Rect& rect);
    void DrawRectOutlineWide(const Rect& rect, Colour colour);
    void DrawRectangle(const Rect& rect, int width, Colour colour);
    void DrawDoubleRectangle(const Rect& rect, Colour colour);
    void DrawFilledRectangle(const Rect& rect, Colour colour);
    void FillRectNewBrush(const Rect& rect, Colour colour);

    // ---- Circles, ellipses and arcs ----
    void DrawFilledCircle(const Rect& rect, Colour colour);
    void DrawCircle(int x, int y, int radius, int width, Colour colour);
    void DrawCircleWithFill(int x, int y, int radius, int width, Colour colour, Colour fill);
    void DrawDashedCircle(int x, int y, int radius, int width, Colour colour);
    void DrawEllipse(const Rect& rect, int width, Colour colour);
    void DrawArc(const Rect& rect, const Point& start, const Point& end, int width, Colour colour);
    void DrawFullArc(const Rect& rect, Colour colour);
    void DrawFullArcWidth(const Rect& rect, int width, Colour colour);
    void DrawDashedArc(const Rect& rect, const Point& start, const Point& end, int width, Colour colour);
    void DrawChord(const Rect& rect, const Point& start, const Point& end, int unused1, int unused2);
    void DrawArcByBearings(BearingArc& arc);
    void DrawArcByBearingsArgs(int x, int y, double startBearing, double endBearing, int radius, int width,
                               Colour colour);

    // ---- Needles and helpers ----
    void DrawNeedle(const Point& centre, int length, double angle, int width, Colour colour);
    void DrawNeedleWithArrow(const Point& centre, int length, double angle, int width, Colour colour);
    void DrawPercentNeedle(const Point& centre, int length, double percent, int width, Colour colour);
    void DrawArrowHead(const Point& centre, int length, int headLength, double angle, int width, Colour colour);
    static void PolarToXY(Point& out, int radius, double angle);
    static double BearingToAngle(double bearing);
    static int ScaleValue(int value, double factor);
    static int PercentOfExtent(double percent, int extent);
    void DrawValveSymbol(int x, int y, int state, int size, Colour colour, Colour background);
    void DrawValveSquare(const Point& centre, int halfSide, int width, int state);

    // ---- Shapes ----
    void DrawTriangleLeft(int x, int y, int width, int dx, int dy, Colour colour);
    void DrawTriangleLeftFromBase(int x, int y, int width, int dx, int dy, Colour colour);
    void DrawTriangleRight(int x, int y, int width, int dx, int dy, Colour colour);
    void DrawHalfTriangle(bool upper, int x, int y, int width, int dx, int dy, Colour colour);
    void DrawTriangleUp(int x, int y, int width, int dy, int dx, Colour colour);
    void DrawTriangleDown(int x, int y, int width, int dy, int dx, Colour colour);
    void DrawChevronRight(int x, int y, int width, int dx, int dy, Colour colour);
    void DrawChevronLeft(int x, int y, int width, int dx, int dy, Colour colour);
    void DrawChevronUp(int x, int y, int width, int dy, int dx, Colour colour);
    void DrawChevronDown(int x, int y, int width, int dy, int dx, Colour colour);
    void DrawDiamond(int x, int y, int width, int dy, int dx, Colour colour);
    void DrawFilledTriangle(const Rect& rect, int code, Colour colour);
    void DrawFilledTriangleWidth(const Rect& rect, int width, int code, Colour colour);

    // ---- Text ----
    int GetTextWidth(int code, const char* text);
    int GetTextHeight(int code, const char* text);
    int GetCharWidth(int code, char ch);
    int GetFontHeight(int code);
    int GetMainFontHeight() const { return metrics_[1].height; }
    int GetFontHeightDifference() const { return heightDifference_; }
    int GetHalfFontHeightDifference() const { return halfHeightDifference_; }
    void TextOut(int x, int y, const char* text);
    void DrawTextAt(int x, int y, const char* text, Colour background, Colour colour, int code, bool centred);
    void DrawTextXY(int x, int y, const char* text, Colour background, Colour colour, int code);
    void DrawChar(int x, int y, char ch, Colour background, Colour colour, int code);
    void DrawText(const Point& point, const char* text, Colour background, Colour colour, int code);
    void DrawCentredText(const Point& point, const char* text, Colour background, Colour colour, int code);
    void DrawCentredChar(const Point& point, char ch, Colour background, Colour colour, int code);
    void DrawSmallText(int x, int y, const char* text, Colour background, Colour colour);
    void DrawUnderlinedText(int x, int y, const char* text, Colour background, Colour colour, int code);
    void DrawUnderlinedSmallText(int x, int y, const char* text, Colour background, Colour colour);
    void DrawTransparentText(int x, int y, const char* text, Colour colour, int code);
    void SetTransparentText();
    void SetOpaqueText();
    void DrawBoxedText(const char* text, int x, int y, int unused1, int unused2, Colour background, Colour colour);
    void DrawTextPointSize(const Point& point, const char* text, Colour background, Colour colour, int pointSize);
    void FillRectWithText(const Rect& rect, const char* text, Colour fill, Colour textColour);
    void DrawRotatedText(int x, int y, const char* text, int code, Colour colour, double angle);
    void DrawTextItem(const DisplayTextItem& item);
    void DrawTextItemFlashing(const DisplayTextItem& item, bool dim);
    void DrawTextItemSlowFlash(const DisplayTextItem& item);

    // ---- Numbers, status values and ECAM values ----
    void DrawNumber(int x, int y, double value, bool tenths, Colour background, Colour colour);
    void DrawCentredValue(int x, int y, double value, bool tenths);
    void DrawValueWithDecimals(int x, int y, double value, bool tenths, Colour background, Colour colour);
    void DrawValueLeft(int x, int y, double value, bool tenths);
    void DrawInteger(const Point& point, double value, Colour background, Colour colour, int code);
    void DrawIntegerXY(int x, int y, int value, Colour background, Colour colour, int code);
    void DrawReal(const Point& point, double value, Colour background, Colour colour, int code);
    void DrawStatusValue(int x, int y, float value, int status, bool tenths, Colour background, int unused);
    void DrawStatusValueLeft(int x, int y, float value, int status, bool tenths, Colour background, Colour colour);
    void DrawStatusValueSwitch(int x, int y, float value, int status, bool tenths);
    void DrawModeValue(int mode, int x, int y, float value, bool tenths);
    void DrawEcamValue(EcamValueItem& item);
    void DrawEcamValueItem(EcamValueItem& item);
    bool FormatEcamValue(const EcamValueItem& item, char* templateText, int templateSize, char* digits,
                         int digitsSize);
    void DrawEcamValuePhase(EcamValueItem& item, bool dim);
    void DrawEcamValueFlashing(EcamValueItem& item);
    void DrawTestColumn(int extent);
    void DrawTestRow(int extent);

    // ---- MCDU glyphs ----
    // Glyph sizes by the scale: 0.5 or more the large set, below it the small one.
    void SetMcduGlyphSizes(double scale);
    int GetArrowDrop() const { return arrowDrop_; }
    int GetArrowHead() const { return arrowHead_; }
    int GetArrowLength() const { return arrowLength_; }
    int GetArrowIndent() const { return arrowIndent_; }
    // Text in the large MCDU font (code 193) or the small one (any other code) on black.
    void DrawMcduText(int x, int y, const char* text, Colour colour, int code);
    // The symbols, each at the top-left corner (x, y) of its cell.
    void DrawMcduDownArrow(int x, int y);
    void DrawMcduUpArrow(int x, int y);
    void DrawMcduUpDownArrows(int x, int y);
    void DrawMcduCelsius(int x, int y, Colour colour);
    void DrawMcduDegree(int x, int y, Colour colour);
    void DrawMcduSlashedZero(int x, int y, Colour colour, int code);
    void DrawMcduOverfly(int x, int y);
    void DrawMcduLetterI(int x, int y, Colour colour, int code);
    void DrawMcduLeftArrow(int x, int y, Colour colour);
    void DrawMcduRightArrow(int x, int y, Colour colour);
    // The entry box and the brackets in the box rectangle (right and bottom on the outline).
    void DrawMcduBox(const Rect& box, Colour colour);
    void DrawMcduLeftBracket(const Rect& box);
    void DrawMcduRightBracket(const Rect& box);

    // ---- Scrolling strips and rolling drums ----
    bool BlitScrolled(double value, const ScrollStripRecord& strip, int offset);
    bool BlitScrolledCentred(double value, const ScrollStripRecord& strip);
    bool BlitDrumDigit(double value, const DrumStripRecord& drum);
    bool BlitStrip(const ScrollStripRecord& strip);
    bool StretchStrip(const ScrollStripRecord& strip);
    bool BlitRect(const Rect& rect, const draw::Canvas* source);
    bool BlitRectFrom(const Rect& rect, const Point& sourcePoint, const draw::Canvas* source);
    // The drum position of a value (digit plus the part rolled toward the next).
    static bool DrumPosition(double value, double step, double rollWindow, double& position);
    // Where in its strip a drum shows a value: all a drum digit draws from it.
    static bool DrumOffset(double value, const DrumStripRecord& drum, int& sx, int& sy);

private:
    static const draw::Font* RotatedSetFont(int set);
    const draw::Brush* BrushFor(Colour colour) const;
    int FontIndex(int code) const;
    const draw::Font* FontOfCode(int code) const;
    int IntegerWidth(int whole) const;
    void LineTo4(const Rect& rect);
    void ClosedOutline(int left, int top, int right, int bottom);
    void DrawShapeStrokes(const Point* points, int count, bool closed, int width, Colour colour);
    // A line from the centre, length long, at angle radians clockwise from up.
    void DrawRadialLine(const Point& centre, int length, double radians, int width, Colour colour);
    void WriteText(int x, int y, const char* text);
    const draw::Picture* StripSource(const ScrollStripRecord& strip) const;
    // A block of a strip into the target; the part of the block that lies
    // outside the strip is black, nothing is read from there.
    bool CopyFromStrip(int x, int y, int width, int height, const draw::Picture& source, int xSource, int ySource);

    draw::Canvas* dc_ = nullptr;
    FontMetrics metrics_[kFontCount];  // 266, 213, 160, 200, 193, 140, 240, the 2-point font
    std::int32_t heightDifference_ = 0;
    std::int32_t halfHeightDifference_ = 0;
    double scale_ = 0.0;
    bool fixedFontArial_ = false;
    std::unique_ptr<draw::Font> fonts_[9];  // in the order of metrics_; the ninth stays empty
    bool fontsMade_ = false;
    bool pensMade_ = false;
    bool brushesMade_ = false;
    draw::Pen solidPens_[10][3];
    draw::Pen specialPens_[16];
    const draw::Brush* currentBrush_ = nullptr;
    draw::Brush brushes_[11];
    std::unique_ptr<draw::Font> pointSizeFont_;  // the last DrawTextPointSize size
    int pointSizeFontSize_ = 0;

    std::int32_t arrowDrop_ = 16;
    std::int32_t arrowHead_ = 6;
    std::int32_t arrowLength_ = 16;
    std::int32_t arrowIndent_ = 2;

    static void* block_;
};
