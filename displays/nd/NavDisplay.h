#pragma once
// The display-unit head of the navigation display. It draws with a drawing
// base and a unit-sized picture of its own, which each frame is copied onto
// the paint target at the unit's place. The mode code of the ND record picks
// the page (1 ROSE VOR, 2 ROSE ILS, 3 ARC, 4 ROSE NAV, 5 PLAN; 32 the engine
// format, which so far draws nothing); over it go the "MODE CHANGE" title,
// "MAP PARTIALLY DISPLAYED", the chronometer and the red HDG flag.
#include <cstdint>
#include <memory>
#include <vector>

#include "BaseDisplayHead.h"
#include "DisplayArch.h"
#include "DisplayIls.h"
#include "DisplayNav.h"
#include "DisplayPlan.h"
#include "DisplayVor.h"
#include "DuRecord.h"
#include "KT_Remember.h"
#include "SdTitle.h"
#include "WrittenClear.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

class NavDisplay : public BaseDisplayHead {
public:
    static constexpr int kBitmapCount = 10;

    NavDisplay();
    ~NavDisplay() override;

    // The placement's drawing base is not used: the head makes its own.
    void Initialise(const DisplayHeadPlacement& placement);
    void SetTarget(int id) { target_ = id; }
    void SetBitmapIds(const int (&ids)[kBitmapCount]);
    void UpdateData(const NdDuRecord& record);
    void Draw(bool powered, const NdDuRecord& record, draw::Canvas* target);
    // True when a frame from the inputs of the last one draws the same
    // picture: no "MODE CHANGE" counting down and the page's map steady
    // (see DisplayMap::IsSteady). The owner may then leave the frame
    // undrawn: nothing of the head moves in such a frame.
    bool IsSteady() const;
    // A frame left undrawn so: what a drawn one would have kept of it (the
    // TCAS slots received, see DisplayMap::SkipFrame).
    void SkipFrame();
    // The FMS extras the page's map would draw with storing `record`, the
    // FMS area's typed record (all zero on a page without a map): the record
    // itself, round its types, mostly repeats what the map keeps.
    void FmsMessagesAfter(const unsigned char* record, DisplayBaseHsi::FmsMessages& after) const;
    // The ARC and ROSE NAV maps clear only what was written on their
    // background since its last clear, the other pages only what was written
    // on the unit since its last clear, and the unit's picture is compared
    // with the cockpit picture only where it was written since its last copy;
    // or (off) all of each at every frame (DisplayMap::SetClearWrittenOnly);
    // on, a compass card and range rings that fall on the pixels they fell on
    // put back what was kept of them (MapPage::SetKeepDrawings), off they are
    // drawn every frame.
    void SetClearWrittenOnly(bool on) {
        arc_.GetMap().SetClearWrittenOnly(on);
        nav_.GetMap().SetClearWrittenOnly(on);
        pageClear_.SetWrittenOnly(on);
        copyWrittenOnly_ = on;
        for (MapPage* page : {static_cast<MapPage*>(&ils_), static_cast<MapPage*>(&vor_),
                              static_cast<MapPage*>(&nav_), static_cast<MapPage*>(&arc_),
                              static_cast<MapPage*>(&plan_)})
            page->SetKeepDrawings(on);
    }
    using BaseDisplayHead::DrawBlank;
    using BaseDisplayHead::DrawNoData;
    using BaseDisplayHead::DrawSelfTest;
    void DrawBlank(draw::Canvas* target);
    void DrawSelfTest(draw::Canvas* target);
    void DrawNoData(draw::Canvas* target);

    bool IsInitialised() const { return initialised_; }
    int GetInstance() const { return instance_; }
    int GetTarget() const { return target_; }
    int GetBitmapId(int i) const { return i >= 0 && i < kBitmapCount ? bitmapIds_[i] : 0; }
    const draw::Rect& GetUnitRect() const { return unitRect_; }
    const NdDuRecord& GetData() const { return data_; }
    int GetModeChangeCount() const { return modeChangeCount_; }
    // Frames drawn since start-up (its owner leaves some undrawn).
    int GetDrawnFrames() const { return drawnFrames_; }
    draw::Point GetHeadingFlagPoint() const { return headingFlag_; }
    DisplayArch& GetArcPage() { return arc_; }
    DisplayNav& GetRoseNavPage() { return nav_; }
    DisplayPlan& GetPlanPage() { return plan_; }

private:
    void CopyTo(draw::Canvas* target);
    void UpdatePage(const NdDuRecord& record);
    void DrawChronoText();
    // The map of the page of the mode shown, if it has one.
    DisplayMap* PageMap();
    const DisplayMap* PageMap() const;

    std::unique_ptr<draw::Picture> picture_;
    std::unique_ptr<draw::Canvas> canvas_;
    // Where and when the unit's picture was last copied into a cockpit picture.
    struct LastCopy {
        const draw::Picture* into = nullptr;
        draw::Rect unit;
        draw::Rect clip;
        std::uint64_t stamp = 0;
    };
    LastCopy lastCopy_;
    bool copyWrittenOnly_ = true;
    // Copies left to make without comparing, and how many follow a
    // comparison that found nearly every row changed.
    static constexpr int kPlainCopies = 7;
    int plainCopies_ = 0;
    std::vector<draw::Rect> written_;
    std::unique_ptr<BaseDisplay> ownDisplay_;
    draw::Rect unitRect_;
    int instance_ = 0;
    int target_ = 0;
    int bitmapIds_[kBitmapCount] = {};
    NdDuRecord data_ = {};
    bool initialised_ = false;
    // The clear of the pages without their own (ROSE VOR, ROSE ILS, PLAN).
    WrittenClear pageClear_;
    KT_Remember modeMemory_;
    std::uint32_t mode_ = 0;
    int modeChangeCount_ = 0;
    int drawnFrames_ = 0;
    DisplayIls ils_;
    DisplayVor vor_;
    DisplayNav nav_;
    DisplayArch arc_;
    DisplayPlan plan_;
    SdTitle modeChangeTitle_;
    SdTitle mapPartialTitle_;
    draw::Rect chrono_;
    draw::Point headingFlag_;
};
