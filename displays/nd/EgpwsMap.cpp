/*
 * Paints the terrain picture a few grid rows per paint. FineStep (5 to 40 NM) or CoarseStep (80 to
 * 320 NM) projects terrain cells to screen rectangles, and Classify sorts them into colour layers
 * of a back set. Once a sweep has covered the grid, Swap copies the back set to the front;
 * RenderFront draws it into a private picture and PaintFront copies that to the target. Draw runs
 * these steps and then lays the black mask and the labels on top. SetDisplay must come before
 * Initialise, which hands the scale to the patterns.
 */
#include "EgpwsMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BaseMap.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"
#include "FlasherReads.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "TerrainBlockMap.h"

using namespace DisplayColour;
using displaymath::Trunc;

// These checks tie the offsets used here to the layout of the terrain block. The two sides name
// the grids the other way round: what is coarse here is fine in TerrainBlock.
static_assert(EgpwsMap::kCoarseGrid == TerrainBlock::kFineGrid && EgpwsMap::kFineTiles == TerrainBlock::kCoarseTiles);
static_assert(EgpwsMap::kFineArea + 24 == TerrainBlock::kCoarseTiles && EgpwsMap::kCentreCellId == TerrainBlock::kCentreCellId);
static_assert(EgpwsMap::kAircraftCellX == TerrainBlock::kAircraftRow && EgpwsMap::kBlockSize == TerrainBlock::kSize);
static_assert(EgpwsMap::kCoarseBytes == 150u * TerrainBlock::kFineRowStride);
static_assert(EgpwsMap::kFineArea + EgpwsMap::kFineBytes == TerrainBlock::kTerrainValue);

namespace {
const char kSourceIdent[] = "%Z% EgpwsMap KT-P-0001-03-1182 EgpwsMap.cpp 1.1";
const char kHeaderIdent[] = "%Z% EgpwsMap KT-P-0001-03-1182 EgpwsMap.h 1.1";
constexpr double kMetresPerNm = 1851.60413505;
// A step takes at most 20 rows, and the cells of its last row need the corners of the row after
// it, which makes 21.
constexpr int kSweepColumns = 21;  // the most coarse rows of one step, and the next row's corners

// The id list slot and the jitter pair of each layer.
constexpr int kListSlot[EgpwsMap::kLayers] = {7, 8, 2, 3, 4, 5, 6, 0, 1, 9};
constexpr int kJitter[EgpwsMap::kLayers][2] = {{4, 2}, {1, 2}, {3, 2}, {1, 2}, {1, 2},
                                              {2, 2}, {1, 2}, {3, 1}, {1, 2}, {3, 3}};
// Painting order: no data and sea, black and the bands from low to high, caution, warning.
constexpr int kPaintOrder[EgpwsMap::kLayers] = {0, 1, 9, 6, 5, 4, 3, 2, 8, 7};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Edges count as part of a rectangle, so two that merely touch (right 10, left 10) do meet.
bool Meets(const draw::Rect& r, const draw::Rect& c) {
    return !(r.right < c.left || r.left > c.right || r.bottom < c.top || r.top > c.bottom);
}
// A cell takes 24 bytes and a step in x takes 3600, that is 150 cells. Within a cell the code
// reads an id at byte 0, the elevation at 4, the latitude at 8 and the longitude at 16.
std::size_t CellOffset(int x, int y) {
    return static_cast<std::size_t>(x) * 3600 + static_cast<std::size_t>(y) * 24;
}
// The fine tile of the copy's cell (i, j) of the 17 x 17 about the aircraft:
// its nine sub-cells, from the start of the copied fine area.
std::size_t FineTileOffset(int i, int j) {
    // The copied area starts 24 bytes before the first tile, which the subtraction allows for. A
    // tile is 9 x 24 = 216 bytes and a step in i is 17 x 216 = 3672.
    return (EgpwsMap::kFineTiles - EgpwsMap::kFineArea) + static_cast<std::size_t>(i) * 3672 +
           static_cast<std::size_t>(j) * 216;
}
}  // namespace

// The large working buffers, allocated on the first Initialise. The back set collects the sweep in
// progress while the front set holds the last complete one. The coarse and fine arrays are the
// copy that FineStep works from, and columns and lattice cache projected corners within one step.
struct EgpwsMap::Storage {
    LayerSet back;
    LayerSet front;
    unsigned char coarse[kCoarseBytes];
    unsigned char fine[kFineBytes];
    Projected columns[kSweepColumns][kGridSide];
    Projected lattice[kTileSide + 1][kTileSide + 1];  // the corners of the fine step's cells
    draw::Picture picture;
    draw::Canvas canvas;
};

EgpwsMap::EgpwsMap() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

EgpwsMap::~EgpwsMap() = default;

