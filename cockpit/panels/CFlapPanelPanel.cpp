/*
 * Keeps the flap lever and its detent bytes in step. Normally the mouse moves the lever and
 * Process writes the resulting position as one set byte; in external mode the bytes move the lever
 * instead. Select changes both sides at once for callers that do not use the mouse.
 */
#include "CFlapPanelPanel.h"

#include "PanelControls.h"

namespace {
// The order counts: the lever position is used directly as the detent number, from 0 for UP to 4
// for FULL.
constexpr LeverStop kStops[] = {{"FlapHandle\\FlapUp.bmp", 0, 29},
                                {"FlapHandle\\Flap1.bmp", 30, 47},
                                {"FlapHandle\\Flap2.bmp", 51, 59},
                                {"FlapHandle\\Flap3.bmp", 60, 74},
                                {"FlapHandle\\FlapFull.bmp", 75, 100}};
}  // namespace

CFlapPanelPanel::CFlapPanelPanel()
    : BasePanel("%Z% ApuFirePanel KT-P-0001-03-2026 ApuFirePanel.cpp $Revision: 1.1 $ ",
                "%Z% FlapPanel KT-P-0001-03-2026  Z26_FlapPanel $Revision: 1.1 $ ") {}

const LeverDesc& CFlapPanelPanel::LeverTable() {
    static const LeverDesc table = LeverFromStops(70, 30, kStops);
    return table;
}

// Besides answering the question this sets area_, which the other methods dereference, so it has
// to succeed before the panel is used.
bool CFlapPanelPanel::IsFitValid() {
    area_ = PanelAreaForFit<FlapPanelArea>(Block(), aircraftFit_);
    return area_ != nullptr;
}

bool CFlapPanelPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Flt Ctl panel items", "CFlapPanelPanel", x, y, true)) return false;
    if (!InitialiseControl(*this, lever_, LeverAt(LeverTable(), folder, originX_, originY_, scale_))) return false;
    initialised_ = true;
    return true;
}

void CFlapPanelPanel::WriteDetent(int detent) {
    // Every byte is rewritten, so the old detent is cleared in the same call: detent 2 sets byte 2
    // and zeroes the rest.
    for (int i = 0; i < FlapPanelArea::kDetentCount; ++i) area_->detent[i] = i == detent ? 1 : 0;
}

void CFlapPanelPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(area_->external)) {
        RefreshFromBlock();
        return;
    }
    lever_.Process(event);
    const int p = lever_.GetPosition();
    // A position outside 0 to 4 leaves the last detent in the bytes.
    if (p >= 0 && p <= kFull) WriteDetent(p);
}

void CFlapPanelPanel::RefreshFromBlock() {
    if (!initialised_) return;
    int detent = 0;
    // The lowest set byte wins: with 2 and 4 both set the lever goes to 2.
    if (!area_->detent[0])
        for (int i = 1; i < FlapPanelArea::kDetentCount; ++i)
            if (area_->detent[i]) {
                detent = i;
                break;
            }
    lever_.SetPosition(detent);
}

void CFlapPanelPanel::Select(int detent) {
    if (!initialised_ || detent < 0 || detent > kFull) return;
    // The lever has to move too, because the next Process writes the bytes again from its
    // position.
    lever_.SetPosition(detent);
    WriteDetent(detent);
}

void CFlapPanelPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    lever_.Draw(dc);
}
