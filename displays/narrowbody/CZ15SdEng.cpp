/*
 * Draws the ENGINE page in two stages. Initialise places the items and derives the loose points,
 * lines and T marks from them; Update then reads the page data block each frame and draws from it.
 * The usable_ flag set by Initialise guards both Update and DrawVibrations, which can also be
 * given a block from elsewhere. A value is read as a float with its status word 4 bytes after it,
 * and engine 2 lies a fixed stride further on. When either engine is in its start, DrawStart takes
 * the place of the nacelle row.
 */
#include "CZ15SdEng.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "SdEngineFields.h"
#include "SdPageData.h"
#include "SdPagePlacement.h"
#include "TextFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Sum;
using sdplace::Place;

namespace {
const char kUpdateIdent[] = "%Z% CZ15SdEng KT-P-0001-03-2520 CZ15SdEngUpdate.cpp 1.2";
const char kInitIdent[] = "%Z% CZ15SdEng KT-P-0001-03-2520 CZ15SdEngInit.cpp 1.2";
bool identsRegistered = false;
bool partsRegistered = false;

// Page data fields, from block +91080 (the page area); engine e adds the
// stride beside them.
namespace n = sdpage::engine::narrow;
using sdpage::InPageArea;
constexpr std::size_t kStartAir = InPageArea(n::kStartPressure);   // f32 Pa, status after it, + 8 e
constexpr std::size_t kFuelUsed = InPageArea(n::kFuelUsed);        // + 8 e
constexpr std::size_t kOilQuantity = InPageArea(n::kOilQuantity);  // + 24 e
constexpr std::size_t kOilPressure = InPageArea(n::kOilPressure);  // PSI
constexpr std::size_t kOilTemperature = InPageArea(n::kOilTemperature);
constexpr std::size_t kVibrations = InPageArea(n::kVibN1);
constexpr std::size_t kNacelle = InPageArea(n::kNacelle);          // + 8 e
constexpr std::size_t kStartValve = InPageArea(n::kEngineByte);    // byte + e
constexpr std::size_t kInStart = InPageArea(n::kStartWanted);      // byte + e
constexpr std::size_t kIgniters = InPageArea(n::kStartMode);       // byte + e
constexpr std::size_t kOilClog = InPageArea(n::kOilClog);          // byte + e
constexpr std::size_t kFuelClog = InPageArea(n::kFuelClog);        // byte + e
constexpr std::size_t kPounds = InPageArea(n::kPounds);

constexpr double kPsiPerPascal = 0.0001450399562340815;
constexpr std::uint16_t kCentred213 = DisplayItemFlag::Centred | DisplayItemFlag::Font213;

// An oil dial: from its lower left (0) clockwise over the top to its lower
// right (the scale maximum), 245 degrees. The needle goes by the dial's
// clockwise degrees from the top, the arc, marks and labels by the drawing
// base's polar degrees (180 up, 90 right); the dial's range makes the two
// agree.
BasicDial::SetUpRecord OilDial(float maximum, const char* top) {
    constexpr double kSweep = 245.0, kZero = 315.0, kFull = 430.0;  // polar: lower left, lower right
    BasicDial::SetUpRecord r;
    // The 115 degrees from arcStart to arcEnd over this reduced range give the same degrees per
    // unit as 245 degrees over the full maximum. The 20 dial gets a range of about 9.39 and the
    // 300 dial about 140.8, while needleUpper keeps the full value.
    r.dial.maximum = maximum * (kFull - kZero) / kSweep;
    r.dial.startAngle = -135.0;
    r.arcStart = kZero;
    r.arcEnd = kFull;
    r.marks[0] = kZero;
    r.marks[1] = 180.0;
    r.marks[2] = kFull;
    r.label1Angle = kZero;
    r.label2Angle = kFull;
    r.needleUpper = maximum;
    r.needleLower = 0.0f;
    r.label1 = "0";
    r.label2 = top;
    r.marksShown = 1;
    r.labelsShown = 1;
    r.fullNeedle = 1;
    r.invalidText = 1;
    return r;
}
}  // namespace

CZ15SdEng::CZ15SdEng()
    : SdPage("CZ15SdEng", "%Z% CZ15SdEng KT-P-0001-03-2520 CZ15SdEng.cpp 1.2",
             "%Z% CZ15SdEng KT-P-0001-03-2520 CZ15SdEng.h 1.2", identsRegistered) {}

void CZ15SdEng::ReportVersion() {
    SdPage::ReportVersion();
    RegisterClassIdents(partsRegistered, "CZ15SdEng parts", {kInitIdent, kUpdateIdent});
}

