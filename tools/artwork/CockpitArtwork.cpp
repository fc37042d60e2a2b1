/*
 * Draws the bitmaps of the cockpit's keys, lamps, knobs, switches, levers and guards from one
 * table, computing their shapes instead of loading artwork. WriteAll() walks the list that Files()
 * makes from kTable, one entry per picture file, and hands each to Render(), which picks the
 * drawing function by the row's kind. An entry points back at its table row and adds a state
 * number, whose meaning depends on the kind and on the order of the file-name arrays. The geometry
 * functions, such as LampArea(), HandleCentre() and PointerTip(), are shared by the drawing code,
 * so a change there moves what is drawn. Legend fonts are created on first use and kept.
 */
#include "CockpitArtwork.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Canvas.h"
#include "Font.h"
#include "PathResolver.h"
#include "Picture.h"

namespace cockpit_artwork {
namespace {
using draw::Colour;
using draw::Rgb;

// The panel face of the main picture's slots, so that controls sit in their panels.
constexpr Colour kPanel = Rgb(96, 106, 118);
constexpr Colour kCap = Rgb(78, 84, 92);
constexpr Colour kBevelLight = Rgb(142, 146, 152);
constexpr Colour kBevelDark = Rgb(28, 30, 34);
constexpr Colour kLampDark = Rgb(26, 28, 30);
// Ink of a legend that is not lit. DrawCover() also reads it as a mark: a closed cover whose
// topColour is this value gets a white legend.
constexpr Colour kLegendDark = Rgb(86, 90, 94);
// The face of a lit lamp is barely lighter than a dark one; the lamp's colour is carried by the
// legend or by the bar of light.
constexpr Colour kLampLit = Rgb(40, 38, 34);
constexpr Colour kWhite = Rgb(240, 240, 236);
constexpr Colour kGreen = Rgb(40, 232, 96);
constexpr Colour kAmber = Rgb(251, 141, 45);
constexpr Colour kCyan = Rgb(120, 220, 255);
// Also a style mark: DrawCover() draws a black plate instead of a red one when a row's topColour
// equals this value.
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kKnobBody = Rgb(40, 42, 46);
// Also a style mark: DrawGuardPiece() compares topColour with this exact value, so a row given a
// slightly different red would be drawn as a black guard.
constexpr Colour kRed = Rgb(190, 30, 28);
constexpr Colour kDarkRed = Rgb(110, 14, 12);

constexpr double kPi = 3.14159265358979323846;
// The ADIRS selectors' markings, which the panel paints black under the lamp test.
constexpr Colour kAdiruMarking = Rgb(117, 135, 141);
// A selector variant that changes the colour of the position marks and nothing else; body and
// pointer are those of variant 0.
constexpr int kAdiruStyle = 4;

// Short names for the segment bits, so that a glyph row in the table reads as the list of its lit
// segments.
constexpr int A = kSegA, B = kSegB, C = kSegC, D = kSegD, E = kSegE, F = kSegF, G = kSegG;
constexpr int DP = kSegPoint, V = kSegUpperMiddle, W = kSegLowerMiddle;
constexpr int K1 = kSegUpperRightDiagonal, K2 = kSegLowerRightDiagonal, N1 = kSegUpperLeftDiagonal,
              N2 = kSegLowerLeftDiagonal, TICK = kSegTick, COLON = kSegColon;

// Rotary-knob variants: style x 10 + state.
constexpr int kPulled = 0, kPushed = 1, kAtRest = 2;
// Styles are multiples of ten so that variant % 10 gives the state back: kHdg + kPushed is 11,
// state 1 of style 10. A state must therefore stay below ten.
constexpr int kSpd = 0, kHdg = 10, kAlt = 20, kAlt100 = 30, kVs = 40, kDual = 50, kBaro = 60, kBaroHg = 70;

// Scales the three channels and cuts off the fraction: 78 at 0.85 gives 66. The factor must lie
// between 0 and 1, because a larger one could push a channel past 255 and out of the byte.
Colour Darker(Colour c, double f) {
    auto s = [f](int v) { return static_cast<std::uint8_t>(v * f); };
    return Rgb(s(draw::RedOf(c)), s(draw::GreenOf(c)), s(draw::BlueOf(c)));
}

// Pixel drawing on a picture; shapes are computed per pixel so that the
// pictures are the same on every machine.
class Sketch {
public:
    // Keeps a reference, so the picture must outlive the sketch and must already have its size.
    explicit Sketch(draw::Picture& p) : p_(p) {}
    // Right and bottom are not painted, as with the rectangles used throughout: Fill(4, y, 36, y +
    // 1, c) is one row of 32 pixels. When r <= l or b <= t nothing is painted.
    void Fill(int l, int t, int r, int b, Colour c) {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) p_.SetPixel(x, y, c);
    }
    // A one-pixel bevel just inside the rectangle. The dark edges are painted last and so own the
    // top right and bottom left corners. Callers swap the two colours to make a raised part look
    // sunk.
    void Frame(int l, int t, int r, int b, Colour light, Colour dark) {
        Fill(l, t, r, t + 1, light);
        Fill(l, t, l + 1, b, light);
        Fill(l, b - 1, r, b, dark);
        Fill(r - 1, t, r, b, dark);
    }
    // Distances are taken from pixel centres, hence the 0.5. A disc centred on 22.0 in a picture
    // 44 wide is therefore symmetric: columns 21 and 22 both lie half a pixel from the centre. The
    // loop runs over the picture's own pixels, so a disc reaching past the edge is simply cut off.
    void Disc(double cx, double cy, double radius, Colour c) {
        for (int y = 0; y < p_.Height(); ++y)
            for (int x = 0; x < p_.Width(); ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) p_.SetPixel(x, y, c);
    }
    // Both radii are inclusive, and as in Disc() the picture's edge clips the shape.
    void Ring(double cx, double cy, double inner, double outer, Colour c) {
        for (int y = 0; y < p_.Height(); ++y)
            for (int x = 0; x < p_.Width(); ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d >= inner && d <= outer) p_.SetPixel(x, y, c);
            }
    }
    // A line of the given width between two points.
    void Line(double x0, double y0, double x1, double y1, double width, Colour c) {
        const double dx = x1 - x0, dy = y1 - y0;
        // Zero when both ends coincide; t then stays 0 and the line becomes a round dot instead of
        // dividing by zero.
        const double length2 = dx * dx + dy * dy;
        for (int y = 0; y < p_.Height(); ++y)
            for (int x = 0; x < p_.Width(); ++x) {
                const double px = x + 0.5 - x0, py = y + 0.5 - y0;
                // How far along the line the point nearest to this pixel lies, as a fraction from
                // 0 at the start to 1 at the end.
                double t = length2 > 0 ? (px * dx + py * dy) / length2 : 0;
                t = t < 0 ? 0 : (t > 1 ? 1 : t);
                if (std::hypot(px - t * dx, py - t * dy) <= width / 2) p_.SetPixel(x, y, c);
            }
    }
    // Text centred in the rectangle, in the largest of the fonts that fits; '|' breaks lines.
    void Text(const draw::Rect& r, const char* text, Colour c);

private:
    draw::Picture& p_;
};

// The index runs from 0, the largest size, to 3, the smallest; it is not checked. Each font is
// built at its first use and then kept for the life of the program, so the returned reference
// stays valid.
const draw::Font& LegendFont(int index) {
    static const int kSizes[] = {60, 55, 50, 45};
    static std::unique_ptr<draw::Font> fonts[4];
    if (!fonts[index]) fonts[index] = std::make_unique<draw::Font>(draw::PointFontDesc(kSizes[index], "Arial"));
    return *fonts[index];
}

// Tries the fonts from large to small and draws with the first in which the widest line and the
// total height fit. The smallest is used even when it does not fit, so a legend that is too long
// overflows its rectangle and is not dropped.
void Sketch::Text(const draw::Rect& r, const char* text, Colour c) {
    // An empty legend draws nothing; DrawKeyLamp() checks for that case itself and paints a bar
    // instead.
    if (!text || !*text) return;
    std::string lines[2];
    int count = 1;
    for (const char* s = text; *s; ++s) {
        // Only the first '|' breaks the line. There is room for two lines, so a second '|' would
        // be drawn as a character.
        if (*s == '|' && count < 2) ++count;
        else lines[count - 1] += *s;
    }
    draw::Canvas canvas(&p_);
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    canvas.SetTextColour(c);
    for (int f = 0; f < 4; ++f) {
        const draw::Font& font = LegendFont(f);
        int width = 0;
        for (int i = 0; i < count; ++i) width = std::max(width, font.TextWidth(lines[i].c_str()));
        const int height = font.Height() * count;
        // Two pixels of excess height are accepted, so that a flat rectangle does not force a
        // smaller font.
        if ((width > r.Width() || height > r.Height() + 2) && f < 3) continue;
        canvas.SelectFont(&font);
        // When the text is higher than the rectangle this offset is negative and the excess is
        // shared between top and bottom: height 14 in a rectangle of 12 starts one pixel above it.
        const int top = r.top + (r.Height() - height) / 2;
        for (int i = 0; i < count; ++i) {
            // Lines are centred one by one, so a short second line sits under the middle of the
            // first.
            const int w = font.TextWidth(lines[i].c_str());
            canvas.TextOut(r.left + (r.Width() - w) / 2, top + i * font.Height(), lines[i].c_str());
        }
        // Lets go of the font before the canvas goes out of scope.
        canvas.SelectFont(nullptr);
        return;
    }
}

// ---- The table -------------------------------------------------------------

constexpr PictureSet Key(const char* path, const char* legend, Colour colour, int w = 40, int h = 28) {
    // The fields are filled by position: path, width, height, kind, top and bottom legend, top and
    // bottom colour, variant, and for selectors the position mask. Variant 0 gives the plain cap.
    return {path, w, h, Kind::kKey, legend, "", colour, colour, 0};
}
// A key whose legend shows lit or not, backlit when its lamp is on.
constexpr int kBacklitLegend = 1;
// The backlit variant keeps the legend white in both lamp states and changes the face behind it,
// so the key can be read with its lamp off.
constexpr PictureSet McduKey(const char* path, const char* legend, int w = 28, int h = 26) {
    return {path, w, h, Kind::kKey, legend, "", kWhite, kWhite, kBacklitLegend};
}
// Either legend may be empty; that lamp is then drawn as a bar in its colour.
constexpr PictureSet TwoLamps(const char* path, int w, int h, const char* top, Colour topColour, const char* bottom,
                              Colour bottomColour) {
    return {path, w, h, Kind::kTwoLampKey, top, bottom, topColour, bottomColour, 0};
}
// The two states can show different words: for "SPD" and "MACH", On.bmp reads SPD in white and
// Off.bmp reads MACH in the dark legend colour.
constexpr PictureSet Label(const char* path, const char* lit, const char* dark) {
    return {path, 28, 12, Kind::kLabel, lit, dark, kWhite, kLegendDark, 0};
}
// The path is a complete file name here, since a rotary-knob row stands for one picture.
constexpr PictureSet Rotary(const char* path, int variant) {
    return {path, 44, 44, Kind::kRotaryKnob, "", "", kWhite, kWhite, variant};
}
// The variant holds the mask of lit segments, so 0 is the blank glyph. The size is fixed at 13 x
// 22 because DrawGlyph() uses fixed pixel positions.
constexpr PictureSet Glyph(const char* path, int segments) {
    return {path, 13, 22, Kind::kGlyph, "", "", kAmber, kAmber, segments};
}
// The colour is not painted as such: being other than kRed, it selects the black guard in
// DrawGuardPiece().
constexpr PictureSet Piece(const char* path, int w, int h) {
    return {path, w, h, Kind::kGuardPiece, "", "", kBlack, kBlack, 0};
}
// The same kind as Piece(), with kRed to select the red, striped drawing.
constexpr PictureSet FirePiece(const char* path, int w, int h) {
    return {path, w, h, Kind::kGuardPiece, "", "", kRed, kRed, 0};
}
// The same word in both states; what changes is the ink, the lamp's colour when lit and grey when
// not.
constexpr PictureSet Lamp(const char* path, int w, int h, const char* legend, Colour colour) {
    return {path, w, h, Kind::kLabel, legend, legend, colour, kLegendDark, 0};
}
// For kinds whose position is the variant itself. The path includes the .bmp ending because no
// state name is added to it.
constexpr PictureSet OneFile(const char* path, int w, int h, Kind kind, int variant) {
    return {path, w, h, kind, "", "", kWhite, kWhite, variant};
}
// The size is fixed: the detent heights in kThrustHandle and the slot in DrawThrustLever() are
// pixel positions within 100 x 440.
constexpr PictureSet ThrustLever(const char* path, int variant) {
    return {path, 100, 440, Kind::kThrustLever, "", "", kGreen, kLegendDark, variant};
}

