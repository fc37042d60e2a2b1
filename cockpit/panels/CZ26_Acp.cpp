/*
 * Keeps one selected channel among seven selector keys and publishes it with the state of two rows
 * of latching keys. The selection lives in topLamps_, which both lights the key and supplies the
 * selected number, so it lasts between events. SetSide must come before IsFitValid, which turns
 * the side into the block offsets that Process reads and writes. Under external control the keys
 * are left as they stand.
 */
#include "CZ26_Acp.h"

#include "LimitFunctions.h"
#include "PanelControls.h"

namespace {
constexpr int kRow1X[CZ26_Acp::kKeysPerRow] = {24, 61, 98, 134, 169, 211, 248};
constexpr int kRow2X[CZ26_Acp::kKeysPerRow] = {29, 66, 103, 139, 174, 216, 253};
constexpr int kRow3X[CZ26_Acp::kKeysPerRow] = {28, 65, 102, 138, 173, 215, 252};
constexpr int kRowY[3] = {8, 55, 142};
constexpr const char* kRow1Pictures[CZ26_Acp::kKeysPerRow] = {
    "Buttons\\AcpCall", "Buttons\\AcpCall", "Buttons\\AcpCall", "Buttons\\AcpCall",
    "Buttons\\AcpCall", "Buttons\\AcpMech", "Buttons\\AcpAtt"};
constexpr std::uint8_t kLatched = 10;
}  // namespace

CZ26_Acp::CZ26_Acp()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2048 Z26_Acp $Revision: 1.2 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2048 Z26_Acp.h $Revision: 1.1 $ ") {}

void CZ26_Acp::SetSide(int side) { side_ = LimitInt(0, side, 2); }

// Fits 7 to 9 and 10 to 13 have separate offset tables, each indexed by side_. A later change of
// side does not move the pointers until this runs again.
bool CZ26_Acp::IsFitValid() {
    if (aircraftFit_ >= 7 && aircraftFit_ <= 9) {
        out_ = PanelAreaAt<AcpOutputs>(Block(), AcpOutputs::kOffsets[side_]);
        in_ = PanelAreaAt<AcpInputs>(Block(), AcpInputs::kOffsets[side_]);
        return true;
    }
    if (aircraftFit_ >= 10 && aircraftFit_ <= 13) {
        out_ = PanelAreaAt<AcpOutputs>(Block(), AcpOutputs::kNarrowBodyOffsets[side_]);
        in_ = PanelAreaAt<AcpInputs>(Block(), AcpInputs::kNarrowBodyOffsets[side_]);
        return true;
    }
    return false;
}

bool CZ26_Acp::BuildRow(int row, const char* folder) {
    bool ok = true;
    for (int i = 0; i < kKeysPerRow; ++i) {
        const PanelButtonDesc desc =
            row == 0 ? ButtonAt(folder, kRow1Pictures[i], i, originX_, originY_, kRow1X[i], kRowY[0], true, false, scale_)
                     : ButtonAt(folder, "Buttons\\AcpVolume", i, originX_, originY_, row == 1 ? kRow2X[i] : kRow3X[i],
                                kRowY[row], false, true, scale_);
        CButtonClass& key = row == 0 ? selectors_[i] : (row == 1 ? row2_[i] : row3_[i]);
        // The call stands before ok, so a failed key does not stop the remaining keys from being
        // set up.
        ok = InitialiseControl(*this, key, desc) && ok;
    }
    return ok;
}

bool CZ26_Acp::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising ACP  Items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CZ26_Acp::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!IsFitValid()) {
        SetErrorText("CZ26_Acp::Initialise --> Incorrect aircraft fit");
        return false;
    }
    // Every row is built even when one fails; the last failure's text stays.
    bool ok = BuildRow(1, folder);
    ok = BuildRow(2, folder) && ok;
    ok = BuildRow(0, folder) && ok;
    for (int i = 0; i < kKeysPerRow; ++i) {
        topLamps_[i] = bottomLamps_[i] = false;
        selectors_[i].SetPressed(false);
        row2_[i].SetPressed(false);
        row3_[i].SetPressed(false);
    }
    initialised_ = ok;
    return ok;
}

void CZ26_Acp::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    const bool powered = in_->powered != 0;
    // Without power, or with allTopLamps set, the keys are processed but a press does not alter
    // the selection. Since topLamps_ is kept, the earlier selection is lit again afterwards.
    for (int i = 0; i < kKeysPerRow; ++i) {
        CButtonClass& key = selectors_[i];
        if (!powered) {
            key.Process(&event, false, false, false);
        } else if (in_->allTopLamps) {
            key.Process(&event, true, false, false);
        } else {
            key.Process(&event, topLamps_[i], bottomLamps_[i], false);
            // The first pressed key clears the old selection and takes it over. The break leaves
            // the later keys unprocessed for this event, so two keys cannot be selected at once.
            if (key.IsPressed()) {
                for (int j = 0; j < kKeysPerRow; ++j) topLamps_[j] = bottomLamps_[j] = false;
                topLamps_[i] = true;
                break;
            }
        }
    }
    out_->selected = AcpOutputs::kNoneSelected;
    for (int i = 0; i < kKeysPerRow; ++i)
        if (topLamps_[i]) out_->selected = static_cast<std::uint16_t>(i);
    for (int i = 0; i < kKeysPerRow; ++i) {
        // Loss of power releases both latching rows, so their outputs drop to 0 and the keys stay
        // out when power returns.
        if (!powered) {
            row2_[i].SetPressed(false);
            row3_[i].SetPressed(false);
        } else {
            row2_[i].ProcessOnOff(&event, false, false);
            row3_[i].ProcessOnOff(&event, false, false);
        }
    }
    const std::uint16_t selected = out_->selected;
    // The range test must come first: kNoneSelected is no key index, and the && keeps it from
    // reaching row2_. With key 2 selected, volumeOn follows row2_[2].
    out_->volumeOn = selected < kKeysPerRow && row2_[selected].IsPressed() ? 1 : 0;
    // A pressed key in the third row is published as 10 and a released one as 0. Key 4 has no
    // output here, and Draw leaves it out as well.
    auto level = [this](int key) { return row3_[key].IsPressed() ? kLatched : std::uint8_t{0}; };
    out_->row3Key5 = level(5);
    out_->row3Key6 = level(6);
    out_->row3Key0 = level(0);
    out_->row3Key1 = level(1);
    out_->row3Key3 = level(3);
    out_->row3Key2 = level(2);
}

// Row 0 gives the selectors, row 1 the second row and any other value the third; the key index is
// limited to 0..6.
const CButtonClass& CZ26_Acp::GetKey(int row, int i) const {
    const int k = LimitInt(0, i, kKeysPerRow - 1);
    return row == 0 ? selectors_[k] : (row == 1 ? row2_[k] : row3_[k]);
}

void CZ26_Acp::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (int i = 0; i < kKeysPerRow; ++i) {
        selectors_[i].Draw(dc);
        row2_[i].Draw(dc);
    }
    for (int i = 0; i < kKeysPerRow; ++i)
        if (i != 4) row3_[i].Draw(dc);
}
