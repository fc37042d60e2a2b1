/*
 * Turns mouse events on four keys and two hinged plates into output bytes, and shows lamps read
 * from an input area. IsFitValid finds both areas in the shared block and picks the key picture,
 * so it must have succeeded before Initialise or Process can use them. Process then has two paths.
 * In external mode the keys are redrawn from the block and the mouse is ignored; otherwise the
 * keys are worked first, their bytes written, and the plates moved last.
 */
#include "CEmrPwrPanel.h"

#include "PanelControls.h"

namespace {
constexpr int kKeyY = 65;
constexpr int kBlackCall = 1, kRedCall = 2;
}  // namespace

CEmrPwrPanel::CEmrPwrPanel()
    : BasePanel("%Z% EmergencyPwr KT-P-0001-03-2033 Z26_EmerPwrPanel.cpp $Revision: 1.4 $ ",
                "%Z% EmergencyPwr KT-P-0001-03-2033 Z26_EmerPwrPanel.h $Revision: 1.2 $ ") {}

bool CEmrPwrPanel::IsFitValid() {
    // Fits 7 to 13 are accepted, and 10 to 13 count as narrow. On refusal the area pointers and
    // the picture keep their earlier values.
    if (!Block() || aircraftFit_ < 7 || aircraftFit_ > 13) return false;
    narrow_ = aircraftFit_ >= 10;
    using namespace small_panel_areas;
    out_ = PanelAreaAt<FourKeyPanelOutputs>(Block(), narrow_ ? kEmerElecNarrowOutput : kEmerElecOutput);
    in_ = PanelAreaAt<FourKeyPanelInputs>(Block(), narrow_ ? kEmerElecNarrowInput : kEmerElecInput);
    CopyText(keyPicture_, narrow_ ? "Buttons\\SmokeOff" : "Buttons\\DotsOnBlue", sizeof keyPicture_);
    return true;
}

bool CEmrPwrPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Emergency Pwr Panel items", "CEmrPwrPanel", x, y, true)) return false;
    const PanelButtonDesc keys[kButtonCount] = {
        ButtonAt(folder, keyPicture_, 0, originX_, originY_, 100, kKeyY, false, false, 1.0),
        ButtonAt(folder, "Buttons\\CallBtn", 1, originX_, originY_, 45, kKeyY, true, true, scale_),
        ButtonAt(folder, "Buttons\\CallBtn", 2, originX_, originY_, 215, kKeyY, true, true, scale_),
        ButtonAt(folder, "Buttons\\FaultRed", 3, originX_, originY_, 160, kKeyY, false, false, 1.0)};
    for (int i : {0, 3, 1, 2})
        if (!InitialiseControl(*this, buttons_[i], keys[i])) return false;
    // On both bodies key 0 starts released and key 3 pressed.
    buttons_[0].SetPressed(false);
    buttons_[3].SetPressed(true);
    // Each plate sits over its call key: red at x 210 over key 2 at 215, black at 40 over key 1 at
    // 45.
    if (!InitialiseControl(*this, redPlate_,
                           ButtonAt(folder, "Guards\\RedPlate", 1, originX_, originY_, 210, 45, false, false, scale_)))
        return false;
    if (!InitialiseControl(*this, blackPlate_,
                           ButtonAt(folder, "Guards\\BlackPlate", 2, originX_, originY_, 40, 45, false, false, scale_)))
        return false;
    initialised_ = true;
    return true;
}

void CEmrPwrPanel::SetDefaultState() {
    buttons_[0].SetPressed(narrow_);
    buttons_[3].SetPressed(true);
}

void CEmrPwrPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // The reset comes before the keys are processed, so the bytes written below already reflect
    // it.
    if (in_->resetRequest) SetDefaultState();
    const bool test = in_->lampTest != 0;
    for (int i : {0, 3}) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    buttons_[kRedCall].ProcessOnOff(&event, false, test);
    // A closed plate holds the call byte at 0, even if the key beneath reports itself pressed.
    out_->button[kRedCall] = !redPlate_.IsClosed() && buttons_[kRedCall].IsPressed() ? 1 : 0;
    buttons_[kBlackCall].ProcessOnOff(&event, false, test);
    out_->button[kBlackCall] = !blackPlate_.IsClosed() && buttons_[kBlackCall].IsPressed() ? 1 : 0;
    // The plates move after the keys are read, so the click that opens a plate is judged against
    // the plate as it was still closed.
    redPlate_.HandleMouse(event);
    blackPlate_.HandleMouse(event);
}

void CEmrPwrPanel::WriteOutputs() {
    // Despite the name, the button bytes are the source here: they and the lamps are handed on to
    // refresh the keys.
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
}

void CEmrPwrPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    buttons_[0].Draw(dc);
    buttons_[3].Draw(dc);
    blackPlate_.Draw(dc);
    redPlate_.Draw(dc);
    // A call key is drawn over its plate, and only while that plate is open.
    if (!blackPlate_.IsClosed()) buttons_[kBlackCall].Draw(dc);
    if (!redPlate_.IsClosed()) buttons_[kRedCall].Draw(dc);
}
