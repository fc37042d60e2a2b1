// The compass card and the range rings kept between frames: a head that puts
// back their kept pixels shows, frame after frame, what a head drawing
// everything shows, through steady headings, headings that move the card by
// less than a pixel and by more, mode changes, an invalid heading, a turn and
// a change of range, with and without the terrain picture under them. Where
// the map clears the page itself, the kept card and rings are left where they
// lie while they stay, and taken by the clear when they change.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../../platform/draw/PixelProbe.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "NavDisplay.h"
#include "NdSampleNavData.h"
#include "Picture.h"
#include "ServedGrid.h"

namespace {
struct Head {
    draw::Picture target{370, 370};
    draw::Canvas canvas{&target};
    NavDisplay nd;
    Head(unsigned char* block, bool keep) {
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = p.bottom = 370;
        p.block = block;
        nd.Initialise(p);
        nd.SetClearWrittenOnly(keep);
    }
    void Frame(const NdDuRecord& r) {
        nd.UpdateData(r);
        nd.Draw(true, r, &canvas);
    }
};

struct NdKeptCard : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);

    static void SetUpTestSuite() { ReadNdSampleNavData(); }

    NdKeptCard() {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        block[DuRecord::NdAuxOffset(0) + 137] = 1;  // map available
    }

    NdDuRecord Record(std::int32_t mode, float heading, double latitude, double longitude, std::uint16_t range) {
        NdDuRecord r{};
        r.header.page = mode;
        r.heading = r.irHeading = heading;
        r.headingStatus = r.irHeadingStatus = heading > -400.0f ? 1 : 0;
        r.selectedHeading.value = 95.0f;
        r.track.value = -999.0f;
        r.ilsCourse.value = -999.0f;
        r.body.map.latitude = latitude;
        r.body.map.longitude = longitude;
        r.body.map.range = range;
        r.body.map.efisOption[2] = 1;  // VORs
        r.body.roseVor.range = range;
        return r;
    }

    // Draws the steps through a head keeping its drawings and one drawing
    // everything, comparing every frame.
    void ExpectEveryFrameEqual(bool terrain) {
        std::vector<unsigned char> grid(EgpwsMap::kBlockSize);
        WriteGrid(grid.data(), GridOrder{});
        DisplayBaseHsi::SetTerrainBlock(terrain ? grid.data() : nullptr);
        struct TerrainOff {
            ~TerrainOff() { DisplayBaseHsi::SetTerrainBlock(nullptr); }
        } terrainOff;
        unsigned char* bus = block.data() + DuRecord::NdAuxOffset(0);
        const float altitude = 1000.0f;
        const std::int32_t detail = 50;
        std::memcpy(bus + 8, &altitude, 4);
        std::memcpy(bus + 8 + 28, &detail, 4);
        bus[8 + 21] = terrain ? 1 : 0;
        Head kept(block.data(), true), whole(block.data(), false);
        struct Step {
            std::int32_t mode;
            float heading;
            int frames;
            std::uint16_t range = 40;
        };
        // Per mode: steady (the card is kept from its third frame), a hundredth
        // of a degree (the same pixels), a few degrees, a turn, an invalid
        // heading and back.
        std::vector<Step> steps;
        for (std::int32_t mode : {3, 4, 1, 2, 5}) {
            steps.push_back({mode, 100.0f, 40});
            steps.push_back({mode, 100.01f, 3});
            steps.push_back({mode, 103.5f, 4});
            for (int k = 0; k < 6; ++k) steps.push_back({mode, 103.5f + 1.7f * static_cast<float>(k), 1});
            steps.push_back({mode, -401.0f, 4});
            steps.push_back({mode, 259.0f, 4});
            steps.push_back({mode, 259.0f, 4, 80});
        }
        int frame = 0, keptCards = 0, keptRings = 0, cardsInPlace = 0, ringsInPlace = 0;
        // Over the served grid's high ground with the terrain picture.
        double latitude = terrain ? 51.749722 : 51.4775;
        const double longitude = terrain ? -0.106667 : -0.4614;
        for (const Step& s : steps) {
            for (int i = 0; i < s.frames; ++i, ++frame) {
                latitude += 0.0002;  // the map creeps north
                const NdDuRecord r = Record(s.mode, s.heading, latitude, longitude, s.range);
                std::memcpy(block.data() + DuRecord::NdOffset(0), &r, sizeof r);
                kept.Frame(r);
                whole.Frame(r);
                ASSERT_EQ(probe::FirstDifference(whole.target, kept.target), "")
                    << "frame " << frame << " mode " << s.mode << " heading " << s.heading;
                const MapPage* page = s.mode == 3   ? static_cast<MapPage*>(&kept.nd.GetArcPage())
                                      : s.mode == 5 ? static_cast<MapPage*>(&kept.nd.GetPlanPage())
                                                    : static_cast<MapPage*>(&kept.nd.GetRoseNavPage());
                if ((s.mode == 3 || s.mode == 4) && page->GetRose().IsCardKept()) ++keptCards;
                if ((s.mode == 3 || s.mode == 4 || s.mode == 5) && page->GetMap().AreRingsKept()) ++keptRings;
                if ((s.mode == 3 || s.mode == 4) && page->GetRose().IsCardLeftInPlace()) ++cardsInPlace;
                if ((s.mode == 3 || s.mode == 4) && page->GetMap().AreRingsLeftInPlace()) ++ringsInPlace;
            }
        }
        // The steady ARC and ROSE NAV cards, and the rings of the maps (whose
        // range stays), were put back, not drawn.
        EXPECT_GE(keptCards, 2 * 35);
        EXPECT_GE(keptRings, 3 * 35);
        // Where the map clears the page (ARC and ROSE NAV), the card and the
        // rings kept were left where they lay, not written again.
        EXPECT_GE(cardsInPlace, 2 * 35);
        EXPECT_GE(ringsInPlace, 45);
    }
};
}  // namespace

TEST_F(NdKeptCard, EveryFrameEqualsTheDrawingOfEverything) { ExpectEveryFrameEqual(false); }

TEST_F(NdKeptCard, EveryFrameEqualsTheDrawingOfEverythingOverTheTerrainPicture) { ExpectEveryFrameEqual(true); }
