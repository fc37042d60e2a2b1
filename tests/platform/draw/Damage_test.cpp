// The damage of a canvas: rectangles added are merged when they meet and
// always covered, however many come; a copy that changes nothing writes and
// reports nothing, and one that changes some rows reports those rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DamageList.h"
#include "Picture.h"
#include "RowCover.h"
#include "ShapeCache.h"
#include "TextCache.h"

using namespace draw;

namespace {

bool Covers(const DamageList& list, int x, int y) {
    for (int i = 0; i < list.Count(); ++i)
        if (x >= list[i].left && x < list[i].right && y >= list[i].top && y < list[i].bottom) return true;
    return false;
}

TEST(DamageList, MeetingRectanglesMergeAndEveryAddedPixelStaysCovered) {
    DamageList list;
    list.Add(Rect{10, 10, 20, 20});
    list.Add(Rect{20, 10, 30, 20});  // touching: one rectangle
    list.Add(Rect{5, 5, 5, 50});     // empty: ignored
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].left, 10);
    EXPECT_EQ(list[0].right, 30);
    list.Add(Rect{100, 100, 110, 110});
    EXPECT_EQ(list.Count(), 2);
    // A rectangle joining both merges all three.
    list.Add(Rect{25, 15, 105, 105});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Bounds().right, 110);

    // Far more apart rectangles than the list holds: all still covered.
    list.Clear();
    std::vector<Rect> added;
    for (int i = 0; i < 3 * DamageList::kCapacity; ++i) {
        const Rect r{(i * 37) % 1000, (i * 53) % 700, (i * 37) % 1000 + 3, (i * 53) % 700 + 2};
        added.push_back(r);
        list.Add(r);
        ASSERT_LE(list.Count(), DamageList::kCapacity);
    }
    for (const Rect& r : added) {
        EXPECT_TRUE(Covers(list, r.left, r.top)) << r.left << "," << r.top;
        EXPECT_TRUE(Covers(list, r.right - 1, r.bottom - 1)) << r.left << "," << r.top;
    }
}

TEST(CanvasDamage, CopyChangedWritesAndReportsOnlyTheRowsThatDiffer) {
    Picture target(50, 50), source(10, 10);
    source.Fill(Rgb(1, 2, 3));
    Canvas canvas(&target);
    Rect changed = canvas.CopyChanged(5, 5, 10, 10, source, 0, 0);
    EXPECT_EQ(changed.left, 5);
    EXPECT_EQ(changed.top, 5);
    EXPECT_EQ(changed.right, 15);
    EXPECT_EQ(changed.bottom, 15);
    EXPECT_EQ(target.GetPixel(14, 14), Rgb(1, 2, 3));
    EXPECT_TRUE(canvas.CopyChanged(5, 5, 10, 10, source, 0, 0).IsEmpty()) << "the picture already shows it";

    source.SetPixel(3, 6, Rgb(9, 9, 9));
    source.SetPixel(7, 2, Rgb(9, 9, 9));
    canvas.SetClipRect(Rect{0, 0, 50, 10});  // rows 5 to 9 of the picture only
    changed = canvas.CopyChanged(5, 5, 10, 10, source, 0, 0);
    EXPECT_EQ(changed.top, 7);
    EXPECT_EQ(changed.bottom, 8);
    EXPECT_EQ(target.GetPixel(12, 7), Rgb(9, 9, 9));
    EXPECT_EQ(target.GetPixel(8, 11), Rgb(1, 2, 3)) << "outside the clip nothing is written";

    // Damage is kept within the picture; a new picture starts with none.
    canvas.AddDamage(Rect{-10, 40, 5, 80});
    ASSERT_EQ(canvas.Damage().Count(), 1);
    EXPECT_EQ(canvas.Damage()[0].left, 0);
    EXPECT_EQ(canvas.Damage()[0].bottom, 50);
    Picture other(20, 20);
    canvas.SelectPicture(&other);
    EXPECT_TRUE(canvas.Damage().IsEmpty());
}

}  // namespace