// Scales a design length and cuts it to whole pixels: 319 at a scale of 0.75 is 239.25 and becomes
// 239.
int EgpwsMap::S(double scale, int n) { return Trunc(n * scale); }

void EgpwsMap::SetBitmapIds(const int* ids) {
    // Without ids the whole map is switched off: SetDisplay, Initialise and Draw return at once.
    // Calls ignored in that state are not replayed when ids arrive later.
    if (!ids) {
        disabled_ = true;
        return;
    }
    for (int layer = 0; layer < kLayers; ++layer) patterns_[layer].SetBitmapId(ids[kListSlot[layer]]);
    disabled_ = false;
}

void EgpwsMap::SetDisplay(BaseDisplay* display) {
    if (disabled_) return;
    display_ = display;
    // A null display gives a scale of 0 and so makes the lengths below 0 as well.
    const double s = display ? display->GetScale() : 0.0;
    scale_ = s;
    s10_ = S(s, 10), s30_ = S(s, 30), s40_ = S(s, 40), s50_ = S(s, 50), s70_ = S(s, 70), s95_ = S(s, 95);
    s100_ = S(s, 100), s110_ = S(s, 110), s200_ = S(s, 200), s300_ = S(s, 300), s319_ = S(s, 319);
    s390_ = S(s, 390), s600_ = S(s, 600), s630_ = S(s, 630), s700_ = S(s, 700), s760_ = S(s, 760);
    s800_ = S(s, 800), s2000_ = S(s, 2000);
}

void EgpwsMap::Initialise(const void* terrainView, const void* block, int x0, int y0, int radius,
                          draw::Canvas* target) {
    if (disabled_) return;
    // The terrain view, block and target are kept as plain pointers and used in later paints, so
    // they must outlive this use or be replaced by another Initialise.
    terrain_ = static_cast<const unsigned char*>(terrainView);
    block_ = static_cast<const unsigned char*>(block);
    x0_ = x0;
    y0_ = y0;
    radius_ = radius;
    target_ = target;
    for (int layer = 0; layer < kLayers; ++layer) {
        patterns_[layer].SetTargetDC(target);
        patterns_[layer].SetJitter(scale_, kJitter[layer][0], kJitter[layer][1]);
    }
    if (!storage_) {
        // The lists exist only for the maps that paint terrain.
        storage_ = std::make_unique<Storage>();
    }
    const draw::Picture* surface = target ? target->GetPicture() : nullptr;
    const int w = surface ? surface->Width() : 1, h = surface ? surface->Height() : 1;
    // The picture is as large as the target, so a cell has the same coordinates in both and
    // PaintFront can copy without an offset.
    if (storage_->picture.Width() != w || storage_->picture.Height() != h) {
        storage_->picture.Create(w, h);
        storage_->canvas.SelectPicture(&storage_->picture);
    }
    // Forces a fresh rendering. The zero clock makes the next Draw see a time gap once the clock
    // is at 2 or more, which drops the terrain copy and replays the reveal.
    frontChanged_ = true;
    lastClock_ = 0;
}

const EgpwsMap::LayerSet* EgpwsMap::GetFrontSet() const { return storage_ ? &storage_->front : nullptr; }
const EgpwsMap::LayerSet* EgpwsMap::GetBackSet() const { return storage_ ? &storage_->back : nullptr; }

std::size_t EgpwsMap::GetMemoryBytes() const {
    if (!storage_) return 0;
    return sizeof(Storage) + static_cast<std::size_t>(storage_->picture.Height()) * storage_->picture.Stride();
}

// Derives the limits between the elevation bands from the altitude. At 1000 with record byte 32
// clear they are 1456, 1151, 847, 542 and 237. At 300 the last two would be negative and are
// raised to 131; being equal, they leave layer 6 empty.
void EgpwsMap::Thresholds() {
    const double offset = record_[32] ? 76.2 : 152.4;
    const int t2 = Trunc(altitude_ - offset);
    const int t[5] = {Trunc(t2 + 609.6), Trunc(t2 + 304.8), t2, Trunc(t2 - 304.8), Trunc(t2 - 609.6)};
    for (int i = 0; i < 5; ++i) thresholds_[i] = Clamp(t[i], 131, 1000000);
}

