#pragma once
// An SD unit drawing on an 800 x 800 picture at scale 1 from (0, 0), as the
// record of the block says: the page area written where the pages read it,
// and the ink of a text checked against the same text drawn alone.
#include <cstring>
#include <vector>

#include "../system/DisplayFixture.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "DuRecord.h"
#include "SdInputs.h"
#include "SdPageData.h"
#include "SystemDisplay.h"

struct SdPageFixture : DisplayFixture {
    draw::Picture big{800, 800};
    draw::Canvas bigCanvas{&big};
    draw::Picture alone{800, 800};
    draw::Canvas aloneCanvas{&alone};
    SystemDisplay unit;
    SdDuRecord record{};

    SdPageFixture() { display.SetDCAndBlock(&bigCanvas, block.data()); }

    void Place() {
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
    // The page area bytes from record offset `at`.
    template <class T>
    void Area(std::size_t at, const T& value) {
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + at, &value, sizeof value);
    }
    void Paint(std::int32_t code) {
        record.header.page = code;
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
        unit.Update(record, &bigCanvas);
    }
    probe::Box OfBig(draw::Colour c, const draw::Rect& r) const { return probe::Of(big, c, r); }
    probe::Box OfBig(draw::Colour c) const { return probe::Of(big, c); }

    // The page's pixels in r are those of the drawing alone on black.
    template <class Draw>
    bool Shows(const draw::Rect& r, Draw draw) {
        alone.Fill(0);
        display.SetDC(&aloneCanvas);
        draw();
        display.SetDC(&bigCanvas);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (big.GetPixel(x, y) != alone.GetPixel(x, y)) return false;
        return true;
    }
    // A text left-aligned at p in the font, on black, in the colour.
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

// One wide-body SD formatter on a model's block, called up to a page and run
// for a few steps; the record it built. False when it shows another page.
inline bool BuildCalledUpPage(unsigned char* block, std::int32_t widePage, std::int32_t code, SdPageData& record,
                              bool onGround = false) {
    DisplaySystemData data;
    data.ground = onGround ? 1 : 0;
    data.wiring = dmc::kZ26Wiring;
    data.ecamPanel.keyWord = -1;
    std::int32_t fields[3] = {widePage, 6, 9};  // the call-up, the flight phase, the aircraft fit
    std::memcpy(block + sdinputs::kCallUpPage, &fields[0], 4);
    std::memcpy(block + sdinputs::kEcamPhase, &fields[1], 4);
    std::memcpy(block + sdinputs::kAircraftFit, &fields[2], 4);
    block[sdinputs::kCallUpFlag] = 1;
    DmcSd formatter(0, block, &data);
    record = SdPageData{};
    formatter.SetDisplayRecord(&record);
    for (int i = 0; i < 4; ++i) formatter.Iterate(0, 0, 1.0 / 60.0);
    return record.header.page == code;
}