namespace {

// Every drawing operation stamps the tiles it writes, through the caches and
// through Cairo alike, and no tile far from it; the stamps tell a drawer
// whether its area has been written since it drew there.
TEST(WriteStamps, EveryOperationStampsWhatItWritesAndNothingFarAway) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
        Rect written;  // inside what the operation paints
    };
    const Case cases[] = {
        {"fill", [](Canvas& c) { c.FillSolidRect({40, 40, 60, 60}, Rgb(1, 2, 3)); }, {45, 45, 50, 50}},
        {"thin line", [](Canvas& c) { c.MoveTo(40, 50); c.LineTo(90, 50); }, {60, 50, 61, 51}},
        {"wide line",
         [](Canvas& c) {
             c.SelectPen(Pen(PenStyle::Solid, 5, Rgb(9, 9, 9)));
             c.MoveTo(40, 50);
             c.LineTo(90, 70);
         },
         {64, 58, 66, 62}},
        {"ellipse", [](Canvas& c) { c.Ellipse(40, 40, 80, 70); }, {58, 53, 62, 57}},
        {"polygon",
         [](Canvas& c) {
             const Point p[] = {{40, 40}, {90, 45}, {60, 80}};
             c.Polygon(p, 3);
         },
         {58, 52, 62, 56}},
        {"text", [](Canvas& c) { c.TextOut(40, 40, "WWW"); }, {42, 42, 50, 50}},
        {"turned text", [](Canvas& c) { c.TextOutTurned(60, 60, "WWW", 3, 900); }, {62, 40, 70, 58}},
        {"copy", [](Canvas& c) { c.BitBlt(40, 40, 20, 20, *c.GetPicture(), 100, 100); }, {45, 45, 50, 50}},
        {"stretched copy",
         [](Canvas& c) {
             const Picture source(20, 20);
             c.StretchBlt(40, 40, 30, 30, source, 0, 0, 10, 10);
         },
         {50, 50, 55, 55}},
        {"pixel", [](Canvas& c) { c.SetPixel(50, 50, Rgb(4, 5, 6)); }, {50, 50, 51, 51}},
    };
    for (bool cached : {true, false}) {
        ShapeCache::Instance().SetEnabled(cached);
        TextCache::Instance().SetEnabled(cached);
        for (const Case& c : cases) {
            for (int pass = 0; pass < 3; ++pass) {  // the caches keep a shape from its second drawing
                Picture picture(400, 400);
                Canvas dc(&picture);
                const std::uint64_t before = Picture::Stamp();
                EXPECT_TRUE(picture.UnwrittenSince(before, {0, 0, 400, 400}));
                c.draw(dc);
                EXPECT_FALSE(picture.UnwrittenSince(before, c.written)) << c.name << " cached " << cached;
                // Glyphs drawn by Cairo count as written anywhere in the clip.
                const bool throughCairo = !cached && std::string(c.name).find("text") != std::string::npos;
                EXPECT_EQ(picture.UnwrittenSince(before, {300, 300, 400, 400}), !throughCairo)
                    << c.name << " cached " << cached;
                EXPECT_TRUE(picture.UnwrittenSince(Picture::Stamp(), c.written)) << c.name;
            }
        }
    }
    ShapeCache::Instance().SetEnabled(true);
    TextCache::Instance().SetEnabled(true);
}

