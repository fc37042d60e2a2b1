// The runs a drawing paints, found by drawing it twice over two colours: each
// run where it lies in its row, whatever its column and length (the scan
// passes unpainted pixels several at a time), the area's pixels given back;
// a recording made within the drawing of another gives both their own runs.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "DisplayColours.h"
#include "KeptRuns.h"
#include "Picture.h"

using namespace DisplayColour;

namespace {
struct Span {
    int x, length;
};

using RunFields = std::array<std::int64_t, 4>;  // x, y, length, first

std::vector<RunFields> FieldsOf(const std::vector<KeptRuns::Run>& runs) {
    std::vector<RunFields> fields;
    for (const KeptRuns::Run& r : runs) fields.push_back({r.x, r.y, r.length, r.first});
    return fields;
}

// The spans of row y as runs, in order.
std::vector<RunFields> RunsOf(int y, const std::vector<Span>& spans) {
    std::vector<RunFields> runs;
    std::int64_t first = 0;
    for (const Span& s : spans) {
        runs.push_back({s.x, y, s.length, first});
        first += s.length;
    }
    return runs;
}

struct KeptRunsFixture : ::testing::Test {
    draw::Picture picture{60, 12};
    draw::Canvas canvas{&picture};
    // Not a whole number of the scan's steps wide, nor at a multiple of one.
    const draw::Rect area{3, 2, 3 + 45, 10};

    KeptRunsFixture() { picture.Fill(Blue); }

    void Paint(int y, const std::vector<Span>& spans, draw::Colour colour) {
        for (const Span& s : spans) canvas.FillSolidRect(draw::Rect{s.x, y, s.x + s.length, y + 1}, colour);
    }
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> all;
        for (int y = 0; y < picture.Height(); ++y) all.insert(all.end(), picture.Row(y), picture.Row(y) + picture.Width());
        return all;
    }
};
}  // namespace

TEST_F(KeptRunsFixture, EachRunIsFoundWhereverItLiesAndTheAreaGetsItsPixelsBack) {
    const int y = 5;
    std::vector<std::vector<Span>> cases;
    for (int x = area.left + 1; x < area.right - 1; ++x) {
        cases.push_back({{x, 1}});
        if (x + 9 < area.right) cases.push_back({{x, 9}});
    }
    cases.push_back({{area.left + 1, area.Width() - 2}});
    cases.push_back({{area.left + 7, 2}, {area.left + 10, 1}, {area.left + 17, 8}, {area.left + 40, 3}});
    for (const std::vector<Span>& spans : cases) {
        const std::vector<std::uint32_t> before = Pixels();
        KeptRuns runs;
        ASSERT_TRUE(runs.Record(canvas, area, KeptRuns::Edges::kAll, KeptRuns::Colours::kEach,
                                [&] { Paint(y, spans, Green); }))
            << "from " << spans[0].x;
        EXPECT_EQ(FieldsOf(runs.GetRuns()), RunsOf(y, spans)) << "from " << spans[0].x;
        EXPECT_EQ(runs.GetPixels(), std::vector<std::uint32_t>(runs.GetPixels().size(), Green & 0xFFFFFFu));
        EXPECT_EQ(Pixels(), before) << "from " << spans[0].x;
    }
}

TEST_F(KeptRunsFixture, ARecordingWithinAnothersDrawingGivesBothTheirOwnRuns) {
    const std::vector<Span> outerSpans{{area.left + 4, 6}}, innerSpans{{area.left + 20, 5}};
    const draw::Rect innerArea{area.left + 12, area.top + 1, area.right - 4, area.bottom - 1};
    const std::vector<std::uint32_t> before = Pixels();
    KeptRuns outer, inner;
    bool innerKept = false;
    ASSERT_TRUE(outer.Record(canvas, area, KeptRuns::Edges::kAll, KeptRuns::Colours::kEach, [&] {
        Paint(4, outerSpans, Green);
        innerKept = inner.Record(canvas, innerArea, KeptRuns::Edges::kAll, KeptRuns::Colours::kEach,
                                 [&] { Paint(6, innerSpans, Amber); });
    }));
    EXPECT_TRUE(innerKept);
    EXPECT_EQ(FieldsOf(outer.GetRuns()), RunsOf(4, outerSpans));
    EXPECT_EQ(FieldsOf(inner.GetRuns()), RunsOf(6, innerSpans));
    EXPECT_EQ(Pixels(), before);
}