// Bit n of positions stands for n x 45 degrees clockwise from the top. 0x83 has bits 0, 1 and 7,
// so that knob gets pictures and marks at 0, 45 and 315 degrees.
constexpr PictureSet Selector(const char* path, int size, int style, unsigned positions) {
    return {path, size, size, Kind::kSelectorKnob, "", "", kWhite, kWhite, style, positions};
}
// The radio management panels' keys: one green lamp.
constexpr PictureSet RmpKey(const char* path, const char* legend) { return Key(path, legend, kGreen, 34, 22); }
// The overhead's toggle switches: variant 0 up, 1 middle, 2 down.
constexpr PictureSet Toggle(const char* path, int position) {
    // Variant 1 is the middle position; HandleCentre() turns the variant into the height of the
    // lever's tip.
    return {path, 30, 45, Kind::kToggleSwitch, "", "", kWhite, kWhite, position};
}
// Key caps: plain or red (the keys a crew must not press by chance); a
// variant of its own beside the backlit legends.
constexpr int kRedCap = 2;

// Lever styles.
constexpr int kMaster1 = 0, kParkBrake = 10, kGearExtension = 20, kMaster2 = 30;
// These offsets have a meaning only within their kind: 10 is the flap lever here, the right thrust
// lever below, and the parking brake among the lever switches.
constexpr int kSpeedBrake = 0, kFlap = 10;
constexpr int kLeftLever = 0, kRightLever = 10;
}  // namespace

