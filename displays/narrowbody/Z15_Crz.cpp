/*
 * Paints the CRUISE page by combining items placed here for the narrow body with the cabin and
 * landing-elevation drawing of DisplayCruise. Initialise sets the layout numbers, runs both base
 * initialisers and then places the engine and cabin items; Update relies on that and returns early
 * while the page is not usable. Each paint uses two views of the same block: page_, which points
 * at the whole SD record, and a Z15PageData copy, read by offsets that count from the page area.
 */
#include "Z15_Crz.h"

#include <cmath>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "FiniteField.h"
#include "SdCruiseFields.h"
#include "SdPageData.h"
#include "SdPagePlacement.h"
#include "Z15PageData.h"

using namespace DisplayColour;
using sdplace::Place;

namespace {
bool identsRegistered = false;
bool updateRegistered = false;

// CRUISE page data, from block +91080 (the page area).
namespace cr = sdpage::cruise;
using sdpage::InPageArea;
constexpr std::size_t kFuelUsed = InPageArea(cr::kFuelUsed);        // f32, status after it, + 8 e
constexpr std::size_t kOilQuantity = InPageArea(cr::kOilQuantity);  // f32, status after it, + 24 e
constexpr std::size_t kVibrations = InPageArea(cr::kVibN1);
// The offsets 0, 4 and 12 pass over the entry at 8; in Update they go to slots 0, 1 and 3, which
// is the offset divided by 4.
constexpr std::size_t kZones[3] = {InPageArea(cr::kZone), InPageArea(cr::kZone + 4), InPageArea(cr::kZone + 12)};
constexpr std::size_t kAltitudeStatus = InPageArea(sdpage::StateOf(cr::kCabinAltitude));
constexpr std::size_t kRateStatus = InPageArea(sdpage::StateOf(cr::kVerticalSpeed));
}  // namespace

Z15_Crz::Z15_Crz()
    : SdPage("Z15_Crz", "%Z% Z15_Crz KT-P-0001-03-2516 Z15_Crz.cpp 1.2", "%Z% Z15_Crz KT-P-0001-03-2516 Z15_Crz.h 1.2",
             identsRegistered) {}

Z15_Crz::~Z15_Crz() = default;

void Z15_Crz::ReportVersion() {
    SdPage::ReportVersion();
    RegisterClassIdents(updateRegistered, "Z15_Crz update", {"%Z% Z15_Crz KT-P-0001-03-2516 Z15_CrzUpdate.cpp 1.2"});
}

void Z15_Crz::Initialise(const DisplayHeadPlacement& placement) {
    SdPage::Initialise(placement);
    narrowDisplay_ = placement.display;
    narrowBlock_ = placement.block;
    // Set before DisplayCruise::Initialise so that it places its items with these numbers.
    layout_ = CruiseLayout{15, 19, 21, 57, 45, 65, 61, 61, 75, 65 + 15, 61, 80 + 2, 61 - 7};
    DisplayCruise::Initialise(placement);
    DisplayItemPlacement base;
    if (!sdplace::PagePlacement(placement, base)) return;
    InitTitle(base);
    Place(engTitle_, base, 5, 5, 80, 10);
    Place(airTitle_, base, 5, 40, 80, 10);
    for (int e = 0; e < 2; ++e) {
        // The two engines' columns start at 2 and 43, for fuel and oil alike.
        Place(narrowFuelUsed_[e], base, e == 0 ? 17 - 15 : 58 - 15, 15, 15, 8);
        Place(narrowOil_[e], base, e == 0 ? 2 : 43, 31, 15, 14);
        narrowOil_[e].SetFormat(true, true, true);
    }
    Place(dash_[0], base, 31 - 15, 11, 30, 10);
    dash_[0].SetLabels("F.USED", "KG");
    Place(dash_[1], base, 31 - 15, 25, 30, 10);
    dash_[1].SetLabels("OIL", "QT");
    for (CenterDash& d : dash_) d.SlantDashes();
    Place(separator_, base, 63, 10, 5, 30);
    Place(box_[0], base, 8, 25, 5, 5);
    Place(box_[1], base, 48, 25, 5, 5);
    engine_.Initialise(placement);

    Place(rateTitle_, base, 65, 61 - 7, 10, 10);
    rateTitle_.SetText("CAB V/S", true, false, false, false);
    Place(rateUnit_, base, 65 + 18, 61 - 6, 10, 10);
    rateUnit_.SetText("FT/MIN", false, false, false, false);
    Place(rateItem_, base, 61, 61, 20, 10);
    rateItem_.SetFormat(false, true, true);
    Place(altitudeTitle_, base, 65, 75 - 5, 20, 10);
    altitudeTitle_.SetText("CAB ALT", true, false, false, false);
    Place(altitudeUnit_, base, 65 + 18, 75 - 4, 20, 10);
    altitudeUnit_.SetText("FT", false, false, false, false);
    Place(altitudeValueItem_, base, 61, 75, 20, 10);
    altitudeValueItem_.SetFormat(false, true, true);
}

void Z15_Crz::Update() {
    // Counted before the check, so an Update of an unusable page counts too.
    Count();
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    const Z15PageData d(narrowBlock_);
    title_.DrawTitle("CRUISE", true);
    airTitle_.DrawTitle("AIR", true);
    engTitle_.DrawTitle("ENG", true);
    draw::Point top, bottom;
    separator_.GetTopCentre(top);
    separator_.GetBottomCentre(bottom);
    narrowDisplay_->DrawLine(top.x, top.y, bottom.x, bottom.y, engTitle_.GetThickLineWidth(), White);
    for (CenterDash& dash : dash_) dash.Draw();
    for (int e = 0; e < 2; ++e) {
        narrowFuelUsed_[e].DrawValue(d.Float(kFuelUsed + 8 * e), d.Word(kFuelUsed + 4 + 8 * e));
        narrowOil_[e].Draw(d.Float(kOilQuantity + 24 * e), d.Word(kOilQuantity + 4 + 24 * e));
    }
    // The pointer leads into the local copy d, so it is valid only until Update returns.
    engine_.DrawVibrations(d.Bytes() + kVibrations);
    DrawCabinVs(page_);
    rateTitle_.Draw(White);
    altitudeTitle_.Draw(White);
    rateUnit_.Draw(Cyan);
    altitudeUnit_.Draw(Cyan);
    // Prepares the rate and altitude values and states that the two items below draw, so it has to
    // run before them.
    PrepareCabinValues(page_);
    // State 4 leaves the number out while its title and unit stay.
    if (d.Word(kRateStatus) != 4) rateItem_.Draw(rateValue_, rateState_);
    if (d.Word(kAltitudeStatus) != 4) altitudeValueItem_.DrawScaled(altitudeValue_, altitudeState_, 1.0);
    DrawDeltaP(page_);
    DrawLandingElevation(page_);
    SdFusalage::Zone zones[4] = {};
    const int slot[3] = {0, 1, 3};
    for (int z = 0; z < 3; ++z) {
        const float t = d.Float(kZones[z]);
        // A temperature that is not finite gets state 2 in place of 1, with FiniteOr supplying the
        // number to store. Slot 2 is not filled here and keeps its zeros.
        zones[slot[z]] = {static_cast<float>(FiniteOr(t)), std::isfinite(t) ? 1 : 2};
    }
    fuselage_.DrawNarrowBody(zones);
}
