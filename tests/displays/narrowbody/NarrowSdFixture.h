#pragma once
// The SD unit of a narrow-body aircraft (fit 13) on a real generic block,
// drawing on an 800 x 800 picture at scale 1 from (0, 0): the page data
// written into the block's SD record where the pages read it, each paint
// through SystemDisplay::Update, and a region's pixels checked against the
// same drawing made alone on black.
#include <cmath>
#include <cstring>

#include "../../platform/draw/PixelProbe.h"
#include "../../support/GenericSimBlockFixture.h"
#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "Picture.h"
#include "SdInputs.h"
#include "SystemDisplay.h"

struct NarrowSdFixture : testsupport::GenericSimBlockTest {
    draw::Picture big{800, 800};
    draw::Canvas bigCanvas{&big};
    draw::Picture alone{800, 800};
    draw::Canvas aloneCanvas{&alone};
    BaseDisplay display;
    SystemDisplay unit;
    SdDuRecord record{};

    NarrowSdFixture() : GenericSimBlockTest("z15sd") {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        display.SetDCAndBlock(&bigCanvas, block_);
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        Set<std::int32_t>(sdinputs::kAircraftFit, 13);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block_;
        unit.Initialise(p);
    }
    // The page data from its offset `at`.
    template <class T>
    void Data(std::size_t at, const T& value) {
        std::memcpy(record.page + at, &value, sizeof value);
    }
    void Paint(std::int32_t code) {
        record.header.page = code;
        DuRecord::WriteRecord(block_, DuRecord::kSd, record);
        big.Fill(0);
        unit.Update(record, &bigCanvas);
    }
    bool Save(const char* name) { return big.SavePng(probe::PictureFolder() + "/" + name); }
    probe::Box Of(draw::Colour c, const draw::Rect& r) const { return probe::Of(big, c, r); }
    probe::Box Of(draw::Colour c) const { return probe::Of(big, c); }

    // The drawing alone on black, with the black brush that the unit's paint
    // leaves selected (closed shapes fill with it).
    template <class Draw>
    void DrawAlone(Draw draw) {
        alone.Fill(0);
        display.SetDC(&aloneCanvas);
        display.SelectBrush(DisplayColour::Black);
        draw();
        display.SetDC(&bigCanvas);
    }
    // The picture's pixels in r are those of the drawing alone on black.
    template <class Draw>
    bool Shows(const draw::Rect& r, Draw draw) {
        DrawAlone(draw);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (big.GetPixel(x, y) != alone.GetPixel(x, y)) return false;
        return true;
    }
    // The pixels of colour c in r are those of the drawing alone, whatever
    // else of other colours crosses r.
    template <class Draw>
    bool ShowsInColour(const draw::Rect& r, draw::Colour c, Draw draw) {
        DrawAlone(draw);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((big.GetPixel(x, y) == c) != (alone.GetPixel(x, y) == c)) return false;
        return probe::Of(alone, c, r).count > 0;
    }
    // A text at p in the font, on black, in the colour, left-aligned or centred.
    bool ShowsText(const draw::Point& p, const char* text, draw::Colour colour, int font, bool centred = false) {
        const int w = display.GetTextWidth(font, text), h = display.GetFontHeight(font);
        const int left = centred ? p.x - w / 2 : p.x;
        return Shows(draw::Rect{left - 2, p.y, left + w + 2, p.y + h}, [&] {
            if (centred)
                display.DrawCentredText(p, text, DisplayColour::Black, colour, font);
            else
                display.DrawText(p, text, DisplayColour::Black, colour, font);
        });
    }
};