// A row's path is a folder for the kinds that have several states, and a full file name ending in
// .bmp for the others; Files() decides by kind. Legends and colours may also steer the drawing, as
// the covers and guards show. Files() keeps pointers to these rows, which is sound because the
// table is static and constant. Sizes matter too: several drawing functions use fixed pixel
// positions made for the sizes given here.
const PictureSet kTable[] = {
    // FCU keys and the plain push buttons of its windows.
    Key("Buttons\\AutoP1", "AP1", kGreen), Key("Buttons\\AutoP2", "AP2", kGreen),
    Key("Buttons\\AutoT", "A/THR", kGreen), Key("Buttons\\FcuLoc", "LOC", kGreen),
    Key("Buttons\\FcuApp", "APPR", kGreen), Key("Buttons\\FcuAlt", "ALT", kGreen),
    Key("Buttons\\FcuExped", "EXPED", kGreen), Key("Buttons\\FcuButton", "", kWhite, 24, 16),
    // ECAM control panel.
    Key("Buttons\\EcamTo", "T.O", kWhite), Key("Buttons\\EcamEmer", "EMER|CANC", kWhite),
    Key("Buttons\\EcamEng", "ENG", kWhite), Key("Buttons\\EcamBleed", "BLEED", kWhite),
    Key("Buttons\\EcamPress", "PRESS", kWhite), Key("Buttons\\EcamElac", "EL/AC", kWhite),
    Key("Buttons\\EcamEldc", "EL/DC", kWhite), Key("Buttons\\EcamHyd", "HYD", kWhite),
    Key("Buttons\\EcamCb", "C/B", kWhite), Key("Buttons\\EcamApu", "APU", kWhite),
    Key("Buttons\\EcamCond", "COND", kWhite), Key("Buttons\\EcamDoor", "DOOR", kWhite),
    Key("Buttons\\EcamWheel", "WHEEL", kWhite), Key("Buttons\\EcamFctl", "F/CTL", kWhite),
    Key("Buttons\\EcamFuel", "FUEL", kWhite), Key("Buttons\\EcamAll", "ALL", kWhite),
    Key("Buttons\\EcamClr", "CLR", kWhite), Key("Buttons\\EcamSts", "STS", kWhite),
    Key("Buttons\\EcamRcl", "RCL", kWhite),
    {"Buttons\\DuKnob", 40, 40, Kind::kDuKnob, "", "", kGreen, kGreen, 0},
    // The arrow keys of the data screen and the MCDUs.
    McduKey("Buttons\\McduUp", "UP", 36, 24), McduKey("Buttons\\McduDown", "DOWN", 36, 24),
    McduKey("Buttons\\McduLeft", "LEFT", 36, 24), McduKey("Buttons\\McduRight", "RIGHT", 36, 24),
    // MCDU keys: line-select keys, function keys, characters and CLR, with white legends.
    McduKey("Buttons\\Lsk", "-", 28, 18),
    McduKey("Buttons\\McduDir", "DIR", 36, 24), McduKey("Buttons\\McduProg", "PROG", 36, 24),
    McduKey("Buttons\\McduPerf", "PERF", 36, 24), McduKey("Buttons\\McduInit", "INIT", 36, 24),
    McduKey("Buttons\\McduData", "DATA", 36, 24), McduKey("Buttons\\McduFPlan", "F-PLN", 36, 24),
    McduKey("Buttons\\McduRadNav", "RAD|NAV", 36, 24), McduKey("Buttons\\McduFuel", "FUEL|PRED", 36, 24),
    McduKey("Buttons\\McduSec", "SEC|F-PLN", 36, 24), McduKey("Buttons\\McduBlank", "", 36, 24),
    McduKey("Buttons\\McduMenu", "MCDU|MENU", 36, 24), McduKey("Buttons\\McduAprt", "AIR|PORT", 36, 24),
    McduKey("Buttons\\McduA", "A"), McduKey("Buttons\\McduB", "B"), McduKey("Buttons\\McduC", "C"),
    McduKey("Buttons\\McduD", "D"), McduKey("Buttons\\McduE", "E"), McduKey("Buttons\\McduF", "F"),
    McduKey("Buttons\\McduG", "G"), McduKey("Buttons\\McduH", "H"), McduKey("Buttons\\McduI", "I"),
    McduKey("Buttons\\McduJ", "J"), McduKey("Buttons\\McduK", "K"), McduKey("Buttons\\McduL", "L"),
    McduKey("Buttons\\McduM", "M"), McduKey("Buttons\\McduN", "N"), McduKey("Buttons\\McduO", "O"),
    McduKey("Buttons\\McduP", "P"), McduKey("Buttons\\McduQ", "Q"), McduKey("Buttons\\McduR", "R"),
    McduKey("Buttons\\McduS", "S"), McduKey("Buttons\\McduT", "T"), McduKey("Buttons\\McduU", "U"),
    McduKey("Buttons\\McduV", "V"), McduKey("Buttons\\McduW", "W"), McduKey("Buttons\\McduX", "X"),
    McduKey("Buttons\\McduY", "Y"), McduKey("Buttons\\McduZ", "Z"), McduKey("Buttons\\McduMinus", "-"),
    McduKey("Buttons\\McduPlus", "+"), McduKey("Buttons\\McduOvfy", "OVFY"),
    McduKey("Buttons\\Mcdu1", "1"), McduKey("Buttons\\Mcdu2", "2"), McduKey("Buttons\\Mcdu3", "3"),
    McduKey("Buttons\\Mcdu4", "4"), McduKey("Buttons\\Mcdu5", "5"), McduKey("Buttons\\Mcdu6", "6"),
    McduKey("Buttons\\Mcdu7", "7"), McduKey("Buttons\\Mcdu8", "8"), McduKey("Buttons\\Mcdu9", "9"),
    McduKey("Buttons\\McduPoint", "."), McduKey("Buttons\\Mcdu0", "0"), McduKey("Buttons\\McduSlash", "/"),
    McduKey("Buttons\\McduClr", "CLR"),
    // MCDU annunciators.
    Lamp("Lights\\McduTopLeft", 20, 28, "FAIL", kAmber), Lamp("Lights\\McduBotLeft", 20, 28, "FM", kAmber),
    Lamp("Lights\\McduTopRight", 20, 28, "MSG", kWhite), Lamp("Lights\\McduBotRight", 20, 28, "RDY", kGreen),
    // Audio control, CVR, EVAC and GPWS keys.
    TwoLamps("Buttons\\AcpCall", 32, 40, "CALL", kAmber, "", kGreen),
    TwoLamps("Buttons\\AcpMech", 32, 40, "MECH", kAmber, "", kGreen),
    TwoLamps("Buttons\\AcpAtt", 32, 40, "ATT", kAmber, "", kGreen),
    {"Buttons\\AcpVolume", 30, 30, Kind::kVolumeKnob, "", "", kGreen, kGreen, 0},
    Key("Buttons\\CallBtn", "CALL", kWhite, 40, 24),
    TwoLamps("Buttons\\EvacOn", 32, 33, "EVAC", kRed, "ON", kWhite),
    TwoLamps("Buttons\\FaultOff", 32, 33, "FAULT", kAmber, "OFF", kWhite),
    TwoLamps("Buttons\\DotsOff", 32, 33, "", kGreen, "OFF", kWhite),
    // FCU legends, managed-mode dots and the blank plate.
    Label("Lights\\FcuSpd", "SPD", "MACH"), Label("Lights\\HdgTrk", "TRK", "HDG"),
    Label("Lights\\VsFpa", "V/S", "FPA"), Label("Lights\\FcuAlt", "ALT", "ALT"),
    Label("Lights\\FcuLat", "LAT", "LAT"),
    {"Lights\\FcuDot", 10, 10, Kind::kDot, "", "", kWhite, kWhite, 0},
    {"Lights\\MachPoint", 10, 10, Kind::kDot, "", "", kAmber, kAmber, 0},
    {"Blanks\\Fcu", 480, 50, Kind::kBlank, "", "", kPanel, kPanel, 0},
    // FCU knobs.
    Rotary("RotaryKnobs\\SpdKnob.bmp", kSpd + kAtRest), Rotary("RotaryKnobs\\SpdKnobPush.bmp", kSpd + kPushed),
    Rotary("RotaryKnobs\\SpdKnobPull.bmp", kSpd + kPulled), Rotary("RotaryKnobs\\HdgKnob.bmp", kHdg + kAtRest),
    Rotary("RotaryKnobs\\HdgKnobPush.bmp", kHdg + kPushed), Rotary("RotaryKnobs\\HdgKnobPull.bmp", kHdg + kPulled),
    Rotary("RotaryKnobs\\AltKnob.bmp", kAlt + kAtRest), Rotary("RotaryKnobs\\AltKnobPush.bmp", kAlt + kPushed),
    Rotary("RotaryKnobs\\AltKnobPull.bmp", kAlt + kPulled), Rotary("RotaryKnobs\\AltKnob100.bmp", kAlt100 + kAtRest),
    Rotary("RotaryKnobs\\AltPush100.bmp", kAlt100 + kPushed), Rotary("RotaryKnobs\\VsKnob.bmp", kVs + kAtRest),
    Rotary("RotaryKnobs\\VsKnobPush.bmp", kVs + kPushed), Rotary("RotaryKnobs\\VsKnobPull.bmp", kVs + kPulled),
    // EFIS switching selectors.
    {"Knobs\\SwPanel", 60, 60, Kind::kSelectorKnob, "", "", kWhite, kWhite, 0},
    {"Knobs\\FmKnob", 60, 60, Kind::kSelectorKnob, "", "", kWhite, kWhite, 1},
    {"Knobs\\SwPanel2", 60, 60, Kind::kSelectorKnob, "", "", kWhite, kWhite, 2},
    // EVAC switch, EMER CANC cover and the guard of the EVAC key.
    {"Switches\\EvacSwUp.bmp", 30, 60, Kind::kToggleSwitch, "", "", kWhite, kWhite, 0},
    {"Switches\\EvacSwDn.bmp", 30, 60, Kind::kToggleSwitch, "", "", kWhite, kWhite, 2},
    {"Guards\\EmerCancel\\Down.bmp", 42, 30, Kind::kCover, "", "", kRed, kRed, 1},
    // Open, the cover stands up above the key, seen edge on, so the key shows.
    {"Guards\\EmerCancel\\Up.bmp", 42, 6, Kind::kCover, "", "", kRed, kRed, 0},
    Piece("Guards\\StandardBlack\\top.bmp", 36, 3), Piece("Guards\\StandardBlack\\bottom.bmp", 32, 3),
    Piece("Guards\\StandardBlack\\left.bmp", 3, 35), Piece("Guards\\StandardBlack\\right.bmp", 3, 35),
    Piece("Guards\\StandardBlack\\vertical.bmp", 2, 31), Piece("Guards\\StandardBlack\\horizontal.bmp", 32, 2),
    Piece("Guards\\StandardBlack\\opentop.bmp", 36, 5), Piece("Guards\\StandardBlack\\openbot.bmp", 36, 5),
    // Seven-segment glyphs.
    Glyph("DigitalDisplay\\zero.bmp", A | B | C | D | E | F), Glyph("DigitalDisplay\\one.bmp", B | C),
    Glyph("DigitalDisplay\\two.bmp", A | B | D | E | G), Glyph("DigitalDisplay\\three.bmp", A | B | C | D | G),
    Glyph("DigitalDisplay\\four.bmp", B | C | F | G), Glyph("DigitalDisplay\\five.bmp", A | C | D | F | G),
    Glyph("DigitalDisplay\\six.bmp", A | C | D | E | F | G), Glyph("DigitalDisplay\\seven.bmp", A | B | C),
    Glyph("DigitalDisplay\\eight.bmp", A | B | C | D | E | F | G),
    Glyph("DigitalDisplay\\nine.bmp", A | B | C | D | F | G),
    Glyph("DigitalDisplay\\s.bmp", A | C | D | F | G | TICK), Glyph("DigitalDisplay\\t.bmp", D | E | F | G),
    Glyph("DigitalDisplay\\d.bmp", B | C | D | E | G), Glyph("DigitalDisplay\\dash.bmp", G),
    Glyph("DigitalDisplay\\blank.bmp", 0), Glyph("DigitalDisplay\\o.bmp", C | D | E | G),
    Glyph("DigitalDisplay\\plus.bmp", G | V | W), Glyph("DigitalDisplay\\point.bmp", DP),
    Glyph("DigitalDisplay\\Q1.bmp", K1), Glyph("DigitalDisplay\\Q2.bmp", K2), Glyph("DigitalDisplay\\Q3.bmp", N1),
    Glyph("DigitalDisplay\\Q4.bmp", N2), Glyph("DigitalDisplay\\u.bmp", C | D | E),
    Glyph("DigitalDisplay\\L.bmp", D | E | F), Glyph("DigitalDisplay\\R.bmp", E | G),
    Glyph("DigitalDisplay\\W.bmp", B | C | D | E | F | W), Glyph("DigitalDisplay\\N.bmp", C | E | G),
    Glyph("DigitalDisplay\\E.bmp", A | D | E | F | G), Glyph("DigitalDisplay\\H.bmp", B | C | E | F | G),
    Glyph("DigitalDisplay\\BigT.bmp", A | V | W), Glyph("DigitalDisplay\\K.bmp", E | F | K1 | K2),
    Glyph("DigitalDisplay\\C.bmp", A | D | E | F), Glyph("DigitalDisplay\\G.bmp", A | C | D | E | F),
    Glyph("DigitalDisplay\\I.bmp", V | W), Glyph("DigitalDisplay\\A.bmp", A | B | C | E | F | G),
    Glyph("DigitalDisplay\\P.bmp", A | B | E | F | G), Glyph("DigitalDisplay\\zeropnt.bmp", A | B | C | D | E | F | DP),
    Glyph("DigitalDisplay\\Colon.bmp", COLON),
    // Landing-gear panel: gear lever and its light, position lights, autobrake
    // and the other keys, the switch and the gravity-extension switch.
    OneFile("Switches\\GearHandleUp.bmp", 60, 170, Kind::kGearHandle, 0),
    OneFile("Switches\\GearHandleDown.bmp", 60, 170, Kind::kGearHandle, 2),
    Lamp("Lights\\UpDown", 30, 20, "UNLK", kRed),
    TwoLamps("Buttons\\LndgGear", 40, 33, "UNLK", kRed, "DOWN", kGreen),
    TwoLamps("Buttons\\DecelOn", 40, 33, "DECEL", kGreen, "ON", kCyan),
    TwoLamps("Buttons\\DotsOnGreen", 40, 33, "", kGreen, "ON", kCyan),
    TwoLamps("Buttons\\HotOn", 40, 33, "HOT", kAmber, "ON", kCyan),
    OneFile("Switches\\AsUp.bmp", 30, 60, Kind::kToggleSwitch, 0),
    OneFile("Switches\\AsCenter.bmp", 30, 60, Kind::kToggleSwitch, 1),
    OneFile("Switches\\AsDown.bmp", 30, 60, Kind::kToggleSwitch, 2),
    OneFile("GvtyExt\\Closed.bmp", 60, 90, Kind::kGravitySwitch, 0),
    OneFile("GvtyExt\\Open.bmp", 60, 90, Kind::kGravitySwitch, 1),
    OneFile("GvtyExt\\Left.bmp", 60, 90, Kind::kGravitySwitch, 2),
    OneFile("GvtyExt\\Right.bmp", 60, 90, Kind::kGravitySwitch, 3),
    OneFile("GvtyExt\\Armed.bmp", 60, 90, Kind::kGravitySwitch, 4),
    OneFile("GvtyExt\\Up.bmp", 60, 90, Kind::kGravitySwitch, 5),
    OneFile("GvtyExt\\Down.bmp", 60, 90, Kind::kGravitySwitch, 6),
    // Parking brake and gear-extension handles.
    OneFile("Switches\\PBkOff.bmp", 60, 80, Kind::kLeverSwitch, kParkBrake + 0),
    OneFile("Switches\\PBkOn.bmp", 60, 80, Kind::kLeverSwitch, kParkBrake + 2),
    OneFile("Switches\\LgExtendUp.bmp", 50, 80, Kind::kLeverSwitch, kGearExtension + 0),
    OneFile("Switches\\LgExtendDn.bmp", 50, 80, Kind::kLeverSwitch, kGearExtension + 2),
    // Engine start panel: masters, FIRE and FAULT indicators, mode selector.
    OneFile("Switches\\EngStartSw1Up.bmp", 50, 90, Kind::kLeverSwitch, kMaster1 + 0),
    OneFile("Switches\\EngStartSw1Dn.bmp", 50, 90, Kind::kLeverSwitch, kMaster1 + 2),
    OneFile("Switches\\EngStartSw2Up.bmp", 50, 90, Kind::kLeverSwitch, kMaster2 + 0),
    OneFile("Switches\\EngStartSw2Dn.bmp", 50, 90, Kind::kLeverSwitch, kMaster2 + 2),
    TwoLamps("Buttons\\FireFault", 40, 33, "FIRE", kRed, "FAULT", kAmber),
    {"Knobs\\StarterKnob", 60, 60, Kind::kSelectorKnob, "", "", kWhite, kWhite, 3},
    // Speed-brake lever and annunciator, flap lever.
    TwoLamps("Buttons\\SpdBrk", 40, 33, "ARM", kGreen, "SPD BRK", kAmber),
    OneFile("Levers\\SpdBrake\\Gnd.bmp", 60, 280, Kind::kDetentLever, kSpeedBrake + 0),
    OneFile("Levers\\SpdBrake\\Ret.bmp", 60, 280, Kind::kDetentLever, kSpeedBrake + 1),
    OneFile("Levers\\SpdBrake\\Qtr.bmp", 60, 280, Kind::kDetentLever, kSpeedBrake + 2),
    OneFile("Levers\\SpdBrake\\Half.bmp", 60, 280, Kind::kDetentLever, kSpeedBrake + 3),
    OneFile("Levers\\SpdBrake\\Tqrt.bmp", 60, 280, Kind::kDetentLever, kSpeedBrake + 4),
    OneFile("Levers\\SpdBrake\\Full.bmp", 60, 280, Kind::kDetentLever, kSpeedBrake + 5),
    OneFile("Levers\\FlapHandle\\FlapUp.bmp", 80, 280, Kind::kDetentLever, kFlap + 0),
    OneFile("Levers\\FlapHandle\\Flap1.bmp", 80, 280, Kind::kDetentLever, kFlap + 1),
    OneFile("Levers\\FlapHandle\\Flap2.bmp", 80, 280, Kind::kDetentLever, kFlap + 2),
    OneFile("Levers\\FlapHandle\\Flap3.bmp", 80, 280, Kind::kDetentLever, kFlap + 3),
    OneFile("Levers\\FlapHandle\\FlapFull.bmp", 80, 280, Kind::kDetentLever, kFlap + 4),
    // Thrust levers at their detents: idle, CL, MCT, TO, reverse.
    ThrustLever("Z15ThrL\\Idle", kLeftLever + 0), ThrustLever("Z15ThrL\\Cl", kLeftLever + 1),
    ThrustLever("Z15ThrL\\Mct", kLeftLever + 2), ThrustLever("Z15ThrL\\To", kLeftLever + 3),
    ThrustLever("Z15ThrL\\Rev", kLeftLever + 4), ThrustLever("Z15ThrR\\Idle", kRightLever + 0),
    ThrustLever("Z15ThrR\\Cl", kRightLever + 1), ThrustLever("Z15ThrR\\Mct", kRightLever + 2),
    ThrustLever("Z15ThrR\\To", kRightLever + 3), ThrustLever("Z15ThrR\\Rev", kRightLever + 4),
    // Manual engine start and fire panels.
    TwoLamps("Buttons\\DotsOnBlue", 32, 33, "", kAmber, "ON", kCyan),
    Lamp("Lights\\N1Mode", 90, 14, "N1 MODE", kWhite),
    TwoLamps("Buttons\\Squib", 40, 33, "SQUIB", kWhite, "DISCH", kAmber),
    TwoLamps("Buttons\\FireButton", 106, 45, "FIRE", kRed, "PUSH", kWhite),
    Key("Buttons\\FireTestPb", "TEST", kWhite, 50, 33),
    FirePiece("Guards\\FireGuard\\top.bmp", 106, 20), FirePiece("Guards\\FireGuard\\bottom.bmp", 109, 3),
    FirePiece("Guards\\FireGuard\\left.bmp", 3, 65), FirePiece("Guards\\FireGuard\\right.bmp", 3, 65),
    FirePiece("Guards\\FireGuard\\vertical.bmp", 2, 45), FirePiece("Guards\\FireGuard\\horizontal.bmp", 106, 3),
    FirePiece("Guards\\FireGuard\\opentop.bmp", 106, 25), FirePiece("Guards\\FireGuard\\openbot.bmp", 106, 2),
    // Overhead ELEC panel: the keys, the red guards of IDG and AC ESS FEED, the battery selector.
    TwoLamps("Buttons\\FaultAltn", 32, 33, "FAULT", kAmber, "ALTN", kWhite),
    {"Buttons\\RedFaultOff", 32, 33, Kind::kTwoLampKey, "FAULT", "OFF", kAmber, kWhite, kRedCap},
    TwoLamps("Buttons\\AutoAvail", 32, 33, "AVAIL", kGreen, "AUTO", kCyan),
    TwoLamps("Buttons\\GreenAvail", 32, 33, "AVAIL", kGreen, "ON", kCyan),
    FirePiece("Guards\\StandardRed\\top.bmp", 36, 3), FirePiece("Guards\\StandardRed\\bottom.bmp", 32, 3),
    FirePiece("Guards\\StandardRed\\left.bmp", 3, 35), FirePiece("Guards\\StandardRed\\right.bmp", 3, 35),
    FirePiece("Guards\\StandardRed\\vertical.bmp", 2, 31), FirePiece("Guards\\StandardRed\\horizontal.bmp", 32, 2),
    FirePiece("Guards\\StandardRed\\opentop.bmp", 36, 5), FirePiece("Guards\\StandardRed\\openbot.bmp", 36, 5),
    OneFile("Switches\\RoundSwUp.bmp", 30, 45, Kind::kToggleSwitch, 0),
    OneFile("Switches\\RoundSwMid.bmp", 30, 45, Kind::kToggleSwitch, 1),
    OneFile("Switches\\RoundSwDwn.bmp", 30, 45, Kind::kToggleSwitch, 2),
    // ADIRS panel and the F/CTL panels.
    Selector("Knobs\\AdiruKnob", 44, kAdiruStyle, 0x83),
    Lamp("Lights\\AdruOnBat", 40, 20, "ON BAT", kAmber),
    TwoLamps("Buttons\\FaultOff_R", 32, 33, "FAULT", kAmber, "OFF", kWhite),
    // Light switches, APU MASTER SW and START.
    Toggle("Switches\\LightAOn.bmp", 0), Toggle("Switches\\LightAAuto.bmp", 1), Toggle("Switches\\LightAOff.bmp", 2),
    Toggle("Switches\\OnOffUp.bmp", 0), Toggle("Switches\\OnOffMid.bmp", 1), Toggle("Switches\\OnOffDn.bmp", 2),
    Toggle("Switches\\LightBUp.bmp", 0), Toggle("Switches\\LightBDn.bmp", 2),
    TwoLamps("Buttons\\FaultOnR", 32, 33, "FAULT", kAmber, "ON", kCyan),
    TwoLamps("Buttons\\DotsOffAmber", 32, 33, "", kAmber, "OFF", kAmber),
    // Overhead fuel and hydraulic panels.
    TwoLamps("Buttons\\OpenOn", 32, 33, "OPEN", kGreen, "ON", kCyan),
    TwoLamps("Buttons\\FwdFault", 32, 33, "FAULT", kAmber, "FWD", kWhite),
    TwoLamps("Buttons\\FaultOn", 32, 33, "FAULT", kAmber, "ON", kCyan),
    TwoLamps("Buttons\\FaultMan", 32, 33, "FAULT", kAmber, "MAN", kWhite),
    {"Guards\\RedPlate\\Down.bmp", 50, 50, Kind::kCover, "", "", kRed, kRed, 1},
    {"Guards\\RedPlate\\Up.bmp", 50, 50, Kind::kCover, "", "", kRed, kRed, 0},
    // Overhead air panel.
    TwoLamps("Buttons\\FaultOnBlue", 32, 33, "FAULT", kAmber, "ON", kCyan),
    TwoLamps("Buttons\\DotsOn", 32, 33, "", kGreen, "ON", kCyan),
    Selector("Knobs\\ColdHot", 44, 0, 0xEF), Selector("Knobs\\LndElevKnob", 44, 0, 0xFF),
    Selector("Knobs\\XBleed", 44, 3, 0x83), Selector("Knobs\\PackLoHi", 44, 0, 0x83),
    // The small overhead panels: jettison, emergency power, cargo smoke and air, ventilation, oxygen.
    TwoLamps("Buttons\\ShutOn", 32, 33, "SHUT", kAmber, "ON", kCyan),
    TwoLamps("Buttons\\SmokeSquib", 32, 33, "SMOKE", kRed, "SQUIB", kWhite),
    TwoLamps("Buttons\\Bottle", 32, 33, "DISCH", kAmber, "", kGreen),
    Key("Buttons\\ResetButton", "TEST", kWhite, 32, 33),
    TwoLamps("Buttons\\SmokeDots", 32, 33, "SMOKE", kAmber, "", kGreen),
    TwoLamps("Buttons\\FaultOvrd", 32, 33, "FAULT", kAmber, "OVRD", kWhite),
    TwoLamps("Buttons\\FaultOvrdW", 32, 33, "FAULT", kAmber, "OVRD", kWhite),
    TwoLamps("Buttons\\FaultRed", 32, 33, "FAULT", kRed, "", kGreen),
    TwoLamps("Buttons\\SysOnDots", 32, 33, "SYS ON", kWhite, "", kGreen),
    TwoLamps("Buttons\\SmokeOff", 32, 33, "SMOKE", kAmber, "OFF", kWhite),
    {"Guards\\BlackPlate\\Down.bmp", 50, 50, Kind::kCover, "", "", kBlack, kBlack, 1},
    {"Guards\\BlackPlate\\Up.bmp", 50, 50, Kind::kCover, "", "", kBlack, kBlack, 0},
    Selector("Knobs\\OffNormMax", 44, 0, 0x83),
    // Pitch-trim wheels, their scales and indicators; the rudder trim switch.
    OneFile("Switches\\StabLeft.bmp", 60, 390, Kind::kTrimWheel, 0),
    OneFile("Switches\\StabRight.bmp", 60, 390, Kind::kTrimWheel, 1),
    OneFile("Switches\\Z15StabL.bmp", 60, 390, Kind::kTrimWheel, 0),
    OneFile("Switches\\Z15StabR.bmp", 60, 390, Kind::kTrimWheel, 1),
    {"Lights\\StabTrim", 36, 300, Kind::kTrimScale, "UP", "DN", kWhite, kLegendDark, 0},
    {"Lights\\Z15StabTrim", 36, 300, Kind::kTrimScale, "UP", "DN", kWhite, kLegendDark, 0},
    Lamp("Lights\\StabTrimIndL", 36, 10, ">", kWhite), Lamp("Lights\\StabTrimIndR", 36, 10, "<", kWhite),
    Lamp("Lights\\Z15StabIndL", 36, 10, ">", kWhite), Lamp("Lights\\Z15StabIndR", 36, 10, "<", kWhite),
    Selector("Knobs\\RudderKnob", 44, 3, 0x83),
    // EFIS control panels: the ND keys, mode and range selectors, bearing switches and the baro group.
    Key("Buttons\\Cstr", "CSTR", kGreen), Key("Buttons\\Wpt", "WPT", kGreen), Key("Buttons\\VorD", "VOR.D", kGreen),
    Key("Buttons\\Ndb", "NDB", kGreen), Key("Buttons\\Aprt", "ARPT", kGreen), Key("Buttons\\Fd", "FD", kGreen),
    Key("Buttons\\Ls", "LS", kGreen),
    Selector("Knobs\\RangeKnob", 60, 0, 0xCF), Selector("Knobs\\NavDisplayKnob", 60, 0, 0xCF),
    Selector("Knobs\\Z15NavDisplayKnob", 60, 0, 0xC7),
    OneFile("Switches\\SwitchAdf.bmp", 45, 30, Kind::kToggleSwitch, 0),
    OneFile("Switches\\SwitchNoVorAdf.bmp", 45, 30, Kind::kToggleSwitch, 1),
    OneFile("Switches\\SwitchVOR.bmp", 45, 30, Kind::kToggleSwitch, 2),
    Rotary("RotaryKnobs\\BaroKnob.bmp", kBaro + kAtRest), Rotary("RotaryKnobs\\BaroKnobHg.bmp", kBaroHg + kAtRest),
    Rotary("RotaryKnobs\\BaroKnobPull.bmp", kBaro + kPulled),
    Lamp("Lights\\Baro", 28, 9, "BARO", kGreen), Lamp("Lights\\Qnh", 28, 9, "QNH", kGreen),
    {"Blanks\\NavPanel", 100, 20, Kind::kBlank, "", "", kPanel, kPanel, 0},
    // Glareshield panels: side-stick priority, master warning and caution, AUTO LAND.
    TwoLamps("Buttons\\SideStickA", 32, 33, "CAPT", kGreen, "", kRed),
    TwoLamps("Buttons\\SideStickB", 32, 33, "F/O", kGreen, "", kRed),
    TwoLamps("Buttons\\MasterWarn", 50, 40, "MASTER", kRed, "WARN", kRed),
    TwoLamps("Buttons\\MasterCaut", 50, 40, "MASTER", kAmber, "CAUT", kAmber),
    Lamp("Lights\\AutoLand", 60, 20, "AUTO LAND", kRed), Lamp("Lights\\JoyStick", 50, 20, "JOY", kGreen),
    // The clock group: its keys and selectors, the standby cage, the DDRMI and switching selectors.
    TwoLamps("Buttons\\DotsTrue", 32, 33, "", kGreen, "TRUE", kCyan),
    Key("Buttons\\ClkBtn", "CHR", kWhite, 26, 20), Key("Buttons\\ClkSet", "SET", kWhite, 26, 20),
    OneFile("Switches\\ClkSwRun.bmp", 26, 26, Kind::kToggleSwitch, 0),
    OneFile("Switches\\ClkSwStp.bmp", 26, 26, Kind::kToggleSwitch, 1),
    OneFile("Switches\\ClkSwRst.bmp", 26, 26, Kind::kToggleSwitch, 2),
    Rotary("RotaryKnobs\\CageOut.bmp", kSpd + kPulled), Rotary("RotaryKnobs\\CageIn.bmp", kSpd + kPushed),
    Lamp("Lights\\StndbyAtt", 40, 12, "ATT", kWhite),
    Selector("Knobs\\DmcSw", 44, 0, 0x8B), Selector("Knobs\\EcamSw", 44, 0, 0x83),
    Selector("Knobs\\DdrmiL", 44, 3, 0x05), Selector("Knobs\\DdrmiR", 44, 3, 0x41),
    // EFIS DMC switching panels.
    Selector("Knobs\\EfisDmcL", 44, 0, 0x0B), Selector("Knobs\\EfisDmcR", 44, 0, 0x0B),
    TwoLamps("Buttons\\GpwsGs", 32, 33, "G/S", kAmber, "OFF", kWhite),
    // Radio management panels: the radio keys, ON/OFF, the dual knob, the STBY NAV guard.
    RmpKey("Buttons\\Vhf1", "VHF1"), RmpKey("Buttons\\Vhf2", "VHF2"), RmpKey("Buttons\\Vhf3", "VHF3"),
    RmpKey("Buttons\\Hf1", "HF1"), RmpKey("Buttons\\Hf2", "HF2"), RmpKey("Buttons\\Am", "AM"),
    RmpKey("Buttons\\RmpSel", "SEL"), RmpKey("Buttons\\RmpNav", "NAV"), RmpKey("Buttons\\RmpVor", "VOR"),
    RmpKey("Buttons\\RmpIls", "ILS"), RmpKey("Buttons\\RmpMls", "MLS"), RmpKey("Buttons\\RmpAdf", "ADF"),
    RmpKey("Buttons\\RmpBfo", "BFO"), RmpKey("Buttons\\RmpXfr", "<->"),
    Toggle("Switches\\RmpOn.bmp", 0), Toggle("Switches\\RmpOff.bmp", 2),
    Rotary("RotaryKnobs\\RmpKnob.bmp", kDual + kAtRest),
    {"Guards\\StbyNav\\Down.bmp", 38, 40, Kind::kCover, "STBY|NAV", "", kLegendDark, kLegendDark, 1},
    {"Guards\\StbyNav\\Up.bmp", 38, 14, Kind::kCover, "", "", kRed, kRed, 0},
    {"Guards\\StbyNavOn\\Down.bmp", 38, 40, Kind::kCover, "STBY|NAV", "", kGreen, kGreen, 1},
    {"Guards\\StbyNavOn\\Up.bmp", 38, 14, Kind::kCover, "", "", kGreen, kGreen, 0},
    // ATC/TCAS panel: the transponder, side and altitude-band selectors, the
    // mode selector, the squawk keys and the three lights.
    Selector("Knobs\\Tcas2", 30, 0, 1 << 1 | 1 << 2 | 1 << 3 | 1 << 7),
    Selector("Knobs\\Tcas1", 30, 2, 1 << 0 | 1 << 1 | 1 << 2 | 1 << 3 | 1 << 4),
    Key("Buttons\\Atc0", "0", kWhite, 26, 26), Key("Buttons\\Atc1", "1", kWhite, 26, 26),
    Key("Buttons\\Atc2", "2", kWhite, 26, 26), Key("Buttons\\Atc3", "3", kWhite, 26, 26),
    Key("Buttons\\Atc4", "4", kWhite, 26, 26), Key("Buttons\\Atc5", "5", kWhite, 26, 26),
    Key("Buttons\\Atc6", "6", kWhite, 26, 26), Key("Buttons\\Atc7", "7", kWhite, 26, 26),
    Key("Buttons\\AtcClr", "CLR", kWhite, 26, 26),
    Lamp("Lights\\AtcSys", 26, 14, "SYS 1", kGreen), Lamp("Lights\\AtcOff", 26, 14, "OFF", kWhite),
    Lamp("Lights\\AtcLight", 26, 14, "FAIL", kAmber),
};
// Computed from the array, so rows can be added or removed without touching a count.
const int kTableSize = static_cast<int>(sizeof kTable / sizeof kTable[0]);

