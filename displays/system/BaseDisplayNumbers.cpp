// Numbers of the drawing base: integers and tenths, status-coloured values
// and the ECAM readouts with their digit fields, boxes and brackets.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Trunc;

namespace {

// Formats values as text and places them by measured widths. Whole parts are cut, not rounded, and
// the tenths digit follows as a separate text in font 160. The innermost functions draw with the
// text colour the context already holds, so their callers set it first. ECAM readouts go through
// FormatEcamValue, whose template text fixes the width that centring, lines and box are based on.
constexpr int kTemplateSize = 50;
constexpr int kDigitsSize = 20;

// |trunc((value - whole) x 10)|: the tenths digit, never rounded.
int TenthsDigit(double value) {
    // The sign is dropped because the whole part carries it: -4.69 leaves -0.69, then -6.9, cut to
    // -6, and 6 is shown after "-4".
    const double whole = std::trunc(value);
    return std::abs(Trunc((value - whole) * 10.0));
}

bool ShowsInvalid(int status) { return status == 0 || status == 2 || status == 6; }

int FontOfValueFlags(std::uint16_t flags) {
    if (flags & DisplayItemFlag::Font160) return 160;
    if (flags & DisplayItemFlag::Font213) return 213;
    if (flags & DisplayItemFlag::Font266) return 266;
    return 213;
}

}  // namespace

int BaseDisplay::IntegerWidth(int whole) const {
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(whole));
    int count = whole < 0 ? 1 : 0;
    // The minus sign is counted as one more digit, so -45 measures three digit widths. Counting
    // stops at four digits.
    count += magnitude > 999 ? 4 : magnitude > 99 ? 3 : magnitude > 9 ? 2 : 1;
    return count * metrics_[1].advance['0' - kFirstMeasuredChar];
}

void BaseDisplay::DrawNumber(int x, int y, double value, bool tenths, Colour background, Colour colour) {
    if (!dc_) return;
    dc_->SetTextColour(NormaliseColour(colour));
    dc_->SetBackgroundColour(background);
    DrawValueLeft(x, y, value, tenths);
}

void BaseDisplay::DrawValueLeft(int x, int y, double value, bool tenths) {
    // A NaN or infinity has no whole part to show as an int, so it is dropped before Trunc.
    if (!dc_ || !std::isfinite(value)) return;
    const int whole = Trunc(value);
    char text[16];
    std::snprintf(text, sizeof text, "%d", whole);
    SelectFont(213);
    WriteText(x, y, text);
    if (tenths) {
        std::snprintf(text, sizeof text, ".%d", TenthsDigit(value));
        SelectFont(160);
        WriteText(x + IntegerWidth(whole), y + heightDifference_, text);
    }
}

void BaseDisplay::DrawCentredValue(int x, int y, double value, bool tenths) {
    if (!dc_ || !std::isfinite(value)) return;
    const int whole = Trunc(value);
    char text[16];
    std::snprintf(text, sizeof text, "%d", whole);
    // Only the whole part is centred; the tenths are hung on its right, so the number does not
    // move when they are switched on.
    const int left = x - GetTextWidth(213, text) / 2;
    SelectFont(213);
    WriteText(left, y, text);
    if (tenths) {
        std::snprintf(text, sizeof text, ".%d", TenthsDigit(value));
        SelectFont(160);
        WriteText(left + 1 + IntegerWidth(whole), y + heightDifference_, text);
    }
}

void BaseDisplay::DrawValueWithDecimals(int x, int y, double value, bool tenths, Colour background,
                                        Colour colour) {
    if (!dc_) return;
    dc_->SetTextColour(NormaliseColour(colour));
    dc_->SetBackgroundColour(background);
    DrawCentredValue(x, y, value, tenths);
}

void BaseDisplay::DrawInteger(const Point& point, double value, Colour background, Colour colour, int code) {
    if (!std::isfinite(value)) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", Trunc(value));
    DrawCentredText(point, text, background, colour, code);
}

void BaseDisplay::DrawIntegerXY(int x, int y, int value, Colour background, Colour colour, int code) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    DrawCentredText(Point{x, y}, text, background, colour, code);
}

void BaseDisplay::DrawReal(const Point& point, double value, Colour background, Colour colour, int code) {
    if (!std::isfinite(value)) return;
    // "%f" in the C locale whatever the user's, cut to 49 characters.
    char text[400];
    // The longest double needs 317 characters here: a sign, 309 digits, the point and 6 decimals.
    // The buffer holds them, so the conversion cannot fail. to_chars writes no terminator, hence
    // the next line.
    const auto result = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    *result.ptr = '\0';
    text[kTemplateSize - 1] = '\0';
    DrawCentredText(point, text, background, colour, code);
}

