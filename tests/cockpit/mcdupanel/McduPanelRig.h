#pragma once
// An MCDU panel of side 0 or 1 on a real generic block, with the generated
// key pictures, the drawing base with its fonts made, the screen rectangle of
// its side and the mouse driven as the cockpit manager drives it.
#include <cstring>
#include <string>

#include "BaseDisplay.h"
#include "CMcduPanel.h"
#include "CockpitRig.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"

namespace mcdu_rig {

// The panels' places and screens on the cockpit canvas.
struct Side {
    int x, y;
    int left, top, right, bottom;
};
inline constexpr Side kSides[2] = {{765, 2584, 820, 2630, 1035, 2800}, {1528, 2586, 1580, 2630, 1795, 2800}};

class McduPanelTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        cockpit_rig::CockpitTest::SetUp();
        picture.Fill(kBackground);
        // The fonts of the sample installation's Z26.ini, as the display manager makes them.
        display.CreateFonts(90, 70, 0, 90, 120, 80, 60, 0);
        display.SetDC(&dc);
    }
    // Fit, Initialise, default layout and the screen rectangle, as the cockpit manager does.
    bool Build(int side = 0, int fit = 9) {
        panel.SetAircraftFit(fit);
        if (!panel.Initialise(Folder(), kSides[side].y, kSides[side].x, side)) return false;
        panel.SetDefaultLayout();
        panel.SetDisplayScale(Parameters(side, 1.0));
        panel.InitialisePanelTimer(1.0 / 60.0);
        return true;
    }
    CMcduPanel::DisplayScaleParameters Parameters(int side, double scale) {
        CMcduPanel::DisplayScaleParameters p;
        p.scale = scale;
        p.left = kSides[side].left;
        p.top = kSides[side].top;
        p.right = kSides[side].right;
        p.bottom = kSides[side].bottom;
        p.display = &display;
        p.block = block_;
        return p;
    }
    McduScreenBlock& Screen(int side = 0) {
        return *reinterpret_cast<McduScreenBlock*>(Bytes() + McduScreenBlock::kOffset + 720 * side);
    }
    McduKeyRecord& Keys(int side = 0) {
        return *reinterpret_cast<McduKeyRecord*>(Bytes() + McduKeyRecord::kWideBodyOffset + 88 * side);
    }
    // One scan at a panel point (panel-bitmap units) of the given event type.
    void At(int x, int y, int type) {
        panel.ReadScreen();
        panel.OnMouse(cockpit_rig::MouseAt(panel.GetOriginX() + x, panel.GetOriginY() + y, type));
    }
    void Press(int x, int y) { At(x + 4, y + 4, 1); }
    void Release(int x, int y) { At(x + 4, y + 4, 0); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    // The panel's draw: keys, lights, screen and the scratch pad's line.
    void Draw(draw::Canvas& target) {
        panel.ReadScreen();
        panel.Draw(&target);
    }
    void Draw() { Draw(dc); }

    static constexpr draw::Colour kBackground = draw::Rgb(60, 60, 60);
    // The cockpit canvas down to the pedestal.
    draw::Picture picture{1900, 3100};
    draw::Canvas dc{&picture};
    BaseDisplay display;
    CMcduPanel panel;
};

}  // namespace mcdu_rig