namespace {
// The index is the state number, and IsPushedIn() and IsLit() decode it: below 2 is pressed, even
// is lit. Changing the order here without changing them would put pictures under the wrong names.
constexpr const char* kOneLampFiles[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};
// The first four are pressed and the last four released; within each four the order is top,
// bottom, both, none. IsPushedIn() tests for below 4 and IsLit() uses the remainder by 4.
constexpr const char* kTwoLampFiles[8] = {"TopIn.bmp",  "BotIn.bmp",  "BothIn.bmp",  "NoneIn.bmp",
                                          "TopOut.bmp", "BotOut.bmp", "BothOut.bmp", "NoneOut.bmp"};
// State 0 is lit, which DrawLight(), DrawThrustLever() and DrawTrimScale() rely on.
constexpr const char* kLightFiles[2] = {"On.bmp", "Off.bmp"};
// The index is the knob position in steps of 45 degrees, the same number PointerTip() takes.
constexpr const char* kSelectorFiles[8] = {"Knob000.bmp", "Knob045.bmp", "Knob090.bmp", "Knob135.bmp",
                                           "Knob180.bmp", "Knob225.bmp", "Knob270.bmp", "Knob315.bmp"};

// A pressed cap keeps its size and moves one pixel right and down. For a key of 40 x 28 it goes
// from (2,2)-(38,26) to (3,3)-(39,27).
draw::Rect CapRect(const PictureSet& s, bool in) { return in ? draw::Rect{3, 3, s.width - 1, s.height - 1} : draw::Rect{2, 2, s.width - 2, s.height - 2}; }
}  // namespace