// Uses display_ without a check, so the callers must have returned already when usable_ is false.
void CZ15SdEng::Label(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags) {
    DrawTextItemAt(*display_, at, text, colour, flags);
}

void CZ15SdEng::Initialise(const DisplayHeadPlacement& placement) {
    SdPage::Initialise(placement);
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = sdplace::PagePlacement(placement, base);
    // Leaves the items unplaced; Update and DrawVibrations test the same flag and draw nothing.
    if (!usable_) return;
    for (int e = 0; e < 2; ++e)
        for (int row = 0; row < 2; ++row) vib_[row][e].SetFormat(true, true, true);
    Place(title_, base, 65, 0, 100, 10);
    const struct {
        double top;
    } captionRows[kCaptions] = {{6}, {20}, {38}, {55}, {70}};
    // Left 16 and width 32 put the caption's centre at 32, midway between the engine columns at 12
    // and 52, so its dashes point at both values.
    for (int k = 0; k < kCaptions; ++k) Place(caption_[k], base, 16, captionRows[k].top, 32, 8);
    caption_[kFuelCaption].SetLabels("F.USED", weightUnit_);
    caption_[kFuelCaption].SlantDashes();
    caption_[kQuantityCaption].SetLabels("OIL", "QTY");
    caption_[kQuantityCaption].SetColours(White, White);
    caption_[kPressureCaption].SetLabel("PSI");
    // Has to follow SetLabel, which switches the dashes on.
    caption_[kPressureCaption].HideDashes();
    caption_[kTemperatureCaption].SetLabel("&");
    caption_[kTemperatureCaption].SlantDashes();
    caption_[kNacelleCaption].SetLabels("NAC", "&");
    caption_[kNacelleCaption].SlantDashes();
    for (int e = 0; e < 2; ++e) {
        // The items below start half their width to the left of col, which centres them on the
        // engine's column.
        const double col = column_[e];
        Place(fuelUsed_[e], base, col - 5, 11, 10, 10);
        Place(dial_[kQuantity][e], base, col - 9, 17, 18, 18);
        dial_[kQuantity][e].SetUp(OilDial(20.0f, "20"));
        Place(dial_[kPressure][e], base, col - 9, 35, 18, 18);
        dial_[kPressure][e].SetUp(OilDial(300.0f, "300"));
        Place(oilTemperature_[e], base, col - 5, 60, 10, 10);
        Place(valve_[e], base, col - 3, 72, 6, 6);
        Place(nacelle_[e], base, col - 5, 75, 10, 10);
        Place(vib_[0][e], base, column_[3 + e] - 5, 15, 10, 10);
        Place(vib_[1][e], base, column_[3 + e] - 5, 30, 10, 10);
    }

    // Separator line.
    const int x = Sum(placement.left, title_.ScaleLength(540));
    separator_ = draw::Rect{x, Sum(placement.top, title_.ScaleLength(70)), x,
                            Sum(placement.top, title_.ScaleLength(625))};
    separatorWidth_ = WholeInt(15.0 * placement.scale);

    // Vibration labels, filter texts, clog points and T marks.
    auto up = [this](BaseDisplayItem& item) {
        draw::Point p = sdplace::Top(item);
        p.y = Sum(p.y, -title_.ScaleLength(35));
        return p;
    };
    for (int row = 0; row < 2; ++row)
        for (int e = 0; e < 2; ++e) vibLabel_[row][e] = up(vib_[row][e]);
    const draw::Point n1a = sdplace::Top(vib_[0][0]), n1b = sdplace::Top(vib_[0][1]);
    // Added in 64 bits so that the sum of two large coordinates cannot overflow before it is
    // halved.
    const int mid = static_cast<int>((static_cast<long long>(n1a.x) + n1b.x) / 2);
    oilFilter_ = draw::Point{mid, Sum(n1a.y, title_.ScaleLength(220))};
    fuelFilter_ = draw::Point{mid, Sum(n1a.y, title_.ScaleLength(380))};
    for (int e = 0; e < 2; ++e) {
        // The clog texts stand under the filter captions, but in the columns of the two vibration
        // values.
        const int cx = e == 0 ? n1a.x : n1b.x;
        clog_[0][e] = draw::Point{cx, Sum(oilFilter_.y, title_.ScaleLength(35))};
        clog_[1][e] = draw::Point{cx, Sum(fuelFilter_.y, title_.ScaleLength(35))};
    }
    markMid_ = mid;
    markX_[0] = Sum(mid, -title_.ScaleLength(16));
    markX_[1] = Sum(mid, title_.ScaleLength(16));
    markDepth_ = title_.ScaleLength(10);
    // The four T marks are, in order, those of the N1 vibration, the N2 vibration, the oil filter
    // and the fuel filter. The first two take the top of the engine 1 item, as both engines share
    // a row.
    markY_[0] = vib_[0][0].GetRect().top;
    markY_[1] = vib_[1][0].GetRect().top;
    markY_[2] = clog_[0][0].y;
    markY_[3] = clog_[1][0].y;

    // Start indication.
    const draw::Point ignBase = sdplace::Top(caption_[kTemperatureCaption]);
    ign_ = draw::Point{ignBase.x, Sum(ignBase.y, title_.ScaleLength(140))};
    for (int e = 0; e < 2; ++e) {
        // Mirrors the two engines: +1 moves engine 1's parts right and -1 moves engine 2's left,
        // in both cases towards the middle of the engine columns.
        const int side = e == 0 ? 1 : -1;
        const draw::Point bottom = sdplace::Bottom(valve_[e]), top = sdplace::Top(valve_[e]);
        pressure_[e] = draw::Point{Sum(bottom.x, side * title_.ScaleLength(60)), Sum(bottom.y, title_.ScaleLength(20))};
        psi_[e] = draw::Point{Sum(pressure_[e].x, title_.ScaleLength(e == 0 ? -55 : 20)),
                              Sum(pressure_[e].y, title_.ScaleLength(8))};
        igniter_[e] = draw::Point{Sum(top.x, title_.ScaleLength(e == 0 ? 90 : -110)), Sum(top.y, title_.ScaleLength(30))};
        const int valveY = valve_[e].GetCentreY();
        const draw::Rect r = valve_[e].GetRect();
        const int px = pressure_[e].x;
        // The duct has three pieces: a riser from just above the pressure text to the height of
        // the valve, a level piece from there to the valve's inner side, and a stub of 40 scaled
        // units leaving its outer side.
        duct_[e][0] = draw::Rect{px, valveY, px, Sum(pressure_[e].y, -title_.ScaleLength(10))};
        const int nearSide = e == 0 ? r.right : r.left, farSide = e == 0 ? r.left : r.right;
        duct_[e][1] = draw::Rect{px, valveY, nearSide, valveY};
        duct_[e][2] = draw::Rect{farSide, valveY, Sum(farSide, -side * title_.ScaleLength(40)), valveY};
    }
}

