// Display units left as they are while they would show what they show: a
// cockpit that skips them shows, paint by paint, the picture of one that
// draws every unit each paint, through a scripted take-off, an altitude
// alert, a yaw bar settling, a turn, an ND range change, E/WD lines, SD page
// changes and a value moving on the SD's page, the E/WD and the SD on an
// ND, and again, on the wide and the narrow body, with the step count running,
// the wind wandering in its last bits and IDLE flashing on the E/WD; a frozen
// one writes and marks nothing; one changed field is drawn and marked on the
// units it changes only; a PFD frame that leaves what its next frame draws
// with is not drawn again, a creeping altitude only when what it shows
// moves, and one whose chevrons run is drawn until they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Adi.h"
#include "AltTapeBitmaps.h"
#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DisplayBaseHsi.h"
#include "DisplayManager.h"
#include "DuRecord.h"
#include "EwdLineArea.h"
#include "Fma.h"
#include "FmsNdBlock.h"
#include "GenericBlockMap.h"
#include "HydSdRecord.h"
#include "NavDisplay.h"
#include "Picture.h"
#include "SdHydFields.h"
#include "SdPageData.h"
#include "ShapeCache.h"
#include "TextCache.h"

namespace {

constexpr std::size_t kFit = 98808;
constexpr std::size_t kPilotInCommand = 98812;
constexpr std::size_t kEcamOnNd = 97677;  // the ECAM/ND transfer selector

// A cockpit picture with its display manager over the shared block.
struct Deck {
    draw::Picture picture{2600, 2600};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    DisplayManager manager;

    Deck(unsigned char* block, bool skip, int fit = 9) {
        display.SetDCAndBlock(&canvas, block);
        EXPECT_TRUE(manager.Initialise(nullptr, block, &display));
        manager.SetAircraftFit(fit);
        // The altitude window's drum and tens strips, as the dialog sets them.
        manager.SetPfdOption(AltTapeBitmaps::kDrumStrip, AltTapeBitmaps::kTensStrip);
        manager.SetSkipUnchanged(skip);
    }
    void Paint() { manager.Update(0, 0, 100000, 10000, &canvas); }
    bool Unwritten(int id, std::uint64_t since) const {
        const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(id);
        return picture.UnwrittenSince(since, draw::Rect{r.left, r.top, r.right, r.bottom});
    }
    bool Damaged(int id) const {
        const DisplayManager::DisplayLayoutRecord& r = manager.GetLayout(id);
        for (int i = 0; i < canvas.Damage().Count(); ++i) {
            const draw::Rect& d = canvas.Damage()[i];
            if (d.left < r.right && d.right > r.left && d.top < r.bottom && d.bottom > r.top) return true;
        }
        return false;
    }
};

// The whole pictures, or the display units' rectangles only.
bool SamePictures(const draw::Picture& a, const draw::Picture& b) {
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.Width()) * 4) != 0) return false;
    return true;
}
bool SameUnits(const Deck& a, const Deck& b) {
    for (int id = 0; id < DisplayManager::kLayoutCount; ++id) {
        const DisplayManager::DisplayLayoutRecord& r = a.manager.GetLayout(id);
        for (int y = r.top; y < r.bottom; ++y)
            if (std::memcmp(a.picture.Row(y) + r.left, b.picture.Row(y) + r.left, static_cast<std::size_t>(r.width) * 4))
                return false;
    }
    return true;
}

// Room in the drawing layer's caches for every shape and glyph a test
// draws, for as long as it lives; the rooms before after it.
struct RoomForEveryShape {
    draw::ShapeCache& shapes = draw::ShapeCache::Instance();
    draw::TextCache& glyphs = draw::TextCache::Instance();
    const std::size_t shapeRoom = shapes.Capacity(), glyphRoom = glyphs.Capacity();
    RoomForEveryShape() {
        shapes.SetCapacity(1 << 16);
        glyphs.SetCapacity(1 << 16);
    }
    ~RoomForEveryShape() {
        shapes.SetCapacity(shapeRoom);
        glyphs.SetCapacity(glyphRoom);
    }
    RoomForEveryShape(const RoomForEveryShape&) = delete;
    RoomForEveryShape& operator=(const RoomForEveryShape&) = delete;
};