// Turns the table into the full list of picture files: four for a key, eight for a two-lamp key,
// two for a light, one per allowed position for a selector, and one for the rest. Render() depends
// on the state stored here.
std::vector<ArtworkFile> Files() {
    std::vector<ArtworkFile> files;
    for (int i = 0; i < kTableSize; ++i) {
        const PictureSet& s = kTable[i];
        // Used by the kinds with several pictures; the default case takes the path as it stands.
        const std::string folder = std::string(s.path) + "\\";
        switch (s.kind) {
            case Kind::kKey:
            case Kind::kDuKnob:
            case Kind::kVolumeKnob:
                for (int k = 0; k < 4; ++k) files.push_back({folder + kOneLampFiles[k], &s, k});
                break;
            case Kind::kTwoLampKey:
                for (int k = 0; k < 8; ++k) files.push_back({folder + kTwoLampFiles[k], &s, k});
                break;
            case Kind::kLabel:
            case Kind::kDot:
            case Kind::kBlank:
            case Kind::kThrustLever:
            case Kind::kTrimScale:
                for (int k = 0; k < 2; ++k) files.push_back({folder + kLightFiles[k], &s, k});
                break;
            case Kind::kSelectorKnob:
                // Positions outside the row's mask are skipped, so a knob has no files for angles
                // it cannot take. The state is the position itself and not a running count.
                for (int k = 0; k < 8; ++k)
                    if (HasKnobPosition(s, k)) files.push_back({folder + kSelectorFiles[k], &s, k});
                break;
            // A single picture. Its state repeats the variant, and the file keeps the name given
            // in the table.
            default: files.push_back({s.path, &s, s.variant}); break;
        }
    }
    return files;
}

// The range is checked first, because shifting by a negative or too large count is undefined. With
// mask 0x83, position 1 gives true and position 2 false.
bool HasKnobPosition(const PictureSet& s, int position) {
    return position >= 0 && position < 8 && (s.positions >> position & 1u) != 0;
}

// Kinds that cannot be pressed report false, and the limits 4 and 2 are half the length of the
// matching file-name arrays.
bool IsPushedIn(const ArtworkFile& f) {
    switch (f.set->kind) {
        case Kind::kTwoLampKey: return f.state < 4;
        case Kind::kKey:
        case Kind::kDuKnob:
        case Kind::kVolumeKnob: return f.state < 2;
        default: return false;
    }
}

// Lamp 0 is the top or only lamp, lamp 1 the bottom one of a two-lamp key. For other kinds lamp 1
// is never lit, and kinds without a lamp always give false.
bool IsLit(const ArtworkFile& f, int lamp) {
    switch (f.set->kind) {
        case Kind::kTwoLampKey: {
            const int code = f.state % 4;  // 0 top, 1 bottom, 2 both, 3 none
            // Codes 0 and 1 are the lamp numbers themselves, so one comparison serves both lamps.
            // State 5 has code 1, bottom lit; state 7 has code 3, which matches neither lamp.
            return code == 2 || code == lamp;
        }
        case Kind::kKey:
        case Kind::kDuKnob:
        case Kind::kVolumeKnob: return lamp == 0 && f.state % 2 == 0;
        case Kind::kLabel:
        case Kind::kDot:
        case Kind::kBlank:
        case Kind::kThrustLever:
        case Kind::kTrimScale: return lamp == 0 && f.state == 0;
        default: return false;
    }
}

// The rectangle of a lamp in the released picture. Pressed keys keep this rectangle for the lamp's
// face, and DrawKeyLamp() moves the legend alone. Kinds without a lamp get a default rectangle.
draw::Rect LampArea(const PictureSet& s, int lamp) {
    switch (s.kind) {
        case Kind::kKey: {
            const draw::Rect cap = CapRect(s, false);
            // A legend of two lines takes the whole key.
            const bool twoLines = s.top && std::strchr(s.top, '|');
            // A one-line legend takes the upper two thirds of the cap, rounded up. For a key of 40
            // x 28 the cap is 24 high, (48 + 2) / 3 = 16, so the lamp ends at row 18; with two
            // lines it ends at row 24.
            const int bottom = twoLines ? cap.bottom - 2 : cap.top + (cap.Height() * 2 + 2) / 3;
            return {cap.left + 2, cap.top + 2, cap.right - 2, bottom};
        }
        case Kind::kTwoLampKey: {
            const draw::Rect cap = CapRect(s, false);
            // The two lamps leave a gap of two rows around the middle. For 32 x 33 the cap runs
            // from 2 to 31 and the middle is 16: the top lamp takes rows 4 to 14 and the bottom
            // one rows 17 to 28.
            const int middle = (cap.top + cap.bottom) / 2;
            return lamp == 0 ? draw::Rect{cap.left + 2, cap.top + 2, cap.right - 2, middle - 1}
                             : draw::Rect{cap.left + 2, middle + 1, cap.right - 2, cap.bottom - 2};
        }
        // A strip above the knob, ending before the disc that DrawRoundKnob() draws round row 24.
        case Kind::kDuKnob: return {8, 2, s.width - 8, 8};
        case Kind::kVolumeKnob: return {8, 2, s.width - 8, 6};
        case Kind::kLabel:
        case Kind::kDot:
        case Kind::kBlank:
        case Kind::kTrimScale: return {0, 0, s.width, s.height};
        // The lamp is the legend beside the handle, so its place follows the detent shown in the
        // picture.
        case Kind::kThrustLever: return ThrustLegendArea(s, HandleCentre(s).y);
        default: return {};
    }
}

// A pixel that lies inside the segment's bar in DrawGlyph() and outside the other bars, so its
// colour tells whether the segment is lit. The points must move along with kBars. Segments other
// than A to G give a default point.
draw::Point SegmentCentre(int segment) {
    switch (segment) {
        case kSegA: return {5, 1};
        case kSegB: return {9, 6};
        case kSegC: return {9, 15};
        case kSegD: return {5, 19};
        case kSegE: return {0, 15};
        case kSegF: return {0, 6};
        case kSegG: return {5, 10};
        default: return {};
    }
}

namespace {
// Handle heights: detent levers in percent of the picture, thrust levers in pixels.
constexpr double kSpeedBrakeHandle[6] = {7.5, 26.5, 41.5, 56.5, 70.0, 88.0};
constexpr double kFlapHandle[5] = {14.5, 38.5, 55.0, 67.0, 87.5};
// In the order idle, CL, MCT, TO, reverse, the same as the legends and the variants. The heights
// are not sorted: reverse at 425 lies below idle at 392, and more thrust is further up.
constexpr int kThrustHandle[5] = {392, 280, 160, 60, 425};
constexpr const char* kSpeedBrakeLegends[6] = {"GND", "RET", "1/4", "1/2", "3/4", "FULL"};
constexpr const char* kFlapLegends[5] = {"0", "1", "2", "3", "FULL"};
constexpr const char* kThrustLegends[5] = {"IDLE", "CL", "MCT", "TO", "REV"};
// The slot sits 22 pixels from the right edge, which leaves the left side for the legends: column
// 38 in a picture 60 wide and column 58 in one of 80.
int SlotX(const PictureSet& s) { return s.width - 22; }
}  // namespace

// The legend of a detent at a height, on the outer side of the quadrant.
draw::Rect ThrustLegendArea(const PictureSet& s, int y) {
    // Variants below ten belong to the left lever.
    const bool left = s.variant < kRightLever;
    // Both columns keep clear of the handle, which spans columns 30 to 73 on the left lever and 26
    // to 69 on the right one. The strip is 16 rows high, centred on y.
    return {left ? 0 : 76, y - 8, left ? 30 : 100, y + 8};
}

