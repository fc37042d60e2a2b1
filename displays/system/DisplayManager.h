#pragma once
// Owner of the glass display units on the cockpit canvas: their layout, the
// shared drawing base and the hand-over of the bitmap and data sources. The
// display heads are drawn in turn, one layout record per paint.
#include <cstdint>

#include "KT_ErrorReport.h"

class BaseDisplay;
namespace draw {
class Canvas;
}

class DisplayManager : public KT_ErrorReport {
public:
    struct DisplayLayoutRecord {
        std::int32_t id, x, y, width, height, left, top, right, bottom;
    };
    static constexpr int kLayoutCount = 13;
    static constexpr int kNavBitmapCount = 10;

    DisplayManager();
    ~DisplayManager();
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    // Binds the owner's handle, the generic block and the shared drawing base,
    // lays the display units out and makes the fonts from the block's font sizes.
    bool Initialise(void* owner, void* block, BaseDisplay* display);

    void SetAircraftFit(int fit);
    void SetDataScreenSource(void* source) { dataScreenSource_ = source; }
    void SetNavDisplayBitmapIds(const int (&ids)[kNavBitmapCount]);
    void SetNavDisplayTargets(int first, int second);
    void SetPfdOption(int first, int second);

    // One paint: the displays that lie in the view rectangle, in turn.
    void Update(int left, int top, int right, int bottom, draw::Canvas* target);

    int GetAircraftFit() const { return fit_; }
    bool IsNarrowBody() const { return narrowBody_; }
    bool IsInitialised() const { return block_ != nullptr; }
    const DisplayLayoutRecord& GetLayout(int id) const;
    int GetVisibleCount() const { return visibleCount_; }
    double GetScale() const { return scale_; }
    void* GetDataScreenSource() const { return dataScreenSource_; }
    int GetNavDisplayBitmapId(int i) const { return i >= 0 && i < kNavBitmapCount ? navBitmapIds_[i] : 0; }
    int GetNavDisplayTarget(int side) const { return side == 0 ? navTargets_[0] : navTargets_[1]; }
    int GetPfdOption(int i) const { return i == 0 ? pfdOption_[0] : pfdOption_[1]; }

private:
    void BuildLayout();

    void* owner_ = nullptr;
    void* block_ = nullptr;
    BaseDisplay* display_ = nullptr;
    void* dataScreenSource_ = nullptr;
    int fit_ = 8;
    bool narrowBody_ = false;
    double scale_ = 0.0;
    int navBitmapIds_[kNavBitmapCount] = {};
    int navTargets_[2] = {};
    int pfdOption_[2] = {};
    DisplayLayoutRecord layout_[kLayoutCount] = {};
    int visible_[kLayoutCount] = {};
    int visibleCount_ = 0;
    int roundRobin_ = 0;
};