struct UnchangedUnits : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    static constexpr std::size_t kHeader[6] = {DuRecord::PfdOffset(0), DuRecord::PfdOffset(1), DuRecord::NdOffset(0),
                                               DuRecord::NdOffset(1),  DuRecord::kEwd,         DuRecord::kSd};

    UnchangedUnits() {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        SetField<std::int32_t>(block.data(), kFit, 9);
        for (int du = 0; du < 6; ++du) {
            const std::uint8_t bit = static_cast<std::uint8_t>(1 << du);
            for (int b = 13; b <= 15; ++b) block[kHeader[du] + static_cast<std::size_t>(b)] = bit;
        }
        for (int side = 0; side < 2; ++side) {
            PfdDuRecord& r = pfd[side];
            std::memcpy(&r, block.data() + DuRecord::PfdOffset(side), sizeof r);
            for (DuValue* v : {&r.pitch, &r.roll, &r.heading, &r.airspeed, &r.altitude, &r.verticalSpeed,
                               &r.radioAltitude, &r.speedTrend, &r.mach, &r.maxSpeed})
                v->status = 1;
            r.heading.value = 90.0f;
            const std::size_t nd = DuRecord::NdOffset(side);
            SetField<float>(block.data(), nd + offsetof(NdDuRecord, heading), 90.0f);
            SetField<std::int32_t>(block.data(), nd + offsetof(NdDuRecord, headingStatus), 1);
            SetField<float>(block.data(), nd + offsetof(NdDuRecord, irHeading), 90.0f);
            SetField<std::int32_t>(block.data(), nd + offsetof(NdDuRecord, irHeadingStatus), 1);
            r.altitude.value = 30.0f;
            r.radioAltitude.value = 0.0f;
            r.speedTrend.value = 0.0f;
            r.mach.value = 0.2f;
            r.maxSpeed.value = 180.0f;
            r.lowestSelectableSpeed = -1.0f;
            r.fdPitch = r.fdRoll = r.yawBar = 90.0f;
            r.sideslip = 200.0f;
            r.groundElevation = 30.0f;
            r.minimumDescentAltitude = r.decisionHeight = -1.0f;
            r.flightPathAngle = r.drift = 999.0f;
            std::memcpy(r.baroReference, "1013", 5);
            r.ground = 1;
            r.fcuSpeed = 150;
            r.speedTargetAvailable = 1;
            r.fcuAltitude = 50;
            r.selectedHeading = 90;
            r.selectedHeadingShown = 1;
            const float speeds[4] = {40.0f, 42.0f, 44.0f, 46.0f};
            std::memcpy(r.characteristicSpeed, speeds, sizeof speeds);
        }
        WritePfds();
        for (int side = 0; side < 2; ++side)
            block[DuRecord::NdOffset(side) + offsetof(NdDuRecord, header) + offsetof(DuHeader, page)] = 3;
        SetRange(40);
    }
    PfdDuRecord pfd[2];
    void WritePfds() {
        for (int side = 0; side < 2; ++side)
            std::memcpy(block.data() + DuRecord::PfdOffset(side) + sizeof(DuHeader),
                        reinterpret_cast<const unsigned char*>(&pfd[side]) + sizeof(DuHeader),
                        sizeof(PfdDuRecord) - sizeof(DuHeader));
    }
    void SetRange(std::uint16_t nm) {
        for (int side = 0; side < 2; ++side)
            SetField<std::uint16_t>(block.data(),
                                    DuRecord::NdOffset(side) + offsetof(NdDuRecord, body) + offsetof(NdMapBody, range),
                                    nm);
    }
    // The SD's page, and the green system's pressure on the HYD page.
    void SdPage(std::int32_t code) {
        SetField<std::int32_t>(block.data(), DuRecord::kSd + offsetof(SdDuRecord, header) + offsetof(DuHeader, page),
                               code);
    }
    void GreenPressure(float bar) {
        const std::size_t at = DuRecord::kSd + sdpage::hyd::Column(0);
        SetField<float>(block.data(), at + offsetof(HydSdRecord, pressure), bar);
        SetField<std::int32_t>(block.data(), at + offsetof(HydSdRecord, pressureStatus), 1);
        SetField<std::uint8_t>(block.data(), at + offsetof(HydSdRecord, pressurised), bar >= 100.0f ? 1 : 0);
    }
    void Line(std::size_t area, int line, const char* text, std::int32_t colour) {
        EcamLineRecord record{};
        std::strncpy(record.text, text, sizeof record.text - 1);
        record.colour = colour;
        std::memcpy(block.data() + area + offsetof(EwdLineArea, lines) + sizeof record * static_cast<std::size_t>(line),
                    &record, sizeof record);
    }
    // Standing still, the airspeed and its trend wander far below the speed
    // scale's lowest speed, and the terrain picture's values in the
    // auxiliary records run on.
    void Standing(int f) {
        for (PfdDuRecord& r : pfd) {
            r.airspeed.value = 5.3e-4f + 1e-6f * static_cast<float>(f % 3);
            r.speedTrend.value = 5.4e-4f + 1e-6f * static_cast<float>(f % 5);
        }
        for (int side = 0; side < 2; ++side) {
            const std::size_t aux = DuRecord::NdAuxOffset(side);
            for (const std::size_t field : {offsetof(NdAuxDuRecord, terrainReference),
                                            offsetof(NdAuxDuRecord, verticalSpeed), offsetof(NdAuxDuRecord, terrainValue)})
                SetField<float>(block.data(), aux + field, 80.0f + 1e-3f * static_cast<float>(f));
        }
    }
    // At the gate: the radio altitude and the auxiliary records' speed
    // wander in their last bits, and the intruder transfer runs through its
    // slots with the TCAS traffic shown, the same intruder in slot 1 every
    // round (its set is taken in the warm flights first); before the
    // take-off roll the aircraft stands still.
    void Gate(int f) {
        for (PfdDuRecord& r : pfd) r.radioAltitude.value = -0.118f + 1e-5f * static_cast<float>(f % 3);
        if (f < 20) Standing(f);
        const int slot = (f / 2) % DisplayBaseHsi::kTrafficSlots;
        for (int side = 0; side < 2; ++side) {
            const std::size_t aux = DuRecord::NdAuxOffset(side);
            SetField<float>(block.data(), aux + offsetof(NdAuxDuRecord, speed20), 90.0f + 1e-4f * static_cast<float>(f));
            block[aux + offsetof(NdAuxDuRecord, tcas55)] = 1;
            SetField<std::int32_t>(block.data(), aux + offsetof(NdAuxDuRecord, intruderIndex), slot);
            unsigned char* intruder = block.data() + aux + offsetof(NdAuxDuRecord, intruder);
            std::memset(intruder, 0, sizeof(NdAuxDuRecord::intruder));
            if (slot == 1) {
                intruder[0] = 1;
                SetField<float>(intruder, 24, 0.05f);
                SetField<float>(intruder, 28, 0.08f);
                SetField<float>(intruder, 32, 0.06f);
                SetField<float>(intruder, 36, 0.09f);
            }
        }
    }
    // Frame f of the script.
    void Script(int f) {
        Gate(f);
        for (PfdDuRecord& r : pfd) {
            // The radio altitude climbs through the ribbon's pixels and the figure's steps.
            if (f >= 60 && f < 90) r.radioAltitude.value = 0.05f * static_cast<float>(f - 60);
            if (f >= 20 && f < 45) r.airspeed.value += 1.5f;  // the take-off roll
            if (f >= 40 && f < 50) r.pitch.value += 1.0f;
            if (f == 45) r.ground = 0;  // then held: the flight timer runs past its marks
            if (f >= 45 && f < 52) r.altitude.value += 3.0f;
            if (f == 130) r.altitudeAlert = 1;
            if (f == 175) r.altitudeAlert = 0;
            if (f == 100) r.ils192 = 1;
            if (f == 160) r.ils192 = 0;
            if (f == 185) {  // the yaw bar, held: its counter runs down
                r.guidance = Adi::kYawBar;
                r.yawBar = 5.0f;
            }
            if (f >= 215 && f < 245) {  // a turn
                r.roll.value = 25.0f;
                r.heading.value += 1.0f;
            }
            if (f == 245) r.roll.value = 0.0f;
            // The ball, then each tape, lost for a few frames: what their
            // fills covered is cleared again.
            r.pitch.status = f >= 120 && f < 126 ? 4 : 1;
            r.airspeed.status = f >= 135 && f < 140 ? 2 : 1;
            r.altitude.status = f >= 140 && f < 145 ? 2 : 1;
        }
        WritePfds();
        if (f >= 215 && f < 245)
            for (int side = 0; side < 2; ++side) {
                for (std::size_t field : {offsetof(NdDuRecord, heading), offsetof(NdDuRecord, irHeading)}) {
                    const std::size_t at = DuRecord::NdOffset(side) + field;
                    SetField<float>(block.data(), at, GetField<float>(block.data(), at) + 1.0f);
                }
            }
        if (f == 250) SetRange(80);
        // Lines three turns apart: the E/WD, drawn one paint in 13, takes one
        // area a frame in turn, and one of each two comes in the other turn.
        if (f == 165) Line(EwdLineArea::kWarningOffset, 0, "ENG 1 FIRE", EcamLineRecord::kRed);
        if (f == 204) Line(EwdLineArea::kWarningOffset, 1, "ENG 1 SHUT DOWN", EcamLineRecord::kAmber);
        if (f == 214) Line(EwdLineArea::kMemoOffset, 1, "SEAT BELTS", EcamLineRecord::kGreen);
        if (f == 253) Line(EwdLineArea::kMemoOffset, 2, "NO SMOKING", EcamLineRecord::kGreen);
        if (f == 100) {  // the fuel on board
            SetField<float>(block.data(), DuRecord::kEwd + 36, 12000.0f);
            SetField<std::int32_t>(block.data(), DuRecord::kEwd + 40, 1);
        }
        // The SD, drawn at its turn (one paint in 13): STATUS with its
        // "PLEASE WAIT" for 15 turns, HYD, its green pressure rising, the
        // APU page, and the DOOR/OXY page on the captain's ND.
        if (f == 5) SdPage(sdpage::kStatus);
        if (f == 215) SdPage(sdpage::kHyd);
        if (f >= 225 && f < 250 && f % 6 == 0) GreenPressure(static_cast<float>(f));
        if (f == 255) SdPage(sdpage::kApu);
        if (f == 270) SdPage(sdpage::kDoors);
        if (f == 275) block[kEcamOnNd] = 7;  // the SD on the captain's ND
        if (f == 285) block[kEcamOnNd] = 0;
        if (f == 200) SetField<std::int32_t>(block.data(), kPilotInCommand, 1);
        // The flashers run while the ILS label shows (the E/WD, whose inputs
        // they are too, then draws at every turn).
        if (f >= 100 && f < 160 && f % 15 == 0) block[GenericBlock::kHalfSecondFlasher] ^= 1;
        if (f >= 100 && f < 160 && f % 30 == 0) block[GenericBlock::kOneSecondFlasher] ^= 1;
    }
    // What runs on in the program besides: the step count at every frame,
    // the filtered wind wandering in its last bits and then past its half
    // knot, and IDLE on the E/WD, flashing with the slow flasher, then steady
    // once the step count has passed its 600 steps since it showed.
    void Running(int f) {
        SetField<std::uint32_t>(block.data(), GenericBlock::kModelStepCounter,
                                static_cast<std::uint32_t>(f >= 140 ? f + 600 : f));
        for (int side = 0; side < 2; ++side) {
            const std::size_t nd = DuRecord::NdOffset(side);
            const float speed = f >= 230 ? 12.5001f : 12.4999f - 1e-4f * static_cast<float>(f % 5);
            SetField<float>(block.data(), nd + offsetof(NdDuRecord, windSpeed), speed);
            SetField<float>(block.data(), nd + offsetof(NdDuRecord, windDirection), 270.0f + 1e-4f * static_cast<float>(f % 4));
        }
        if (f == 110) block[DuRecord::kEwd + 331] = 1;
        if (f == 190) block[DuRecord::kEwd + 331] = 0;
    }

    // The script painted by a deck that skips and one that draws every unit,
    // compared unit by unit every paint and whole every 30 paints; the
    // paints in which the skipping deck left the captain's PFD unwritten,
    // its ND undrawn, and the upper ECAM unwritten where the other deck
    // wrote it.
    struct Left {
        int pfd = 0, nd = 0, ewd = 0;
    };
    Left CompareWithDrawingEveryUnit(int frames, int fit, bool running) {
        // The drawing layer's caches paint some shapes from the runs they keep a
        // little differently from Cairo's first drawings of them, which a unit
        // left as it was keeps: two flights first, with room for every shape and
        // glyph, and the decks below draw them all from the caches.
        const RoomForEveryShape room;
        SetField<std::int32_t>(block.data(), kFit, fit);
        const std::vector<unsigned char> start = block;
        const PfdDuRecord startPfd[2] = {pfd[0], pfd[1]};
        auto script = [&](int f) {
            Script(f);
            if (running) Running(f);
        };
        for (int pass = 0; pass < 2; ++pass) {
            Deck warm(block.data(), false, fit);
            for (int f = 0; f < frames; ++f) {
                script(f);
                warm.Paint();
            }
            block = start;
            pfd[0] = startPfd[0];
            pfd[1] = startPfd[1];
        }
        Deck skipping(block.data(), true, fit), drawing(block.data(), false, fit);
        Left left;
        for (int f = 0; f < frames; ++f) {
            script(f);
            const std::uint64_t before = draw::Picture::Stamp();
            // The data screen writes into the block as it draws: each deck paints from the same bytes.
            const std::vector<unsigned char> frame = block;
            const int ndFrames = skipping.manager.GetNavDisplay(0).GetDrawnFrames();
            skipping.Paint();
            left.pfd += skipping.Unwritten(0, before) ? 1 : 0;
            left.nd += skipping.manager.GetNavDisplay(0).GetDrawnFrames() == ndFrames ? 1 : 0;
            block = frame;
            drawing.Paint();
            left.ewd += skipping.Unwritten(5, before) && !drawing.Unwritten(5, before) ? 1 : 0;
            // The units each frame, and the whole pictures every 30 frames.
            if (f % 30 == 29) {
                EXPECT_TRUE(SamePictures(skipping.picture, drawing.picture)) << "frame " << f;
            } else {
                EXPECT_TRUE(SameUnits(skipping, drawing)) << "frame " << f;
            }
            if (::testing::Test::HasFailure()) break;
            skipping.canvas.Damage().Clear();
            drawing.canvas.Damage().Clear();
        }
        block = start;
        pfd[0] = startPfd[0];
        pfd[1] = startPfd[1];
        return left;
    }
};

}  // namespace

