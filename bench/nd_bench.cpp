// The navigation display's per-paint costs: the terrain picture (one sweep
// step and the painting of the last complete sweep) at the long and short
// ranges and the three detail settings, and the page base's per-frame
// snapshot with its items.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../tests/displays/nd/ServedGrid.h"
#include "BaseDisplay.h"
#include "BaseMap.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DisplayBaseHsi.h"
#include "DuRecord.h"
#include "EgpwsMap.h"
#include "GenericBlockMap.h"
#include "NavDisplay.h"
#include "AirportManager.h"
#include "CFixManager.h"
#include "CNavAidManager.h"
#include "Picture.h"
#include "StandardHsi.h"

namespace {
// Handed over as it stands to both the terrain map and the whole display. The ids are not in
// numerical order, so the sequence must not be sorted.
constexpr int kStartIds[10] = {197, 204, 203, 205, 206, 201, 200, 202, 199, 198};
// 750 / 800 = 0.9375. A radius of 304 units thus becomes 285 pixels.
constexpr double kScale = 0.9375;  // the 750-pixel ND canvas

// The drawing base with its canvas and block, without a complete display. The canvas points to the
// picture and the display is given pointers to canvas and block, so a Unit must stay where it was
// built.
struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{750, 750};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        display.SetScale(kScale);
    }
};

