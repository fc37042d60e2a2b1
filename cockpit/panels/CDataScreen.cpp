/*
 * Converts presses of four momentary keys into page commands in the shared block. The aircraft fit
 * selects which block area is used, so IsFitValid has to bind area_ before Process may write
 * through it. Each key's state goes through its own edge memory, and the commands are formed from
 * the edges, not from the held state.
 */
#include "CDataScreen.h"

#include "PanelControls.h"

namespace {
struct KeyPlace {
    const char* picture;
    int id, x, y;
};
// Row order follows the Key enum, which indexes keys_ and pressed_ as well.
constexpr KeyPlace kKeys[CDataScreen::kKeyCount] = {{"Buttons\\McduUp", 0, 200, 330},
                                                   {"Buttons\\McduDown", 1, 40, 330},
                                                   {"Buttons\\McduLeft", 1, 100, 330},
                                                   {"Buttons\\McduRight", 1, 150, 330}};
}  // namespace

CDataScreen::CDataScreen()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-20xx DataScreen $Revision: 1.3 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-20xx DataScreen.h $Revision: 1.1 $ ") {}

CDataScreen::~CDataScreen() = default;

bool CDataScreen::IsFitValid() {
    area_ = PanelAreaForFit<DataScreenPanelArea>(Block(), aircraftFit_);
    if (!area_) return false;
    area_->subPage = 0;
    return true;
}

bool CDataScreen::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising Data screen panel items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CDataScreen::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!IsFitValid()) {
        SetErrorText("CDataScreen::Initialise --> Incorrect aircraft fit");
        return false;
    }
    for (int k = 0; k < kKeyCount; ++k) {
        keys_[k] = std::make_unique<CButtonClass>();
        const KeyPlace& p = kKeys[k];
        if (!InitialiseControl(*this, *keys_[k],
                               ButtonAt(folder, p.picture, p.id, originX_, originY_, p.x, p.y, true, true, scale_)))
            return false;
    }
    // Clears the sub-page step at both offsets, whichever one the fit selected.
    PanelAreaAt<DataScreenPanelArea>(Block(), DataScreenPanelArea::kOffset)->subPage = 0;
    PanelAreaAt<DataScreenPanelArea>(Block(), DataScreenPanelArea::kNarrowBodyOffset)->subPage = 0;
    initialised_ = true;
    return true;
}

void CDataScreen::Process(const CockpitMouseEvent& event) {
    if (!initialised_ || !HasAllKeys()) return;
    // Handles one key, with its lamp on, and stores the result in its edge memory; it must run
    // before Rising is asked for that key.
    auto pass = [&](int key) {
        keys_[key]->ProcessOnOff(&event, true, false);
        pressed_[key].SetBool(keys_[key]->IsPressed());
    };
    pass(kUp);
    // Rewritten each frame, so the byte is 1 for the press and falls back to 0 while the key stays
    // down.
    area_->pageUp = pressed_[kUp].Rising() ? 1 : 0;
    pass(kDown);
    area_->pageDown = pressed_[kDown].Rising() ? 1 : 0;
    pass(kRight);
    pass(kLeft);
    // Both keys are handled before this choice because the last branch needs both states. A new
    // right press sets the right step, holding it changes nothing, and releasing both keys gives
    // 0. If both go down in one frame, right wins.
    if (pressed_[kRight].Rising()) area_->subPage = DataScreenPanelArea::kStepRight;
    else if (pressed_[kLeft].Rising()) area_->subPage = DataScreenPanelArea::kStepLeft;
    else if (!keys_[kRight]->IsPressed() && !keys_[kLeft]->IsPressed()) area_->subPage = 0;
}

void CDataScreen::Draw(draw::Canvas* dc) {
    if (!initialised_ || !HasAllKeys()) return;
    for (auto& key : keys_) key->Draw(dc);
}
