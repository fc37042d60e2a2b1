// The CAB PRESS page: its idents, placement and paint from the SD record.
#include "DisplayCabPressure.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdCabPressFields.h"
#include "SdPageData.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
namespace cp = sdpage::cabpress;

namespace {
bool identsRegistered = false;
// The landing elevation is shown in FT; 500 m corresponds to about 1640 ft.
constexpr double kFeetPerMetre = 3.28084;

float Float(const unsigned char* d, std::size_t at) { return GetField<float>(d, at); }
std::int32_t Int(const unsigned char* d, std::size_t at) { return GetField<std::int32_t>(d, at); }
}  // namespace

DisplayCabPressure::DisplayCabPressure() = default;
DisplayCabPressure::~DisplayCabPressure() = default;

void DisplayCabPressure::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayCabPressure",
                        {"%Z% DisplayCabPressure KT-P-0001-03-1527 DisplayCabPressure.cpp 1.3",
                         "%Z% DisplayCabPressure KT-P-0001-03-1527 DisplayCabPressureInit.cpp 1.4",
                         "%Z% DisplayCabPressure KT-P-0001-03-1527 DisplayCabPressure.h 1.2"});
    title_.RegisterIdents();
}

// PagePlacement both decides whether the page can be used and fills base, so it must run before
// the Init parts. If it fails, nothing is placed and Update draws nothing.
void DisplayCabPressure::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    InitTitle(base);
    InitDeltaP(base);
    InitCabinVs(base);
    InitCabinAltitude(base);
    InitOutline(base);
    InitOutflowValves(base);
    InitLandingElevation(base);
    InitPacks(base);
}

void DisplayCabPressure::InitTitle(const DisplayItemPlacement& p) { Place(title_, p, 0, 0, 100, 10); }
// The numbers after p are x, y, width and height. The three dials share y 12 and the size 20 by 28
// and stand 30 apart at x 10, 40 and 70, so a change to one should be carried to the others to
// keep the row even.
void DisplayCabPressure::InitDeltaP(const DisplayItemPlacement& p) { Place(deltaP_, p, 10, 12, 20, 28); }
void DisplayCabPressure::InitCabinVs(const DisplayItemPlacement& p) { Place(cabinVs_, p, 40, 12, 20, 28); }
void DisplayCabPressure::InitCabinAltitude(const DisplayItemPlacement& p) { Place(cabinAltitude_, p, 70, 12, 20, 28); }
void DisplayCabPressure::InitOutline(const DisplayItemPlacement& p) { Place(outline_, p, 10, 45, 80, 30); }

// Entry 0 is the forward valve and entry 1 the aft one, the order DrawOutflowValves and GetOutflow
// rely on.
void DisplayCabPressure::InitOutflowValves(const DisplayItemPlacement& p) {
    Place(outflow_[0], p, 49, 60, 15, 15);
    Place(outflow_[1], p, 70, 60, 15, 15);
    outflow_[0].SetSide(0);
    outflow_[1].SetSide(1);
}

void DisplayCabPressure::InitLandingElevation(const DisplayItemPlacement& p) {
    Place(elevationLabel_, p, 40, 1, 10, 10);
    elevationLabel_.SetText("LDG ELEV", true, true, false, false);
    Place(selection_, p, 65, 1, 10, 10);
    // This text is not what the paint shows: DrawLandingElevation takes the anchor of selection_
    // and writes AUTO or MAN there itself.
    selection_.SetText("AUTO", true, false, false, false);
    Place(elevation_, p, 70, 1, 20, 10);
    elevation_.SetUnits("FT", false, true, true);
}

// Each triangle points up and sits above its label, at y 78 against 82, sharing the label's x.
void DisplayCabPressure::InitPacks(const DisplayItemPlacement& p) {
    const char* const names[2] = {"PACK 1", "PACK 2"};
    const double x[2] = {10, 90};
    for (int i = 0; i < 2; ++i) {
        Place(packTriangle_[i], p, x[i], 78, 3, 3);
        packTriangle_[i].SetDirection(SystemTriangle::kUp);
        Place(packLabel_[i], p, x[i], 82, 10, 10);
        packLabel_[i].SetText(names[i], true, true, false, false);
    }
}

// The record pointer is taken from the block again at every paint and handed to the parts. These
// are virtual, so a derived page can replace one and keep this order, in which the outflow valves
// are painted after the hull outline.
void DisplayCabPressure::Update() {
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    title_.DrawTitle("CAB PRESS", true);
    DrawDeltaP(page_);
    DrawCabinVs(page_);
    DrawCabinAltitude(page_);
    DrawOutline(page_);
    DrawOutflowValves(page_);
    DrawLandingElevation(page_);
    DrawPacks(page_);
}

// The dial gets the value together with its state, whose offset StateOf derives from the value's
// own offset. The two dials below work the same way.
void DisplayCabPressure::DrawDeltaP(const unsigned char* d) {
    deltaP_.Draw(Float(d, cp::kDifferential), Int(d, sdpage::StateOf(cp::kDifferential)));
}
void DisplayCabPressure::DrawCabinVs(const unsigned char* d) {
    cabinVs_.Draw(Float(d, cp::kVerticalSpeed), Int(d, sdpage::StateOf(cp::kVerticalSpeed)));
}
void DisplayCabPressure::DrawCabinAltitude(const unsigned char* d) {
    cabinAltitude_.Draw(Float(d, cp::kCabinAltitude), Int(d, sdpage::StateOf(cp::kCabinAltitude)));
}
void DisplayCabPressure::DrawOutline(const unsigned char* d) { outline_.Draw(d); }

void DisplayCabPressure::DrawOutflowValves(const unsigned char* d) {
    // Mode 0 alone means manual, and one reading serves both valves. The MAN beside the landing
    // elevation comes from a different byte, so the two indications can differ.
    const bool man = Int(d, cp::kMode) == 0;
    outflow_[0].DrawWithMan(Float(d, cp::kForwardOpening), man);
    outflow_[1].DrawWithMan(Float(d, cp::kAftOpening), man);
}

void DisplayCabPressure::DrawLandingElevation(const unsigned char* d) {
    elevationLabel_.Draw(White);
    const SdText& s = selection_;
    // Any nonzero byte selects MAN.
    DrawLabel(display_, s.GetAnchor(), d[cp::kElevationManual] ? "MAN" : "AUTO", Green, DisplayItemFlag::Font213);
    elevation_.DrawScaled(Float(d, cp::kLandingElevation), 1, kFeetPerMetre);
}

// A nonzero byte turns the pack's triangle green, zero leaves it white; the label does not change.
void DisplayCabPressure::DrawPacks(const unsigned char* d) {
    for (int i = 0; i < 2; ++i) {
        packLabel_[i].Draw(White);
        packTriangle_[i].Draw(d[cp::kPack + i] ? Green : White);
    }
}