// Picks the layer and the pattern density of one cell; the order of the tests is the priority.
// Terrain under blankBelow_ goes to layer 9 even inside an alert box, and the warning box is
// tested before the caution box, which reaches further ahead and contains it.
void EgpwsMap::Classify(const draw::Rect& r, int e, int& layer, int& density) const {
    density = 100;
    if (e != 0 && e != -1 && e < blankBelow_) {
        layer = 9;
        return;
    }
    // A cell is close when its elevation plus 30.48 is above the altitude: at 1000, a cell of 980
    // counts and one of 960 does not.
    const bool close = altitude_ < e + 30.48;
    if (alert_ && warning_ && close && Meets(r, warningBox_)) {
        layer = 7;
        return;
    }
    if (alert_ && close && Meets(r, cautionBox_)) {
        layer = 8;
        return;
    }
    if (e == -1 || e == 0) {
        layer = e == -1 ? 0 : 1;
        return;
    }
    int floor;
    if (e > thresholds_[0]) {
        layer = 2, floor = thresholds_[0];
    } else if (e > thresholds_[1]) {
        layer = 3, floor = thresholds_[1];
    } else if (e > thresholds_[2]) {
        layer = 4, floor = thresholds_[2];
    } else if (e > thresholds_[3]) {
        layer = 5, floor = thresholds_[3];
    } else if (e <= thresholds_[4]) {
        layer = 9;
        return;
    } else {
        layer = 6, floor = thresholds_[4];
    }
    // Density grows with the height above the band's lower limit and is full at 300. With a limit
    // of 847, an elevation of 997 gives 150 / 300, or 50; one just above the limit is raised to 1.
    density = floor < 1 ? 100 : Clamp(Trunc((e - floor) / 300.0 * 100.0), 1, 100);
}

void EgpwsMap::Add(const draw::Rect& r, int e) {
    int layer, density;
    Classify(r, e, layer, density);
    LayerList& list = storage_->back.layers[layer];
    // Cells beyond a layer's capacity are dropped.
    if (list.count >= kLayerCapacity) return;
    // The elevation is kept for layer 9 alone. Elsewhere a change of elevation that leaves layer,
    // density and rectangle alike is thus no difference to Swap and causes no new rendering.
    list.cells[list.count++] = TerrainCellRecord{layer == 9 ? e : 0, density, r.left, r.top, r.right, r.bottom};
}

// Gives the inclusive range of cell indices worth projecting for the selected range and page
// shape, and tells whether that range belongs to the step that asks. Ranges up to 40 NM belong to
// the fine step and the longer ones to the coarse step; for an unlisted range the result is false
// and lo and hi stay unset.
bool EgpwsMap::Window(int& lo, int& hi, bool fine) const {
    const bool arc = request_.arc != 0;
    switch (request_.rangeNm) {
        case 5:
        case 10: lo = arc ? 2 : 4, hi = arc ? 14 : 12; break;
        case 20: lo = 0, hi = arc ? 17 : 16; break;
        case 40: lo = 0, hi = 17; break;
        case 80: lo = arc ? 21 : 39, hi = arc ? 129 : 111; break;
        case 160: lo = arc ? 0 : 3, hi = arc ? 150 : 147; break;
        case 320: lo = 0, hi = 150; break;
        default: return false;
    }
    return fine == (request_.rangeNm <= 40);
}

// Tells whether a cell lies in the quadrant opposite the one the heading falls in, so the step can
// leave it out. A heading of 30 skips cells with x below and y above the centre c; -45 becomes 315
// and uses case 3. The strict comparisons keep the centre row and column.
bool EgpwsMap::Behind(int x, int y, int c) const {
    int h = Trunc(request_.heading);
    if (h < 0) h = 360 + h < 0 ? 0 : 360 + h;
    if (h == 360) h = 0;
    switch (h / 90) {
        case 0: return y > c && x < c;
        case 1: return y < c && x < c;
        case 2: return y < c && x > c;
        case 3: return y > c && x > c;
        case 4: return false;
        default: return true;
    }
}

// Projects the position stored in a grid cell to the screen. The result stays marked invalid when
// there is no map, when the position is not finite or out of range, or when the projection fails,
// and the steps then leave out the cells that need this corner.
bool EgpwsMap::ProjectCorner(const unsigned char* cell, Projected& out) const {
    const double lat = GetField<double>(cell, 8), lon = GetField<double>(cell, 16);
    out.valid = false;
    if (!request_.map || !std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90.0 || std::fabs(lon) > 360.0)
        return false;
    MapPoint p;
    p.range = request_.rangeMetres;
    p.position = LonLat{lon, lat};
    p.up = request_.up;
    if (!request_.map->ProjectPolar(p, false)) return false;
    out = Projected{p.x, p.y, true};
    return true;
}

