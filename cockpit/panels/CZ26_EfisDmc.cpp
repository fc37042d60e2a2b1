/*
 * Handles the display switching of one pilot's side: mouse events move the controls, and each pass
 * copies their state into that side's output area. The side must be chosen first, because
 * IsFitValid uses it to find the areas and Initialise uses it to pick the positions and the
 * selector picture. In external mode Process leaves the output area as it is.
 */
#include "CZ26_EfisDmc.h"

#include "LimitFunctions.h"
#include "PanelArea.h"
#include "PanelControls.h"

namespace {
// Panel positions by layout (wide, narrow) and side: selector, toggle, unit 1, unit 2, glide slope.
struct Place {
    int x, y;
};
constexpr Place kPlaces[2][2][5] = {
    {{{10, 30}, {35, 140}, {30, 205}, {30, 275}, {150, 5}}, {{10, 30}, {35, 140}, {30, 205}, {30, 275}, {10, 5}}},
    {{{15, 28}, {97, 72}, {25, 60}, {150, 60}, {150, 5}}, {{10, 30}, {90, 85}, {17, 72}, {138, 72}, {12, 8}}}};
}  // namespace

CZ26_EfisDmc::CZ26_EfisDmc()
    : BasePanel("%Z% Z26_Rmp KT-P-0001-03-2044 Z26_Rmp.cpp $Revision: 1.2 $ ",
                "%Z% Z26_EfisDmc KT-P-0001-03-2044 Z26_EfisDmc.h $Revision: 1.1 $ ") {}

// Fits 7 to 13 are accepted, and those from 10 up take the narrow areas. The side selects within
// them: side 1 writes 8 bytes beyond side 0 and reads one EfisDmcInputs further on.
bool CZ26_EfisDmc::IsFitValid() {
    if (!Block() || aircraftFit_ < 7 || aircraftFit_ > 13) return false;
    narrow_ = aircraftFit_ >= 10;
    out_ = PanelAreaAt<EfisDmcOutputs>(
        Block(), (narrow_ ? EfisDmcOutputs::kNarrowBodyOffset : EfisDmcOutputs::kOffset) + 8 * side_);
    const std::size_t inputs = narrow_ ? EfisDmcInputs::kNarrowBodyOffset : EfisDmcInputs::kOffset;
    in_ = Block() + inputs + sizeof(EfisDmcInputs) * side_;
    return true;
}

bool CZ26_EfisDmc::Initialise(const char* folder, int y, int x, int side) {
    // Clamped before it serves as an index and an address step, so -2 becomes 0 and 5 becomes 1.
    side_ = LimitInt(0, side, 1);
    if (!BeginInitialise("Initialising EFIS DMC Items", "CZ26_EfisDmc", x, y, true)) return false;
    const Place* p = kPlaces[narrow_ ? 1 : 0][side_];
    if (!InitialiseControl(*this, toggle_,
                           ButtonAt(folder, "Buttons\\ResetButton", 9, originX_, originY_, p[1].x, p[1].y, true, true,
                                    scale_)))
        return false;
    for (int u = 0; u < 2; ++u)
        if (!InitialiseControl(*this, units_[u],
                               ButtonAt(folder, "Buttons\\DuKnob", 9, originX_, originY_, p[2 + u].x, p[2 + u].y, false,
                                        true, scale_)))
            return false;
    if (!InitialiseControl(*this, selector_,
                           KnobAt(folder, side_ == 0 ? "Knobs\\EfisDmcL" : "Knobs\\EfisDmcR", p[0].x, p[0].y, originX_,
                                  originY_, 0x0B, scale_)))
        return false;
    if (!InitialiseControl(*this, glideSlope_,
                           ButtonAt(folder, "Buttons\\GpwsGs", 9, originX_, originY_, p[4].x, p[4].y, true, false,
                                    scale_)))
        return false;
    toggleEdge_.SetBool(false);
    toggleState_ = 0;
    initialised_ = true;
    return true;
}

void CZ26_EfisDmc::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) return;
    selector_.HandleMouse(event);
    out_->selector = static_cast<std::uint8_t>(selector_.GetPosition());
    toggle_.ProcessOnOff(&event, false, false);
    toggleEdge_.SetBool(toggle_.IsPressed());
    // Counts presses, not the time held: the first press sends 1, holding keeps it, and the next
    // press after a release sends 0.
    if (toggleEdge_.Rose()) toggleState_ = toggleState_ ? 0 : 1;
    out_->toggle = toggleState_;
    for (int u = 0; u < 2; ++u) {
        units_[u].ProcessOnOff(&event, false, false);
        // Inverted: a pressed key sends 0 and a released one sends 1.
        out_->unitOff[u] = units_[u].IsPressed() ? 0 : 1;
    }
    glideSlope_.Process(&event, in_[0] != 0, in_[1] != 0, false);
    out_->glideSlope = glideSlope_.IsPressed() ? 1 : 0;
}

void CZ26_EfisDmc::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    // The body decides only what is drawn; Process runs the selector and the glide-slope key on
    // both.
    if (!narrow_) selector_.Draw(dc);
    toggle_.Draw(dc);
    for (CButtonClass& u : units_) u.Draw(dc);
    if (narrow_) glideSlope_.Draw(dc);
}
