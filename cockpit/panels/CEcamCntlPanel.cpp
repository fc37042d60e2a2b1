/*
 * Turns twenty momentary keys and two display knobs into requests, held flags and a hold counter
 * in the shared block. Process takes the first pressed key in index order, remembers it as the
 * selection and offers that selection to RequestPage every frame until the shown page matches it.
 * Lamps come from the input area, and some keys are handled a second time so that a flashing or
 * CLR lamp replaces the ordinary one. Under external control RefreshFromBlock sets lamps and knobs
 * from the block.
 */
#include "CEcamCntlPanel.h"

#include "GenericBlockMap.h"
#include "PanelControls.h"

namespace {
struct KeyPlace {
    const char* picture;
    int x, y;
};
// The row number is the key index and also the value written as page request, so the order must
// match the Key enum.
constexpr KeyPlace kKeys[CEcamCntlPanel::kKeyCount] = {
    {"Buttons\\EcamTo", 96, 10},     {"Buttons\\EcamEmer", 321, 10},  {"Buttons\\EcamEng", 96, 42},
    {"Buttons\\EcamBleed", 141, 42}, {"Buttons\\EcamPress", 186, 42}, {"Buttons\\EcamElac", 231, 42},
    {"Buttons\\EcamEldc", 276, 42},  {"Buttons\\EcamHyd", 321, 42},   {"Buttons\\EcamCb", 366, 42},
    {"Buttons\\EcamApu", 96, 74},    {"Buttons\\EcamCond", 141, 74},  {"Buttons\\EcamDoor", 186, 74},
    {"Buttons\\EcamWheel", 231, 74}, {"Buttons\\EcamFctl", 276, 74},  {"Buttons\\EcamFuel", 321, 74},
    {"Buttons\\EcamAll", 366, 74},   {"Buttons\\EcamClr", 96, 108},   {"Buttons\\EcamSts", 186, 108},
    {"Buttons\\EcamRcl", 231, 108},  {"Buttons\\EcamClr", 321, 108}};
// A count that reaches 0xF000 goes back to 16, not 0, so a long hold cannot look like a release.
constexpr std::uint16_t kHoldCounterLimit = 0xEFFF;

// Keys whose page is requested without panel power: EMER CANC and ALL to RCL.
bool WorksUnpowered(int key) { return key == 1 || (key >= 15 && key <= 19); }
}  // namespace

CEcamCntlPanel::CEcamCntlPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2041 EcamCntlPanel $Revision: 1.3 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2041 EcamCntlPanel.h $Revision: 1.1 $ ") {
    // -1 stands for no key, as it does in selection_ and pageRequest.
    lastPressed_.SetInt(-1);
}

bool CEcamCntlPanel::Initialise(const char* folder, int y, int x) {
    // The progress text of the panel this one was made from.
    SetErrorText("Initialising Electrical Panel Items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CEcamCntlPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    out_ = PanelAreaAt<EcamPanelOutputs>(Block(), EcamPanelOutputs::kOffset);
    in_ = PanelAreaAt<EcamPanelInputs>(Block(), EcamPanelInputs::kOffset);
    out_->pageRequest = -1;
    for (int i = 0; i < kKeyCount; ++i)
        if (!InitialiseControl(*this, keys_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y, true,
                                        true, scale_)))
            return false;
    if (!InitialiseControl(*this, cover_,
                           ButtonAt(folder, "Guards\\EmerCancel", 1, originX_, originY_, 320, 10, false, false, scale_)))
        return false;
    if (!InitialiseControl(*this, ewdKnob_,
                           ButtonAt(folder, "Buttons\\DuKnob", 9, originX_, originY_, 30, 30, false, true, scale_)))
        return false;
    if (!InitialiseControl(*this, sdKnob_,
                           ButtonAt(folder, "Buttons\\DuKnob", 9, originX_, originY_, 30, 90, false, true, scale_)))
        return false;
    initialised_ = true;
    return true;
}

