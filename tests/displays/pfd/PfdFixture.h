#pragma once
// A PFD L head placed on the unit rectangle (0, 0, 370, 370) of a 370 x 370
// picture as the display manager places it (scale 0.4625, the start-up font
// sizes), drawn from the records the test writes into a real generic block.
#include <cstring>

#include "../system/DisplayFixture.h"
#include "DuRecord.h"
#include "Pfd.h"
#include "PfdRecords.h"

struct PfdFixture : DisplayFixture {
    static constexpr double kScale = 0.4625;

    Pfd pfd;
    PfdDuRecord record{};
    PfdBusRecord bus{};

    PfdFixture() {
        DisplayHeadPlacement placement;
        placement.instance = 0;
        placement.scale = kScale;
        placement.right = 370;
        placement.bottom = 370;
        placement.display = &display;
        placement.block = block.data();
        pfd.Initialise(placement);
        pfd.SetAltitudeTapeBitmapIds(166, 167);
        SetFastFlasher(0);
    }

    static PfdDuRecord ReferenceRecord() { return pfdrecords::ReferenceRecord(); }
    static PfdBusRecord ReferenceBus() { return pfdrecords::ReferenceBus(); }
    static PfdDuRecord ApproachRecord() { return pfdrecords::ApproachRecord(); }
    static void SetCell(PfdBusRecord& b, int cell, const char* text, std::uint16_t attribute) {
        pfdrecords::SetCell(b, cell, text, attribute);
    }

    // Writes both records into the block, reads them back as the display
    // manager does and draws one frame.
    void Draw(bool powered = true) {
        DuRecord::WriteRecord(block.data(), DuRecord::PfdOffset(0), record);
        DuRecord::WriteRecord(block.data(), DuRecord::PfdBusOffset(0), bus);
        const auto r = DuRecord::ReadRecord<PfdDuRecord>(block.data(), DuRecord::PfdOffset(0));
        const auto b = DuRecord::ReadRecord<PfdBusRecord>(block.data(), DuRecord::PfdBusOffset(0));
        pfd.Draw(powered, r, b);
    }

    void Save(const char* name) const { picture.SavePng(probe::PictureFolder() + "/" + name); }
};

// Texts as the drawing base draws them, for comparing with a picture.
struct TextProbe {
    BaseDisplay& display;
    const draw::Picture& picture;

    // True when every pixel the text paints in its colour at the point has
    // that colour in the picture too (and the text paints some).
    // Pixels of the colour `over` in the picture (a symbol drawn later) are not compared.
    bool Shows(int x, int y, const char* text, draw::Colour colour, int font, bool transparent = false,
               draw::Colour over = draw::kInvalidColour) const {
        draw::Picture reference(picture.Width(), picture.Height());
        draw::Canvas canvas(&reference);
        draw::Canvas* target = display.GetDC();
        display.SetDC(&canvas);
        if (transparent)
            display.DrawTransparentText(x, y, text, colour, font);
        else
            display.DrawTextXY(x, y, text, 0, colour, font);
        display.SetDC(target);
        int ink = 0;
        for (int py = 0; py < reference.Height(); ++py)
            for (int px = 0; px < reference.Width(); ++px) {
                if (reference.GetPixel(px, py) != colour) continue;
                ++ink;
                const draw::Colour seen = picture.GetPixel(px, py);
                if (seen != colour && seen != over) return false;
            }
        return ink > 0;
    }
};
