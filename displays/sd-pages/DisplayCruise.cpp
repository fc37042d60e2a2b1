// The CRUISE page: its idents, placement and paint from the SD record.
#include "DisplayCruise.h"

#include <cmath>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdCruiseFields.h"
#include "SdPageData.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
namespace cr = sdpage::cruise;

namespace {
// Lays the page out once in Initialise and repaints it from the SD record on each Update, which
// does nothing unless the placement succeeded. Most readouts take a value together with the state
// that StateOf locates for it, and the record's metric figures are converted to feet, feet per
// minute and psi on the way to the screen. The cabin rate and altitude pass through members filled
// by the virtual PrepareCabinValues, so a derived page can supply them from elsewhere. The paint
// order matters around the cabin dial, because a black mask follows it.
bool identsRegistered = false;
constexpr double kFeetPerMetre = 3.28084;
// Sixty seconds times 3.2808 feet, so 1 m/s becomes 196.848 ft/min.
constexpr double kFpmPerMps = 196.848;
constexpr double kPsiPerPascal = 0.00014503996;

float Float(const unsigned char* d, std::size_t at) { return GetField<float>(d, at); }
std::int32_t Int(const unsigned char* d, std::size_t at) { return GetField<std::int32_t>(d, at); }
// Tens of a converted value, as the float the readout draws; no number stays none.
float Tens(float value, double factor) {
    // Truncates toward zero, not to the nearest ten: 2438 m is 7998.7 ft and gives 7990, and -1.5
    // m/s is -295.3 ft/min and gives -290.
    const double v = 10.0 * std::trunc(static_cast<double>(value) * factor / 10.0);
    // The bound sits just under the largest float, about 3.4e38, because converting a double
    // beyond that range is undefined. Infinities and NaN also come out as NAN.
    return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : NAN;
}
}  // namespace

DisplayCruise::DisplayCruise() = default;
DisplayCruise::~DisplayCruise() = default;

void DisplayCruise::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayCruise",
                        {"%Z% DisplayCruise KT-P-0001-03-1529 DisplayCruise.cpp 1.3",
                         "%Z% DisplayCruise KT-P-0001-03-1529 DisplayCruiseInit.cpp 1.4",
                         "%Z% DisplayCruise KT-P-0001-03-1529 DisplayCruise.h 1.2"});
    title_.RegisterIdents();
}

void DisplayCruise::InitTitle(const DisplayItemPlacement& p) {
    Place(title_, p, 50, 0, 100, 10);
    Place(engTitle_, p, 5, 0, 80, 10);
    Place(airTitle_, p, 5, 45, 80, 10);
}