TEST_F(UnchangedUnits, SkippingShowsThePicturesOfDrawingEveryUnit) {
    constexpr int kFrames = 300;
    const Left left = CompareWithDrawingEveryUnit(kFrames, 9, false);
    EXPECT_GT(left.pfd, kFrames / 2);
    EXPECT_GT(left.nd, kFrames / 2);
}

// The E/WD, reached one paint in 13, is left as it was at some of its turns
// while the step count runs, IDLE flashes and the flashers turn, on either body.
TEST_F(UnchangedUnits, SkippingShowsThePicturesOfDrawingEveryUnitWithTheStepCountRunning) {
    constexpr int kFrames = 300;
    for (const int fit : {9, 10}) {
        SCOPED_TRACE(fit == 9 ? "wide body" : "narrow body");
        const Left left = CompareWithDrawingEveryUnit(kFrames, fit, true);
        if (HasFailure()) return;
        EXPECT_GT(left.pfd, kFrames / 2);
        EXPECT_GT(left.nd, kFrames / 2);
        EXPECT_GT(left.ewd, kFrames / 13 / 3);
    }
}

// Nothing changes: once the units have settled ("MODE CHANGE" has gone from
// the first officer's ND, drawn one paint in 13), 600 paints write nothing
// into any unit but the data screen, the SD showing its HYD page among them,
// and mark none of them, while the aircraft stands still (the airspeed, its
// trend and the terrain values wander); the airspeed of the captain's PFD changes, and of
// these that unit alone is drawn and marked; then the range of the captain's
// ND, and that unit alone; then the SD's green pressure, and the SD alone,
// at its turn; then its page, the same.
TEST_F(UnchangedUnits, AFrozenCockpitWritesAndMarksNothingAndOneFieldItsUnit) {
    SdPage(sdpage::kHyd);
    GreenPressure(200.0f);
    Standing(0);
    WritePfds();
    Deck deck(block.data(), true);
    for (int i = 0; i < 26 * 13; ++i) deck.Paint();
    deck.canvas.Damage().Clear();
    const int pfdDraws = deck.manager.GetDrawCount(0);
    const std::uint64_t frozen = draw::Picture::Stamp();
    for (int i = 0; i < 600; ++i) {
        Standing(i);
        WritePfds();
        deck.Paint();
        for (int id : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12}) {
            ASSERT_TRUE(deck.Unwritten(id, frozen)) << "unit " << id << " paint " << i;
            ASSERT_FALSE(deck.Damaged(id)) << "unit " << id << " paint " << i;
        }
        deck.canvas.Damage().Clear();
    }
    EXPECT_EQ(deck.manager.GetDrawCount(0), pfdDraws + 600) << "the captain's side is reached every paint";
    EXPECT_GE(deck.manager.GetDrawCount(4), 600 / 13) << "the SD is reached at its turns";

    pfd[0].airspeed.value = 60.0f;
    WritePfds();
    const std::uint64_t changed = draw::Picture::Stamp();
    deck.Paint();
    EXPECT_FALSE(deck.Unwritten(0, changed));
    EXPECT_TRUE(deck.Damaged(0));
    for (int id : {1, 2, 3, 4, 5, 9, 10, 11, 12}) {
        EXPECT_TRUE(deck.Unwritten(id, changed)) << "unit " << id;
        EXPECT_FALSE(deck.Damaged(id)) << "unit " << id;
    }

    // The captain's ND range, once the PFD has drawn its second frame from
    // its new record: that ND alone.
    deck.Paint();
    deck.canvas.Damage().Clear();
    SetField<std::uint16_t>(block.data(),
                            DuRecord::NdOffset(0) + offsetof(NdDuRecord, body) + offsetof(NdMapBody, range), 20);
    const std::uint64_t ranged = draw::Picture::Stamp();
    deck.Paint();
    EXPECT_FALSE(deck.Unwritten(2, ranged));
    EXPECT_TRUE(deck.Damaged(2));
    for (int id : {0, 1, 3, 4, 5, 9, 10, 11, 12}) {
        EXPECT_TRUE(deck.Unwritten(id, ranged)) << "unit " << id;
        EXPECT_FALSE(deck.Damaged(id)) << "unit " << id;
    }

    // The SD, which the paints reach one in 13 or so: a new green pressure on
    // its page, then another page, each drawn and marked at the SD's next
    // turn, on that unit alone.
    for (const bool page : {false, true}) {
        const char* what = page ? "page" : "green pressure";
        deck.Paint();  // the second frame of the last change
        deck.canvas.Damage().Clear();
        if (page)
            SdPage(sdpage::kElecAc);
        else
            GreenPressure(150.0f);
        const int sdDraws = deck.manager.GetDrawCount(4);
        const std::uint64_t sd = draw::Picture::Stamp();
        for (int i = 0; i < 13 * 3 && deck.manager.GetDrawCount(4) == sdDraws; ++i) deck.Paint();
        ASSERT_GT(deck.manager.GetDrawCount(4), sdDraws) << what;
        EXPECT_FALSE(deck.Unwritten(4, sd)) << what;
        EXPECT_TRUE(deck.Damaged(4)) << what;
        for (int id : {0, 1, 2, 3, 5, 9, 10, 11, 12}) {
            EXPECT_TRUE(deck.Unwritten(id, sd)) << what << ", unit " << id;
            EXPECT_FALSE(deck.Damaged(id)) << what << ", unit " << id;
        }
    }
}