// Halving, taking the whole number and doubling it makes the reading move in steps of 2 PSI, so 46
// stays 46. The doubling is done in 64 bits to keep a very large reading from overflowing an int.
// An infinite reading or one that is not a number gives 0.
float CZ15SdEng::EvenPsi(float psi) {
    if (!std::isfinite(psi)) return 0.0f;
    return static_cast<float>(2 * static_cast<long long>(WholeInt(psi / 2.0)));
}

// Draws the bar one pixel above y and the stem down from its middle.
void CZ15SdEng::TMark(int y) {
    const int top = Sum(y, -1);
    display_->DrawLine(markX_[0], top, markX_[1], top, 1, White);
    display_->DrawLine(markMid_, top, markMid_, Sum(top, markDepth_), 1, White);
}

void CZ15SdEng::DrawVibrations(const unsigned char* engines) {
    if (!usable_ || !engines) return;
    for (int e = 0; e < 2; ++e)
        for (int row = 0; row < 2; ++row) {
            float value;
            std::int32_t status;
            // Copied byte by byte because the block is plain bytes with no promise of alignment.
            // Engine 2's N2 vibration is at 24 + 8 = 32 and its status at 36, so the caller's
            // block must hold at least 40 bytes.
            std::memcpy(&value, engines + 24 * e + 8 * row, sizeof value);
            std::memcpy(&status, engines + 24 * e + 8 * row + 4, sizeof status);
            vib_[row][e].Draw(value, status);
        }
    Label(vibLabel_[0][0], "VIB", Green, kCentred213);
    Label(vibLabel_[0][1], "(N1)", Green, kCentred213);
    Label(vibLabel_[1][0], "VIB", Green, kCentred213);
    Label(vibLabel_[1][1], "(N2)", Green, kCentred213);
    TMark(markY_[0]);
    TMark(markY_[1]);
}

