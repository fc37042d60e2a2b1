/*
 * Holds the drawing tools shared by display classes: fonts, pens, brushes and the rules that turn
 * colours and status codes into selections on a canvas. The constructor makes pens and brushes at
 * once, while fonts wait for a scale or for explicit sizes. Font codes such as 213 or 160 are
 * mapped to slots, and the same slot serves the font and its measured metrics. The canvas belongs
 * to each instance, but the data block and the rotated fonts are common to the whole process.
 * Without a canvas the selecting methods do nothing to the output.
 */
#include "BaseDisplay.h"

#include <cstring>

#include "BlockField.h"
#include "Canvas.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FlasherReads.h"
#include "LimitFunctions.h"
#include "Font.h"
#include "GenericBlockMap.h"

using namespace DisplayColour;
using displaymath::Trunc;

// Shared by all instances and set to null by each constructor, so the block has to be given again
// after a further instance is built.
void* BaseDisplay::block_ = nullptr;

namespace {

const char kSourceIdent[] = "%Z% BaseDisplay KT-P-0001-03-1010 BaseDisplay.cpp 1.4";
const char kHeaderIdent[] = "%Z% BaseDisplay KT-P-0001-03-1010 BaseDisplay.h 1.2";
bool identsRegistered = false;

// Order of the solid pen triples and of the brushes.
enum SolidPen { kPenWhite, kPenCyan, kPenLightBlue, kPenAmber, kPenYellow, kPenRed, kPenMagenta, kPenGreen,
                // The values index solidPens_, so their order must match the colour array in
                // CreateGdiObjects.
                kPenBlack, kPenGrey };
// The same bond holds between these values and the brush colours in CreateGdiObjects.
enum BrushIndex { kBrushBlack, kBrushLightGrey, kBrushRed, kBrushGreen, kBrushWhite, kBrushMagenta,
                  kBrushYellow, kBrushAmber, kBrushGrey, kBrushBrown, kBrushCyan };

// Start-up sizes of the eight font arguments, used where a size given is
// not positive; the tape font's is the size a display-unit scale gives it.
constexpr std::int32_t kDefaultSizes[BaseDisplay::kFontCount] = {90, 70, 100, 90, 120, 80, 60, 90};
// Sizes are in tenths of a point, so this limit is 100 points.
constexpr std::int32_t kMaxFontSize = 1000;
constexpr std::int32_t kTwoPointSize = 20;

// The process-wide rotated sets: A (code 213), B (other codes), C (code 190).
// Made once by the first instance that makes fonts, never released.
struct RotatedSets {
    // The sizes are kept beside the fonts so that GetRotatedSetPointSize can report what was
    // really made.
    std::unique_ptr<draw::Font> font[3];
    int size[3] = {0, 0, 0};
    bool made = false;
};

// A function-local static is built on first use, so the order in which static objects start up
// does not matter.
RotatedSets& Rotated() {
    static RotatedSets sets;
    return sets;
}

// Rounds to whole points, expressed in tenths: 213 gives 21.3 + 0.5 = 21.8, cut to 21, hence 210;
// 266 gives 27.1, hence 270.
int RoundedTenths(double raw) { return Trunc(raw / 10.0 + 0.5) * 10; }

// The slot is the position in the argument list, not the metrics slot. Size 0 for slot 2 gives the
// default 100, and size 1500 gives 1000.
std::int32_t SaneSize(std::int32_t size, int slot) {
    if (size < 1) return kDefaultSizes[slot];
    return size > kMaxFontSize ? kMaxFontSize : size;
}

}  // namespace

BaseDisplay::BaseDisplay() {
    block_ = nullptr;
    RegisterClassIdents(identsRegistered, "BaseDisplay", {kSourceIdent, kHeaderIdent});
    CreateGdiObjects();
}

// The rotated sets are shared by every instance and outlive them all.
BaseDisplay::~BaseDisplay() = default;

// Read only while fonts are being made, so it must be called before them; fonts that exist keep
// their face.
void BaseDisplay::UseArialForFixedFont() { fixedFontArial_ = true; }

