/*
 * Builds display and bus records by value and sets up a head that can draw them. ReferenceRecord
 * is the base: ApproachRecord copies it and overrides fields, so a change to the base also reaches
 * the approach wherever it is not overridden. Both bus builders fill the annunciator cells through
 * SetCell. PfdUnit owns the block, the picture and the canvas and hands their addresses to its
 * display and head, so a unit has to stay where it was constructed for as long as it is drawn on.
 */
#pragma once
// Records of PFD L for the tests, the benchmark and the fuzz harness, and a
// PFD head placed on its own 370 x 370 unit as the display manager places
// it (scale 0.4625, the start-up font sizes), with a generic block of its own.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Pfd.h"
#include "Picture.h"

namespace pfdrecords {

// The reference record: level at 10,000 ft, 250 kt, heading 355.
inline PfdDuRecord ReferenceRecord() {
    // Starts from all zeroes, so a field not set below reads as zero. The braced pairs are value
    // and status; speeds are in m/s and heights in metres: 128.6 m/s is 250 kt and 3048 m is
    // 10,000 ft.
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
inline PfdDuRecord ApproachRecord() {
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
    // The speeds are ordered around the current 72 m/s so that both ends stay within the 40 kt the
    // tape shows either way: the maximum is 8 m/s (15.6 kt) above, alphaMaxSpeed 14 m/s (27.2 kt)
    // below.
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

// Clears the whole text first, so a shorter text leaves nothing of a longer one behind. The copy
// takes no terminator and checks no length: the text has to fit the cell.
inline void SetCell(PfdBusRecord& b, int cell, const char* text, std::uint16_t attribute) {
    std::memset(b.cells[cell].text, 0, sizeof b.cells[cell].text);
    std::memcpy(b.cells[cell].text, text, std::strlen(text));
    b.cells[cell].attribute = attribute;
}

inline PfdBusRecord ReferenceBus() {
    PfdBusRecord b{};
    b.guidanceValid = 1;
    SetCell(b, 0, "SPEED", 0x0211);
    // The "@" divides the text into two parts, which the reference picture expects in different
    // colours: "ALT" white, "CST" cyan.
    SetCell(b, 3, "ALT@CST", 0x8042);
    SetCell(b, 6, "NAV", 0x0011);
    SetCell(b, 12, "AP1", 0x0041);
    return b;
}

// Every annunciator cell in use, and a lower message.
inline PfdBusRecord BusyBus() {
    static const char* const kTexts[15] = {"SPEED", "A.FLOOR", "", "G/S*", "ALT", "", "LOC*", "NAV", "",
                                           "CAT3", "DUAL", "DH 100", "AP1+2", "1FD2", "A/THR"};
    static const std::uint16_t kWords[15] = {0x0211, 0x0011, 0, 0x0211, 0x0101, 0, 0x0211, 0x0101, 0,
                                             0x0041, 0x0041, 0x0041, 0x0041, 0x0041, 0x0041};
    PfdBusRecord b{};
    b.guidanceValid = 1;
    for (int i = 0; i < 15; ++i) SetCell(b, i, kTexts[i], kWords[i]);
    std::memcpy(b.lowerMessage, "USE MAN PITCH TRIM", 18);
    b.lowerAttribute = 0x0028;
    return b;
}

}  // namespace pfdrecords

// A PFD L head on a unit of its own.
struct PfdUnit {
    // The order of the members matters: the canvas is built on the picture, and the display and
    // head, destroyed first, never outlive what they were given.
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Pfd pfd;

    PfdUnit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        Place(pfd);
    }
    void Place(Pfd& head) {
        head.Initialise(DisplayHeadPlacement{0, 0.4625, 0, 0, 370, 370, &display, block.data(), nullptr});
        head.SetAltitudeTapeBitmapIds(166, 167);
    }
};
