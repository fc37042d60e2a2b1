#pragma once
// The EGPWS terrain picture under the ND map in the ARC and ROSE NAV modes.
// It reads the elevation grid that the terrain program publishes in
// "TrnShmSpace" around the aircraft, sorts every cell into one of ten layers
// (no data, sea, the red, amber and green bands about the aircraft's
// altitude, black, and the solid caution and warning areas) and paints each
// layer with its dot pattern. A few grid rows are processed per paint into a
// back set of layer lists; the last complete sweep is painted every paint
// from the front set. The frame around the picture (mask, opening fan,
// labels, TEST picture) is drawn by the same object.
#include <cstdint>
#include <memory>

#include "BaseDisplayItem.h"
#include "KtBitMap.h"
#include "TerrainBlockMap.h"

class BaseMap;
namespace draw {
class Canvas;
class Picture;
}  // namespace draw

struct TerrainDrawRequest {
    std::uint8_t arc = 0;     // 1 ARC page, 0 ROSE NAV
    double up = 0.0;          // degrees at the top of the map
    double heading = 0.0;     // aircraft heading, degrees
    double rangeMetres = 0.0;
    std::int32_t rangeNm = 0;  // 5, 10, 20, 40, 80, 160 or 320
    const BaseMap* map = nullptr;
    // The background still to clear (see MapUpdate): emptied once cleared.
    draw::Rect* background = nullptr;
};

struct TerrainCellRecord {
    std::int32_t elevation;
    std::int32_t density;
    std::int32_t left, top, right, bottom;
};

class EgpwsMap : public BaseDisplayItem {
public:
    static constexpr int kLayers = 10;
    static constexpr int kLayerCapacity = 10000;
    static constexpr int kGridSide = 150;
    static constexpr int kTileSide = 17;
    // The map's coarse grid and fine tiles are the terrain block's grid
    // records and tiles, which the terrain program names the other way round.
    static constexpr std::size_t kCoarseGrid = TerrainBlock::kFineGrid;
    // 150 x 150 cells from the coarse grid; the fine area from its end to the terrain value.
    static constexpr std::size_t kCoarseBytes = TerrainBlock::kFineGridSide * TerrainBlock::kFineRowStride;
    static constexpr std::size_t kFineArea = kCoarseGrid + kCoarseBytes;
    static constexpr std::size_t kFineBytes = TerrainBlock::kTerrainValue - kFineArea;
    static constexpr std::size_t kFineTiles = TerrainBlock::kCoarseTiles;
    static constexpr std::size_t kCentreCellId = TerrainBlock::kCentreCellId;
    // The terrain program's row and column words, which the map takes as x and y.
    static constexpr std::size_t kAircraftCellX = TerrainBlock::kAircraftRow;
    static constexpr std::size_t kAircraftCellY = TerrainBlock::kAircraftColumn;
    static constexpr std::size_t kBlockSize = TerrainBlock::kSize;

    struct LayerList {
        TerrainCellRecord cells[kLayerCapacity];
        std::int32_t count;
    };
    struct LayerSet {
        LayerList layers[kLayers];
    };

    EgpwsMap();
    ~EgpwsMap() override;

    // Ten ids in list order, or null: the picture is then off for good.
    void SetBitmapIds(const int* ids);
    void SetDisplay(BaseDisplay* display);
    void Initialise(const void* terrainView, const void* block, int x0, int y0, int radius, draw::Canvas* target);
    // One paint; the record is the 44-byte terrain part of the bus record.
    void Draw(const TerrainDrawRequest& request, const void* terrainRecord);

    bool IsDisabled() const { return disabled_; }
    int GetThreshold(int i) const { return thresholds_[i < 0 || i > 4 ? 0 : i]; }
    int GetRevealHeight() const { return reveal_; }
    const LayerSet* GetFrontSet() const;
    const LayerSet* GetBackSet() const;
    int GetCoarseRow() const { return coarseRow_; }
    int GetFineRow() const { return fineRow_; }
    std::int32_t GetSnapshotId() const { return snapshotId_; }
    int GetSkipped() const { return skipped_; }
    const draw::Rect& GetClipBox() const { return clip_; }
    const draw::Rect& GetCautionBox() const { return cautionBox_; }
    const draw::Rect& GetWarningBox() const { return warningBox_; }
    bool IsAheadDrawn() const { return aheadDrawn_; }
    draw::Colour GetAheadColour() const { return aheadColour_; }
    // The layer and density of one cell as the sweep sorts it.
    void Classify(const draw::Rect& rect, int elevation, int& layer, int& density) const;
    // Bytes the picture holds once it paints.
    std::size_t GetMemoryBytes() const;
    static int S(double scale, int n);

private:
    struct Storage;
    struct Projected {
        std::int32_t x, y;
        bool valid;
    };

    void Thresholds();
    bool Window(int& lo, int& hi, bool fine) const;
    bool Behind(int x, int y, int centre) const;
    void Add(const draw::Rect& rect, int elevation);
    bool ProjectCorner(const unsigned char* cell, Projected& out) const;
    void CoarseStep();
    void FineStep();
    // Whether the copy holds the grids the program built about the cell id.
    bool SnapshotCentredOn(std::int32_t id) const;
    void Swap();
    void PaintFront();
    // Clears the pending background but for `keep`, which the terrain copy paints.
    void ClearBackground(const draw::Rect& keep);
    void RenderFront();
    void Restart();
    void Mask();
    void Labels();
    void TestPicture();

    KtBitMap patterns_[kLayers];
    bool disabled_ = false;
    std::unique_ptr<Storage> storage_;
    const unsigned char* terrain_ = nullptr;
    const unsigned char* block_ = nullptr;
    const unsigned char* record_ = nullptr;
    draw::Canvas* target_ = nullptr;
    TerrainDrawRequest request_;
    draw::Rect clip_;
    std::int32_t x0_ = 0, y0_ = 0, radius_ = 0;
    double pixelsPerMetre_ = 0.0;
    double altitude_ = 0.0;
    std::int32_t detail_ = 25;
    std::int32_t snapshotCellX_ = 75, snapshotCellY_ = 75;
    std::int32_t renderedDetail_ = -1, renderedRange_ = -1;
    std::int32_t thresholds_[5] = {};
    std::int32_t blankBelow_ = 0;
    bool alert_ = false;
    bool warning_ = false;
    draw::Rect cautionBox_, warningBox_;
    int coarseRow_ = 0, fineRow_ = 0;
    bool fine_ = false;
    std::int32_t snapshotId_ = 0;
    bool snapshotCentred_ = false;
    std::int32_t sweepId_ = 0;
    int skipped_ = 0;
    std::int32_t lastClock_ = 0;
    std::int32_t lastRange_ = 0;
    std::int32_t reveal_ = 0;
    draw::Rect testArea_;
    std::int32_t cautionStart_ = 0, warningStart_ = 0;
    std::uint8_t cautionFlashing_ = 0, warningFlashing_ = 0;
    bool aheadDrawn_ = false;
    draw::Colour aheadColour_ = 0;
    bool frontChanged_ = true;
    draw::Rect painted_{0, 0, -1, -1};  // what the front set covers in the picture
    // Scaled lengths.
    std::int32_t s10_ = 0, s30_ = 0, s40_ = 0, s50_ = 0, s70_ = 0, s95_ = 0, s100_ = 0, s110_ = 0, s200_ = 0;
    std::int32_t s300_ = 0, s319_ = 0, s390_ = 0, s600_ = 0, s630_ = 0, s700_ = 0, s760_ = 0, s800_ = 0, s2000_ = 0;
};
