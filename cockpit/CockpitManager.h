#pragma once
// Owner of every clickable cockpit panel on the one cockpit canvas: the
// panel layout, the hit test of mouse clicks, the per-step processing, the
// drawing and the link to an external cockpit interface.
#include <cstdint>
#include <memory>
#include <string>

#include "CockpitMouseEvent.h"
#include "KT_ErrorReport.h"

class BannerLink;
class BaseDisplay;
class CockpitShm;
namespace draw {
class Canvas;
}

class CockpitManager : public KT_ErrorReport {
public:
    struct PanelLayoutRecord {
        int id, x, y, width, height;  // covers x..x+width, y..y+height, ends included
    };
    struct ViewRect {
        int left, top, right, bottom;
    };
    static constexpr int kPanelCount = 50;

    CockpitManager();
    ~CockpitManager();
    CockpitManager(const CockpitManager&) = delete;
    CockpitManager& operator=(const CockpitManager&) = delete;

    // Lays the panel slots out and initialises the panels in their fixed
    // order; stops at the first panel that fails.
    bool Initialise(const char* bitmapFolder, BannerLink* banner);
    void SetUpMcduDisplays(void* block, BaseDisplay* display);
    // Opens the "KtCockpitShm" block for the external cockpit interface.
    bool CreateCockpitLink(void* block);

    void DisableMouse() { mouseDisabled_ = true; }
    bool IsMouseDisabled() const { return mouseDisabled_; }
    // A click at a canvas point: the panel under it is processed at once.
    void OnMouse(int x, int y, draw::Canvas* dc);
    int GetLastClicked() const { return lastClicked_; }
    // The canvas point of the last click taken, and how many were taken.
    int GetLastMouseX() const { return lastMouseX_; }
    int GetLastMouseY() const { return lastMouseY_; }
    int GetMouseCount() const { return mouseCount_; }
    // The layout id of the first record that contains the point (never 1); -1 for none.
    int HitTest(int x, int y) const;

    // Once per full model step.
    void Update(ViewRect view, CockpitMouseEvent* event);
    void Draw(draw::Canvas* dc);
    void ResetPanels();
    // The cockpit requests of the keyboard and the joysticks (22 bytes): the
    // first of bytes 1, 2, 3, 4, 0 set moves the flap lever to 1, 2, 3, FULL,
    // UP; byte 13 puts the gear lever down, else byte 14 up; byte 16 releases
    // the parking brake, else byte 15 sets it. The other bytes are not used.
    void ApplyControlInputs(const std::uint8_t* record);
    // true: parking brake on and gear lever down; false: gear lever up and
    // parking brake off.
    void SetGroundConfiguration(bool parked);
    void UpdateMcduTimers(double dt);

    const PanelLayoutRecord& GetLayout(int id) const { return layout_[id < 0 || id >= kPanelCount ? 0 : id]; }
    const char* GetBitmapFolder() const { return bitmapFolder_.c_str(); }
    bool HasCockpitLink() const;
    int GetVisibleCount() const { return visibleCount_; }

private:
    void SetUpPanelLayout();

    PanelLayoutRecord layout_[kPanelCount];
    int visible_[kPanelCount];
    int visibleCount_ = kPanelCount;
    int rotation_ = 0;
    int lastClicked_ = 0;
    int lastMouseX_ = 0;
    int lastMouseY_ = 0;
    int mouseCount_ = 0;
    bool mouseDisabled_ = false;
    CockpitMouseEvent* mouseEvent_ = nullptr;
    void* block_ = nullptr;
    BaseDisplay* display_ = nullptr;
    std::string bitmapFolder_;
    std::unique_ptr<CockpitShm> cockpitLink_;
};