void CZ15SdEng::Update() {
    // Counts the call even when the page has no usable placement.
    Count();
    if (!usable_) return;
    const Z15PageData d(block_);
    // Formatted before the fuel caption is set below, so a change of unit shows in the same frame
    // as the values.
    FormatText(weightUnit_, sizeof weightUnit_, "%s", d.Byte(kPounds) ? "LBS" : "KG");
    title_.DrawTitle("ENGINE", true);
    display_->DrawLine(separator_, separatorWidth_, White);

    for (int e = 0; e < 2; ++e) fuelUsed_[e].DrawValue(d.Float(kFuelUsed + 8 * e), d.Word(kFuelUsed + 4 + 8 * e));
    caption_[kFuelCaption].SetLabels("F.USED", weightUnit_);
    caption_[kFuelCaption].Draw();

    caption_[kQuantityCaption].Draw();
    for (int e = 0; e < 2; ++e)
        dial_[kQuantity][e].Draw({d.Float(kOilQuantity + 24 * e), d.Word(kOilQuantity + 4 + 24 * e)}, White);
    caption_[kPressureCaption].Draw();
    // Only the pressure goes through EvenPsi; the quantity dial gets its value as read.
    for (int e = 0; e < 2; ++e)
        dial_[kPressure][e].Draw({EvenPsi(d.Float(kOilPressure + 24 * e)), d.Word(kOilPressure + 4 + 24 * e)}, White);

    DrawVibrations(d.Bytes() + kVibrations);

    Label(oilFilter_, "OIL  FILTER", Green, kCentred213);
    Label(fuelFilter_, " F. FILTER", Green, kCentred213);
    for (int e = 0; e < 2; ++e) {
        if (d.Byte(kOilClog + e)) Label(clog_[0][e], "CLOG", Amber, kCentred213);
        if (d.Byte(kFuelClog + e)) Label(clog_[1][e], "CLOG", Amber, kCentred213);
    }
    TMark(markY_[2]);
    TMark(markY_[3]);

    // Read once, so both engines' oil temperatures get the same flasher state within a frame.
    const std::uint8_t flasher = BaseDisplay::GetFastFlasher();
    for (int e = 0; e < 2; ++e)
        oilTemperature_[e].Draw(d.Float(kOilTemperature + 24 * e), d.Word(kOilTemperature + 4 + 24 * e), flasher != 0);
    caption_[kTemperatureCaption].Draw();

    // One engine in its start is enough to switch both columns. The valves and the nacelle values
    // overlap on the page, from 72 to 78 and from 75 to 85, so only one set is drawn.
    if (d.Byte(kInStart) || d.Byte(kInStart + 1)) {
        DrawStart(d);
        return;
    }
    // A start-air status of 4 drops that engine's nacelle value, while the caption is still drawn.
    for (int e = 0; e < 2; ++e)
        if (d.Word(kStartAir + 4 + 8 * e) != 4) nacelle_[e].DrawValue(d.Float(kNacelle + 8 * e), d.Word(kNacelle + 4 + 8 * e));
    caption_[kNacelleCaption].Draw();
}

void CZ15SdEng::DrawStart(const Z15PageData& d) {
    // IGN is left out only when both engines have status 4; one engine with another status is
    // enough to show it.
    if (!(d.Word(sdpage::StateOf(kStartAir)) == 4 && d.Word(sdpage::StateOf(kStartAir + 8)) == 4)) Label(ign_, "IGN", White, kCentred213);
    for (int e = 0; e < 2; ++e) {
        const std::int32_t status = d.Word(kStartAir + 4 + 8 * e);
        if (status == 4) continue;
        valve_[e].DrawPositionColoured(d.Byte(kStartValve + e) ? 1 : 0, Green);
        // Status 1 gives a green pressure and 5 an amber one. With another status the number and
        // its unit are left out, but the valve, igniter letters and duct are still drawn.
        if (status == 1 || status == 5) {
            char text[16];
            // The block holds pascals: 200000 Pa comes to about 29 PSI.
            FormatText(text, sizeof text, "%d", WholeInt(static_cast<double>(d.Float(kStartAir + 8 * e)) * kPsiPerPascal));
            Label(pressure_[e], text, status == 1 ? Green : Amber, kCentred213);
            Label(psi_[e], "PSI", Cyan, DisplayItemFlag::Font160);
        }
        const std::uint8_t ign = d.Byte(kIgniters + e);
        // Tested in this order, the first match winning: 1 shows A, 2 shows B, 4 shows AB, and 0
        // shows nothing.
        const char* letters = (ign & 1) ? "A" : ((ign & 2) ? "B" : ((ign & 4) ? "AB" : nullptr));
        if (letters) Label(igniter_[e], letters, Green, DisplayItemFlag::Font213);
        for (const draw::Rect& line : duct_[e]) display_->DrawLine(line, valve_[e].GetThinLineWidth(), Green);
    }
}