void DisplayCruise::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    InitTitle(base);
    // Entry k fills caption_[k], so the rows must keep the order of the Caption enum, not their
    // order on the screen: VIB comes last although it stands at 25. A null unit selects the
    // single-label form.
    const struct {
        double y;
        const char *label, *unit;
        bool dashes;
    } captions[kCaptions] = {{6, "F.USED", "KG", false}, {20, "OIL", "QT", false}, {30, "N1", nullptr, true},
                             {35, "N2", nullptr, true},  {40, "N3", nullptr, true}, {25, "VIB", nullptr, false}};
    for (int k = 0; k < kCaptions; ++k) {
        Place(caption_[k], base, 35, captions[k].y, 30, 10);
        if (captions[k].unit) {
            caption_[k].SetLabels(captions[k].label, captions[k].unit);
        } else {
            caption_[k].SetLabel(captions[k].label);
            caption_[k].SetLabelOnly();
        }
        if (captions[k].dashes)
            caption_[k].ShowDashes();
        else
            caption_[k].HideDashes();
    }
    const double x[2] = {17.5, 67.5};
    for (int e = 0; e < 2; ++e) {
        Place(fuelUsed_[e], base, x[e], 10, 15, 8);
        fuelUsed_[e].SetFormat(false, true, true);
        Place(oil_[e], base, x[e], 22, 15, 8);
        oil_[e].SetFormat(true, true, true);
        // All three vibration rows are placed, at 33, 38 and 43, because the record tells only at
        // paint time whether the third is wanted.
        for (int row = 0; row < kVibRows; ++row) {
            Place(vib_[row][e], base, x[e], 33 + 5 * row, 15, 10);
            vib_[row][e].SetFormat(true, true, true);
        }
    }
    // Midway between the engine columns at 17.5 and 67.5, with the same width as their readouts.
    Place(totalFuelUsed_, base, 42.5, 14, 15, 8);
    totalFuelUsed_.SetFormat(false, true, true);
    const auto Label = [&](SdText& t, double lx, double ly, const char* text, bool centred) {
        Place(t, base, lx, ly, 10, 10);
        t.SetText(text, true, centred, false, false);
    };
    // The layout is read only here, so a later change to layout_ moves nothing until Initialise
    // runs again.
    const CruiseLayout& l = layout_;
    Label(cabinRateLabel_, l.cabinTitleLeft, l.rateTop - 4, "CAB V/S", false);
    Place(cabinRate_, base, l.cabinValueLeft, l.rateTop, 20, 10);
    cabinRate_.SetUnits("FT/MN", false, true, false);
    Label(cabinAltitudeLabel_, l.cabinTitleLeft, l.altitudeTop - 4, "CAB ALT", false);
    Place(cabinAltitude_, base, l.cabinValueLeft, l.altitudeTop, 20, 10);
    cabinAltitude_.SetUnits("FT", false, true, false);
    Label(elevationLabel_, 50, l.elevationTop, "LDG ELEV", true);
    // Placed for its anchor: DrawLandingElevation writes AUTO or MAN there itself instead of
    // drawing this item.
    Label(selection_, 65, l.elevationTop, "AUTO", false);
    Place(elevation_, base, 70, l.elevationTop, 20, 10);
    elevation_.SetUnits("FT", false, true, false);
    Place(delta_, base, l.deltaLeft, l.deltaTop, 2, 2);
    delta_.SetDirection(SystemTriangle::kUp);
    Label(deltaLabel_, l.deltaLabelLeft, l.deltaTop, "P", true);
    Place(differential_, base, l.deltaValueLeft, l.deltaTop, 20, 10);
    differential_.SetUnits("PSI", true, true, false);
    Place(fuselage_, base, 2, 62, 68, 26);
    Place(arrow_, base, l.arrowLeft, l.arrowTop, 8, 4);
    Place(compactVs_, base, l.pointerLeft, l.pointerTop, 10, 14);
    compactVs_.SetCompact();
    const draw::Point rc = Right(compactVs_);
    const auto S = [this](double n) { return compactVs_.ScaleLength(n); };
    // A square of 100 scaled units that starts 30 left of and 5 above the dial's right-hand point.
    // At scale 1 with that point at (500, 400) it spans 470 to 570 across and 395 to 495 down. It
    // depends on the dial having been placed first.
    mask_ = draw::Rect{rc.x - S(30), rc.y - S(5), rc.x - S(30) + S(100), rc.y - S(5) + S(100)};
}

void DisplayCruise::Update() {
    if (!usable_) return;
    // Derived again from block_ on each paint, so page_ need not survive from Initialise.
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    const unsigned char* d = page_;
    title_.DrawTitle("CRUISE", true);
    airTitle_.DrawTitle("AIR", false);
    engTitle_.DrawTitle("ENG", false);
    DrawEngines(d);
    DrawCabinVs(d);
    DrawCabinValues(d);
    DrawDeltaP(d);
    DrawLandingElevation(d);
    DrawFuselage(d);
}