// The TCAS reception row, off while the transfer runs through its slots and
// the ND is left undrawn, then asked for: it shows the slots received since
// the last round began, as on an ND drawn every frame.
TEST_F(UnchangedUnits, TheReceptionRowCountsTheSlotsOfFramesLeftUndrawn) {
    constexpr int kFrames = 2 * 9 * 3 + 11;  // the last round at its slot 5
    // ROSE NAV: the row lies inside the unit.
    block[DuRecord::NdOffset(0) + offsetof(NdDuRecord, header) + offsetof(DuHeader, page)] = 4;
    const std::vector<unsigned char> start = block;
    std::vector<std::uint32_t> shown[2];
    int drawn[2] = {};
    // A drawing run first: the traffic taken is shared, and each run then starts from the same.
    for (const int run : {-1, 0, 1}) {
        block = start;
        Deck deck(block.data(), run == 0);
        const int before = deck.manager.GetNavDisplay(0).GetDrawnFrames();
        for (int f = 0; f < kFrames; ++f) {
            Gate(f);
            WritePfds();
            if (f == kFrames - 1) block[DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, tcas54)] = 1;
            deck.Paint();
        }
        if (run < 0) continue;
        drawn[run] = deck.manager.GetNavDisplay(0).GetDrawnFrames() - before;
        const DisplayManager::DisplayLayoutRecord& r = deck.manager.GetLayout(2);
        for (int y = r.top; y < r.bottom; ++y)
            shown[run].insert(shown[run].end(), deck.picture.Row(y) + r.left, deck.picture.Row(y) + r.right);
    }
    EXPECT_LT(drawn[0], kFrames / 2) << "the ND was left undrawn";
    EXPECT_EQ(drawn[1], kFrames);
    EXPECT_TRUE(shown[0] == shown[1]);
}

