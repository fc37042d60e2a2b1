// The MCDU panels' pictures: every key and light of both panels loads from
// the sample installation as the build draws it, the images of one folder
// all differ, and both panels drawn with their lamps out and lit, one sheet
// for a person to look at (build/pictures/mcdu-panels.png).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "McduPanelRig.h"

namespace {
using mcdu_rig::McduPanelTest;

TEST_F(McduPanelTest, TheInstallationHoldsEveryKeyAndLightPictureAndTheyDifferWithinAFolder) {
    const std::string folder = testsupport::BinaryDir() + "/data/CockpitBitmapsSmall";
    // Initialise fails when a key picture is missing, so success for both sides shows that the
    // installation folder is complete. The image comparison further down uses the panel from Build
    // instead.
    for (int side = 0; side < 2; ++side) {
        CMcduPanel p;
        p.SetAircraftFit(9);
        ASSERT_TRUE(p.Initialise(folder.c_str(), mcdu_rig::kSides[side].y, mcdu_rig::kSides[side].x, side))
            << p.GetErrorText();
    }
    ASSERT_TRUE(Build());
    // Keys and lights are gathered through their common base class, so the picture and overlap
    // checks each need just one loop.
    std::vector<const CBaseCockpitControl*> controls;
    for (int i = 0; i < CMcduPanel::kLineKeyCount; ++i) controls.push_back(&panel.GetLineKey(i));
    for (int i = 0; i < CMcduPanel::kFunctionKeyCount; ++i) controls.push_back(&panel.GetFunctionKey(i));
    for (int i = 0; i < CMcduPanel::kCharacterKeyCount; ++i) controls.push_back(&panel.GetCharacterKey(i));
    controls.push_back(&panel.GetClrKey());
    for (int i = 0; i < CMcduPanel::kLightCount; ++i) controls.push_back(&panel.GetLight(i));
    // Guards the loops below: a control left out of the list would otherwise go unchecked without
    // any failure.
    ASSERT_EQ(controls.size(), 75u);
    for (const CBaseCockpitControl* c : controls) {
        const bool light = c->GetType() == CBaseCockpitControl::kLight;
        // A set keeps equal pixel lists once, so two slots with the same image leave it smaller
        // than the 2 expected for a light or 4 for a key.
        std::set<std::vector<draw::Colour>> images;
        for (int slot = 0; slot < (light ? 2 : 4); ++slot) {
            const draw::Picture* p = c->GetSlotPicture(slot);
            ASSERT_NE(p, nullptr);
            std::vector<draw::Colour> pixels;
            for (int y = 0; y < p->Height(); ++y)
                for (int x = 0; x < p->Width(); ++x) pixels.push_back(p->GetPixel(x, y));
            images.insert(pixels);
        }
        EXPECT_EQ(images.size(), light ? 2u : 4u) << "control at " << c->GetX() << "," << c->GetY();
    }
    // The keys fit their places: no two overlap.
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            draw::Rect ra, rb;
            controls[a]->GetRect(ra);
            controls[b]->GetRect(rb);
            // Strict comparisons let neighbours touch: a key whose right is 40 does not overlap
            // one whose left is 40.
            const bool overlap =
                ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom && rb.top < ra.bottom;
            EXPECT_FALSE(overlap) << controls[a]->GetX() << "," << controls[a]->GetY() << " and " << controls[b]->GetX()
                                  << "," << controls[b]->GetY();
        }
}

TEST_F(McduPanelTest, BothPanelsDrawWithTheirLampsOutAndLit) {
    ASSERT_TRUE(Build(0));
    CMcduPanel right;
    right.SetAircraftFit(9);
    ASSERT_TRUE(right.Initialise(Folder(), mcdu_rig::kSides[1].y, mcdu_rig::kSides[1].x, 1));
    right.SetDefaultLayout();
    right.SetDisplayScale(Parameters(1, 1.0));
    // The loops below copy 24 cells by index, so this text and the one for the data line must each
    // hold at least 24 characters, padded with blanks.
    const char* menu = "        MCDU MENU       ";
    for (int side = 0; side < 2; ++side) {
        McduScreenBlock& s = Screen(side);
        s.mcduActive = 1;
        for (int c = 0; c < 24; ++c) s.titleLine[c] = {menu[c], 16};
        const char* fmc = "<FMC                    ";
        for (int c = 0; c < 24; ++c) s.dataLines[0][c] = {fmc[c], 6};
    }
    // Columns are the sides; the upper row has the lamps out, the lower one lit. Each 320 by 505
    // cut sits in a 330 by 510 cell, which leaves a gap between the panels.
    draw::Picture sheet(2 * 330, 2 * 510);
    for (int lit = 0; lit < 2; ++lit) {
        for (int side = 0; side < 2; ++side) {
            Screen(side).leftLampCode = lit ? 3 : 0;
            Screen(side).rightLampCode = lit ? 3 : 0;
        }
        for (CMcduPanel* p : {&panel, &right}) {
            p->ReadScreen();
            // A scan with no button down, away from both panels, so that the lamps take up the
            // codes just set before the draw.
            p->OnMouse(cockpit_rig::MouseAt(10, 10, 0));
            p->Draw(&dc);
            p->ReadScreen();
            p->Draw(&dc);
        }
        for (int side = 0; side < 2; ++side) {
            const mcdu_rig::Side& s = mcdu_rig::kSides[side];
            // Both panels draw on the one cockpit canvas at their own places, so each is cut out
            // from its side's origin.
            draw::Canvas(&sheet).BitBlt(side * 330, lit * 510, 320, 505, picture, s.x, s.y);
        }
        EXPECT_EQ(right.IsLightLit(CMcduPanel::kBottomRight), lit == 1);
    }
    cockpit_rig::SavePicture(sheet, "mcdu-panels.png");
}
}  // namespace
