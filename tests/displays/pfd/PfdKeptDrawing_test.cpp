// A PFD that puts back what it drew before where its inputs did not change
// shows, frame by frame, the picture of one that clears its whole unit and
// draws every item: through a climbing turn, mode changes, an approach with
// every landing system, the flashers, flags, power cuts, and records of any
// bytes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "BlockField.h"
#include "DisplayColours.h"
#include "KeptDrawing.h"
#include "PfdRecords.h"

namespace {

struct Pair {
    PfdUnit changed;
    PfdUnit whole;
    PfdDuRecord record = pfdrecords::ReferenceRecord();
    PfdBusRecord bus = pfdrecords::ReferenceBus();
    int frames = 0;
    int putBack = 0;

    Pair() {
        whole.pfd.SetClearWrittenOnly(false);
    }
    void Flash(std::uint8_t fast) {
        for (PfdUnit* u : {&changed, &whole})
            SetField<std::uint8_t>(u->block.data(), GenericBlock::kHalfSecondFlasher, fast);
    }
    // One frame on both; the first pixel that differs, or -1.
    long Frame(bool powered = true) {
        changed.pfd.Draw(powered, record, bus);
        whole.pfd.Draw(powered, record, bus);
        ++frames;
        if (changed.pfd.AnnunciatorPutBack()) ++putBack;
        EXPECT_FALSE(whole.pfd.AnnunciatorPutBack());
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                if (changed.picture.GetPixel(x, y) != whole.picture.GetPixel(x, y)) return y * 370L + x;
        return -1;
    }
};

TEST(PfdKeptDrawing, ShowsTheWholeFramePicture) {
    Pair p;
    p.bus = pfdrecords::BusyBus();
    auto run = [&p](const char* what, int frames, const std::function<void(int)>& step) {
        for (int i = 0; i < frames; ++i) {
            step(i);
            const long at = p.Frame();
            ASSERT_EQ(at, -1) << what << " frame " << i << " at x " << at % 370 << " y " << at / 370;
        }
    };
    // A climbing turn: the tapes, the ball and the V/S move, the modes stay.
    const int first = p.putBack;
    run("climb", 120, [&p](int i) {
        p.record.altitude.value += 0.9f;
        p.record.airspeed.value += 0.02f;
        p.record.speedTrend.value = p.record.airspeed.value + 1.5f;
        p.record.pitch.value = 12.0f + 0.01f * static_cast<float>(i % 7);
        p.record.roll.value = i < 60 ? 0.2f * static_cast<float>(i) : 12.0f;
        p.record.heading.value = 355.0f + 0.05f * static_cast<float>(i);
        p.record.verticalSpeed.value = 10.0f + 0.05f * static_cast<float>(i % 11);
        p.record.radioAltitude = {300.0f + static_cast<float>(i), 1};
    });
    // Drawn from the record twice (kept at the second), put back since.
    EXPECT_GE(p.putBack - first, 118);
    // The modes change alone, then the heading alone.
    run("modes", 12, [&p](int i) {
        pfdrecords::SetCell(p.bus, (i * 4) % 15, i % 2 ? "OP CLB" : "CLB", static_cast<std::uint16_t>(0x0211 + i));
        std::snprintf(p.bus.lowerMessage, sizeof p.bus.lowerMessage, "%s", i % 3 ? "MAN PITCH TRIM" : "");
    });
    run("heading", 20, [&p](int i) {
        p.record.heading.value = 10.0f + 3.0f * static_cast<float>(i);
        p.record.selectedHeading = static_cast<std::uint16_t>(i * 40 % 360);
        p.record.drift = i % 5 == 0 ? 999.0f : -6.0f + static_cast<float>(i % 9);
    });
    run("steady", 10, [](int) {});
    // An approach: the landing systems, the localizer's status, the markers
    // and labels blinking, the metric readouts, the true reference.
    p.record = pfdrecords::ApproachRecord();
    p.record.ils192 = 1;
    run("approach", 160, [&p](int i) {
        static const std::uint8_t kSystems[] = {1, 1, 128, 4, 0, 1};
        p.record.landingSystem = kSystems[(i / 16) % 6];
        p.record.localizer.status = (i / 8) % 4;
        p.record.glideSlope.value = 0.3f - 0.004f * static_cast<float>(i);
        p.record.altitude.value -= 1.0f;
        p.record.ils190 = (i / 20) % 2 ? 1 : 0;
        p.record.ils191 = (i / 30) % 2 ? 1 : 0;
        p.record.trueNorth = (i / 40) % 2 ? 1 : 0;
        p.record.metricAltitude = (i / 25) % 3 ? 1 : 0;
        p.record.ils192 = (i / 12) % 2 ? 1 : 0;
        p.record.fmsVerticalDeviationStatus = (i / 10) % 2 ? 1 : 4;
        p.record.guidance = (i / 50) % 2 ? 0x08 : 0x22;
        p.record.flightPathVector = (i / 50) % 2 ? 1 : 0;
        p.record.flightPathAngle = -3.0f;
        p.Flash(static_cast<std::uint8_t>((i / 3) % 2));
    });
    // Flags, and back.
    run("flags", 16, [&p](int i) {
        p.record.airspeed.status = i % 4 == 1 ? 4 : 1;
        p.record.altitude.status = i % 4 == 2 ? 4 : 1;
        p.record.heading.status = i % 4 == 3 ? 4 : 1;
        p.record.pitch.status = i % 8 == 5 ? 4 : 1;
    });
    // Power cuts.
    for (int i = 0; i < 6; ++i) ASSERT_EQ(p.Frame(i % 3 != 1), -1) << "power " << i;
    // Records of any bytes, a field at a time.
    std::mt19937 random(5);
    run("bytes", 300, [&p, &random](int i) {
        if (i % 50 == 0) {
            p.record = pfdrecords::ApproachRecord();
            p.bus = pfdrecords::BusyBus();
        }
        auto* r = reinterpret_cast<unsigned char*>(&p.record);
        auto* b = reinterpret_cast<unsigned char*>(&p.bus);
        r[random() % sizeof p.record] = static_cast<unsigned char>(random());
        if (i % 4 == 0) b[random() % sizeof p.bus] = static_cast<unsigned char>(random());
    });
}

// A drawing is kept only when each pixel it paints is the same over any
// background and it stays off the area's edges; put back, it gives the
// pixels drawing it gives.
TEST(KeptDrawing, KeepsOnlyWhatComesOutTheSameOverAnyBackground) {
    struct Case {
        const char* what;
        std::function<void(BaseDisplay&)> draw;
        bool kept;
    };
    const Case cases[] = {
        {"text on its black cell and a solid box",
         [](BaseDisplay& d) {
             d.DrawTextXY(40, 30, "ALT CST", 0, DisplayColour::Cyan, 213);
             d.FillRect(draw::Rect{20, 60, 90, 64}, DisplayColour::White);
         },
         true},
        {"half see-through paint",
         [](BaseDisplay& d) {
             cairo_t* cr = d.GetDC()->Cairo();
             cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.5);
             cairo_rectangle(cr, 40, 30, 20, 10);
             cairo_fill(cr);
             cairo_surface_flush(cairo_get_target(cr));
         },
         false},
        {"a fill up to the area's edge", [](BaseDisplay& d) { d.FillRect(draw::Rect{0, 60, 90, 64}, DisplayColour::White); },
         false},
        {"nothing", [](BaseDisplay&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PfdUnit drawn, putBack;
        for (PfdUnit* u : {&drawn, &putBack}) {
            // Something under the drawing, and outside its area.
            u->picture.Fill(0x00203040);
            u->display.FillRect(draw::Rect{30, 20, 120, 50}, DisplayColour::Grey);
        }
        c.draw(drawn.display);
        KeptDrawing kept;
        const draw::Rect area{0, 0, 200, 100};
        EXPECT_EQ(kept.Record(putBack.canvas, area, [&putBack, &c] { c.draw(putBack.display); }), c.kept);
        EXPECT_EQ(kept.IsKept(), c.kept);
        // The area is given back as it was.
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                if (putBack.picture.GetPixel(x, y) != (x >= 30 && x < 120 && y >= 20 && y < 50 ? DisplayColour::Grey : 0x00203040))
                    FAIL() << "not given back at " << x << " " << y;
        EXPECT_EQ(putBack.canvas.GetClipRect(), (draw::Rect{0, 0, 370, 370}));
        if (!c.kept) continue;
        std::vector<draw::Colour> before(370 * 370);
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x) before[static_cast<std::size_t>(y * 370 + x)] = putBack.picture.GetPixel(x, y);
        const std::uint64_t recorded = draw::Picture::Stamp();
        kept.Draw(putBack.canvas);
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                ASSERT_EQ(putBack.picture.GetPixel(x, y), drawn.picture.GetPixel(x, y)) << x << " " << y;
        // Only the tiles of the pixels put back are stamped: here each of
        // them differs from what lay under it.
        EXPECT_TRUE(putBack.picture.UnwrittenSince(recorded, draw::Rect{0, 100, 370, 370}));
        EXPECT_EQ(putBack.picture.UnwrittenSince(recorded, area), kept.GetRunCount() == 0);
        constexpr int kTile = draw::Picture::kWriteTile;
        for (int ty = 0; ty < 100; ty += kTile)
            for (int tx = 0; tx < 200; tx += kTile) {
                bool changed = false;
                for (int y = ty; y < ty + kTile; ++y)
                    for (int x = tx; x < tx + kTile; ++x)
                        changed = changed || putBack.picture.GetPixel(x, y) != before[static_cast<std::size_t>(y * 370 + x)];
                EXPECT_EQ(putBack.picture.UnwrittenSince(recorded, draw::Rect{tx, ty, tx + kTile, ty + kTile}), !changed)
                    << "tile at " << tx << " " << ty;
            }
        // Put back with a clip through it: the pixels inside the clip only.
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                putBack.picture.SetPixel(x, y, before[static_cast<std::size_t>(y * 370 + x)]);
        const draw::Rect clip{0, 0, 60, 40};
        putBack.canvas.SetClipRect(clip);
        kept.Draw(putBack.canvas);
        putBack.canvas.ResetClip();
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                ASSERT_EQ(putBack.picture.GetPixel(x, y),
                          x < clip.right && y < clip.bottom ? drawn.picture.GetPixel(x, y)
                                                            : before[static_cast<std::size_t>(y * 370 + x)])
                    << "clipped, at " << x << " " << y;
    }
}

}  // namespace