void BaseDisplay::SetDC(draw::Canvas* dc) { dc_ = dc; }

// The canvas is set for this instance, the block for all of them. Returns the object itself so
// that calls can be chained.
BaseDisplay* BaseDisplay::SetDCAndBlock(draw::Canvas* dc, void* block) {
    dc_ = dc;
    block_ = block;
    return this;
}

// For callers that have no scale of their own: full size is used, but only if no fonts exist yet.
void BaseDisplay::SetDCEnsureFonts(draw::Canvas* dc) {
    dc_ = dc;
    if (!fontsMade_) SetScale(1.0);
}

// Only the first call has an effect; once fonts exist, a new scale is ignored. To resize later,
// use SetScaleAndFontSizes or CreateFonts, which have no such guard.
void BaseDisplay::SetScale(double scale) {
    if (fontsMade_) return;
    const double s = ::Limit(0.0, scale, 1.0);
    scale_ = s;
    const double raw266 = 266.0 * s, raw160 = 160.0 * s, raw200 = 200.0 * s;
    // Below half scale these three sizes stop shrinking and stay at 0.4215 of full size, for
    // instance 213 * 0.4215 = 89.7795, which rounds to 90. The other three go on shrinking; at
    // scale 0 they become 0 and SaneSize puts in the defaults.
    double raw193 = 81.3495, raw140 = 59.01, raw213 = 89.7795;
    if (s >= 0.5) {
        raw193 = 193.0 * s;
        raw140 = 140.0 * s;
        raw213 = 213.0 * s;
    }
    // The tape font is slightly larger than a plain tenth would give: at full scale 213 / 9.5 +
    // 0.5 = 22.9, cut to 22, hence 220 against 210 for the normal font.
    std::int32_t tape = Trunc(raw213 / 9.5 + 0.5) * 10;
    if (block_) {
        // A size set in the block wins over the computed one when it is above 1. It still passes
        // through SaneSize, so it cannot exceed 1000.
        const std::int32_t configured = GetField<std::int32_t>(block_, GenericBlock::FontSizeAt(7));
        if (configured > 1) tape = configured;
    }
    // The third argument, 320 at full scale, feeds only a rotated set; no slot of fonts_ uses it.
    CreateFonts(RoundedTenths(raw213), RoundedTenths(raw160), Trunc(2.0 * raw160), RoundedTenths(raw200),
                RoundedTenths(raw266), RoundedTenths(raw193), RoundedTenths(raw140), tape);
}

// The block goes in first because SetScale reads the tape size from it.
void BaseDisplay::SetScaleAndBlock(double scale, void* block) {
    block_ = block;
    SetScale(scale);
}

void BaseDisplay::SetScaleAndFontSizes(double scale, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                                       std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7,
                                       std::int32_t a8) {
    // The scale is only recorded here; the sizes are used as given and are not multiplied by it.
    scale_ = ::Limit(0.0, scale, 1.0);
    CreateFonts(a1, a2, a3, a4, a5, a6, a7, a8);
}

void BaseDisplay::CreateFonts(const std::int32_t (&sizes)[kFontCount]) {
    CreateFonts(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], sizes[6], sizes[7]);
}