// The centre of the moving part for the position held in the variant. The drawing functions take
// the handle's place from here, the thrust lever excepted, which reads kThrustHandle itself.
draw::Point HandleCentre(const PictureSet& s) {
    switch (s.kind) {
        case Kind::kDetentLever: {
            // The units digit is the detent and the tens the style. The remainders by 5 and 6
            // further down keep the index within the arrays whatever variant is passed.
            const int position = s.variant % 10;
            const bool flap = s.variant >= kFlap;
            const double percent = flap ? kFlapHandle[position % 5] : kSpeedBrakeHandle[position % 6];
            return {SlotX(s), static_cast<int>(percent / 100.0 * s.height)};
        }
        case Kind::kThrustLever: return {s.width / 2, kThrustHandle[s.variant % 10 % 5]};
        // Variant 0 is up, 25 pixels from the top; anything else is down, at the same distance
        // from the bottom. In a picture 170 high that is row 25 or 145.
        case Kind::kGearHandle: return {s.width / 2, s.variant == 0 ? 25 : s.height - 25};
        // The units digit is 0 for up and 2 for down, as with the toggles, but there is no middle
        // position.
        case Kind::kLeverSwitch: return {s.width / 2, s.variant % 10 == 0 ? 18 : s.height - 18};
        case Kind::kToggleSwitch:
            // The three toggle positions: 9 pixels from the top, the middle, and 9 pixels from the
            // bottom.
            return {s.width / 2, s.variant == 0 ? 9 : (s.variant == 1 ? s.height / 2 : s.height - 9)};
        default: return {s.width / 2, s.height / 2};
    }
}

// Angles run clockwise from the top; the cosine is subtracted because rows count downwards. For a
// knob of 60 pixels the radius is 25.8, so position 2 gives (56, 30). That stops just short of the
// position marks, which begin at radius 26.
draw::Point PointerTip(const PictureSet& s, int position) {
    const double a = position * 45.0 * kPi / 180.0;
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width * 0.43;
    return {static_cast<int>(std::lround(cx + r * std::sin(a))), static_cast<int>(std::lround(cy - r * std::cos(a)))};
}

