#pragma once
// A PFD L head placed on the unit rectangle (0, 0, 370, 370) of a 370 x 370
// picture as the display manager places it (scale 0.4625, the start-up font
// sizes), drawn from the records the test writes into a real generic block.
#include <cstring>

#include "../system/DisplayFixture.h"
#include "DuRecord.h"
#include "Pfd.h"

struct PfdFixture : DisplayFixture {
    static constexpr double kScale = 0.4625;
    static constexpr float kMetresPerFoot = 0.3048f;
    static constexpr float kMetresPerSecondPerKnot = 0.5144456f;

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

    // The reference record: level at 10,000 ft, 250 kt, heading 355.
    static PfdDuRecord ReferenceRecord() {
        PfdDuRecord r{};
        r.header.powered = DuRecord::kPfdLBit;
        r.header.dataValid = DuRecord::kPfdLBit;
        r.header.switchedOn = DuRecord::kPfdLBit;
        r.pitch = {10.0f, 1};
        r.roll = {0.0f, 1};
        r.heading = {355.0f, 1};
        r.airspeed = {128.6f, 1};
        r.altitude = {3048.0f, 1};
        r.verticalSpeed = {0.0f, 1};
        r.radioAltitude = {864.0f, 2};
        r.speedTrend = {128.6f, 2};
        r.mach = {0.5f, 1};
        r.maxSpeed = {0.0f, 2};
        r.lowestSelectableSpeed = -1.0f;
        r.fdPitch = r.fdRoll = r.yawBar = 90.0f;
        r.guidance = 4;
        r.sideslip = 200.0f;
        r.groundElevation = -10000.0f;
        r.minimumDescentAltitude = -1.0f;
        r.decisionHeight = -1.0f;
        r.flightPathAngle = 999.0f;
        r.drift = 999.0f;
        std::memcpy(r.baroReference, "1013", 5);
        r.fcuSpeed = 250;
        r.speedTargetAvailable = 1;
        r.selectedHeading = 5;
        r.selectedHeadingShown = 1;
        r.fcuAltitude = 100;
        for (float& s : r.characteristicSpeed) s = -1.0f;
        return r;
    }

    // An approach below 1000 ft: guidance, bands, ILS, metric altitudes.
    static PfdDuRecord ApproachRecord() {
        PfdDuRecord r = ReferenceRecord();
        r.pitch = {3.5f, 1};
        r.roll = {-12.0f, 1};
        r.heading = {87.0f, 1};
        r.airspeed = {72.0f, 1};
        r.altitude = {180.0f, 1};
        r.verticalSpeed = {-3.8f, 1};
        r.radioAltitude = {150.0f, 1};
        r.speedTrend = {70.0f, 1};
        r.mach = {0.21f, 1};
        r.maxSpeed = {80.0f, 1};
        r.lowestSelectableSpeed = 68.0f;
        r.alphaProtSpeed = 63.0f;
        r.alphaMaxSpeed = 58.0f;
        r.normalLaw = 1;
        r.alphaSpeedsValid = 1;
        r.fdPitch = 4.0f;
        r.fdRoll = -8.0f;
        r.yawBar = 2.0f;
        r.sideslip = 0.05f;
        r.groundElevation = 20.0f;
        r.minimumDescentAltitude = 120.0f;
        r.guidance = 0x22;
        r.ils.valid = 1;
        std::memcpy(r.ils.ident, "IZRH", 4);
        r.ils.distance = 540;
        r.ils.course = 90;
        r.ils.frequency = 110.3f;
        r.metricAltitude = 1;
        r.landingSystem = 1;
        r.ils190 = 1;
        r.fcuSpeed = 138;
        r.speedTargetManaged = 1;
        r.fcuAltitude = 30;
        r.selectedHeading = 90;
        r.fmsVerticalDeviation = 12.0f;
        r.fmsVerticalDeviationStatus = 1;
        r.glideSlope = {0.2f, 1};
        r.localizer = {-0.3f, 1};
        r.characteristicSpeed[0] = 66.0f;
        r.characteristicSpeed[1] = 70.0f;
        r.characteristicSpeed[2] = 75.0f;
        r.characteristicSpeed[3] = 78.0f;
        r.speed140 = 69.0f;
        return r;
    }

    static void SetCell(PfdBusRecord& b, int cell, const char* text, std::uint16_t attribute) {
        std::memset(b.cells[cell].text, 0, sizeof b.cells[cell].text);
        std::memcpy(b.cells[cell].text, text, std::strlen(text));
        b.cells[cell].attribute = attribute;
    }

    static PfdBusRecord ReferenceBus() {
        PfdBusRecord b{};
        b.guidanceValid = 1;
        SetCell(b, 0, "SPEED", 0x0211);
        SetCell(b, 3, "ALT@CST", 0x8042);
        SetCell(b, 6, "NAV", 0x0011);
        SetCell(b, 12, "AP1", 0x0041);
        return b;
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
