#pragma once
// A display-unit-sized picture drawn through a BaseDisplay with the fonts
// the display manager makes from the start-up font sizes, and a generic
// block for the flash phases.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../../platform/draw/PixelProbe.h"
#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "GenericBlockMap.h"
#include "Picture.h"

struct DisplayFixture : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;

    DisplayFixture() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    }

    void SetFastFlasher(std::uint8_t v) { SetField<std::uint8_t>(block.data(), GenericBlock::kHalfSecondFlasher, v); }
    void SetSlowFlasher(std::uint8_t v) { SetField<std::uint8_t>(block.data(), GenericBlock::kOneSecondFlasher, v); }

    probe::Box Of(draw::Colour c) const { return probe::Of(picture, c); }
    probe::Box Of(draw::Colour c, const draw::Rect& r) const { return probe::Of(picture, c, r); }
    probe::Box Ink() const { return probe::NotOf(picture, 0); }
    void Clear() { picture.Fill(0); }
};