namespace {
// Draws one lamp of a key, its face first and then the legend or bar on top. Pressing dims both by
// a fifth.
void DrawKeyLamp(Sketch& k, const draw::Rect& area, bool lit, bool in, const char* legend, Colour colour,
                 bool backlit = false) {
    const double shade = in ? 0.8 : 1.0;
    // A backlit key shows its lamp by a lighter grey face, because its ink does not change with
    // the lamp.
    const Colour lamp = backlit ? (lit ? Rgb(70, 72, 76) : kLampDark) : (lit ? kLampLit : kLampDark);
    k.Fill(area.left, area.top, area.right, area.bottom, Darker(lamp, shade));
    const Colour ink = Darker(lit || backlit ? colour : kLegendDark, shade);
    draw::Rect text = area;
    // The legend moves one pixel right and down with the pressed cap, matching CapRect().
    if (in) text = {area.left + 1, area.top + 1, area.right + 1, area.bottom + 1};
    if (legend && *legend) {
        k.Text(text, legend, ink);
    } else {
        // A lamp without a legend is a bar of light.
        const int y = (text.top + text.bottom) / 2;
        // Two rows high, with two pixels left free at each end; a dark lamp shows the same bar in
        // the grey of unlit legends.
        k.Fill(text.left + 2, y - 1, text.right - 2, y + 1, ink);
    }
}

// Serves keys with one lamp and with two. The panel colour goes down first so that the margin left
// by the moved cap shows panel and nothing undrawn.
void DrawKey(draw::Picture& p, const ArtworkFile& f) {
    const PictureSet& s = *f.set;
    Sketch k(p);
    const bool in = IsPushedIn(f);
    k.Fill(0, 0, s.width, s.height, kPanel);
    const draw::Rect cap = CapRect(s, in);
    // Variant 2 is the red cap and variant 1 a backlit legend; both share the one field, so a key
    // cannot be both.
    const Colour capColour = s.variant == kRedCap ? Rgb(120, 36, 32) : kCap;
    k.Fill(cap.left, cap.top, cap.right, cap.bottom, in ? Darker(capColour, 0.85) : capColour);
    // Swapping light and dark turns the raised edge into a sunk one.
    k.Frame(cap.left, cap.top, cap.right, cap.bottom, in ? kBevelDark : kBevelLight, in ? kBevelLight : kBevelDark);
    if (s.kind == Kind::kTwoLampKey) {
        DrawKeyLamp(k, LampArea(s, 0), IsLit(f, 0), in, s.top, s.topColour);
        DrawKeyLamp(k, LampArea(s, 1), IsLit(f, 1), in, s.bottom, s.bottomColour);
    } else {
        DrawKeyLamp(k, LampArea(s, 0), IsLit(f, 0), in, s.top, s.topColour, s.variant == kBacklitLegend);
    }
}

// Shared by the display unit knob and the volume knob. Both have a light strip above, taken from
// LampArea(), and differ in size, centre and in how the pressed state is shown.
void DrawRoundKnob(draw::Picture& p, const ArtworkFile& f) {
    const PictureSet& s = *f.set;
    Sketch k(p);
    const bool in = IsPushedIn(f);
    k.Fill(0, 0, s.width, s.height, kPanel);
    const draw::Rect lamp = LampArea(s, 0);
    // Here the whole strip takes the lamp's colour, unlike a key, where the legend does.
    k.Fill(lamp.left, lamp.top, lamp.right, lamp.bottom, Darker(IsLit(f, 0) ? s.topColour : kLampDark, in ? 0.8 : 1.0));
    const double cx = s.width / 2.0;
    if (s.kind == Kind::kDuKnob) {
        // Pushed in the display unit is off: the pointer turns from ON to OFF.
        const double cy = 24.0;
        k.Disc(cx, cy, 14, kBevelDark);
        k.Disc(cx, cy, 12.5, in ? Darker(kKnobBody, 0.8) : kKnobBody);
        const double a = (in ? -60.0 : 60.0) * kPi / 180.0;
        k.Line(cx, cy, cx + 11 * std::sin(a), cy - 11 * std::cos(a), 2.5, kWhite);
    } else {
        const double cy = 17.0;
        // The pressed volume knob is two pixels smaller in radius, which makes it look further
        // away; its pointer stays at the top.
        k.Disc(cx, cy, in ? 9.5 : 11.5, kBevelDark);
        k.Disc(cx, cy, in ? 8.0 : 10.0, in ? Darker(kKnobBody, 0.8) : Darker(kCap, 0.9));
        // The pointer ends half a pixel inside the cap in both states: 7.5 against a radius of 8,
        // and 9.5 against 10.
        k.Line(cx, cy - 2, cx, cy - (in ? 7.5 : 9.5), 2.0, kWhite);
    }
}

// Draws labels, dots and the blank plate, for which state 0 means lit.
void DrawLight(draw::Picture& p, const ArtworkFile& f) {
    const PictureSet& s = *f.set;
    Sketch k(p);
    const bool lit = f.state == 0;
    switch (s.kind) {
        case Kind::kLabel:
            k.Fill(0, 0, s.width, s.height, kLampDark);
            // The unlit word always uses the dark legend colour, whatever the row gives as its
            // bottom colour.
            k.Text({0, 0, s.width, s.height}, lit ? s.top : s.bottom, lit ? s.topColour : kLegendDark);
            break;
        case Kind::kDot:
            k.Fill(0, 0, s.width, s.height, kLampDark);
            // The centre and radius are fixed for the 10 x 10 pictures of the dots.
            k.Disc(5, 5, 3.2, lit ? s.topColour : Rgb(60, 62, 64));
            break;
        default: {
            // The blank plate over the FCU windows, with its frame and a brushed finish.
            const Colour plate = lit ? Rgb(54, 58, 64) : Rgb(48, 52, 58);
            k.Fill(0, 0, s.width, s.height, plate);
            // Darker lines every fourth row, kept four pixels away from the edges so that the
            // double frame stays clear.
            for (int y = 4; y < s.height - 4; y += 4) k.Fill(4, y, s.width - 4, y + 1, Darker(plate, 0.85));
            k.Frame(0, 0, s.width, s.height, kBevelLight, kBevelDark);
            k.Frame(1, 1, s.width - 1, s.height - 1, kBevelLight, kBevelDark);
            break;
        }
    }
}

// Draws a knob seen from above, its size and brightness telling how far it stands out, and a small
// mark telling which knob it is.
void DrawRotaryKnob(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    const int state = s.variant % 10;
    // Taking the state away leaves the style: variant 31 is state 1, pushed, of style 30.
    const int style = s.variant - state;
    const double c = s.width / 2.0;
    k.Fill(0, 0, s.width, s.height, kPanel);
    // A pulled knob is nearer to the eye and drawn larger, a pushed one smaller, with rest in
    // between. At 21 the largest still fits the half width of 22 of the 44-pixel pictures.
    const double outer = state == kPulled ? 21.0 : (state == kPushed ? 17.0 : 19.5);
    const double inner = state == kPulled ? 15.5 : (state == kPushed ? 11.5 : 14.0);
    const Colour body = state == kPulled ? Rgb(120, 124, 130) : (state == kPushed ? Rgb(62, 64, 68) : Rgb(92, 96, 102));
    // The knurled rim: dark and light notches every 15 degrees.
    for (int n = 0; n < 24; ++n) {
        const double a0 = n * 15.0 * kPi / 180.0;
        const Colour notch = n % 2 ? Darker(body, 0.6) : body;
        // A short radial line from the cap's edge to the rim, on alternate notches in the body
        // colour and a darker one.
        k.Line(c + inner * std::sin(a0), c - inner * std::cos(a0), c + outer * std::sin(a0), c - outer * std::cos(a0),
               3.0, notch);
    }
    // Drawn after the rim so that it covers the inner, rounded ends of the notches.
    k.Disc(c, c, inner, Darker(body, 0.85));
    // The white ring sets a pulled knob apart from one at rest by more than its size.
    if (state == kPulled) k.Ring(c, c, outer - 1.0, outer + 0.5, kWhite);
    // The index at the top, shorter when the knob is pushed in.
    k.Line(c, c - 4, c, c - inner + 1.5, 2.0, kWhite);
    // The marks sit below the centre, clear of the index above it, except for the ring of the dual
    // knob. The speed knob has no case and stays unmarked.
    switch (style) {
        case kHdg: k.Line(c - 4, c + 6, c + 4, c + 6, 2.0, kWhite); k.Line(c, c + 2, c, c + 6, 2.0, kWhite); break;
        case kAlt: k.Disc(c, c + 5, 2.2, kWhite); break;
        case kAlt100:
            k.Disc(c - 3.5, c + 5, 1.8, kCyan);
            k.Disc(c + 3.5, c + 5, 1.8, kCyan);
            break;
        case kVs: k.Line(c - 5, c + 5, c + 5, c + 5, 2.0, kWhite); break;
        case kDual: k.Ring(c, c, 8.0, 9.5, Darker(body, 0.5)); break;
        // The two baro styles have the same line and are told apart by its colour alone.
        case kBaro: k.Line(c - 5, c + 6, c + 5, c + 6, 2.0, kCyan); break;
        case kBaroHg: k.Line(c - 5, c + 6, c + 5, c + 6, 2.0, kAmber); break;
        default: break;
    }
}

// Draws a knob with its pointer at the given position and a mark at each position its row allows.
// The position comes from the file's state, while the variant picks the look.
void DrawSelectorKnob(draw::Picture& p, const PictureSet& s, int position) {
    Sketch k(p);
    const double c = s.width / 2.0;
    // With 44 pixels the factor is about 0.73, so the cap's radius of 16 becomes 11.7. Line widths
    // given without it stay the same in each size.
    const double u = s.width / 60.0;  // drawn for 60 pixels, scaled to the picture
    k.Fill(0, 0, s.width, s.height, kPanel);
    const Colour mark = s.variant == kAdiruStyle ? kAdiruMarking : kWhite;
    for (int pos = 0; pos < 8; ++pos) {
        if (!HasKnobPosition(s, pos)) continue;
        const double a = pos * 45.0 * kPi / 180.0;
        // A short tick outside the pointer's reach, from radius 26 to 29.5 in the 60-pixel
        // drawing.
        k.Line(c + 26 * u * std::sin(a), c - 26 * u * std::cos(a), c + 29.5 * u * std::sin(a),
               c - 29.5 * u * std::cos(a), 2.0, mark);
    }
    // Variant 2 has a bluish cap; the other styles share the near-black one.
    const Colour body = s.variant == 2 ? Rgb(30, 36, 52) : Rgb(22, 22, 24);
    // A disc one unit larger than the cap leaves a thin light rim round it.
    k.Disc(c, c, 17 * u, kBevelLight);
    k.Disc(c, c, 16 * u, body);
    const draw::Point tip = PointerTip(s, position);
    if (s.variant == 3) {
        // A bar knob across the whole cap, its white end the pointer.
        k.Line(2 * c - tip.x - 0.5, 2 * c - tip.y - 0.5, tip.x + 0.5, tip.y + 0.5, 9.0 * u, Rgb(48, 50, 54));
        k.Line(c, c, tip.x + 0.5, tip.y + 0.5, 3.0, kWhite);
    } else {
        // Variant 1 has a wide cream pointer; the others a thin white one.
        k.Line(c, c, tip.x + 0.5, tip.y + 0.5, s.variant == 1 ? 5.0 * u : 3.0, s.variant == 1 ? Rgb(250, 240, 200) : kWhite);
    }
    // The hub is drawn last and hides where the pointer begins.
    k.Disc(c, c, 3 * u, Darker(body, 0.5));
}

// A lever on a round base. In the middle position the tip falls on or next to the centre, so the
// lever shrinks to its knob seen end on.
void DrawToggleSwitch(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    k.Fill(0, 0, s.width, s.height, Rgb(40, 42, 46));
    k.Frame(0, 0, s.width, s.height, kBevelLight, kBevelDark);
    k.Disc(cx, cy, 8, Rgb(150, 154, 160));
    k.Disc(cx, cy, 5, Rgb(90, 94, 100));
    const double tipY = HandleCentre(s).y;
    k.Line(cx, cy, cx, tipY, 4.0, Rgb(200, 204, 210));
    k.Disc(cx, tipY, 4.5, kWhite);
    k.Disc(cx, tipY, 2.5, Rgb(200, 204, 210));
}

// Three forms: closed over the key when the variant is 1, and otherwise open, either as a plate
// with room below it or as a bare edge when the picture is at most 10 pixels high.
void DrawCover(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    if (s.variant == 1) {
        // Closed: the red cover striped over the key; the margin round the key
        // is panel, so that nothing of the cover stays when it opens.
        k.Fill(0, 0, s.width, s.height, kPanel);
        const int w = s.width - 2, h = s.height - 2;
        // The plate is drawn in a picture of its own so that the diagonal stripes end at its
        // borders instead of running over the panel margin.
        draw::Picture plate(w, h);
        Sketch c(plate);
        const bool black = s.topColour == kBlack;
        const Colour base = black ? Rgb(20, 20, 22) : kDarkRed, stripe = black ? Rgb(60, 62, 66) : kRed;
        c.Fill(0, 0, w, h, base);
        // The stripes rise to the right at 45 degrees. Starting at -h brings in those that enter
        // through the left side; without them the upper left corner would stay plain.
        for (int x = -h; x < w; x += 6) c.Line(x, h, x + h, 0, 2.0, stripe);
        c.Frame(0, 0, w, h, black ? Rgb(120, 122, 126) : Rgb(230, 80, 70), black ? kBlack : Rgb(60, 6, 4));
        c.Frame(1, 1, w - 1, h - 1, stripe, base);
        // Placed at column 1 and row 0, the plate leaves one column of panel on either side and
        // two rows at the bottom.
        draw::Canvas(&p).BitBlt(1, 0, w, h, plate, 0, 0);
        // Has to follow the copy of the plate, which would cover it. A dark legend colour in the
        // row is shown as white, so that it can be read on the stripes; a green one stays green.
        if (s.top && *s.top) k.Text({2, 2, s.width - 2, s.height - 2}, s.top, s.topColour == kLegendDark ? kWhite : s.topColour);
    } else if (s.height > 10) {
        // A plate lifted on its hinge: its edge along the top, the key free below.
        k.Fill(0, 0, s.width, s.height, kPanel);
        // The colour of the raised edge depends on the row: dull red behind a green strip, near
        // black, or red.
        k.Fill(0, 0, s.width, 8, s.topColour == kGreen ? Rgb(120, 36, 32) : (s.topColour == kBlack ? Rgb(30, 30, 34) : kRed));
        // A green row stands for a lit guard, and the strip keeps the light visible while the
        // cover is open.
        if (s.topColour == kGreen) k.Fill(4, 2, s.width - 4, 5, kGreen);
        k.Fill(0, 6, s.width, 8, Rgb(60, 6, 4));
        k.Fill(0, 0, s.width, 1, Rgb(230, 80, 70));
    } else {
        // A picture this low holds only the cover's edge, with a light row on top and two dark
        // rows below.
        k.Fill(0, 0, s.width, s.height, kRed);
        k.Fill(0, s.height - 2, s.width, s.height, Rgb(60, 6, 4));
        k.Fill(0, 0, s.width, 1, Rgb(230, 80, 70));
    }
}

// Guards are put together from thin pieces whose long side is worked out from the size, so one
// function draws the upright and the lying ones.
void DrawGuardPiece(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    if (s.topColour == kRed) {
        // The red FIRE guard: a lit edge along the long side, stripes on the wide pieces.
        k.Fill(0, 0, s.width, s.height, Rgb(168, 26, 22));
        // Pieces less than 12 rows high are too flat for stripes. The start at minus the height
        // fills the left corner, as in DrawCover().
        if (s.height >= 12)
            for (int x = -s.height; x < s.width; x += 8) k.Line(x, s.height, x + s.height, 0, 2.0, Rgb(200, 48, 40));
        if (s.width >= s.height) k.Fill(0, 0, s.width, 1, Rgb(236, 110, 96));
        else k.Fill(0, 0, 1, s.height, Rgb(236, 110, 96));
        // The red guard is complete; going on would paint it over in black.
        return;
    }
    k.Fill(0, 0, s.width, s.height, Rgb(14, 14, 16));
    // A lit edge along the long side.
    if (s.width >= s.height) k.Fill(0, 0, s.width, 1, Rgb(84, 86, 90));
    else k.Fill(0, 0, 1, s.height, Rgb(84, 86, 90));
}

// Lights the segments whose bits are set in the variant, on black. Rectangular segments come from
// a table, while the diagonals and the colon are drawn one by one.
void DrawGlyph(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    k.Fill(0, 0, s.width, s.height, kBlack);
    const int m = s.variant;
    const Colour on = s.topColour;
    // Left, top, right and bottom of each bar, the last two not included. The horizontal bars end
    // where the vertical ones begin, at columns 2 and 9, so that neighbours do not overlap. The
    // point has columns 11 and 12 to itself and can be joined to a digit, as the glyph zeropnt
    // does.
    const struct {
        int bit, l, t, r, b;
    } kBars[] = {{kSegA, 2, 1, 9, 3},      {kSegB, 9, 3, 11, 10},   {kSegC, 9, 12, 11, 19}, {kSegD, 2, 19, 9, 21},
                 {kSegE, 0, 12, 2, 19},    {kSegF, 0, 3, 2, 10},    {kSegG, 2, 10, 9, 12},  {kSegPoint, 11, 19, 13, 21},
                 {kSegUpperMiddle, 5, 3, 7, 10}, {kSegLowerMiddle, 5, 12, 7, 19}, {kSegTick, 9, 1, 11, 3}};
    for (const auto& bar : kBars)
        if (m & bar.bit) k.Fill(bar.l, bar.t, bar.r, bar.b, on);
    // The four diagonals start next to the centre and run to the corners; they need Line() because
    // they are not rectangles.
    if (m & kSegUpperRightDiagonal) k.Line(6, 10, 9.5, 3.5, 2.0, on);
    if (m & kSegLowerRightDiagonal) k.Line(6, 12, 9.5, 18.5, 2.0, on);
    if (m & kSegUpperLeftDiagonal) k.Line(5, 10, 1.5, 3.5, 2.0, on);
    if (m & kSegLowerLeftDiagonal) k.Line(5, 12, 1.5, 18.5, 2.0, on);
    if (m & kSegColon) {
        // The colon is two squares of 2 x 2, one in each half of the digit.
        k.Fill(5, 6, 7, 8, on);
        k.Fill(5, 14, 7, 16, on);
    }
}
// Draws the slot, the marks and legends of all detents, and last the handle at the detent of this
// picture, which covers what lies beneath it.
void DrawDetentLever(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    const bool flap = s.variant >= kFlap;
    const int position = s.variant % 10;
    // Must match the lengths of the handle and legend arrays, five for flaps and six for the speed
    // brake.
    const int count = flap ? 5 : 6;
    const int c = SlotX(s);
    k.Fill(0, 0, s.width, s.height, kPanel);
    k.Fill(c - 10, 4, c + 10, s.height - 4, Rgb(40, 42, 46));
    k.Fill(c - 4, 8, c + 4, s.height - 8, kBlack);
    for (int i = 0; i < count; ++i) {
        const PictureSet at{s.path, s.width, s.height, s.kind, "", "", kWhite, kWhite, (flap ? kFlap : 0) + i};
        const int y = HandleCentre(at).y;
        k.Fill(c - 10, y - 1, c - 5, y + 1, kBevelLight);
        k.Fill(c + 5, y - 1, c + 10, y + 1, kBevelLight);
        // The legend column ends one pixel short of the slot plate, and the legend of the current
        // detent is white.
        k.Text({0, y - 8, c - 11, y + 8}, flap ? kFlapLegends[i] : kSpeedBrakeLegends[i],
               i == position ? kWhite : kLegendDark);
    }
    const int y = HandleCentre(s).y;
    const int half = flap ? 18 : 14;
    // The flap handle is wider and lighter than that of the speed brake, so the two levers can be
    // told apart.
    k.Fill(c - half, y - 8, c + half, y + 8, flap ? Rgb(226, 228, 232) : Rgb(176, 180, 186));
    k.Frame(c - half, y - 8, c + half, y + 8, kWhite, kBevelDark);
    if (flap) k.Fill(c - 3, y - 8, c + 3, y + 8, Rgb(150, 154, 160));  // the gate pin
    else k.Fill(c - half + 3, y - 1, c + half - 3, y + 1, kBevelDark);  // the grip
}

// One picture per detent and light state. The state changes the colour of one legend; everything
// else depends on the variant.
void DrawThrustLever(draw::Picture& p, const ArtworkFile& f) {
    const PictureSet& s = *f.set;
    Sketch k(p);
    const bool left = s.variant < kRightLever;
    // The detent, 0 idle to 4 reverse, used as the index into kThrustHandle and kThrustLegends.
    const int picture = s.variant % 10;
    k.Fill(0, 0, s.width, s.height, kPanel);
    k.Fill(36, 8, 64, 436, Rgb(34, 36, 40));
    k.Frame(36, 8, 64, 436, kBevelLight, kBevelDark);
    k.Fill(46, 14, 54, 430, kBlack);
    for (int i = 0; i < 5; ++i) {
        const int y = kThrustHandle[i];
        k.Fill(37, y - 1, 44, y + 1, kBevelLight);
        k.Fill(56, y - 1, 63, y + 1, kBevelLight);
        const draw::Rect legend = ThrustLegendArea(s, y);
        // A legend is lit only at the handle's own detent and only in state 0. In state 1 that
        // legend is white and the others stay grey, so the position can still be read with the
        // light off.
        const bool lit = i == picture && f.state == 0;
        k.Text(legend, kThrustLegends[i], lit ? s.topColour : (i == picture ? kWhite : kLegendDark));
    }
    const int y = kThrustHandle[picture];
    // The handles are offset by four pixels, the left one to the right and the right one to the
    // left, which keeps each clear of the legends on its outer side.
    const int l = left ? 30 : 26, r = left ? 74 : 70;
    k.Fill(47, y, 53, 434, Rgb(150, 154, 160));  // the shaft down to the pivot
    // The handle is drawn after the shaft and so hides its upper end.
    k.Fill(l, y - 12, r, y + 12, Rgb(200, 204, 210));
    k.Frame(l, y - 12, r, y + 12, kWhite, kBevelDark);
    // Four grip lines, at 6 and 2 rows above and below the handle's centre.
    for (int gy = y - 6; gy <= y + 6; gy += 4) k.Fill(l + 4, gy, r - 4, gy + 1, Rgb(150, 154, 160));
    if (picture == 4) k.Fill(38, y - 18, 62, y - 12, kRed);  // the reverser latch raised
    k.Text({l, y - 12, r, y + 12}, left ? "1" : "2", kBevelDark);
}

// The slot, legends and knob use fixed columns made for a picture 60 wide; the heights follow the
// picture.
void DrawGearHandle(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    k.Fill(0, 0, s.width, s.height, kPanel);
    k.Fill(18, 6, 42, s.height - 6, Rgb(40, 42, 46));
    k.Fill(27, 12, 33, s.height - 12, kBlack);
    const bool up = s.variant == 0;
    k.Text({0, 18, 18, 34}, "UP", up ? kWhite : kLegendDark);
    k.Text({0, s.height - 34, 18, s.height - 18}, "DN", up ? kLegendDark : kWhite);
    const int y = HandleCentre(s).y;
    // The shaft runs from the middle of the slot to the knob, so it points up or down with the
    // lever.
    k.Line(30, s.height / 2.0, 30, y, 6.0, Rgb(150, 154, 160));
    // The wheel-shaped knob.
    k.Fill(12, y - 14, 54, y + 14, Rgb(232, 232, 228));
    // Columns 12 to 53 leave a narrow margin; the knob covers the shaft's end and is followed by
    // five grooves, five rows apart.
    k.Frame(12, y - 14, 54, y + 14, kWhite, kBevelDark);
    for (int ty = y - 10; ty <= y + 10; ty += 5) k.Fill(14, ty, 52, ty + 1, Rgb(170, 170, 166));
}

// Serves the engine masters, the parking brake and the gear-extension lever, told apart by the
// tens of the variant.
void DrawLeverSwitch(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    const int style = s.variant - s.variant % 10;
    const bool up = s.variant % 10 == 0;
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    k.Fill(0, 0, s.width, s.height, Rgb(40, 42, 46));
    k.Frame(0, 0, s.width, s.height, kBevelLight, kBevelDark);
    // The words depend on the style: on a master the upper position is ON, while on the parking
    // brake it is OFF.
    const char* upText = style == kGearExtension ? "UP" : (style == kParkBrake ? "OFF" : "ON");
    const char* downText = style == kGearExtension ? "DN" : (style == kParkBrake ? "ON" : "OFF");
    k.Text({2, 2, s.width - 2, 14}, upText, up ? kWhite : kLegendDark);
    k.Text({2, s.height - 14, s.width - 2, s.height - 2}, downText, up ? kLegendDark : kWhite);
    const draw::Point tip = HandleCentre(s);
    if (style == kParkBrake) {
        // The T-handle: pulled up and turned across when released, down along the slot when set.
        k.Fill(cx - 3, cy - 20, cx + 3, cy + 20, kBlack);
        k.Line(cx, cy, cx, tip.y, 5.0, Rgb(150, 154, 160));
        // Released, the handle is a bar 48 wide and 12 high; set, it is 16 wide and 24 high.
        if (up) k.Fill(cx - 24, tip.y - 6, cx + 24, tip.y + 6, Rgb(210, 40, 34));
        else k.Fill(cx - 8, tip.y - 12, cx + 8, tip.y + 12, Rgb(210, 40, 34));
        // The parking brake has no round base, engine number or ball, which the rest of the
        // function draws.
        return;
    }
    k.Disc(cx, cy, 11, Rgb(150, 154, 160));
    k.Disc(cx, cy, 7, Rgb(90, 94, 100));
    if (style == kMaster1 || style == kMaster2)
        k.Text({0, static_cast<int>(cy) - 8, 12, static_cast<int>(cy) + 8}, style == kMaster1 ? "1" : "2", kWhite);
    // The lever goes over the base, and the ball then covers the lever's end.
    k.Line(cx, cy, cx, tip.y, 7.0, Rgb(200, 204, 210));
    const Colour knob = style == kGearExtension ? Rgb(210, 40, 34) : kWhite;
    k.Disc(cx, tip.y, 9, knob);
    k.Disc(cx, tip.y, 5, Darker(knob, 0.8));
}

// The variant is one of seven states: 0 guard closed, 1 switch upright, 2 and 3 turned 45 degrees
// left and right, 4 turned across, and 5 and 6 across and moved up or down. Positions are fixed
// for a picture of 60 x 90.
void DrawGravitySwitch(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    const int state = s.variant;
    const double cx = 30, cy = 45;
    k.Fill(0, 0, s.width, s.height, kPanel);
    k.Text({0, s.height - 12, s.width, s.height}, "GRVTY", kWhite);
    k.Disc(cx, cy, 20, kBevelDark);
    k.Disc(cx, cy, 18, Rgb(40, 42, 46));
    if (state == 0) {
        // The guard closed over the switch.
        draw::Picture plate(44, 62);
        Sketch c(plate);
        c.Fill(0, 0, 44, 62, kDarkRed);
        for (int x = -62; x < 44; x += 6) c.Line(x, 62, x + 62, 0, 2.0, kRed);
        c.Frame(0, 0, 44, 62, Rgb(230, 80, 70), Rgb(60, 6, 4));
        // The guard covers columns 8 to 51 and rows 14 to 75. It hides the round base but leaves
        // the legend in the bottom 12 rows readable.
        draw::Canvas(&p).BitBlt(8, 14, 44, 62, plate, 0, 0);
        return;
    }
    k.Fill(8, 2, 52, 8, kRed);  // the guard lifted
    double angle = 0.0;  // degrees from vertical
    double y = cy;
    // State 1 needs no case, since the starting values already give an upright bar in the centre.
    switch (state) {
        case 2: angle = -45.0; break;
        case 3: angle = 45.0; break;
        case 4: angle = 90.0; break;
        // States 5 and 6 slide the bar 17 rows from the centre at row 45, to rows 28 and 62.
        case 5: angle = 90.0; y = 28; break;
        case 6: angle = 90.0; y = 62; break;
        default: break;
    }
    const double a = angle * kPi / 180.0;
    const double dx = 16 * std::sin(a), dy = 16 * std::cos(a);
    // The bar reaches 16 pixels to either side of its centre. At 45 degrees dx and dy are both
    // about 11.3, so it runs from (18.7, 56.3) to (41.3, 33.7).
    k.Line(cx - dx, y + dy, cx + dx, y - dy, 8.0, Rgb(220, 222, 226));
    // Marks the pointing end, which is the upper one at 0 degrees and the right one at 90.
    k.Disc(cx + dx, y - dy, 4, kWhite);
    // A dot on the switch tells the last states apart: amber while it is turned in the centre,
    // green once it has been moved up or down.
    if (state >= 4) k.Disc(cx, y, 5, state == 4 ? kAmber : kGreen);
}
// The wheel is drawn from the side, so it appears as a tall strip of ridges; the size alone
// decides the picture.
void DrawTrimWheel(draw::Picture& p, const PictureSet& s) {
    Sketch k(p);
    k.Fill(0, 0, s.width, s.height, kPanel);
    k.Fill(6, 4, s.width - 6, s.height - 4, Rgb(30, 32, 36));
    // The wheel's knurled rim seen edge on, lit from above.
    for (int y = 8; y < s.height - 8; y += 6) {
        // The brightness follows half a sine wave: 0.6 at the first ridge, 1.0 halfway down and
        // back towards 0.6 at the bottom. That makes the flat strip look round.
        const double light = 0.6 + 0.4 * std::sin(kPi * (y - 8) / (s.height - 16));
        k.Fill(10, y, s.width - 10, y + 3, Darker(Rgb(200, 204, 210), light));
    }
    k.Fill(s.width / 2 - 2, 6, s.width / 2 + 2, s.height - 6, Rgb(210, 212, 216));  // the white stripe
    k.Frame(6, 4, s.width - 6, s.height - 4, kBevelLight, kBevelDark);
}

// Ticks, both words and their colour come from one ink, so the whole scale changes between lit and
// dark together.
void DrawTrimScale(draw::Picture& p, const ArtworkFile& f) {
    const PictureSet& s = *f.set;
    Sketch k(p);
    const bool lit = f.state == 0;
    k.Fill(0, 0, s.width, s.height, kLampDark);
    const Colour ink = lit ? s.topColour : kLegendDark;
    // The ticks stand at the right edge and leave 20 rows free at the bottom for the lower word:
    // in a picture of 300 they run from row 20 to row 260.
    for (int y = 20; y < s.height - 20; y += 20) k.Fill(s.width - 12, y, s.width - 2, y + 1, ink);
    k.Text({0, 2, s.width, 18}, s.top, ink);
    k.Text({0, s.height - 18, s.width, s.height - 2}, s.bottom, ink);
}
}  // namespace