// In flight with the path vector shown, over the low heights where the
// ground line cuts the ladder: each frame runs the change of its frame on
// both decks, the one that skips and one that draws every unit, comparing
// the units after every paint; the frames in which the skipping deck left
// the captain's PFD unwritten. Every shape and glyph is drawn once before,
// as in CompareWithDrawingEveryUnit.
namespace {
template <class Change>
std::vector<bool> PfdLeftUnwritten(UnchangedUnits& t, int frames, Change change, std::vector<int>* reach = nullptr) {
    for (PfdDuRecord& r : t.pfd) {
        r.ground = 0;
        r.flightPathVector = 1;
        r.flightPathAngle = 2.0f;
        r.drift = 1.0f;
        r.airspeed.value = 80.0f;
        r.radioAltitude.value = 3.0f;  // the ground line in the ladder
        r.altitude.value = 40.0f;
    }
    t.WritePfds();
    const RoomForEveryShape room;
    const std::vector<unsigned char> start = t.block;
    const PfdDuRecord startPfd[2] = {t.pfd[0], t.pfd[1]};
    std::vector<bool> left;
    for (const bool warm : {true, false}) {
        t.block = start;
        t.pfd[0] = startPfd[0];
        t.pfd[1] = startPfd[1];
        Deck skipping(t.block.data(), !warm), drawing(t.block.data(), false);
        for (int f = 0; f < frames; ++f) {
            change(f);
            t.WritePfds();
            const std::uint64_t before = draw::Picture::Stamp();
            // The data screen writes into the block as it draws: each deck paints from the same bytes.
            const std::vector<unsigned char> bytes = t.block;
            skipping.Paint();
            t.block = bytes;
            drawing.Paint();
            skipping.canvas.Damage().Clear();
            drawing.canvas.Damage().Clear();
            if (warm) continue;
            left.push_back(skipping.Unwritten(0, before));
            if (reach) {  // how far down the captain's PFD the paint wrote
                const DisplayManager::DisplayLayoutRecord& r = skipping.manager.GetLayout(0);
                std::vector<draw::Rect> parts;
                skipping.picture.WrittenSince(before, draw::Rect{r.left, r.top, r.right, r.bottom}, parts);
                int bottom = 0;
                for (const draw::Rect& part : parts) bottom = std::max(bottom, part.bottom - r.top);
                reach->push_back(bottom);
            }
            EXPECT_TRUE(SameUnits(skipping, drawing)) << "frame " << f;
            if (::testing::Test::HasFailure()) break;
        }
    }
    return left;
}
}  // namespace