// Rings, arcs and slanted lines stamp the tiles their pixels are in, not
// their boxes: every pixel they change is in a stamped tile, and the inside
// of a ring and the far corners of a slanted line's box stay unstamped.
TEST(WriteStamps, ShapesAndSlantedLinesStampTheTilesOfTheirPixels) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
        Rect unwritten;  // inside the shape's box, away from its pixels
    } cases[] = {
        {"ring", [](Canvas& c) { c.Ellipse(50, 50, 350, 350); }, {180, 180, 220, 220}},
        {"wide ring",
         [](Canvas& c) {
             c.SelectPen(Pen(PenStyle::Solid, 4, Rgb(200, 0, 0)));
             c.Ellipse(60, 40, 340, 360);
         },
         {180, 180, 220, 220}},
        {"dashed ring",
         [](Canvas& c) {
             c.SelectPen(Pen(PenStyle::Dash, 1, Rgb(0, 200, 0)));
             c.SetBackgroundMode(BackgroundMode::Opaque);
             c.Ellipse(50, 50, 350, 350);
         },
         {180, 180, 220, 220}},
        {"arc", [](Canvas& c) { c.Arc(20, 20, 380, 380, 380, 200, 20, 200); }, {150, 250, 250, 380}},
        {"slanted line",
         [](Canvas& c) {
             c.MoveTo(10, 10);
             c.LineTo(390, 300);
         },
         {300, 10, 390, 100}},
        {"dashed slanted line",
         [](Canvas& c) {
             c.SelectPen(Pen(PenStyle::Dash, 1, Rgb(0, 0, 200)));
             c.MoveTo(390, 10);
             c.LineTo(10, 390);
         },
         {10, 10, 100, 100}},
    };
    for (const Case& k : cases)
        for (int pass = 0; pass < 3; ++pass) {  // the cache keeps a shape from its second drawing
            Picture picture(400, 400);
            picture.Fill(Rgb(10, 20, 30));
            Canvas dc(&picture);
            dc.SelectPen(Pen(PenStyle::Solid, 1, Rgb(255, 255, 255)));
            dc.SelectBrush(Brush::Hollow());
            dc.SetBackgroundColour(Rgb(90, 90, 0));
            std::vector<std::uint32_t> before(400 * 400);
            for (int y = 0; y < 400; ++y) std::copy(picture.Row(y), picture.Row(y) + 400, before.begin() + y * 400);
            const std::uint64_t stamp = Picture::Stamp();
            k.draw(dc);
            int changed = 0, unstamped = 0;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 400; ++x) {
                    if (picture.Row(y)[x] == before[static_cast<std::size_t>(y * 400 + x)]) continue;
                    ++changed;
                    if (picture.UnwrittenSince(stamp, {x, y, x + 1, y + 1})) ++unstamped;
                }
            EXPECT_GT(changed, 100) << k.name;
            EXPECT_EQ(unstamped, 0) << k.name << " pass " << pass;
            if (pass == 2) {
                EXPECT_TRUE(picture.UnwrittenSince(stamp, k.unwritten)) << k.name;
            }
        }
}

TEST(WriteStamps, ANewOrMovedPictureIsWrittenWhole) {
    Picture a(100, 100);
    const std::uint64_t before = Picture::Stamp();
    Picture b = std::move(a);
    EXPECT_FALSE(b.UnwrittenSince(before, {10, 10, 11, 11}));
    const std::uint64_t moved = Picture::Stamp();
    b.Fill(Rgb(1, 1, 1));
    EXPECT_FALSE(b.UnwrittenSince(moved, {90, 90, 91, 91}));
    const std::uint64_t filled = Picture::Stamp();
    b.Create(50, 50);
    EXPECT_FALSE(b.UnwrittenSince(filled, {0, 0, 1, 1}));
    EXPECT_GT(b.LastWrite(), filled);
}

}  // namespace