// Sizes the picture from the table row and draws the file's state into it. False means that the
// picture could not be created, and nothing has been drawn then. A kind without a case below would
// return true with nothing painted, so a new kind needs its own line here.
bool Render(const ArtworkFile& f, draw::Picture& picture) {
    const PictureSet& s = *f.set;
    if (!picture.Create(s.width, s.height)) return false;
    switch (s.kind) {
        case Kind::kKey:
        case Kind::kTwoLampKey: DrawKey(picture, f); break;
        case Kind::kDuKnob:
        case Kind::kVolumeKnob: DrawRoundKnob(picture, f); break;
        case Kind::kLabel:
        case Kind::kDot:
        case Kind::kBlank: DrawLight(picture, f); break;
        case Kind::kRotaryKnob: DrawRotaryKnob(picture, s); break;
        // The selector takes its position from the file's state; the functions that are given only
        // the row read theirs from the variant.
        case Kind::kSelectorKnob: DrawSelectorKnob(picture, s, f.state); break;
        case Kind::kToggleSwitch: DrawToggleSwitch(picture, s); break;
        case Kind::kCover: DrawCover(picture, s); break;
        case Kind::kGuardPiece: DrawGuardPiece(picture, s); break;
        case Kind::kGlyph: DrawGlyph(picture, s); break;
        case Kind::kLeverSwitch: DrawLeverSwitch(picture, s); break;
        case Kind::kGearHandle: DrawGearHandle(picture, s); break;
        case Kind::kDetentLever: DrawDetentLever(picture, s); break;
        case Kind::kThrustLever: DrawThrustLever(picture, f); break;
        case Kind::kGravitySwitch: DrawGravitySwitch(picture, s); break;
        case Kind::kTrimWheel: DrawTrimWheel(picture, s); break;
        case Kind::kTrimScale: DrawTrimScale(picture, f); break;
    }
    return true;
}

// Writes the files in table order and stops at the first failure, with the path in problem. Files
// written before that stay on disk. On success problem is left as it was.
bool WriteAll(const std::string& folder, std::string& problem) {
    for (const ArtworkFile& f : Files()) {
        // The table's paths use backslashes, so they are converted before the folder is put in
        // front.
        const std::string path = folder + "/" + platform::ToLinuxPath(f.path);
        std::error_code ec;
        // The form with an error code does not throw, and a folder that exists already is no
        // error. If the folder cannot be made, the failure shows when the bitmap is saved.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        draw::Picture picture;
        // Saving is tried only when drawing succeeded; both failures are reported with the same
        // text.
        if (!Render(f, picture) || !picture.SaveBmp(path)) {
            problem = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace cockpit_artwork