// Builds the complete new set beside the old one and swaps at the end, so it can be called again
// at any time, even while one of the old fonts is selected.
void BaseDisplay::CreateFonts(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5,
                              std::int32_t a6, std::int32_t a7, std::int32_t a8) {
    const std::int32_t given[kFontCount] = {a1, a2, a3, a4, a5, a6, a7, a8};
    std::int32_t size[kFontCount];
    for (int i = 0; i < kFontCount; ++i) size[i] = SaneSize(given[i], i);

    // A font still selected into the target is replaced by its successor below.
    const draw::Font* selected = dc_ ? dc_->GetFont() : nullptr;
    int selectedIndex = -1;
    // Finds the slot by comparing pointers, which has to happen while the old fonts still exist.
    for (int i = 0; i < kFontCount; ++i)
        if (fonts_[i] && fonts_[i].get() == selected) selectedIndex = i;

    // Slots in the order of the metrics: 266, 213, 160, 200, 193, 140, 240, 2 points.
    const std::int32_t slotSize[kFontCount] = {size[4], size[0], size[1], size[3],
                                               size[5], size[6], size[7], kTwoPointSize};
    std::unique_ptr<draw::Font> made[kFontCount];
    for (int i = 0; i < kFontCount; ++i) {
        // Slot 3, code 200, is the fixed-width font; the other slots are Arial.
        const char* face = (i == 3 && !fixedFontArial_) ? "Courier New" : "Arial";
        made[i] = std::make_unique<draw::Font>(draw::PointFontDesc(slotSize[i], face));
        FontMetrics& m = metrics_[i];
        m.pointSize = slotSize[i];
        // Widths are stored from kFirstMeasuredChar on, so a reader must subtract it from the
        // character to get the index.
        for (int c = 0; c < kMeasuredChars; ++c)
            m.advance[c] = made[i]->Advance(static_cast<unsigned char>(kFirstMeasuredChar + c));
        m.height = made[i]->CharHeight();
    }
    // Must stay ahead of the moves below, which destroy the old fonts: the canvas would otherwise
    // hold a pointer to a deleted one. The new pointer survives the move, as only its owner
    // changes.
    if (selectedIndex >= 0 && dc_) dc_->SelectFont(made[selectedIndex].get());
    for (int i = 0; i < kFontCount; ++i) fonts_[i] = std::move(made[i]);
    // Slot 1 is code 213 and slot 2 is code 160, so this is how much taller the normal font is
    // than the smaller one.
    heightDifference_ = metrics_[1].height - metrics_[2].height;
    halfHeightDifference_ = heightDifference_ / 2;

    RotatedSets& sets = Rotated();
    // The first instance to get here fixes the rotated sizes for the whole process; later scales
    // do not alter them.
    if (!sets.made) {
        // These are argument positions, not slots. At full scale SetScale leads to 270, 160 and
        // 320.
        const std::int32_t setSize[3] = {size[4], size[1], size[2]};
        for (int s = 0; s < 3; ++s) {
            sets.font[s] = std::make_unique<draw::Font>(draw::PointFontDesc(setSize[s], "Arial"));
            sets.size[s] = setSize[s];
        }
        sets.made = true;
    }
    fontsMade_ = true;
}

// Needs neither canvas nor block, which is why the constructor can call it. Clearing the flags
// first makes every call rebuild both sets.
void BaseDisplay::CreateGdiObjects() {
    pensMade_ = false;
    brushesMade_ = false;
    if (!pensMade_) {
        const Colour solid[10] = {White, Cyan, LightBlue, Amber, Yellow, Red, Magenta, Green, Black, Grey};
        const int widths[3] = {1, 3, 5};
        for (int c = 0; c < 10; ++c)
            for (int w = 0; w < 3; ++w) solidPens_[c][w] = draw::Pen(draw::PenStyle::Solid, widths[w], solid[c]);
        using draw::Pen;
        using draw::PenCap;
        using draw::PenStyle;
        // SelectPen addresses the first two by position, so they must stay in front.
        const Pen special[16] = {
            Pen(PenStyle::Solid, 100, Black),        Pen(PenStyle::Solid, 100, Red),
            Pen(PenStyle::Dash, 1, White),           Pen(PenStyle::Dash, 1, Amber),
            Pen(PenStyle::Dash, 1, Green),           Pen(PenStyle::Dash, 1, Cyan),
            Pen(PenStyle::Dash, 1, Red),             Pen(PenStyle::Solid, 4, Blue, PenCap::Square),
            Pen(PenStyle::Solid, 6, Green, PenCap::Square),  Pen(PenStyle::Solid, 1, White, PenCap::Square),
            Pen(PenStyle::Solid, 3, Cyan, PenCap::Square),   Pen(PenStyle::Solid, 1, Green, PenCap::Square),
            Pen(PenStyle::Solid, 6, Grey, PenCap::Square),   Pen(PenStyle::Solid, 2, Grey, PenCap::Square),
            Pen(PenStyle::Solid, 3, Yellow, PenCap::Square), Pen(PenStyle::Solid, 4, Magenta, PenCap::Square)};
        for (int i = 0; i < 16; ++i) specialPens_[i] = special[i];
        pensMade_ = true;
    }
    if (!brushesMade_) {
        const Colour colours[11] = {Black, LightGrey, Red, Green, White, Magenta, Yellow, Amber, Grey, Brown, Cyan};
        for (int i = 0; i < 11; ++i) brushes_[i] = draw::Brush(colours[i]);
        brushesMade_ = true;
    }
}

