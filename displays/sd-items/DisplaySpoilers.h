#pragma once
// The geometry and drawing of the SD spoiler row: two wing halves of panels
// rising toward the middle, the standard row (up to 20 panels, 12 by
// default) or the symmetric one with its own gap, numbers and symbols.
#include "SpoilerPanel.h"

class BaseDisplay;

struct SpoilerRowGeometry {
    BaseDisplay* display = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;
    int spare = 0;
    double scale = 0.0;
};

class DisplaySpoilers {
public:
    static constexpr int kMaxPanels = 20;

    void SetCount(int n);
    void SetSymmetric();
    void Layout(const SpoilerRowGeometry& g);
    // states[i] for panel i from the left; count entries.
    int Draw(const int* states);

    int GetCount() const { return count_; }
    bool IsSymmetric() const { return symmetric_; }
    int GetHalfCount() const { return half_; }
    int GetXStep() const { return xStep_; }
    int GetPanelHeight() const { return panelHeight_; }
    int GetYStep() const { return yStep_; }
    int GetPenWidth() const { return pen_; }
    const SpoilerPanel& GetPanel(int i) const { return panel_[i]; }

private:
    void ComputeGeometry();
    void LayoutPanels();

    SpoilerRowGeometry row_;
    int count_ = 12;
    bool symmetric_ = false;
    int leftMargin_ = 5;
    int rightOffset_ = 40;
    SpoilerPanel panel_[kMaxPanels];
    int half_ = 0, xStep_ = 0, panelHeight_ = 0, yStep_ = 0, pen_ = 1;
};