// Against a plain record of every write: an area is unwritten since a stamp
// exactly when no write after it met the area's 8-pixel tiles, whatever the
// areas' sizes and places (across the picture's edges, within one tile, over
// many), with writes before and after the stamp mixed.
// UnwrittenSince, and the bounds of what was written, against every write recorded.
TEST(WriteStamps, UnwrittenSinceAnswersAsEveryWriteRecorded) {
    Picture picture(300, 200);
    struct Write {
        Rect area;
        std::uint64_t stamp;
    };
    std::vector<Write> writes;
    std::uint32_t seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    auto randomArea = [&next]() {
        const int left = next(340) - 20, top = next(240) - 20;
        const int big = next(4) == 0 ? 150 : 12;
        return Rect{left, top, left + 1 + next(big), top + 1 + next(big)};
    };
    // The tiles an area covers once cut to the picture: none when nothing is left.
    auto tiles = [](const Rect& a) {
        const int l = std::max(0, a.left), t = std::max(0, a.top), r = std::min(300, a.right),
                  b = std::min(200, a.bottom);
        return l < r && t < b ? Rect{l >> 3, t >> 3, ((r - 1) >> 3) + 1, ((b - 1) >> 3) + 1} : Rect{0, 0, 0, 0};
    };
    auto meets = [&tiles](const Rect& a, const Rect& b) {
        const Rect x = tiles(a), y = tiles(b);
        return x.left < x.right && y.left < y.right && x.left < y.right && y.left < x.right && x.top < y.bottom &&
               y.top < x.bottom;
    };
    const std::uint64_t start = Picture::Stamp();
    std::vector<Rect> parts;
    for (int round = 0; round < 400; ++round) {
        const Rect area = randomArea();
        picture.NoteWrite(area);
        writes.push_back({area, Picture::Stamp()});
        const std::uint64_t since = writes[static_cast<std::size_t>(next(static_cast<int>(writes.size())))].stamp;
        for (int probe = 0; probe < 8; ++probe) {
            const Rect asked = randomArea();
            bool expected = true;
            for (const Write& w : writes)
                if (w.stamp > since && meets(w.area, asked)) expected = false;
            ASSERT_EQ(picture.UnwrittenSince(since, asked), expected)
                << "round " << round << ", area " << asked.left << "," << asked.top << "," << asked.right << ","
                << asked.bottom;
            // The bounds of what was written are those of the parts written.
            picture.WrittenSince(since, asked, parts);
            Rect joined;
            for (const Rect& part : parts) joined = joined.Joined(part);
            const Rect bounds = picture.WrittenBoundsSince(since, asked);
            ASSERT_EQ(bounds.IsEmpty(), expected) << "round " << round;
            if (!expected) {
                ASSERT_TRUE(bounds.left == joined.left && bounds.top == joined.top && bounds.right == joined.right &&
                            bounds.bottom == joined.bottom)
                    << "round " << round;
            }
            if (round % 16 != 0) continue;
            // Every pixel of the area in one part exactly when a write since touched its tile.
            for (int y = std::max(0, asked.top); y < std::min(200, asked.bottom); ++y)
                for (int x = std::max(0, asked.left); x < std::min(300, asked.right); ++x) {
                    bool written = false;
                    for (const Write& w : writes)
                        if (w.stamp > since && meets(w.area, Rect{x, y, x + 1, y + 1})) written = true;
                    int holding = 0;
                    for (const Rect& part : parts)
                        if (x >= part.left && x < part.right && y >= part.top && y < part.bottom) ++holding;
                    ASSERT_EQ(holding, written ? 1 : 0) << "round " << round << " pixel " << x << "," << y;
                }
        }
        ASSERT_EQ(picture.UnwrittenSince(start, area), !meets(area, Rect{0, 0, 300, 200}));
    }
}