// A PFD frame that leaves what the next one draws with as it found it (the
// ball's ground line, the ladder rows the path vector is scaled by, the
// turned fonts, the altitude tape's standard setting) is the last one drawn
// from its inputs; one that moves any of them may be drawn once more. Each
// change is held for four paints, after 150 paints that take the flight
// timer past its marks.
TEST_F(UnchangedUnits, APfdFrameThatLeavesWhatItDrawsWithIsNotDrawnAgain) {
    struct Change {
        const char* what;
        void (*apply)(PfdDuRecord&, PfdBusRecord&);
        bool mayCarryOn;  // the frame may move what the next one draws with
    };
    const Change kChanges[] = {
        {"FMA text", [](PfdDuRecord&, PfdBusRecord& b) { std::memcpy(b.cells[2].text, "SRS", 4); }, false},
        {"altitude", [](PfdDuRecord& r, PfdBusRecord&) { r.altitude.value += 4.0f; }, false},
        {"vertical speed", [](PfdDuRecord& r, PfdBusRecord&) { r.verticalSpeed.value = 3.0f; }, false},
        {"pitch", [](PfdDuRecord& r, PfdBusRecord&) { r.pitch.value = 4.0f; }, true},
        {"pitch, the ten-degree line out of view", [](PfdDuRecord& r, PfdBusRecord&) { r.pitch.value = 40.0f; }, true},
        {"path angle", [](PfdDuRecord& r, PfdBusRecord&) { r.flightPathAngle = 5.0f; }, false},
        {"pitch back", [](PfdDuRecord& r, PfdBusRecord&) { r.pitch.value = 2.0f; }, true},
        {"flight path director",
         [](PfdDuRecord& r, PfdBusRecord&) {
             r.guidance = Adi::kPathDirector;
             r.fdPitch = 10.0f;
             r.fdRoll = 5.0f;
         },
         true},
        {"path angle under the director", [](PfdDuRecord& r, PfdBusRecord&) { r.flightPathAngle = 3.0f; }, true},
        {"standard setting", [](PfdDuRecord& r, PfdBusRecord&) { std::memcpy(r.baroReference, "STD", 4); }, true},
        {"reference without text", [](PfdDuRecord& r, PfdBusRecord&) { r.baroReference[0] = '\0'; }, false},
        {"altitude lost", [](PfdDuRecord& r, PfdBusRecord&) { r.altitude.status = 2; }, false},
        {"roll", [](PfdDuRecord& r, PfdBusRecord&) { r.roll.value = 20.0f; }, true},
    };
    constexpr int kFirst = 150, kHeld = 4;
    constexpr int kCount = static_cast<int>(sizeof kChanges / sizeof kChanges[0]);
    const std::vector<bool> left = PfdLeftUnwritten(*this, kFirst + kCount * kHeld, [&](int f) {
        if (f < kFirst || (f - kFirst) % kHeld != 0) return;
        for (int side = 0; side < 2; ++side)
            kChanges[(f - kFirst) / kHeld].apply(
                pfd[side], *reinterpret_cast<PfdBusRecord*>(block.data() + DuRecord::PfdBusOffset(side)));
    });
    ASSERT_EQ(left.size(), static_cast<std::size_t>(kFirst + kCount * kHeld));
    for (int c = 0; c < kCount; ++c)
        for (int paint = 0; paint < kHeld; ++paint) {
            if (paint == 1 && kChanges[c].mayCarryOn) continue;
            EXPECT_EQ(!left[static_cast<std::size_t>(kFirst + c * kHeld + paint)], paint == 0)
                << kChanges[c].what << ", paint " << paint;
        }
}