void BaseDisplay::DrawStatusValue(int x, int y, float value, int status, bool tenths, Colour background, int) {
    if (!dc_) return;
    dc_->SetTextColour(Red);
    dc_->SetBackgroundColour(background);
    if (!SetStatusTextColour(status)) {
        // Three characters of 16 pixels, centred on x.
        const draw::Font* previous = dc_->GetFont();
        SelectFont(213);
        dc_->SetTextColour(Amber);
        WriteText(x - 24, y, "XXX");
        dc_->SelectFont(previous);
        return;
    }
    DrawCentredValue(x, y, value, tenths);
}

void BaseDisplay::DrawStatusValueLeft(int x, int y, float value, int status, bool tenths, Colour background,
                                      Colour colour) {
    if (!dc_) return;
    dc_->SetTextColour(NormaliseColour(colour));
    dc_->SetBackgroundColour(background);
    if (!SetStatusTextColour(status)) {
        WriteText(x, y, "XXX");
        return;
    }
    DrawValueLeft(x, y, value, tenths);
}

void BaseDisplay::DrawStatusValueSwitch(int x, int y, float value, int status, bool tenths) {
    if (!dc_ || !SetStatusTextColour(status)) return;
    switch (status) {
        case 0:
        case 2: DrawSmallText(x, y, "XXX", Black, Amber); break;
        case 1:
        case 3:
        case 5: DrawValueLeft(x, y, value, tenths); break;
        default: break;
    }
}

// The mode sets the colour directly, without SetStatusTextColour. Mode 2 ignores the value, and
// modes outside the list draw nothing.
void BaseDisplay::DrawModeValue(int mode, int x, int y, float value, bool tenths) {
    switch (mode) {
        case 1: DrawNumber(x, y, value, tenths, Black, Green); break;
        case 3: DrawNumber(x, y, value, tenths, Black, Red); break;
        case 5: DrawNumber(x, y, value, tenths, Black, Yellow); break;
        case 2: DrawSmallText(x, y, "XXX", Black, Amber); break;
        default: break;
    }
}

// Builds two texts: the digits to write, and a template whose width stands for the whole field,
// with a small x for the tenths. Returns whether a box belongs round it: fixed-width fields always
// get one, free ones only with the Box flag. The value must be finite, which DrawEcamValueItem
// checks.
bool BaseDisplay::FormatEcamValue(const EcamValueItem& item, char* templateText, int templateSize, char* digits,
                                  int digitsSize) {
    const int whole = Trunc(item.value);
    const bool tenths = (item.flags & DisplayItemFlag::Tenths) != 0;
    // A null buffer or a size of 0 or less gives 0 here and skips that output; larger sizes are
    // capped at the local arrays.
    const size_t tn = templateText && templateSize > 0 ? static_cast<size_t>(std::min(templateSize, kTemplateSize)) : 0;
    const size_t dn = digits && digitsSize > 0 ? static_cast<size_t>(std::min(digitsSize, kDigitsSize)) : 0;
    char t[kTemplateSize];
    char d[kDigitsSize];
    bool box = true;
    // The four bits are compared as one field, so a combination that matches no case falls into
    // the free format.
    switch (item.flags & 0x0F00) {
        case DisplayItemFlag::Digits1:
            std::snprintf(t, sizeof t, "%s", tenths ? "Xx" : "X");
            std::snprintf(d, sizeof d, "%1d", whole);
            break;
        case DisplayItemFlag::Digits2:
            std::snprintf(t, sizeof t, "%s", tenths ? "XXx" : "XX");
            std::snprintf(d, sizeof d, "% 2d", whole);
            break;
        case DisplayItemFlag::Digits3:
            std::snprintf(t, sizeof t, "%s", tenths ? "XXXx" : "XXX");
            // Pads on the left to three characters: 45 gives " 45" and -45 gives "-45".
            std::snprintf(d, sizeof d, "% 3d", whole);
            break;
        case DisplayItemFlag::Digits4:
            std::snprintf(t, sizeof t, "%s", tenths ? "XXXXx" : "XXXX");
            std::snprintf(d, sizeof d, "% 4d", whole);
            break;
        default:
            if (tenths)
                std::snprintf(t, sizeof t, "%dx", whole);
            else
                std::snprintf(t, sizeof t, "%d", whole);
            std::snprintf(d, sizeof d, "%d", whole);
            box = (item.flags & DisplayItemFlag::Box) != 0;
            break;
    }
    if (tn) CopyText(templateText, t, static_cast<int>(tn));
    if (dn) CopyText(digits, d, static_cast<int>(dn));
    return box;
}

