// The ND page base and the terrain picture fed records and grids of any
// bytes, as the display-management computers, the flight management and
// the terrain program may leave them: the input fills, in turn, the
// captain's ND record (432 bytes), its bus record (140), the flight
// management's ND area (544), then request bytes (ARC, range choice,
// heading) and a patch of the terrain grid (offset, then bytes).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "BaseMap.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DisplayBaseHsi.h"
#include "DuRecord.h"
#include "EgpwsMap.h"
#include "GenericBlockMap.h"
#include "IntruderDiamond.h"
#include "Picture.h"
#include "StandardHsi.h"

namespace {
// Lays the input over the ND record, its bus record, the flight management's area and a patch of
// terrain, then drives the HSI, page, traffic symbol and terrain map from them. The fills come
// first, since the calls after them read these blocks. The one static Unit carries block, terrain
// and drawing state from input to input, so a result can depend on earlier inputs.
constexpr int kStartIds[10] = {197, 204, 203, 205, 206, 201, 200, 202, 199, 198};
constexpr double kScale = 0.4625;

// Members point at each other (canvas at picture, the page and HSI at display), so a Unit must not
// be copied or moved, and picture must stay declared before canvas.
struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    std::vector<unsigned char> terrain = std::vector<unsigned char>(EgpwsMap::kBlockSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    StandardHsi page;
    DisplayBaseHsi hsi;
    EgpwsMap map;
    BaseMap projection;
    IntruderDiamond symbol;
    Unit() {
        // The display gets its canvas, block, fonts and scale before its address is handed to the
        // page, HSI, map and symbol.
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        display.SetScale(kScale);
        DisplayHeadPlacement p;
        p.scale = kScale;
        p.right = p.bottom = 370;
        p.display = &display;
        p.block = block.data();
        page.Initialise(p);
        DisplayItemPlacement item;
        item.width = item.height = 100.0;
        item.scale = kScale;
        item.display = &display;
        hsi.SetScale(kScale);
        hsi.Initialise(item);
        hsi.InitialiseItems(0, 0);
        map.SetBitmapIds(kStartIds);
        map.SetDisplay(&display);
        map.Initialise(terrain.data(), block.data(), 185, 185, 140, &canvas);
        projection.SetScreen(140, 185, 185);
        symbol.Initialise(&display, kScale);
    }
};

// Copies at most n bytes and moves data and size past them, so successive calls consume the input
// in order. When input runs short, the rest of the target keeps its old bytes: with 100 left and n
// = 140, the last 40 stay as they were.
std::size_t Fill(unsigned char* to, std::size_t n, const uint8_t*& data, std::size_t& size) {
    const std::size_t k = size < n ? size : n;
    std::memcpy(to, data, k);
    data += k;
    size -= k;
    return k;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Unit unit;
    unsigned char* block = unit.block.data();
    Fill(block + DuRecord::kNd, 432, data, size);
    Fill(block + DuRecord::kNdAux, 140, data, size);
    Fill(block + 95560, 544, data, size);
    // Zeroed on each run, so a short input gives zero requests. Byte 0 holds two flags, bytes 1 to
    // 3 the small choices, 4 to 7 the heading and 8 to 11 the terrain offset.
    unsigned char request[12] = {};
    Fill(request, sizeof request, data, size);
    std::uint32_t at = 0;
    std::memcpy(&at, request + 8, 4);
    // The offset wraps into the grid and the length stops at its end: in a grid of 1000 bytes,
    // offset 1990 starts at 990 and takes at most 10.
    if (size > 0) Fill(unit.terrain.data() + at % unit.terrain.size(),
                       std::min<std::size_t>(size, unit.terrain.size() - at % unit.terrain.size()), data, size);

    unit.hsi.UpdateFromBlock(block);
    unit.hsi.SetTrafficSlot(block + DuRecord::kNdAux + 52);
    unit.page.CopyMarkerValues(block + DuRecord::kNd);
    unit.page.UpdateWind();
    unit.page.DrawNdMessage(request[0] & 1);
    // The byte times 3 reaches at most 765, so the cast to 16 bits loses nothing.
    unit.page.DrawTcasReduceRange(static_cast<std::int16_t>(request[1] * 3), true);
    unit.hsi.DrawRadioDataMap();
    unit.hsi.DrawPointersMap(MapPointerRecord{&unit.display, static_cast<double>(request[2]) * 2.0, 140, 70, 185, 185, 0});
    unit.symbol.SetOptions(DisplayBaseHsi::GetTcasOptions());
    for (int i = 0; i < DisplayBaseHsi::kTrafficSlots; ++i) unit.symbol.Draw(185, 185, DisplayBaseHsi::GetTraffic(i).bytes);
    FmsNdWaypointRecord r;
    // Runs from -1 up to the count itself, so an index on either side of the valid ones is asked
    // for too.
    for (int i = -1; i <= DisplayBaseHsi::GetRoutePointCount(); ++i) DisplayBaseHsi::GetRoutePoint(i, r);
    ToWaypointOutput to;
    unit.hsi.GetToWaypoint(to);

    // Seven ranges that double from 5 to 320, and 33, which is outside that series.
    static const int kRanges[8] = {5, 10, 20, 40, 80, 160, 320, 33};
    float heading;
    // Raw bytes, so the heading may be NaN, infinite or far beyond 360.
    std::memcpy(&heading, request + 4, 4);
    TerrainDrawRequest t;
    t.arc = request[0] & 2;
    t.rangeNm = kRanges[request[3] % 8];
    t.rangeMetres = t.rangeNm * 1851.60413505;
    t.heading = heading;
    t.up = heading;
    t.map = &unit.projection;
    double lat, lon;
    std::memcpy(&lat, block + DuRecord::kNd + 144, 8);
    std::memcpy(&lon, block + DuRecord::kNd + 152, 8);
    // A NaN or infinite coordinate becomes 0, so the projection gets a finite centre, though not
    // necessarily one within the range of real latitudes and longitudes.
    unit.projection.SetCentre(LonLat{std::isfinite(lon) ? lon : 0.0, std::isfinite(lat) ? lat : 0.0});
    // The same request is painted three times, so later paints run on the state the first one left
    // in the map.
    for (int paint = 0; paint < 3; ++paint) unit.map.Draw(t, unit.hsi.GetTerrainData());
    return 0;
}
