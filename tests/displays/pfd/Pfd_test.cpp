// The PFD head: what it draws before it is placed and unpowered, which
// deviation scales, labels and indications it chooses from the record, and
// records that are not what they should be.
#include <random>

#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// Each test starts from the reference flight and changes just the fields it is about, so a
// difference in the picture can be traced to them.
struct PfdHead : PfdFixture {
    TextProbe text{display, picture};
    PfdHead() {
        record = ReferenceRecord();
        bus = ReferenceBus();
    }
    // Takes the point as the top left corner of the searched area, not as its middle.
    Rect Around(const draw::Point& p, int w, int h) const { return Rect{p.x, p.y, p.x + w, p.y + h}; }
};

// The picture is filled with white because a black background drawn by mistake would not show on a
// black one. All 370 x 370 pixels have to survive, although the head is told that it is powered.
TEST_F(PfdHead, DrawsNothingBeforeItIsPlaced) {
    Pfd fresh;
    picture.Fill(White);
    fresh.Draw(true, record, bus);
    EXPECT_EQ(Of(White).count, 370 * 370);
}

TEST_F(PfdHead, PlacesItsItemsOnTheUnit) {
    struct Case {
        const char* name;
        Rect actual, expected;
    } cases[] = {
        {"FMA", pfd.GetFma().GetBounds(), Rect{0, 7, 370, 62}},
        {"speed", pfd.GetSpeedTape().GetBounds(), Rect{0, 83, 41, 291}},
        {"altitude", pfd.GetAltitudeTape().GetBounds(), Rect{296, 83, 329, 291}},
        {"heading", pfd.GetHeadingTape().GetBounds(), Rect{65, 314, 273, 341}},
        {"attitude", pfd.GetAdi().GetBounds(), Rect{65, 75, 273, 283}},
        {"V/S", pfd.GetVerticalSpeed().GetBounds(), Rect{347, 83, 367, 291}},
        {"tens window", pfd.GetAltitudeTape().GetTensWindow(), Rect{329, 170, 343, 203}},
    };
    // Compares edge by edge, so a failure names the item and the side that moved. The tapes and
    // the V/S scale all run from 83 to 291, which gives them the common centre line (83 + 291) / 2
    // = 187.
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual.left, c.expected.left) << c.name;
        EXPECT_EQ(c.actual.top, c.expected.top) << c.name;
        EXPECT_EQ(c.actual.right, c.expected.right) << c.name;
        EXPECT_EQ(c.actual.bottom, c.expected.bottom) << c.name;
    }
    EXPECT_DOUBLE_EQ(Pfd::GetAltitudeTapeCentre(), 50.625);
}

// One head goes through the codes 4, 128 and 2 in turn, so each step also shows that the scales of
// the code before are gone from the picture.
TEST_F(PfdHead, ApproachScalesFollowTheLandingSystemCode) {
    // 4: the approach scales; the lateral index at value x -0.00054 (a positive
    // metre deviation moves it left), the magenta V/DEV label.
    record.landingSystem = 4;
    record.localizer = {185.2f, 1};
    record.glideSlope = {0.0f, 2};
    Draw();
    PfdDev& lateral = pfd.GetApproachLateral();
    // 185.2 m x -0.00054 is about -0.1, which has to land more than 20 pixels left of the centre
    // of the scale.
    const int expected = lateral.IndexPosition(185.2f * static_cast<float>(Pfd::kLateralFactor));
    EXPECT_LT(expected, lateral.GetAlong() - 20);
    const probe::Box box = Of(Magenta, Rect{60, 270, 280, 310});
    // The index is symmetrical about its position, so the middle of its magenta pixels can be
    // compared with IndexPosition.
    EXPECT_EQ((box.left + box.right) / 2, expected);
    const draw::Point vdev = pfd.GetVdevLabel();
    EXPECT_GT(Of(Magenta, Around(vdev, 40, 14)).count, 10);

    // 128 with the flasher set: the ILS scales and an amber V/DEV; clear: no label.
    record.landingSystem = 128;
    record.localizer = {0.5f, 1};
    record.glideSlope = {0.2f, 1};
    // This label has the opposite phase to the marker and the ILS label: it shows while the
    // flasher is set, they show while it is clear.
    SetFastFlasher(1);
    Draw();
    EXPECT_GT(Of(Amber, Around(vdev, 40, 14)).count, 10);
    EXPECT_GT(Of(White, pfd.GetLocalizer().GetBounds()).count, 10);  // the dots
    SetFastFlasher(0);
    Draw();
    EXPECT_EQ(Of(Amber, Around(vdev, 40, 14)).count, 0);

    // Any other code: neither the ILS nor the approach scales.
    record.landingSystem = 2;
    Draw();
    EXPECT_EQ(Of(White, pfd.GetLocalizer().GetBounds()).count, 0);
    EXPECT_EQ(Of(Magenta, Rect{60, 270, 280, 310}).count, 0);
}

