#pragma once
// The upper E/WD of the cockpit picture on its own: an Ewd head on
// (0, 0, 370, 370) of a 370 x 370 picture at scale 0.4625, a generic block
// for the flashers and the frame counter, an E/WD record and the two line
// areas the test writes, and helpers to fill them.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "../system/DisplayFixture.h"
#include "DuRecord.h"
#include "Ewd.h"
#include "EwdLineArea.h"
#include "GaugeGeometry.h"

struct EwdFixture : DisplayFixture {
    static constexpr double kScale = 0.4625;
    Ewd ewd;
    EwdDuRecord record{};
    EwdLineArea warnings{};
    EwdLineArea memos{};

    EwdFixture() {
        DisplayHeadPlacement p;
        p.scale = kScale;
        p.right = 370;
        p.bottom = 370;
        p.display = &display;
        p.block = block.data();
        ewd.Initialise(p);
        ewd.SetAircraftFit(9);
    }

    template <class T>
    void Set(std::size_t offset, T value) {
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, sizeof value);
    }
    void SetValue(std::size_t offset, int engine, float value, std::int32_t status) {
        Set<float>(offset + 8 * engine, value);
        Set<std::int32_t>(offset + 4 + 8 * engine, status);
    }
    void SetBoth(std::size_t offset, float value, std::int32_t status) {
        SetValue(offset, 0, value, status);
        SetValue(offset, 1, value, status);
    }
    void SetLimitText(const char* text) { std::strncpy(record.thrustLimitMode, text, sizeof record.thrustLimitMode); }
    void SetFrameCounter(std::uint32_t n) { SetField<std::uint32_t>(block.data(), GenericBlock::kModelStepCounter, n); }

    static void SetLine(EwdLineArea& area, int k, const char* text, int colour, std::uint8_t flags = 0) {
        std::memset(&area.lines[k], 0, sizeof area.lines[k]);
        std::snprintf(area.lines[k].text, sizeof area.lines[k].text, "%s", text);
        area.lines[k].colour = colour;
        area.lines[k].flags = flags;
    }

    // Two frames, so that both line areas are read; the picture of the second.
    void DrawTwice() {
        Clear();
        ewd.Draw(record, &warnings, &memos, &canvas);
        Clear();
        ewd.Draw(record, &warnings, &memos, &canvas);
    }
    void DrawOnce() {
        Clear();
        ewd.Draw(record, &warnings, &memos, &canvas);
    }

    // The idle picture of a running EPR engine pair on the ground.
    void IdleRecord() {
        record = EwdDuRecord{};
        Set<std::int32_t>(16, 0);
        SetBoth(20, 1.0f, 1);     // EPR
        SetBoth(108, 24.0f, 1);   // N1
        SetBoth(60, 63.0f, 1);    // N3
        SetBoth(76, 440.0f, 1);   // EGT
        SetBoth(92, 820.0f, 1);   // fuel flow
        for (int e = 0; e < 2; ++e) {
            Set<float>(272 + 4 * e, 850.0f);
            Set<float>(280 + 4 * e, 900.0f);
        }
        Set<float>(36, 45000.0f);
        Set<std::int32_t>(40, 1);
        SetLimitText("CLB");
        Set<std::int32_t>(152, 1);
        Set<float>(244, 1.350f);
        Set<std::uint8_t>(312, 1);
        Set<std::uint8_t>(316, 1);
        Set<std::uint8_t>(344, 1);
        Set<std::uint8_t>(345, 1);
        Set<std::uint8_t>(346, 1);
        Set<std::uint8_t>(347, 1);
        Set<std::uint8_t>(331, 1);
        for (int e = 0; e < 2; ++e) Set<std::int32_t>(336 + 4 * e, 2);  // no reverser indication
    }

    // Green pixels near the point at a drawing angle and radius about a centre.
    int ColourNear(draw::Colour c, int cx, int cy, int radius, double degrees, int half = 2) const {
        const draw::Point p = gauge::AtAngle(cx, cy, radius, degrees);
        return Of(c, draw::Rect{p.x - half, p.y - half, p.x + half + 1, p.y + half + 1}).count;
    }
    // How many times the colour starts along a ray from the centre out to a radius.
    int RunsAlongRay(draw::Colour c, int cx, int cy, int from, int to, double degrees) const {
        int runs = 0;
        bool in = false;
        for (int q = from; q <= to; ++q) {
            const draw::Point p = gauge::AtAngle(cx, cy, q, degrees);
            const bool hit = picture.GetPixel(p.x, p.y) == c;
            if (hit && !in) ++runs;
            in = hit;
        }
        return runs;
    }
    void Save(const std::string& name) const { picture.SavePng(probe::PictureFolder() + "/" + name); }
};