// Any code not listed, 213 included, falls to slot 1, so a wrong code shows the normal font and
// never runs outside the arrays.
int BaseDisplay::FontIndex(int code) const {
    switch (code) {
        case 266: return 0;
        case 160: return 2;
        case 200: return 3;
        case 193: return 4;
        case 140: return 5;
        case 240: return 6;
        default: return 1;
    }
}

// Gives null until fonts have been made.
const draw::Font* BaseDisplay::FontOfCode(int code) const { return fonts_[FontIndex(code)].get(); }

int BaseDisplay::GetFontPointSize(int code) const { return fontsMade_ ? metrics_[FontIndex(code)].pointSize : 0; }

// The reference stays valid when fonts are made again, but the values behind it then change.
const BaseDisplay::FontMetrics& BaseDisplay::GetFontMetrics(int code) const { return metrics_[FontIndex(code)]; }

const draw::Font* BaseDisplay::RotatedSetFont(int set) {
    // Set numbers are 0 to 2; null also comes back while no instance has made fonts.
    if (set < 0 || set > 2 || !Rotated().made) return nullptr;
    return Rotated().font[set].get();
}

int BaseDisplay::GetRotatedSetPointSize(int set) {
    if (set < 0 || set > 2) return 0;
    return Rotated().made ? Rotated().size[set] : 0;
}

// ---- Selection ----

void BaseDisplay::SelectPen(int style, int width, Colour colour) {
    // Only style 0, solid, is served; for other styles the pen selected before stays in use.
    if (style != 0 || !dc_) return;
    // Width -1 asks for the 100-wide pen, which exists in black and red only. With another colour
    // the current pen is left alone.
    if (width == -1) {
        if (colour == Black)
            dc_->SelectPen(specialPens_[0]);
        else if (colour == Red)
            dc_->SelectPen(specialPens_[1]);
        return;
    }
    // Widths fall into three classes: 0 to 2 draw 1 wide, 3 to 5 draw 3 wide, and the rest draw 5
    // wide. A request for 4 therefore gives 3.
    const int w = (width >= 0 && width <= 2) ? 0 : (width >= 3 && width <= 5) ? 1 : 2;
    int c;
    switch (colour) {
        case Black: c = kPenBlack; break;
        case Green: c = kPenGreen; break;
        case Amber: c = kPenAmber; break;
        case Yellow: c = kPenYellow; break;
        case Magenta: c = kPenMagenta; break;
        case LightBlue: c = kPenLightBlue; break;
        case White: c = kPenWhite; break;
        // Colours without a pen of their own borrow the nearest one: light grey uses grey and blue
        // uses cyan. Anything unknown comes out red.
        case Grey:
        case LightGrey: c = kPenGrey; break;
        case Cyan:
        case Blue: c = kPenCyan; break;
        default: c = kPenRed; break;
    }
    dc_->SelectPen(solidPens_[c][w]);
}

const draw::Brush* BaseDisplay::BrushFor(Colour colour) const {
    int b;
    switch (colour) {
        case Black: b = kBrushBlack; break;
        case LightGrey: b = kBrushLightGrey; break;
        case Green: b = kBrushGreen; break;
        case White: b = kBrushWhite; break;
        case Magenta: b = kBrushMagenta; break;
        case Yellow: b = kBrushYellow; break;
        case Amber: b = kBrushAmber; break;
        case Grey: b = kBrushGrey; break;
        case Brown: b = kBrushBrown; break;
        case Cyan:
        case Blue: b = kBrushCyan; break;
        default: b = kBrushRed; break;
    }
    return &brushes_[b];
}

