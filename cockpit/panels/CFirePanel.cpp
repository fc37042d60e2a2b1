/*
 * Runs a fire panel entirely from the Layout table its derived class passes in: pictures,
 * positions, guards and byte offsets all come from there. Each pass first lets the guards decide
 * which keys are disabled, then processes the keys and writes their state to the output bytes. In
 * external mode the direction turns round and the keys are set from those same bytes. The table
 * must keep keyCount within kMaxKeys and guardCount within kMaxGuards, because the loops index
 * fixed arrays with them.
 */
#include "CFirePanel.h"

#include "PanelControls.h"

GuardLayout CFirePanel::FireGuardLayout() {
    GuardLayout l;
    l.leftDx = 0, l.leftDy = -20;
    l.rightDx = 106, l.rightDy = -20;
    l.topDx = 0, l.topDy = -20;
    l.bottomDx = 0, l.bottomDy = 45;
    l.verticalDx = 0, l.verticalDy = 0;
    l.horizontalDx = 0, l.horizontalDy = 0;
    l.openTopDx = 0, l.openTopDy = -5;
    l.openBottomDx = 0, l.openBottomDy = 45;
    l.flags[0] = l.flags[1] = 0;
    return l;
}

CFirePanel::CFirePanel(const char* ident1, const char* ident2, const Layout& layout)
    : BasePanel(ident1, ident2), layout_(layout) {}

bool CFirePanel::Initialise(const char* folder, int y, int x) {
    // Both panels were made from the hydraulic panel and keep its texts.
    if (!BeginInitialise("Initialising Flt Ctl panel items", "CHydPanelPanel", x, y, false)) return false;
    out_ = Block() + layout_.outputArea;
    in_ = Block() + layout_.inputArea;
    for (int i = 0; i < layout_.keyCount; ++i) {
        const Key& k = layout_.keys[i];
        if (!InitialiseControl(*this, keys_[i],
                               ButtonAt(folder, k.picture, i, originX_, originY_, k.x, k.y, k.test, k.test, scale_)))
            return false;
    }
    for (int i = 0; i < layout_.keyCount; ++i) {
        const Key& k = layout_.keys[i];
        // A key with guard -1, or with an index beyond the guard count, gets no guard set up.
        if (k.guard < 0 || k.guard >= layout_.guardCount) continue;
        guards_[k.guard].SetLayout(FireGuardLayout());
        guards_[k.guard].InitialiseGuard(
            ButtonAt(folder, "Guards\\FireGuard", 0, originX_, originY_, k.x, k.y, false, false, scale_));
    }
    initialised_ = true;
    return true;
}

void CFirePanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_[0])) {
        RefreshFromBlock();
        return;
    }
    if (in_[layout_.resetByte]) SetDefaultState();
    const bool test = in_[layout_.lampTestByte] != 0;
    for (int i = 0; i < layout_.keyCount; ++i) {
        const int g = layout_.keys[i].guard;
        if (g < 0) continue;
        // This reads the byte left by the previous pass or by a loaded situation, since the keys
        // are processed only in the next loop. That order lets a closed guard disable its key
        // before the same mouse event reaches the key.
        if (out_[3 + i] == 0) {
            guards_[g].GuardMouse(event);
            keys_[i].SetDisabled(guards_[g].IsClosed());
        } else {
            // A key that is in (after external mode or a situation) under a
            // closed guard would otherwise never come out.
            keys_[i].SetDisabled(false);
        }
    }
    for (int i = 0; i < layout_.keyCount; ++i) {
        if (layout_.keys[i].test) keys_[i].ProcessOnOff(&event, false, test);
        else keys_[i].Process(&event, Lamp(i, 0), Lamp(i, 1), test);
        // Key bytes start at 3 and lamps come in pairs: key 2 writes byte 5 and reads lamp bytes 4
        // and 5.
        out_[3 + i] = keys_[i].IsPressed() ? 1 : 0;
    }
}

// Only keys and lamps are refreshed; the guards stay as they are and no output byte is written.
void CFirePanel::RefreshFromBlock() {
    if (!initialised_) return;
    const bool test = in_[layout_.lampTestByte] != 0;
    for (int i = 0; i < layout_.keyCount; ++i) {
        keys_[i].SetPressed(out_[3 + i] != 0);
        keys_[i].Process(nullptr, Lamp(i, 0), Lamp(i, 1), test);
    }
}

void CFirePanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (int i = 0; i < layout_.keyCount; ++i) keys_[i].Draw(dc);
    // Guards are drawn after all the keys so that they lie on top of them.
    for (int g = 0; g < layout_.guardCount; ++g) guards_[g].Draw(dc);
}
