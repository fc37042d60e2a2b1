// The COND page: its idents and its placement.
#include "DisplayCond.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;

namespace {
bool identsRegistered = false;

// Labels must go through here before their edges are read, since the boxes and lines of the page
// are built from those edges.
void PlaceText(SdText& t, const DisplayItemPlacement& base, double x, double y, double w, double h,
               const char* text) {
    Place(t, base, x, y, w, h);
    t.SetText(text, true, true, false, false);
}
}  // namespace

DisplayCond::DisplayCond() = default;
DisplayCond::~DisplayCond() = default;

void DisplayCond::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayCond",
                        {"%Z% DisplayCond KT-P-0001-03-1528 DisplayCond.cpp 1.3",
                         "%Z% DisplayCond KT-P-0001-03-1528 DisplayCondInit.cpp 1.4",
                         "%Z% DisplayCond KT-P-0001-03-1528 DisplayCondUpdate.cpp 1.5",
                         "%Z% DisplayCond KT-P-0001-03-1528 DisplayCond.h 1.2"});
    title_.RegisterIdents();
}

// Works in two stages: items are placed in page units, then the boxes, clear areas and pipes are
// computed in pixels from the placed items' edges. Moving an item therefore carries its pipes
// along, but an item must be placed before anything that reads its edges.
void DisplayCond::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    const double scale = placement.scale;
    // Lengths are scaled through title_, so the title has to be placed before the first use of S.
    const auto S = [this](double n) { return title_.ScaleLength(n); };

    Place(title_, base, 2, 0, 100, 10);
    // The controls stand 12 apart: control 0 at controlX_ + 12, control 6 at controlX_ + 84.
    for (int c = 0; c < kZoneControls; ++c) Place(control_[c], base, controlX_ + 12 + 12 * c, controlY_, 8, 10);
    // The row shares one pair of end labels, cold on its first control and hot on its last. The
    // forward cargo control stands alone and carries both.
    control_[0].ShowColdLabel();
    control_[kZoneControls - 1].ShowHotLabel();
    Place(forwardControl_, base, 27, 70, 8, 10);
    forwardControl_.HideValue();
    forwardControl_.ShowColdLabel();
    forwardControl_.ShowHotLabel();
    Place(bulkControl_, base, 68, 70, 8, 10);
    bulkControl_.HideValue();
    Place(outline_, base, outlineX_, outlineY_, 96, 18);
    PlaceText(fwdLabel_, base, 32.5, 57, 15, 0, "FWD");
    PlaceText(bulkLabel_, base, 68, 57, 15, 0, "BULK");
    const draw::Point fwd = Left(fwdLabel_), bulk = Left(bulkLabel_);
    const int fwdRight = fwdLabel_.GetRect().right, bulkRight = bulkLabel_.GetRect().right;
    // Both cargo boxes grow from their labels: 70 units out to the left, 30 up and 50 down, with
    // the right edge flush with the label's.
    forwardCargo_ = draw::Rect{fwd.x - S(70), fwd.y - S(30), fwdRight, fwd.y + S(50)};
    bulkCargo_ = draw::Rect{bulk.x - S(70), bulk.y - S(30), bulkRight, bulk.y + S(50)};
    const draw::Point bulkTop = Top(bulkControl_);
    bulkFrame_ = draw::Rect{bulkTop.x - S(70), bulkTop.y - S(5), bulkTop.x + S(70), bulkTop.y + S(100)};
    const draw::Point fwdTop = Top(forwardControl_);
    // Points 0 and 2 both use the forward label's y, so they stay level even if the BULK label
    // moves. Points 1 and 3 sit at their control's x, 10 units above the box's bottom edge.
    cargoPoint_[0] = draw::Point{forwardCargo_.left + S(120), fwd.y};
    cargoPoint_[1] = draw::Point{fwdTop.x, forwardCargo_.bottom - S(10)};
    cargoPoint_[2] = draw::Point{bulkCargo_.left + S(130), fwd.y};
    cargoPoint_[3] = draw::Point{bulkTop.x, bulkCargo_.bottom - S(10)};
    // These areas are built around the points above and follow them, but the margins are not
    // uniform: this one reaches 5 up and 30 down, the next two 10 up and 20 down.
    cargoClear_[0] = draw::Rect{cargoPoint_[1].x - S(20), cargoPoint_[1].y - S(5), cargoPoint_[1].x + S(20),
                                cargoPoint_[1].y + S(30)};
    cargoClear_[1] = draw::Rect{cargoPoint_[3].x - S(30), cargoPoint_[3].y - S(10), cargoPoint_[3].x + S(30),
                                cargoPoint_[3].y + S(20)};
    cargoClear_[2] = draw::Rect{bulkTop.x - S(30), bulkTop.y - S(10), bulkTop.x + S(30), bulkTop.y + S(20)};
    // Both ends share the control's x, giving a vertical line from the control's top to the box's
    // bottom edge.
    bulkLine_ = draw::Rect{bulkTop.x, bulkTop.y, bulkTop.x, bulkCargo_.bottom};

    const double hotX[2] = {4, 89}, labelX[2] = {7, 92};
    const char* const number[2] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
        Place(hotAirValve_[i], base, hotX[i], 60, 6, 6);
        PlaceText(hotAirLabel_[i][0], base, labelX[i], 70, 5, 5, "HOT");
        PlaceText(hotAirLabel_[i][1], base, labelX[i], 74, 5, 5, "AIR");
        PlaceText(hotAirLabel_[i][2], base, labelX[i], 78, 5, 5, number[i]);
    }
    Place(manifoldValve_, base, 44, 38, 6, 6);
    Place(coldAirValve_, base, 39, 67, 6, 6);
    PlaceText(coldLabel_, base, 50, 72, 5, 5, "COLD");
    PlaceText(airLabel_, base, 50, 76, 5, 5, "AIR");
    const draw::Point coldTop = Top(coldLabel_);
    const int valveY = coldAirValve_.GetCentreY();
    const draw::Point fwdBottom = Bottom(forwardControl_);
    // The cold-air path runs from the COLD label up to the valve's height, across through the
    // valve, and on to the forward control's x. Its corners meet because neighbouring lines reuse
    // the same coordinates. The last argument is true for a vertical line and has to agree with
    // the end points.
    PixelLine(coldAirLine_[0], scale, display_, draw::Point{coldTop.x, valveY}, coldTop, true);
    PixelLine(coldAirLine_[1], scale, display_, Right(coldAirValve_), draw::Point{coldTop.x, valveY}, false);
    PixelLine(coldAirLine_[2], scale, display_, Left(coldAirValve_), draw::Point{fwdBottom.x, valveY}, false);
    PixelLine(coldAirLine_[3], scale, display_, draw::Point{fwdBottom.x, Left(forwardControl_).y - S(18)},
              draw::Point{fwdBottom.x, forwardCargo_.bottom}, true);

    // Manifold 2 at the controls' bottoms, fed by hot-air valve 2.
    Place(anchor_, base, 15, 50, 5, 5);
    // m2 and m1 are the heights of the two manifolds. anchor_ fixes m1 and also the x of the cargo
    // riser, so moving it shifts manifold 1 as a whole.
    const int m2 = Bottom(control_[0]).y, m1 = Top(anchor_).y;
    const draw::Point hot2 = Top(hotAirValve_[1]), hot1 = Top(hotAirValve_[0]);
    PixelLine(manifold2_[kM2Line], scale, display_, Bottom(control_[0]), draw::Point{hot2.x, m2}, false);
    PixelLine(manifold2_[kM2Riser], scale, display_, hot2, draw::Point{hot2.x, m2}, true);
    // The feeds join each valve from below, at the valve's x.
    const draw::Point below2 = Bottom(hotAirValve_[1]), below1 = Bottom(hotAirValve_[0]);
    PixelLine(manifold2_[kM2Feed], scale, display_, below2, draw::Point{below2.x, Top(hotAirLabel_[1][0]).y}, true);
    // Manifold 1 lower down, fed by hot-air valve 1, rising to controls 1, 4 and 6 and the forward cargo.
    PixelLine(manifold1_[kM1Line], scale, display_, draw::Point{hot1.x, m1}, draw::Point{Bottom(control_[6]).x, m1},
              false);
    const int risers[3] = {1, 4, 6};
    // kM1Riser1 + k needs the three riser indices to be consecutive. The main line ends at control
    // 6, the last riser.
    for (int k = 0; k < 3; ++k) {
        const draw::Point b = Bottom(control_[risers[k]]);
        PixelLine(manifold1_[kM1Riser1 + k], scale, display_, draw::Point{b.x, m1}, b, true);
        const int d = static_cast<int>(10 * scale);
        // The controls share y and height, so their bottoms lie at m2 and each riser ends on
        // manifold 2. The square marks that crossing; its half-width is truncated, so a scale of
        // 0.75 gives 7 pixels.
        crossing_[k] = draw::Rect{b.x - d, b.y - d, b.x + d, b.y + d};
    }
    PixelLine(manifold1_[kM1ValveRiser], scale, display_, hot1, draw::Point{hot1.x, m1}, true);
    const draw::Point anchorTop = Top(anchor_);
    // The forward cargo branch drops from the anchor to the level of the control's bottom, and the
    // next line runs across to it.
    PixelLine(manifold1_[kM1CargoRiser], scale, display_, anchorTop, draw::Point{anchorTop.x, fwdBottom.y}, true);
    PixelLine(manifold1_[kM1CargoLine], scale, display_, draw::Point{anchorTop.x, fwdBottom.y}, fwdBottom, false);
    PixelLine(manifold1_[kM1Feed], scale, display_, draw::Point{below1.x, Top(hotAirLabel_[0][0]).y}, below1, true);
    const draw::Point mvTop = Top(manifoldValve_), mvBottom = Bottom(manifoldValve_);
    // These two lines tie the manifold valve to both manifolds, its top to m2 and its bottom to
    // m1.
    valveLine_[0] = draw::Rect{mvTop.x, mvTop.y, mvTop.x, m2};
    valveLine_[1] = draw::Rect{mvBottom.x, mvBottom.y, mvBottom.x, m1};
    for (int c = 0; c < kZoneControls; ++c) {
        const draw::Point t = Top(control_[c]);
        // An area around each control's top, 20 units to either side, 5 above and 20 below.
        clear_[c] = draw::Rect{t.x - S(20), t.y - S(5), t.x + S(20), t.y + S(20)};
    }
    thin_ = title_.GetThinLineWidth();
}