// The status answers two separate questions. 1 and 2 draw the dots, 1 and 3 draw the index, and
// the station data goes with the index: status 2 leaves a bare scale, status 3 an index without
// one.
TEST_F(PfdHead, LocalizerStatusDecidesScaleIndexAndStationData) {
    struct Case {
        int status;
        bool dots, index, station;
    } cases[] = {{1, true, true, true}, {2, true, false, false}, {3, false, true, true}, {4, false, false, false}};
    record.landingSystem = 1;
    record.ils.valid = 1;
    std::memcpy(record.ils.ident, "IBER", 4);
    record.ils.frequency = 109.5f;
    const Rect station = pfd.GetStationData().GetBounds();
    for (const Case& c : cases) {
        record.localizer = {0.4f, c.status};
        Draw();
        const Rect scale = pfd.GetLocalizer().GetBounds();
        EXPECT_EQ(Of(White, scale).count > 0, c.dots) << c.status;
        // The search area is wider than the scale, since the index may reach past the dots' own
        // bounds.
        EXPECT_EQ(Of(Magenta, Rect{scale.left - 10, scale.top - 5, scale.right + 10, scale.bottom + 5}).count > 0,
                  c.index)
            << c.status;
        EXPECT_EQ(Of(Magenta, station).count > 0, c.station) << c.status;
    }
}

// The selected altitude does not depend on altitude.status. With status 2 only the green readout
// and its amber box go, while the cyan selection and its "M" stay.
TEST_F(PfdHead, MetricAltitudesShowTheSelectionEvenWithoutTheAltitude) {
    record.metricAltitude = 1;
    record.altitude.status = 2;
    Draw();
    const Rect selected = pfd.GetSelectedMetricBox().GetBounds();
    EXPECT_GT(Of(Cyan, Rect{selected.left - 30, selected.top, selected.right + 30, selected.bottom + 5}).count, 10);
    EXPECT_TRUE(text.Shows(pfd.GetMetreLabel().x, pfd.GetMetreLabel().y, "M", Cyan, 213));
    const Rect metric = pfd.GetMetricBox().GetBounds();
    EXPECT_EQ(Of(Green, metric).count, 0);
    EXPECT_EQ(Of(Amber, metric).count, 0);

    record.altitude.status = 1;  // 3048 m
    Draw();
    // The record already holds metres, so 3048 appears without conversion.
    EXPECT_TRUE(text.Shows(metric.left + 6, metric.top + 2, "3048", Green, 213));
    EXPECT_GT(Of(Amber, metric).count, 20);
}

TEST_F(PfdHead, MarkerAndIlsLabelBlinkWithTheFastFlasher) {
    record.ils191 = 1;  // outer marker
    record.ils190 = 1;
    record.ils192 = 1;
    const draw::Point marker = pfd.GetMarker().GetTextPoint();
    const draw::Point ils = pfd.GetIlsLabel();
    // Drawn without touching the flasher, so this frame counts on its being clear at the start of
    // the test.
    Draw();
    EXPECT_TRUE(text.Shows(marker.x, marker.y, "OM", Cyan, 160));
    EXPECT_TRUE(text.Shows(ils.x, ils.y, "ILS", Amber, 213));
    SetFastFlasher(1);
    Draw();
    EXPECT_EQ(Of(Cyan, Around(marker, 20, 12)).count, 0);
    EXPECT_EQ(Of(Amber, Around(ils, 30, 14)).count, 0);
}

TEST_F(PfdHead, TrueReferenceShowsTheBoxedTru) {
    Draw();
    const Rect tru = pfd.GetTru().GetBounds();
    EXPECT_EQ(Of(Cyan, tru).count, 0);
    record.trueNorth = 1;
    Draw();
    EXPECT_TRUE(text.Shows(tru.left + 1, tru.top + 1, "TRU", Cyan, 213));
}

