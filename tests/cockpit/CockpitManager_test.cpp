// The cockpit manager's hit test of mouse clicks on the panel layout.
#include <gtest/gtest.h>

#include "CockpitManager.h"

TEST(CockpitManagerMouse, ClickProcessesThePanelUnderThePointExceptTheIgnoredOnes) {
    CockpitManager manager;
    struct Case {
        int x, y;
        int hit;       // layout id found
        int clicked;   // last clicked id afterwards
    } cases[] = {
        {900, 590, 0, 0},      // overhead electrical panel
        {1567, 706, 0, 0},     // on two slots: the first record wins
        {1568, 706, 30, 30},   // both ends of a slot are inside
        {1852, 826, 30, 30},
        {700, 1700, 4, 30},    // ND L control panel: found, not processed
        {1000, 1650, 20, 30},  // FCU: not processed
        {100, 100, -1, -1},    // slot 1 is never hit; nothing there
        {5000, 5000, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
        manager.OnMouse(c.x, c.y, nullptr);
        EXPECT_EQ(manager.GetLastClicked(), c.clicked) << c.x << "," << c.y;
    }
    manager.OnMouse(900, 590, nullptr);
    EXPECT_EQ(manager.GetLastClicked(), 0);
    manager.DisableMouse();
    manager.OnMouse(1568, 706, nullptr);
    EXPECT_EQ(manager.GetLastClicked(), 0);
}
