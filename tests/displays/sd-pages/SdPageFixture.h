#pragma once
// An SD unit drawing on an 800 x 800 picture at scale 1 from (0, 0), as the
// record of the block says: the page area written where the pages read it,
// and the ink of a text checked against the same text drawn alone.
#include <cstring>
#include <vector>

#include "../system/DisplayFixture.h"
#include "BaseDisplayItem.h"
#include "CSystemFaultReporter.h"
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
    // An item placed at pixels (x, y, w, h) of the picture at scale 1.
    template <class Item>
    void At(Item& item, int x, int y, int w, int h) {
        DisplayItemPlacement p;
        p.x = x / 8.0;
        p.y = y / 8.0;
        p.width = w / 8.0;
        p.height = h / 8.0;
        p.scale = 1.0;
        p.display = &display;
        item.Initialise(p);
    }
    // The picture cleared, then drawn.
    template <class F>
    void Drawn(F f) {
        big.Fill(0);
        f();
    }
    probe::Box OfBig(draw::Colour c, const draw::Rect& r) const { return probe::Of(big, c, r); }
    probe::Box OfBig(draw::Colour c) const { return probe::Of(big, c); }

    // The page's pixels in r are those of the drawing alone on black.
    template <class Draw>
    bool Shows(const draw::Rect& r, Draw draw) {
        alone.Fill(0);
        display.SetDC(&aloneCanvas);
        display.SelectBrush(DisplayColour::Black);  // as the unit's paint leaves it: closed shapes fill with it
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

// The record a wide-body formatter builds from the block for a page the
// warning logic calls up, as the models left the block.
inline SdPageData BuildWidePage(void* block, std::int32_t page, const DisplaySystemData& given) {
    DisplaySystemData data = given;
    data.wiring = dmc::kZ26Wiring;
    data.ecamPanel.keyWord = -1;
    CSystemFaultReporter faults(block);
    auto* b = static_cast<unsigned char*>(block);
    const std::int32_t phase = 6, fit = 9;
    std::memcpy(b + sdinputs::kCallUpPage, &page, sizeof page);
    std::memcpy(b + sdinputs::kEcamPhase, &phase, sizeof phase);
    std::memcpy(b + sdinputs::kAircraftFit, &fit, sizeof fit);
    b[sdinputs::kCallUpFlag] = 1;
    DmcSd formatter(0, block, &data);
    SdPageData record{};
    formatter.SetDisplayRecord(&record);
    for (int i = 0; i < 4; ++i) formatter.Iterate(0, 0, 1.0 / 60.0);
    return record;
}

// A unit painting a record a formatter built, for the pictures of the models.
struct SdModelUnit : SdPageFixture {
    void TestBody() override {}
    explicit SdModelUnit(const SdPageData& built) {
        Place();
        std::memcpy(&record, &built, sizeof record);
        Paint(built.header.page);
    }
};

// One wide-body SD formatter on a model's block, called up to a page and run
// for a few steps; the record it built. False when it shows another page.
inline bool BuildCalledUpPage(unsigned char* block, std::int32_t widePage, std::int32_t code, SdPageData& record,
                              bool onGround = false) {
    DisplaySystemData data;
    data.ground = onGround ? 1 : 0;
    record = BuildWidePage(block, widePage, data);
    return record.header.page == code;
}
