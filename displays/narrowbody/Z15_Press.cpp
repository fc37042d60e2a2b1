// The narrow-body CAB PRESS page: its idents, placement and the two parts it
// draws its own way.
#include "Z15_Press.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "SdCabPressFields.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
namespace cp = sdpage::cabpress;

namespace {
bool identsRegistered = false;
constexpr double kFeetPerMetre = 3.28084;
// In the narrow-body record the word that the wide body's mode takes asks for
// the landing elevation; the first opening float is the valve's flag.
constexpr std::size_t kElevationShown = cp::kMode;
constexpr std::size_t kOutflowFlag = cp::kForwardOpening;
constexpr std::size_t kOutflowOpening = cp::kAftOpening;
}  // namespace

Z15_Press::Z15_Press() = default;
Z15_Press::~Z15_Press() = default;

void Z15_Press::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15_Press",
                        {"%Z% Z15_Press KT-P-0001-03-2515 Z15_Press.cpp 1.2",
                         "%Z% Z15_Press KT-P-0001-03-2515 Z15_Press.h 1.1"});
    DisplayCabPressure::ReportVersion();
}

void Z15_Press::Initialise(const DisplayHeadPlacement& placement) {
    outline_.SetNarrowBody();
    DisplayCabPressure::Initialise(placement);
    DisplayItemPlacement base;
    if (!sdplace::PagePlacement(placement, base)) return;
    // The one outflow valve; the base's second stays where it is, never drawn.
    sdplace::Place(outflow_[0], base, kOutflowX, 60, 15, 15);
    outflow_[0].SetSide(0);
}

void Z15_Press::DrawOutflowValves(const unsigned char* d) {
    const bool flag = GetField<float>(d, kOutflowFlag) > 0.5f;
    outflow_[0].DrawNarrowBody(GetField<float>(d, kOutflowOpening), flag, true, true);
}

void Z15_Press::DrawLandingElevation(const unsigned char* d) {
    if (GetField<std::int32_t>(d, kElevationShown) == 0) return;
    elevation_.DrawScaled(GetField<float>(d, cp::kLandingElevation), 1, kFeetPerMetre);
    elevationLabel_.Draw(White);
    sdplace::DrawLabel(display_, selection_.GetAnchor(), d[cp::kElevationManual] ? "MAN" : "AUTO", Green,
                       DisplayItemFlag::Font213);
}