// An FMA cell flashing (THR LCK, boxed amber, on and off every 6 paints):
// the unit is drawn at the first three turns, while each picture is left a
// first time and then kept as it is left again; from then on it is given its
// two pictures back, which writes the FMA's rows alone, and its pictures are
// those of drawing every unit. Flashing from the take-off on, through the flight timer's marks,
// where the speed scale's markers change: a picture kept before a mark is
// not given back after it.
TEST_F(UnchangedUnits, AFlashingFmaCellIsGivenItsPicturesBack) {
    constexpr int kPeriod = 6;
    for (const int first : {150, 30}) {
        SCOPED_TRACE(first == 150 ? "after the marks" : "through the marks");
        const int toggles = first == 150 ? 8 : 16;
        std::vector<int> reach;
        const std::vector<bool> left = PfdLeftUnwritten(
            *this, first + toggles * kPeriod,
            [this, first](int f) {
                for (int side = 0; side < 2; ++side) {
                    auto& bus = *reinterpret_cast<PfdBusRecord*>(block.data() + DuRecord::PfdBusOffset(side));
                    bus.guidanceValid = 1;
                    FmaCell& cell = bus.cells[2];
                    std::memset(&cell, 0, sizeof cell);
                    if (f >= first && (f - first) / kPeriod % 2 == 0) {
                        std::memcpy(cell.text, "THR LCK", 8);
                        cell.attribute = Fma::kLeft | 0x0008 | 0x0020 | 0x0400;  // amber, in an amber box
                    }
                }
            },
            &reach);
        ASSERT_EQ(reach.size(), static_cast<std::size_t>(first + toggles * kPeriod));
        if (first != 150) continue;
        const int fmaRows = Deck(block.data(), true).manager.GetLayout(0).height / 5;
        for (int toggle = 0; toggle < toggles; ++toggle) {
            const std::size_t f = static_cast<std::size_t>(first + toggle * kPeriod);
            EXPECT_FALSE(left[f]) << "toggle " << toggle;
            if (toggle < 3)
                EXPECT_GT(reach[f], fmaRows) << "toggle " << toggle << " drawn";
            else
                EXPECT_LE(reach[f], fmaRows) << "toggle " << toggle << " given back";
            for (std::size_t after = f + 1; after < f + kPeriod; ++after)
                EXPECT_TRUE(left[after]) << "frame " << after;
        }
    }
}

// The altitude creeping as it does after a start, a tenth of a metre a frame
// from below zero through the drums' rolls, the tens strip, the graduations,
// the ground area, the selected altitude's window and the minimum descent
// altitude, with the metric readout: the unit is drawn when what it shows
// of the altitude moves, and left as it is in the frames between. Then a
// hair's breadth either side of the minimum descent altitude and of zero,
// where only the drums' colour and NEG change: drawn at every frame.
TEST_F(UnchangedUnits, ACreepingAltitudeIsDrawnWhenWhatItShowsMoves) {
    constexpr int kCreep = 900, kFlips = 8, kFrames = kCreep + 2 * kFlips;
    constexpr float kMda = 45.5f;
    for (PfdDuRecord& r : pfd) {
        r.fcuAltitude = 2;  // 200 ft
        r.groundElevation = 20.0f;
        r.minimumDescentAltitude = kMda;
        r.metricAltitude = 1;
    }
    const std::vector<bool> left = PfdLeftUnwritten(*this, kFrames, [this](int f) {
        const float side = f % 2 ? 1.0f : -1.0f;
        float metres = -15.0f + 0.1f * static_cast<float>(f);
        if (f >= kCreep) metres = f < kCreep + kFlips ? kMda + side * 1e-4f : side * 1e-5f;
        for (PfdDuRecord& r : pfd) r.altitude.value = metres;
    });
    ASSERT_EQ(left.size(), static_cast<std::size_t>(kFrames));
    int unwritten = 0;
    for (int f = 0; f < kCreep; ++f) unwritten += left[static_cast<std::size_t>(f)] ? 1 : 0;
    EXPECT_GT(unwritten, kCreep / 4);
    EXPECT_LT(unwritten, kCreep * 9 / 10);
    for (int f = kCreep + 1; f < kFrames; ++f) EXPECT_FALSE(left[static_cast<std::size_t>(f)]) << "frame " << f;
}