TEST_F(PfdHead, NarrowBodySwitchesOnlyTheVerticalSpeedScale) {
    // A vertical speed other than zero moves the needle off the centre line, where the two scales
    // can differ.
    record.verticalSpeed = {-5.0f, 1};
    Draw();  // the ladder's cut-off follows the ground line of the frame before
    Draw();
    // Copies the pixels out, because the next Draw overwrites the picture they are compared with.
    const draw::Picture wide = [this] {
        draw::Picture copy(370, 370);
        draw::Canvas c(&copy);
        c.BitBlt(0, 0, 370, 370, picture, 0, 0);
        return copy;
    }();
    pfd.SetNarrowBody();
    Draw();
    int differ = 0, differOutside = 0;
    for (int y = 0; y < 370; ++y)
        for (int x = 0; x < 370; ++x)
            if (wide.GetPixel(x, y) != picture.GetPixel(x, y)) {
                ++differ;
                // The V/S scale starts at x 347, so columns below 340 belong to the other items
                // and must be identical in both pictures.
                if (x < 340) ++differOutside;
            }
    EXPECT_GT(differ, 20);
    EXPECT_EQ(differOutside, 0);
}

// Uses a head of its own, given ids for which no strips load. The failure has to stay within the
// drums: no green digits, yet the grey tape is still drawn.
TEST_F(PfdHead, StripsThatDidNotLoadLeaveTheDrumsEmpty) {
    Pfd head;
    DisplayHeadPlacement placement{0, kScale, 0, 0, 370, 370, &display, block.data(), nullptr};
    head.Initialise(placement);
    head.SetAltitudeTapeBitmapIds(1, 2);
    head.Draw(true, record, bus);
    AltTape& alt = head.GetAltitudeTape();
    EXPECT_FALSE(alt.IsTensLoaded());
    EXPECT_EQ(Of(Green, alt.GetDrumArea()).count, 0);
    EXPECT_EQ(Of(Green, alt.GetTensWindow()).count, 0);
    EXPECT_GT(Of(Grey, alt.GetBounds()).count, 1000);
}

TEST_F(PfdHead, RecordsOfAnyBytesDrawWithinTheUnit) {
    // Every float NaN, every status and code outside its list, texts unterminated.
    std::memset(&record, 0xFF, sizeof record);
    std::memset(&bus, 0xFF, sizeof bus);
    Draw();
    EXPECT_TRUE(text.Shows(160, 170, "ATT", Red, 213));
    EXPECT_FALSE(pfd.GetAdi().LastFrameValid());

    // The fixed seed repeats the same bytes on every run with the same library, so a failing round
    // can be reproduced. The distribution works on int because the standard does not allow
    // character types there.
    std::mt19937 random(13);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        auto* r = reinterpret_cast<unsigned char*>(&record);
        auto* b = reinterpret_cast<unsigned char*>(&bus);
        for (std::size_t i = 0; i < sizeof record; ++i) r[i] = static_cast<unsigned char>(byte(random));
        for (std::size_t i = 0; i < sizeof bus; ++i) b[i] = static_cast<unsigned char>(byte(random));
        SetFastFlasher(static_cast<std::uint8_t>(round & 1));
        // Nothing is checked after a round: it passes when Draw returns, with the flasher
        // alternating between rounds.
        Draw();
    }
    // Infinite and huge values.
    record = ReferenceRecord();
    // 1e30 is finite but far beyond the range of an int, so it tests the conversion to pixels
    // separately from the infinities. Pitch and roll keep their reference values, which is why the
    // attitude has to be valid at the end.
    for (float v : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        record.heading.value = record.airspeed.value = record.altitude.value = v;
        record.verticalSpeed.value = record.radioAltitude.value = record.speedTrend.value = v;
        record.fdPitch = record.fdRoll = record.yawBar = record.sideslip = v;
        record.drift = record.flightPathAngle = record.groundElevation = v;
        record.glideSlope.value = record.localizer.value = record.fmsVerticalDeviation = v;
        record.flightPathVector = 1;
        record.landingSystem = 4;
        record.guidance = 0x68;
        Draw();
    }
    EXPECT_TRUE(pfd.GetAdi().LastFrameValid());
}

}  // namespace