void BaseDisplay::DrawEcamValue(EcamValueItem& item) {
    if (SetStatusTextColour(item.status)) DrawEcamValueItem(item);
}

void BaseDisplay::DrawEcamValueItem(EcamValueItem& item) {
    if (!dc_) return;
    dc_->SetBackgroundColour(item.background);
    // Done before the finite test, so a NaN with an invalid status still reaches the "XX" below.
    // It changes the caller's record.
    if (ShowsInvalid(item.status)) item.value = 0.0f;
    if (!std::isfinite(item.value)) return;
    const int code = FontOfValueFlags(item.flags);
    // Serves as line width and also as the unit for the gaps round the text.
    const int w = code == 160 ? 1 : 2;
    SelectFont(code);
    char templateText[kTemplateSize];
    char digits[kDigitsSize];
    const bool box = FormatEcamValue(item, templateText, kTemplateSize, digits, kDigitsSize);
    const int tw = GetTextWidth(code, templateText);
    const int th = GetTextHeight(code, templateText);
    // Centring uses the template, so a fixed-width field stays put while its digits change: x =
    // 100 and a width of 40 start at 80.
    const int x = (item.flags & DisplayItemFlag::Centred) ? item.x - tw / 2 : item.x;
    const int y = item.y;
    if (ShowsInvalid(item.status)) {
        DrawSmallText(x, y, "XX", Black, Amber);
        return;
    }
    if (item.status == 4) return;

    SelectFont(code);
    WriteText(x, y, digits);
    if (item.flags & DisplayItemFlag::Tenths) {
        char text[16];
        std::snprintf(text, sizeof text, ".%d", TenthsDigit(item.value));
        const int fx = x + GetTextWidth(code, digits) + 1;
        // Lines up the bottoms of both texts: heights 24 and 16 put the tenths 8 lower, then 7
        // after the correction for tall text.
        int fy = y + th - GetTextHeight(160, text);
        if (th > 20) fy -= 1;
        SelectFont(160);
        WriteText(fx, fy, text);
    }
    if (item.flags & DisplayItemFlag::RuleLine) {
        SelectPen(0, w, item.lineColour);
        dc_->MoveTo(x, y + 2 * w);
        dc_->LineTo(x + tw, y + 2 * w);
    }
    if (box) {
        SelectPen(0, w, item.lineColour);
        ClosedOutline(x - w, y - w, x + w + tw, y + th + w);
    }
    if (item.flags & DisplayItemFlag::Bracket) {
        SelectPen(0, w, item.lineColour);
        // The bottom line and the right upright meet at x + tw + 2 * w, y + th, so the bracket is
        // open at the top and left.
        dc_->MoveTo(x, y + th);
        dc_->LineTo(x + tw + 2 * w, y + th);
        dc_->MoveTo(x + tw + 2 * w, y + 2 * w);
        dc_->LineTo(x + tw + 2 * w, y + th);
    }
}

void BaseDisplay::DrawEcamValuePhase(EcamValueItem& item, bool dim) {
    Colour colour = StatusToColour(item.status);
    if (dim) colour = DimColourEcam(colour);
    // Must come before DrawEcamValueItem, which sets the background but leaves the text colour of
    // the digits to its caller.
    SetTextColour(colour);
    DrawEcamValueItem(item);
}

void BaseDisplay::DrawEcamValueFlashing(EcamValueItem& item) { DrawEcamValuePhase(item, GetSlowFlasher() != 0); }

// Writes twenty values from 0 to 95, each at its own percentage of the extent: with 800, the 25
// stands at y = 200.
void BaseDisplay::DrawTestColumn(int extent) {
    for (int v = 0; v < 100; v += 5) DrawValueWithDecimals(10, PercentOfExtent(v, extent), v, false, Black, Cyan);
}

void BaseDisplay::DrawTestRow(int extent) {
    for (int v = 0; v < 100; v += 5) DrawValueWithDecimals(PercentOfExtent(v, extent), 90, v, false, Black, Cyan);
}