// The chevrons above the ball run a degree a frame to their ends once the
// aircraft is below 400 ft after being above 800 ft: a PFD whose inputs stay
// as they are is drawn until they stand still.
TEST_F(UnchangedUnits, APfdIsDrawnWhileItsChevronsRun) {
    constexpr int kLow = 150, kFrames = kLow + 60;  // past the flight timer's marks first
    const std::vector<bool> left = PfdLeftUnwritten(*this, kFrames, [this](int f) {
        for (PfdDuRecord& r : pfd) r.radioAltitude.value = f < kLow ? 300.0f : 100.0f;
    });
    ASSERT_EQ(left.size(), static_cast<std::size_t>(kFrames));
    // 85 to 48 degrees.
    for (int f = kLow; f < kLow + 37; ++f) EXPECT_FALSE(left[static_cast<std::size_t>(f)]) << "frame " << f;
    for (int f = kLow + 39; f < kFrames; ++f) EXPECT_TRUE(left[static_cast<std::size_t>(f)]) << "frame " << f;
}

// The FMS area's typed record goes round its types, the simulated time and
// the route change counter run on: the captain's ND is drawn for a fix or a
// line that comes or moves in the record, and left as it is while the record
// repeats what the map keeps of it. Both decks, the one that skips and one
// that draws every unit, are compared after every paint; every shape and
// glyph is drawn once before, as in CompareWithDrawingEveryUnit.
TEST_F(UnchangedUnits, AnNdIsDrawnForWhatItKeepsOfTheFmsRecordsOnly) {
    for (int side = 0; side < 2; ++side)  // the map available
        block[DuRecord::NdAuxOffset(side) + offsetof(NdAuxDuRecord, positionValid)] = 1;
    // A reference fix (type 1) and a labelled line (type 5): a flag, the
    // symbol kind or label, the positions (longitude first).
    unsigned char fix[sizeof(FmsNdBlock::displayRecord)] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'F', 'I', 'X', 'A'};
    unsigned char line[sizeof(FmsNdBlock::displayRecord)] = {5, 0, 0, 0, 0, 0, 0, 0, 1, 'L', 'N', 'E'};
    SetField<float>(fix, 20, 0.1f);
    SetField<float>(fix, 24, 0.1f);
    SetField<float>(line, 20, 0.05f);
    SetField<float>(line, 24, -0.1f);
    SetField<float>(line, 28, 0.2f);
    SetField<float>(line, 32, 0.1f);
    constexpr int kTypes[] = {1, 2, 5, 6, 7, 9, 10, 11};
    constexpr int kFixComes = 40, kLineMoves = 80, kFrames = 120;
    auto frame = [&](int f) {
        if (f == kLineMoves) SetField<float>(line, 28, 0.25f);
        unsigned char record[sizeof fix] = {};
        const int type = kTypes[f % 8];
        if (type == 1 && f >= kFixComes) std::memcpy(record, fix, sizeof record);
        else if (type == 5 && f >= kFixComes) std::memcpy(record, line, sizeof record);
        else record[0] = static_cast<unsigned char>(type);
        std::memcpy(block.data() + FmsNdBlock::kOffset + offsetof(FmsNdBlock, displayRecord), record, sizeof record);
        SetField<std::uint32_t>(block.data(), FmsNdBlock::kOffset + offsetof(FmsNdBlock, routeChangeCounter),
                                static_cast<std::uint32_t>(f / 3));
        SetField<std::int32_t>(block.data(), GenericBlock::kSimTimeArea, f / 4);
    };
    const RoomForEveryShape room;
    const std::vector<unsigned char> start = block;
    std::vector<int> drawnAt;
    for (const bool warm : {true, false}) {
        block = start;
        SetField<float>(line, 28, 0.2f);
        Deck skipping(block.data(), !warm), drawing(block.data(), false);
        for (int f = 0; f < kFrames; ++f) {
            frame(f);
            const int before = skipping.manager.GetNavDisplay(0).GetDrawnFrames();
            const std::vector<unsigned char> bytes = block;
            skipping.Paint();
            block = bytes;
            drawing.Paint();
            skipping.canvas.Damage().Clear();
            drawing.canvas.Damage().Clear();
            if (warm) continue;
            if (skipping.manager.GetNavDisplay(0).GetDrawnFrames() != before) drawnAt.push_back(f);
            ASSERT_TRUE(SameUnits(skipping, drawing)) << "frame " << f;
        }
    }
    // Drawn while the first frame's "MODE CHANGE" counts down, then when the
    // fix and the line come (two types apart: the frames of each and the one
    // after), and when the line's record comes after it moved.
    std::vector<int> expected;
    for (int f = 0; f < 20; ++f) expected.push_back(f);
    for (const int f : {kFixComes, kFixComes + 1, kFixComes + 2, kFixComes + 3, kLineMoves + 2, kLineMoves + 3})
        expected.push_back(f);
    EXPECT_EQ(drawnAt, expected);
}