const draw::Brush* BaseDisplay::SelectBrush(Colour colour) {
    // Remembered even without a canvas. The pointer leads into brushes_, so it is good while this
    // instance lives.
    currentBrush_ = BrushFor(colour);
    if (dc_) dc_->SelectBrush(*currentBrush_);
    return currentBrush_;
}

void BaseDisplay::SelectFont(int code) {
    // Fonts must have been made before this, since FontOfCode has nothing but null to pass until
    // then.
    if (dc_) dc_->SelectFont(FontOfCode(code));
}

// ---- Colour services ----

BaseDisplay::Colour BaseDisplay::StatusToColour(int status) {
    // Knows the steady states only; the flashing codes from 8 up, and 4, give black.
    switch (status) {
        case 0:
        case 2:
        case 5:
        case 6: return Amber;
        case 1: return Green;
        case 3: return Red;
        default: return Black;
    }
}

// The result says whether the status is known. Status 4 counts as known but leaves the text colour
// as it was, while 7, 9 and 10 return false.
bool BaseDisplay::SetStatusTextColour(int status) {
    switch (status) {
        case 0:
        case 2:
        case 5:
        case 6: SetTextColour(Amber); return true;
        case 1: SetTextColour(Green); return true;
        case 3: SetTextColour(Red); return true;
        case 4: return true;
        case 8: SetFlashingTextColour(Green); return true;
        case 11: SetFlashingTextColour(Amber); return true;
        case 12: SetFlashingTextColour(Red); return true;
        case 13: SetFlashingTextColour(Magenta); return true;
        case 14: SetFlashingTextColour(White); return true;
        case 15: SetFlashingTextColour(Blue); return true;
        default: return false;
    }
}

void BaseDisplay::SetFlashingTextColour(Colour colour) {
    // The colour is chosen at the moment of the call, so text blinks only if it is painted again
    // after the flasher has changed.
    SetTextColour(GetFastFlasher() ? DimColourEcam(colour) : colour);
}

void BaseDisplay::SetTextColour(Colour colour) {
    if (dc_) dc_->SetTextColour(colour);
}

std::uint8_t BaseDisplay::GetFastFlasher() { return FlasherReads::HalfSecond(block_); }

std::uint8_t BaseDisplay::GetSlowFlasher() { return FlasherReads::OneSecond(block_); }

// Cyan dims to plain blue. A colour with no dim partner, such as white or yellow, gives dim red.
BaseDisplay::Colour BaseDisplay::DimColour(Colour colour) {
    switch (colour) {
        case Amber: return DimAmber;
        case Red: return DimRed;
        case Green: return DimGreen;
        case Magenta: return DimMagenta;
        case Cyan: return Blue;
        default: return DimRed;
    }
}

// Differs from DimColour in one case: blue turns to cyan instead of dim red.
BaseDisplay::Colour BaseDisplay::DimColourEcam(Colour colour) { return colour == Blue ? Cyan : DimColour(colour); }

// Folds the three blue tones into one and passes the basic colours through; greys, brown and the
// dim tones become red.
BaseDisplay::Colour BaseDisplay::NormaliseColour(Colour colour) {
    switch (colour) {
        case Cyan:
        case LightBlue:
        case Blue: return Blue;
        case White:
        case Magenta:
        case Amber:
        case Yellow:
        case Green:
        case Black:
        case Red: return colour;
        default: return Red;
    }
}

// Letters are case-sensitive: 'a' is not amber but falls to red like any unknown letter.
BaseDisplay::Colour BaseDisplay::LetterColour(char letter) {
    switch (letter) {
        case 'A': return Amber;
        case 'B': return Cyan;
        case 'G': return Green;
        case 'W': return White;
        default: return Red;
    }
}

// Besides knowing M and Y, this one maps 'B' to blue where LetterColour gives cyan, so the two
// cannot be exchanged.
BaseDisplay::Colour BaseDisplay::LetterColourExtended(char letter) {
    switch (letter) {
        case 'A': return Amber;
        case 'B': return Blue;
        case 'G': return Green;
        case 'M': return Magenta;
        case 'W': return White;
        case 'Y': return Yellow;
        default: return Red;
    }
}
