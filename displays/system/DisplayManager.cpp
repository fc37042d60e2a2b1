/*
 * Holds the placement of the display units on the cockpit canvas and works out which of them a
 * painted area touches. A fixed table is turned into layout records, with a second x for some
 * aircraft fits. Initialise has to succeed before Update does anything, since it stores the shared
 * block, rebuilds the records and has the fonts created. Update then steps through the visible
 * records, one per call, and keeps its list and position between calls.
 */
#include "DisplayManager.h"

#include <cstring>

#include "BaseDisplay.h"
#include "MainIniFields.h"

namespace {
// narrowX replaces x when narrowBody_ is set; the other fields hold for both cases.
struct LayoutRow {
    int x, narrowX, y, width, height;
};
// Display units on the cockpit canvas, by layout id.
constexpr LayoutRow kLayoutTable[DisplayManager::kLayoutCount] = {
    {17, 17, 1807, 370, 370},      // 0 PFD L
    {2160, 2160, 1807, 370, 370},  // 1 PFD R
    {420, 420, 1807, 370, 370},    // 2 ND L
    {1760, 1760, 1807, 370, 370},  // 3 ND R
    {1107, 1107, 2197, 370, 370},  // 4 lower ECAM
    {1107, 1107, 1807, 370, 370},  // 5 upper ECAM
    {0, 0, 0, 0, 0},               // 6 none
    {0, 0, 0, 0, 0},               // 7 none
    {500, 500, 2240, 210, 250},    // 8 data screen
    {940, 941, 1865, 200, 200},    // 9 standby attitude
    {830, 832, 1890, 79, 79},      // 10 standby airspeed
    {826, 828, 2010, 78, 78},      // 11 standby altimeter
    {941, 942, 2025, 78, 78},      // 12 DDRMI
};
}  // namespace

DisplayManager::DisplayManager() { BuildLayout(); }

DisplayManager::~DisplayManager() = default;

// The edges are derived from position and size, so PFD L runs from 17 to 387 across and from 1807
// to 2177 down. The index into the table is also the record's id, so the order of the rows
// matters.
void DisplayManager::BuildLayout() {
    for (int id = 0; id < kLayoutCount; ++id) {
        const LayoutRow& row = kLayoutTable[id];
        DisplayLayoutRecord& r = layout_[id];
        r.id = id;
        r.x = narrowBody_ ? row.narrowX : row.x;
        r.y = row.y;
        r.width = row.width;
        r.height = row.height;
        r.left = r.x;
        r.top = r.y;
        r.right = r.x + r.width;
        r.bottom = r.y + r.height;
    }
}

// Both pointers are checked before anything is stored, so a refused call leaves the earlier state
// in place.
bool DisplayManager::Initialise(void* owner, void* block, BaseDisplay* display) {
    if (!block || !display) {
        SetError("DisplayManager::Initialise", "SharedMemory ptr not set");
        return false;
    }
    owner_ = owner;
    block_ = block;
    display_ = display;
    BuildLayout();
    // Relates the width of record 0 to 800 units: 370 / 800 = 0.4625.
    scale_ = static_cast<double>(layout_[0].right - layout_[0].left) / 800.0;
    std::int32_t sizes[BaseDisplay::kFontCount];
    // The block is untyped and the sizes lie at a byte offset, so they are copied into a local
    // array rather than read through a cast pointer.
    std::memcpy(sizes, static_cast<const unsigned char*>(block) + FontSizeArea::kOffset, sizeof(sizes));
    display_->CreateFonts(sizes);
    visibleCount_ = 0;
    roundRobin_ = 0;
    return true;
}

// Fits 10 to 13 count as narrow. The records are not rebuilt here, so the choice takes effect at
// the next Initialise.
void DisplayManager::SetAircraftFit(int fit) {
    fit_ = fit;
    narrowBody_ = fit >= 10 && fit <= 13;
}

void DisplayManager::SetNavDisplayBitmapIds(const int (&ids)[kNavBitmapCount]) {
    std::memcpy(navBitmapIds_, ids, sizeof(navBitmapIds_));
}

void DisplayManager::SetNavDisplayTargets(int first, int second) {
    navTargets_[0] = first;
    navTargets_[1] = second;
}

void DisplayManager::SetPfdOption(int first, int second) {
    pfdOption_[0] = first;
    pfdOption_[1] = second;
}

// An id out of range is clamped: -1 gives record 0 and too large an id gives the last record, so
// the reference is valid for any id.
const DisplayManager::DisplayLayoutRecord& DisplayManager::GetLayout(int id) const {
    return layout_[id < 0 ? 0 : (id >= kLayoutCount ? kLayoutCount - 1 : id)];
}

void DisplayManager::Update(int left, int top, int right, int bottom, draw::Canvas*) {
    if (!block_) return;
    // The list is rebuilt only at the start of a round, so an area passed in the middle of a round
    // does not change it. Records that merely touch the area's edge count as visible.
    if (roundRobin_ == 0) {
        visibleCount_ = 0;
        for (const DisplayLayoutRecord& r : layout_) {
            if (r.left <= right && r.right >= left && r.bottom >= top && r.top <= bottom)
                visible_[visibleCount_++] = r.id;
        }
    }
    // The display heads draw here, one visible record per paint; each marks
    // the rectangle it drew on the target (Canvas::AddDamage), which the
    // window repaints.
    if (++roundRobin_ >= visibleCount_) roundRobin_ = 0;
}