void DisplayCruise::DrawEngines(const unsigned char* d) {
    const bool threeSpool = d[cr::kThreeSpool] != 0;
    for (int k = 0; k < kCaptions; ++k)
        if (k != kN3Caption || threeSpool) caption_[k].Draw();
    std::int32_t states[2];
    float total = 0.0f;
    for (int e = 0; e < 2; ++e) {
        const float used = Float(d, cr::kFuelUsed + 8 * e);
        states[e] = Int(d, sdpage::StateOf(cr::kFuelUsed + 8 * e));
        fuelUsed_[e].Draw(used, states[e]);
        // Both amounts are added whatever their states; a bad one shows only in totalState_.
        // States 1 and 2 give the full sum with state 2.
        total += used;
        // Oil and vibration fields lie a whole engine stride apart, unlike the fuel values, which
        // are 8 bytes apart.
        const std::size_t v = cr::kEngineStride * e;
        oil_[e].Draw(Float(d, cr::kOilQuantity + v), Int(d, sdpage::StateOf(cr::kOilQuantity + v)));
        const std::size_t at[kVibRows] = {cr::kVibN1, cr::kVibN2, cr::kVibN3};
        // kVibN3 is 2, so without a third spool just the N1 and N2 rows are drawn, matching the
        // caption left out above.
        for (int row = 0; row < (threeSpool ? kVibRows : kVibN3); ++row)
            vib_[row][e].Draw(Float(d, at[row] + v), Int(d, sdpage::StateOf(at[row] + v)));
    }
    // The total is normal only while both engines' values are.
    totalState_ = states[0] == 1 && states[1] == 1 ? 1 : 2;
    totalFuelUsed_.Draw(total, totalState_);
}

void DisplayCruise::DrawCabinVs(const unsigned char* d) {
    const float rate = Float(d, cr::kVerticalSpeed);
    // Any mode but 0 replaces the dial with an arrow. The limits are in the record's m/s, so a
    // rate within about 20 ft/min of zero, or one that is NaN, shows no arrow.
    if (Int(d, cr::kMode) != 0) {
        if (rate > 0.1f)
            arrow_.Draw(true, White);
        else if (rate < -0.1f)
            arrow_.Draw(false, White);
        return;
    }
    compactVs_.Draw(rate, Int(d, sdpage::StateOf(cr::kVerticalSpeed)));
    // Erases whatever part of the dial lies under the mask. Update draws the cabin values and the
    // fuselage after this, so the fill cannot remove them.
    display_->FillRect(mask_, Black);
}

void DisplayCruise::PrepareCabinValues(const unsigned char* d) {
    rateValue_ = Tens(Float(d, cr::kVerticalSpeed), kFpmPerMps);
    rateState_ = Int(d, sdpage::StateOf(cr::kVerticalSpeed));
    altitudeValue_ = Tens(Float(d, cr::kCabinAltitude), kFeetPerMetre);
    altitudeState_ = Int(d, sdpage::StateOf(cr::kCabinAltitude));
}

void DisplayCruise::DrawCabinValues(const unsigned char* d) {
    cabinRateLabel_.Draw(White);
    cabinAltitudeLabel_.Draw(White);
    // Has to come before the two draws, which read only the members it sets.
    PrepareCabinValues(d);
    cabinRate_.DrawEx(rateValue_, rateState_, Black);
    cabinAltitude_.DrawEx(altitudeValue_, altitudeState_, Black);
}

void DisplayCruise::DrawDeltaP(const unsigned char* d) {
    delta_.Draw(White);
    deltaLabel_.Draw(White);
    // Pascals to psi: 55000 Pa gives about 7.98.
    differential_.DrawScaled(Float(d, cr::kDifferential), Int(d, sdpage::StateOf(cr::kDifferential)), kPsiPerPascal);
}

void DisplayCruise::DrawLandingElevation(const unsigned char* d) {
    elevationLabel_.Draw(White);
    // No state is read for the elevation; it is drawn with state 1 every time.
    elevation_.DrawScaled(Float(d, cr::kLandingElevation), 1, kFeetPerMetre);
    DrawLabel(display_, selection_.GetAnchor(), d[cr::kElevationManual] ? "MAN" : "AUTO", Green,
              DisplayItemFlag::Font213);
}

void DisplayCruise::DrawFuselage(const unsigned char* d) {
    // While the zone data flag is clear the temperatures (-1 there) show as invalid.
    const std::int32_t state = d[cr::kZoneValid] ? 1 : 2;
    SdFusalage::Zone zones[cr::kZones];
    // The zone floats are packed 4 bytes apart without states of their own, so one flag settles
    // them all.
    for (int z = 0; z < cr::kZones; ++z) zones[z] = {Float(d, cr::kZone + 4 * z), state};
    fuselage_.DrawWideBody(zones);
}