// A unit cleared at every frame need clear only what was written on it
// since its last clear: over frames of random writes (fills of any colour,
// across the unit's edges, from outside the clip too), a picture refilled
// where written equals, pixel for pixel, one filled whole every frame, and
// the refill leaves the tiles nobody wrote alone.
TEST(WriteStamps, RefillingWhatWasWrittenGivesThePixelsOfAWholeFill) {
    Picture refilled(200, 150), filled(200, 150);
    Canvas a(&refilled), b(&filled);
    const Rect unit{13, 9, 181, 140};
    std::uint32_t seed = 11;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (Canvas* c : {&a, &b}) c->FillSolidRect(unit, Rgb(0, 0, 0));
    std::uint64_t cleared = Picture::Stamp();
    for (int frame = 0; frame < 60; ++frame) {
        // Half the frames in a clip narrower than the picture, as a view.
        const Rect clip = frame % 2 ? Rect{0, 0, 200, 150} : Rect{20, 0, 170, 150};
        for (Canvas* c : {&a, &b}) c->SetClipRect(clip);
        const int writes = next(6);
        for (int w = 0; w < writes; ++w) {
            const int left = next(220) - 10, top = next(170) - 10;
            const Rect area{left, top, left + 1 + next(40), top + 1 + next(30)};
            const Colour colour = Rgb(static_cast<std::uint8_t>(next(256)), 7, 9);
            for (Canvas* c : {&a, &b}) c->FillSolidRect(area, colour);
        }
        for (Canvas* c : {&a, &b}) c->SetClipRect({0, 0, 200, 150});
        const std::uint64_t before = Picture::Stamp();
        a.RefillWrittenSince(unit, Rgb(0, 0, 0), cleared);
        b.FillSolidRect(unit, Rgb(0, 0, 0));
        cleared = Picture::Stamp();
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(refilled.Row(y)[x] & 0xFFFFFFu, filled.Row(y)[x] & 0xFFFFFFu)
                    << "frame " << frame << " at " << x << "," << y;
        if (writes == 0) {
            EXPECT_TRUE(refilled.UnwrittenSince(before, unit)) << "frame " << frame;
        }
    }
    // One write makes one part, of the tiles it met, cut to the area.
    std::vector<Rect> parts;
    const std::uint64_t stamp = Picture::Stamp();
    a.FillSolidRect({30, 20, 45, 41}, Rgb(1, 1, 1));
    refilled.WrittenSince(stamp, unit, parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (Rect{24, 16, 48, 48}));
    refilled.WrittenSince(Picture::Stamp(), unit, parts);
    EXPECT_TRUE(parts.empty());
}

// Many small writes (a scale's ticks, a text's cells) with a cover over a band:
// the refill gives the pixels of a whole fill outside the cover and leaves the
// cover's own, and stamps only the tiles that were written, not the gaps
// between them that it may fill over with the colour they hold already.
TEST(WriteStamps, RefillingManySmallWritesStampsOnlyTheirTiles) {
    Picture refilled(240, 120), filled(240, 120);
    Canvas a(&refilled), b(&filled);
    const Rect unit{0, 0, 240, 120};
    const Colour black = Rgb(0, 0, 0);
    for (Canvas* c : {&a, &b}) c->FillSolidRect(unit, black);
    RowCover cover;
    cover.AddRect(Rect{0, 50, 240, 60});
    for (int round = 0; round < 2; ++round) {
        const std::uint64_t cleared = Picture::Stamp();
        // Ticks two pixels wide every 16 pixels, in rows of 6 across the band.
        for (int x = 4; x < 236; x += 16)
            for (int y = 10 + round; y < 110; y += 12)
                for (Canvas* c : {&a, &b}) c->FillSolidRect(Rect{x, y, x + 2, y + 6}, Rgb(200, 200, 200));
        for (Canvas* c : {&a, &b}) c->FillSolidRect(Rect{0, 50, 240, 60}, Rgb(9, 9, 90));  // the cover's own pixels
        const std::uint64_t before = Picture::Stamp();
        a.RefillWrittenSince(unit, black, cleared, &cover);
        b.FillSolidRect(Rect{0, 0, 240, 50}, black);
        b.FillSolidRect(Rect{0, 60, 240, 120}, black);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x)
                ASSERT_EQ(refilled.Row(y)[x] & 0xFFFFFFu, filled.Row(y)[x] & 0xFFFFFFu)
                    << "round " << round << " at " << x << "," << y;
        // The tiles between the ticks' columns were not written, then or now.
        for (int x = 8; x < 232; x += 16) {
            EXPECT_TRUE(refilled.UnwrittenSince(before, Rect{x, 0, x + 8, 48})) << "round " << round << " x " << x;
            EXPECT_FALSE(refilled.UnwrittenSince(before, Rect{x - 8, 8, x, 48})) << "round " << round << " x " << x;
        }
    }
}