// A request for the page already shown becomes -1. With page 2 shown, key 4 requests 4; once
// shownPage is 4, the next call gives -1 and the request ends. Without power a page key also
// returns -1, but pageRequest is left as it was.
int CEcamCntlPanel::RequestPage(int key) {
    if (!in_->powered && !WorksUnpowered(key)) return -1;
    out_->pageRequest = in_->shownPage == key ? -1 : key;
    return out_->pageRequest;
}

void CEcamCntlPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    const bool test = in_->lampTest != 0;
    const bool powered = in_->powered != 0;
    if (in_->litKey == EcamPanelInputs::kNoKey) litKey_ = EcamPanelInputs::kNoKey;
    bool held = false;
    // The cover handles the mouse only at the end of Process, so the click that opens it cannot
    // also press the key.
    keys_[kEmerCancel].SetDisabled(cover_.IsClosed());
    for (int i = 0; i < kKeyCount; ++i) {
        // litKey_ is kept between frames, because the loop can stop at a pressed key before it
        // reaches the lit one.
        if (in_->litKey == i) litKey_ = i;
        CButtonClass& key = keys_[i];
        key.ProcessOnOff(&event, litKey_ == i, test);
        if (!key.IsPressed()) continue;
        lastPressed_.SetInt(i);
        held = true;
        // ALL and STS count with or without power, keys 2 to 14 only with it.
        const bool counts = i == kAll || i == kSts || (i >= kEng && i <= kFuel && powered);
        if (counts && ++out_->holdCounter > kHoldCounterLimit) out_->holdCounter = 16;
        break;
    }
    // The range test also keeps the index inside keys_ when no key is to flash.
    const int flash = in_->flashKey;
    if ((flash >= kEng && flash <= kAll) || flash == kSts)
        keys_[flash].ProcessOnOff(&event, Block()[GenericBlock::kHalfSecondFlasher] != 0, test);
    if (!held) out_->holdCounter = 0;

    const bool clrLamp = powered && in_->clrLamp;
    keys_[kClrLeft].ProcessOnOff(&event, clrLamp, test);
    keys_[kClrRight].ProcessOnOff(&event, clrLamp, test);
    if (clrLamp) keys_[kSts].ProcessOnOff(&event, clrLamp, test);
    out_->clrHeld = keys_[kClrLeft].IsPressed() || keys_[kClrRight].IsPressed() ? 1 : 0;
    out_->rclHeld = keys_[kRcl].IsPressed() ? 1 : 0;
    out_->stsHeld = keys_[kSts].IsPressed() ? 1 : 0;

    if (lastPressed_.Changed()) selection_ = lastPressed_.GetInt();
    selection_ = RequestPage(selection_);
    // After release the memory takes the remaining request, normally -1, so pressing the same key
    // again is a change once more.
    if (!held) lastPressed_.SetInt(selection_).Acknowledge();

    ewdKnob_.ProcessOnOff(&event, false, false);
    sdKnob_.ProcessOnOff(&event, false, false);
    cover_.HandleMouse(event);
    // A knob that is pressed means display off, hence the inversion here and in RefreshFromBlock.
    out_->ewdOn = ewdKnob_.IsPressed() ? 0 : 1;
    out_->sdOn = sdKnob_.IsPressed() ? 0 : 1;
}

void CEcamCntlPanel::RefreshFromBlock() {
    if (!initialised_) return;
    const bool test = in_->lampTest != 0;
    // Here the lamp follows the requested page, not litKey as in Process.
    for (int i = 0; i < kKeyCount; ++i) keys_[i].SetLamps(out_->pageRequest == i, test);
    ewdKnob_.SetLamps(false, test);
    ewdKnob_.SetPressed(out_->ewdOn == 0);
    sdKnob_.SetLamps(false, test);
    sdKnob_.SetPressed(out_->sdOn == 0);
}

void CEcamCntlPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& key : keys_) key.Draw(dc);
    cover_.Draw(dc);
    ewdKnob_.Draw(dc);
    sdKnob_.Draw(dc);
}
