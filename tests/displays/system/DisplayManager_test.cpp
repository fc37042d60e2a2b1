// The display manager's start-up: it needs the block and the drawing base,
// makes the fonts from the block's font sizes and lists the display units
// that lie in the visible part of the canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "DisplayManager.h"
#include "GenericBlockMap.h"

TEST(DisplayManager, InitialiseNeedsTheBlockAndMakesTheFontsOfItsSizes) {
    DisplayManager manager;
    BaseDisplay display;
    EXPECT_FALSE(manager.Initialise(nullptr, nullptr, &display));
    EXPECT_FALSE(display.FontsMade());

    std::vector<double> block(GenericBlock::kSize / 8 + 1, 0.0);
    const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
    std::memcpy(reinterpret_cast<char*>(block.data()) + GenericBlock::kFontSizes, sizes, sizeof(sizes));
    ASSERT_TRUE(manager.Initialise(nullptr, block.data(), &display));
    EXPECT_TRUE(display.FontsMade());
    EXPECT_DOUBLE_EQ(manager.GetScale(), 370.0 / 800.0);
    EXPECT_EQ(manager.GetLayout(1).right, 2160 + 370);

    manager.SetAircraftFit(9);
    EXPECT_FALSE(manager.IsNarrowBody());
    manager.SetAircraftFit(12);
    EXPECT_TRUE(manager.IsNarrowBody());
}

TEST(DisplayManager, VisibleListHoldsTheUnitsInTheViewRectangle) {
    DisplayManager manager;
    BaseDisplay display;
    std::vector<double> block(GenericBlock::kSize / 8 + 1, 0.0);
    ASSERT_TRUE(manager.Initialise(nullptr, block.data(), &display));
    manager.Update(0, 0, 100000, 10000, nullptr);
    EXPECT_EQ(manager.GetVisibleCount(), 13);  // records 6 and 7 at the origin included
    for (int i = 1; i < 13; ++i) manager.Update(0, 0, 100000, 10000, nullptr);
    manager.Update(1100, 2200, 1200, 2300, nullptr);  // a new cycle: inside the lower ECAM
    EXPECT_EQ(manager.GetVisibleCount(), 1);
    manager.Update(0, 3000, 400, 3200, nullptr);  // the next cycle: below every unit
    EXPECT_EQ(manager.GetVisibleCount(), 0);
    manager.Update(0, 0, 100000, 10000, nullptr);  // an empty list keeps the cycle at its start
    EXPECT_EQ(manager.GetVisibleCount(), 13);
}