// Reads the next few rows straight from the terrain view. A detail of 25 takes 5 rows per paint,
// 50 takes 10 and other values 20, so a grid of 150 rows is swept in 30, 15 or 8 paints.
void EgpwsMap::CoarseStep() {
    int lo, hi;
    if (!terrain_ || !Window(lo, hi, false)) return;
    const int rows = detail_ == 25 ? 5 : (detail_ == 50 ? 10 : 20);
    const std::int32_t id = GetField<std::int32_t>(terrain_, kCentreCellId);
    if (id != sweepId_) {
        // The terrain program moved its grid: the sweep starts again on the new one.
        for (LayerList& list : storage_->back.layers) list.count = 0;
        coarseRow_ = 0;
        skipped_ = 0;
        sweepId_ = id;
    }
    // Remembers how full the layers were, so that the cells of this step can be taken back if the
    // grid changes during it.
    std::int32_t counts[kLayers];
    for (int i = 0; i < kLayers; ++i) counts[i] = storage_->back.layers[i].count;
    const int start = coarseRow_, end = start + rows > kGridSide ? kGridSide : start + rows;
    for (int c = 0; c <= end - start && c < kSweepColumns; ++c)
        for (int y = 0; y < kGridSide; ++y) storage_->columns[c][y].valid = false;
    // Neighbouring cells share corners, so a corner is projected on first use and kept for the
    // rest of the step. The index is relative to the first row of the step.
    const auto corner = [&](int x, int y) -> const Projected& {
        Projected& p = storage_->columns[x - start][y];
        if (!p.valid) ProjectCorner(terrain_ + kCoarseGrid + CellOffset(x, y), p);
        return p;
    };
    const unsigned char* grid = terrain_ + kCoarseGrid;
    for (int x = start; x < end; ++x)
        for (int y = 0; y < kGridSide; ++y) {
            if (Behind(x, y, 75) || x < lo || x > hi || y < lo || y > hi) {
                ++skipped_;
                continue;
            }
            // The last row and column serve as corners of the cells before them and have no cell
            // of their own.
            if (x >= kGridSide - 1 || y >= kGridSide - 1) continue;
            const std::int32_t e = GetField<std::int32_t>(grid + CellOffset(x, y), 4);
            if (e < -1) continue;
            const Projected& a = corner(x, y);
            const Projected& b = corner(x + 1, y);
            const Projected& c = corner(x + 1, y + 1);
            const Projected& d = corner(x, y + 1);
            if (!a.valid || !b.valid || !c.valid || !d.valid) continue;
            // The cell becomes the upright box around its four corners. On a turned map such boxes
            // overlap their neighbours, which makes the painting order of the layers matter.
            const draw::Rect r{std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
                               std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
            if (r.left < 0 || r.top < 0 || r.right < 0 || r.bottom < 0 || !Meets(r, clip_)) continue;
            Add(r, e);
        }
    // The id is read again after the cells. On a change coarseRow_ stays put, and a later step
    // that finds an id other than sweepId_ empties the layers and starts from row 0.
    if (GetField<std::int32_t>(terrain_, kCentreCellId) != id) {
        // Written while read: this step is dropped and taken again.
        for (int i = 0; i < kLayers; ++i) storage_->back.layers[i].count = counts[i];
        return;
    }
    coarseRow_ = end;
    // The front set is replaced after the last row and not before, so a half-finished sweep is not
    // shown.
    if (coarseRow_ >= kGridSide) {
        coarseRow_ = 0;
        Swap();
        skipped_ = 0;
    }
}

// Works from a private copy of both grids, so a sweep spread over several paints uses one
// consistent picture. A paint that finds a new centre id just takes the copy and adds no cells;
// the front set stays on screen meanwhile.
void EgpwsMap::FineStep() {
    int lo, hi;
    if (!terrain_ || !Window(lo, hi, true)) return;
    const std::int32_t id = GetField<std::int32_t>(terrain_, kCentreCellId);
    if (id != snapshotId_) {
        std::memcpy(storage_->coarse, terrain_ + kCoarseGrid, kCoarseBytes);
        std::memcpy(storage_->fine, terrain_ + kFineArea, kFineBytes);
        snapshotCellX_ = GetField<std::int32_t>(terrain_, kAircraftCellX);
        snapshotCellY_ = GetField<std::int32_t>(terrain_, kAircraftCellY);
        // A copy taken while the program re-centred is taken again next paint.
        if (GetField<std::int32_t>(terrain_, kCentreCellId) == id) snapshotId_ = id;
        // The program writes the new centre cell at once and its grids only
        // once it has built them (up to two grids later, the one it was
        // building being partly of the cell before): until the copy holds
        // the grids about this cell it is taken again after each sweep.
        snapshotCentred_ = SnapshotCentredOn(id);
        for (LayerList& list : storage_->back.layers) list.count = 0;
        fineRow_ = 0;
        return;
    }
    // The 17 tile rows take 5 paints at a detail of 25, 3 at 50 and one otherwise.
    const int rows = detail_ == 25 ? 4 : (detail_ == 50 ? 8 : 17);
    const int end = fineRow_ + rows > kTileSide ? kTileSide : fineRow_ + rows;
    for (int i = fineRow_; i <= end && i <= kTileSide; ++i)
        for (int j = 0; j <= kTileSide; ++j) storage_->lattice[i][j].valid = false;
    // A corner shared by up to four tiles is projected once.
    const auto corner = [&](int i, int j, int x, int y) -> const Projected& {
        Projected& p = storage_->lattice[i][j];
        if (!p.valid) ProjectCorner(storage_->coarse + CellOffset(x, y), p);
        return p;
    };
    for (int i = fineRow_; i < end; ++i)
        for (int j = 0; j < kTileSide; ++j) {
            if (Behind(i, j, 8) || i < lo || i > hi || j < lo || j > hi) {
                ++skipped_;
                continue;
            }
            // Tile (8, 8) lies on the aircraft's cell: with the aircraft in column 60, i from 0 to
            // 16 covers columns 52 to 68.
            const int x = snapshotCellX_ - 8 + i, y = snapshotCellY_ - 8 + j;
            if (x < 0 || x >= kGridSide - 1 || y < 0 || y >= kGridSide - 1) continue;
            const Projected& p00 = corner(i, j, x, y);
            const Projected& p10 = corner(i + 1, j, x + 1, y);
            const Projected& p01 = corner(i, j + 1, x, y + 1);
            if (!p00.valid || !p10.valid || !p01.valid) continue;
            // The sub-cells' corners between the projected corners of their cell.
            const double ex = (p10.x - p00.x) / 3.0, ey = (p10.y - p00.y) / 3.0;
            // The e steps run along i and the n steps along j, each a third of a cell edge. With
            // p00.x at 100 and p10.x at 130, ex is 10 and the sub-cells start at 100, 110 and 120
            // before any n step. The fourth corner is not needed, as the cell is treated as a
            // parallelogram.
            const double nx = (p01.x - p00.x) / 3.0, ny = (p01.y - p00.y) / 3.0;
            const unsigned char* tile = storage_->fine + FineTileOffset(i, j);
            for (int b = 0; b < 3; ++b)
                for (int a = 0; a < 3; ++a) {
                    const double px[4] = {p00.x + a * ex + b * nx, p00.x + (a + 1) * ex + b * nx,
                                          p00.x + a * ex + (b + 1) * nx, p00.x + (a + 1) * ex + (b + 1) * nx};
                    const double py[4] = {p00.y + a * ey + b * ny, p00.y + (a + 1) * ey + b * ny,
                                          p00.y + a * ey + (b + 1) * ny, p00.y + (a + 1) * ey + (b + 1) * ny};
                    const draw::Rect r{Trunc(std::min(std::min(px[0], px[1]), std::min(px[2], px[3]))),
                                       Trunc(std::min(std::min(py[0], py[1]), std::min(py[2], py[3]))),
                                       Trunc(std::max(std::max(px[0], px[1]), std::max(px[2], px[3]))),
                                       Trunc(std::max(std::max(py[0], py[1]), std::max(py[2], py[3])))};
                    if (!Meets(r, clip_)) continue;
                    // Sub-cells are stored with b running fastest: three of 24 bytes make one step
                    // of 72 in a.
                    const std::int32_t e = GetField<std::int32_t>(tile + 72 * a + 24 * b, 4);
                    if (e < -1) continue;
                    Add(r, e);
                }
        }
    fineRow_ = end;
    if (fineRow_ >= kTileSide) {
        fineRow_ = 0;
        skipped_ = 0;
        Swap();
        // Forgetting the id makes the next fine step copy the grids again, although the sweep just
        // finished is already in the front set.
        if (!snapshotCentred_) snapshotId_ = 0;
    }
}

bool EgpwsMap::SnapshotCentredOn(std::int32_t id) const {
    // Each cell carries the id of the world-picture cell it samples (column
    // x 10000 + row): the grid's first and last columns, which the program
    // builds first and last, and the fine tile under the aircraft.
    const auto cellId = [&](int x, int y) {
        return GetField<std::int32_t>(storage_->coarse, CellOffset(x, y));
    };
    const auto expected = [&](int x, int y) {
        // With an id of 12340567 and the aircraft in cell (75, 75), cell (0, 0) must hold 12340567
        // - 750000 - 75 = 11590492. The sum is done in 64 bits so that it cannot overflow.
        return static_cast<std::int64_t>(id) + (x - snapshotCellX_) * 10000LL + (y - snapshotCellY_);
    };
    return cellId(0, 0) == expected(0, 0) && cellId(kGridSide - 1, kGridSide - 1) == expected(kGridSide - 1, kGridSide - 1) &&
           GetField<std::int32_t>(storage_->fine, FineTileOffset(8, 8)) == id;
}

// Publishes the finished sweep by copying, layer by layer, and empties the back set for the next
// one. Layers that match the front set byte for byte are left alone, so an unchanged scene does
// not set frontChanged_ and needs no new rendering.
void EgpwsMap::Swap() {
    LayerSet& back = storage_->back;
    LayerSet& front = storage_->front;
    for (int i = 0; i < kLayers; ++i) {
        const std::int32_t n = back.layers[i].count;
        const std::size_t bytes = sizeof(TerrainCellRecord) * static_cast<std::size_t>(n);
        if (front.layers[i].count != n || std::memcmp(front.layers[i].cells, back.layers[i].cells, bytes) != 0) {
            frontChanged_ = true;
            std::memcpy(front.layers[i].cells, back.layers[i].cells, bytes);
            front.layers[i].count = n;
        }
        back.layers[i].count = 0;
    }
}

void EgpwsMap::RenderFront() {
    storage_->picture.Fill(0);
    // The coarse ranges are drawn at a detail of 25 whatever the setting; there the setting
    // affects just the rows per step.
    const int detail = fine_ ? detail_ : 25;
    // Starts as an inverted rectangle, meaning that nothing is painted yet; the first cell
    // replaces it and later ones widen it.
    painted_ = draw::Rect{0, 0, -1, -1};
    for (int layer : kPaintOrder) {
        const LayerList& list = storage_->front.layers[layer];
        if (list.count <= 0) continue;
        KtBitMap& pattern = patterns_[layer];
        pattern.SetTargetDC(&storage_->canvas);
        const TerrainCellRecord& first = list.cells[0];
        // The first cell of the list stands for the size of the layer's cells.
        pattern.SetCell(draw::Rect{first.left, first.top, first.right, first.bottom}, request_.rangeNm);
        for (int k = 0; k < list.count; ++k) {
            const TerrainCellRecord& c = list.cells[k];
            const draw::Rect r{c.left, c.top, c.right, c.bottom};
            if (painted_.right < painted_.left) painted_ = r;
            painted_ = draw::Rect{std::min(painted_.left, r.left), std::min(painted_.top, r.top),
                                  std::max(painted_.right, r.right), std::max(painted_.bottom, r.bottom)};
            if (layer == 0)
                pattern.DrawNoDataCell(r, detail);
            else
                pattern.DrawCell(r, c.density, detail);
        }
        // The pattern goes back to the real target because TestPicture blits through it directly,
        // without the private picture.
        pattern.SetTargetDC(target_);
    }
    renderedDetail_ = detail;
    renderedRange_ = request_.rangeNm;
}

void EgpwsMap::PaintFront() {
    const int detail = fine_ ? detail_ : 25;
    // Rendering is the costly part, so it is repeated only when the cells, the detail or the range
    // differ from the last time.
    if (frontChanged_ || detail != renderedDetail_ || request_.rangeNm != renderedRange_) RenderFront();
    frontChanged_ = false;
    if (!target_) return;
    // The cells' extent inside the clip box, widened by the patches' spread.
    const int spread = 64;
    const int left = std::max(clip_.left, painted_.left - spread), top = std::max(clip_.top, painted_.top - spread);
    const int right = std::min(clip_.right, painted_.right + spread), bottom = std::min(clip_.bottom, painted_.bottom + spread);
    // With nothing to copy the background is left as it is; the second ClearBackground call in
    // Draw then clears it whole.
    if (right < left || bottom < top) return;
    // The copy replaces every pixel it reaches: the background is not cleared under it first.
    const draw::Rect copied{std::max(left, 0), std::max(top, 0), std::min(right + 1, storage_->picture.Width()),
                            std::min(bottom + 1, storage_->picture.Height())};
    // The extent above is inclusive while this rectangle ends one past its last pixel, hence the +
    // 1 on both far edges.
    ClearBackground(copied);
    target_->BitBlt(left, top, right - left + 1, bottom - top + 1, storage_->picture, left, top);
}

// Blackens the caller's background rectangle except for the part about to be overwritten, then
// empties it through the pointer so that a second call in the same paint does nothing.
void EgpwsMap::ClearBackground(const draw::Rect& keep) {
    draw::Rect* b = request_.background;
    if (!b || b->IsEmpty() || !display_) return;
    const draw::Rect k{std::max(keep.left, b->left), std::max(keep.top, b->top), std::min(keep.right, b->right),
                       std::min(keep.bottom, b->bottom)};
    if (k.IsEmpty()) {
        display_->FillRect(*b, Black);
    } else {
        // Four bands surround the kept part. For a background of 0 to 800 both ways and a kept
        // part of 100, 200 to 700, 600, they are y 0 to 200, y 600 to 800, and between those x 0
        // to 100 and 700 to 800.
        display_->FillRect(draw::Rect{b->left, b->top, b->right, k.top}, Black);
        display_->FillRect(draw::Rect{b->left, k.bottom, b->right, b->bottom}, Black);
        display_->FillRect(draw::Rect{b->left, k.top, k.left, k.bottom}, Black);
        display_->FillRect(draw::Rect{k.right, k.top, b->right, k.bottom}, Black);
    }
    *b = draw::Rect{};
}

// A new range, or record byte 22, sets the reveal back to its full height. Draw calls this before
// Mask, so the restart already shows in the same paint.
void EgpwsMap::Restart() {
    const bool restart = request_.rangeNm != lastRange_ || record_[22] != 0;
    lastRange_ = request_.rangeNm;
    if (restart) reveal_ = s2000_;
}

// Covers the surroundings of the terrain with black. The two triangles beside the aircraft are
// reveal_ high, and this shrinks a little per paint until it reaches the resting height of the
// page shape.
void EgpwsMap::Mask() {
    if (!display_) return;
    const bool arc = request_.arc != 0;
    // The lower limit of 1 keeps the division below valid at a scale of 0. At scale 1, d is 50 and
    // a reveal of 2000 drops to 1960 in one paint.
    const int d = Clamp(s50_, 1, 2000);
    reveal_ -= reveal_ / d;
    reveal_ = Clamp(reveal_, arc ? s110_ : s70_, s2000_);
    const int left = arc ? s40_ : s100_, right = arc ? s760_ : s700_, clipTop = clip_.top;
    display_->DrawFilledTriangle(draw::Rect{left, y0_ - reveal_, x0_, y0_}, 0, Black);
    display_->DrawFilledTriangle(draw::Rect{x0_, y0_ - reveal_, right, y0_}, 1, Black);
    display_->FillRect(draw::Rect{0, y0_, s800_, y0_ + (arc ? s100_ : s800_)}, Black);
    display_->FillRect(draw::Rect{0, 0, s800_, clipTop}, Black);
    display_->FillRect(draw::Rect{0, clipTop, left, y0_}, Black);
    display_->FillRect(draw::Rect{right, clipTop, s800_, y0_}, Black);
    if (arc) {
        draw::Point p1, p2;
        BaseDisplay::PolarToXY(p1, radius_, 135.0 * 0.017453292519943295);
        BaseDisplay::PolarToXY(p2, radius_, -135.0 * 0.017453292519943295);
        p1 = {std::max(0, x0_ + p1.x), y0_ + p1.y};
        p2 = {std::max(0, x0_ + p2.x), y0_ + p2.y};
        const int e = radius_ + 50;
        display_->DrawArc(draw::Rect{x0_ - e, y0_ - e, x0_ + e, y0_ + e}, p1, p2, -1, Black);
    }
    testArea_ = draw::Rect{left, clipTop, right, y0_};
}

// Writes TERR and, during an alert, AHEAD, which blinks at first and then stays steady. TEST is
// drawn last.
void EgpwsMap::Labels() {
    if (!display_) return;
    display_->DrawText(draw::Point{s700_, s600_}, "TERR", Black, LightBlue, 213);
    const std::int32_t clock = block_ ? GetField<std::int32_t>(block_, GenericBlock::kSimTimeArea) : 0;
    const bool caution = record_[19] != 0, warning = record_[18] != 0;
    // While there is no alert the start time follows the clock, so it stops at the moment the
    // alert begins. The same goes for the warning.
    if (!caution) cautionStart_ = clock, cautionFlashing_ = 1;
    if (!warning) warningStart_ = clock, warningFlashing_ = 1;
    aheadDrawn_ = false;
    if (caution || warning) {
        // An alert whose start time is 100 blinks up to clock 109 and is steady from 110. The sum
        // is widened so that it cannot overflow.
        if (static_cast<long long>(clock) > static_cast<long long>(cautionStart_) + 9) cautionFlashing_ = 0;
        if (static_cast<long long>(clock) > static_cast<long long>(warningStart_) + 9) warningFlashing_ = 0;
        const bool flasher = block_ && FlasherReads::HalfSecond(block_) != 0;
        // The two alerts are timed apart, so a new warning blinks even if the caution has already
        // become steady.
        const bool hidden = (warningFlashing_ && warning && flasher) || (cautionFlashing_ && caution && flasher);
        if (!hidden) {
            aheadColour_ = warning ? Red : Amber;
            display_->DrawText(draw::Point{s700_, s630_}, "AHEAD", Black, aheadColour_, 213);
            aheadDrawn_ = true;
        }
    }
    // Uses the same point as AHEAD and is padded to the same five characters.
    if (record_[17]) display_->DrawText(draw::Point{s700_, s630_}, "TEST ", Black, Amber, 213);
}

// Fills the picture area with the patterns as a test chart of three runs per row. The first Mask
// call is needed because it sets testArea_, and the second blackens what the patterns painted
// outside it. Zeroing reveal_ brings the triangles straight to their resting height.
void EgpwsMap::TestPicture() {
    reveal_ = 0;
    Mask();
    const bool arc = request_.arc != 0;
    // The steps fill the width exactly at scale 1: 3 runs of 8 x 30 are 720 on the arc (40 to
    // 760), and 3 runs of 4 x 50 are 600 on the rose (100 to 700).
    const int w = arc ? s30_ : s50_, v = arc ? s100_ : s95_, per = arc ? 8 : 4;
    static const int kRuns[3][3] = {{0, 2, 1}, {7, 3, 8}, {6, 4, 5}};
    static const int kRoseRows[3] = {0, 1, 2};
    static const int kArcRows[6] = {0, 0, 1, 1, 2, 2};
    const int* kinds = arc ? kArcRows : kRoseRows;
    const int rowCount = arc ? 6 : 3;
    const draw::Rect area = testArea_;
    for (int row = 0; row < rowCount; ++row) {
        const int y = area.top + row * v;
        // Rows are taller than their spacing, so a later row paints over the lower part of the one
        // before.
        int bottom = y + s200_;
        if (kinds[row] == 2) bottom = Clamp(bottom, 0, area.bottom);
        int x = area.left;
        for (int run = 0; run < 3; ++run) {
            KtBitMap& pattern = patterns_[kRuns[kinds[row]][run]];
            for (int k = 0; k < per; ++k) {
                int right = run == 0 && k == 0 ? area.left + s200_ : x + w;
                if (run == 2) right = std::min(right, area.right);
                pattern.Blit(draw::Rect{x, y, right, bottom});
                x += w;
            }
        }
    }
    Mask();
}

void EgpwsMap::Draw(const TerrainDrawRequest& request, const void* terrainRecord) {
    if (disabled_ || !terrainRecord) return;
    const std::int32_t clock = block_ ? GetField<std::int32_t>(block_, GenericBlock::kSimTimeArea) : 0;
    // More than one clock count since the last paint means a pause: 100 followed by 102 counts,
    // 101 does not. The terrain is copied afresh, and the zero range makes Restart replay the
    // reveal.
    if (static_cast<long long>(lastClock_) < static_cast<long long>(clock) - 1) {
        snapshotId_ = 0;
        lastRange_ = 0;
        cautionStart_ = warningStart_ = clock;
    }
    lastClock_ = clock;
    record_ = static_cast<const unsigned char*>(terrainRecord);
    request_ = request;
    const float altitude = GetField<float>(record_, 0), reference = GetField<float>(record_, 8), speed = GetField<float>(record_, 12);
    altitude_ = FiniteOr(altitude);
    detail_ = GetField<std::int32_t>(record_, 28);
    alert_ = record_[19] != 0 || record_[18] != 0;
    warning_ = record_[18] != 0;
    blankBelow_ = Trunc((FiniteOr(reference)) + 121.92);
    const int half = request.arc ? s30_ : s10_;
    // Both boxes start flat at the aircraft's height and are extended upwards below, once the
    // scale is known.
    cautionBox_ = warningBox_ = draw::Rect{x0_ - half, y0_, x0_ + half, y0_};
    clip_ = request.arc ? draw::Rect{x0_ - s390_, y0_ - s600_, x0_ + s390_, y0_}
                        : draw::Rect{x0_ - s319_, y0_ - s300_, x0_ + s319_, y0_};
    // The test picture is drawn from the patterns alone, so it comes before the storage check and
    // skips the terrain steps.
    if (record_[17]) {
        ClearBackground(draw::Rect{});
        TestPicture();
        Labels();
        return;
    }
    if (!storage_) return;
    const double rangeNm = request.rangeNm;
    pixelsPerMetre_ = radius_ / (rangeNm * kMetresPerNm + 0.1);
    const double gs = std::isfinite(speed) && speed > 0.0f ? speed : 0.0;
    // The boxes reach 60 and 30 times the speed ahead. At 100, with a radius of 500 pixels for 10
    // NM, that is 6000 and 3000 metres, or 162 and 81 pixels.
    cautionBox_.top -= Trunc(gs * 60.0 * pixelsPerMetre_);
    warningBox_.top -= Trunc(gs * 30.0 * pixelsPerMetre_);
    fine_ = request.rangeNm == 5 || request.rangeNm == 10 || request.rangeNm == 20 || request.rangeNm == 40;
    Thresholds();
    if (fine_) {
        FineStep();
    } else {
        CoarseStep();
        // Drops the fine copy, so a return to a short range begins with a new one.
        snapshotId_ = 0;
    }
    PaintFront();
    // Clears what PaintFront left uncleared when it returned early; otherwise the rectangle is
    // already empty and nothing happens.
    ClearBackground(draw::Rect{});
    Restart();
    // The mask must follow the terrain, because it trims patterns that spread past the picture
    // area, and the labels must follow the mask or it would cover them.
    Mask();
    Labels();
}