// Range, detail, and 1 for an aircraft flying east at 250 m/s painted at 20 Hz.
void BM_TerrainPaint(benchmark::State& state) {
    const int range = static_cast<int>(state.range(0)), detail = static_cast<int>(state.range(1));
    const bool moving = state.range(2) != 0;
    Unit unit;
    std::vector<unsigned char> terrain(EgpwsMap::kBlockSize);
    WriteGrid(terrain.data(), GridOrder{});
    const int radius = static_cast<int>(304 * kScale);
    EgpwsMap map;
    map.SetBitmapIds(kStartIds);
    map.SetDisplay(&unit.display);
    // Centre 375, 375 is the middle of the 750-pixel canvas. The terrain bytes are a block of
    // their own, apart from the generic block.
    map.Initialise(terrain.data(), unit.block.data(), 375, 375, radius, &unit.canvas);
    BaseMap projection;
    projection.SetScreen(radius, 375, 375);
    projection.SetCentre(LonLat{-0.45, 51.45});
    TerrainDrawRequest request;
    request.rangeNm = range;
    // The same range again in metres: 80 gives about 148,128. Both fields must describe one range.
    request.rangeMetres = range * 1851.60413505;
    request.map = &projection;
    // A raw record with the altitude at byte 0, the terrain switch at 21 and the detail setting at
    // 28. BM_NdArc writes the same layout at byte 8 of its bus. memcpy avoids assuming any
    // alignment.
    unsigned char record[44] = {};
    const float altitude = 1000.0f;
    std::memcpy(record, &altitude, 4);
    std::memcpy(record + 28, &detail, 4);
    record[21] = 1;
    // Untimed draws that let the opening of the terrain picture's mask finish, so the loop
    // measures the steady state.
    for (int i = 0; i < 200; ++i) map.Draw(request, record);
    double longitude = -0.45;
    for (auto _ : state) {
        if (moving) {
            // 250 m/s at 20 paints a second is 12.5 m per paint, and a degree of longitude is
            // about 69,000 m at this latitude, so the centre moves about 0.00018 degrees.
            longitude += 12.5 / 69000.0;
            projection.SetCentre(LonLat{longitude, 51.45});
        }
        map.Draw(request, record);
    }
    state.counters["memory_MB"] = static_cast<double>(map.GetMemoryBytes()) / 1e6;
}
// Two ranges, three detail settings and standing or moving make 12 runs.
BENCHMARK(BM_TerrainPaint)->ArgsProduct({{80, 40}, {25, 50, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_NdPageBase(benchmark::State& state) {
    Unit unit;
    unsigned char* nd = unit.block.data() + DuRecord::kNd;
    // Two radio records 32 bytes apart with the same layout. They get different types and angles,
    // so the two pointers do not coincide.
    for (std::size_t radio : {80u, 112u}) {
        nd[radio + 1] = 1;
        // Three letters without a terminator. The block starts as zeros, so the byte after them is
        // still 0.
        std::memcpy(nd + radio + 4, "LAM", 3);
        SetField<std::int32_t>(nd, radio + 12, radio == 80 ? 1 : 2);
        SetField<float>(nd, radio + 16, radio == 80 ? 45.0f : 300.0f);
        SetField<std::uint16_t>(nd, radio + 10, 1234);
    }
    for (std::size_t at : {28u, 36u, 44u, 52u, 60u}) SetField<std::int32_t>(nd, at, 1);
    SetField<float>(nd, 40, 140.0f);
    SetField<float>(nd, 72, 30.0f);
    unit.block[DuRecord::kNdAux + 129] = 1;
    DisplayHeadPlacement p;
    p.scale = kScale;
    p.right = p.bottom = 750;
    p.display = &unit.display;
    p.block = unit.block.data();
    StandardHsi page;
    page.Initialise(p);
    DisplayBaseHsi hsi;
    hsi.SetScale(kScale);
    DisplayItemPlacement item;
    item.width = item.height = 100.0;
    item.scale = kScale;
    item.display = &unit.display;
    hsi.Initialise(item);
    hsi.InitialiseItems(0, 0);
    const int radius = static_cast<int>(304 * kScale);
    int slot = 0;
    for (auto _ : state) {
        // Byte 68 is the slot number of the traffic record that starts at 52 (52 + 16). It runs
        // from 0 to 8 and wraps, so successive frames deliver different slots.
        SetField<std::int32_t>(unit.block.data(), DuRecord::kNdAux + 68, slot);
        slot = (slot + 1) % 9;
        hsi.SetTrafficSlot(unit.block.data() + DuRecord::kNdAux + 52);
        // The snapshot from the block comes before the drawing calls, as it would in a frame, so
        // they work on this iteration's values.
        hsi.UpdateFromBlock(unit.block.data());
        page.CopyMarkerValues(nd);
        page.UpdateWind();
        hsi.DrawPointersMap(MapPointerRecord{&unit.display, 0.0, radius, radius / 2, 375, 375, 0});
        hsi.DrawRadioDataMap();
        page.DrawNdMessage(0);
    }
}
BENCHMARK(BM_NdPageBase)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// One ND head over the sample navigation data on the 750-pixel canvas.
struct Head {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture target{750, 750};
    draw::Canvas canvas{&target};
    NavDisplay nd;
    Head() {
        // Loaded once per process, and the chain stops at the first failed read. The airport and
        // fix managers are static so that they outlive the lambda, while the navaid manager is a
        // temporary whose table is shared by the class.
        static bool loaded = [] {
            static AirportManager airports;
            static CFixManager fixes;
            return CNavAidManager().ReadDataBase(NAVDATA_SAMPLE_DIR) &&
                   airports.ReadDataBase(NAVDATA_SAMPLE_DIR "/KPXAPT.dat") &&
                   fixes.ReadFixDataBase(NAVDATA_SAMPLE_DIR "/FixesList.dat");
        }();
        (void)loaded;
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        // The sizes must be in the block before nd.Initialise below. They are the same eight
        // values that Unit passes to CreateFonts directly.
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        DisplayHeadPlacement p;
        p.scale = kScale;
        p.right = p.bottom = 750;
        p.block = block.data();
        nd.Initialise(p);
        nd.SetBitmapIds(kStartIds);
        block[DuRecord::NdAuxOffset(0) + 137] = 1;
    }
    // Starts from a zeroed record and fills the header and the map part of the body only. A filter
    // of 0 or more switches on that one EFIS option, and -1 leaves them off.
    NdDuRecord Record(std::int32_t mode, double lat, double lon, float heading, std::uint16_t range, int filter) {
        NdDuRecord r{};
        r.header.page = mode;
        r.heading = r.irHeading = heading;
        r.headingStatus = r.irHeadingStatus = 1;
        r.body.map.latitude = lat;
        r.body.map.longitude = lon;
        r.body.map.range = range;
        if (filter >= 0) r.body.map.efisOption[filter] = 1;
        return r;
    }
    // Puts the record into the block as well as passing it to the calls, so both sources agree.
    // The warm-up draws are untimed, while the loop measures an update and a draw together.
    void Run(benchmark::State& state, const NdDuRecord& r, int warmUp = 25) {
        std::memcpy(block.data() + DuRecord::NdOffset(0), &r, sizeof r);
        for (int i = 0; i < warmUp; ++i) nd.Draw(true, r, &canvas);
        for (auto _ : state) {
            nd.UpdateData(r);
            nd.Draw(true, r, &canvas);
            benchmark::ClobberMemory();
        }
    }
};

// The ARC over BPK with the terrain picture of a served grid and nine intruders;
// settled (1), after the 200 frames in which the terrain picture's mask opens.
void BM_NdArc(benchmark::State& state) {
    // Static, so the grid is built once for both arguments and the pointer handed over below stays
    // valid.
    static std::vector<unsigned char> terrain = [] {
        std::vector<unsigned char> t(EgpwsMap::kBlockSize);
        WriteGrid(t.data(), GridOrder{});
        return t;
    }();
    DisplayBaseHsi::SetTerrainBlock(terrain.data());
    Head h;
    unsigned char* bus = h.block.data() + DuRecord::NdAuxOffset(0);
    const float altitude = 1000.0f;
    const std::int32_t detail = 50;
    // The terrain record starts at byte 8 and is 44 bytes long, so it ends at 52, where the
    // traffic record begins.
    std::memcpy(bus + 8, &altitude, 4);
    std::memcpy(bus + 8 + 28, &detail, 4);
    bus[8 + 21] = 1;  // terrain shown
    bus[52 + 3] = 1;  // traffic shown
    DisplayBaseHsi feed;
    // Nine intruders are fed through one record, one slot at a time. Slot 0 comes again at the end
    // with the same values, as when the feed wraps round.
    for (std::int32_t slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}) {
        unsigned char* record = bus + 52;
        // Clears what the previous slot left in the intruder's 48 bytes before the new values go
        // in.
        std::memset(record + 20, 0, 48);
        SetField<std::int32_t>(record, 16, slot);
        record[20] = 1;
        SetField<std::uint32_t>(record + 20, 40, static_cast<std::uint32_t>(slot % 4));
        // Spreads the intruders to the north-east: slot 0 is at 51.8, -0.2 and slot 8 at 52.44,
        // 0.6.
        SetField<float>(record + 20, 24, 51.8f + 0.08f * static_cast<float>(slot));
        SetField<float>(record + 20, 28, -0.2f + 0.1f * static_cast<float>(slot));
        feed.SetTrafficSlot(record);
    }
    h.Run(state, h.Record(3, 51.749722, -0.106667, 70.0f, 80, 2), state.range(0) != 0 ? 200 : 25);
    state.counters["intruders"] = DisplayBaseHsi::GetTrafficCount();
    // The terrain pointer is shared by the class, so it is cleared to keep terrain out of the
    // benchmarks that follow.
    DisplayBaseHsi::SetTerrainBlock(nullptr);
}
BENCHMARK(BM_NdArc)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NdRoseNavWpt(benchmark::State& state) {
    Head h;
    // Mode 4 with EFIS option 0 switched on, heading north at the shorter range of 40.
    h.Run(state, h.Record(4, 51.4775, -0.4614, 0.0f, 40, 0));
}
BENCHMARK(BM_NdRoseNavWpt)->Unit(benchmark::kMicrosecond);

void BM_NdRoseVor(benchmark::State& state) {
    Head h;
    NdDuRecord r = h.Record(1, 51.4775, -0.4614, 100.0f, 40, -1);
    // Record fills only the map part, so the range is set again in the part this mode uses. The
    // ILS benchmark does the same.
    r.body.roseVor.range = 40;
    r.body.roseVor.vorValid = 1;
    // Course 120 against heading 100 sets the course 20 degrees off the top of the rose.
    r.body.roseVor.vorCourse = 120.0f;
    std::memcpy(r.body.roseVor.vorIdent, "BIG", 3);
    h.Run(state, r);
}
BENCHMARK(BM_NdRoseVor)->Unit(benchmark::kMicrosecond);

void BM_NdRoseIls(benchmark::State& state) {
    Head h;
    NdDuRecord r = h.Record(2, 51.4775, -0.4614, 270.0f, 40, -1);
    r.body.roseIls.range = 40;
    r.body.roseIls.ilsPowered = r.body.roseIls.ilsFlag = 1;
    // Equal to the heading of 270, so the course lies straight up.
    r.body.roseIls.ilsCourse = 270.0f;
    std::memcpy(r.body.roseIls.ilsIdent, "IRR", 3);
    h.Run(state, r);
}
BENCHMARK(BM_NdRoseIls)->Unit(benchmark::kMicrosecond);

void BM_NdPlan(benchmark::State& state) {
    Head h;
    // Mode 5 at the same position and heading as the ARC benchmark, but at half its range, with no
    // EFIS option and no terrain.
    h.Run(state, h.Record(5, 51.749722, -0.106667, 70.0f, 40, -1));
}
BENCHMARK(BM_NdPlan)->Unit(benchmark::kMicrosecond);
}  // namespace
